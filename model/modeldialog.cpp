#include "model/modeldialog.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>


#include "model/modelinput.h"
#include "model/modeltext.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/keys.h"
#include "shell/Zorvel_erkl.h"
#include "shell/keycodes.h"

TBtnBottomDlg* BtnBottomDlg = nullptr;

namespace {

constexpr int WarningDelayMs = 5000;

const char* const WarningText =
    "Der udtages flere kugler end der er i æsken, så hver kugle skal kunne tages flere gange.";

std::string TextOf(const QLineEdit* edit) { return edit->text().toStdString(); }

} // namespace

TBtnBottomDlg::TBtnBottomDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("BtnBottomDlg");
    setWindowTitle(QStringLiteral("   Ny Model"));
    setFixedSize(381, 220);
    setModal(true);

    QFont formFont(QStringLiteral("MS Sans Serif"));
    formFont.setPixelSize(11);
    formFont.setBold(true);
    setFont(formFont);

    auto makeLabel = [this](const char* name, const QString& text, int y) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->move(20, y);
        label->adjustSize();
        return label;
    };
    auto makeEdit = [this](const char* name, int y) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setGeometry(292, y, 45, 21);
        edit->installEventFilter(this);
        return edit;
    };

    Label1 = makeLabel("Label1", QStringLiteral("Hvor mange kugler er der i æsken (1..10000)?"), 20);
    Label2 = makeLabel("Label2", QStringLiteral("Hvor mange af kuglerne er røde (mindst 1)?"), 52);
    Label5 = makeLabel("Label5", QStringLiteral("Antal kugler, der udtrækkes (højst 2000) :"), 84);
    Label4 = makeLabel("Label4", QStringLiteral("Valg: "), 120);
    Edit1 = makeEdit("Edit1", 16);
    Edit2 = makeEdit("Edit2", 48);
    Edit3 = makeEdit("Edit3", 80);

    CheckBox1 = new QCheckBox(QStringLiteral("En kugle kan udtages flere gange"), this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->move(20, 140);
    CheckBox1->adjustSize();

    OKBtn = new QPushButton(QStringLiteral("&OK"), this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setGeometry(111, 180, 75, 25);
    OKBtn->setDefault(true);
    OKBtn->setEnabled(false);

    CancelBtn = new QPushButton(QStringLiteral("&Fortryd"), this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setGeometry(195, 180, 75, 25);
    CancelBtn->setAutoDefault(false);

    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, CheckBox1);
    setTabOrder(CheckBox1, OKBtn);
    setTabOrder(OKBtn, CancelBtn);

    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setSingleShot(true);
    Timer2->setInterval(WarningDelayMs);
    Timer2->setTimerType(Qt::PreciseTimer);

    connect(Edit1, &QLineEdit::textChanged, this, &TBtnBottomDlg::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &TBtnBottomDlg::Edit2Change);
    connect(Edit3, &QLineEdit::textChanged, this, &TBtnBottomDlg::Edit3Change);
    connect(CheckBox1, &QCheckBox::toggled, this, &TBtnBottomDlg::CheckBox1Click);
    connect(Timer2, &QTimer::timeout, this, &TBtnBottomDlg::Timer2Timer);
    connect(OKBtn, &QPushButton::clicked, this, &TBtnBottomDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TBtnBottomDlg::CancelBtnClick);
}

void TBtnBottomDlg::CheckInputs(bool CompareRedWithBox)
{
    ++m_checking;
    const ModelInputCheck check = CheckModelInputs(TextOf(Edit1), TextOf(Edit2), TextOf(Edit3),
                                                   CheckBox1->isChecked(), CompareRedWithBox);
    if (!check.Message.empty()) {
        QLineEdit* field = check.Focus == ModelField::Box ? Edit1 : check.Focus == ModelField::Red ? Edit2 : Edit3;
        if (check.EmptyFocusField) {
            Refuse(field, QString::fromStdString(check.Message), QString::fromStdString(check.Caption));
        } else {
            ShowMessage(QString::fromStdString(check.Message), QString::fromStdString(check.Caption));
            field->setFocus();
        }
    }
    // A running countdown goes on; more typing does not restart it.
    if (check.TooMany && !CheckBox1->isChecked() && !Timer2->isActive() && !m_holdWarning)
        Timer2->start(WarningDelayMs);
    OKBtn->setEnabled(check.OkEnabled);
    --m_checking;
}

void TBtnBottomDlg::Refuse(QLineEdit* edit, const QString& text, const QString& caption)
{
    ShowMessage(text, caption);
    edit->clear();
    edit->setFocus();
}

void TBtnBottomDlg::ShowMessage(const QString& text, const QString& caption)
{
    Platform::MessageBox(this, text, caption);
    // The box may have changed what OK allows (R above N is refused on OK
    // only), so the fields are checked again once it is gone.
    QTimer::singleShot(0, this, &TBtnBottomDlg::CheckAfterMessage);
}

void TBtnBottomDlg::CheckAfterShow()
{
    if (!isVisible() || m_checking > 0)
        return;
    CheckInputs(false);
    Edit1->setFocus();
}

void TBtnBottomDlg::CheckAfterMessage()
{
    if (!isVisible() || m_checking > 0)
        return;
    CheckInputs(false);
}

void TBtnBottomDlg::FormShow()
{
    const bool drawField = ModelNo == 1;
    Label5->setVisible(drawField);
    Edit3->setVisible(drawField);
    Edit3->setEnabled(drawField);
}

void TBtnBottomDlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    setResult(QDialog::Rejected);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    FormShow();
    // The fields kept from the last use are checked once the dialog is up,
    // so a box it may show has a visible dialog behind it.
    QTimer::singleShot(0, this, &TBtnBottomDlg::CheckAfterShow);
}

