// The model window: the description lines it is given, in a read-only text
// control. Whoever needs the description builds it from the model; nothing
// reads it back from here.
#pragma once

#include <QDialog>

#include "shell/numtext.h"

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

