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
    Zorvel_main = new TZorvel_main;
    Form1 = new TForm1(Zorvel_main->ClientArea);
    AboutBox = new TAboutBox;
    BtnBottomDlg = new TBtnBottomDlg;
    BtnBottomDlg1 = new TBtnBottomDlg1;
    BtnBottomDlg2 = new TBtnBottomDlg2;
    Model = new TModel;
    Ventetid = new TVentetid;
    StatForm = new TStatForm;
    Overskrif = new TOverskrif;
    Form6 = new TForm6;
    TeoriForm = new TTeoriForm;
    DaekningForm = new TDaekningForm;
}

void DestroyProgramWindows()
{
    Release(DaekningForm);
    Release(TeoriForm);
    Release(Form6);
    Release(Overskrif);
    Release(StatForm);
    Release(Ventetid);
    Release(Model);
    Release(BtnBottomDlg2);
    Release(BtnBottomDlg1);
    Release(BtnBottomDlg);
    Release(AboutBox);
    Form1 = nullptr; // owned by the main window
    Release(Zorvel_main);
}
