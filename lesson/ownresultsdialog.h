// "Egne resultater": the class's own outcomes of a real experiment, typed or
// pasted, read against the model at every change of the text.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "model/model.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class OwnResultsDialog : public QDialog {
    Q_OBJECT
public:
    explicit OwnResultsDialog(QWidget* parent = nullptr);

    QLabel* modelLabel;
    QLabel* guideLabel;
    QPlainTextEdit* outcomesField;
    QLabel* readingLabel;
    QPushButton* okButton;
    QPushButton* cancelButton;

    // Fills the dialog for the model: its question and code, and the text to
    // start from (the series on show when that was typed in, so a slip can be
    // mended).
    void Prepare(const Model& model, const QString& text);
    // Asked with the outcomes read before OK closes the dialog; false keeps it
    // open as it is.
    void SetConfirmation(std::function<bool(const std::vector<int>&)> confirm) { m_confirm = std::move(confirm); }
    // What OK confirmed.
    const std::vector<int>& Outcomes() const { return m_outcomes; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ReadText();
    void FitReadingLabel();
    void OkClicked();

    Model m_model;
    std::vector<int> m_read;
    std::vector<int> m_outcomes;
    std::function<bool(const std::vector<int>&)> m_confirm;
};
