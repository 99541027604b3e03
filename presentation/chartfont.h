// The font the analysis windows draw their charts in, on the screen, on
// paper and in a picture copy: 12-point "Courier New" in the style given.
#pragma once

#include "platform/canvas.h"

inline void SetAnalysisChartFont(Canvas& c, int style)
{
    c.Font.Name = "Courier New";
    c.Font.Size = 12;
    c.Font.Style = style;
    c.Font.Color = clBlack;
}
