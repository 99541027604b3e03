#include "presentation/resultswindow.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>

#include "model/modeldialog.h"
#include "model/modelwindow.h"
#include "model/modeltext.h"
#include "platform/dialogs.h"
#include "platform/qtcanvas.h"
#include "presentation/glyphs.h"
#include "presentation/printsupport.h"
#include "presentation/atmostwindow.h"
#include "presentation/atmost.h"
#include "presentation/clipboard.h"
#include "presentation/barchart.h"
#include "presentation/textviews.h"
#include "shell/mainwindow.h"
#include "shell/headingdialog.h"
#include "shell/Zorvel_erkl.h"
#include "simulation/runcontrol.h"
#include "simulation/seriesnotice.h"
#include "simulation/trial.h"
#include "statistics/statisticswindow.h"
#include "statistics/statprint.h"
#include "theory/theorywindow.h"

TForm1* Form1 = nullptr;

namespace {

constexpr int PanelHeight = 73;
constexpr int ScrollRangeX = 638;
constexpr int ScrollRangeY = 450;

QFrame* GroupFrame(QWidget* parent, int left, int right)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(left - 6, 3, right + 33 + 6 - (left - 6), 43);
    return frame;
}

} // namespace

TPaintBox::TPaintBox(TForm1* owner) : QWidget(owner), m_owner(owner)
{
    setObjectName("PaintBox1");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, m_owner->PictureBitmap);
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    emit mouseReleased(event->button(), pos.x(), pos.y());
}

QToolButton* TForm1::MakeButton(const QString& hint, int x, bool enabled)
{
    auto* button = new QToolButton(Panel1);
    button->setGeometry(x, 8, 33, 33);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setEnabled(enabled);
    return button;
}

