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

ResultsWindow* g_resultsWindow = nullptr;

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

ResultsPictureView::ResultsPictureView(ResultsWindow* owner) : QWidget(owner), m_owner(owner)
{
    setObjectName("pictureView");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ResultsPictureView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, m_owner->PictureBitmap);
}

void ResultsPictureView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    emit mouseReleased(event->button(), pos.x(), pos.y());
}

QToolButton* ResultsWindow::MakeButton(const QString& hint, int x, bool enabled)
{
    auto* button = new QToolButton(toolPanel);
    button->setGeometry(x, 8, 33, 33);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setEnabled(enabled);
    return button;
}

ResultsWindow::ResultsWindow(QWidget* mainClientArea) : QWidget(mainClientArea)
{
    setObjectName("ResultsWindow");
    setWindowTitle(QStringLiteral("ResultsWindow"));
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

    toolPanel = new QFrame(this);
    toolPanel->setObjectName("toolPanel");
    toolPanel->setFrameShape(QFrame::Panel);
    toolPanel->setFrameShadow(QFrame::Raised);
    toolPanel->setAutoFillBackground(true);
    QPalette panelPal = toolPanel->palette();
    panelPal.setColor(QPalette::Window, QColor(212, 208, 200));
    toolPanel->setPalette(panelPal);

    outputGroup = GroupFrame(toolPanel, 16, 96);
    runGroup = GroupFrame(toolPanel, 152, 312);
    viewGroup = GroupFrame(toolPanel, 368, 568);

    printButton = MakeButton(QStringLiteral("Print"), 16, true);
    headingButton = MakeButton(QStringLiteral("Navn eller overskrift til udskrifter"), 56, true);
    copyButton = MakeButton(QStringLiteral("Kopier til Klippebordet"), 96, true);
    newRunButton = MakeButton(QStringLiteral("Ny kørsel"), 152, false);
    continueButton = MakeButton(QStringLiteral("Fortsæt"), 192, false);
    repeatButton = MakeButton(QStringLiteral("Gentag"), 232, false);
    seeModelButton = MakeButton(QStringLiteral("Se modellen"), 272, false);
    modelInputButton = MakeButton(QStringLiteral("Inddata i modellen"), 312, false);
    overviewsButton = MakeButton(QStringLiteral("Oversigter"), 368, false);
    resultsButton = MakeButton(QStringLiteral("Resultater"), 408, false);
    barChartButton = MakeButton(QStringLiteral("Søjlediagram"), 448, false);
    statisticsButton = MakeButton(QStringLiteral("Statistik"), 488, false);
    atMostButton = MakeButton(QStringLiteral("Mindst/Højst x"), 528, false);
    theoryButton = MakeButton(QStringLiteral("Teori"), 568, false);

    const struct {
        QToolButton* button;
        const char* name;
        Glyph glyph;
        void (ResultsWindow::*click)();
    } buttons[] = {
        {statisticsButton, "statisticsButton", Glyph::Statistics, &ResultsWindow::StatisticsClicked},
        {newRunButton, "newRunButton", Glyph::NewRun, &ResultsWindow::NewRunClicked},
        {repeatButton, "repeatButton", Glyph::Repeat, &ResultsWindow::RepeatClicked},
        {continueButton, "continueButton", Glyph::Continue, &ResultsWindow::ContinueClicked},
        {seeModelButton, "seeModelButton", Glyph::SeeModel, &ResultsWindow::SeeModelClicked},
        {printButton, "printButton", Glyph::Print, &ResultsWindow::PrintClicked},
        {overviewsButton, "overviewsButton", Glyph::Overviews, &ResultsWindow::ShowOverviewMenu},
        {resultsButton, "resultsButton", Glyph::Results, &ResultsWindow::ResultsClicked},
        {headingButton, "headingButton", Glyph::Heading, &ResultsWindow::HeadingClicked},
        {barChartButton, "barChartButton", Glyph::BarChart, &ResultsWindow::BarChartClicked},
        {modelInputButton, "modelInputButton", Glyph::ModelInput, &ResultsWindow::ModelInputClicked},
        {atMostButton, "atMostButton", Glyph::AtMostAtLeast, &ResultsWindow::AtMostClicked},
        {copyButton, "copyButton", Glyph::Copy, &ResultsWindow::CopyClicked},
        {theoryButton, "theoryButton", Glyph::Theory, &ResultsWindow::TheoryClicked},
    };
    for (const auto& b : buttons) {
        b.button->setObjectName(b.name);
        b.button->setIcon(GlyphIcon(b.glyph));
        connect(b.button, &QToolButton::clicked, this, b.click);
    }

    modelLabel = new QLabel(QStringLiteral("Vælg en model."), toolPanel);
    modelLabel->setObjectName("modelLabel");
    modelLabel->setGeometry(16, 48, 2000, 22);

    pages = new QStackedWidget(this);
    pages->setObjectName("pages");

    textSheet = new QWidget;
    textSheet->setObjectName("textSheet");
    textPage = new QPlainTextEdit(textSheet);
    textPage->setObjectName("textPage");
    textPage->setReadOnly(true);
    textPage->setLineWrapMode(QPlainTextEdit::NoWrap);
    textPage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Out of the tab order, but a click gives it the focus, so the page can
    // be selected, copied and scrolled from the keyboard.
    textPage->setFocusPolicy(Qt::ClickFocus);
    textPage->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    textPage->setFont(font);
    textPage->setFrameShape(QFrame::NoFrame);

    drawingSheet = new QWidget;
    drawingSheet->setObjectName("drawingSheet");
    pictureScroller = new QScrollArea(drawingSheet);
    pictureScroller->setObjectName("pictureScroller");
    pictureScroller->setWidgetResizable(true);
    pictureScroller->setFrameShape(QFrame::NoFrame);
    pictureScroller->setFocusPolicy(Qt::NoFocus);
    pictureView = new ResultsPictureView(this);
    pictureScroller->setWidget(pictureView);
    connect(pictureView, &ResultsPictureView::mouseReleased, this, &ResultsWindow::PictureMouseUp);

    pages->addWidget(textSheet);
    pages->addWidget(drawingSheet);
    pages->setCurrentWidget(drawingSheet);

    overviewMenu = new QMenu(this);
    overviewMenu->setObjectName("overviewMenu");
    overviewItem = overviewMenu->addAction(QStringLiteral("Oversigt"), this, &ResultsWindow::OverviewClicked);
    detailedOverviewItem =
        overviewMenu->addAction(QStringLiteral("Detaljeret oversigt"), this, &ResultsWindow::DetailedOverviewClicked);

    // FormCreate: a child of the main window at (0, 0), sized to its client
    // area, with its picture bitmap.
    move(0, 0);
    if (parentWidget())
        resize(parentWidget()->size());
    BindCommands();
    sharedPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_bitmapCanvas = std::make_unique<QtCanvas>(&PictureBitmap);
    PictureBitmapCanvas = m_bitmapCanvas.get();
    SizePictureBitmap();
    RequestedRuns = 0;
    textPage->clear();
    hide();
}

