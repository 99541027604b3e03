// The about box: program name, version and a few words on what it is for.
// The main window reads the version label for its caption.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    QFrame* panel;
    QLabel* programIcon;
    QLabel* programName;
    QLabel* version;
    QLabel* comments;
    QPushButton* okButton;

public slots:
    void OkClicked();

protected:
    void showEvent(QShowEvent* event) override;
};

