// The interval dialog "   Usikkerhedsinterval": the user types the number
// of experiments n and of occurrences x, and OK shows the 95 % interval for
// the unknown p. The interval can be printed and copied with its inputs,
// under the lesson's heading. Fields, n, x and the last result are the
// dialog's own and kept from one opening to the next.
#pragma once

#include <QDialog>

#include "interval/intervaltext.h"
#include "presentation/windowparts.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class IntervalDialog : public QDialog {
    Q_OBJECT
public:
    // Prints on parts.printer, copies through parts.clipboardCarrier, takes
    // the heading from parts.lesson and opens parts.headingDialog.
    explicit IntervalDialog(const WindowParts& parts, QWidget* parent = nullptr);

    // n and x as last read from the fields, and the last interval computed.
    const IntervalEntry& Entry() const { return m_entry; }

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

    // Key press in a field: key is the typed character (13 for Enter); a
    // dropped one comes back as 0.
    void TrialsKeyPress(char& key);
    void HitsKeyPress(char& key);

    // Prints the interval text on the shared printer.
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

    WindowParts m_parts;
    IntervalEntry m_entry;
};