ResultsWindow::~ResultsWindow()
{
    if (PictureCanvas == m_bitmapCanvas.get())
        PictureCanvas = nullptr;
    if (PictureBitmapCanvas == m_bitmapCanvas.get())
        PictureBitmapCanvas = nullptr;
}

void ResultsWindow::SizePictureBitmap()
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

void ResultsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

void ResultsWindow::FormShow()
{
    FitToMainWindow();
    Commands.Set(Command::Print, false);
    Commands.Set(Command::Copy, false);
    SizePictureBitmap();
    PictureCanvas = m_bitmapCanvas.get();
    ResultsShown = true;
}

void ResultsWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    toolPanel->setGeometry(0, 0, width(), PanelHeight);
    pages->setGeometry(0, PanelHeight, width(), height() - PanelHeight);
    textPage->setGeometry(0, 0, pages->width(), pages->height());
    pictureScroller->setGeometry(0, 0, pages->width(), pages->height());
    SizePictureBitmap();
    if (pages->currentWidget() == drawingSheet && (ChartShown || TrialShown) && !m_batchRunning)
        ShowDrawingPage();
}

void ResultsWindow::FitToMainWindow()
{
    if (!g_mainWindow || !g_mainWindow->isVisible() || !isVisible())
        return;
    const QSize client = g_mainWindow->ClientSize();
    resize(client.width() - x(), client.height());
}

void ResultsWindow::BuildResultsList()
{
    BuildResultsListLines();
    RefreshView();
}

void ResultsWindow::BuildOverview()
{
    BuildOverviewLines();
    RefreshView();
}

void ResultsWindow::BuildBarChart()
{
    GroupBarClasses();
    RefreshView();
}

void ResultsWindow::RefreshView()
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
    pages->setCurrentWidget(textSheet);
    textPage->hide();
    textPage->clear();
    QStringList lines;
    for (const std::string& line : TextPageLines())
        lines << QString::fromStdString(line);
    textPage->setPlainText(lines.join(QLatin1Char('\n')));
    textPage->show();
}

void ResultsWindow::ShowDrawingPage()
{
    // The hidden text page must not keep the focus: the keys then reach the
    // window itself and move the chart's reading line.
    if (textPage->hasFocus())
        textPage->clearFocus();
    pages->setCurrentWidget(drawingSheet);
    PictureCanvas = m_bitmapCanvas.get();
    PictureCanvas->Brush.Style = BrushStyle::Solid;
    PictureCanvas->Brush.Color = clWhite;
    PrepareDrawingPage(0, 0, width(), height());
    pictureView->setMinimumSize(ScrollRangeX, ScrollRangeY);
    if (TrialShown && ModelNo != 3)
        DrawTrialPicture(g_modelWindow->Lines());
    else
        DrawBarChart(width(), height());
    pictureView->update();
}

