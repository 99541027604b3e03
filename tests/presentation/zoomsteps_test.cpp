#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "presentation/zoomsteps.h"

namespace {

// Every step from one end to the other, as the keys walk them.
std::vector<int> WalkFrom(int percent, int (*step)(int))
{
    std::vector<int> seen{percent};
    for (int i = 0; i < 30; ++i) {
        const int next = step(seen.back());
        if (next == seen.back())
            break;
        seen.push_back(next);
    }
    return seen;
}

TEST(ZoomSteps, InAndOutWalkTheSameStepsBetweenTheEnds)
{
    const std::vector<int> up = WalkFrom(SmallestZoom, ZoomStepIn);
    std::vector<int> down = WalkFrom(LargestZoom, ZoomStepOut);
    EXPECT_EQ(up.front(), 50);
    EXPECT_EQ(up.back(), 400);
    std::reverse(down.begin(), down.end());
    EXPECT_EQ(up, down);
    // 100 % is on the way, and every step is larger than the one before.
    EXPECT_NE(std::find(up.begin(), up.end(), NormalZoom), up.end());
    for (size_t i = 1; i < up.size(); ++i)
        EXPECT_LT(up[i - 1], up[i]);
    // Small enough steps for a projector: never more than half again.
    for (size_t i = 1; i < up.size(); ++i)
        EXPECT_LE(up[i] * 2, up[i - 1] * 3) << up[i - 1] << " -> " << up[i];
}

TEST(ZoomSteps, NextStepFromAnyPercent)
{
    struct Case {
        int percent;
        int in;
        int out;
    };
    const Case cases[] = {
        {100, 110, 90}, {50, 67, 50},   {400, 400, 300}, {105, 110, 100},
        {10, 50, 50},   {900, 400, 400}, {67, 80, 50},   {199, 200, 175},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZoomStepIn(c.percent), c.in) << c.percent;
        EXPECT_EQ(ZoomStepOut(c.percent), c.out) << c.percent;
    }
}

TEST(ZoomSteps, ARememberedValueBecomesTheNearestStep)
{
    const std::pair<int, int> cases[] = {{100, 100}, {150, 150}, {0, 50}, {-20, 50}, {1000, 400},
                                         {120, 125}, {104, 100}, {68, 67}};
    for (const auto& [remembered, step] : cases)
        EXPECT_EQ(NearestZoomStep(remembered), step) << remembered;
}

TEST(ZoomSteps, APictureIsLaidOutInTheRoomTheZoomLeaves)
{
    struct Case {
        int shown;
        int percent;
        int least;
        int units;
    };
    const Case cases[] = {
        {1000, 100, 638, 1000}, // as it always was
        {500, 100, 638, 500},   // a small view is not made larger at 100 %
        {1000, 200, 0, 500},    // twice as large: half the units
        {1000, 50, 638, 2000},  // half as large: twice the units
        {1000, 400, 638, 638},  // never squeezed below the least room
        {500, 400, 638, 500},   // nor below what it had at 100 %
        {1280, 150, 638, 853},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoomedPictureLength(c.shown, c.percent, c.least), c.units)
            << c.shown << " at " << c.percent << " %";
}

TEST(ZoomSteps, ADialogTakesTheZoomAsFarAsTheScreenHasRoom)
{
    struct Case {
        const char* name;
        int percent;
        int width; // at `percent`
        int height;
        int expected;
    };
    // The room of a 1024 x 768 screen's work area inside a frame.
    const int roomWidth = 1008;
    const int roomHeight = 700;
    const Case cases[] = {
        {"fits at the zoom", 200, 762, 440, 200},
        {"too wide at 200 %", 200, 1316, 488, 153},
        {"too high at 200 %", 200, 600, 1400, 100},
        {"too high at 300 %", 300, 600, 1400, 150},
        {"exactly the room", 150, roomWidth, roomHeight, 150},
        {"zoomed out stays at 100 %", 67, 255, 147, 100},
        {"too large even at 100 %", 100, 2000, 300, 100},
        {"an empty dialog", 200, 0, 0, 200},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FittingDialogZoom(c.percent, c.width, c.height, roomWidth, roomHeight), c.expected) << c.name;
}

TEST(ZoomSteps, APictureIsDrawnForTheRoomOfItsView)
{
    struct Case {
        const char* name;
        int percent;
        int viewWidth;
        int viewHeight;
        int expected;
    };
    // A chart that needs 638 x 450 units.
    const Case cases[] = {
        {"room for the zoom", 150, 1280, 900, 150},
        {"too low at 200 % on 1024 x 768", 200, 1024, 657, 146},
        {"too narrow at 400 %", 400, 1280, 1900, 200},
        {"at 100 % as always", 100, 500, 300, 100},
        {"zoomed out as asked", 67, 500, 300, 67},
        {"a view too small even at 100 %", 150, 500, 300, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FittingPictureZoom(c.percent, c.viewWidth, c.viewHeight, 638, 450), c.expected) << c.name;
}

} // namespace
