// The window "   Mindst x / Højst x": the user types a whole number x and
// reads the estimated chance of at most x and of at least x in the current
// series. The results also go to the end of the text page.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;

class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    QFrame* Bevel1;
    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QToolButton* SpeedButton2; // OK
    QLabel* Label3;
    QLabel* Label4;
    QToolButton* SpeedButton1; // close

    void FormActivate();
    // Key is the typed character (13 for Enter); a dropped one comes back as 0.
    void Edit1KeyPress(char& Key);

public slots:
    void SpeedButton2Click();
    void SpeedButton1Click();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowResults();
};

extern TForm6* Form6;
