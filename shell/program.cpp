#include "shell/program.h"

#include <QString>

#include "platform/help.h"
#include "platform/resources.h"

void PrepareProgramResources()
{
    InitZorvelResources();
    InstallFontSubstitutes();
    Platform::SetHelpFile(QStringLiteral("Zorvel123.HLP"));
}
