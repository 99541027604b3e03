/*
 * Lets the user enter a model and keeps the OK button in step with the fields. An edit goes
 * through FieldChanged to CheckInputs, where CheckModelInputs updates m_fields and the result
 * decides message, focus, countdown and button. m_checking counts running checks, so that a field
 * emptied by a check does not start another; follow-up checks are queued with zero timers and run
 * from the event loop. The model asked for must be set before the dialog is shown, since FormShow
 * picks the visible fields from m_kind. OkClicked stores the model in m_confirmed before it closes
 * the dialog.
 */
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
#include "shell/keycodes.h"
#include "shell/numtext.h"

namespace {

std::string TextOf(const QLineEdit* edit) { return edit->text().toStdString(); }

} // namespace

ModelDialog::ModelDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("ModelDialog");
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
    // The event filter lets the dialog see a field's keys before the field does. The dialog, as
    // parent, owns the field.
    auto makeEdit = [this](const char* name, int y) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setGeometry(292, y, 45, 21);
        edit->installEventFilter(this);
        return edit;
    };

    ballCountLabel = makeLabel("ballCountLabel", QStringLiteral("Hvor mange kugler er der i æsken (1..10000)?"), 20);
    redCountLabel = makeLabel("redCountLabel", QStringLiteral("Hvor mange af kuglerne er røde (mindst 1)?"), 52);
    drawCountLabel = makeLabel("drawCountLabel", QStringLiteral("Antal kugler, der udtrækkes (højst 2000) :"), 84);
    choiceLabel = makeLabel("choiceLabel", QStringLiteral("Valg: "), 120);
    ballCountField = makeEdit("ballCountField", 16);
    redCountField = makeEdit("redCountField", 48);
    drawCountField = makeEdit("drawCountField", 80);

    canDrawAgainBox = new QCheckBox(QStringLiteral("En kugle kan udtages flere gange"), this);
    canDrawAgainBox->setObjectName("canDrawAgainBox");
    canDrawAgainBox->move(20, 140);
    canDrawAgainBox->adjustSize();

    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setObjectName("okButton");
    okButton->setGeometry(111, 180, 75, 25);
    okButton->setDefault(true);
    // Stays off until a check finds the fields acceptable; CheckInputs is what turns it on.
    okButton->setEnabled(false);

    cancelButton = new QPushButton(QStringLiteral("&Fortryd"), this);
    cancelButton->setObjectName("cancelButton");
    cancelButton->setGeometry(195, 180, 75, 25);
    cancelButton->setAutoDefault(false);

    setTabOrder(ballCountField, redCountField);
    setTabOrder(redCountField, drawCountField);
    setTabOrder(drawCountField, canDrawAgainBox);
    setTabOrder(canDrawAgainBox, okButton);
    setTabOrder(okButton, cancelButton);

    warningTimer = new QTimer(this);
    warningTimer->setObjectName("warningTimer");
    // Fires once for each start, so a warning is not repeated unless a later check arms it again.
    warningTimer->setSingleShot(true);
    warningTimer->setInterval(TooManyWarningDelayMs);
    warningTimer->setTimerType(Qt::PreciseTimer);

    // textChanged is also emitted when code sets or clears the text, so ShowModel and Refuse come
    // through these slots too.
    connect(ballCountField, &QLineEdit::textChanged, this, &ModelDialog::BallCountChanged);
    connect(redCountField, &QLineEdit::textChanged, this, &ModelDialog::RedCountChanged);
    connect(drawCountField, &QLineEdit::textChanged, this, &ModelDialog::DrawCountChanged);
    connect(canDrawAgainBox, &QCheckBox::toggled, this, &ModelDialog::CanDrawAgainClicked);
    connect(warningTimer, &QTimer::timeout, this, &ModelDialog::ShowTooManyWarning);
    connect(okButton, &QPushButton::clicked, this, &ModelDialog::OkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &ModelDialog::CancelClicked);
}

// Only stores the kind; the n field is shown or hidden at the next FormShow.
void ModelDialog::AskFor(ModelKind kind) { m_kind = kind; }

void ModelDialog::ShowModel(const Model& model)
{
    AskFor(model.Kind);
    // The box first: with it ticked, an n above N arms no warning.
    canDrawAgainBox->setChecked(!model.NoReplacement);
    // Each call that changes a text runs a check before the later fields are set. R is not
    // compared with N in these checks, so an old R above the new N brings no message on the way.
    ballCountField->setText(QString::number(model.BallCount));
    redCountField->setText(QString::number(model.RedCount));
    // An n of 0 becomes an empty field, since a typed 0 would be refused as out of range.
    drawCountField->setText(model.DrawCount > 0 ? QString::number(model.DrawCount) : QString());
    m_confirmed = model;
}

