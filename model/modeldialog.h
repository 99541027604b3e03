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

class ModelDialog : public QDialog {
    Q_OBJECT
public:
    explicit ModelDialog(QWidget* parent = nullptr);

    QLabel* ballCountLabel;
    QLabel* redCountLabel;
    QLabel* drawCountLabel;
    QLabel* choiceLabel;
    QLineEdit* ballCountField; // N
    QLineEdit* redCountField;  // R
    QLineEdit* drawCountField; // n, model 1 only
    QCheckBox* canDrawAgainBox;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QTimer* warningTimer;

    // Reads and checks the three fields into BoxInput, RedInput, DrawInput
    // and InputValid; R is compared with N only when asked (on OK).
    void CheckInputs(bool CompareRedWithBox);

    // Key-press rules of the fields: Key is the typed character (13 for
    // Enter); a dropped character comes back as 0.
    void BallCountKeyPress(char& Key);
    void RedCountKeyPress(char& Key);
    void DrawCountKeyPress(char& Key);
    // Key release in a field, with the virtual key code.
    void BallCountKeyUp(int Key);
    void RedCountKeyUp(int Key);
    void DrawCountKeyUp(int Key);

public slots:
    void FormShow();
    void BallCountChanged();
    void RedCountChanged();
    void DrawCountChanged();
    void CanDrawAgainClicked();
    void ShowTooManyWarning();
    void OkClicked();
    void CancelClicked();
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

extern ModelDialog* g_modelDialog;
