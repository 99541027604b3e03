/*
 * Keeps one page of results on screen, as text or as a picture, and feeds the same state to
 * printing and copying. A view choice first changes the flags in m_view, then a Build function
 * takes the series from the lesson into m_pageLines or m_barLayout, and RefreshView picks the text
 * or drawing page from the flags. Drawings go into PictureBitmap through m_bitmapCanvas, and the
 * picture view only paints that bitmap at the zoom. Whatever replaces the bitmap must therefore
 * draw again, and flags must be set before a page is built.
 */
#include "presentation/resultswindow.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <cmath>
#include <optional>

#include "lesson/lesson.h"
#include "model/modeldialog.h"
#include "model/modeltext.h"
#include "model/modelwindow.h"
#include "platform/dialogs.h"
#include "platform/qtcanvas.h"
#include "presentation/atmostwindow.h"
#include "presentation/glyphs.h"
#include "presentation/printing.h"
#include "presentation/printsupport.h"
#include "presentation/textviews.h"
#include "presentation/viewzoom.h"
#include "presentation/zoomsteps.h"
#include "shell/headingdialog.h"
#include "simulation/commandswitches.h"
#include "simulation/runcontrol.h"
#include "simulation/trial.h"
#include "statistics/statisticswindow.h"
#include "theory/theorywindow.h"

namespace {

constexpr int PanelHeight = 73;
constexpr int ScrollRangeX = 638;
constexpr int ScrollRangeY = 450;

// `left` and `right` are the x of the first and last button in the group; the frame reaches 6
// pixels outside both, with 33 for the last button's width. For 16 and 96 it starts at 10 and is
// 135 - 10 = 125 wide.
QFrame* GroupFrame(QWidget* parent, int left, int right)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(left - 6, 3, right + 33 + 6 - (left - 6), 43);
    return frame;
}

// The least size of the picture's view: the scroll range, grown with the zoom.
QSize PictureViewMinimum(qreal zoom)
{
    // A zoom below 1 counts as 1, so the view never asks for less than 638 by 450; at 1.5 it asks
    // for 957 by 675.
    const qreal grown = std::max<qreal>(zoom, 1);
    return QSize(qRound(ScrollRangeX * grown), qRound(ScrollRangeY * grown));
}

} // namespace

ResultsPictureView::ResultsPictureView(ResultsWindow* owner) : QWidget(owner), m_owner(owner)
{
    setObjectName("pictureView");
    // Qt does not clear the background of an opaque widget, so paintEvent has to cover the whole
    // rectangle itself before it draws the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ResultsPictureView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // At the zoom, with the device pixels the picture was drawn with.
    const QImage& picture = m_owner->PictureBitmap;
    // The bitmap's pixel ratio already contains the zoom, so its device independent size is the
    // unzoomed one and is multiplied by the factor here. At factor 1.5 on a screen of ratio 2, a
    // picture 800 wide holds 2400 pixels and is painted 1200 wide, one image pixel to each screen
    // pixel.
    p.drawImage(QRectF(QPointF(0, 0), picture.deviceIndependentSize() * m_owner->PictureFactor()), picture);
}

void ResultsPictureView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF pos = event->position() / m_owner->PictureFactor();
    // Dividing by the factor gives the coordinates the chart was drawn in. floor is used because a
    // drag can be released outside the view: -0.5 becomes -1, where a plain cast would give 0, a
    // point inside.
    emit mouseReleased(event->button(), static_cast<int>(std::floor(pos.x())), static_cast<int>(std::floor(pos.y())));
}

// The button has only an icon, so the hint also serves as its accessible name. It takes no focus,
// so a click on it does not take the keys away from the window.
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

