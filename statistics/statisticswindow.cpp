/*
 * Shows a series as a table of text lines with a box chart under it, and answers two kinds of
 * query typed in the top panel. BuildStatistics fills m_table from the lesson, and from there the
 * text goes through ShowStatLines to the pane and the fractiles through RedrawStatChart into
 * StatBitmap. SizeChartBitmap has to run before any drawing, since it makes both the bitmap and a
 * fresh m_chart; showing the window and changing the zoom do this. Keys and mouse change only the
 * marker in m_chart and the bitmap, while queries change only m_table and the text. Copies and
 * printouts take the same table and a 100 % layout of the chart.
 */
#include "statistics/statisticswindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QToolButton>
#include <algorithm>

#include "model/modeltext.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/printer.h"
#include "platform/qtcanvas.h"
#include "presentation/glyphs.h"
#include "presentation/printsupport.h"
#include "presentation/viewzoom.h"
#include "presentation/zoomsteps.h"
#include "shell/headingdialog.h"
#include "shell/helpcontexts.h"
#include "shell/keycodes.h"
#include "simulation/commands.h"
#include "simulation/commandswitches.h"
#include "statistics/statprint.h"
#include "statistics/statquery.h"

namespace {

// At 100 % and a height of 638 the table gets 638 - 89 - 224 = 325 units between the two panels.
constexpr int ClientWidth = 860;
constexpr int ClientHeight = 638;
constexpr int TopPanelHeight = 89;
constexpr int ChartPanelHeight = 224;
constexpr int RangeFieldLength = 10;
constexpr int PercentFieldLength = 5;
// Zoomed in, the chart keeps this much room and scrolls: the box, its
// labels and the axis need about 200 units down.
constexpr int LeastChartWidth = 600;
constexpr int LeastChartHeight = 216;

// A ratio of 1 gives one pixel per unit, as the copied picture uses; the window's own bitmap
// passes PictureRatio() instead.
QImage BitmapOf(QSize size, qreal ratio = 1) { return QtCanvas::ScreenImage(size, ratio); }

} // namespace

// m_subscription is declared last, so it is made after m_table and m_chart and destroyed before
// them. Its callback reaches both through BuildStatistics, so keep it last in the class.
StatisticsWindow::StatisticsWindow(const WindowParts& parts)
    : AnalysisWindow(parts, "StatisticsWindow", QStringLiteral("Statistik"), QSize(ClientWidth, ClientHeight),
                     TopPanelHeight, HelpStatistics),
      m_parts(parts),
      m_subscription(parts.lesson, [this](LessonChange change) { LessonChanged(change); })
{
    auto okButton = [this](const char* name, QRect geometry) {
        auto* b = new QPushButton(QStringLiteral("OK"), panel);
        b->setObjectName(name);
        b->setGeometry(geometry);
        // In a dialog an auto-default button would answer Enter itself. Here Enter in a field has
        // to reach RangeKeyPress or PercentKeyPress through eventFilter.
        b->setAutoDefault(false);
        return b;
    };

    rangeLabel = AddPanelLabel("rangeLabel", QStringLiteral("Talområde: "), QPoint(16, 16));
    rangeField = AddPanelField("rangeField", RangeFieldLength, QRect(136, 12, 121, 26));
    rangeQueryButton = okButton("rangeQueryButton", QRect(265, 12, 49, 26));
    percentLabel = AddPanelLabel("percentLabel", QStringLiteral("Procent:"), QPoint(16, 52));
    percentField = AddPanelField("percentField", PercentFieldLength, QRect(136, 48, 73, 26));
    percentQueryButton = okButton("percentQueryButton", QRect(265, 48, 49, 26));

    printButton = AddGlyphButton("printButton", QStringLiteral("Udskriv statistik og tegning på printer"),
                                  GlyphIcon(Glyph::Print), QPoint(480, 28));
    headingButton = AddGlyphButton("headingButton", QStringLiteral("Navn eller overskrift til udskrifter"),
                                  GlyphIcon(Glyph::Heading), QPoint(520, 28));
    copyTextButton = AddGlyphButton("copyTextButton", QStringLiteral("Kopier statistikken til Klippebordet"),
                                  GlyphIcon(Glyph::Copy), QPoint(576, 28));
    copyPictureButton = AddGlyphButton("copyPictureButton", QStringLiteral("Kopier statistik og tegning til Klippebordet"),
                                  PictureCopyIcon(Glyph::Statistics), QPoint(616, 28));

    textPane = AddTextPane(this);

    chartPanel = new QFrame(this);
    chartPanel->setObjectName("chartPanel");
    chartPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    chartPanel->setLineWidth(1);
    // The view gets the address of StatBitmap, not a copy, so SizeChartBitmap can assign a new
    // image to the same member.
    pictureScroller = AddPictureArea(chartPanel, &StatBitmap, true, pictureView);
    SetLeastPicture(pictureScroller, QSize(LeastChartWidth, LeastChartHeight));
    pictureScroller->setLineWidth(2);

    connect(rangeQueryButton, &QPushButton::clicked, this, &StatisticsWindow::RangeQueryClicked);
    connect(percentQueryButton, &QPushButton::clicked, this, &StatisticsWindow::PercentQueryClicked);
    connect(headingButton, &QToolButton::clicked, this, &StatisticsWindow::HeadingClicked);
    connect(copyTextButton, &QToolButton::clicked, this, &StatisticsWindow::CopyTextClicked);
    connect(copyPictureButton, &QToolButton::clicked, this, &StatisticsWindow::CopyPictureClicked);
    connect(printButton, &QToolButton::clicked, this, &StatisticsWindow::PrintClicked);
    connect(pictureView, &PictureBox::mouseReleased, this, &StatisticsWindow::PictureMouseUp);

    // Tab goes through the queries, then the panel's buttons, then closing.
    setTabOrder(rangeField, rangeQueryButton);
    setTabOrder(rangeQueryButton, percentField);
    setTabOrder(percentField, percentQueryButton);
    setTabOrder(percentQueryButton, printButton);
    setTabOrder(printButton, headingButton);
    setTabOrder(headingButton, copyTextButton);
    setTabOrder(copyTextButton, copyPictureButton);
    setTabOrder(copyPictureButton, closeButton);
    InstallKeys();

    // FormCreate: the chart's bitmap, drawn in bold 12-point "Courier New".
    m_bitmapCanvas = std::make_unique<QtCanvas>(&StatBitmap);
    // StatBitmap is still a null image at this point and gets its pixels in SizeChartBitmap. The
    // window sets this font nowhere else, also not when the canvas is given a new image.
    m_bitmapCanvas->Font.Name = "Courier New";
    m_bitmapCanvas->Font.Size = 12;
    m_bitmapCanvas->Font.Style = fsBold;
}

