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

TStatForm* StatForm = nullptr;

namespace {

constexpr int ClientWidth = 860;
constexpr int ClientHeight = 638;
constexpr int TopPanelHeight = 89;
constexpr int ChartPanelHeight = 224;
constexpr int RangeFieldLength = 10;
constexpr int PercentFieldLength = 5;


QImage BitmapOf(QSize size, qreal ratio = 1) { return QtCanvas::ScreenImage(size, ratio); }

} // namespace

TStatForm::TStatForm(QWidget*)
    : TAnalysisWindow("StatForm", QStringLiteral("Statistik"), QSize(ClientWidth, ClientHeight), TopPanelHeight,
                      HelpStatistics),
      m_subscription([this](SeriesChange change) { SeriesChanged(change); })
{
    auto okButton = [this](const char* name, QRect geometry) {
        auto* b = new QPushButton(QStringLiteral("OK"), Panel1);
        b->setObjectName(name);
        b->setGeometry(geometry);
        b->setAutoDefault(false);
        return b;
    };

    Label1 = AddPanelLabel("Label1", QStringLiteral("Talområde: "), QPoint(16, 16));
    Edit1 = AddPanelField("Edit1", RangeFieldLength, QRect(136, 12, 121, 26));
    Button1 = okButton("Button1", QRect(265, 12, 49, 26));
    Label2 = AddPanelLabel("Label2", QStringLiteral("Procent:"), QPoint(16, 52));
    Edit2 = AddPanelField("Edit2", PercentFieldLength, QRect(136, 48, 73, 26));
    Button2 = okButton("Button2", QRect(265, 48, 49, 26));

    SpeedButton5 = AddGlyphButton("SpeedButton5", QStringLiteral("Udskriv statistik og tegning på printer"),
                                  GlyphIcon(Glyph::Print), QPoint(480, 28));
    SpeedButton2 = AddGlyphButton("SpeedButton2", QStringLiteral("Navn eller overskrift til udskrifter"),
                                  GlyphIcon(Glyph::Heading), QPoint(520, 28));
    SpeedButton3 = AddGlyphButton("SpeedButton3", QStringLiteral("Kopier statistikken til Klippebordet"),
                                  GlyphIcon(Glyph::Copy), QPoint(576, 28));
    SpeedButton4 = AddGlyphButton("SpeedButton4", QStringLiteral("Kopier statistik og tegning til Klippebordet"),
                                  PictureCopyIcon(Glyph::Statistics), QPoint(616, 28));

    Memo1 = AddTextPane(this);

    Panel2 = new QFrame(this);
    Panel2->setObjectName("Panel2");
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setLineWidth(1);
    ScrollBox1 = AddPictureArea(Panel2, &StatBitmap, true, PaintBox1);
    ScrollBox1->setLineWidth(2);

    connect(Button1, &QPushButton::clicked, this, &TStatForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TStatForm::Button2Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TStatForm::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TStatForm::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TStatForm::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TStatForm::SpeedButton5Click);
    connect(PaintBox1, &TPictureBox::mouseReleased, this, &TStatForm::PaintBox1MouseUp);

    // Tab goes through the queries, then the panel's buttons, then closing.
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Edit2);
    setTabOrder(Edit2, Button2);
    setTabOrder(Button2, SpeedButton5);
    setTabOrder(SpeedButton5, SpeedButton2);
    setTabOrder(SpeedButton2, SpeedButton3);
    setTabOrder(SpeedButton3, SpeedButton4);
    setTabOrder(SpeedButton4, BitBtn1);
    InstallKeys();

    // FormCreate: the chart's bitmap, drawn in bold 12-point "Courier New".
    m_bitmapCanvas = std::make_unique<QtCanvas>(&StatBitmap);
    m_bitmapCanvas->Font.Name = "Courier New";
    m_bitmapCanvas->Font.Size = 12;
    m_bitmapCanvas->Font.Style = fsBold;
    StatBitmapCanvas = m_bitmapCanvas.get();
}

TStatForm::~TStatForm()
{
    // FormDestroy: the bitmap goes with the window.
    if (StatCanvas == m_bitmapCanvas.get())
        StatCanvas = nullptr;
    if (StatBitmapCanvas == m_bitmapCanvas.get())
        StatBitmapCanvas = nullptr;
}

void TStatForm::resizeEvent(QResizeEvent* event)
{
    TAnalysisWindow::resizeEvent(event);
    // Panel1 on top, Panel2 at the bottom, the table between them.
    const int chartTop = std::max(TopPanelHeight, height() - ChartPanelHeight);
    Panel2->setGeometry(0, chartTop, width(), height() - chartTop);
    Memo1->setGeometry(0, TopPanelHeight, width(), chartTop - TopPanelHeight);
    const int inset = Panel2->frameWidth();
    ScrollBox1->setGeometry(inset, inset, Panel2->width() - 2 * inset, Panel2->height() - 2 * inset);
    // The paint box fills the scroll box; its size counts at once, before
    // the window is shown, since the bitmap is sized from it.
    const int border = ScrollBox1->frameWidth();
    PaintBox1->resize(std::max(1, ScrollBox1->width() - 2 * border), std::max(1, ScrollBox1->height() - 2 * border));
}

void TStatForm::showEvent(QShowEvent* event)
{
    TAnalysisWindow::showEvent(event);
    // Only a hidden window being shown, not one the window system restores.
    if (!event->spontaneous())
        FormShow();
}

void TStatForm::FormShow()
{
    m_chartShownAtOpen = ChartShown;
    StatBitmap = BitmapOf(PaintBox1->size(), PaintBox1->devicePixelRatioF());
    m_bitmapCanvas->SetImage(&StatBitmap);
    StatBitmapCanvas = m_bitmapCanvas.get();
    PrepareStatChart(PaintBox1->width(), PaintBox1->height());
    BuildStatistics();
}

