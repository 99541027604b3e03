// The experiment-count dialog "   Antal eksperimenter". The run command
// prepares it with the mode and the most it may ask for, shows it through
// Platform::ExecModal and then reads the count it gave.
#pragma once

#include <QDialog>
#include <optional>

#include "simulation/runcontrol.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class CountDialog : public QDialog {
    Q_OBJECT
public:
    explicit CountDialog(QWidget* parent = nullptr);

    // Before each showing: the run command's mode and the most experiments
    // it may ask for, which the label shows and every typed number is held
    // against.
    void Prepare(CountMode mode, int limit);
    CountMode Mode() const { return m_mode; }
    int Limit() const { return m_limit; }
    // While the dialog is open, the count the field holds (none when it is
    // empty or was refused); once closed, the count only when it was closed
    // by OK with a count, none after "&Fortryd", Esc or the close box.
    std::optional<int> Count() const { return m_count; }

    QFrame* frame;
    QLabel* countLabel;
    QLineEdit* countField;
    QPushButton* okButton;
    QPushButton* cancelButton;

    // Key press in the field: key is the typed character; a dropped one
    // comes back as 0.
    void CountKeyPress(char& key);
    // Key release in the field, with the virtual key code.
    void CountKeyUp(int key);

public slots:
    void FormActivate();
    void CountChanged();
    void OkClicked();
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    CountMode m_mode = CountMode::NewRun;
    int m_limit = MaxRuns;
    std::optional<int> m_count;
};