ResultsWindow::ResultsWindow(const WindowParts& parts, ResultsWindowLinks links, QWidget* mainClientArea)
    : QWidget(mainClientArea), m_parts(parts), m_links(links)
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

    // Ties each button to its object name, icon and handler. The order here is free, since the
    // positions were set by MakeButton; a button left out of the table would have no icon and do
    // nothing.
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
    textPage->setFont(ZoomedFont(font, ZoomFactor()));
    textPage->setFrameShape(QFrame::NoFrame);

    drawingSheet = new QWidget;
    drawingSheet->setObjectName("drawingSheet");
    pictureScroller = new QScrollArea(drawingSheet);
    pictureScroller->setObjectName("pictureScroller");
    // The scroller stretches the picture view to fill the room, and scroll bars come only when the
    // view's minimum size is larger. That is why zooming works through setMinimumSize and not
    // through resize.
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
    // The widget is still hidden, and Qt delivers a hidden widget's resize event only when it is
    // shown. resizeEvent, which uses the bitmap canvas, thus does not run before that canvas is
    // made below.
    if (parentWidget())
        resize(parentWidget()->size());
    m_bitmapCanvas = std::make_unique<QtCanvas>(&PictureBitmap);
    SizePictureBitmap();
    textPage->clear();
    connect(&m_links.atMostWindow, &AtMostWindow::estimateMade, this, &ResultsWindow::AppendEstimate);
    connect(&m_parts.zoom, &ViewZoom::changed, this, &ResultsWindow::FollowZoom);
    hide();
}

// Defined where QtCanvas is a complete type, as the unique_ptr needs that to delete it.
ResultsWindow::~ResultsWindow() = default;

qreal ResultsWindow::ZoomFactor() const { return m_parts.zoom.Factor(); }

// The wanted zoom is fitted to the room on the pages, so the picture's per cent can differ from
// the text's, which follows ZoomFactor directly. Code that works on the picture must use
// PictureFactor.
int ResultsWindow::PicturePercent() const
{
    return FittingPictureZoom(m_parts.zoom.Percent(), pages->width(), pages->height(), ScrollRangeX, ScrollRangeY);
}

qreal ResultsWindow::PictureFactor() const { return PicturePercent() / 100.0; }

// The size in unzoomed units, the ones the drawing functions work in. With pages 1200 wide at 150
// % it gives 1200 * 100 / 150 = 800, which fills the 1200 again when painted at 1.5. Each side is
// at least 1, so a collapsed window still gets a valid image.
QSize ResultsWindow::PictureSize() const
{
    const int percent = PicturePercent();
    if (percent > NormalZoom) {
        // Zoomed in, the chart fills its view: the room of the scroll range
        // at least, drawn no larger than lets it show whole.
        return QSize(std::max(pages->width() * NormalZoom / percent, 1),
                     std::max(pages->height() * NormalZoom / percent, 1));
    }
    // Here the lengths start from the whole window, tool panel included, and not from the pages as
    // above.
    return QSize(std::max(ZoomedPictureLength(width(), percent, ScrollRangeX), 1),
                 std::max(ZoomedPictureLength(height(), percent, ScrollRangeY), 1));
}

void ResultsWindow::FollowZoom()
{
    textPage->setFont(ZoomedFont(font(), ZoomFactor()));
    SizePictureBitmap();
    // A new bitmap has lost its drawing, so a chart or trial on show is drawn again. While a batch
    // runs only the view's size follows; the page is built when the batch is finished.
    if (pages->currentWidget() == drawingSheet && (ChartOnShow() || m_view.TrialShown) && !m_batchRunning)
        ShowDrawingPage();
    else
        pictureView->setMinimumSize(PictureViewMinimum(PictureFactor()));
}

// At normal zoom the screen's bitmap is the copy, reading line included. At any other zoom the
// chart or trial is drawn anew at the window's own size, so the copied picture does not depend on
// the zoom.
QImage ResultsWindow::ClipboardPicture() const
{
    if (m_parts.zoom.Percent() == NormalZoom)
        return PictureBitmap;
    // Drawn again as the drawing page stands at 100 %, its reading line at
    // the same per cent.
    const int W = std::max(width(), 1);
    const int H = std::max(height(), 1);
    QImage picture = QtCanvas::ScreenImage(QSize(W, H), devicePixelRatioF());
    QtCanvas c(&picture);
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = clWhite;
    PrepareDrawingPage(c, 0, 0, W, H);
    const Lesson& lesson = m_parts.lesson;
    const Model& model = lesson.CurrentModel();
    if (ShowsTrialPicture(m_view, model.Kind)) {
        DrawTrialPicture(c, model, lesson.LastTrial(), Description());
        return picture;
    }
    // A marker of its own, because m_marker holds the position within the plot on screen and must
    // stay as it is.
    BarMarker marker;
    DrawBarChartOnScreen(c, m_barLayout, marker, model, lesson.CurrentSeries(), W, H);
    // Drawing the chart has just filled in this marker's plot, so the reading line can be carried
    // over from the screen's plot to this one. The order of the two calls matters.
    marker.Y = MarkerYOnPlot(m_marker, marker.Plot);
    // A line that stands on the axis is not drawn in the copy.
    if (marker.Y != marker.Plot.Axis)
        ::ToggleBarMarker(c, marker);
    return picture;
}