// Defined here because the header only declares QtCanvas, and the unique_ptr needs the full type
// to delete it. The canvas goes before StatBitmap, which is declared earlier.
StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::resizeEvent(QResizeEvent* event)
{
    // With a height of 638 the upper bound below is (638 - 89) / 2 = 274, so a zoom factor of 1.5
    // asks for 336 and gets 274. The inner max matters in a low window: at height 300 the half is
    // 105, and clamp must not get an upper bound below its lower one.
    AnalysisWindow::resizeEvent(event);
    // panel on top, chartPanel at the bottom, the table between them.
    // Zoomed in, the chart takes more of the window, up to half of what
    // the panel leaves, so it is drawn larger too.
    const int chartHeight = std::clamp(static_cast<int>(ChartPanelHeight * ZoomFactor()), ChartPanelHeight,
                                       std::max(ChartPanelHeight, (height() - TopPanelHeight) / 2));
    // In a low window the top panel wins: at height 300 the chart starts at 89 instead of 76 and
    // the table has no height left.
    const int chartTop = std::max(TopPanelHeight, height() - chartHeight);
    chartPanel->setGeometry(0, chartTop, width(), height() - chartTop);
    textPane->setGeometry(0, TopPanelHeight, width(), chartTop - TopPanelHeight);
    // The scroll box must be placed before ChartSize and ChartRoom are called below, since both
    // measure it.
    const int inset = chartPanel->frameWidth();
    pictureScroller->setGeometry(inset, inset, chartPanel->width() - 2 * inset, chartPanel->height() - 2 * inset);
    // The paint box fills the scroll box, or takes the chart's size at the
    // zoom when that is more; its size counts at once, before the window is
    // shown, since the bitmap is sized from it.
    const QSize shown = ChartSize() * PictureFactor();
    pictureView->SetScale(PictureFactor());
    // Above a factor of 1 the minimum keeps the view from shrinking to the scroll box, so the box
    // scrolls. At 1 or less it is cleared, or an earlier zoom's minimum would remain.
    pictureView->setMinimumSize(PictureFactor() > 1 ? shown : QSize(0, 0));
    pictureView->resize(ChartRoom().expandedTo(pictureView->minimumSize()));
}

