#include "theory/theorywindow.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QShowEvent>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "model/modeltext.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/qtcanvas.h"
#include "presentation/glyphs.h"
#include "presentation/printsupport.h"
#include "shell/headingdialog.h"
#include "shell/helpcontexts.h"
#include "theory/theorychart.h"
#include "theory/theorycomparison.h"
#include "theory/theoryprint.h"
#include "theory/theorytext.h"

namespace {

constexpr int ClientWidth = 880;
constexpr int TopPanelHeight = 56;
// The charts take half the window's body, at least room for one whole chart;
// on a low screen the text keeps room for the model line, the table's head
// and its first rows, and the charts are drawn lower to be seen whole.
constexpr int TextLinesWanted = 18;
constexpr int ChartView = TheoryChartHeight + 12;
constexpr int MinChartView = MinTheoryChartHeight + 8;
// As tall as the text and every chart; the screen decides how much of it.
constexpr int ClientHeight = 1400;
constexpr int MinPictureWidth = 760;

} // namespace

TheoryWindow::TheoryWindow(const WindowParts& parts)
    : AnalysisWindow(parts, "TheoryWindow", QStringLiteral("Teori"), QSize(ClientWidth, ClientHeight), TopPanelHeight,
                     HelpTheory),
      m_subscription(parts.lesson, [this](LessonChange change) { LessonChanged(change); })
{
    printButton = AddGlyphButton("printButton", QStringLiteral("Udskriv teori og tegninger på printer"),
                                  GlyphIcon(Glyph::Print), QPoint(16, 12));
    headingButton = AddGlyphButton("headingButton", QStringLiteral("Navn eller overskrift til udskrifter"),
                                  GlyphIcon(Glyph::Heading), QPoint(56, 12));
    copyTextButton = AddGlyphButton("copyTextButton", QStringLiteral("Kopier teksten til Klippebordet"),
                                  GlyphIcon(Glyph::Copy), QPoint(112, 12));
    copyPictureButton = AddGlyphButton("copyPictureButton", QStringLiteral("Kopier tekst og tegninger til Klippebordet"),
                                  PictureCopyIcon(Glyph::Theory), QPoint(152, 12));

    textPane = AddTextPane(this);
    pictureScroller = AddPictureArea(this, &TheoryBitmap, false, pictureView);

    connect(printButton, &QToolButton::clicked, this, &TheoryWindow::PrintClicked);
    connect(headingButton, &QToolButton::clicked, this, &TheoryWindow::HeadingClicked);
    connect(copyTextButton, &QToolButton::clicked, this, &TheoryWindow::CopyTextClicked);
    connect(copyPictureButton, &QToolButton::clicked, this, &TheoryWindow::CopyPictureClicked);

    compareButton = new QPushButton(QStringLiteral("&Sammenlign med en simuleret serie"), this);
    compareButton->setObjectName("compareButton");
    compareButton->setToolTip(
        QStringLiteral("Træk en ny serie af samme størrelse fra modellen og vis den ved siden af seriens"));
    compareButton->adjustSize();
    compareButton->move(200, (TopPanelHeight - compareButton->height()) / 2);
    connect(compareButton, &QPushButton::clicked, this, &TheoryWindow::CompareWithSimulated);

    setTabOrder(printButton, headingButton);
    setTabOrder(headingButton, copyTextButton);
    setTabOrder(copyTextButton, copyPictureButton);
    setTabOrder(copyPictureButton, compareButton);
    setTabOrder(compareButton, closeButton);
    setTabOrder(closeButton, pictureScroller);
    InstallKeys();

    m_bitmapCanvas = std::make_unique<QtCanvas>(&TheoryBitmap);
}

TheoryWindow::~TheoryWindow() = default;

void TheoryWindow::resizeEvent(QResizeEvent* event)
{
    AnalysisWindow::resizeEvent(event);
    // Both parts scroll: the text to its test's conclusion, the charts one
    // below the other.
    const int body = std::max(0, height() - TopPanelHeight);
    // A line as the text's layout sets it, a little more than the font's.
    const QTextDocument* text = textPane->document();
    const qreal line = text->documentLayout()->blockBoundingRect(text->firstBlock()).height();
    const int textWanted = static_cast<int>(std::ceil(TextLinesWanted * line + 2 * text->documentMargin())) +
        2 * textPane->frameWidth();
    const int chartView =
        std::min(body, std::clamp(body - textWanted, MinChartView, std::max(ChartView, body / 2)));
    const int textBottom = TopPanelHeight + body - chartView;
    textPane->setGeometry(0, TopPanelHeight, width(), textBottom - TopPanelHeight);
    pictureScroller->setGeometry(0, textBottom, width(), std::max(0, height() - textBottom));
    if (isVisible())
        DrawCharts();
}

void TheoryWindow::showEvent(QShowEvent* event)
{
    AnalysisWindow::showEvent(event);
    // Only a hidden window being shown, not one the window system restores.
    if (!event->spontaneous())
        BuildTheory();
}

void TheoryWindow::closeEvent(QCloseEvent* event)
{
    event->accept(); // hidden, not destroyed
}

void TheoryWindow::BuildTheory()
{
    const Lesson& lesson = Parts().lesson;
    Report = BuildTheoryReport(lesson.CurrentModel(), lesson.CurrentSeries(), lesson.HasSeries(), m_workspace);
    Lines = TheoryLines(Report);
    Description = ModelDescriptionLines(lesson.CurrentModel());
    m_comparison.reset();
    compareButton->setEnabled(Report.Valid);
    ShowLines();
    DrawCharts();
}

