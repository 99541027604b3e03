/*
 * Asks for a number of experiments and keeps it as an optional count that is set only while the
 * field holds an accepted number. Each showing starts afresh through showEvent and FormActivate,
 * using the mode and limit that Prepare stored beforehand. Typed keys pass eventFilter first, and
 * every resulting change of the text reaches CountChanged, which sets the count and the OK button
 * together. Closing by anything but OK drops the count.
 */
#include "simulation/countdialog.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/keys.h"
#include "shell/keycodes.h"
#include "shell/numtext.h"

namespace {

QString LimitLabel(int limit) { return QString::fromStdString(CountLabel(limit)); }

} // namespace

CountDialog::CountDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("CountDialog");
    setWindowTitle(QStringLiteral("   Antal eksperimenter"));
    setFixedSize(317, 126);
    setModal(true);

    QFont formFont(QStringLiteral("MS Sans Serif"));
    formFont.setPointSize(8);
    formFont.setBold(true);
    setFont(formFont);

    frame = new QFrame(this);
    frame->setObjectName("frame");
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(8, 8, 300, 61);

    countLabel = new QLabel(LimitLabel(m_limit), this);
    countLabel->setObjectName("countLabel");
    countLabel->move(20, 28);
    // The width is fixed rather than taken from the text, because FormActivate puts in a new text
    // for each limit.
    countLabel->resize(210, countLabel->sizeHint().height());

    countField = new QLineEdit(this);
    countField->setObjectName("countField");
    countField->setGeometry(236, 24, 57, 21);
    countField->installEventFilter(this);

    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setObjectName("okButton");
    okButton->setGeometry(16, 84, 77, 27);
    okButton->setDefault(true);
    okButton->setEnabled(false);

    cancelButton = new QPushButton(QStringLiteral("&Fortryd"), this);
    cancelButton->setObjectName("cancelButton");
    cancelButton->setGeometry(224, 84, 77, 27);
    // Keeps OK the default button even while this one has the focus, so Enter does not move over
    // to cancelling.
    cancelButton->setAutoDefault(false);

    setTabOrder(countField, okButton);
    setTabOrder(okButton, cancelButton);

    connect(countField, &QLineEdit::textChanged, this, &CountDialog::CountChanged);
    connect(okButton, &QPushButton::clicked, this, &CountDialog::OkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &CountDialog::reject);
}

// Only stores the values. The label takes up the limit in FormActivate, so this belongs before the
// dialog is shown.
void CountDialog::Prepare(CountMode mode, int limit)
{
    m_mode = mode;
    m_limit = limit;
}

void CountDialog::FormActivate()
{
    // No count until one is typed, also when the field is empty already.
    m_count.reset();
    countLabel->setText(LimitLabel(m_limit));
    countField->clear();
    countField->setFocus();
    okButton->setEnabled(false);
}

void CountDialog::CountChanged()
{
    // Pasted text does not go through the key filter, so the whole field is read again at each
    // change.
    const CountReading reading = ReadCount(countField->text().toStdString(), m_limit);
    m_count = reading.Count;
    switch (reading.State) {
    case CountInput::Accepted:
        okButton->setEnabled(true);
        return;
    case CountInput::Empty:
        // An emptied field withdraws the count typed before.
        okButton->setEnabled(false);
        return;
    case CountInput::Refused:
        break;
    }
    Platform::MessageBox(this, QString::fromUtf8(MsgOutOfRange), QString::fromUtf8(CountRefusalCaption));
    okButton->setEnabled(false);
    // Clearing emits textChanged, so CountChanged runs once more, nested in this call, with an
    // empty field.
    countField->clear();
    countField->setFocus();
}

void CountDialog::OkClicked()
{
    if (!m_count)
        return;
    accept();
}

void CountDialog::reject()
{
    m_count.reset();
    QDialog::reject();
}

void CountDialog::CountKeyPress(char& key)
{
    if (!KeyInSet(DigitKeys, key))
        key = '\0';
}

void CountDialog::CountKeyUp(int key)
{
    if (key == VkF1)
        Platform::ShowHelp(0);
}

void CountDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored; the number typed so far must survive it.
    if (e->spontaneous())
        return;
    // hideEvent keeps the count only for Accepted, so a result left from an earlier showing must
    // not stand.
    setResult(QDialog::Rejected);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centres the dialog: an available area of 1920 x 1040 at the origin has its centre at
        // (959, 519), and taking off (158, 63) puts the corner at (801, 456).
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    FormActivate();
}

void CountDialog::hideEvent(QHideEvent* e)
{
    // Only OK with a count closes the dialog with that count.
    if (result() != QDialog::Accepted)
        m_count.reset();
    QDialog::hideEvent(e);
}

bool CountDialog::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != countField || (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease))
        return QDialog::eventFilter(watched, e);
    auto* ke = static_cast<QKeyEvent*>(e);
    if (e->type() == QEvent::KeyPress) {
        // Enter is the default button's; navigation keys and shortcuts such
        // as paste type nothing and pass on.
        char key = '\0';
        if (!Platform::TypedCharacter(*ke, key) || key == '\r')
            return false;
        CountKeyPress(key);
        // True swallows the event, so a character that CountKeyPress set to 0 never reaches the
        // field.
        return key == '\0';
    }
    // A held key sends repeated releases; skipping those opens the help once per press of F1.
    if (!ke->isAutoRepeat())
        CountKeyUp(Platform::VirtualKeyOf(ke->key()));
    return false;
}
