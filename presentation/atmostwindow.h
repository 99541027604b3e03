// The window "   Mindst x / Højst x": the user types a whole number x and
// reads the estimated chance of at most x and of at least x in the current
// series. The results also go to the end of the text page.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;

class AtMostWindow : public QDialog {
    Q_OBJECT
public:
    explicit AtMostWindow(QWidget* parent = nullptr);

    QFrame* frame;
    QLabel* promptLabel;
    QLineEdit* limitField;
    QLabel* pressOkLabel;
    QToolButton* okButton; // OK
    QLabel* atMostLabel;
    QLabel* atLeastLabel;
    QToolButton* closeButton; // close

    void FormActivate();
    // Key is the typed character (13 for Enter); a dropped one comes back as 0.
    void LimitFieldKeyPress(char& Key);

public slots:
    void OkClicked();
    void CloseClicked();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowResults();
};

extern AtMostWindow* g_atMostWindow;
