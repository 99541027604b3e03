// The "Teori" window: the current series beside the exact distribution of
// its model. On top the table of observed and exact per cents, the moments
// and the chi-square test; below it the charts, one under the other: the
// bars with the exact chances over them, the running mean with the exact
// mean and its band, and the boxplots of the series and of the theory.
// It is not modal, follows every change of the model and the series while it
// is open, and has its own print and copy commands. It is only hidden when
// closed.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "presentation/analysiswindow.h"
#include "shell/Zorvel_erkl.h"
#include "simulation/seriesnotice.h"
#include "theory/theoryreport.h"

class QFrame;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QtCanvas;

class TTeoriForm : public TAnalysisWindow {
    Q_OBJECT
public:
    explicit TTeoriForm(QWidget* parent = nullptr);
    ~TTeoriForm() override;

    QToolButton* SpeedButton1; // print text and pictures
    QToolButton* SpeedButton2; // heading for printouts
    QToolButton* SpeedButton3; // copy the text
    QToolButton* SpeedButton4; // copy text and pictures as one picture
    QPlainTextEdit* Memo1;
    QScrollArea* ScrollBox1;
    TPictureBox* PaintBox1;

    // The charts, one above the other, as drawn; the paint box shows them.
    QImage TeoriBitmap;

    // What the window shows: the report of the series it was built from, its
    // lines and the model description of that time.
    TheoryReport Report;
    StringList Lines;
    StringList Description;

    // The report of the current model and series, shown as text and drawn.
    void BuildTheory();
    // Text and pictures as one picture on the clipboard.
    void CopyTheoryPicture();
    // The picture of text and charts that the copy puts on the clipboard.
    QImage TheoryPicture() const;

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void PrintCommand() override { SpeedButton1Click(); }

private:
    // The charts into the bitmap, for the paint box's width.
    void DrawCharts();
    void ShowLines();

    // An open window follows each change of the model and the series.
    void SeriesChanged(SeriesChange change);

    std::unique_ptr<QtCanvas> m_bitmapCanvas;
    SeriesSubscription m_subscription;
};

extern TTeoriForm* TeoriForm;