void ResultsWindow::ToggleBarMarker()
{
    PictureCanvas = m_bitmapCanvas.get();
    ::ToggleBarMarker();
    pictureView->update();
}

void ResultsWindow::MoveBarMarker(int key)
{
    PictureCanvas = m_bitmapCanvas.get();
    ::MoveBarMarker(key);
    pictureView->update();
}

void ResultsWindow::PictureMouseUp(Qt::MouseButton button, int, int y)
{
    PictureCanvas = m_bitmapCanvas.get();
    BarMarkerMouseUp(button == Qt::LeftButton, y);
    pictureView->update();
}

void ResultsWindow::SelectModel()
{
    SeriesNoticeHold hold;
    TrialShown = false;
    ChartShown = false;
    OutputLines.clear();
    modelLabel->clear();
    RefreshView();

    Platform::ExecModal(g_modelDialog);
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

    modelLabel->setText(ModelNo == 0 ? QStringLiteral("Vælg en model.")
                                 : QString::fromStdString(ModelQuestion(ModelNo) + ModelCode));
    pictureView->update();
}

void ResultsWindow::ShowModelDescription()
{
    g_modelWindow->setWindowTitle(QStringLiteral("   Model"));
    g_modelWindow->resize(400, 250);
    g_modelWindow->SetLines(ModelDescriptionLines());
    Platform::ExecModal(g_modelWindow);
}

void ResultsWindow::SeeModelClicked() { ShowModelDescription(); }

void ResultsWindow::ModelInputClicked() { SelectModel(); }

void ResultsWindow::HeadingClicked() { Platform::ExecModal(g_headingDialog); }

void ResultsWindow::ShowOverviewMenu()
{
    overviewMenu->popup(QPoint(overviewsButton->x() + 5, overviewsButton->y() + overviewsButton->height() + 42));
}

void ResultsWindow::OverviewClicked()
{
    TrialShown = false;
    DetailedOverview = false;
    ChartShown = false;
    ResultsShown = false;
    BuildOverview();
}

void ResultsWindow::DetailedOverviewClicked()
{
    TrialShown = false;
    DetailedOverview = true;
    ChartShown = false;
    ResultsShown = false;
    Commands.Set(Command::AtMostAtLeast, true);
    BuildOverview();
}

void ResultsWindow::ResultsClicked()
{
    TrialShown = false;
    ChartShown = false;
    ResultsShown = true;
    BuildResultsList();
}

void ResultsWindow::BarChartClicked()
{
    TrialShown = false;
    ChartShown = true;
    BuildBarChart();
}

void ResultsWindow::StatisticsClicked()
{
    TrialShown = false;
    // The statistics window switches these on again when it closes.
    Commands.Apply(CommandRow::StatisticsOpened);
    g_statisticsWindow->CommandsOffWhileOpen = true;
    g_statisticsWindow->Open();
}

void ResultsWindow::AtMostClicked() { Platform::ExecModal(g_atMostWindow); }

void ResultsWindow::ComputeAtMostAtLeast()
{
    const AtMostMessage message = ComputeAtMostAtLeastLines();
    if (!message.Text.empty()) {
        Platform::MessageBox(g_atMostWindow, QString::fromStdString(message.Text), QString::fromStdString(message.Caption));
        return;
    }
    RefreshView();
    // The estimate is appended at the end of the page: bring it into view.
    textPage->verticalScrollBar()->setValue(textPage->verticalScrollBar()->maximum());
}

void ResultsWindow::Print()
{
    if (ChartShown)
        PrintPicture();
    else
        PrintTextPage();
}

void ResultsWindow::PrintTextPage()
{
    QtPrintTarget printer(*sharedPrinter);
    ::PrintTextPage(printer, g_headingDialog->HeadingText, g_modelWindow->Lines(), AskPagesOf(this, *sharedPrinter));
}

void ResultsWindow::PrintPicture()
{
    QtPrintTarget printer(*sharedPrinter);
    if (StatOpen) {
        // The statistics window stays on top: the dialog belongs to it.
        QWidget* owner = g_statisticsWindow && g_statisticsWindow->isVisible() ? static_cast<QWidget*>(g_statisticsWindow) : this;
        PrintStatPicture(printer, g_headingDialog->HeadingText, g_modelWindow->Lines(), AskPrinterOf(owner, *sharedPrinter));
        return;
    }
    ::PrintPicture(printer, g_headingDialog->HeadingText, g_modelWindow->Lines(), width(), height(),
                   AskPrinterOf(this, *sharedPrinter));
}

void ResultsWindow::PrintClicked() { Print(); }

void ResultsWindow::CopyClicked()
{
    QtClipboardTarget clipboard(g_mainWindow->clipboardBuffer, &PictureBitmap);
    CopyCurrentView(g_modelWindow->Lines(), clipboard);
}

void ResultsWindow::TheoryClicked() { g_theoryWindow->Open(); }