void TStatForm::closeEvent(QCloseEvent* event)
{
    if (isVisible())
        FormClose();
    event->accept(); // hidden, not destroyed
}

void TStatForm::FormClose()
{
    // "Mindst/Højst x" stays off: only the detailed overview enables it.
    if (Form1 && CommandsOffWhileOpen)
        Form1->Commands.Apply(CommandRow::StatisticsClosed);
    CommandsOffWhileOpen = false;
    // This window's chart set ChartShown; the results window's print and
    // copy commands act on what that window shows again.
    ChartShown = m_chartShownAtOpen;
    StatOpen = false;
}

void TStatForm::SeriesChanged(SeriesChange change)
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

bool TStatForm::HasSeries() { return SeriesPresent && RunsDone >= 1 && DistinctCount >= 1; }

void TStatForm::ShowMessage(const std::string& text, const std::string& caption)
{
    Platform::MessageBox(this, QString::fromStdString(text), QString::fromStdString(caption));
}

void TStatForm::BuildStatistics()
{
    Edit1->clear();
    Edit2->clear();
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
        PaintBox1->update();
        return;
    }
    RebuildStatistics();
    ShowStatLines();
    PaintBox1->update();
}

void TStatForm::ShowStatLines()
{
    QStringList lines;
    for (const std::string& line : StatMemoLines())
        lines << QString::fromStdString(line);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    // The answer to a query is the last line: bring it into view.
    if (StatQueryCount > 0)
        Memo1->verticalScrollBar()->setValue(Memo1->verticalScrollBar()->maximum());
}

void TStatForm::ToggleStatMarker()
{
    StatCanvas = m_bitmapCanvas.get();
    ::ToggleStatMarker();
    PaintBox1->update();
}

void TStatForm::MoveStatMarker(int key)
{
    StatCanvas = m_bitmapCanvas.get();
    ::MoveStatMarker(key);
    PaintBox1->update();
}

void TStatForm::PaintBox1MouseUp(Qt::MouseButton button, int x, int)
{
    StatCanvas = m_bitmapCanvas.get();
    StatMarkerMouseUp(button == Qt::LeftButton, x);
    PaintBox1->update();
}

// ------------------------------------------------------------- queries

void TStatForm::RangeQuery()
{
    if (!HasSeries())
        return;
    const StatMessage message = ::RangeQuery(Edit1->text().toStdString());
    if (message.Present()) {
        ShowMessage(message.Text, message.Caption);
        return;
    }
    ShowStatLines();
}

void TStatForm::PercentQuery()
{
    if (!HasSeries())
        return;
    const StatMessage message = ::PercentQuery(Edit2->text().toStdString());
    if (message.Present()) {
        ShowMessage(message.Text, message.Caption);
        return;
    }
    ShowStatLines();
}

void TStatForm::Edit1KeyPress(char& Key)
{
    if (StatQueryKeyPress(Key, Edit1->text().toStdString()))
        RangeQuery();
}

void TStatForm::Edit2KeyPress(char& Key)
{
    if (StatQueryKeyPress(Key, Edit2->text().toStdString()))
        PercentQuery();
}

void TStatForm::Button1Click()
{
    if (IsFilled(Edit1->text().toStdString()))
        RangeQuery();
}

void TStatForm::Button2Click()
{
    if (IsFilled(Edit2->text().toStdString()))
        PercentQuery();
}

void TStatForm::QueryKeyUp(int key)
{
    // F1 is the window's own key: it opens the help at "Statistik".
    if (key == VkF1)
        return;
    StatCanvas = m_bitmapCanvas.get();
    StatMarkerKeyUp(key);
    PaintBox1->update();
}

void TStatForm::Edit1KeyUp(int key) { QueryKeyUp(key); }
void TStatForm::Edit2KeyUp(int key) { QueryKeyUp(key); }

bool TStatForm::eventFilter(QObject* watched, QEvent* event)
{
    QLineEdit* const edit = watched == Edit1 ? Edit1 : watched == Edit2 ? Edit2 : nullptr;
    switch (event->type()) {
    case QEvent::KeyPress: {
        char key = '\0';
        if (edit == nullptr || !Platform::TypedCharacter(*static_cast<QKeyEvent*>(event), key))
            break;
        const char typed = key;
        if (edit == Edit1)
            Edit1KeyPress(key);
        else
            Edit2KeyPress(key);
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
        if (watched == Edit1)
            Edit1KeyUp(key);
        else if (watched == Edit2)
            Edit2KeyUp(key);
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

void TStatForm::SpeedButton2Click() { Platform::ExecModal(Overskrif); }

void TStatForm::SpeedButton3Click()
{
    TClipboardTarget clipboard(Zorvel_main->Memo1, nullptr);
    clipboard.PutText(StatCopyLines(Overskrif->HeadingText));
}

void TStatForm::CopyStatPicture()
{
    if (StatInputError)
        return;
    QImage picture = BitmapOf(QSize(PaintBox1->width(), StatPictureHeight));
    QtCanvas canvas(&picture);
    StatCanvas = m_bitmapCanvas.get();
    if (DrawStatPicture(canvas, picture.width(), Overskrif->HeadingText))
        Platform::CopyImageToClipboard(picture);
}

void TStatForm::SpeedButton4Click()
{
    CopyStatPicture();
    BuildStatistics();
}

void TStatForm::SpeedButton5Click()
{
    Form1->PrintPicture();
    BuildStatistics();
}
