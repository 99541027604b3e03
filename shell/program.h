// What the program needs before its main window: its names (under which its
// settings are kept), its compiled-in resources, the substitutes of the fonts
// it names and the help file.
#pragma once

void PrepareProgramResources();