void ResultsWindow::SizePictureBitmap()
{
    // The bitmap follows the window's size and the zoom, so no chart is cut
    // at an old edge.
    const QSize size = PictureSize();
    // Screen ratio times zoom, so a zoomed chart is drawn with more pixels instead of being
    // stretched: ratio 2 at 150 % gives 3.
    const qreal ratio = devicePixelRatioF() * PictureFactor();
    // With size and ratio unchanged the bitmap and its drawing are kept. Past this point the old
    // drawing is gone, and the callers have to draw again.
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
    // Comes first because the bitmap further down takes its size from the window.
    FitToMainWindow();
    m_parts.commands.Set(Command::Print, false);
    m_parts.commands.Set(Command::Copy, false);
    SizePictureBitmap();
    m_view.ResultsShown = true;
}

void ResultsWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    toolPanel->setGeometry(0, 0, width(), PanelHeight);
    // The pages must have their new size before the lines below: the text page, the scroller and
    // the picture's zoom all read it. A window 600 high leaves 527 for them.
    pages->setGeometry(0, PanelHeight, width(), height() - PanelHeight);
    textPage->setGeometry(0, 0, pages->width(), pages->height());
    pictureScroller->setGeometry(0, 0, pages->width(), pages->height());
    SizePictureBitmap();
    if (pages->currentWidget() == drawingSheet && (ChartOnShow() || m_view.TrialShown) && !m_batchRunning)
        ShowDrawingPage();
}

// Does nothing until both windows are visible. When it does resize, resizeEvent lays out the
// children and renews the bitmap.
void ResultsWindow::FitToMainWindow()
{
    // The window fills the main window's client area, its parent.
    QWidget* client = parentWidget();
    if (client == nullptr || !m_parts.mainWindow.isVisible() || !isVisible())
        return;
    resize(client->width() - x(), client->height());
}

// The last pixel row that belongs to the panel, in screen coordinates, hence the - 1: a panel 73
// high ends at row 72.
int ResultsWindow::ToolBarBottom() const { return toolPanel->mapToGlobal(QPoint(0, toolPanel->height() - 1)).y(); }

// A chart drawn in the statistics window counts too, so printing, copying, redrawing and the
// reading line treat it like the bar chart.
bool ResultsWindow::ChartOnShow() const
{
    return m_view.ChartShown || m_links.statisticsWindow.ChartDrawn();
}

StringList ResultsWindow::Description() const { return ModelDescriptionLines(m_parts.lesson.CurrentModel()); }

void ResultsWindow::BuildResultsList()
{
    const Lesson& lesson = m_parts.lesson;
    // Recorded so that a finished batch and a saved lesson find the same view again. The lines are
    // then made afresh from the series, which drops any estimate appended to the old ones.
    m_view.Page = ResultsPage::ResultsList;
    m_pageLines = ResultsListLines(lesson.CurrentModel(), lesson.CurrentSeries());
    RefreshView();
}

void ResultsWindow::BuildOverview()
{
    const Lesson& lesson = m_parts.lesson;
    m_view.Page = ResultsPage::Overview;
    m_pageLines = OverviewLines(lesson.CurrentModel(), lesson.CurrentSeries(), m_view.DetailedOverview);
    RefreshView();
}

// Needs ChartShown set beforehand, by ChooseView or ViewAfterBatch; otherwise RefreshView would
// bring up the text page. The grouping is kept in m_barLayout, which redraws, copies and printouts
// use without grouping again, while m_pageLines keeps the lines of the last text view.
void ResultsWindow::BuildBarChart()
{
    m_view.Page = ResultsPage::BarChart;
    m_barLayout = GroupBarClasses(m_parts.lesson.CurrentSeries());
    RefreshView();
}

void ResultsWindow::ShowFinishedBatch() { BuildView(ViewAfterBatch(m_view)); }

void ResultsWindow::BuildView(ResultsPage page)
{
    switch (page) {
    case ResultsPage::ResultsList:
        BuildResultsList();
        break;
    case ResultsPage::Overview:
        BuildOverview();
        break;
    case ResultsPage::BarChart:
        BuildBarChart();
        break;
    case ResultsPage::None:
        break;
    }
}

