/*
 * Moves a zoom percentage along one sorted table of steps and works out how far a dialog or
 * picture can follow it in the space there is. Nothing is kept between calls; the sizing functions
 * multiply as long long, so large lengths do not overflow before the division.
 */
#include "presentation/zoomsteps.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

// The binary searches below need this in ascending order.
constexpr int Steps[] = {50, 67, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};

} // namespace

int ZoomStepIn(int percent)
{
    // upper_bound passes over an equal step, so 100 gives 110.
    const int* next = std::upper_bound(std::begin(Steps), std::end(Steps), percent);
    return next == std::end(Steps) ? LargestZoom : *next;
}

int ZoomStepOut(int percent)
{
    const int* next = std::lower_bound(std::begin(Steps), std::end(Steps), percent);
    return next == std::begin(Steps) ? SmallestZoom : *(next - 1);
}

int NearestZoomStep(int percent)
{
    int nearest = NormalZoom;
    // A tie keeps the earlier candidate: 85 gives 80, while 105 stays at 100.
    for (int step : Steps)
        if (std::abs(step - percent) < std::abs(nearest - percent))
            nearest = step;
    return nearest;
}

int ZoomedPictureLength(int shown, int percent, int least)
{
    const int zoomed = static_cast<int>(static_cast<long long>(shown) * NormalZoom / std::max(percent, 1));
    if (percent <= NormalZoom)
        return zoomed;
    // With 600 pixels shown at 200 % and a least of 400, zoomed is 300 and the result 400.
    return std::max(zoomed, std::min(shown, least));
}

int FittingDialogZoom(int percent, int width, int height, int roomWidth, int roomHeight)
{
    long long fitting = percent;
    // At 200 %, a width of 1000 in a room of 800 gives 160.
    if (width > roomWidth && width > 0)
        fitting = std::min(fitting, static_cast<long long>(percent) * std::max(roomWidth, 0) / width);
    if (height > roomHeight && height > 0)
        fitting = std::min(fitting, static_cast<long long>(percent) * std::max(roomHeight, 0) / height);
    return static_cast<int>(std::max<long long>(NormalZoom, fitting));
}

int FittingPictureZoom(int percent, int viewWidth, int viewHeight, int leastWidth, int leastHeight)
{
    if (percent <= NormalZoom)
        return percent;
    long long fitting = percent;
    if (leastWidth > 0)
        fitting = std::min(fitting, static_cast<long long>(std::max(viewWidth, 0)) * NormalZoom / leastWidth);
    if (leastHeight > 0)
        fitting = std::min(fitting, static_cast<long long>(std::max(viewHeight, 0)) * NormalZoom / leastHeight);
    return static_cast<int>(std::max<long long>(NormalZoom, fitting));
}
