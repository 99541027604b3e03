/*
 * Builds the program's windows into their global pointers and takes them down again in the reverse
 * order. Resources, font substitutes and the help file are set up before the first window exists.
 */
#include "shell/Program.h"

#include "coverage/Daekning.h"
#include "interval/Unit4.h"
#include "model/Unit2.h"
#include "model/Unit5.h"
#include "platform/Help.h"
#include "platform/Resources.h"
#include "presentation/Unit1.h"
#include "presentation/Unit6.h"
#include "shell/About.h"
#include "shell/Mainunit.h"
#include "shell/Overskr.h"
#include "simulation/Unit3.h"
#include "simulation/Vent.h"
#include "statistics/Statunit.h"
#include "theory/Teori.h"

namespace {
template <typename T>
void Release(T*& window)
{
    // Deleting a null pointer does nothing, so a repeated release is harmless.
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
    // Needs the main window's client area, so the main window has to be created first.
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
    // Only the pointer is cleared, before its owner goes; deleting the form here as well would
    // break that ownership.
    Form1 = nullptr; // owned by the main window
    Release(Zorvel_main);
}
