#include "interval/intervaldialog.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolButton>

#include "interval/interval.h"
#include "interval/intervaltext.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/windowkeys.h"
#include "presentation/glyphs.h"
#include "presentation/printsupport.h"
#include "presentation/resultswindow.h"
#include "shell/mainwindow.h"
#include "shell/headingdialog.h"
#include "shell/Zorvel_erkl.h"
#include "shell/helpcontexts.h"

TBtnBottomDlg2* BtnBottomDlg2 = nullptr;

namespace {

std::string HeadingForPrintouts() { return Overskrif ? Overskrif->HeadingText : std::string(); }

} // namespace

TBtnBottomDlg2::TBtnBottomDlg2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("BtnBottomDlg2");
    setWindowTitle(QStringLiteral("   Usikkerhedsinterval"));
    setFixedSize(335, 207);
    setModal(true);

    QFont formFont(QStringLiteral("MS Sans Serif"));
    formFont.setPixelSize(11);
    formFont.setBold(true);
    setFont(formFont);

    auto makeLabel = [this](const char* name, const QString& text, int x, int y) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->move(x, y);
        label->adjustSize();
        return label;
    };
    auto makeEdit = [this](const char* name, const QRect& geometry) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setGeometry(geometry);
        return edit;
    };
    auto makeSpeedButton = [this](const char* name, const QString& hint, Glyph glyph, int x) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setToolTip(hint);
        button->setIcon(GlyphIcon(glyph));
        button->setIconSize(QSize(24, 24));
        button->setGeometry(x, 156, 33, 33);
        // Reached by Tab; a click leaves the focus in the field.
        button->setFocusPolicy(Qt::TabFocus);
        button->setAccessibleName(hint);
        return button;
    };

    Label1 = makeLabel("Label1", QStringLiteral("Antal eksperimenter: "), 16, 24);
    Edit1 = makeEdit("Edit1", QRect(168, 20, 65, 21));
    Label2 = makeLabel("Label2", QStringLiteral("Antal forekomster: "), 16, 56);
    Edit2 = makeEdit("Edit2", QRect(168, 52, 65, 21));
    Edit1->installEventFilter(this);
    Edit2->installEventFilter(this);

    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName("OK");
    OK->setGeometry(248, 34, 75, 25);

    Label3 = makeLabel("Label3", QStringLiteral("95 % -interval for ukendt p: "), 16, 104);
    Edit3 = makeEdit("Edit3", QRect(184, 100, 139, 21));
    Edit3->setReadOnly(true);
    Edit3->setFocusPolicy(Qt::ClickFocus); // not a tab stop

    SpeedButton6 = makeSpeedButton("SpeedButton6", QStringLiteral("Print"), Glyph::Print, 16);
    SpeedButton9 =
        makeSpeedButton("SpeedButton9", QStringLiteral("Navn eller overskrift til udskrifter"), Glyph::Heading, 56);
    SpeedButton1 = makeSpeedButton("SpeedButton1", QStringLiteral("Kopier til Klippebordet"), Glyph::Copy, 96);

    BitBtn1 = new QPushButton(GlyphIcon(Glyph::Close), QStringLiteral("&Slut"), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry(240, 160, 83, 29);

    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, OK);
    setTabOrder(OK, SpeedButton6);
    setTabOrder(SpeedButton6, SpeedButton9);
    setTabOrder(SpeedButton9, SpeedButton1);
    setTabOrder(SpeedButton1, BitBtn1);
    Edit1->setFocus();

    connect(Edit1, &QLineEdit::textChanged, this, &TBtnBottomDlg2::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &TBtnBottomDlg2::Edit2Change);
    connect(OK, &QPushButton::clicked, this, &TBtnBottomDlg2::OKClick);
    connect(SpeedButton6, &QToolButton::clicked, this, &TBtnBottomDlg2::SpeedButton6Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &TBtnBottomDlg2::SpeedButton9Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TBtnBottomDlg2::SpeedButton1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TBtnBottomDlg2::BitBtn1Click);
    new Platform::WindowKeys(this, HelpInterval, [this] { PrintInterval(); });
}

void TBtnBottomDlg2::ShowMessage(const IntervalMessage& message)
{
    if (!message.Text.empty())
        Platform::MessageBox(this, QString::fromUtf8(message.Text.c_str()), QString::fromUtf8(message.Caption.c_str()));
}

void TBtnBottomDlg2::Edit1Change()
{
    const IntervalMessage message = TrialsTextChanged(Edit1->text().toStdString());
    ShowMessage(message);
    if (message.ShowStoredNumber)
        ShowStoredNumber(Edit1, IntervalTrials);
}

void TBtnBottomDlg2::Edit2Change()
{
    const IntervalMessage message = HitsTextChanged(Edit2->text().toStdString());
    ShowMessage(message);
    if (message.ShowStoredNumber)
        ShowStoredNumber(Edit2, IntervalHits);
}

void TBtnBottomDlg2::ShowStoredNumber(QLineEdit* field, int stored)
{
    // The number is the stored one already: reading it again would only
    // repeat a message about it.
    const QSignalBlocker quiet(field);
    field->setText(QString::number(stored));
}

void TBtnBottomDlg2::OKClick()
{
    const IntervalOkResult result = IntervalOk();
    ShowMessage(result.Message);
    if (result.ClearTrials)
        Edit1->clear();
    if (result.Focus == IntervalField::Trials)
        Edit1->setFocus();
    else if (result.Focus == IntervalField::Hits)
        Edit2->setFocus();
    if (result.Computed)
        Edit3->setText(QString::fromStdString(IntervalOutputText()));
}

void TBtnBottomDlg2::PrintInterval()
{
    // The results window's printer keeps the print dialog's choices.
    QPrinter& printer = *Form1->PrintDialog1;
    TPrinterTarget target(printer);
    ::PrintInterval(target, HeadingForPrintouts(), AskPagesOf(this, printer));
}

void TBtnBottomDlg2::SpeedButton6Click() { PrintInterval(); }

void TBtnBottomDlg2::SpeedButton9Click() { Platform::ExecModal(Overskrif); }

void TBtnBottomDlg2::SpeedButton1Click()
{
    TClipboardTarget clipboard(Zorvel_main->Memo1, nullptr);
    clipboard.PutText(IntervalCopyLines(HeadingForPrintouts()));
}

void TBtnBottomDlg2::BitBtn1Click() { close(); }

void TBtnBottomDlg2::Edit1KeyPress(char& Key)
{
    if (!KeyInSet(DigitKeys, Key))
        Key = '\0';
}

void TBtnBottomDlg2::Edit2KeyPress(char& Key) { Edit1KeyPress(Key); }

void TBtnBottomDlg2::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

bool TBtnBottomDlg2::eventFilter(QObject* watched, QEvent* e)
{
    if ((watched != Edit1 && watched != Edit2) || e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, e);
    // Navigation keys and shortcuts such as paste type nothing and pass on;
    // Enter is a character like any other and is dropped. F1 is the
    // window's own key.
    char key = '\0';
    if (!Platform::TypedCharacter(*static_cast<QKeyEvent*>(e), key))
        return false;
    if (watched == Edit1)
        Edit1KeyPress(key);
    else
        Edit2KeyPress(key);
    return key == '\0';
}
