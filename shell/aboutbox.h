// The about box: program name, version and a few words on what it is for.
// The main window reads the version label for its caption.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* LOD;
    QLabel* Version;
    QLabel* Comments;
    QPushButton* OKButton;

public slots:
    void OKButtonClick();

protected:
    void showEvent(QShowEvent* event) override;
};

extern TAboutBox* AboutBox;
