#include "shell/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <QTextEdit>
#include <QTimer>

#include "coverage/coveragewindow.h"
#include "interval/intervaldialog.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/jpeg.h"
#include "platform/keys.h"
#include "model/modelwindow.h"
#include "presentation/printsupport.h"
#include "presentation/resultswindow.h"
#include "presentation/clipboard.h"
#include "model/modeldialog.h"
#include "shell/aboutbox.h"
#include "simulation/countdialog.h"
#include "shell/Zorvel_erkl.h"
#include "shell/keycodes.h"
#include "simulation/drawing.h"
#include "statistics/statisticswindow.h"
#include "theory/theorywindow.h"

TZorvel_main* Zorvel_main = nullptr;

namespace {
const char* const HelpFileName = "Zorvel123.HLP";
}

TZorvel_main::TZorvel_main(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("Zorvel_main");
    setWindowTitle(QStringLiteral("   Zorvel"));
    setWindowIcon(ProgramIcon());
    // Resizable, with system menu and minimize box but no maximize box.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    resize(490, 384);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(13);
    setFont(font);

    ClientArea = new QWidget(this);
    ClientArea->setObjectName("ClientArea");
    ClientArea->setAutoFillBackground(true);
    QPalette pal = ClientArea->palette();
    pal.setColor(QPalette::Window, Qt::white);
    ClientArea->setPalette(pal);
    setCentralWidget(ClientArea);

    Image1 = new QLabel(ClientArea);
    Image1->setObjectName("Image1");
    Image1->resize(273, 225);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setScaledContents(false);
    Image1->setPixmap(QPixmap::fromImage(LoadTitlePicture()));

    // Staging area for text copied to the clipboard as rich text.
    Memo1 = new QTextEdit(ClientArea);
    Memo1->setObjectName("Memo1");
    QFont memoFont(QStringLiteral("Courier New"));
    memoFont.setStyleHint(QFont::TypeWriter);
    memoFont.setPixelSize(13);
    Memo1->setFont(memoFont);
    Memo1->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TZorvel_main::Timer1Timer);

    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    // Menus keep the desktop's own font, not the window's fixed-pitch one.
    MainMenu1->setFont(QApplication::font("QMenuBar"));
    MainMenu1->setNativeMenuBar(false);

    Filer1 = MainMenu1->addMenu(QStringLiteral("&Filer"));
    Udskriv1 = Filer1->addAction(QStringLiteral("Udskriv"), this, &TZorvel_main::Udskriv1Click);
    Udskriv1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    Udskriv1->setEnabled(false);
    Overskrift1 = Filer1->addAction(QStringLiteral("&Navn eller overskrift til udskrifter"), this,
                                    &TZorvel_main::Overskrift1Click);
    Overskrift1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    Afslut1 = Filer1->addAction(QStringLiteral("&Afslut"), this, &TZorvel_main::Afslut);

    Rediger1 = MainMenu1->addMenu(QStringLiteral("&Rediger"));
    KopiafOversigt = Rediger1->addAction(QStringLiteral("&Kopi af oversigt til klippebord"), this,
                                         &TZorvel_main::KopiafOversigtClick);
    KopiafResultater = Rediger1->addAction(QStringLiteral("&Kopi af resultater til klippebord"), this,
                                           &TZorvel_main::KopiafResultaterClick);
    KopiafDiagram = Rediger1->addAction(QStringLiteral("&Kopi af diagram til klippebord"), this,
                                        &TZorvel_main::KopiafDiagramClick);
    Rediger1->menuAction()->setEnabled(false);

    NyModel1 = MainMenu1->addMenu(QStringLiteral("&Vælg Model"));
    Zorvel1 = NyModel1->addAction(QStringLiteral("Zorvel 1: Hvor mange røde kugler udtages?"), this,
                                  &TZorvel_main::Zorvel1Click);
    Zorvel2 = NyModel1->addAction(QStringLiteral("Zorvel 2: Hvornår udtages den første røde kugle?"), this,
                                  &TZorvel_main::Zorvel2Click);
    Zorvel3 = NyModel1->addAction(QStringLiteral("Zorvel 3: Hvornår er alle røde kugler udtaget?"), this,
                                  &TZorvel_main::Zorvel3Click);

    Prvekrsel1 = MainMenu1->addAction(QStringLiteral("&Prøvekørsel"));
    connect(Prvekrsel1, &QAction::triggered, this, &TZorvel_main::Prvekrsel1Click);
    Prvekrsel1->setEnabled(false);

    Krsel1 = MainMenu1->addMenu(QStringLiteral("&Kørsel"));
    Nykrsel1 = Krsel1->addAction(QStringLiteral("&Ny kørsel"), this, &TZorvel_main::Nykrsel1Click);
    Fortst1 = Krsel1->addAction(QStringLiteral("&Fortsæt"), this, &TZorvel_main::Fortst1Click);
    Fortst1->setEnabled(false);
    Gentag1 = Krsel1->addAction(QStringLiteral("&Gentag"), this, &TZorvel_main::Gentag1Click);
    Gentag1->setEnabled(false);
    Resultater1 = Krsel1->addAction(QStringLiteral("&Resultater"), this, &TZorvel_main::Resultater1Click);
    Oversigt1 = Krsel1->addAction(QStringLiteral("&Oversigt"), this, &TZorvel_main::Oversigt1Click);
    Sjlediagram1 = Krsel1->addAction(QStringLiteral("&Søjlediagram"), this, &TZorvel_main::Sjlediagram1Click);
    Statistik1 = Krsel1->addAction(QStringLiteral("Statistik"), this, &TZorvel_main::Statistik1Click);
    Statistik1->setEnabled(false);
    Teori1 = Krsel1->addAction(QStringLiteral("&Teori"), this, &TZorvel_main::Teori1Click);
    Dkningaf95intervaller1 = Krsel1->addAction(QStringLiteral("&Dækning af 95 %-intervaller"), this,
                                               &TZorvel_main::Dkningaf95intervaller1Click);
    MindstHjstx1 = Krsel1->addAction(QStringLiteral("&Mindst/Højst x"), this, &TZorvel_main::MindstHjstx1Click);
    MindstHjstx1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    MindstHjstx1->setEnabled(false);
    Krsel1->menuAction()->setEnabled(false);

    Usikkerhedsinterval1 = MainMenu1->addAction(QStringLiteral("&Usikkerhedsinterval"));
    connect(Usikkerhedsinterval1, &QAction::triggered, this, &TZorvel_main::Usikkerhedsinterval1Click);

    Hjlp1 = MainMenu1->addMenu(QStringLiteral("&Hjælp"));
    Vejledning1 = Hjlp1->addAction(QStringLiteral("&Vejledning"), this, &TZorvel_main::Vejledning1Click);
    N1 = Hjlp1->addSeparator();
    Omprogrammet1 = Hjlp1->addAction(QStringLiteral("&Om programmet"), this, &TZorvel_main::Omprogrammet1Click);

    // The popup menu of overviews opens by keyboard too, as context menus do.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, &TZorvel_main::OverviewMenuKey);
    }

    // Key preview: the window sees every key released in it, the results
    // window's controls included, before they do.
    qApp->installEventFilter(this);
}

