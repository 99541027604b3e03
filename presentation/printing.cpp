#include "presentation/printing.h"

#include <algorithm>

#include "shell/numtext.h"

namespace {

constexpr int PictureUnitsAcross = 800;
constexpr int PictureUnitsDown = 400;
constexpr int PictureFontHeight = 16; // the text page's font height on the screen
constexpr int MinChartPageHeight = 100;
constexpr int PictureTextX = 30;
constexpr int MinPrintFontSize = 6; // points
constexpr int PictureCountY = 250;

constexpr int ListedBalls = 100; // a trial keeps the first 100 balls
constexpr int BallsPerRow = 10;

// The numbers of the balls a trial of model 1 or 2 drew, ten to a line, and
// in model 1 the red balls among them.
void AddTrialBalls(StringList& lines, const Model& model, const TrialResult& trial)
{
    const int m = std::min({ListedBalls, trial.Draws, static_cast<int>(trial.Balls.size())});
    int red = 0;
    std::string line;
    for (int i = 1; i <= m; ++i) {
        const int ball = trial.Balls[static_cast<size_t>(i - 1)];
        if (ball <= model.RedCount)
            ++red;
        line += IntInWidth(ball, 5);
        if (i < trial.Draws && i % BallsPerRow != 0)
            line += " -";
        if (i % BallsPerRow == 0) {
            lines.push_back(line);
            line.clear();
        }
    }
    if (!line.empty())
        lines.push_back(line);
    lines.push_back(" ");
    // Only the listed balls are counted, unlike the trial picture's count.
    if (HasDrawCount(model.Kind))
        lines.push_back(" Antal røde kugler der blev udtaget: " + IntText(red));
}

} // namespace

CanvasFont TextPagePrintFont()
{
    CanvasFont f;
    f.Name = "Courier New";
    f.Size = 12;
    f.Style = fsBold;
    f.Color = clBlack;
    return f;
}

TextPrintLayout PrintLayout(PrintTarget& target, const StringList& lines, const CanvasFont& font)
{
    Canvas& c = target.PageCanvas();
    c.Font = font;
    TextPrintLayout l;
    const int ppi = target.PixelsPerInch();
    l.LeftMargin = ppi / 2;
    // A line wider than the printable area would run into the margin the
    // print dialog left, where a printer cannot reach: the whole printout
    // takes a smaller size of the font, so its columns stay as they are.
    auto widest = [&] {
        int w = 0;
        for (const std::string& line : lines)
            w = std::max(w, c.TextWidth(line));
        return w;
    };
    while (c.Font.Size > MinPrintFontSize && l.LeftMargin + widest() > target.PageWidth())
        --c.Font.Size;
    l.LineHeight = std::max(1, c.TextHeight("Wg"));
    l.TopMargin = ppi;
    l.BottomMargin = ppi;
    l.LinesPerPage = std::max(1, (target.PageHeight() - l.TopMargin - l.BottomMargin) / l.LineHeight);
    l.LineCount = static_cast<int>(lines.size());
    l.PageCount = (l.LineCount + l.LinesPerPage - 1) / l.LinesPerPage;
    return l;
}

int ProposedToPage(const TextPrintLayout& layout)
{
    return (layout.LineCount - 1 + layout.LinesPerPage - 1) / layout.LinesPerPage;
}

PageRange ChosenPages(const TextPrintLayout& layout, const PrintDialogPages& choice)
{
    if (choice.WholeDocument)
        return {1, layout.PageCount};
    return {choice.FromPage, std::min(layout.PageCount, choice.ToPage)};
}

void PrintPages(PrintTarget& target, const TextPrintLayout& layout, const StringList& lines, PageRange range)
{
    Canvas& c = target.PageCanvas();
    target.BeginDoc();
    int index = (range.From - 1) * layout.LinesPerPage;
    for (int page = range.From; page <= range.To; ++page) {
        int y = layout.TopMargin;
        // Every slot moves down a line, so a short last page keeps the
        // spacing of the full ones.
        for (int slot = 0; slot < layout.LinesPerPage; ++slot, ++index, y += layout.LineHeight)
            if (index >= 0 && index < layout.LineCount)
                c.TextOut(layout.LeftMargin, y, lines[static_cast<size_t>(index)]);
        if (page < range.To)
            target.NewPage();
    }
    target.EndDoc();
}

