// The model window: the description of the current model in a read-only
// text control. The control's lines are the one store of the description;
// the trial run, the printouts and the clipboard read them back from here.
#pragma once

#include <QDialog>

#include "shell/Zorvel_erkl.h"

class QPlainTextEdit;
class QPushButton;
class QWidget;

class ModelWindow : public QDialog {
    Q_OBJECT
public:
    explicit ModelWindow(QWidget* parent = nullptr);

    QPlainTextEdit* descriptionView;
    QWidget* buttonPanel;
    QPushButton* okButton;

    // Replaces the whole text by the lines.
    void SetLines(const StringList& lines);
    // The lines of the text, in order.
    StringList Lines() const;

public slots:
    void FormActivate();
    void OkClicked();

protected:
    bool event(QEvent* e) override;
};

extern ModelWindow* g_modelWindow;