void ResultsWindow::ChooseView(ViewChoice choice)
{
    // The flags have to change before BuildView, since BuildOverview reads DetailedOverview and
    // RefreshView reads ChartShown and TrialShown. The :: reaches the free function, which this
    // method's own name hides.
    const ResultsPage page = ::ChooseView(m_view, choice);
    if (SwitchesOnAtMost(choice))
        m_parts.commands.Apply(CommandRow::DetailedOverviewShown);
    BuildView(page);
}

void ResultsWindow::RefreshView() { RefreshViewFor(m_parts.lesson.CurrentModel().Kind); }

// Takes the kind as an argument because ChooseModel refreshes for the kind being asked about,
// which the lesson does not have yet. For no kind at all the page stays as it is.
void ResultsWindow::RefreshViewFor(ModelKind kind)
{
    switch (PageShown(m_view, kind)) {
    case PageKind::None:
        return;
    case PageKind::Drawing:
        ShowDrawingPage();
        return;
    case PageKind::Text:
        break;
    }
    pages->setCurrentWidget(textSheet);
    textPage->hide();
    textPage->clear();
    QStringList lines;
    for (const std::string& line : TextPageLines(m_pageLines))
        lines << QString::fromStdString(line);
    // Replacing the text also returns the page to its top, so AppendEstimate has to scroll
    // afterwards.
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
    QtCanvas& c = *m_bitmapCanvas;
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = clWhite;
    // SizePictureBitmap uses the same size, so the drawing fills the bitmap exactly as long as the
    // bitmap was renewed after the last resize or zoom.
    const QSize size = PictureSize();
    PrepareDrawingPage(c, 0, 0, size.width(), size.height());
    pictureView->setMinimumSize(PictureViewMinimum(PictureFactor()));
    const Lesson& lesson = m_parts.lesson;
    const Model& model = lesson.CurrentModel();
    // The trial's picture goes before the chart, also when both flags are set, as they can be
    // after the menu's bar chart choice. Otherwise the chart is drawn, and m_marker goes along so
    // that the reading line knows the new plot.
    if (ShowsTrialPicture(m_view, model.Kind))
        DrawTrialPicture(c, model, lesson.LastTrial(), Description());
    else
        DrawBarChartOnScreen(c, m_barLayout, m_marker, model, lesson.CurrentSeries(), size.width(), size.height());
    pictureView->update();
}

// The line is drawn straight into the bitmap, and update() then has the view paint it. The chart
// itself is not drawn again.
void ResultsWindow::ToggleBarMarker()
{
    ::ToggleBarMarker(*m_bitmapCanvas, m_marker);
    pictureView->update();
}

void ResultsWindow::MoveBarMarker(int key)
{
    ::MoveBarMarker(*m_bitmapCanvas, m_marker, key, ChartOnShow());
    pictureView->update();
}

// Only the height matters to the horizontal reading line. The view has already taken the zoom out
// of y, so it can be compared with the marker's own units.
void ResultsWindow::PictureMouseUp(Qt::MouseButton button, int, int y)
{
    BarMarkerMouseUp(*m_bitmapCanvas, m_marker, button == Qt::LeftButton, y, ChartOnShow());
    pictureView->update();
}

void ResultsWindow::ChooseModel(ModelKind kind)
{
    Lesson& lesson = m_parts.lesson;
    CommandSwitches& commands = m_parts.commands;
    // Asked before anything is touched, so a refusal leaves page, label and model as they were.
    if (!KeepTypedWork())
        return;
    LessonNoticeHold hold(lesson);
    StartModelChoiceView(m_view);
    m_pageLines.clear();
    modelLabel->clear();
    // Both flags are off and the lines are gone, so for a real kind this shows an empty text page
    // behind the dialog. A cancelled choice does not bring the old lines back.
    RefreshViewFor(kind);

    ModelDialog& dialog = m_links.modelDialog;
    dialog.AskFor(kind);
    Platform::ExecModal(&dialog);
    commands.Set(Command::EditMenu, false);

    // A cancelled choice keeps the lesson's model, so a series never runs
    // with parameters that were not checked for it.
    if (dialog.Confirmed()) {
        commands.Set(Command::SeeModel, true);
        lesson.ChooseModel(dialog.ConfirmedModel());
        // Must follow ChooseModel, because the description is read from the lesson's current
        // model. The window is modal, so the commands for a valid model are applied only after the
        // user has closed it.
        ShowModelDescription();
        commands.Apply(CommandRow::ValidModel);
    }

    // Outside the condition, since the label was cleared above: after a cancelled choice it gets
    // the old model's text back.
    ShowModelLabel();
    pictureView->update();
}

