#include "shell/program.h"

#include "coverage/coveragewindow.h"
#include "interval/intervaldialog.h"
#include "model/modeldialog.h"
#include "model/modelwindow.h"
#include "platform/help.h"
#include "platform/resources.h"
#include "presentation/resultswindow.h"
#include "presentation/atmostwindow.h"
#include "shell/aboutbox.h"
#include "shell/mainwindow.h"
#include "shell/headingdialog.h"
#include "simulation/countdialog.h"
#include "simulation/progresswindow.h"
#include "statistics/statisticswindow.h"
#include "theory/theorywindow.h"

namespace {
template <typename T>
void Release(T*& window)
{
    delete window;
    window = nullptr;
}
} // namespace

void CreateProgramWindows()
{
    InitZorvelResources();
    InstallFontSubstitutes();
    Platform::SetHelpFile(QStringLiteral("Zorvel123.HLP"));
    g_mainWindow = new MainWindow;
    g_resultsWindow = new ResultsWindow(g_mainWindow->clientArea);
    g_aboutBox = new AboutBox;
    g_modelDialog = new ModelDialog;
    g_countDialog = new CountDialog;
    g_intervalDialog = new IntervalDialog;
    g_modelWindow = new ModelWindow;
    g_progressWindow = new ProgressWindow;
    g_statisticsWindow = new StatisticsWindow;
    g_headingDialog = new HeadingDialog;
    g_atMostWindow = new AtMostWindow;
    g_theoryWindow = new TheoryWindow;
    g_coverageWindow = new CoverageWindow;
}

void DestroyProgramWindows()
{
    Release(g_coverageWindow);
    Release(g_theoryWindow);
    Release(g_atMostWindow);
    Release(g_headingDialog);
    Release(g_statisticsWindow);
    Release(g_progressWindow);
    Release(g_modelWindow);
    Release(g_intervalDialog);
    Release(g_countDialog);
    Release(g_modelDialog);
    Release(g_aboutBox);
    g_resultsWindow = nullptr; // owned by the main window
    Release(g_mainWindow);
}
