// The embedded assets (title picture, icon, help document) live in the static
// window library, so they must be registered by hand once the application
// object exists, before any window reads them.
#pragma once

void InitZorvelResources();

// The windows ask for their fonts by the names they were designed with; point
// those names at installed faces of the same metrics, so labels fit their
// places ("MS Sans Serif" as a narrow sans face, "Courier" as the fixed-pitch
// face that "Courier New" resolves to).
void InstallFontSubstitutes();

// The toolkit's own texts (the print dialog, a field's context menu) in
// Danish, like every text of the program. Without the translation files they
// stay as the toolkit has them.
void InstallDanishToolkitTexts();
