// The interval dialog "   Usikkerhedsinterval": the user types the number
// of experiments n and of occurrences x, and OK shows the 95 % interval for
// the unknown p. The interval can be printed and copied with its inputs,
// under the printout heading. Fields, n, x and the last result are kept
// from one opening to the next.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
struct IntervalMessage;

class TBtnBottomDlg2 : public QDialog {
    Q_OBJECT
public:
    explicit TBtnBottomDlg2(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* Edit1; // n
    QLabel* Label2;
    QLineEdit* Edit2; // x
    QPushButton* OK;
    QLabel* Label3;
    QLineEdit* Edit3;          // the interval, read-only
    QToolButton* SpeedButton6; // print
    QToolButton* SpeedButton9; // heading
    QToolButton* SpeedButton1; // copy
    QPushButton* BitBtn1;      // "&Slut"

    // Key press in a field: Key is the typed character (13 for Enter); a
    // dropped one comes back as 0.
    void Edit1KeyPress(char& Key);
    void Edit2KeyPress(char& Key);

    // Prints the interval text on the results window's printer.
    void PrintInterval();

public slots:
    void Edit1Change();
    void Edit2Change();
    void OKClick();
    void SpeedButton6Click();
    void SpeedButton9Click();
    void SpeedButton1Click();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ShowMessage(const IntervalMessage& message);
    void ShowStoredNumber(QLineEdit* field, int stored);
};

extern TBtnBottomDlg2* BtnBottomDlg2;
