// The results window: the working area inside the main window, with the tool
// buttons, the text page and the drawing page. It shows the lesson's model,
// series and trial as its own view state says. Its methods are defined in
// presentation/resultswindow.cpp (views, model choice, printing, copies) and
// presentation/resultswindowrun.cpp (run control and trial run).
#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "presentation/barchart.h"
#include "presentation/clipboard.h"
#include "presentation/resultsview.h"
#include "presentation/windowparts.h"
#include "simulation/runcontrol.h"
#include "shell/numtext.h"

class AtMostWindow;
struct LessonContent;
class CountDialog;
class ModelDialog;
class ModelWindow;
class OwnResultsDialog;
class StatisticsWindow;
class TheoryWindow;
class QFrame;
class QLabel;
class QMenu;
class QAction;
class QPlainTextEdit;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QtCanvas;
class ResultsPictureView;

// The windows the results window opens or asks.
struct ResultsWindowLinks {
    ModelDialog& modelDialog;
    ModelWindow& modelWindow;
    CountDialog& countDialog;
    AtMostWindow& atMostWindow;
    StatisticsWindow& statisticsWindow;
    TheoryWindow& theoryWindow;
    OwnResultsDialog& ownResultsDialog;
};

class ResultsWindow : public QWidget, public ResultsPages {
    Q_OBJECT
public:
    ResultsWindow(const WindowParts& parts, ResultsWindowLinks links, QWidget* mainClientArea);
    ~ResultsWindow() override;

    QFrame* toolPanel;
    QFrame* outputGroup;           // output group
    QFrame* runGroup;              // run group
    QFrame* viewGroup;             // view group
    QToolButton* statisticsButton; // Statistik
    QToolButton* newRunButton;     // Ny kørsel
    QToolButton* repeatButton;     // Gentag
    QToolButton* continueButton;   // Fortsæt
    QToolButton* seeModelButton;   // Se modellen
    QToolButton* printButton;      // Print
    QToolButton* overviewsButton;  // Oversigter
    QToolButton* resultsButton;    // Resultater
    QToolButton* headingButton;    // Navn eller overskrift til udskrifter
    QToolButton* barChartButton;   // Søjlediagram
    QToolButton* modelInputButton; // Inddata i modellen
    QToolButton* atMostButton;     // Mindst/Højst x
    QToolButton* copyButton;       // Kopier til Klippebordet
    QToolButton* theoryButton;     // Teori
    QLabel* modelLabel;
    QStackedWidget* pages;
    QWidget* textSheet;
    QWidget* drawingSheet;
    QPlainTextEdit* textPage;
    QScrollArea* pictureScroller;
    ResultsPictureView* pictureView;
    QMenu* overviewMenu;
    QAction* overviewItem;
    QAction* detailedOverviewItem;

    // The drawing page's picture, as the screen shows it: in units of the
    // chart, drawn at the program's zoom.
    QImage PictureBitmap;
    // The picture a copy puts on the clipboard: the drawing page as it
    // stands, at 100 % whatever the zoom.
    QImage ClipboardPicture() const;
    // Widget pixels per unit of the picture and of the text page's font.
    qreal ZoomFactor() const;
    // The zoom the picture is drawn at: the program's, but zoomed in no more
    // than lets the chart show whole in its view.
    int PicturePercent() const;
    qreal PictureFactor() const;

    // What the window shows: its page and flags, the lines of its text view
    // (without the text page's leading blank), the bars of its last bar
    // chart and the reading line of its last screen drawing.
    ResultsView& View() override { return m_view; }
    const ResultsView& View() const { return m_view; }
    const StringList& PageLines() const override { return m_pageLines; }
    const BarChartLayout& BarLayout() const { return m_barLayout; }
    const BarMarker& Marker() const { return m_marker; }
    // Whether the print and copy commands act on a chart: the bar chart, or
    // the statistics window's box chart while that window shows one.
    bool ChartOnShow() const;

    // Views of the lesson's series: each makes its page and shows it.
    void BuildResultsList() override;
    void BuildOverview() override;
    void BuildBarChart() override;
    // Shows the page as the flags say: the text page, the bar chart or the
    // trial picture. Nothing before a model is chosen.
    void RefreshView();
    // After a batch: the page the view names, rebuilt from the series (the
    // bar chart sets ChartShown again, every other page clears it).
    void ShowFinishedBatch();
    // A view command: the view's flags as the command sets them, then the
    // view built.
    void ChooseView(ViewChoice choice);
    void FitToMainWindow();
    // The global y of the tool bar's bottom row, which the analysis windows
    // leave free.
    int ToolBarBottom() const;
    void ToggleBarMarker();
    // A key released in the main window: moves the reading line while a
    // chart is shown, any other key hides it.
    void MoveBarMarker(int key);

