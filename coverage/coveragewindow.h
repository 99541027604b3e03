// The window "Dækning af 95 %-intervaller": many series of the lesson's model,
// each counted for one event ("højst x" or "mindst x") and given the exact
// 95 % interval the interval dialog computes, drawn as lines stacked from top
// to bottom around the event's true chance, with the share of them that
// contain it and the exact coverage. The series come from a generator of the
// window's own: the series on screen, its views and the commands stay as
// they are. Each series is drawn as its count of events alone, so every run
// answers at once. It follows the model, keeping the user's settings where
// the new model allows them, prints and copies like the other analysis
// windows, and is only hidden when closed.
#pragma once

#include <QImage>
#include <memory>
#include <optional>
#include <string>

#include "coverage/coverage.h"
#include "lesson/lesson.h"
#include "presentation/analysiswindow.h"
#include "simulation/generator.h"
#include "theory/distribution.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QtCanvas;

class CoverageWindow : public AnalysisWindow {
    Q_OBJECT
public:
    explicit CoverageWindow(const WindowParts& parts);
    ~CoverageWindow() override;

    QLabel* eventLabel;             // "Hændelse:"
    QComboBox* eventKindBox;        // "højst" / "mindst"
    QLineEdit* limitField;          // x
    QLabel* trialsLabel;            // "Eksperimenter i en serie:"
    QLineEdit* trialsField;         // experiments in one series
    QLabel* seriesLabel;            // "Antal serier:"
    QLineEdit* seriesField;         // series
    QPushButton* againButton;       // "&Igen"
    QToolButton* printButton;       // print
    QToolButton* headingButton;     // heading for printouts
    QToolButton* copyTextButton;    // copy the text
    QToolButton* copyPictureButton; // copy summary and picture as one picture
    QPlainTextEdit* textPane;
    QScrollArea* pictureScroller;
    PictureBox* pictureView;

    QImage CoverageBitmap;
    // The last set drawn, which the window, its printout and its copies show.
    CoverageRun Run;
    // The window's own random source, seeded from the clock when the window
    // first opens or is first asked for it (a test may seed it).
    Generator& RandomSource();

    // Reads the fields and draws a new set; a number outside its range is
    // answered with a message and nothing is drawn.
    void AgainClicked();
    // The picture of summary and intervals that the picture copy puts on the
    // clipboard.
    QImage CoveragePicture() const;

    // A lesson to save keeps the fields, once they were set for its model: a
    // field that does not read as a number it could run keeps the last
    // run's number, or the default.
    void FillSettings(LessonContent& content) const;
    // The fields of a lesson about to open, or today's defaults for a lesson
    // without them; the window draws them when it next shows or follows the
    // lesson.
    void TakeSettings(const LessonContent& content);

public slots:
    void PrintClicked();
    void HeadingClicked();
    void CopyTextClicked();
    void CopyPictureClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void PrintCommand() override { PrintClicked(); }

private:
    // The fields for the lesson's model: the event's kind and the counts as
    // the user left them (100 each where a count cannot be run), the limit
    // while the model's distribution holds it, else the model's median.
    void SettingsForModel();
    // The summary broken to the text pane's width, and the panes' heights.
    void LayOutPanes();
    void Draw();
    void ShowRun();
    void DrawPicture();
    void LessonChanged(LessonChange change);

    std::unique_ptr<QtCanvas> m_bitmapCanvas;
    // Seeded when first needed, not at start with the lesson's generator, so
    // the two never draw the same balls.
    std::optional<Generator> m_generator;
    LessonSubscription m_subscription;
    // The model code the fields' defaults were chosen for.
    std::string m_modelCode;
    // The fields came from an opened lesson: its event stays, even one the
    // defaults would move to the median.
    bool m_fieldsFromLesson = false;
    // The exact distribution of the model the defaults were chosen for (none
    // when it cannot be run), kept for every run of that model.
    std::optional<ExactDistribution> m_distribution;
    Model m_distributionModel;
    DistributionWorkspace m_workspace;
};
