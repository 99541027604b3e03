// The experiment-count dialog "   Antal eksperimenter". It talks to the run
// commands through RequestedRuns: -1 on opening means continue mode, and
// afterwards a value of at most 0 means that no count was given.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class CountDialog : public QDialog {
    Q_OBJECT
public:
    explicit CountDialog(QWidget* parent = nullptr);

    QFrame* frame;
    QLabel* countLabel;
    QLineEdit* countField;
    QPushButton* okButton;
    QPushButton* cancelButton;

    // Key press in the field: Key is the typed character; a dropped one
    // comes back as 0.
    void CountKeyPress(char& Key);
    // Key release in the field, with the virtual key code.
    void CountKeyUp(int Key);

public slots:
    void FormActivate();
    void CountChanged();
    void OkClicked();
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

extern CountDialog* g_countDialog;
