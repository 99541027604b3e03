#include <QApplication>

#include "shell/Zorvel_erkl.h"
#include "simulation/Vent.h"

int main(int argc, char* argv[])
{
    InitSharedState();
    QApplication app(argc, argv);
    Ventetid = new TVentetid;
    Ventetid->ShowProgress();
    return app.exec();
}
