// Creating and releasing the program's windows, in the one order that works:
// the results window makes itself a child of the main window, and the main
// window's first showing reads the about box's version label.
#pragma once

void CreateProgramWindows();
void DestroyProgramWindows();
