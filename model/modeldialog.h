// The model dialog "   Ny Model": N, R, for model 1 n, and whether a drawn
// ball can be drawn again. Every change of a field re-checks the fields;
// OK confirms the model they make. The caller says which model it asks for
// (AskFor), shows the dialog modally and then reads Confirmed() and
// ConfirmedModel(). The fields are kept from one opening to the next.
#pragma once

#include <QDialog>

#include "model/model.h"
#include "model/modelinput.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class ModelDialog : public QDialog {
    Q_OBJECT
public:
    explicit ModelDialog(QWidget* parent = nullptr);

    // The model the next opening asks for.
    void AskFor(ModelKind kind);
    // The fields as a confirmed model leaves them, for a lesson opened from a
    // file: "Inddata i modellen" then starts from the model on show.
    void ShowModel(const Model& model);
    ModelKind AskedFor() const { return m_kind; }

    // After the dialog closed: whether OK confirmed a model. While it is
    // open: whether the fields hold a model (as the last check found).
    bool Confirmed() const { return m_fields.Valid; }
    // The model of the last OK: number, N, R, n, without or with
    // replacement and its code from the field texts as typed.
    Model ConfirmedModel() const { return m_confirmed; }
    // The fields as last read.
    const ModelFields& Fields() const { return m_fields; }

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

    // Reads and checks the three fields; R is compared with N only when
    // asked (on OK).
    void CheckInputs(bool compareRedWithBox);

    // Key-press rules of the fields: key is the typed character (13 for
    // Enter); a dropped character comes back as 0.
    void BallCountKeyPress(char& key);
    void RedCountKeyPress(char& key);
    void DrawCountKeyPress(char& key);
    // Key release in a field, with the virtual key code.
    void BallCountKeyUp(int key);
    void RedCountKeyUp(int key);
    void DrawCountKeyUp(int key);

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
    // Whether the fields as they stand now draw more balls than the box
    // holds without the box ticked.
    bool DrawsMoreThanTheBox() const;
    void FilterDigits(char& key);

    ModelKind m_kind = ModelKind::None;
    ModelFields m_fields;
    Model m_confirmed;
    int m_checking = 0;         // depth of running checks
    bool m_holdWarning = false; // the check after the warning does not re-arm it
};