void ModelDialog::CheckInputs(bool compareRedWithBox)
{
    // Raised for the whole check, messages included: FieldChanged, CheckAfterShow and
    // CheckAfterMessage all hold back while it is above zero.
    ++m_checking;
    const ModelInputCheck check =
        CheckModelInputs(m_kind, m_fields, TextOf(ballCountField), TextOf(redCountField),
                         TextOf(drawCountField), canDrawAgainBox->isChecked(), compareRedWithBox);
    if (!check.Message.empty()) {
        // A message comes with Box, Red or Draw as its focus, so the last branch means Draw.
        QLineEdit* field = check.Focus == ModelField::Box ? ballCountField : check.Focus == ModelField::Red ? redCountField : drawCountField;
        // R above N takes the other branch: the text stays, so the user can correct either number.
        if (check.EmptyFocusField) {
            Refuse(field, QString::fromStdString(check.Message), QString::fromStdString(check.Caption));
        } else {
            ShowMessage(QString::fromStdString(check.Message), QString::fromStdString(check.Caption));
            field->setFocus();
        }
    }
    // A running countdown goes on; more typing does not restart it.
    if (check.TooMany && !canDrawAgainBox->isChecked() && !warningTimer->isActive() && !m_holdWarning)
        warningTimer->start(TooManyWarningDelayMs);
    // After R above N is refused on OK, this turns the button off; the check queued by
    // ShowMessage, which does not compare them, can turn it on again.
    okButton->setEnabled(check.OkEnabled);
    --m_checking;
}

void ModelDialog::Refuse(QLineEdit* edit, const QString& text, const QString& caption)
{
    ShowMessage(text, caption);
    // Emits textChanged at once if there was text. CheckInputs is still running then, so
    // FieldChanged only marks the field as not Ok.
    edit->clear();
    edit->setFocus();
}

void ModelDialog::ShowMessage(const QString& text, const QString& caption)
{
    Platform::MessageBox(this, text, caption);
    // The box may have changed what OK allows (R above N is refused on OK
    // only), so the fields are checked again once it is gone.
    QTimer::singleShot(0, this, &ModelDialog::CheckAfterMessage);
}

void ModelDialog::CheckAfterShow()
{
    // The call was queued, so the dialog may have been closed meanwhile.
    if (!isVisible() || m_checking > 0)
        return;
    CheckInputs(false);
    // Comes after the check and so overrides the focus a refusal has just set.
    ballCountField->setFocus();
}

void ModelDialog::CheckAfterMessage()
{
    if (!isVisible() || m_checking > 0)
        return;
    // Unlike CheckAfterShow this leaves the focus alone, so the user stays in the field the
    // message was about.
    CheckInputs(false);
}

void ModelDialog::FormShow()
{
    // For models 2 and 3 the n field is hidden but keeps its text, which the check then skips.
    const bool drawField = HasDrawCount(m_kind);
    drawCountLabel->setVisible(drawField);
    drawCountField->setVisible(drawField);
    drawCountField->setEnabled(drawField);
}

void ModelDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, such as a restored window, and is not a new
    // opening.
    if (e->spontaneous())
        return;
    // hideEvent reads the result, so an Accepted from the previous opening must be gone before
    // this one can close.
    setResult(QDialog::Rejected);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Half the size off the centre gives the top left corner: a centre of (959, 519) puts the
        // 381 x 220 dialog at (769, 409).
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    FormShow();
    // The fields kept from the last use are checked once the dialog is up,
    // so a box it may show has a visible dialog behind it.
    QTimer::singleShot(0, this, &ModelDialog::CheckAfterShow);
}

void ModelDialog::hideEvent(QHideEvent* e)
{
    // The countdown belongs to this opening; the next one arms its own.
    warningTimer->stop();
    // Only a successful OK closes the dialog as confirmed.
    if (result() != QDialog::Accepted)
        m_fields.Valid = false;
    QDialog::hideEvent(e);
}

void ModelDialog::FieldChanged(QLineEdit* edit)
{
    if (m_checking > 0) {
        // A check emptied this field: the running check goes on and has
        // already marked it as not holding a number.
        if (!IsFilled(TextOf(edit)))
            (edit == ballCountField ? m_fields.Box : edit == redCountField ? m_fields.Red : m_fields.Draw).Ok = false;
        return;
    }
    // R is not compared with N here, because a number half typed may break that rule for a moment.
    CheckInputs(false);
}

void ModelDialog::BallCountChanged() { FieldChanged(ballCountField); }
void ModelDialog::RedCountChanged() { FieldChanged(redCountField); }
void ModelDialog::DrawCountChanged() { FieldChanged(drawCountField); }

void ModelDialog::CanDrawAgainClicked()
{
    // Must come before the check, which starts the countdown only when none is running: unticking
    // the box with n above N then gets the full delay.
    warningTimer->stop();
    CheckInputs(false);
}

