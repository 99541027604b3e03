#include "chartpages.h"

#include "model/modeltext.h"
#include "simulation/trial.h"

void DrawBarChartPage(Canvas& c, const Lesson& lesson, BarMarker& marker, int width, int height)
{
    PrepareDrawingPage(c, 0, 0, width, height);
    DrawBarChartOnScreen(c, GroupBarClasses(lesson.CurrentSeries()), marker, lesson.CurrentModel(),
                         lesson.CurrentSeries(), width, height);
}

void DrawTrialPage(Canvas& c, const Lesson& lesson, int width, int height)
{
    PrepareDrawingPage(c, 0, 0, width, height);
    const Model& model = lesson.CurrentModel();
    DrawTrialPicture(c, model, lesson.LastTrial(), ModelDescriptionLines(model));
}