QSize TZorvel_main::ClientSize() const { return ClientArea->size(); }

void TZorvel_main::PlaceTitlePicture()
{
    const QRect outer = frameGeometry();
    Image1->move(outer.width() / 2 - 140, outer.height() / 2 - 120);
}

void TZorvel_main::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TZorvel_main::FormShow()
{
    setWindowTitle(QStringLiteral("   Zorvel123    ") + AboutBox->Version->text());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    PlaceTitlePicture();
    SeedRandom();
    Timer1->setInterval(3000);
    Timer1->start();
}

void TZorvel_main::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TZorvel_main::FormResize()
{
    if (m_resizing)
        return;
    m_resizing = true;
    if (width() < 640 || height() < 480)
        resize(std::max(width(), 640), std::max(height(), 480));
    move(0, 0);
    PlaceTitlePicture();
    if (Form1)
        Form1->FitToMainWindow();
    m_resizing = false;
}

bool TZorvel_main::KeyPreviewSees(QWidget* widget) const
{
    // One key event reaches the filter once per widget it travels through;
    // the preview acts on the first (the focused widget) only, or on the
    // window itself when nothing in it has the focus.
    if (widget == nullptr)
        return false;
    if (widget->window() == this && widget == QApplication::focusWidget())
        return true;
    return widget == this && QApplication::focusWidget() == nullptr;
}

