// Moving through time, the animation, and the options' check marks.

#include <gtest/gtest.h>

#include "desk/desk.h"
#include "desk/winapi/commctrl.h"
#include "tests/day.h"
#include "tests/win32/chart_driver.h"
#include "win32/program.h"
#include "win32/resource_ids.h"

namespace {

using charttest::Chart;

// The colour of the mark at the current date, looked for five rows below the calendar's top.
constexpr desk::Pixel kYellow = desk::rgb(255, 255, 0);

using testday::Day;
using testday::dayOf;

// The main window's paints since `from`, as one region.
desk::Region paintedSince(Chart& chart, std::size_t from)
{
    // The log holds the paints of other windows as well, so entries are picked by window. `from`
    // is the log's length noted before the action under test.
    desk::Region painted;
    const desk::PaintLog& log = chart.driver.desk().paintLog;
    auto main = desk::WindowId(reinterpret_cast<std::uintptr_t>(chart.mainWindow()));
    for (std::size_t i = from; i < log.size(); ++i)
        if (log[i].window == main)
            painted.unite(log[i].region);
    return painted;
}

TEST(Moves, DayForwardScrollsOneDayAndRepaintsOnlyTheStripAndTheMarks)
{
    Chart chart;
    chart.addPerson("Ann Lee", 1971, 6, 3);
    win32::ChartGeometry g = chart.geometry();
    const int width = g.legendLeft - 1;
    // One row of pixels inside a band, saved before the move, to be compared with the same row
    // after it.
    std::vector<desk::Pixel> before;
    for (int x = 0; x < width; ++x)
        before.push_back(chart.pixel(x, g.bandTop(1) + 30));

    std::size_t paints = chart.driver.desk().paintLog.size();
    chart.command(win32::kCmdDayForward);
    EXPECT_EQ(dayOf(chart.state().currentDate), (Day{2, 2, 1996}));

    // The current date keeps its column on the screen; a move shifts the days beneath it.
    int current = g.daysBeforeCurrent() * g.dayWidth;
    // Scrolling to the left lays bare one day width at the right end, which has to be painted. The
    // two regions added below are the old mark, now one day width to the left, and the new one.
    desk::Region expected(desk::Rect{width - g.dayWidth, g.toolbarHeight, width, g.statusTop - 2});
    for (int x : {current - g.dayWidth, current}) {
        // As wide as a month label under the day, from a column of a full paint's parity.
        int left = x - 4 * 7;
        // An odd distance from the left column moves the edge one pixel left: with the column 100
        // wide, 131 becomes 130. Testing for not 0 also covers a negative distance, whose
        // remainder is -1.
        left -= (left - g.leftColumnWidth) % 2 != 0 ? 1 : 0;
        expected.unite(desk::Rect{left, g.toolbarHeight, x + 4 * 7 + 1, g.statusTop - 2});
    }
    // The regions must be equal, so painting too much fails as well as painting too little.
    EXPECT_EQ(paintedSince(chart, paints), expected);

    // Away from the repainted columns the picture is the old one, a day width to the left.
    for (int x = g.leftColumnWidth; x < width - g.dayWidth; ++x) {
        if (expected.contains({x, g.bandTop(1) + 30}))
            continue;
        // The loop ends one day width before the chart's right edge, which keeps x + dayWidth
        // inside the saved row.
        ASSERT_EQ(chart.pixel(x, g.bandTop(1) + 30), before[std::size_t(x + g.dayWidth)]) << x;
    }
    // The yellow mark stands on the new current date only.
    EXPECT_EQ(chart.pixel(current, g.calendarTop + 5), kYellow);
    EXPECT_NE(chart.pixel(current - g.dayWidth, g.calendarTop + 5), kYellow);
}

// The grid, the strip and the marks; curves join their pieces where each paint starts them.
TEST(Moves, ShowTheGridAsAFullRepaintOfTheNewDateShowsIt)
{
    Chart chart;
    const auto main = desk::WindowId(reinterpret_cast<std::uintptr_t>(chart.mainWindow()));
    auto client = [&] {
        desk::Bitmap pixels;
        chart.ui([&] { pixels = desk::current().windows.clientPixels(main); });
        return pixels;
    };
    // The commands run one after another on the same chart, so each starts from the date the last
    // one left.
    for (int command : {win32::kCmdDayForward, win32::kCmdDayBackward, win32::kCmdWeekForward,
                        win32::kCmdMonthBackward}) {
        SCOPED_TRACE(command);
        chart.command(command);
        // Read before repaint(), which would otherwise paint over whatever the scrolling got
        // wrong.
        desk::Bitmap moved = client();
        chart.repaint();
        desk::Bitmap full = client();
        ASSERT_EQ(moved.width(), full.width());
        // What scrolls; left of it a full paint's wide curves spill onto the column's edge.
        const win32::ChartGeometry g = chart.geometry();
        // Differences are counted over the picture, which gives one failure for each command and
        // not one for each pixel.
        int differing = 0;
        for (int y = 0; y < full.height(); ++y)
            for (int x = g.leftColumnWidth; x < full.width(); ++x)
                differing += moved.at(x, y) != full.at(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0);
    }
}

TEST(Moves, DoNotAddUpWhileNoPaintRuns)
{
    Chart chart;
    HWND main = chart.mainWindow();
    // A minimized window is not painted, and it is the paint that carries out a waiting move.
    chart.ui([main] { ShowWindow(main, SW_MINIMIZE); });
    chart.driver.waitIdle();
    chart.command(win32::kCmdDayForward);
    chart.command(win32::kCmdWeekForward);
    win32::ChartState s = chart.state();
    // The week has replaced the day: 7 is waiting, not 8, and the current date has not changed
    // yet.
    EXPECT_EQ(s.pendingMove, 7);
    EXPECT_EQ(dayOf(s.currentDate), (Day{1, 2, 1996}));

    chart.ui([main] { ShowWindow(main, SW_RESTORE); });
    chart.driver.waitIdle();
    // Restoring the window paints it, and that paint takes the 7 days from 1 to 8 February.
    EXPECT_EQ(dayOf(chart.state().currentDate), (Day{8, 2, 1996}));
}

// The steps themselves are the editions' alike (tests/editions).
TEST(Animation, TheButtonAndTheMenuShowItAndNoDayIsMarkedWhileItRuns)
{
    Chart chart;
    chart.key(desk::letterKey('a'));
    EXPECT_EQ(chart.buttonChecked(win32::kCmdCurveMoving), 1);
    EXPECT_TRUE(chart.menuChecked(win32::kCmdCurveMoving));
    chart.advance(300);

    win32::ChartGeometry g = chart.geometry();
    chart.repaint();
    for (int i = 0; i <= g.visibleDays; ++i)
        ASSERT_NE(chart.pixel(i * g.dayWidth, g.calendarTop + 5), kYellow) << i;

    chart.command(win32::kCmdCurveMoving);
    EXPECT_EQ(chart.buttonChecked(win32::kCmdCurveMoving), 0);
    EXPECT_FALSE(chart.menuChecked(win32::kCmdCurveMoving));
    int current = g.daysBeforeCurrent() * g.dayWidth;
    EXPECT_EQ(chart.pixel(current, g.calendarTop + 5), kYellow);
}

TEST(Animation, ARefusedTimerLeavesTheButtonUpAndTheItemUnchecked)
{
    Chart chart;
    chart.ui([] { desk::current().timers.refuse(true); });
    chart.command(win32::kCmdCurveMoving);
    chart.key(desk::Key::Enter); // closes the message box
    EXPECT_EQ(chart.buttonChecked(win32::kCmdCurveMoving), 0);
    EXPECT_FALSE(chart.menuChecked(win32::kCmdCurveMoving));
}

TEST(Options, MenuAndToolbarFollowGridAndSize)
{
    Chart chart;
    EXPECT_EQ(chart.buttonChecked(win32::kCmdSize2), 1);
    EXPECT_EQ(chart.buttonChecked(win32::kCmdGrid), 1);
    EXPECT_TRUE(chart.menuChecked(win32::kCmdGrid));
    EXPECT_TRUE(chart.menuChecked(win32::kCmdSize2));

    // The sizes exclude each other: choosing one must clear the check of the last, on the toolbar
    // and in the menu.
    chart.key(desk::digitKey(3));
    EXPECT_EQ(chart.state().curveSize, 3);
    EXPECT_EQ(chart.buttonChecked(win32::kCmdSize2), 0);
    EXPECT_EQ(chart.buttonChecked(win32::kCmdSize3), 1);
    EXPECT_FALSE(chart.menuChecked(win32::kCmdSize2));
    EXPECT_TRUE(chart.menuChecked(win32::kCmdSize3));

    chart.key(desk::letterKey('g'), desk::kControl);
    EXPECT_EQ(chart.state().gridOn, 0);
    EXPECT_FALSE(chart.menuChecked(win32::kCmdGrid));

    // Given twice, since choosing the size already in use must leave it checked and not turn it
    // off.
    chart.command(win32::kCmdSize2);
    chart.command(win32::kCmdSize2);
    EXPECT_EQ(chart.state().curveSize, 2);
    EXPECT_EQ(chart.buttonChecked(win32::kCmdSize2), 1);
    EXPECT_EQ(chart.buttonChecked(win32::kCmdSize3), 0);
    EXPECT_TRUE(chart.menuChecked(win32::kCmdSize2));
    EXPECT_FALSE(chart.menuChecked(win32::kCmdSize3));
}

TEST(Options, ClickingTheCheckedSizeButtonLeavesItChecked)
{
    Chart chart;
    RECT bar{};
    // The click below takes screen coordinates, as GetWindowRect gives them. The sum puts it 1 + 2
    // + 32 + 161 + 11 = 207 pixels from the toolbar's left edge, in the middle of a button 23
    // wide.
    chart.ui([&] { GetWindowRect(win32::chart().toolbar, &bar); });
    // Slot 11 starts after 2 pixels, four separators of 8 and seven buttons of 23.
    desk::Point at{bar.left + 1 + 2 + 4 * 8 + 7 * 23 + 11, bar.top + 1 + 2 + 11};
    // The first click falls on a button that is already down, and the second shows that the first
    // did not change how it answers.
    for (int i = 0; i < 2; ++i) {
        chart.driver.click(at);
        chart.driver.waitIdle();
        EXPECT_EQ(chart.state().curveSize, 2);
        EXPECT_EQ(chart.buttonChecked(win32::kCmdSize2), 1);
    }
    // Grid is a check button of its own: a click turns it and the grid off.
    chart.driver.click({at.x - 2 * 23, at.y});
    // The click was two buttons, 46 pixels, to the left of the size button, with no separator
    // between.
    chart.driver.waitIdle();
    EXPECT_EQ(chart.state().gridOn, 0);
    EXPECT_EQ(chart.buttonChecked(win32::kCmdGrid), 0);
}

TEST(Editions, PlainEditionKeepsTheSystemArrow)
{
    // The fourth argument is the main function to start, here that of the plain edition. Without
    // it, as below, the program has pointers of its own.
    Chart plain(1996, 2, 1, win32::wavelore32PlainMain);
    win32::ChartState s = plain.state();
    EXPECT_FALSE(s.ownPointers);
    EXPECT_EQ(s.calendarPointer, nullptr);
    Chart own;
    EXPECT_NE(own.state().calendarPointer, nullptr);
}

} // namespace
