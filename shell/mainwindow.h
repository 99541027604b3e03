// The main window: the frame with the menu bar, the title picture and the
// program caption. The results window lives in its client area. It creates,
// owns and connects every other window of the program; each gets the lesson
// and the parts it shares with the others.
#pragma once

#include <QMainWindow>
#include <QSet>
#include <memory>

#include "simulation/commandswitches.h"

class AboutBox;
class AnalysisWindow;
class AtMostWindow;
class CountDialog;
class CoverageWindow;
class ExportDialog;
class OwnResultsDialog;
class LessonFiles;
class HeadingDialog;
class IntervalDialog;
class Lesson;
class ModelDialog;
class ModelWindow;
class ProgressWindow;
class QPrinter;
class ResultsWindow;
class StatisticsWindow;
class TheoryWindow;
class ViewZoom;
struct WindowParts;
class QAction;
class QDragEnterEvent;
class QDropEvent;
class QMimeData;
class QLabel;
class QMenu;
class QMenuBar;
class QTextEdit;
class QTimer;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Lesson& lesson, QWidget* parent = nullptr);
    ~MainWindow() override;

    QWidget* clientArea;
    QLabel* titlePicture;
    QTextEdit* clipboardBuffer;
    QTimer* titleTimer;
    QMenuBar* mainMenu;

    QMenu* fileMenu;
    QAction* openAction;
    QAction* saveAction;
    QAction* saveAsAction;
    QAction* exportAction;
    QMenu* recentMenu; // "Seneste &filer": the last files, newest first
    QAction* printAction;
    QAction* headingAction; // the heading for printouts, as the tool button asks it
    QAction* quitAction;
    QMenu* editMenu;
    QAction* copyOverviewAction;
    QAction* copyResultsAction;
    QAction* copyChartAction;
    QMenu* modelMenu;
    QAction* model1Action;
    QAction* model2Action;
    QAction* model3Action;
    QAction* trialRunAction;
    QMenu* runMenu;
    QAction* newRunAction;
    QAction* ownResultsAction;
    QAction* continueAction;
    QAction* repeatAction;
    QAction* resultsAction;
    QAction* overviewAction;
    // The overview popup's "Detaljeret oversigt" by keyboard: it switches
    // "Mindst/Højst x" on.
    QAction* detailedOverviewAction;
    QAction* barChartAction;
    QAction* statisticsAction;
    QAction* theoryAction;
    QAction* coverageAction; // on and off with "&Teori"
    QAction* atMostAction;   // "Mindst/Højst x", on and off with its tool button
    QAction* intervalAction;
    QMenu* windowsMenu;
    QAction* sideBySideAction; // the open analysis windows side by side
    QMenu* helpMenu;
    QAction* guideAction;
    QAction* helpSeparator;
    QAction* aboutAction;

    // The client area's size as the results window fills it.
    QSize ClientSize() const;
    // Places the title picture for the window's outer size.
    void PlaceTitlePicture();
    // Rebuilds the view the flags name, after a copy of another view.
    void RestoreView();
    // Handles a released key the way the window's key preview does.
    void FormKeyUp(int key);

    // The windows it owns, and what they share.
    Lesson& TheLesson() { return m_lesson; }
    ResultsWindow& Results() { return *m_results; }
    AtMostWindow& AtMost() { return *m_atMost; }
    ModelDialog& ModelInput() { return *m_modelDialog; }
    ModelWindow& ModelDescription() { return *m_modelWindow; }
    CountDialog& CountInput() { return *m_countDialog; }
    ProgressWindow& Progress() { return *m_progress; }
    IntervalDialog& Interval() { return *m_interval; }
    StatisticsWindow& Statistics() { return *m_statistics; }
    TheoryWindow& Theory() { return *m_theory; }
    CoverageWindow& Coverage() { return *m_coverage; }
    HeadingDialog& HeadingInput() { return *m_headingDialog; }
    AboutBox& About() { return *m_about; }
    QPrinter& Printer() { return *m_printer; }
    QTextEdit& ClipboardCarrier() { return *clipboardBuffer; }
    CommandSwitches& Commands() { return m_commands; }
    ExportDialog& ExportChoice() { return *m_exportDialog; }
    OwnResultsDialog& OwnResults() { return *m_ownResults; }
    LessonFiles& Files() { return *m_files; }
    ViewZoom& Zoom() { return *m_zoom; }

    // Opens a lesson file as "Åbn" does (the command line, a dropped file).
    bool OpenLessonFile(const QString& path);
    // The caption, with the lesson file's name once there is one.
    void ShowCaption();
    // Rebuilds "Seneste filer" from the remembered list.
    void FillRecentMenu();

public slots:
    void OpenClicked();
    void SaveClicked();
    void SaveAsClicked();
    void ExportClicked();
    void PrintClicked();
    void Quit();
    void CopyOverviewClicked();
    void CopyResultsClicked();
    void CopyChartClicked();
    void Model1Clicked();
    void Model2Clicked();
    void Model3Clicked();
    void TrialRunClicked();
    void NewRunClicked();
    void OwnResultsClicked();
    void ContinueClicked();
    void RepeatClicked();
    void ResultsClicked();
    void OverviewClicked();
    void DetailedOverviewClicked();
    void BarChartClicked();
    void StatisticsClicked();
    void TheoryClicked();
    void CoverageClicked();
    void AtMostClicked();
    void SideBySideClicked();
    void HeadingClicked();
    // The results window's popup menu of overviews, from the keyboard.
    void OverviewMenuKey();
    void IntervalClicked();
    void GuideClicked();
    void AboutClicked();
    void ShowResultsWindow();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FormShow();
    void FormResize();
    void CreateWindows();
    void BindCommands();
    bool KeyPreviewSees(QWidget* widget) const;
    // "Statistik", "Teori" and the coverage window, those open, in that order.
    QList<AnalysisWindow*> OpenAnalysisWindows() const;
    // The lesson file a drag carries, if it carries one the window takes now.
    QString DroppedLessonFile(const QMimeData* data) const;

    Lesson& m_lesson;
    CommandSwitches m_commands;
    std::unique_ptr<QPrinter> m_printer;
    // Made before the windows that are handed them, released after them.
    std::unique_ptr<HeadingDialog> m_headingDialog;
    std::unique_ptr<ProgressWindow> m_progress;
    std::unique_ptr<ViewZoom> m_zoom;
    std::unique_ptr<WindowParts> m_parts;
    std::unique_ptr<AboutBox> m_about;
    std::unique_ptr<ModelDialog> m_modelDialog;
    std::unique_ptr<ModelWindow> m_modelWindow;
    std::unique_ptr<CountDialog> m_countDialog;
    std::unique_ptr<IntervalDialog> m_interval;
    std::unique_ptr<StatisticsWindow> m_statistics;
    std::unique_ptr<AtMostWindow> m_atMost;
    std::unique_ptr<TheoryWindow> m_theory;
    std::unique_ptr<CoverageWindow> m_coverage;
    std::unique_ptr<ExportDialog> m_exportDialog;
    std::unique_ptr<OwnResultsDialog> m_ownResults;
    std::unique_ptr<LessonFiles> m_files;
    // A child of the client area: Qt releases it with the window.
    ResultsWindow* m_results = nullptr;
    bool m_shown = false;
    // Keys whose press the key preview saw; only their release moves the
    // chart's reading line.
    QSet<int> m_keysPressedHere;
    bool m_resizing = false;
};