bool TZorvel_main::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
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
               (widget->window() == BtnBottomDlg || widget->window() == BtnBottomDlg1)) {
        // The dialogs' fields ask for help themselves; their buttons do it here.
        Platform::ShowHelp(0);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TZorvel_main::FormKeyUp(int key)
{
    if (key == VkF1) {
        Platform::ShowHelp(0);
        return;
    }
    if (ChartShown && Form1)
        Form1->MoveBarMarker(key);
}

void TZorvel_main::Timer1Timer()
{
    Timer1->stop();
    Form1->show();
}

void TZorvel_main::Udskriv1Click() { Form1->Print(); }

void TZorvel_main::Afslut() { close(); }

void TZorvel_main::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // Closing the main window ends the program, whatever other window (help)
    // is still open.
    if (event->isAccepted())
        QCoreApplication::quit();
}

void TZorvel_main::KopiafOversigtClick()
{
    TClipboardTarget clipboard(Memo1, &Form1->PictureBitmap);
    CopyOverview(*Form1, Model->Lines(), clipboard);
}

void TZorvel_main::KopiafResultaterClick()
{
    TClipboardTarget clipboard(Memo1, &Form1->PictureBitmap);
    CopyResultsList(*Form1, Model->Lines(), clipboard);
}

void TZorvel_main::KopiafDiagramClick()
{
    TClipboardTarget clipboard(Memo1, &Form1->PictureBitmap);
    CopyBarChart(*Form1, clipboard);
}

void TZorvel_main::RestoreView() { ::RestoreView(*Form1); }

void TZorvel_main::ChooseModel(int modelNo, const char* prefix)
{
    ModelNo = modelNo;
    ModelCodePrefix = prefix;
    Form1->SelectModel();
}

void TZorvel_main::Zorvel1Click() { ChooseModel(1, "Zorvel1("); }
void TZorvel_main::Zorvel2Click() { ChooseModel(2, "Zorvel2("); }
void TZorvel_main::Zorvel3Click() { ChooseModel(3, "Zorvel3("); }

void TZorvel_main::Prvekrsel1Click() { Form1->TrialRun(); }

void TZorvel_main::Nykrsel1Click()
{
    ChartShown = false;
    Form1->NewRun();
}

void TZorvel_main::Fortst1Click()
{
    ChartShown = false;
    Form1->ContinueRun();
}

void TZorvel_main::Gentag1Click()
{
    ChartShown = false;
    Form1->RepeatRun();
}

void TZorvel_main::Resultater1Click()
{
    ChartShown = false;
    ResultsShown = true;
    Form1->BuildResultsList();
}

void TZorvel_main::Oversigt1Click()
{
    ChartShown = false;
    ResultsShown = false;
    Form1->BuildOverview();
}

void TZorvel_main::Sjlediagram1Click()
{
    ChartShown = true;
    Form1->BuildBarChart();
}

void TZorvel_main::Statistik1Click()
{
    // Unlike the tool button, the menu item switches no command off.
    StatForm->Open();
}

void TZorvel_main::Teori1Click() { TeoriForm->Open(); }

void TZorvel_main::Dkningaf95intervaller1Click() { DaekningForm->Open(); }

void TZorvel_main::MindstHjstx1Click() { Form1->SpeedButton12Click(); }

void TZorvel_main::Overskrift1Click() { Form1->SpeedButton9Click(); }

void TZorvel_main::OverviewMenuKey()
{
    if (Form1 && Form1->isVisible() && Form1->SpeedButton7->isEnabled())
        Form1->SpeedButton7Click();
}

void TZorvel_main::Usikkerhedsinterval1Click()
{
    Form1->show();
    Platform::ExecModal(BtnBottomDlg2);
}

void TZorvel_main::Vejledning1Click()
{
    Platform::SetHelpFile(QString::fromLatin1(HelpFileName));
    Platform::ShowHelp(0);
}

void TZorvel_main::Omprogrammet1Click() { Platform::ExecModal(AboutBox); }
