// A trial run: one experiment of the chosen model shown ball by ball.
#pragma once

#include "shell/Zorvel_erkl.h"

// Flags, the trial text in OutputLines and the experiment itself, for each
// model; `description` holds the model description lines.
void MakeTrialModel1(const StringList& description);
void MakeTrialModel2(const StringList& description);
void MakeTrialModel3(const StringList& description);
// Draws the trial picture of model 1 or 2 on PictureCanvas, on a page that
// PrepareDrawingPage has prepared.
void DrawTrialPicture(const StringList& description);