bool ModelDialog::DrawsMoreThanTheBox() const
{
    if (canDrawAgainBox->isChecked())
        return false;
    // A copy: reading the fields again must not change what OK confirmed.
    ModelFields fields = m_fields;
    // Only TooMany is used and a message in the result is dropped, so asking never opens a box.
    return CheckModelInputs(m_kind, fields, TextOf(ballCountField), TextOf(redCountField),
                            TextOf(drawCountField), false, false)
        .TooMany;
}

void ModelDialog::ShowTooManyWarning()
{
    // A timeout has already stopped the single-shot timer; this matters when the slot is called
    // directly during a countdown.
    warningTimer->stop();
    // The countdown began five seconds ago: the fields may say otherwise by
    // now, and a closed dialog has nothing left to warn about.
    if (!isVisible() || !DrawsMoreThanTheBox())
        return;
    Platform::MessageBox(this, QString::fromUtf8(TooManyWarningText), QString::fromUtf8(TooManyWarningCaption));
    // The check after the warning must not arm it again: nothing changed,
    // and the user was just told.
    QTimer::singleShot(0, this, [this] {
        // The timer is idle by now and n is still above N, so the check would start it again. The
        // flag covers this one check; the user's next edit can arm the warning as usual.
        m_holdWarning = true;
        CheckAfterMessage();
        m_holdWarning = false;
    });
}

void ModelDialog::FilterDigits(char& key)
{
    if (!KeyInSet(DigitKeys, key))
        key = '\0';
}

void ModelDialog::BallCountKeyPress(char& key)
{
    // Enter moves on only from a filled field. It gets here only while OK is disabled, since
    // eventFilter otherwise leaves it to the default button.
    if (key == '\r' && IsFilled(TextOf(ballCountField)))
        redCountField->setFocus();
    FilterDigits(key);
}

void ModelDialog::RedCountKeyPress(char& key)
{
    // Models 2 and 3 have no n field to move to, so the focus stays in R.
    if (key == '\r' && IsFilled(TextOf(ballCountField)) && IsFilled(TextOf(redCountField)) && HasDrawCount(m_kind))
        drawCountField->setFocus();
    FilterDigits(key);
}

void ModelDialog::DrawCountKeyPress(char& key) { FilterDigits(key); }

void ModelDialog::BallCountKeyUp(int key)
{
    if (key == VkF1)
        Platform::ShowHelp(0);
}

void ModelDialog::RedCountKeyUp(int key) { BallCountKeyUp(key); }
void ModelDialog::DrawCountKeyUp(int key) { BallCountKeyUp(key); }

bool ModelDialog::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != ballCountField && watched != redCountField && watched != drawCountField)
        return QDialog::eventFilter(watched, e);

    if (e->type() == QEvent::KeyPress) {
        char key = '\0';
        // A key without a typed character goes on to the field untouched.
        if (!Platform::TypedCharacter(*static_cast<QKeyEvent*>(e), key))
            return false;
        // While OK is enabled, Enter belongs to the default button.
        if (key == '\r' && okButton->isEnabled())
            return false;
        if (watched == ballCountField)
            BallCountKeyPress(key);
        else if (watched == redCountField)
            RedCountKeyPress(key);
        else
            DrawCountKeyPress(key);
        // True keeps a dropped key from the field; an accepted one goes on and is typed there.
        return key == '\0';
    }
    if (e->type() == QEvent::KeyRelease) {
        auto* ke = static_cast<QKeyEvent*>(e);
        // Holding F1 down opens the help once, at the real release.
        if (ke->isAutoRepeat())
            return false;
        const int key = Platform::VirtualKeyOf(ke->key());
        if (watched == ballCountField)
            BallCountKeyUp(key);
        else if (watched == redCountField)
            RedCountKeyUp(key);
        else
            DrawCountKeyUp(key);
    }
    return false;
}

void ModelDialog::OkClicked()
{
    // The one check that compares R with N. It shows its own message, so a refusal needs nothing
    // more than to leave the dialog open.
    CheckInputs(true);
    if (!m_fields.Valid)
        return;
    // Stored before accept(), so the caller finds it once the dialog has closed. The :: is needed
    // because the member of the same name hides the free function.
    m_confirmed = ::ConfirmedModel(m_kind, m_fields, TextOf(ballCountField), TextOf(redCountField),
                                   TextOf(drawCountField), !canDrawAgainBox->isChecked());
    accept();
}

void ModelDialog::CancelClicked() { reject(); }

void ModelDialog::reject()
{
    // The last check may have left Valid true while the user typed; without this a cancelled
    // dialog could count as confirmed. m_confirmed keeps the model of an earlier OK.
    m_fields.Valid = false;
    QDialog::reject();
}
