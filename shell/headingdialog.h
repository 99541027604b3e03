// The heading dialog: the user's name or heading for printouts and some
// clipboard copies, kept in the lesson. The dialog lives as long as the main
// window and keeps its field's text between uses.
#pragma once

#include <QDialog>
#include <string>

#include "lesson/lesson.h"

class QLabel;
class QLineEdit;
class QPushButton;

class HeadingDialog : public QDialog {
    Q_OBJECT
public:
    explicit HeadingDialog(Lesson& lesson, QWidget* parent = nullptr);

    QLabel* headingLabel;
    QLineEdit* headingField;
    QPushButton* okButton;
    QPushButton* cancelButton;

    // The field's text when the dialog last became active: what "&Fortryd"
    // makes the heading.
    std::string SavedHeading;

    void FormActivate();
    // Key is the typed character; setting it to 0 drops it.
    void HeadingFieldKeyPress(QChar& Key);

public slots:
    void OkClicked();
    void CancelClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Lesson& m_lesson;
    // An opened lesson brings its own heading into the field.
    LessonSubscription m_subscription;
};
