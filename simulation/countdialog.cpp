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
#include "shell/Zorvel_erkl.h"
#include "shell/keycodes.h"
#include "simulation/runcontrol.h"

TBtnBottomDlg1* BtnBottomDlg1 = nullptr;

namespace {

QString LimitLabel(int limit)
{
    return QStringLiteral("Antal eksperimenter (max: ") + QString::number(limit) + QStringLiteral("):");
}

} // namespace

TBtnBottomDlg1::TBtnBottomDlg1(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("BtnBottomDlg1");
    setWindowTitle(QStringLiteral("   Antal eksperimenter"));
    setFixedSize(317, 126);
    setModal(true);

    QFont formFont(QStringLiteral("MS Sans Serif"));
    formFont.setPointSize(8);
    formFont.setBold(true);
    setFont(formFont);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 300, 61);

    Label1 = new QLabel(LimitLabel(MaxRuns), this);
    Label1->setObjectName("Label1");
    Label1->move(20, 28);
    Label1->resize(210, Label1->sizeHint().height());

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(236, 24, 57, 21);
    Edit1->installEventFilter(this);

    OKBtn = new QPushButton(QStringLiteral("&OK"), this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setGeometry(16, 84, 77, 27);
    OKBtn->setDefault(true);
    OKBtn->setEnabled(false);

    CancelBtn = new QPushButton(QStringLiteral("&Fortryd"), this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setGeometry(224, 84, 77, 27);
    CancelBtn->setAutoDefault(false);

    setTabOrder(Edit1, OKBtn);
    setTabOrder(OKBtn, CancelBtn);

    connect(Edit1, &QLineEdit::textChanged, this, &TBtnBottomDlg1::Edit1Change);
    connect(OKBtn, &QPushButton::clicked, this, &TBtnBottomDlg1::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TBtnBottomDlg1::reject);
}

void TBtnBottomDlg1::FormActivate()
{
    Label1->setText(LimitLabel(OpenCountDialog()));
    Edit1->clear();
    Edit1->setFocus();
    OKBtn->setEnabled(false);
}

void TBtnBottomDlg1::Edit1Change()
{
    switch (CountTextChanged(Edit1->text().toStdString())) {
    case CountInput::Accepted:
        OKBtn->setEnabled(true);
        return;
    case CountInput::Empty:
        // An emptied field withdraws the count typed before.
        OKBtn->setEnabled(false);
        return;
    case CountInput::Refused:
        break;
    }
    Platform::MessageBox(this, QString::fromUtf8(MsgOutOfRange), QStringLiteral("Fejl i antal eksperimenter"));
    OKBtn->setEnabled(false);
    Edit1->clear();
    Edit1->setFocus();
}

void TBtnBottomDlg1::OKBtnClick()
{
    if (RequestedRuns == 0)
        return;
    accept();
}

void TBtnBottomDlg1::reject()
{
    CountDialogClosed(false);
    QDialog::reject();
}

void TBtnBottomDlg1::Edit1KeyPress(char& Key)
{
    if (!KeyInSet(DigitKeys, Key))
        Key = '\0';
}

void TBtnBottomDlg1::Edit1KeyUp(int Key)
{
    if (Key == VkF1)
        Platform::ShowHelp(0);
}

void TBtnBottomDlg1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    setResult(QDialog::Rejected);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    FormActivate();
}

void TBtnBottomDlg1::hideEvent(QHideEvent* e)
{
    // Only OK with a count closes the dialog with that count.
    CountDialogClosed(result() == QDialog::Accepted);
    QDialog::hideEvent(e);
}

bool TBtnBottomDlg1::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != Edit1 || (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease))
        return QDialog::eventFilter(watched, e);
    auto* ke = static_cast<QKeyEvent*>(e);
    if (e->type() == QEvent::KeyPress) {
        // Enter is the default button's; navigation keys and shortcuts such
        // as paste type nothing and pass on.
        char key = '\0';
        if (!Platform::TypedCharacter(*ke, key) || key == '\r')
            return false;
        Edit1KeyPress(key);
        return key == '\0';
    }
    if (!ke->isAutoRepeat())
        Edit1KeyUp(Platform::VirtualKeyOf(ke->key()));
    return false;
}
