/*
 * Builds the main window and its menus, creates the program's other windows and passes each
 * command on to the one that carries it out. The first show displays a title picture and starts a
 * timer, which brings up the results window unless opening a lesson does so earlier. View and run
 * commands go mainly to the results window and file commands to LessonFiles, while the command
 * switches keep buttons and menu items in step. An event filter on the whole application supplies
 * the key preview, and closing first asks about unsaved typed results.
 */
#include "shell/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include <QPrinter>

#include "coverage/coveragewindow.h"
#include "interval/intervaldialog.h"
#include "lesson/exportdialog.h"
#include "lesson/ownresultsdialog.h"
#include "lesson/lesson.h"
#include "model/modeldialog.h"
#include "model/modelwindow.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/jpeg.h"
#include "platform/keys.h"
#include "platform/settings.h"
#include "presentation/atmostwindow.h"
#include "presentation/resultswindow.h"
#include "presentation/viewzoom.h"
#include "presentation/windowparts.h"
#include "shell/aboutbox.h"
#include "shell/headingdialog.h"
#include "shell/keycodes.h"
#include "shell/lessonfiles.h"
#include "simulation/countdialog.h"
#include "simulation/progresswindow.h"
#include "statistics/statisticswindow.h"
#include "theory/theorywindow.h"

namespace {
const char* const HelpFileName = "Zorvel123.HLP";
}

