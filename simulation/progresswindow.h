// The progress window of a batch: a gauge of the per cent done and a cancel
// button. Hiding the window is the whole cancel mechanism; the batch loop
// notices it between two experiments.
#pragma once

#include <QDialog>

#include "simulation/batch.h"

class QFrame;
class QProgressBar;
class QPushButton;

class ProgressWindow : public QDialog, public ProgressHost {
    Q_OBJECT
public:
    explicit ProgressWindow(QWidget* parent = nullptr);

    QFrame* frame;
    QProgressBar* gauge;
    QPushButton* cancelButton;

    void ShowProgress() override;
    void DispatchPendingEvents() override;
    void SetGauge(int percent) override;
    bool ProgressVisible() const override;
    void HideProgress() override;

public slots:
    void CancelClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
};
