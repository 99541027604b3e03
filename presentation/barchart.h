// The bar chart of a series and its reading line, drawn on PictureCanvas.
#pragma once

#include "shell/Zorvel_erkl.h"

class Canvas;

// CurrentView := 3; groups the frequency table into bar classes.
void GroupBarClasses();
// Fills (left, top, left + W, top + H) with the canvas brush and sets the
// chart font ("Courier New", bold, 12 points).
void PrepareDrawingPage(int left, int top, int W, int H);
// Draws the chart for a window of W x H. Only a screen drawing changes the
// geometry that the mouse and keys are tested against.
void DrawBarChart(int W, int H);
// Inverts the marker line at BarMarkerY (draws or erases it).
void ToggleBarMarker();
// Moves the marker by a virtual key code; any other key hides it.
void MoveBarMarker(int key);
// Mouse released at y: the left button places the marker, any other removes it.
void BarMarkerMouseUp(bool leftButton, int y);