MainWindow::MainWindow(Lesson& lesson, QWidget* parent) : QMainWindow(parent), m_lesson(lesson)
{
    setObjectName("MainWindow");
    setWindowTitle(QStringLiteral("   Zorvel"));
    setWindowIcon(ProgramIcon());
    // Resizable, with system menu and minimize box but no maximize box.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // A starting size only: FormShow gives the window the primary screen's available area and then
    // maximizes it.
    resize(490, 384);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(13);
    setFont(font);

    clientArea = new QWidget(this);
    clientArea->setObjectName("clientArea");
    // A plain child widget paints its palette's Window colour only when this is set; without it
    // the white below would not show.
    clientArea->setAutoFillBackground(true);
    QPalette pal = clientArea->palette();
    pal.setColor(QPalette::Window, Qt::white);
    clientArea->setPalette(pal);
    setCentralWidget(clientArea);

    titlePicture = new QLabel(clientArea);
    titlePicture->setObjectName("titlePicture");
    titlePicture->resize(273, 225);
    titlePicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    titlePicture->setScaledContents(false);
    titlePicture->setPixmap(QPixmap::fromImage(LoadTitlePicture()));

    // Staging area for text copied to the clipboard as rich text.
    clipboardBuffer = new QTextEdit(clientArea);
    clipboardBuffer->setObjectName("clipboardBuffer");
    QFont memoFont(QStringLiteral("Courier New"));
    memoFont.setStyleHint(QFont::TypeWriter);
    memoFont.setPixelSize(13);
    clipboardBuffer->setFont(memoFont);
    // Stays hidden, since it is a carrier and not an editor: CreateWindows hands it to the other
    // windows as clipboardCarrier.
    clipboardBuffer->hide();

    titleTimer = new QTimer(this);
    titleTimer->setObjectName("titleTimer");
    titleTimer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early or late; the title shows for
    // its three seconds.
    titleTimer->setTimerType(Qt::PreciseTimer);
    connect(titleTimer, &QTimer::timeout, this, &MainWindow::ShowResultsWindow);

    mainMenu = menuBar();
    mainMenu->setObjectName("mainMenu");
    // Menus keep the desktop's own font, not the window's fixed-pitch one.
    mainMenu->setFont(QApplication::font("QMenuBar"));
    // Keeps the menu bar inside the window on desktops that would otherwise move it to a shared
    // bar, so the client area begins below it.
    mainMenu->setNativeMenuBar(false);

    fileMenu = mainMenu->addMenu(QStringLiteral("&Filer"));
    openAction = fileMenu->addAction(QStringLiteral("&Åbn ..."), this, &MainWindow::OpenClicked);
    openAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    saveAction = fileMenu->addAction(QStringLiteral("&Gem"), this, &MainWindow::SaveClicked);
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // Each action switched off here in the constructor is bound to a command in BindCommands, so
    // the windows that hold the switches can turn it on when it applies.
    saveAction->setEnabled(false);
    saveAsAction = fileMenu->addAction(QStringLiteral("Gem &som ..."), this, &MainWindow::SaveAsClicked);
    saveAsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    saveAsAction->setEnabled(false);
    exportAction = fileMenu->addAction(QStringLiteral("&Eksporter til regneark ..."), this, &MainWindow::ExportClicked);
    exportAction->setEnabled(false);
    recentMenu = fileMenu->addMenu(QStringLiteral("Seneste &filer"));
    recentMenu->setObjectName("recentMenu");
    fileMenu->addSeparator();
    printAction = fileMenu->addAction(QStringLiteral("Udskriv"), this, &MainWindow::PrintClicked);
    printAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    printAction->setEnabled(false);
    headingAction = fileMenu->addAction(QStringLiteral("&Navn eller overskrift til udskrifter"), this,
                                    &MainWindow::HeadingClicked);
    headingAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    quitAction = fileMenu->addAction(QStringLiteral("&Afslut"), this, &MainWindow::Quit);

    editMenu = mainMenu->addMenu(QStringLiteral("&Rediger"));
    copyOverviewAction = editMenu->addAction(QStringLiteral("&Kopi af oversigt til klippebord"), this,
                                         &MainWindow::CopyOverviewClicked);
    copyResultsAction = editMenu->addAction(QStringLiteral("&Kopi af resultater til klippebord"), this,
                                           &MainWindow::CopyResultsClicked);
    copyChartAction = editMenu->addAction(QStringLiteral("&Kopi af diagram til klippebord"), this,
                                        &MainWindow::CopyChartClicked);
    // A menu is switched through its menuAction, the entry in the menu bar. This closes the whole
    // menu while the items in it keep their own enabled state.
    editMenu->menuAction()->setEnabled(false);

    modelMenu = mainMenu->addMenu(QStringLiteral("&Vælg Model"));
    model1Action = modelMenu->addAction(QStringLiteral("Zorvel 1: Hvor mange røde kugler udtages?"), this,
                                  &MainWindow::Model1Clicked);
    model2Action = modelMenu->addAction(QStringLiteral("Zorvel 2: Hvornår udtages den første røde kugle?"), this,
                                  &MainWindow::Model2Clicked);
    model3Action = modelMenu->addAction(QStringLiteral("Zorvel 3: Hvornår er alle røde kugler udtaget?"), this,
                                  &MainWindow::Model3Clicked);

    // Added to the menu bar itself and not to a menu, so a click runs the command directly without
    // opening a list.
    trialRunAction = mainMenu->addAction(QStringLiteral("&Prøvekørsel"));
    connect(trialRunAction, &QAction::triggered, this, &MainWindow::TrialRunClicked);
    trialRunAction->setEnabled(false);

    runMenu = mainMenu->addMenu(QStringLiteral("&Kørsel"));
    newRunAction = runMenu->addAction(QStringLiteral("&Ny kørsel"), this, &MainWindow::NewRunClicked);
    ownResultsAction = runMenu->addAction(QStringLiteral("&Egne resultater ..."), this, &MainWindow::OwnResultsClicked);
    continueAction = runMenu->addAction(QStringLiteral("&Fortsæt"), this, &MainWindow::ContinueClicked);
    continueAction->setEnabled(false);
    repeatAction = runMenu->addAction(QStringLiteral("&Gentag"), this, &MainWindow::RepeatClicked);
    repeatAction->setEnabled(false);
    resultsAction = runMenu->addAction(QStringLiteral("&Resultater"), this, &MainWindow::ResultsClicked);
    overviewAction = runMenu->addAction(QStringLiteral("&Oversigt"), this, &MainWindow::OverviewClicked);
    detailedOverviewAction =
        runMenu->addAction(QStringLiteral("Detaljeret o&versigt"), this, &MainWindow::DetailedOverviewClicked);
    barChartAction = runMenu->addAction(QStringLiteral("&Søjlediagram"), this, &MainWindow::BarChartClicked);
    statisticsAction = runMenu->addAction(QStringLiteral("Statistik"), this, &MainWindow::StatisticsClicked);
    statisticsAction->setEnabled(false);
    theoryAction = runMenu->addAction(QStringLiteral("&Teori"), this, &MainWindow::TheoryClicked);
    coverageAction = runMenu->addAction(QStringLiteral("&Dækning af 95 %-intervaller"), this,
                                               &MainWindow::CoverageClicked);
    atMostAction = runMenu->addAction(QStringLiteral("&Mindst/Højst x"), this, &MainWindow::AtMostClicked);
    atMostAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    atMostAction->setEnabled(false);
    runMenu->menuAction()->setEnabled(false);

    intervalAction = mainMenu->addAction(QStringLiteral("&Usikkerhedsinterval"));
    connect(intervalAction, &QAction::triggered, this, &MainWindow::IntervalClicked);

    // The analysis windows stay on top of the results window and of each
    // other; side by side below the tool bar, all of them and the run
    // buttons are seen at once.
    windowsMenu = mainMenu->addMenu(QStringLiteral("Vi&nduer"));
    windowsMenu->setObjectName("windowsMenu");
    sideBySideAction = windowsMenu->addAction(QStringLiteral("&Side om side"), this, &MainWindow::SideBySideClicked);
    // Checked each time the menu is about to open, so the item is enabled only if an analysis
    // window is visible at that moment.
    connect(windowsMenu, &QMenu::aboutToShow, this,
            [this] { sideBySideAction->setEnabled(!OpenAnalysisWindows().isEmpty()); });

    helpMenu = mainMenu->addMenu(QStringLiteral("&Hjælp"));
    guideAction = helpMenu->addAction(QStringLiteral("&Vejledning"), this, &MainWindow::GuideClicked);
    helpSeparator = helpMenu->addSeparator();
    aboutAction = helpMenu->addAction(QStringLiteral("&Om programmet"), this, &MainWindow::AboutClicked);

    // The popup menu of overviews opens by keyboard too, as context menus do.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, &MainWindow::OverviewMenuKey);
    }

    // Key preview: the window sees every key released in it, the results
    // window's controls included, before they do.
    qApp->installEventFilter(this);

    setAcceptDrops(true);

    // The order matters. CreateWindows hands out clipboardBuffer and clientArea, so both must
    // exist; BindCommands joins the menu actions made above to buttons of the results window; and
    // the items that FillRecentMenu adds call m_files, which CreateWindows makes.
    CreateWindows();
    BindCommands();
    FillRecentMenu();
}

