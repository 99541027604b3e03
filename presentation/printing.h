// Printouts of the results window: the text printout, paginated over as many
// sheets as it needs with a chosen page range, and the one-page picture
// printout of the bar chart. Both draw through a PrintTarget.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "model/model.h"
#include "platform/canvas.h"
#include "presentation/barchart.h"
#include "presentation/resultsview.h"
#include "shell/numtext.h"
#include "simulation/series.h"
#include "simulation/trial.h"

// Where the logical picture page of a picture printout lies on the sheet:
// Scale device pixels per unit in both directions, from the top left of the
// printable area, and its text FontHeight units high.
struct PictureMapping {
    double Scale = 1;
    int Width = 0;  // units across the page
    int Height = 0; // units down the page
    int FontHeight = 0;
};

// A printer as the printouts see it: a canvas, a page size in device pixels
// and the three document steps.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    virtual Canvas& PageCanvas() = 0;
    virtual int PageWidth() = 0;
    virtual int PageHeight() = 0;
    // The vertical resolution, as the canvas font carries it.
    virtual int PixelsPerInch() = 0;
    virtual void BeginDoc() = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    // From BeginPicturePage up to EndPicturePage the canvas draws in the
    // mapping's units, and its text is mapping.FontHeight units high.
    virtual void BeginPicturePage(const PictureMapping& mapping) = 0;
    virtual void EndPicturePage() = 0;
};

// What the print dialog proposes and what the user chose in it.
struct PrintDialogPages {
    int FromPage = 1;
    int ToPage = 1;
    int MaxPage = 1;
    // Set by the dialog: all pages rather than the range FromPage..ToPage.
    bool WholeDocument = false;
};

// Shows the print dialog with `pages` proposed and puts the user's choice
// back into it; false when the user cancels.
using AskPrintPages = std::function<bool(PrintDialogPages& pages)>;
// Shows the print dialog for a one-page printout; false when cancelled.
using AskPrinter = std::function<bool()>;

// The font of a text printout: the text page's, so the columns stay.
CanvasFont TextPagePrintFont();

// The layout of a text printout on the target, in device pixels.
struct TextPrintLayout {
    int LineHeight = 1;
    int LeftMargin = 0;
    int TopMargin = 0;
    int BottomMargin = 0;
    int LinesPerPage = 1;
    int LineCount = 0;
    int PageCount = 0;
};

// Sets the canvas font of the target to `font`, a smaller size of it when a
// line would not fit the page's width, and lays the lines out on it.
TextPrintLayout PrintLayout(PrintTarget& target, const StringList& lines, const CanvasFont& font);

// The last page the dialog proposes: every line but the last must be on it,
// so a page holding only the final line is left out.
int ProposedToPage(const TextPrintLayout& layout);

struct PageRange {
    int From = 1;
    int To = 0; // To < From: nothing to print
};
// The pages to print for the dialog's choice; never beyond the page count.
PageRange ChosenPages(const TextPrintLayout& layout, const PrintDialogPages& choice);

// One document with the sheets of the range, LinesPerPage slots each, from
// the top left margin down. An empty range begins and ends the document
// with nothing drawn.
void PrintPages(PrintTarget& target, const TextPrintLayout& layout, const StringList& lines, PageRange range);

// The lines of the results window's text printout: the heading (when
// filled), the model description and the table of the text page, or the
// statistics lines while the statistics window is open; for a trial its text
// (which holds the description) with the balls drawn.
StringList BuildPrintLines(const std::string& heading, const StringList& description, const StringList& pageLines,
                           const ResultsView& view, const std::optional<StringList>& statisticsLines,
                           const Model& model, const TrialResult& trial);

// The text printout of these lines: proposes the pages, and prints the
// chosen ones, laid out again after the dialog for the printer chosen in it.
// False when the dialog was cancelled.
bool PrintTextPage(PrintTarget& target, const StringList& lines, const AskPrintPages& ask);

// The logical page of a picture printout: 800 by 400 units fitted into the
// sheet with square units, and 16-unit text.
PictureMapping IsotropicPictureMapping(int pageWidth, int pageHeight);

// The heading at (30, 30), also when it is empty, and model description line
// i at (30, (i + 2) h + 40), h the height of "H".
void DrawPictureHead(Canvas& c, const std::string& heading, const StringList& description);

// The results window's size as the printed bar chart is laid out for it: as
// on the screen, but never so large that the chart falls off the page.
struct ChartPageSize {
    int Width = 0;
    int Height = 0;
};
ChartPageSize FitBarChartToPage(int windowWidth, int windowHeight, const PictureMapping& page);

// The bar-chart page: head, experiment count and the chart of a results
// window of windowWidth x windowHeight in its paper layout.
void DrawBarChartPicturePage(Canvas& c, const std::string& heading, const StringList& description,
                             const BarChartLayout& layout, const Model& model, const Series& series, int windowWidth,
                             int windowHeight);

// Prints `drawPage` on one sheet with the picture mapping of the target's
// page, after the dialog; false when it was cancelled.
bool PrintPictureDocument(PrintTarget& target, const AskPrinter& ask, const std::function<void()>& drawPage);

// The picture printout of the bar chart, drawn on the target's canvas only.
// False when cancelled.
bool PrintPicture(PrintTarget& target, const std::string& heading, const StringList& description,
                  const BarChartLayout& layout, const Model& model, const Series& series, int windowWidth,
                  int windowHeight, const AskPrinter& ask);
