// The heading dialog: the user's name or heading for printouts and some
// clipboard copies. It lives for the whole run and keeps its field's text.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class HeadingDialog : public QDialog {
    Q_OBJECT
public:
    explicit HeadingDialog(QWidget* parent = nullptr);

    QLabel* headingLabel;
    QLineEdit* headingField;
    QPushButton* okButton;
    QPushButton* cancelButton;

    // The heading that printouts and copies read; empty until one is accepted.
    std::string HeadingText;
    // The field's text when the dialog last became active: what "&Fortryd"
    // goes back to.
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
};

extern HeadingDialog* g_headingDialog;