void ResultsWindow::ShowModelLabel()
{
    const Lesson& lesson = m_parts.lesson;
    const Model& model = lesson.CurrentModel();
    if (!model.Chosen()) {
        modelLabel->setText(QStringLiteral("Vælg en model."));
        return;
    }
    // HasSeries is tested first, so CurrentSeries is read only when there is one. Results the user
    // typed are marked "egne resultater" after the model's text, simulated ones are not.
    const bool ownResults = lesson.HasSeries() && lesson.CurrentSeries().Typed();
    modelLabel->setText(QString::fromStdString(ModelQuestion(model.Kind) + model.Code) +
                        (ownResults ? QStringLiteral("  \u2013 egne resultater") : QString()));
}

void ResultsWindow::ShowModelDescription()
{
    ModelWindow& window = m_links.modelWindow;
    window.setWindowTitle(QStringLiteral("   Model"));
    window.resize(400, 250);
    window.SetLines(Description());
    Platform::ExecModal(&window);
}

// The lesson does not know how it is shown, so the view is laid over its content here. TrialShown
// is not saved, and OpenLesson uses only the page and the detailed flag of what is.
LessonContent ResultsWindow::ContentToSave() const
{
    LessonContent content = m_parts.lesson.Content();
    content.View.Page = m_view.Page;
    content.View.DetailedOverview = m_view.DetailedOverview;
    content.View.ChartShown = m_view.ChartShown;
    return content;
}

void ResultsWindow::OpenLesson(const LessonContent& content)
{
    Lesson& lesson = m_parts.lesson;
    CommandSwitches& commands = m_parts.commands;
    // The other windows follow once the page and the commands are set.
    LessonNoticeHold hold(lesson);
    lesson.Open(content);
    m_view = ViewOfOpenedLesson(content.View.Page, content.View.DetailedOverview);
    m_pageLines.clear();

    const Model& model = lesson.CurrentModel();
    commands.Apply(CommandRow::ValidModel);
    // With a series the page is rebuilt as after a batch, which is also what restores the chart: a
    // lesson saved on BarChart opens with ChartShown false, and ViewAfterBatch sets it from Page.
    // Without a series there is nothing to build, and the emptied lines are shown.
    if (lesson.HasSeries())
        ShowFinishedBatch();
    else
        RefreshView();
    // Applied after ValidModel, on top of the switches it set. Without a series the null pointer
    // gives no rows, and ValidModel stands alone.
    for (CommandRow row : RowsForOpenedLesson(lesson.HasSeries() ? &lesson.CurrentSeries() : nullptr, m_view))
        commands.Apply(row);
    ShowModelLabel();
    m_links.modelWindow.SetLines(Description());
    m_links.modelDialog.ShowModel(model);
    pictureView->update();
}

void ResultsWindow::SeeModelClicked() { ShowModelDescription(); }

void ResultsWindow::ModelInputClicked() { ChooseModel(m_parts.lesson.CurrentModel().Kind); }

void ResultsWindow::HeadingClicked() { Platform::ExecModal(&m_parts.headingDialog); }

void ResultsWindow::ShowOverviewMenu()
{
    overviewMenu->popup(QPoint(overviewsButton->x() + 5, overviewsButton->y() + overviewsButton->height() + 42));
}

void ResultsWindow::OverviewClicked() { ChooseView(ViewChoice::OverviewItem); }

void ResultsWindow::DetailedOverviewClicked() { ChooseView(ViewChoice::DetailedOverviewItem); }

void ResultsWindow::ResultsClicked() { ChooseView(ViewChoice::ResultsButton); }

void ResultsWindow::BarChartClicked() { ChooseView(ViewChoice::BarChartButton); }

void ResultsWindow::ResultsFromMenu() { ChooseView(ViewChoice::ResultsMenuItem); }

void ResultsWindow::OverviewFromMenu() { ChooseView(ViewChoice::OverviewMenuItem); }

void ResultsWindow::BarChartFromMenu() { ChooseView(ViewChoice::BarChartMenuItem); }