QSize StatisticsWindow::ChartRoom() const
{
    // Measured from the frame and not from the viewport, so scroll bars that come and go don't
    // change the chart's size. The lower limit of 1 keeps the bitmap from being empty.
    const int border = pictureScroller->frameWidth();
    return QSize(std::max(1, pictureScroller->width() - 2 * border), std::max(1, pictureScroller->height() - 2 * border));
}

QSize StatisticsWindow::ChartSize() const
{
    // The result is in chart units; resizeEvent multiplies it by PictureFactor() to get the size
    // on the screen.
    const QSize room = ChartRoom();
    return QSize(std::max(1, PictureLength(room.width(), LeastChartWidth)),
                 std::max(1, PictureLength(room.height(), LeastChartHeight)));
}

StatChartLayout StatisticsWindow::PaperChart() const
{
    if (Parts().zoom.Percent() == NormalZoom)
        return m_chart;
    // The room the chart has at 100 %, whatever the zoom grew it to.
    const int border = chartPanel->frameWidth() + pictureScroller->frameWidth();
    // Only the height depends on the zoom. This repeats the panel height resizeEvent gives at 100
    // %: at height 638 it is min(224, 549) = 224, less the two frames above and below, even when
    // the zoomed panel is 274 high.
    const QSize room(ChartRoom().width(),
                     std::max(1, std::min(ChartPanelHeight, height() - TopPanelHeight) - 2 * border));
    return StatChartForSize(m_chart, room.width(), room.height());
}

void StatisticsWindow::SizeChartBitmap()
{
    // Everything m_chart held is replaced here, including the fractiles, the marker and NoChart. A
    // caller must draw the chart again afterwards or, without a series, set NoChart and clear the
    // bitmap.
    const QSize size = ChartSize();
    StatBitmap = BitmapOf(size, PictureRatio());
    // The canvas must be told of the new image before the next drawing.
    m_bitmapCanvas->SetImage(&StatBitmap);
    m_chart = PrepareStatChart(size.width(), size.height());
}

void StatisticsWindow::FollowZoom()
{
    // A hidden window needs no redraw here, because FormShow sizes the bitmap when it is next
    // shown.
    AnalysisWindow::FollowZoom();
    if (!isVisible() || !m_open)
        return;
    // Saved first, since SizeChartBitmap replaces the layout that holds it.
    const bool noChart = m_chart.NoChart;
    SizeChartBitmap();
    if (noChart) {
        m_chart.NoChart = true;
        StatBitmap.fill(Qt::white);
    } else {
        // The fractiles come from m_table because the new layout has none yet. It has no marker
        // either, so a marker set before the zoom is gone.
        RedrawStatChart(*m_bitmapCanvas, m_chart, m_table.Quantiles);
    }
    pictureView->update();
}

void StatisticsWindow::showEvent(QShowEvent* event)
{
    AnalysisWindow::showEvent(event);
    // Only a hidden window being shown, not one the window system restores.
    if (!event->spontaneous())
        FormShow();
}

void StatisticsWindow::FormShow()
{
    // The bitmap and its layout must exist before BuildStatistics draws on them.
    SizeChartBitmap();
    BuildStatistics();
}

void StatisticsWindow::closeEvent(QCloseEvent* event)
{
    // Closing a window that is already hidden must not run FormClose again.
    if (isVisible())
        FormClose();
    event->accept(); // hidden, not destroyed
}

void StatisticsWindow::FormClose()
{
    // "Mindst/Højst x" stays off: only the detailed overview enables it.
    if (CommandsOffWhileOpen)
        m_parts.commands.Apply(CommandRow::StatisticsClosed);
    // Cleared so that a later opening from the menu does not switch commands on when it closes.
    CommandsOffWhileOpen = false;
    m_open = false;
}

void StatisticsWindow::LessonChanged(LessonChange change)
{
    // A new heading changes neither table nor chart. Any change other than a finished batch or an
    // opened lesson closes the window, and so do those two when the series is missing or empty;
    // close() leads through closeEvent to FormClose, which restores the commands.
    if (!isVisible() || change == LessonChange::Heading)
        return;
    // An opened lesson with a series on show is described like a batch's.
    if ((change == LessonChange::BatchEnded || change == LessonChange::Opened) && HasSeries())
        BuildStatistics();
    else
        close();
}

bool StatisticsWindow::HasSeries() const
{
    // The order matters: the current series is asked for only once the lesson says it has one.
    return m_parts.lesson.HasSeries() && !m_parts.lesson.CurrentSeries().Empty();
}

