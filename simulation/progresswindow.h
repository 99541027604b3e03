// The progress window of a batch: a gauge of the per cent done and a cancel
// button. Hiding the window is the whole cancel mechanism; the batch loop
// notices it between two experiments.
#pragma once

#include <QDialog>

#include "simulation/series.h"

class QFrame;
class QProgressBar;
class QPushButton;

class TVentetid : public QDialog, public ProgressHost {
    Q_OBJECT
public:
    explicit TVentetid(QWidget* parent = nullptr);

    QFrame* Bevel1;
    QProgressBar* Gauge1;
    QPushButton* CancelBtn;

    void ShowProgress() override;
    void DispatchPendingEvents() override;
    void SetGauge(int percent) override;
    bool ProgressVisible() const override;
    void HideProgress() override;

public slots:
    void CancelBtnClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
};

extern TVentetid* Ventetid;
