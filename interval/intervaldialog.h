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

class IntervalDialog : public QDialog {
    Q_OBJECT
public:
    explicit IntervalDialog(QWidget* parent = nullptr);

    QLabel* trialsLabel;
    QLineEdit* trialsField; // n
    QLabel* hitsLabel;
    QLineEdit* hitsField; // x
    QPushButton* okButton;
    QLabel* intervalLabel;
    QLineEdit* intervalField;   // the interval, read-only
    QToolButton* printButton;   // print
    QToolButton* headingButton; // heading
    QToolButton* copyButton;    // copy
    QPushButton* closeButton;   // "&Slut"

    // Key press in a field: Key is the typed character (13 for Enter); a
    // dropped one comes back as 0.
    void TrialsKeyPress(char& Key);
    void HitsKeyPress(char& Key);

    // Prints the interval text on the results window's printer.
    void PrintInterval();

public slots:
    void TrialsChanged();
    void HitsChanged();
    void OkClicked();
    void PrintClicked();
    void HeadingClicked();
    void CopyClicked();
    void CloseClicked();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ShowMessage(const IntervalMessage& message);
    void ShowStoredNumber(QLineEdit* field, int stored);
};

extern IntervalDialog* g_intervalDialog;