// Defaulted here, where the headers of the owned windows are included, because a unique_ptr needs
// the complete type to delete what it holds.
MainWindow::~MainWindow() = default;

// Creates the windows in the order of their needs: first the shared parts, then the windows that
// take those parts, then the results window with its links to the others, and last LessonFiles,
// which needs the results, theory and coverage windows. Moving a window above something it refers
// to would dereference an empty pointer.
void MainWindow::CreateWindows()
{
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_headingDialog = std::make_unique<HeadingDialog>(m_lesson);
    m_progress = std::make_unique<ProgressWindow>();
    // The zoom the program was left at; each change is remembered at once.
    m_zoom = std::make_unique<ViewZoom>(Platform::RememberedZoom());
    m_zoom->Follow(this);
    connect(m_zoom.get(), &ViewZoom::changed, this, [](int percent) { Platform::RememberZoom(percent); });
    // WindowParts consists mostly of references, so the printer, heading dialog, progress window
    // and zoom must exist by now. The values stand in the order of the struct's members. The last
    // function runs later and looks up m_results on each call, which is why it can be written
    // before the results window exists, and why it tests the pointer.
    m_parts.reset(new WindowParts{m_lesson, *m_printer, *clipboardBuffer, *m_headingDialog, *m_progress, m_commands,
                                  *this, [this] {
                                      // Below the results window's tool bar while it shows, else
                                      // below the menu bar.
                                      if (m_results && m_results->isVisible())
                                          return m_results->ToolBarBottom();
                                      return clientArea->mapToGlobal(QPoint(0, 0)).y();
                                  },
                                  *m_zoom});
    m_about = std::make_unique<AboutBox>();
    m_modelDialog = std::make_unique<ModelDialog>();
    m_modelWindow = std::make_unique<ModelWindow>();
    m_countDialog = std::make_unique<CountDialog>();
    m_interval = std::make_unique<IntervalDialog>(*m_parts);
    m_statistics = std::make_unique<StatisticsWindow>(*m_parts);
    m_atMost = std::make_unique<AtMostWindow>(*m_parts);
    m_theory = std::make_unique<TheoryWindow>(*m_parts);
    // The x the user asked "Mindst/Højst x" about is the event "Teori" follows.
    connect(m_atMost.get(), &AtMostWindow::limitChosen, m_theory.get(), &TheoryWindow::TakeEventLimit);
    m_coverage = std::make_unique<CoverageWindow>(*m_parts);
    m_ownResults = std::make_unique<OwnResultsDialog>();
    // Made after the windows it links to, since each link is a reference taken from an existing
    // object.
    m_results = new ResultsWindow(*m_parts,
                                  ResultsWindowLinks{*m_modelDialog, *m_modelWindow, *m_countDialog, *m_atMost,
                                                     *m_statistics, *m_theory, *m_ownResults},
                                  clientArea);
    m_exportDialog = std::make_unique<ExportDialog>();
    const LessonWindows lessonWindows{*m_results, *m_theory, *m_coverage};
    // The callback uses m_files, directly or through ShowCaption, and m_files is not set until
    // this statement ends. That works because the LessonFiles constructor stores the callback
    // without running it.
    m_files = std::make_unique<LessonFiles>(m_lesson, lessonWindows, *m_exportDialog, *this, [this] {
        ShowCaption();
        FillRecentMenu();
    });
    // Lets the results window ask about unsaved typed results before it replaces them, without
    // knowing LessonFiles; false means that it must leave them alone.
    m_results->SetTypedWorkGuard([this] { return m_files->KeepTypedWork(); });
    // What the teacher types must be read from the back of the class too.
    for (QWidget* dialog : std::initializer_list<QWidget*>{
             m_headingDialog.get(), m_progress.get(), m_about.get(), m_modelDialog.get(), m_modelWindow.get(),
             m_countDialog.get(), m_interval.get(), m_atMost.get(), m_ownResults.get(), m_exportDialog.get()})
        m_zoom->FollowLayout(dialog);
}