void TBtnBottomDlg::hideEvent(QHideEvent* e)
{
    // Only a successful OK closes the dialog as confirmed.
    if (result() != QDialog::Accepted)
        InputValid = false;
    QDialog::hideEvent(e);
}

void TBtnBottomDlg::FieldChanged(QLineEdit* edit)
{
    if (m_checking > 0) {
        // A check emptied this field: the running check goes on and has
        // already marked it as not holding a number.
        if (!IsFilled(TextOf(edit)))
            (edit == Edit1 ? BoxInput : edit == Edit2 ? RedInput : DrawInput).Ok = false;
        return;
    }
    CheckInputs(false);
}

void TBtnBottomDlg::Edit1Change() { FieldChanged(Edit1); }
void TBtnBottomDlg::Edit2Change() { FieldChanged(Edit2); }
void TBtnBottomDlg::Edit3Change() { FieldChanged(Edit3); }

void TBtnBottomDlg::CheckBox1Click()
{
    Timer2->stop();
    CheckInputs(false);
}

void TBtnBottomDlg::Timer2Timer()
{
    Timer2->stop();
    Platform::MessageBox(this, QString::fromUtf8(WarningText), QStringLiteral("Bemærk"));
    // The check after the warning must not arm it again: nothing changed,
    // and the user was just told.
    QTimer::singleShot(0, this, [this] {
        m_holdWarning = true;
        CheckAfterMessage();
        m_holdWarning = false;
    });
}

void TBtnBottomDlg::FilterDigits(char& Key)
{
    if (!KeyInSet(DigitKeys, Key))
        Key = '\0';
}

void TBtnBottomDlg::Edit1KeyPress(char& Key)
{
    if (Key == '\r' && IsFilled(TextOf(Edit1)))
        Edit2->setFocus();
    FilterDigits(Key);
}

void TBtnBottomDlg::Edit2KeyPress(char& Key)
{
    if (Key == '\r' && IsFilled(TextOf(Edit1)) && IsFilled(TextOf(Edit2)) && ModelNo == 1)
        Edit3->setFocus();
    FilterDigits(Key);
}

void TBtnBottomDlg::Edit3KeyPress(char& Key) { FilterDigits(Key); }

void TBtnBottomDlg::Edit1KeyUp(int Key)
{
    if (Key == VkF1)
        Platform::ShowHelp(0);
}

void TBtnBottomDlg::Edit2KeyUp(int Key) { Edit1KeyUp(Key); }
void TBtnBottomDlg::Edit3KeyUp(int Key) { Edit1KeyUp(Key); }

bool TBtnBottomDlg::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != Edit1 && watched != Edit2 && watched != Edit3)
        return QDialog::eventFilter(watched, e);

    if (e->type() == QEvent::KeyPress) {
        char key = '\0';
        if (!Platform::TypedCharacter(*static_cast<QKeyEvent*>(e), key))
            return false;
        // While OK is enabled, Enter belongs to the default button.
        if (key == '\r' && OKBtn->isEnabled())
            return false;
        if (watched == Edit1)
            Edit1KeyPress(key);
        else if (watched == Edit2)
            Edit2KeyPress(key);
        else
            Edit3KeyPress(key);
        return key == '\0';
    }
    if (e->type() == QEvent::KeyRelease) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->isAutoRepeat())
            return false;
        const int key = Platform::VirtualKeyOf(ke->key());
        if (watched == Edit1)
            Edit1KeyUp(key);
        else if (watched == Edit2)
            Edit2KeyUp(key);
        else
            Edit3KeyUp(key);
    }
    return false;
}

void TBtnBottomDlg::OKBtnClick()
{
    CheckInputs(true);
    if (!InputValid)
        return;
    OutputLines.clear();
    BallCount = BoxInput.Value;
    RedCount = RedInput.Value;
    DrawCount = DrawInput.Value;
    NoReplacement = !CheckBox1->isChecked();
    ModelCode = BuildModelCode(ModelCodePrefix, ModelNo, TextOf(Edit1), TextOf(Edit2), TextOf(Edit3),
                               NoReplacement);
    accept();
}

void TBtnBottomDlg::CancelBtnClick() { reject(); }

void TBtnBottomDlg::reject()
{
    InputValid = false;
    QDialog::reject();
}