void TheoryWindow::CompareWithSimulated()
{
    if (!Report.Valid)
        return;
    if (!m_generator)
        m_generator = Generator::FromClock();
    const Series simulated = DrawFromDistribution(Report.Exact, Report.Runs, *m_generator);
    m_comparison = BuildTheoryReport(Report.Model, simulated, true, m_workspace);
    Lines = TheoryLines(Report);
    // The text pane shows one blank line before the report's lines.
    const int comparisonLine = static_cast<int>(Lines.size()) + 1;
    const StringList comparison = ComparisonLines(Report, *m_comparison);
    Lines.insert(Lines.end(), comparison.begin(), comparison.end());
    Lines.push_back(" ");
    ShowLines();
    DrawCharts();
    // What was asked for in view: the comparison's text and its bars.
    textPane->verticalScrollBar()->setValue(comparisonLine);
    pictureScroller->verticalScrollBar()->setValue(qRound(m_comparisonTop * ZoomFactor()));
}

void TheoryWindow::LessonChanged(LessonChange change)
{
    // The heading appears only on printouts and copies, which read it then;
    // every other change, an opened lesson too, rebuilds the report.
    if (!isVisible() || change == LessonChange::Heading)
        return;
    BuildTheory();
}

void TheoryWindow::ShowLines()
{
    QStringList lines;
    for (const std::string& line : TheoryMemoLines(Lines))
        lines << QString::fromStdString(line);
    textPane->setPlainText(lines.join(QLatin1Char('\n')));
}

void TheoryWindow::DrawCharts()
{
    // In the picture's units, at the zoom.
    const int border = 2 * pictureScroller->frameWidth();
    const int width = std::max(MinPictureWidth, PictureLength(pictureScroller->width() - border - 20, 0));
    // Measured on a scrap of the same resolution: the bitmap may not exist yet.
    QImage scrap = AnalysisPicture(QSize(1, 1));
    QtCanvas measure(&scrap);
    SetAnalysisChartFont(measure, fsBold);
    // As high as the view, so one chart is seen whole, up to the full height.
    const int viewHeight = PictureLength(pictureScroller->height() - 2 * pictureScroller->frameWidth(), 0);
    const int chartHeight = std::clamp(viewHeight, MinTheoryChartHeight, TheoryChartHeight);
    const int chartsHeight = TheoryChartsHeight(measure, chartHeight);
    // The simulated series' bars follow the lesson's charts, under a caption.
    const int captionHeight = 2 * measure.TextHeight("H");
    const int comparisonHeight = m_comparison ? captionHeight + chartHeight : 0;
    const QSize size(width, chartsHeight + comparisonHeight);
    if (TheoryBitmap.deviceIndependentSize().toSize() != size || TheoryBitmap.devicePixelRatio() != PictureRatio())
        TheoryBitmap = AnalysisPicture(size, PictureRatio());
    else
        TheoryBitmap.fill(Qt::white);
    m_bitmapCanvas->SetImage(&TheoryBitmap);
    SetAnalysisChartFont(*m_bitmapCanvas, fsBold);
    DrawTheoryCharts(*m_bitmapCanvas, Report, 0, width, chartHeight);
    m_comparisonTop = chartsHeight;
    if (m_comparison) {
        m_bitmapCanvas->TextOut(20, chartsHeight + captionHeight / 4,
                                "Til sammenligning: en simuleret serie af samme model med " +
                                    IntText(m_comparison->Runs) + " eksperimenter");
        DrawDistributionChart(*m_bitmapCanvas, *m_comparison, ChartBox{0, chartsHeight + captionHeight, width, chartHeight});
    }
    pictureView->resize((QSizeF(size) * ZoomFactor()).toSize());
    pictureView->update();
}

// ------------------------------------------------------ print and copy

void TheoryWindow::PrintClicked()
{
    QtPrintTarget printer(Parts().printer);
    ::PrintTheory(printer, Parts().lesson.Heading(), Description, Lines, Report, AskPrinterOf(this, Parts().printer));
}

void TheoryWindow::HeadingClicked() { Platform::ExecModal(&Parts().headingDialog); }

void TheoryWindow::CopyTextClicked()
{
    QtClipboardTarget clipboard(&Parts().clipboardCarrier, nullptr);
    clipboard.PutText(TheoryCopyLines(Parts().lesson.Heading(), Lines));
}

QImage TheoryWindow::TheoryPicture() const
{
    // Measured first on a scrap of the same resolution, then drawn.
    QImage scrap = AnalysisPicture(QSize(1, 1));
    QtCanvas measure(&scrap);
    SetAnalysisChartFont(measure, fsNone);
    // As wide as the charts at 100 %, whatever the zoom.
    const int width = std::max(MinPictureWidth, pictureScroller->width() - 2 * pictureScroller->frameWidth() - 20);
    QImage picture = AnalysisPicture(QSize(width, TheoryPictureHeight(measure, static_cast<int>(Lines.size()))));
    QtCanvas canvas(&picture);
    SetAnalysisChartFont(canvas, fsNone);
    DrawTheoryPicture(canvas, width, Parts().lesson.Heading(), Lines, Report);
    return picture;
}

void TheoryWindow::CopyTheoryPicture() { Platform::CopyImageToClipboard(TheoryPicture()); }

void TheoryWindow::CopyPictureClicked() { CopyTheoryPicture(); }