// Ties each command to its tool buttons and its menu actions, so that one switch sets them
// together. It takes the button pointers from the results window and so must follow CreateWindows.
// An empty list means that the command has no button, or no menu action, under that switch.
void MainWindow::BindCommands()
{
    ResultsWindow& r = *m_results;
    // Covers the tool button alone; the menu item "Ny kørsel" is governed by the switch of the
    // whole run menu further down.
    m_commands.Bind(Command::NewRun, {r.newRunButton}, {});
    m_commands.Bind(Command::Continue, {r.continueButton}, {continueAction});
    m_commands.Bind(Command::Repeat, {r.repeatButton}, {repeatAction});
    m_commands.Bind(Command::Print, {r.printButton}, {printAction});
    // One switch for three buttons and four menu items: the plain and the detailed overview share
    // a single button.
    m_commands.Bind(Command::Views, {r.overviewsButton, r.resultsButton, r.barChartButton},
                    {overviewAction, detailedOverviewAction, resultsAction, barChartAction});
    m_commands.Bind(Command::TheoryAndCoverage, {r.theoryButton}, {theoryAction, coverageAction});
    m_commands.Bind(Command::Statistics, {r.statisticsButton}, {statisticsAction});
    m_commands.Bind(Command::AtMostAtLeast, {r.atMostButton}, {atMostAction});
    m_commands.Bind(Command::Copy, {r.copyButton}, {});
    m_commands.Bind(Command::EditMenu, {}, {editMenu->menuAction()});
    m_commands.Bind(Command::TrialAndRunMenus, {}, {trialRunAction, runMenu->menuAction()});
    m_commands.Bind(Command::SeeModel, {r.seeModelButton}, {});
    m_commands.Bind(Command::ModelInput, {r.modelInputButton}, {});
    // DroppedLessonFile reads the file menu's state as well, so switching this off also refuses
    // dropped files.
    m_commands.Bind(Command::FileAndModelMenus, {}, {fileMenu->menuAction(), modelMenu->menuAction()});
    m_commands.Bind(Command::Save, {}, {saveAction});
    m_commands.Bind(Command::SaveAs, {}, {saveAsAction});
    m_commands.Bind(Command::Export, {}, {exportAction});
}

