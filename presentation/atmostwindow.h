// The window "   Mindst x / Højst x": the user types a whole number x and
// reads the estimated chance of at most x and of at least x in the lesson's
// series. The results also go to the end of the text page: the window hands
// their lines on through estimateMade, which the results window follows, and
// the x through limitChosen, which "Teori" takes for its event.
#pragma once

#include <QDialog>
#include <QStringList>
#include <string>

#include "presentation/windowparts.h"

class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;

class AtMostWindow : public QDialog {
    Q_OBJECT
public:
    explicit AtMostWindow(const WindowParts& parts, QWidget* parent = nullptr);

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
    // The estimate for the field's text: a refused text gets its box and
    // changes nothing; an accepted one goes to the page, then to the labels.
    void Estimate();

signals:
    // The lines an accepted estimate adds to the end of the text page.
    void estimateMade(const QStringList& appendedLines);
    // The x of an accepted estimate.
    void limitChosen(int x);

public slots:
    void OkClicked();
    void CloseClicked();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowResults();

    WindowParts m_parts;
    // The texts of the last accepted estimate, kept between openings.
    std::string m_atMostText;
    std::string m_atLeastText;
};
