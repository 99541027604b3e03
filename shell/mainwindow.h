// The main window: the frame with the menu bar, the title picture and the
// program caption. The results window lives in its client area.
#pragma once

#include <QMainWindow>
#include <QSet>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QTextEdit;
class QTimer;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    QWidget* clientArea;
    QLabel* titlePicture;
    QTextEdit* clipboardBuffer;
    QTimer* titleTimer;
    QMenuBar* mainMenu;

    QMenu* fileMenu;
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
    QAction* continueAction;
    QAction* repeatAction;
    QAction* resultsAction;
    QAction* overviewAction;
    QAction* barChartAction;
    QAction* statisticsAction;
    QAction* theoryAction;
    QAction* coverageAction; // on and off with "&Teori"
    QAction* atMostAction;   // "Mindst/Højst x", on and off with its tool button
    QAction* intervalAction;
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

public slots:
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
    void ContinueClicked();
    void RepeatClicked();
    void ResultsClicked();
    void OverviewClicked();
    void BarChartClicked();
    void StatisticsClicked();
    void TheoryClicked();
    void CoverageClicked();
    void AtMostClicked();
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

private:
    void FormShow();
    void FormResize();
    void ChooseModel(int modelNo, const char* prefix);
    bool KeyPreviewSees(QWidget* widget) const;
    bool m_shown = false;
    // Keys whose press the key preview saw; only their release moves the
    // chart's reading line.
    QSet<int> m_keysPressedHere;
    bool m_resizing = false;
};

extern MainWindow* g_mainWindow;