StringList BuildPrintLines(const std::string& heading, const StringList& description, const StringList& pageLines,
                           const ResultsView& view, const std::optional<StringList>& statisticsLines,
                           const Model& model, const TrialResult& trial)
{
    StringList lines;
    if (IsFilled(heading)) {
        lines.push_back(heading);
        lines.push_back(" ");
    }
    // A trial text carries the model description itself.
    if (!view.TrialShown) {
        lines.insert(lines.end(), description.begin(), description.end());
        lines.insert(lines.end(), {" ", " ", " Tabel:", " "});
    }
    if (statisticsLines) {
        lines.insert(lines.end(), statisticsLines->begin(), statisticsLines->end());
        lines.push_back(" ");
    } else {
        lines.insert(lines.end(), pageLines.begin(), pageLines.end());
    }
    // The trial text of models 1 and 2 holds no ball numbers; model 3's
    // reports its number of draws.
    if (view.TrialShown && TrialShowsBalls(model.Kind))
        AddTrialBalls(lines, model, trial);
    return lines;
}

bool PrintTextPage(PrintTarget& target, const StringList& lines, const AskPrintPages& ask)
{
    TextPrintLayout layout = PrintLayout(target, lines, TextPagePrintFont());
    PrintDialogPages pages;
    pages.FromPage = 1;
    pages.MaxPage = layout.PageCount;
    pages.ToPage = ProposedToPage(layout);
    if (!ask(pages))
        return false;
    // Another printer may have been chosen in the dialog.
    layout = PrintLayout(target, lines, TextPagePrintFont());
    PrintPages(target, layout, lines, ChosenPages(layout, pages));
    return true;
}

PictureMapping IsotropicPictureMapping(int pageWidth, int pageHeight)
{
    PictureMapping m;
    m.FontHeight = PictureFontHeight;
    if (pageWidth <= 0 || pageHeight <= 0) {
        m.Width = PictureUnitsAcross;
        m.Height = PictureUnitsDown;
        return m;
    }
    // The 800 x 400 window fits the sheet in the direction that fills first;
    // the other direction gets what the square units leave of the sheet.
    const long long across = static_cast<long long>(pageWidth) * PictureUnitsDown;
    const long long down = static_cast<long long>(pageHeight) * PictureUnitsAcross;
    if (across <= down) {
        m.Scale = static_cast<double>(pageWidth) / PictureUnitsAcross;
        m.Width = PictureUnitsAcross;
        m.Height = static_cast<int>(down / pageWidth);
    } else {
        m.Scale = static_cast<double>(pageHeight) / PictureUnitsDown;
        m.Width = static_cast<int>(across / pageHeight);
        m.Height = PictureUnitsDown;
    }
    return m;
}

void DrawPictureHead(Canvas& c, const std::string& heading, const StringList& description)
{
    const int h = c.TextHeight("H");
    c.TextOut(PictureTextX, PictureTextX, heading);
    for (size_t i = 0; i < description.size(); ++i)
        c.TextOut(PictureTextX, (static_cast<int>(i) + 2) * h + 40, description[i]);
}

ChartPageSize FitBarChartToPage(int windowWidth, int windowHeight, const PictureMapping& page)
{
    // The printer layout puts the axis at the window's height + 300 with the
    // labels 100 below it, and the plot from 50 to the width - 50.
    ChartPageSize size;
    size.Width = std::min(windowWidth, page.Width + 50);
    size.Height = std::max(std::min(windowHeight, page.Height - 400), MinChartPageHeight);
    return size;
}

void DrawBarChartPicturePage(Canvas& c, const std::string& heading, const StringList& description,
                             const BarChartLayout& layout, const Model& model, const Series& series, int windowWidth,
                             int windowHeight)
{
    DrawPictureHead(c, heading, description);
    c.TextOut(PictureTextX, PictureCountY, " Antal eksperimenter udført: " + IntText(series.Size()) + OwnResultsMark(series));
    DrawBarChart(c, layout, model, series, windowWidth, windowHeight, ChartSurface::Paper);
}

bool PrintPictureDocument(PrintTarget& target, const AskPrinter& ask, const std::function<void()>& drawPage)
{
    if (!ask())
        return false;
    const PictureMapping mapping = IsotropicPictureMapping(target.PageWidth(), target.PageHeight());
    target.BeginDoc();
    target.BeginPicturePage(mapping);
    Canvas& c = target.PageCanvas();
    const CanvasFont previous = c.Font;
    c.Font = TextPagePrintFont();
    drawPage();
    c.Font = previous;
    target.EndPicturePage();
    target.EndDoc();
    return true;
}

bool PrintPicture(PrintTarget& target, const std::string& heading, const StringList& description,
                  const BarChartLayout& layout, const Model& model, const Series& series, int windowWidth,
                  int windowHeight, const AskPrinter& ask)
{
    return PrintPictureDocument(target, ask, [&] {
        const PictureMapping page = IsotropicPictureMapping(target.PageWidth(), target.PageHeight());
        const ChartPageSize size = FitBarChartToPage(windowWidth, windowHeight, page);
        DrawBarChartPicturePage(target.PageCanvas(), heading, description, layout, model, series, size.Width,
                                size.Height);
    });
}
