#include "platform/Resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the generated resource file; it must be
// used outside any namespace.
static void RegisterAssets() { Q_INIT_RESOURCE(assets); }

void InitZorvelResources()
{
    static bool registered = false;
    if (registered)
        return;
    RegisterAssets();
    registered = true;
}