void ResultsWindow::StatisticsClicked()
{
    // Only the trial is taken off; ChartShown and Page stay, so the view behind the statistics
    // window is remembered.
    m_view.TrialShown = false;
    // The statistics window switches these on again when it closes.
    m_parts.commands.Apply(CommandRow::StatisticsOpened);
    m_links.statisticsWindow.CommandsOffWhileOpen = true;
    m_links.statisticsWindow.Open();
}

void ResultsWindow::AtMostClicked() { Platform::ExecModal(&m_links.atMostWindow); }

// The lines go into m_pageLines and not just into the widget, so they are also printed and copied,
// and stay when the page is refreshed. They last until a list or an overview is built again.
void ResultsWindow::AppendEstimate(const QStringList& lines)
{
    for (const QString& line : lines)
        m_pageLines.push_back(line.toStdString());
    RefreshView();
    // The estimate is appended at the end of the page: bring it into view.
    textPage->verticalScrollBar()->setValue(textPage->verticalScrollBar()->maximum());
}

void ResultsWindow::Print()
{
    if (ChartOnShow())
        PrintPicture();
    else
        PrintTextPage();
}

void ResultsWindow::PrintTextPage()
{
    const Lesson& lesson = m_parts.lesson;
    const StatisticsWindow& statistics = m_links.statisticsWindow;
    // While the statistics window is open, its table is the text printed.
    const std::optional<StringList> statisticsLines =
        statistics.IsOpen() ? std::optional<StringList>(statistics.StatisticsLines()) : std::nullopt;
    const StringList lines = BuildPrintLines(lesson.Heading(), Description(), m_pageLines, m_view, statisticsLines,
                                             lesson.CurrentModel(), lesson.LastTrial());
    // Made before the dialog asks, so the margins and text measures are already the printer's. The
    // dialog works on the same QPrinter, so the user's choices apply to this target, and its
    // destructor ends a document that is still open.
    QtPrintTarget printer(m_parts.printer);
    ::PrintTextPage(printer, lines, AskPagesOf(this, m_parts.printer));
}

void ResultsWindow::PrintPicture()
{
    // An open statistics window prints its own picture, even when the bar chart is also on show
    // behind it. Otherwise the chart is printed from m_barLayout with the window's size, not the
    // zoomed picture's, so the zoom does not change the printout.
    if (m_links.statisticsWindow.IsOpen()) {
        m_links.statisticsWindow.PrintPicture(this);
        return;
    }
    const Lesson& lesson = m_parts.lesson;
    QtPrintTarget printer(m_parts.printer);
    ::PrintPicture(printer, lesson.Heading(), Description(), m_barLayout, lesson.CurrentModel(),
                   lesson.CurrentSeries(), width(), height(), AskPrinterOf(this, m_parts.printer));
}

void ResultsWindow::PrintClicked() { Print(); }

void ResultsWindow::CopyClicked()
{
    // The picture is given as a function, so it is drawn only if the copy really puts a bitmap on
    // the clipboard; a text copy skips that work.
    QtClipboardTarget clipboard(&m_parts.clipboardCarrier, [this] { return ClipboardPicture(); });
    // The statistics window's chart counts as a chart shown, as for printing.
    ResultsView view = m_view;
    // Changed in a copy, so the statistics window's chart does not leave ChartShown set in this
    // window's own view.
    view.ChartShown = ChartOnShow();
    CopyCurrentView(view, Description(), m_pageLines, clipboard);
}

void ResultsWindow::CopyOverviewToClipboard()
{
    // This copy is given the window itself instead of m_pageLines, which may hold the lines of
    // another view at the time.
    QtClipboardTarget clipboard(&m_parts.clipboardCarrier, [this] { return ClipboardPicture(); });
    CopyOverview(*this, Description(), clipboard);
}

void ResultsWindow::CopyResultsToClipboard()
{
    QtClipboardTarget clipboard(&m_parts.clipboardCarrier, [this] { return ClipboardPicture(); });
    CopyResultsList(*this, Description(), clipboard);
}

void ResultsWindow::CopyBarChartToClipboard()
{
    QtClipboardTarget clipboard(&m_parts.clipboardCarrier, [this] { return ClipboardPicture(); });
    CopyBarChart(*this, clipboard);
}

void ResultsWindow::RestoreView() { ::RestoreView(*this); }

void ResultsWindow::TheoryClicked() { m_links.theoryWindow.Open(); }
