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

#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/printer.h"
#include "platform/qtcanvas.h"
#include "presentation/glyphs.h"
#include "presentation/printsupport.h"
#include "presentation/resultswindow.h"
#include "shell/mainwindow.h"
#include "shell/headingdialog.h"
#include "shell/Zorvel_erkl.h"
#include "shell/helpcontexts.h"
#include "shell/keycodes.h"
#include "statistics/statchart.h"
#include "statistics/statquery.h"
#include "statistics/stattable.h"

StatisticsWindow* g_statisticsWindow = nullptr;

namespace {

constexpr int ClientWidth = 860;
constexpr int ClientHeight = 638;
constexpr int TopPanelHeight = 89;
constexpr int ChartPanelHeight = 224;
constexpr int RangeFieldLength = 10;
constexpr int PercentFieldLength = 5;


QImage BitmapOf(QSize size, qreal ratio = 1) { return QtCanvas::ScreenImage(size, ratio); }

} // namespace

StatisticsWindow::StatisticsWindow(QWidget*)
    : AnalysisWindow("StatisticsWindow", QStringLiteral("Statistik"), QSize(ClientWidth, ClientHeight), TopPanelHeight,
                      HelpStatistics),
      m_subscription([this](SeriesChange change) { SeriesChanged(change); })
{
    auto okButton = [this](const char* name, QRect geometry) {
        auto* b = new QPushButton(QStringLiteral("OK"), panel);
        b->setObjectName(name);
        b->setGeometry(geometry);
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
    pictureScroller = AddPictureArea(chartPanel, &StatBitmap, true, pictureView);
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
    m_bitmapCanvas->Font.Name = "Courier New";
    m_bitmapCanvas->Font.Size = 12;
    m_bitmapCanvas->Font.Style = fsBold;
    StatBitmapCanvas = m_bitmapCanvas.get();
}

StatisticsWindow::~StatisticsWindow()
{
    // FormDestroy: the bitmap goes with the window.
    if (StatCanvas == m_bitmapCanvas.get())
        StatCanvas = nullptr;
    if (StatBitmapCanvas == m_bitmapCanvas.get())
        StatBitmapCanvas = nullptr;
}

void StatisticsWindow::resizeEvent(QResizeEvent* event)
{
    AnalysisWindow::resizeEvent(event);
    // panel on top, chartPanel at the bottom, the table between them.
    const int chartTop = std::max(TopPanelHeight, height() - ChartPanelHeight);
    chartPanel->setGeometry(0, chartTop, width(), height() - chartTop);
    textPane->setGeometry(0, TopPanelHeight, width(), chartTop - TopPanelHeight);
    const int inset = chartPanel->frameWidth();
    pictureScroller->setGeometry(inset, inset, chartPanel->width() - 2 * inset, chartPanel->height() - 2 * inset);
    // The paint box fills the scroll box; its size counts at once, before
    // the window is shown, since the bitmap is sized from it.
    const int border = pictureScroller->frameWidth();
    pictureView->resize(std::max(1, pictureScroller->width() - 2 * border), std::max(1, pictureScroller->height() - 2 * border));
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
    m_chartShownAtOpen = ChartShown;
    StatBitmap = BitmapOf(pictureView->size(), pictureView->devicePixelRatioF());
    m_bitmapCanvas->SetImage(&StatBitmap);
    StatBitmapCanvas = m_bitmapCanvas.get();
    PrepareStatChart(pictureView->width(), pictureView->height());
    BuildStatistics();
}

void StatisticsWindow::closeEvent(QCloseEvent* event)
{
    if (isVisible())
        FormClose();
    event->accept(); // hidden, not destroyed
}

void StatisticsWindow::FormClose()
{
    // "Mindst/Højst x" stays off: only the detailed overview enables it.
    if (g_resultsWindow && CommandsOffWhileOpen)
        g_resultsWindow->Commands.Apply(CommandRow::StatisticsClosed);
    CommandsOffWhileOpen = false;
    // This window's chart set ChartShown; the results window's print and
    // copy commands act on what that window shows again.
    ChartShown = m_chartShownAtOpen;
    StatOpen = false;
}

void StatisticsWindow::SeriesChanged(SeriesChange change)
{
    if (!isVisible() || change == SeriesChange::Heading)
        return;
    // The command that changed the series set the results window's view.
    m_chartShownAtOpen = ChartShown;
    if (change == SeriesChange::BatchEnded && HasSeries())
        BuildStatistics();
    else
        close();
}

bool StatisticsWindow::HasSeries() { return SeriesPresent && RunsDone >= 1 && DistinctCount >= 1; }

void StatisticsWindow::ShowMessage(const std::string& text, const std::string& caption)
{
    Platform::MessageBox(this, QString::fromStdString(text), QString::fromStdString(caption));
}

void StatisticsWindow::BuildStatistics()
{
    rangeField->clear();
    percentField->clear();
    StatCanvas = m_bitmapCanvas.get();
    if (!HasSeries()) {
        // Nothing to describe: an empty table and no chart, so no marker,
        // copy or printout shows values of a series that is gone.
        StatOpen = true;
        StatQueryCount = 0;
        StatLines.clear();
        StatInputError = true;
        StatBitmap.fill(Qt::white);
        ShowStatLines();
        pictureView->update();
        return;
    }
    RebuildStatistics();
    ShowStatLines();
    pictureView->update();
}

void StatisticsWindow::ShowStatLines()
{
    QStringList lines;
    for (const std::string& line : StatMemoLines())
        lines << QString::fromStdString(line);
    textPane->setPlainText(lines.join(QLatin1Char('\n')));
    // The answer to a query is the last line: bring it into view.
    if (StatQueryCount > 0)
        textPane->verticalScrollBar()->setValue(textPane->verticalScrollBar()->maximum());
}

void StatisticsWindow::ToggleStatMarker()
{
    StatCanvas = m_bitmapCanvas.get();
    ::ToggleStatMarker();
    pictureView->update();
}

void StatisticsWindow::MoveStatMarker(int key)
{
    StatCanvas = m_bitmapCanvas.get();
    ::MoveStatMarker(key);
    pictureView->update();
}

void StatisticsWindow::PictureMouseUp(Qt::MouseButton button, int x, int)
{
    StatCanvas = m_bitmapCanvas.get();
    StatMarkerMouseUp(button == Qt::LeftButton, x);
    pictureView->update();
}

// ------------------------------------------------------------- queries

void StatisticsWindow::RangeQuery()
{
    if (!HasSeries())
        return;
    const StatMessage message = ::RangeQuery(rangeField->text().toStdString());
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
    const StatMessage message = ::PercentQuery(percentField->text().toStdString());
    if (message.Present()) {
        ShowMessage(message.Text, message.Caption);
        return;
    }
    ShowStatLines();
}

void StatisticsWindow::RangeKeyPress(char& Key)
{
    if (StatQueryKeyPress(Key, rangeField->text().toStdString()))
        RangeQuery();
}

void StatisticsWindow::PercentKeyPress(char& Key)
{
    if (StatQueryKeyPress(Key, percentField->text().toStdString()))
        PercentQuery();
}

void StatisticsWindow::RangeQueryClicked()
{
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
    StatCanvas = m_bitmapCanvas.get();
    StatMarkerKeyUp(key);
    pictureView->update();
}

void StatisticsWindow::RangeKeyUp(int key) { QueryKeyUp(key); }
void StatisticsWindow::PercentKeyUp(int key) { QueryKeyUp(key); }

bool StatisticsWindow::eventFilter(QObject* watched, QEvent* event)
{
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
        if (key == '\0')
            return true;
        if (key != typed) {
            // The comma goes in as a point.
            edit->insert(QString(QLatin1Char(key)));
            return true;
        }
        break;
    }
    case QEvent::KeyRelease: {
        auto* e = static_cast<QKeyEvent*>(event);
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
        edit->selectAll();
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// ------------------------------------------------------ print and copy

void StatisticsWindow::HeadingClicked() { Platform::ExecModal(g_headingDialog); }

void StatisticsWindow::CopyTextClicked()
{
    QtClipboardTarget clipboard(g_mainWindow->clipboardBuffer, nullptr);
    clipboard.PutText(StatCopyLines(g_headingDialog->HeadingText));
}

void StatisticsWindow::CopyStatPicture()
{
    if (StatInputError)
        return;
    QImage picture = BitmapOf(QSize(pictureView->width(), StatPictureHeight));
    QtCanvas canvas(&picture);
    StatCanvas = m_bitmapCanvas.get();
    if (DrawStatPicture(canvas, picture.width(), g_headingDialog->HeadingText))
        Platform::CopyImageToClipboard(picture);
}

void StatisticsWindow::CopyPictureClicked()
{
    CopyStatPicture();
    BuildStatistics();
}

void StatisticsWindow::PrintClicked()
{
    g_resultsWindow->PrintPicture();
    BuildStatistics();
}
