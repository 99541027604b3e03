/*
 * Edits the lesson's heading in a single field. FormActivate runs when the dialog is shown or
 * becomes the active window; it focuses the field and saves its text. OK sends the field's text to
 * the lesson, and cancel sends the saved text instead. Key presses in the field go through
 * eventFilter to HeadingFieldKeyPress, which can use them up before the field sees them.
 */
#include "shell/headingdialog.h"

#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "lesson/lesson.h"

HeadingDialog::HeadingDialog(Lesson& lesson, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_lesson(lesson)
    , m_subscription(lesson, [this](LessonChange change) {
        // headingField is made further down in the constructor, so no Opened change may arrive
        // before that. Changes of other kinds leave the field alone.
        if (change == LessonChange::Opened)
            headingField->setText(QString::fromStdString(m_lesson.Heading()));
    })
{
    setObjectName("HeadingDialog");
    setWindowTitle(QStringLiteral("   Overskrift"));
    resize(389, 119);
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(13);
    setFont(font);

    headingLabel = new QLabel(QStringLiteral(" Navn eller overskrift til udskrifter: "), this);
    headingLabel->setObjectName("headingLabel");
    headingLabel->setGeometry(40, 12, 320, 17);

    headingField = new QLineEdit(this);
    headingField->setObjectName("headingField");
    headingField->setGeometry(44, 36, 297, 23);
    headingField->installEventFilter(this);

    // Neither button is the default: Enter in the field only moves on to OK,
    // and Enter on a focused button presses that button.
    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName("okButton");
    okButton->setGeometry(72, 76, 89, 29);
    okButton->setDefault(false);

    cancelButton = new QPushButton(QStringLiteral("&Fortryd"), this);
    cancelButton->setObjectName("cancelButton");
    cancelButton->setGeometry(224, 76, 89, 29);
    cancelButton->setDefault(false);

    setTabOrder(headingField, okButton);
    setTabOrder(okButton, cancelButton);

    connect(okButton, &QPushButton::clicked, this, &HeadingDialog::OkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &HeadingDialog::CancelClicked);
}

void HeadingDialog::FormActivate()
{
    headingField->setFocus();
    // Taken anew at each activation: if "A" is edited to "AB" and the user switches to another
    // window and back, cancel gives the lesson "AB".
    SavedHeading = headingField->text().toStdString();
}

void HeadingDialog::HeadingFieldKeyPress(QChar& Key)
{
    if (Key == QChar(13)) {
        okButton->setFocus();
        Key = QChar();
    }
}

void HeadingDialog::OkClicked()
{
    const std::string heading = headingField->text().toStdString();
    // The dialog closes before the lesson changes, so anything that reacts to the new heading runs
    // with the dialog already hidden. CancelClicked keeps the same order.
    accept();
    m_lesson.SetHeading(heading);
}

void HeadingDialog::CancelClicked()
{
    reject();
    m_lesson.SetHeading(SavedHeading);
}

bool HeadingDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == headingField && event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        QChar key;
        // Return and the keypad's Enter both become character 13. Keys that carry no text, such as
        // the arrows, skip HeadingFieldKeyPress and reach the field as usual.
        if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter)
            key = QChar(13);
        else if (!keyEvent->text().isEmpty())
            key = keyEvent->text().at(0);
        else
            return QDialog::eventFilter(watched, event);
        HeadingFieldKeyPress(key);
        // A used-up Enter must stop here; if it travelled on to QDialog, that would press one of
        // the buttons, which are auto-default in a dialog.
        if (key.isNull())
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void HeadingDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The event comes both when activation is gained and when it is lost; only the gain may save
    // the text.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

// Shown counts as activated too: a platform that never hands the dialog the
// activation must still find the field focused and the text saved.
void HeadingDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

// Esc is the "&Fortryd" button. The close box is not: it reaches reject()
// through closeEvent and leaves the heading alone.
void HeadingDialog::keyPressEvent(QKeyEvent* event)
{
    // click() leads to CancelClicked, where QDialog's own answer to Esc would be a bare reject().
    // Esc with a modifier held still goes to QDialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancelButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
