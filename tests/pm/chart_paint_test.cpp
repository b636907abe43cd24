// The PM chart's layout and picture, read back from the client's pixels. The client is the
// design's example, 640 x 400 with a 7 x 16 font: u 22, s 86, f 104, m 33, R 552, the current
// date at x 264. Thursday 1 February 1996 is the current date, so the first column is Saturday
// 20 January.

#include <chrono>
#include <cmath>

#include <gtest/gtest.h>

#include "desk/pmapi/palette.h"
#include "pm/resource_ids.h"
#include "tests/pm/chart_driver.h"

namespace {

using desk::pmapi::pmColour;
using pmtest::Chart;

const desk::Pixel kBlack = pmColour(CLR_BLACK);
const desk::Pixel kWhite = pmColour(CLR_WHITE);
const desk::Pixel kRed = pmColour(CLR_RED);
const desk::Pixel kGreen = pmColour(CLR_GREEN);
const desk::Pixel kPink = pmColour(CLR_PINK);
const desk::Pixel kYellow = pmColour(CLR_YELLOW);
const desk::Pixel kPaleGray = pmColour(CLR_PALEGRAY);
const desk::Pixel kDarkCyan = pmColour(CLR_DARKCYAN);

TEST(PmLayout, TheDesignsExampleComesOutOfItsFigures)
{
    pm::ChartGeometry g = pm::chartGeometry(7, 16, 640, 400);
    EXPECT_EQ(g.dayWidth, 22);
    EXPECT_EQ(g.stripHeight, 86);
    EXPECT_EQ(g.bandHeight, 104);
    EXPECT_EQ(g.margin, 33);
    EXPECT_EQ(g.legendLeft, 552);
    EXPECT_EQ(g.firstDayOffset(), -12);
    EXPECT_EQ(g.currentDayX(), 264);
    EXPECT_EQ(g.bandTop(0), 398);
    EXPECT_EQ(g.bandBottom(0), 294);
    EXPECT_EQ(g.bandBottom(2), 86);

    Chart chart;
    pm::ChartState s = chart.state();
    EXPECT_EQ(s.charWidth, 7);
    EXPECT_EQ(s.charHeight, 16);
    EXPECT_EQ(s.clientWidth, 640);
    EXPECT_EQ(s.clientHeight, 400);
}

TEST(PmPicture, EachBandHasItsEdgeZeroLineAndDashedHalfLines)
{
    Chart chart;
    // x 100 lies between two days; the dashes run from the margin at x 33, 6 on and 3 off.
    for (int y : {293, 189, 85})
        EXPECT_EQ(chart.pixel(100, y), kWhite) << y;
    for (int y : {345, 241, 137})
        EXPECT_EQ(chart.pixel(100, y), kDarkCyan) << y;
    for (int y : {320, 369}) {
        EXPECT_EQ(chart.pixel(100, y), kPaleGray) << y;
        EXPECT_EQ(chart.pixel(40, y), kBlack) << y;
    }
    EXPECT_EQ(chart.pixel(100, 330), kBlack);
}

// Days from birth to the first column, counted with the standard calendar.
int daysSince(int year, int month, int day)
{
    using namespace std::chrono;
    return (sys_days{1996y / January / 20} -
            sys_days{std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)})
        .count();
}

TEST(PmCurves, EveryColumnShowsTheSineOfItsDay)
{
    Chart chart;
    chart.addPerson("Alice", 1970, 5, 17);
    const int d = daysSince(1970, 5, 17);
    const int periods[] = {23, 28, 33};
    for (int band = 0; band < 3; ++band) {
        const int top = (3 - band) * 104 + 86;
        const int y0 = top - 104 + 2, y1 = top - 2, h = y1 - y0, mid = y0 + h / 2;
        const int width = periods[band] * 22, phase = (d % periods[band]) * 22;
        int lowest = 400, highest = -1;
        for (int x = 34; x < 552; ++x) {
            int y = int(std::sin((x + phase) * (2 * 3.141593 / width)) * (h / 2.0) + mid);
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
            // The grid and the band's lines are drawn over the curve.
            bool covered = x % 22 == 0 || y == top - 104 + 2 + 98 / 2 ||
                           y == top - 104 + 2 + 98 / 4 || y == top - 104 + 2 + 3 * 98 / 4;
            if (!covered) {
                ASSERT_EQ(chart.pixel(x, y), kGreen) << "band " << band << " x " << x;
            }
        }
        EXPECT_GE(lowest, y0) << band;
        EXPECT_LE(highest, y1) << band;
        // Band 0 shows a whole period: its curve reaches from 296 to 396, around 346.
        if (band == 0) {
            EXPECT_EQ(lowest, 296);
            EXPECT_GE(highest, 395);
            EXPECT_EQ(mid, 346);
        }
    }
}

TEST(PmCurves, AfterOtherPaintsTheyAreTheCurvesOfAFreshChart)
{
    // A band's points are kept from paint to paint and start over when the band changes: after
    // another size and moves either way, the chart paints what a chart started on the day it
    // ends on paints.
    auto withPeople = [](Chart& chart) {
        chart.addPerson("Alice", 1970, 5, 17);
        chart.addPerson("Bob Stone", 1961, 11, 2);
    };
    Chart moved;
    withPeople(moved);
    moved.setClientSize(700, 420);
    moved.setClientSize(640, 400);
    for (int i = 0; i < 3; ++i)
        moved.command(pm::kCmdDayForward);
    moved.command(pm::kCmdWeekBackward);
    // A scroll carries the grid's dashes with it: the whole client painted anew.
    moved.repaint();
    Chart fresh(1996, 1, 28);
    withPeople(fresh);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(moved.pixel(x, y), fresh.pixel(x, y)) << x << "," << y;
}

