// The experiment-count dialog "   Antal eksperimenter". It talks to the run
// commands through RequestedRuns: -1 on opening means continue mode, and
// afterwards a value of at most 0 means that no count was given.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TBtnBottomDlg1 : public QDialog {
    Q_OBJECT
public:
    explicit TBtnBottomDlg1(QWidget* parent = nullptr);

    QFrame* Bevel1;
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    // Key press in the field: Key is the typed character; a dropped one
    // comes back as 0.
    void Edit1KeyPress(char& Key);
    // Key release in the field, with the virtual key code.
    void Edit1KeyUp(int Key);

public slots:
    void FormActivate();
    void Edit1Change();
    void OKBtnClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

extern TBtnBottomDlg1* BtnBottomDlg1;
