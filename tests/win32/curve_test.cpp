// One curve across one band, drawn into the chart window's own client area.

#include <gtest/gtest.h>

#include "core/allocation.h"
#include "desk/desk.h"
#include "tests/win32/chart_driver.h"
#include "win32/curve.h"

namespace {

using charttest::Chart;

constexpr desk::Pixel kWhite = desk::rgb(255, 255, 255);

// A band from y 100 to 200: half 50, mid 150, amplitude 47.
struct CurveResult {
    int result = -1;
    std::size_t objectsBefore = 0;
    std::size_t objectsAfter = 0;
};

CurveResult drawBand(Chart& chart, int period, int phase, int left, int right)
{
    CurveResult r;
    chart.ui([&] {
        HWND window = win32::chart().mainWindow;
        HDC dc = GetDC(window);
        RECT area{0, 90, 700, 210};
        FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        r.objectsBefore = desk::current().gdi.count();
        r.result = win32::drawCycleCurve(dc, period, phase, RGB(255, 255, 255), PS_SOLID, left, 100,
                                         right, 200, 1);
        r.objectsAfter = desk::current().gdi.count();
        ReleaseDC(window, dc);
    });
    return r;
}

// The one column of the curve at x: the topmost and lowest drawn pixels.
std::pair<int, int> columnSpan(Chart& chart, int x)
{
    int top = -1, bottom = -1;
    for (int y = 90; y < 210; ++y)
        if (chart.pixel(x, y) == kWhite) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    return {top, bottom};
}

TEST(CurvePlotting, PointsLieWhereTheProgramsConstantsPutThem)
{
    Chart chart;
    CurveResult r = drawBand(chart, 23 * 22, 0, 0, 600);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.objectsAfter, r.objectsBefore) << "the pen is deleted";

    // A cycle's start is one pixel above the middle line, at 0 and again a period on.
    EXPECT_EQ(chart.pixel(0, 149), kWhite);
    EXPECT_NE(chart.pixel(0, 150), kWhite);
    EXPECT_EQ(chart.pixel(506, 149), kWhite);
    EXPECT_NE(chart.pixel(506, 150), kWhite);
    // The top a quarter period on, the bottom three quarters on, both two columns wide.
    for (int t : {126, 127})
        EXPECT_EQ(columnSpan(chart, t).first, 103) << t;
    for (int t : {379, 380})
        EXPECT_EQ(columnSpan(chart, t).second, 196) << t;
    for (int x = 0; x <= 600; ++x) {
        auto [top, bottom] = columnSpan(chart, x);
        ASSERT_GE(top, 103) << x;
        ASSERT_LE(bottom, 196) << x;
    }
}

TEST(CurvePlotting, NegativePhaseDrawsTheSameWaveAsOnePeriodOn)
{
    Chart chart;
    drawBand(chart, 28 * 22, -5 * 22, 50, 400);
    std::vector<std::pair<int, int>> negative;
    for (int x = 50; x <= 400; ++x)
        negative.push_back(columnSpan(chart, x));
    drawBand(chart, 28 * 22, 23 * 22, 50, 400);
    for (int x = 50; x <= 400; ++x)
        EXPECT_EQ(columnSpan(chart, x), negative[std::size_t(x - 50)]) << x;
}

TEST(CurvePlotting, NothingToDrawOrNoStorageStillReleasesThePen)
{
    Chart chart;
    CurveResult backwards = drawBand(chart, 506, 0, 300, 299);
    EXPECT_EQ(backwards.result, 1);
    EXPECT_EQ(backwards.objectsAfter, backwards.objectsBefore);
    EXPECT_EQ(columnSpan(chart, 300).first, -1);

    chart.ui([] { core::failNthAllocation(1); });
    CurveResult starved = drawBand(chart, 506, 0, 0, 600);
    chart.ui([] { core::resetAllocationSwitch(); });
    EXPECT_EQ(starved.result, 1);
    EXPECT_EQ(starved.objectsAfter, starved.objectsBefore);
    for (int x : {0, 126, 379})
        EXPECT_EQ(columnSpan(chart, x).first, -1) << x;
}

} // namespace
