// The results window: the working area inside the main window, with the tool
// buttons, the text page and the drawing page. Its methods are defined in
// presentation/resultswindow.cpp (views, model choice) and presentation/resultswindowrun.cpp
// (run control and trial run).
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "simulation/commandswitches.h"
#include "simulation/series.h"

class QFrame;
class QLabel;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPrinter;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QtCanvas;
class ResultsPictureView;

class ResultsWindow : public QWidget, public SeriesViews {
    Q_OBJECT
public:
    explicit ResultsWindow(QWidget* mainClientArea);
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

    QImage PictureBitmap;

    // Views.
    void BuildResultsList() override;
    void BuildOverview() override;
    void BuildBarChart() override;
    void RefreshView() override;
    void FitToMainWindow();
    void ToggleBarMarker();
    void MoveBarMarker(int key);

    // At most / at least x: the estimate for LimitInputText, then the view.
    void ComputeAtMostAtLeast();

    // Printing: the picture of the chart shown, or the text page.
    void Print();
    void PrintTextPage();
    void PrintPicture();
    // The print dialog's printer: it keeps the user's choices between
    // printouts (also those of the interval dialog).
    std::unique_ptr<QPrinter> sharedPrinter;

    // Model choice.
    void SelectModel();
    void ShowModelDescription();

    // Run control (presentation/resultswindowrun.cpp).
    void NewRun();
    void ContinueRun();
    void RepeatRun();
    void TrialRun();
    void TrialRunModel1();
    void TrialRunModel2();
    void TrialRunModel3();
    void RunBatch();
    bool BatchRunning() const { return m_batchRunning; }

    // The switches of every command whose state the program changes.
    CommandSwitches Commands;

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

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormShow();
    void BindCommands();
    void ShowDrawingPage();
    void SizePictureBitmap();
    QToolButton* MakeButton(const QString& hint, int x, bool enabled);

    std::unique_ptr<QtCanvas> m_bitmapCanvas;
    bool m_batchRunning = false;
    // The model last confirmed in the model dialog; a cancelled dialog goes
    // back to it.
    int m_confirmedModelNo = 0;
    std::string m_confirmedPrefix;
};

// The paint box of the drawing page: paints by copying the picture bitmap.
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

extern ResultsWindow* g_resultsWindow;
