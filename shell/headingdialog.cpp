#include "shell/headingdialog.h"

#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "simulation/seriesnotice.h"

TOverskrif* Overskrif = nullptr;

TOverskrif::TOverskrif(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("Overskrif");
    setWindowTitle(QStringLiteral("   Overskrift"));
    resize(389, 119);
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(13);
    setFont(font);

    Label1 = new QLabel(QStringLiteral(" Navn eller overskrift til udskrifter: "), this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(40, 12, 320, 17);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(44, 36, 297, 23);
    Edit1->installEventFilter(this);

    // Neither button is the default: Enter in the field only moves on to OK,
    // and Enter on a focused button presses that button.
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry(72, 76, 89, 29);
    BitBtn1->setDefault(false);

    BitBtn2 = new QPushButton(QStringLiteral("&Fortryd"), this);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setGeometry(224, 76, 89, 29);
    BitBtn2->setDefault(false);

    setTabOrder(Edit1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    connect(BitBtn1, &QPushButton::clicked, this, &TOverskrif::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TOverskrif::BitBtn2Click);
}

void TOverskrif::FormActivate()
{
    Edit1->setFocus();
    SavedHeading = Edit1->text().toStdString();
}

void TOverskrif::Edit1KeyPress(QChar& Key)
{
    if (Key == QChar(13)) {
        BitBtn1->setFocus();
        Key = QChar();
    }
}

void TOverskrif::BitBtn1Click()
{
    const std::string heading = Edit1->text().toStdString();
    const bool changed = heading != HeadingText;
    HeadingText = heading;
    accept();
    if (changed)
        AnnounceSeriesChange(SeriesChange::Heading);
}

void TOverskrif::BitBtn2Click()
{
    HeadingText = SavedHeading;
    reject();
}

bool TOverskrif::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        QChar key;
        if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter)
            key = QChar(13);
        else if (!keyEvent->text().isEmpty())
            key = keyEvent->text().at(0);
        else
            return QDialog::eventFilter(watched, event);
        Edit1KeyPress(key);
        if (key.isNull())
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TOverskrif::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

// Shown counts as activated too: a platform that never hands the dialog the
// activation must still find the field focused and the text saved.
void TOverskrif::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

// Esc is the "&Fortryd" button. The close box is not: it reaches reject()
// through closeEvent and leaves the heading alone.
void TOverskrif::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        BitBtn2->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