void StatisticsWindow::ShowMessage(const std::string& text, const std::string& caption)
{
    Platform::MessageBox(this, QString::fromStdString(text), QString::fromStdString(caption));
}

void StatisticsWindow::BuildStatistics()
{
    rangeField->clear();
    percentField->clear();
    // Set before the test for a series, so a window without one counts as open too; ChartDrawn
    // still answers false through NoChart.
    m_open = true;
    if (!HasSeries()) {
        // Nothing to describe: an empty table and no chart, so no marker,
        // copy or printout shows values of a series that is gone.
        m_table = StatisticsTable();
        m_chart.NoChart = true;
        StatBitmap.fill(Qt::white);
        ShowStatLines();
        pictureView->update();
        return;
    }
    // This new table has none of the earlier query answers, which is why the copy and print
    // buttons do their work before they rebuild.
    m_table = BuildStatisticsTable(m_parts.lesson.CurrentModel(), m_parts.lesson.CurrentSeries());
    RedrawStatChart(*m_bitmapCanvas, m_chart, m_table.Quantiles);
    ShowStatLines();
    pictureView->update();
}

void StatisticsWindow::ShowStatLines()
{
    QStringList lines;
    for (const std::string& line : StatMemoLines(m_table.Lines))
        lines << QString::fromStdString(line);
    // Replacing the text puts the pane back at its top, so the scrolling below has to come after
    // it.
    textPane->setPlainText(lines.join(QLatin1Char('\n')));
    // The answer to a query is the last line: bring it into view.
    if (m_table.QueryCount > 0)
        textPane->verticalScrollBar()->setValue(textPane->verticalScrollBar()->maximum());
}

void StatisticsWindow::ToggleStatMarker()
{
    ::ToggleStatMarker(*m_bitmapCanvas, m_chart);
    // The leading :: above picks the free drawing routine; without it the name would mean this
    // method, which takes no arguments.
    pictureView->update();
}

void StatisticsWindow::MoveStatMarker(int key)
{
    ::MoveStatMarker(*m_bitmapCanvas, m_chart, key);
    pictureView->update();
}

void StatisticsWindow::PictureMouseUp(Qt::MouseButton button, int x, int)
{
    // Only x counts, since the marker is a vertical line.
    StatMarkerMouseUp(*m_bitmapCanvas, m_chart, button == Qt::LeftButton, x);
    pictureView->update();
}

// ------------------------------------------------------------- queries

void StatisticsWindow::RangeQuery()
{
    if (!HasSeries())
        return;
    // The table is passed along to take the answer. When a message comes back it is shown and the
    // text pane is left as it is.
    const StatMessage message = ::RangeQuery(
        m_parts.lesson.CurrentModel(), m_parts.lesson.CurrentSeries(), m_table, rangeField->text().toStdString());
    if (message.Present()) {
        ShowMessage(message.Text, message.Caption);
        return;
    }
    ShowStatLines();
}

void StatisticsWindow::PercentQuery()
{
    if (!HasSeries())
        return;
    // Handled like the range query: a message ends it, otherwise the lines are shown again with
    // the answer in view. The chart is not redrawn, so the marker stays.
    const StatMessage message = ::PercentQuery(
        m_parts.lesson.CurrentModel(), m_parts.lesson.CurrentSeries(), m_table, percentField->text().toStdString());
    if (message.Present()) {
        ShowMessage(message.Text, message.Caption);
        return;
    }
    ShowStatLines();
}

void StatisticsWindow::RangeKeyPress(char& key)
{
    // StatQueryKeyPress may change key, and eventFilter reads the changed value after this
    // returns. A true result, as for Enter, runs the query at once.
    if (StatQueryKeyPress(key, rangeField->text().toStdString()))
        RangeQuery();
}

void StatisticsWindow::PercentKeyPress(char& key)
{
    if (StatQueryKeyPress(key, percentField->text().toStdString()))
        PercentQuery();
}

void StatisticsWindow::RangeQueryClicked()
{
    // A click does not pass the key filter, so an empty field is stopped here and the click does
    // nothing.
    if (IsFilled(rangeField->text().toStdString()))
        RangeQuery();
}

void StatisticsWindow::PercentQueryClicked()
{
    if (IsFilled(percentField->text().toStdString()))
        PercentQuery();
}