TEST(PmStrip, TicksAndDayNumbersMarkTheDaysSundaysInRed)
{
    Chart chart;
    // Monday 22 January at x 44, Sunday 28 January at x 176.
    EXPECT_EQ(chart.pixel(44, 83), kGreen); // the strip's top line lies over row 84
    EXPECT_EQ(chart.pixel(44, 69), kGreen);
    EXPECT_EQ(chart.pixel(44, 68), kBlack);
    EXPECT_EQ(chart.pixel(176, 68), kRed);
    EXPECT_EQ(chart.pixel(176, 67), kBlack);
    // Two-digit days start a whole character left of the tick, one-digit days half of one;
    // the baseline is 20 below the tick's end. The 1st has its month under it.
    EXPECT_TRUE(chart.showsText(37, 49, "22", kGreen));
    EXPECT_TRUE(chart.showsText(169, 48, "28", kRed));
    EXPECT_TRUE(chart.showsText(261, 49, "1", kGreen));
    EXPECT_TRUE(chart.showsText(349, 49, "5", kGreen));
    EXPECT_TRUE(chart.showsText(236, 29, "02/1996", kGreen));
}

TEST(PmStrip, TheCurrentDateHasAYellowLongDashOnlyWithTheAnimationOff)
{
    Chart chart;
    // From the strip's top upwards: long dashes of 12 with gaps of 4, short ones 6 and 3.
    EXPECT_EQ(chart.pixel(264, 86), kYellow);
    EXPECT_EQ(chart.pixel(264, 97), kBlack);
    EXPECT_EQ(chart.pixel(242, 86), kPaleGray);
    chart.command(30);
    EXPECT_EQ(chart.state().animating, 1);
    EXPECT_EQ(chart.pixel(264, 86), kPaleGray);
    EXPECT_EQ(chart.pixel(264, 90), kBlack);
}

TEST(PmPicture, WithoutTheGridOnlyTheCurvesAreDashed)
{
    Chart chart;
    // The fifth person is the first with a dashed curve (long dashes).
    for (int i = 0; i < 5; ++i)
        chart.addPerson(std::string(1, char('A' + i)), 1960 + i, 1 + i, 10 + i);
    chart.command(40);
    EXPECT_EQ(chart.state().gridOn, 0);
    EXPECT_EQ(chart.pixel(264, 86), kBlack);
    EXPECT_EQ(chart.pixel(100, 320), kBlack);
    // The zero lines and band edges run unbroken, the ticks are whole.
    for (int x = 34; x < 552; ++x) {
        ASSERT_EQ(chart.pixel(x, 137), kDarkCyan) << x;
        ASSERT_EQ(chart.pixel(x, 189), kWhite) << x;
    }
    for (int y = 69; y < 84; ++y)
        EXPECT_EQ(chart.pixel(44, y), kGreen) << y;
}

TEST(PmPicture, EachBandsLabelsEndFourLeftOfTheMarginAndShowAHalf)
{
    Chart chart;
    // "+\xAB" in code page 437; 14 wide, so each starts at 33 - 4 - 14. Band 0's quarter of
    // 98 is 24.
    for (int bottom : {294, 190, 86}) {
        EXPECT_TRUE(chart.showsText(15, bottom + 24 - 3, "-\u00BD", kGreen)) << bottom;
        EXPECT_TRUE(chart.showsText(15, bottom + 49 - 3, " 0", kGreen)) << bottom;
        EXPECT_TRUE(chart.showsText(15, bottom + 73 - 3, "+\u00BD", kGreen)) << bottom;
    }
}

TEST(PmLegend, InitialsOfOneAndTwoWordNamesWithTheirLine)
{
    Chart chart;
    chart.addPerson("Alice", 1970, 5, 17);
    chart.addPerson("Bob Stone", 1980, 3, 2);
    // Newest first, 20 rows apart from 26 below the top, at R + cw + 2.
    EXPECT_TRUE(chart.showsText(561, 374, "BS", kYellow));
    EXPECT_TRUE(chart.showsText(561, 354, "A ", kYellow));
    // Bob has the second slot pair (solid, pink), Alice the first (solid, green).
    for (int x = 561 + 38; x <= 561 + 70; ++x) {
        ASSERT_EQ(chart.pixel(x, 380), kPink) << x;
        ASSERT_EQ(chart.pixel(x, 360), kGreen) << x;
    }
    EXPECT_EQ(chart.pixel(561 + 71, 380), kBlack);
}

TEST(PmPicture, ClientsTooSmallForTheChartPaintWithoutAFault)
{
    struct Size {
        int width, height;
    };
    // Narrower than the margin and the legend; lower than the strip; hardly there.
    const Size sizes[] = {{100, 300}, {640, 60}, {30, 20}, {1, 1}};
    Chart chart;
    chart.addPerson("Alice", 1970, 5, 17);
    chart.addPerson("Bob Stone", 1980, 3, 2);
    for (Size size : sizes) {
        chart.setClientSize(size.width, size.height);
        chart.repaint();
        chart.key(desk::Key::Right);
        ASSERT_FALSE(chart.driver.crashed()) << size.width << " x " << size.height;
        EXPECT_EQ(chart.state().clientWidth, size.width);
    }
}

} // namespace