TForm1::TForm1(QWidget* mainClientArea) : QWidget(mainClientArea)
{
    setObjectName("Form1");
    setWindowTitle(QStringLiteral("Form1"));
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(16);
    font.setBold(true);
    setFont(font);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setAutoFillBackground(true);
    QPalette panelPal = Panel1->palette();
    panelPal.setColor(QPalette::Window, QColor(212, 208, 200));
    Panel1->setPalette(panelPal);

    Bevel1 = GroupFrame(Panel1, 16, 96);
    Bevel2 = GroupFrame(Panel1, 152, 312);
    Bevel3 = GroupFrame(Panel1, 368, 568);

    SpeedButton6 = MakeButton(QStringLiteral("Print"), 16, true);
    SpeedButton9 = MakeButton(QStringLiteral("Navn eller overskrift til udskrifter"), 56, true);
    SpeedButton13 = MakeButton(QStringLiteral("Kopier til Klippebordet"), 96, true);
    SpeedButton2 = MakeButton(QStringLiteral("Ny kørsel"), 152, false);
    SpeedButton4 = MakeButton(QStringLiteral("Fortsæt"), 192, false);
    SpeedButton3 = MakeButton(QStringLiteral("Gentag"), 232, false);
    SpeedButton5 = MakeButton(QStringLiteral("Se modellen"), 272, false);
    SpeedButton11 = MakeButton(QStringLiteral("Inddata i modellen"), 312, false);
    SpeedButton7 = MakeButton(QStringLiteral("Oversigter"), 368, false);
    SpeedButton8 = MakeButton(QStringLiteral("Resultater"), 408, false);
    SpeedButton10 = MakeButton(QStringLiteral("Søjlediagram"), 448, false);
    SpeedButton1 = MakeButton(QStringLiteral("Statistik"), 488, false);
    SpeedButton12 = MakeButton(QStringLiteral("Mindst/Højst x"), 528, false);
    SpeedButton14 = MakeButton(QStringLiteral("Teori"), 568, false);

    const struct {
        QToolButton* button;
        const char* name;
        Glyph glyph;
        void (TForm1::*click)();
    } buttons[] = {
        {SpeedButton1, "SpeedButton1", Glyph::Statistics, &TForm1::SpeedButton1Click},
        {SpeedButton2, "SpeedButton2", Glyph::NewRun, &TForm1::SpeedButton2Click},
        {SpeedButton3, "SpeedButton3", Glyph::Repeat, &TForm1::SpeedButton3Click},
        {SpeedButton4, "SpeedButton4", Glyph::Continue, &TForm1::SpeedButton4Click},
        {SpeedButton5, "SpeedButton5", Glyph::SeeModel, &TForm1::SpeedButton5Click},
        {SpeedButton6, "SpeedButton6", Glyph::Print, &TForm1::SpeedButton6Click},
        {SpeedButton7, "SpeedButton7", Glyph::Overviews, &TForm1::SpeedButton7Click},
        {SpeedButton8, "SpeedButton8", Glyph::Results, &TForm1::SpeedButton8Click},
        {SpeedButton9, "SpeedButton9", Glyph::Heading, &TForm1::SpeedButton9Click},
        {SpeedButton10, "SpeedButton10", Glyph::BarChart, &TForm1::SpeedButton10Click},
        {SpeedButton11, "SpeedButton11", Glyph::ModelInput, &TForm1::SpeedButton11Click},
        {SpeedButton12, "SpeedButton12", Glyph::AtMostAtLeast, &TForm1::SpeedButton12Click},
        {SpeedButton13, "SpeedButton13", Glyph::Copy, &TForm1::SpeedButton13Click},
        {SpeedButton14, "SpeedButton14", Glyph::Theory, &TForm1::SpeedButton14Click},
    };
    for (const auto& b : buttons) {
        b.button->setObjectName(b.name);
        b.button->setIcon(GlyphIcon(b.glyph));
        connect(b.button, &QToolButton::clicked, this, b.click);
    }

    Label1 = new QLabel(QStringLiteral("Vælg en model."), Panel1);
    Label1->setObjectName("Label1");
    Label1->setGeometry(16, 48, 2000, 22);

    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName("Notebook1");

    Tekstside = new QWidget;
    Tekstside->setObjectName("Tekstside");
    Memo2 = new QPlainTextEdit(Tekstside);
    Memo2->setObjectName("Memo2");
    Memo2->setReadOnly(true);
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Out of the tab order, but a click gives it the focus, so the page can
    // be selected, copied and scrolled from the keyboard.
    Memo2->setFocusPolicy(Qt::ClickFocus);
    Memo2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo2->setFont(font);
    Memo2->setFrameShape(QFrame::NoFrame);

    Tegneside = new QWidget;
    Tegneside->setObjectName("Tegneside");
    ScrollBox1 = new QScrollArea(Tegneside);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    PaintBox1 = new TPaintBox(this);
    ScrollBox1->setWidget(PaintBox1);
    connect(PaintBox1, &TPaintBox::mouseReleased, this, &TForm1::PaintBox1MouseUp);

    Notebook1->addWidget(Tekstside);
    Notebook1->addWidget(Tegneside);
    Notebook1->setCurrentWidget(Tegneside);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Oversigt1 = PopupMenu1->addAction(QStringLiteral("Oversigt"), this, &TForm1::Oversigt1Click);
    Detaljeretoversigt1 =
        PopupMenu1->addAction(QStringLiteral("Detaljeret oversigt"), this, &TForm1::Detaljeretoversigt1Click);

    // FormCreate: a child of the main window at (0, 0), sized to its client
    // area, with its picture bitmap.
    move(0, 0);
    if (parentWidget())
        resize(parentWidget()->size());
    BindCommands();
    PrintDialog1 = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_bitmapCanvas = std::make_unique<QtCanvas>(&PictureBitmap);
    PictureBitmapCanvas = m_bitmapCanvas.get();
    SizePictureBitmap();
    RequestedRuns = 0;
    Memo2->clear();
    hide();
}

TForm1::~TForm1()
{
    if (PictureCanvas == m_bitmapCanvas.get())
        PictureCanvas = nullptr;
    if (PictureBitmapCanvas == m_bitmapCanvas.get())
        PictureBitmapCanvas = nullptr;
}

