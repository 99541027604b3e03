// The model dialog "   Ny Model": N, R, for model 1 n, and whether a drawn
// ball can be drawn again. Every change of a field re-checks the fields;
// OK stores the parameters and the model code in the shared state. The
// caller sets ModelNo and ModelCodePrefix, shows the dialog modally and
// reads InputValid afterwards.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class TBtnBottomDlg : public QDialog {
    Q_OBJECT
public:
    explicit TBtnBottomDlg(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label5;
    QLabel* Label4;
    QLineEdit* Edit1; // N
    QLineEdit* Edit2; // R
    QLineEdit* Edit3; // n, model 1 only
    QCheckBox* CheckBox1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QTimer* Timer2;

    // Reads and checks the three fields into BoxInput, RedInput, DrawInput
    // and InputValid; R is compared with N only when asked (on OK).
    void CheckInputs(bool CompareRedWithBox);

    // Key-press rules of the fields: Key is the typed character (13 for
    // Enter); a dropped character comes back as 0.
    void Edit1KeyPress(char& Key);
    void Edit2KeyPress(char& Key);
    void Edit3KeyPress(char& Key);
    // Key release in a field, with the virtual key code.
    void Edit1KeyUp(int Key);
    void Edit2KeyUp(int Key);
    void Edit3KeyUp(int Key);

public slots:
    void FormShow();
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void CheckBox1Click();
    void Timer2Timer();
    void OKBtnClick();
    void CancelBtnClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FieldChanged(QLineEdit* edit);
    void Refuse(QLineEdit* edit, const QString& text, const QString& caption);
    void ShowMessage(const QString& text, const QString& caption);
    void CheckAfterShow();
    void CheckAfterMessage();
    void FilterDigits(char& Key);

    int m_checking = 0;         // depth of running checks
    bool m_holdWarning = false; // the check after the warning does not re-arm it
};

extern TBtnBottomDlg* BtnBottomDlg;