void StatisticsWindow::QueryKeyUp(int key)
{
    // F1 is the window's own key: it opens the help at "Statistik".
    if (key == VkF1)
        return;
    // Keys other than the arrows and Page Up/Down take the marker away, so typing a digit in a
    // field removes it. That is also why F1 returns before this call.
    StatMarkerKeyUp(*m_bitmapCanvas, m_chart, key);
    pictureView->update();
}

void StatisticsWindow::RangeKeyUp(int key) { QueryKeyUp(key); }
void StatisticsWindow::PercentKeyUp(int key) { QueryKeyUp(key); }

bool StatisticsWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Null for any object other than the two fields, whose key presses and mouse presses then pass
    // on unchanged.
    QLineEdit* const edit = watched == rangeField ? rangeField : watched == percentField ? percentField : nullptr;
    switch (event->type()) {
    case QEvent::KeyPress: {
        char key = '\0';
        if (edit == nullptr || !Platform::TypedCharacter(*static_cast<QKeyEvent*>(event), key))
            break;
        const char typed = key;
        if (edit == rangeField)
            RangeKeyPress(key);
        else
            PercentKeyPress(key);
        // A dropped character and a handled Enter stop here, before the field sees them.
        if (key == '\0')
            return true;
        // For a typed ',' the filter returns '.', which is inserted at the caret in place of any
        // selection. Returning true keeps the comma itself out.
        if (key != typed) {
            // The comma goes in as a point.
            edit->insert(QString(QLatin1Char(key)));
            return true;
        }
        break;
    }
    case QEvent::KeyRelease: {
        auto* e = static_cast<QKeyEvent*>(event);
        // A held key sends repeated releases. Skipping them moves the marker once, when the key is
        // really let go.
        if (e->isAutoRepeat())
            break;
        const int key = Platform::VirtualKeyOf(e->key());
        if (watched == rangeField)
            RangeKeyUp(key);
        else if (watched == percentField)
            PercentKeyUp(key);
        break;
    }
    case QEvent::MouseButtonPress:
        if (edit == nullptr)
            break;
        // The field places the caret first; then the whole text is selected,
        // so the next key replaces it.
        static_cast<QObject*>(edit)->event(event);
        // The press was given to the field by a direct call, which passes no event filters and so
        // does not come back here. Selecting must follow it, as the press clears the selection,
        // and returning true keeps the field from getting the press twice.
        edit->selectAll();
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// ------------------------------------------------------ print and copy

void StatisticsWindow::HeadingClicked() { Platform::ExecModal(&m_parts.headingDialog); }

void StatisticsWindow::CopyTextClicked()
{
    QtClipboardTarget clipboard(&m_parts.clipboardCarrier, nullptr);
    clipboard.PutText(StatCopyLines(m_parts.lesson.Heading(), m_table.Lines));
}

void StatisticsWindow::CopyStatPicture()
{
    if (m_chart.NoChart)
        return;
    // At 100 % whatever the zoom.
    QImage picture = BitmapOf(QSize(ChartRoom().width(), StatPictureHeight));
    QtCanvas canvas(&picture);
    // PaperChart's scale belongs to the ChartRoom width, which is also the picture's width. When
    // nothing was drawn the clipboard is left alone.
    if (DrawStatPicture(canvas, picture.width(), m_parts.lesson.Heading(), m_table.Lines, PaperChart()))
        Platform::CopyImageToClipboard(picture);
}

void StatisticsWindow::CopyPictureClicked()
{
    // Copied first, since the rebuild empties the query fields and drops the answers that belong
    // in the picture.
    CopyStatPicture();
    BuildStatistics();
}

bool StatisticsWindow::PrintPicture(QWidget* owner)
{
    // The window stays on top: while it shows, the dialog belongs to it.
    QWidget* const dialogOwner = isVisible() ? this : owner != nullptr ? owner : &m_parts.mainWindow;
    // The printout uses m_table as it stands, query answers included, and the chart laid out for
    // 100 %. When NoChart is set only the text is printed.
    QtPrintTarget printer(m_parts.printer);
    const Lesson& lesson = m_parts.lesson;
    return PrintStatPicture(printer, lesson.Heading(), ModelDescriptionLines(lesson.CurrentModel()),
        lesson.CurrentSeries(), m_table.Lines, PaperChart(), AskPrinterOf(dialogOwner, m_parts.printer));
}

void StatisticsWindow::PrintClicked()
{
    // The result is not used, so the table is rebuilt and the query answers go even when the
    // dialog was cancelled.
    PrintPicture();
    BuildStatistics();
}