void TForm1::SizePictureBitmap()
{
    // The bitmap follows the window's size, so no chart is cut at an old edge.
    const QSize size(std::max(width(), 1), std::max(height(), 1));
    const qreal ratio = devicePixelRatioF();
    if (PictureBitmap.deviceIndependentSize().toSize() == size && PictureBitmap.devicePixelRatio() == ratio)
        return;
    PictureBitmap = QtCanvas::ScreenImage(size, ratio);
    m_bitmapCanvas->SetImage(&PictureBitmap);
    m_bitmapCanvas->Font.Name = "Courier New";
    m_bitmapCanvas->Font.Size = 12;
    m_bitmapCanvas->Font.Style = fsBold;
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TForm1::FormShow()
{
    FitToMainWindow();
    Commands.Set(Command::Print, false);
    Commands.Set(Command::Copy, false);
    SizePictureBitmap();
    PictureCanvas = m_bitmapCanvas.get();
    ResultsShown = true;
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Panel1->setGeometry(0, 0, width(), PanelHeight);
    Notebook1->setGeometry(0, PanelHeight, width(), height() - PanelHeight);
    Memo2->setGeometry(0, 0, Notebook1->width(), Notebook1->height());
    ScrollBox1->setGeometry(0, 0, Notebook1->width(), Notebook1->height());
    SizePictureBitmap();
    if (Notebook1->currentWidget() == Tegneside && (ChartShown || TrialShown) && !m_batchRunning)
        ShowDrawingPage();
}

void TForm1::FitToMainWindow()
{
    if (!Zorvel_main || !Zorvel_main->isVisible() || !isVisible())
        return;
    const QSize client = Zorvel_main->ClientSize();
    resize(client.width() - x(), client.height());
}

void TForm1::BuildResultsList()
{
    BuildResultsListLines();
    RefreshView();
}

void TForm1::BuildOverview()
{
    BuildOverviewLines();
    RefreshView();
}

void TForm1::BuildBarChart()
{
    GroupBarClasses();
    RefreshView();
}

void TForm1::RefreshView()
{
    PictureCanvas = m_bitmapCanvas.get();
    bool drawingPage;
    switch (ModelNo) {
    case 1:
    case 2:
        drawingPage = ChartShown || TrialShown;
        break;
    case 3:
        drawingPage = ChartShown;
        break;
    default:
        return;
    }
    if (drawingPage) {
        ShowDrawingPage();
        return;
    }
    Notebook1->setCurrentWidget(Tekstside);
    Memo2->hide();
    Memo2->clear();
    QStringList lines;
    for (const std::string& line : TextPageLines())
        lines << QString::fromStdString(line);
    Memo2->setPlainText(lines.join(QLatin1Char('\n')));
    Memo2->show();
}

void TForm1::ShowDrawingPage()
{
    // The hidden text page must not keep the focus: the keys then reach the
    // window itself and move the chart's reading line.
    if (Memo2->hasFocus())
        Memo2->clearFocus();
    Notebook1->setCurrentWidget(Tegneside);
    PictureCanvas = m_bitmapCanvas.get();
    PictureCanvas->Brush.Style = BrushStyle::Solid;
    PictureCanvas->Brush.Color = clWhite;
    PrepareDrawingPage(0, 0, width(), height());
    PaintBox1->setMinimumSize(ScrollRangeX, ScrollRangeY);
    if (TrialShown && ModelNo != 3)
        DrawTrialPicture(Model->Lines());
    else
        DrawBarChart(width(), height());
    PaintBox1->update();
}

void TForm1::ToggleBarMarker()
{
    PictureCanvas = m_bitmapCanvas.get();
    ::ToggleBarMarker();
    PaintBox1->update();
}

void TForm1::MoveBarMarker(int key)
{
    PictureCanvas = m_bitmapCanvas.get();
    ::MoveBarMarker(key);
    PaintBox1->update();
}

void TForm1::PaintBox1MouseUp(Qt::MouseButton button, int, int y)
{
    PictureCanvas = m_bitmapCanvas.get();
    BarMarkerMouseUp(button == Qt::LeftButton, y);
    PaintBox1->update();
}

void TForm1::SelectModel()
{
    SeriesNoticeHold hold;
    TrialShown = false;
    ChartShown = false;
    OutputLines.clear();
    Label1->clear();
    RefreshView();

    Platform::ExecModal(BtnBottomDlg);
    Commands.Set(Command::EditMenu, false);

    if (InputValid) {
        m_confirmedModelNo = ModelNo;
        m_confirmedPrefix = ModelCodePrefix;
        Commands.Set(Command::SeeModel, true);
        ConfirmModel();
        ShowModelDescription();
        Commands.Apply(CommandRow::ValidModel);
    } else {
        // A cancelled choice keeps the model that was confirmed last, so a
        // series never runs with parameters that were not checked for it.
        ModelNo = m_confirmedModelNo;
        ModelCodePrefix = m_confirmedPrefix;
    }

    Label1->setText(ModelNo == 0 ? QStringLiteral("Vælg en model.")
                                 : QString::fromStdString(ModelQuestion(ModelNo) + ModelCode));
    PaintBox1->update();
}

void TForm1::ShowModelDescription()
{
    Model->setWindowTitle(QStringLiteral("   Model"));
    Model->resize(400, 250);
    Model->SetLines(ModelDescriptionLines());
    Platform::ExecModal(Model);
}

void TForm1::SpeedButton5Click() { ShowModelDescription(); }

void TForm1::SpeedButton11Click() { SelectModel(); }

void TForm1::SpeedButton9Click() { Platform::ExecModal(Overskrif); }

void TForm1::SpeedButton7Click()
{
    PopupMenu1->popup(QPoint(SpeedButton7->x() + 5, SpeedButton7->y() + SpeedButton7->height() + 42));
}

void TForm1::Oversigt1Click()
{
    TrialShown = false;
    DetailedOverview = false;
    ChartShown = false;
    ResultsShown = false;
    BuildOverview();
}

void TForm1::Detaljeretoversigt1Click()
{
    TrialShown = false;
    DetailedOverview = true;
    ChartShown = false;
    ResultsShown = false;
    Commands.Set(Command::AtMostAtLeast, true);
    BuildOverview();
}

void TForm1::SpeedButton8Click()
{
    TrialShown = false;
    ChartShown = false;
    ResultsShown = true;
    BuildResultsList();
}

void TForm1::SpeedButton10Click()
{
    TrialShown = false;
    ChartShown = true;
    BuildBarChart();
}

void TForm1::SpeedButton1Click()
{
    TrialShown = false;
    // The statistics window switches these on again when it closes.
    Commands.Apply(CommandRow::StatisticsOpened);
    StatForm->CommandsOffWhileOpen = true;
    StatForm->Open();
}

void TForm1::SpeedButton12Click() { Platform::ExecModal(Form6); }

void TForm1::ComputeAtMostAtLeast()
{
    const AtMostMessage message = ComputeAtMostAtLeastLines();
    if (!message.Text.empty()) {
        Platform::MessageBox(Form6, QString::fromStdString(message.Text), QString::fromStdString(message.Caption));
        return;
    }
    RefreshView();
    // The estimate is appended at the end of the page: bring it into view.
    Memo2->verticalScrollBar()->setValue(Memo2->verticalScrollBar()->maximum());
}

void TForm1::Print()
{
    if (ChartShown)
        PrintPicture();
    else
        PrintTextPage();
}

void TForm1::PrintTextPage()
{
    TPrinterTarget printer(*PrintDialog1);
    ::PrintTextPage(printer, Overskrif->HeadingText, Model->Lines(), AskPagesOf(this, *PrintDialog1));
}

void TForm1::PrintPicture()
{
    TPrinterTarget printer(*PrintDialog1);
    if (StatOpen) {
        // The statistics window stays on top: the dialog belongs to it.
        QWidget* owner = StatForm && StatForm->isVisible() ? static_cast<QWidget*>(StatForm) : this;
        PrintStatPicture(printer, Overskrif->HeadingText, Model->Lines(), AskPrinterOf(owner, *PrintDialog1));
        return;
    }
    ::PrintPicture(printer, Overskrif->HeadingText, Model->Lines(), width(), height(),
                   AskPrinterOf(this, *PrintDialog1));
}

void TForm1::SpeedButton6Click() { Print(); }

void TForm1::SpeedButton13Click()
{
    TClipboardTarget clipboard(Zorvel_main->Memo1, &PictureBitmap);
    CopyCurrentView(Model->Lines(), clipboard);
}

void TForm1::SpeedButton14Click() { TeoriForm->Open(); }