// The area inside the frame and below the menu bar, which is smaller than size().
QSize MainWindow::ClientSize() const { return clientArea->size(); }

void MainWindow::PlaceTitlePicture()
{
    const QRect outer = frameGeometry();
    // Half the frame, less about half of the 273 x 225 picture: in a frame of 1280 x 800 the
    // picture goes to (500, 280). The size comes from the whole frame, but the position counts
    // from the client area's corner.
    titlePicture->move(outer.width() / 2 - 140, outer.height() / 2 - 120);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A window can get further show events, for instance when it is restored after being
    // minimized; the title and the new random start belong to the first one only. The flag is set
    // before FormShow because ShowCaption reads it to choose the long caption.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

// Prepares the first showing. It also replaces the lesson's generator through the returned
// reference, so a random start set before the window is shown does not last.
void MainWindow::FormShow()
{
    ShowCaption();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    PlaceTitlePicture();
    // A new program start draws from the time of day.
    m_lesson.RandomSource() = Generator::FromClock();
    // The picture stays for 3000 ms, unless opening a lesson calls ShowResultsWindow earlier,
    // which stops the timer.
    titleTimer->setInterval(3000);
    titleTimer->start();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void MainWindow::FormResize()
{
    // The resize and move below can bring a new resize event before they return. The flag makes
    // that inner call leave at once, so the method does not call itself over and over.
    if (m_resizing)
        return;
    m_resizing = true;
    // Each side is raised on its own: 500 x 700 becomes 640 x 700, and a window that is large
    // enough is left alone.
    if (width() < 640 || height() < 480)
        resize(std::max(width(), 640), std::max(height(), 480));
    move(0, 0);
    PlaceTitlePicture();
    // Runs after the smallest size has been enforced, so the results window fits itself to the
    // final size. The pointer is tested because a resize may come before CreateWindows has run.
    if (m_results)
        m_results->FitToMainWindow();
    m_resizing = false;
}

bool MainWindow::KeyPreviewSees(QWidget* widget) const
{
    // One key event reaches the filter once per widget it travels through;
    // the preview acts on the first (the focused widget) only, or on the
    // window itself when nothing in it has the focus.
    if (widget == nullptr)
        return false;
    // The window() test is needed because the filter sees the whole application: the focused
    // widget of a dialog is turned down here.
    if (widget->window() == this && widget == QApplication::focusWidget())
        return true;
    return widget == this && QApplication::focusWidget() == nullptr;
}

// Sees the events of the whole application, dialogs included, and picks out key presses and
// releases. A press is noted if it was made in this window, and the matching release then acts.
// Whatever happens, the event goes on to the base class, so the preview does not take a key away
// from the widget it was meant for.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QMainWindow::eventFilter(watched, event);
    // Null when the receiver is not a widget, as when the key first reaches the native window
    // object. KeyPreviewSees accepts null, and the button test further down fails for it before
    // window() is called.
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    // A held key can send a stream of repeated presses and releases; leaving those out makes one
    // long hold count as one key.
    if (key->isAutoRepeat())
        return QMainWindow::eventFilter(watched, event);
    if (type == QEvent::KeyPress) {
        if (KeyPreviewSees(widget))
            m_keysPressedHere.insert(key->key());
        return QMainWindow::eventFilter(watched, event);
    }
    if (KeyPreviewSees(widget)) {
        // A key pressed in another window (Esc closing help, Enter closing a
        // message box) is released here only because this window became
        // active: it was not typed here.
        if (m_keysPressedHere.remove(key->key()))
            FormKeyUp(Platform::VirtualKeyOf(key->key()));
    } else if (key->key() == Qt::Key_F1 && qobject_cast<QAbstractButton*>(widget) &&
               (widget->window() == m_modelDialog.get() || widget->window() == m_countDialog.get())) {
        // The dialogs' fields ask for help themselves; their buttons do it here.
        Platform::ShowHelp(0);
    }
    return QMainWindow::eventFilter(watched, event);
}

// Takes a virtual key code as in keycodes.h, not a Qt key: F1 arrives as 112. F1 opens help
// whatever is shown, and other keys reach the marker only while the bar chart is on show.
void MainWindow::FormKeyUp(int key)
{
    if (key == VkF1) {
        Platform::ShowHelp(0);
        return;
    }
    if (m_results && m_results->ChartOnShow())
        m_results->MoveBarMarker(key);
}

// Called by the title timer and by the commands that open a lesson. Stopping the timer keeps it
// from firing after an early call; calling this again with the window already visible changes
// nothing.
void MainWindow::ShowResultsWindow()
{
    titleTimer->stop();
    m_results->show();
}

// Before the first show the caption is the bare name; afterwards it includes the version text from
// the about box. An open file adds its name without the folder, as in " - hold.zorvel". Both
// m_about and m_files must exist.
void MainWindow::ShowCaption()
{
    QString caption = m_shown ? QStringLiteral("   Zorvel123    ") + m_about->version->text() : QStringLiteral("   Zorvel");
    if (!m_files->CurrentFile().isEmpty())
        caption += QStringLiteral(" - ") + QFileInfo(m_files->CurrentFile()).fileName();
    setWindowTitle(caption);
}

// Rebuilds the whole submenu from the remembered list. It can run in the middle of one of its own
// items: choosing a file calls OpenRecent, whose change callback leads back here.
void MainWindow::FillRecentMenu()
{
    // An item may be the one whose command is running: it goes once that ends.
    for (QAction* item : recentMenu->actions()) {
        recentMenu->removeAction(item);
        item->deleteLater();
    }
    const QStringList files = Platform::RecentFiles();
    int number = 0;
    for (const QString& path : files) {
        ++number;
        // The first file reads "&1 hold.zorvel", which makes the digit the key that picks it while
        // the menu is open.
        const QString text = QStringLiteral("&%1 %2").arg(number).arg(QFileInfo(path).fileName());
        // The path is captured by value, because the list it comes from is gone when the item is
        // chosen.
        QAction* item = recentMenu->addAction(text, this, [this, path] { m_files->OpenRecent(path); });
        item->setData(path);
        item->setToolTip(QDir::toNativeSeparators(path));
    }
    recentMenu->menuAction()->setEnabled(!files.isEmpty());
}

// Brings up the results window before reading, so it is on show even if the file is refused. False
// means that the lesson was not replaced.
bool MainWindow::OpenLessonFile(const QString& path)
{
    ShowResultsWindow();
    return m_files->OpenFile(path);
}

void MainWindow::OpenClicked()
{
    // Done before the file dialog, so the title is over even if the user cancels.
    ShowResultsWindow();
    m_files->AskAndOpen();
}

// The outcome is ignored in these commands because LessonFiles tells the user about a failed write
// itself, and a cancelled dialog needs no message.
void MainWindow::SaveClicked() { m_files->Save(); }

void MainWindow::SaveAsClicked() { m_files->SaveAs(); }

void MainWindow::ExportClicked() { m_files->Export(); }

// Gives the path of a dropped lesson file, or an empty string when the drop must be refused. Both
// drag handlers use it, so they accept the same files.
QString MainWindow::DroppedLessonFile(const QMimeData* data) const
{
    // Only when "Åbn" could be chosen: not during a batch, nor while a window
    // holds the file menu off.
    if (data == nullptr || !data->hasUrls() || !isEnabled() || !fileMenu->menuAction()->isEnabled())
        return QString();
    const QList<QUrl> urls = data->urls();
    // Exactly one local file: two files dropped together, or a link from a web page, are refused.
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return QString();
    const QString path = urls.first().toLocalFile();
    // Goes by the ending alone, in upper or lower case; whether the content is a lesson is found
    // out in OpenFile.
    if (!path.endsWith(QStringLiteral(".zorvel"), Qt::CaseInsensitive))
        return QString();
    return path;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers the drop only if the drag was accepted on entering, so a refused file shows the
    // user at once that it cannot be dropped here.
    if (!DroppedLessonFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    // Tested again, because the file menu may have been switched off since the drag entered the
    // window.
    const QString path = DroppedLessonFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    OpenLessonFile(path);
}

void MainWindow::PrintClicked() { m_results->Print(); }

// Goes through close(), so the menu command and the title bar's close button pass the same
// question in closeEvent.
void MainWindow::Quit() { close(); }

void MainWindow::closeEvent(QCloseEvent* event)
{
    // False after "Fortryd", and also when the user chose to save but the save failed or its
    // dialog was cancelled. Ignoring the event then keeps the window and the typed results.
    if (!m_files->KeepTypedWork()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    // Past this point the program ends, so everything that can still stop the closing must come
    // before it.
    if (!event->isAccepted())
        return;
    // Closing the main window ends the program, whatever other window (help)
    // is still open. A batch that is running stops at its next experiment
    // once its progress window is gone; that window never agrees to close,
    // so the program is told to end outright rather than asked to quit.
    m_progress->HideProgress();
    QCoreApplication::exit(0);
}

void MainWindow::CopyOverviewClicked() { m_results->CopyOverviewToClipboard(); }

void MainWindow::CopyResultsClicked() { m_results->CopyResultsToClipboard(); }

void MainWindow::CopyChartClicked() { m_results->CopyBarChartToClipboard(); }

void MainWindow::RestoreView() { m_results->RestoreView(); }

void MainWindow::Model1Clicked() { m_results->ChooseModel(ModelKind::RedAmongDrawn); }
void MainWindow::Model2Clicked() { m_results->ChooseModel(ModelKind::UntilFirstRed); }
void MainWindow::Model3Clicked() { m_results->ChooseModel(ModelKind::UntilAllRed); }

void MainWindow::TrialRunClicked() { m_results->TrialRun(); }

void MainWindow::NewRunClicked() { m_results->NewRunClicked(); }

void MainWindow::OwnResultsClicked() { m_results->EnterOwnResults(); }

void MainWindow::ContinueClicked() { m_results->ContinueClicked(); }

void MainWindow::RepeatClicked() { m_results->RepeatClicked(); }

void MainWindow::ResultsClicked() { m_results->ResultsFromMenu(); }

void MainWindow::OverviewClicked() { m_results->OverviewFromMenu(); }

void MainWindow::DetailedOverviewClicked() { m_results->DetailedOverviewClicked(); }

void MainWindow::BarChartClicked() { m_results->BarChartFromMenu(); }

void MainWindow::StatisticsClicked()
{
    // Unlike the tool button, the menu item switches no command off.
    m_statistics->Open();
}

void MainWindow::TheoryClicked() { m_theory->Open(); }

void MainWindow::CoverageClicked() { m_coverage->Open(); }

// Lists the visible analysis windows in a fixed order, whichever was opened first: with statistics
// and coverage open, statistics comes first. An empty list disables the "Side om side" item.
QList<AnalysisWindow*> MainWindow::OpenAnalysisWindows() const
{
    QList<AnalysisWindow*> open;
    const QList<AnalysisWindow*> all{m_statistics.get(), m_theory.get(), m_coverage.get()};
    for (AnalysisWindow* w : all)
        if (w->isVisible())
            open << w;
    return open;
}

void MainWindow::SideBySideClicked() { AnalysisWindow::StandSideBySide(OpenAnalysisWindows()); }

void MainWindow::AtMostClicked() { m_results->AtMostClicked(); }

void MainWindow::HeadingClicked() { Platform::ExecModal(m_headingDialog.get()); }

void MainWindow::OverviewMenuKey()
{
    // The shortcut works from the moment the main window exists, so this checks that the results
    // window is visible and its overview button enabled; the keyboard then opens the menu only
    // when the button could be used.
    if (m_results && m_results->isVisible() && m_results->overviewsButton->isEnabled())
        m_results->ShowOverviewMenu();
}

void MainWindow::IntervalClicked()
{
    // Puts the results window behind the dialog even during the title. The timer is left running,
    // and its later call to show() finds the window already visible.
    m_results->show();
    Platform::ExecModal(m_interval.get());
}

void MainWindow::GuideClicked()
{
    // The help file is named before help is opened; context 0 then asks for the first topic of the
    // document.
    Platform::SetHelpFile(QString::fromLatin1(HelpFileName));
    Platform::ShowHelp(0);
}

void MainWindow::AboutClicked() { Platform::ExecModal(m_about.get()); }
