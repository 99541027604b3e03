// The embedded assets (title picture, icon, help document) live in the static
// window library, so they must be registered by hand once the application
// object exists, before any window reads them.
#pragma once

void InitZorvelResources();