    // Printing: the picture of the chart shown, or the text page.
    void Print();
    void PrintTextPage();
    void PrintPicture();

    // Model choice: the model dialog asks for this model; a confirmed one
    // becomes the lesson's, a cancelled dialog keeps the lesson's model.
    void ChooseModel(ModelKind kind);
    void ShowModelDescription();

    // A lesson to save: the lesson's content with this window's view.
    LessonContent ContentToSave() const;
    // Replaces the lesson by a saved one and shows it in the view it was
    // saved with, the commands set as after a batch (or a model choice when
    // it has no series on show).
    void OpenLesson(const LessonContent& content);

    // Run control (presentation/resultswindowrun.cpp).
    void NewRun();
    void ContinueRun();
    void RepeatRun();
    void TrialRun();
    bool BatchRunning() const { return m_batchRunning; }
    // "Egne resultater ...": the class's own outcomes, typed in, become the
    // series, shown as a new run's would be.
    void EnterOwnResults();

    // Asked before the series on show is replaced or hidden: true when that
    // may go on (nothing unsaved, or the user saved or discarded it).
    void SetTypedWorkGuard(std::function<bool()> guard) { m_typedWorkGuard = std::move(guard); }
    bool KeepTypedWork() const { return !m_typedWorkGuard || m_typedWorkGuard(); }

public slots:
    void StatisticsClicked();
    void NewRunClicked();
    void RepeatClicked();
    void ContinueClicked();
    void SeeModelClicked();
    void PrintClicked();
    void ShowOverviewMenu();
    void ResultsClicked();
    void HeadingClicked();
    void BarChartClicked();
    void ModelInputClicked();
    void AtMostClicked();
    void CopyClicked();
    void TheoryClicked();
    void OverviewClicked();
    void DetailedOverviewClicked();
    void PictureMouseUp(Qt::MouseButton button, int x, int y);
    // The main window's menu items "&Resultater", "&Oversigt" and
    // "&Søjlediagram": unlike the tool buttons they leave a trial's flag.
    void ResultsFromMenu();
    void OverviewFromMenu();
    void BarChartFromMenu();
    // The three "&Rediger" items: the view copied, then the view before
    // rebuilt; and that rebuild alone.
    void CopyOverviewToClipboard();
    void CopyResultsToClipboard();
    void CopyBarChartToClipboard();
    void RestoreView();
    // An estimate of the at-most window: its lines at the end of the page.
    void AppendEstimate(const QStringList& lines);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormShow();
    void ShowDrawingPage();
    void SizePictureBitmap();
    // The picture's size in its units: the window's at the zoom.
    QSize PictureSize() const;
    // The text page's font and the picture follow a new zoom.
    void FollowZoom();
    // RefreshView for the model the page belongs to (a model choice clears
    // the page for the model asked for, before the lesson has it).
    void RefreshViewFor(ModelKind kind);
    void BuildView(ResultsPage page);
    // The batch behind the progress window, with every other window off.
    void RunBatchWithProgress(int count);
    // "Ny kørsel", "Fortsæt" or "Gentag": the count asked for, the batch
    // run and the commands switched as the run control says.
    void Run(RunCommand command);
    StringList Description() const;
    // The model's question and code, and for a series typed in, that it is
    // the class's own.
    void ShowModelLabel();
    QToolButton* MakeButton(const QString& hint, int x, bool enabled);

    WindowParts m_parts;
    ResultsWindowLinks m_links;
    ResultsView m_view;
    StringList m_pageLines;
    BarChartLayout m_barLayout;
    BarMarker m_marker;
    std::unique_ptr<QtCanvas> m_bitmapCanvas;
    bool m_batchRunning = false;
    std::function<bool()> m_typedWorkGuard;
};

// The paint box of the drawing page: paints by copying the picture bitmap.
// A release of a mouse button is passed on with its place in the picture's
// units.
class ResultsPictureView : public QWidget {
    Q_OBJECT
public:
    explicit ResultsPictureView(ResultsWindow* owner);

signals:
    void mouseReleased(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ResultsWindow* m_owner;
};
