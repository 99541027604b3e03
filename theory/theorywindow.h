// The "Teori" window: the lesson's series beside the exact distribution of
// its model. On top the table of observed and exact per cents, the moments,
// the chosen event's relative frequency and the chi-square test at the chosen
// level; below it the charts, one under the other: the bars with the exact
// chances over them, the running mean with the exact mean and its band, the
// event's running frequency with its exact chance and band, and the
// boxplots of the series and of the theory. It is not modal, follows every
// change of the model and the series while it is open, and has its own print
// and copy commands. It is only hidden when closed.
#pragma once

#include <QImage>
#include <memory>
#include <optional>
#include <string>

#include "lesson/lesson.h"
#include "presentation/analysiswindow.h"
#include "shell/numtext.h"
#include "theory/distribution.h"
#include "theory/significance.h"
#include "theory/theoryreport.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QtCanvas;

class TheoryWindow : public AnalysisWindow {
    Q_OBJECT
public:
    explicit TheoryWindow(const WindowParts& parts);
    ~TheoryWindow() override;

    QToolButton* printButton;       // print text and pictures
    QToolButton* headingButton;     // heading for printouts
    QToolButton* copyTextButton;    // copy the text
    QToolButton* copyPictureButton; // copy text and pictures as one picture
    QPushButton* compareButton;     // a simulated series beside the lesson's
    QLabel* eventLabel;             // "Hændelse:"
    QComboBox* eventKindBox;        // "højst" / "mindst"
    QLineEdit* limitField;          // x of the event
    QLabel* levelLabel;             // "Signifikansniveau:"
    QComboBox* levelBox;            // "1 %", "5 %", "10 %"
    QPlainTextEdit* textPane;
    QScrollArea* pictureScroller;
    PictureBox* pictureView;

    // The charts, one above the other, as drawn; the paint box shows them.
    QImage TheoryBitmap;

    // What the window shows: the report of the series it was built from, its
    // lines (the blocks a printout keeps together, one after the other) and
    // the model description of that time.
    TheoryReport Report;
    std::vector<StringList> Blocks;
    StringList Lines;
    StringList Description;

    // The report of the lesson's model and series, shown as text and drawn.
    // A comparison shown before is gone: it was of another series.
    void BuildTheory();
    // A fresh simulated series of the same size from the same model, drawn
    // with the window's own generator, set beside the lesson's series: its
    // counts and test under the text, its bars under the charts.
    void CompareWithSimulated();
    // The report of the simulated series shown beside the lesson's, if any.
    const std::optional<TheoryReport>& Comparison() const { return m_comparison; }
    // Text and pictures as one picture on the clipboard.
    void CopyTheoryPicture();
    // The picture of text and charts that the copy puts on the clipboard.
    QImage TheoryPicture() const;
    // The level the test is made at: the one chosen last, also before this
    // start, or 5 %.
    SignificanceLevel TestLevel() const { return m_level; }

    // The x of "Mindst/Højst x" as the event's x for the lesson's model, with
    // the kind of event the window shows.
    void TakeEventLimit(int x);

    // A lesson to save keeps the event and the level.
    void FillSettings(LessonContent& content) const;
    // The event and level of a lesson about to open, for its model; a lesson
    // without them starts as at the program's start: the model's median and
    // the level chosen last. The report follows when the lesson opens.
    void TakeSettings(const LessonContent& content);

public slots:
    void PrintClicked();
    void HeadingClicked();
    void CopyTextClicked();
    void CopyPictureClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void PrintCommand() override { PrintClicked(); }

private:
    // The charts into the bitmap, for the paint box's width.
    void DrawCharts();
    // The report's lines, and the comparison's under them if one is shown;
    // returns the pane's line where the comparison starts.
    int ComposeLines();
    // The lines into the text pane, at the top or where the reader was.
    void ShowLines(bool keepPlace = false);
    // The event of the fields, when x reads as a whole number.
    void EventEdited();
    // The kind the box shows with this x becomes the event, for the lesson's
    // model.
    void ChooseEvent(int x);
    void LevelChosen(int index);
    // The fields show the report's event without acting on it.
    void ShowEvent();

    // An open window follows each change of the model and the series.
    void LessonChanged(LessonChange change);

    std::unique_ptr<QtCanvas> m_bitmapCanvas;
    // The room the distribution's sums take, kept from one report to the
    // next: every batch rebuilds the report while the window is open.
    DistributionWorkspace m_workspace;
    // Seeded when first needed, apart from the lesson's generator, which a
    // comparison never touches.
    std::optional<Generator> m_generator;
    std::optional<TheoryReport> m_comparison;
    int m_comparisonTop = 0; // where its caption starts in the bitmap
    SignificanceLevel m_level = DefaultSignificanceLevel;
    // The event chosen in the window or taken from "Mindst/Højst x", for the
    // model of that code; none for another model, which starts from its
    // median.
    std::optional<CoverageEvent> m_event;
    std::string m_eventModelCode;
    LessonSubscription m_subscription;
};
