// The chart's regions as the pointer finds them: status texts, pointer shapes, clicks, and the
// toolbar's tooltips.

#include <gtest/gtest.h>

#include "desk/winapi/vfw.h"
#include "tests/win32/regions/regions_driver.h"
#include "win32/program.h"
#include "win32/resource_ids.h"

namespace {

using charttest::Chart;
using namespace regionstest;

// Each of these texts is compared whole with what statusText reads back, so a changed space or
// full stop in the program's string fails the walk.
constexpr char kCalendarText[] =
    "Calendar: Sundays in red, current date in yellow. Click here to specify a date to go to.";
constexpr char kSearchText[] = "Click left mouse button here to launch Search ...";
constexpr char kPeopleText[] = "Initials and related curve types. Click here to add/remove people.";

// The first four values index the shapes array in walkRegions, so their order must match it.
// Unchanged has no entry there and has to be tested for before indexing.
enum class Shape { Arrow, Calendar, Search, People, Unchanged };

// One stop of the pointer and what must be read back there. The point is in client coordinates,
// and where only labels a failure.
struct Step {
    const char* where;
    int x, y;
    const char* text;
    Shape shape;
};

// A walk over the regions and their dividing lines; on a line the shape stays as it was.
std::vector<Step> regionWalk(const win32::ChartGeometry& g)
{
    // Halfway between the left column and the legend, so the band steps cross horizontal lines
    // only and no vertical edge disturbs them.
    const int chartX = (g.leftColumnWidth + g.legendLeft) / 2;
    const int legendY = g.toolbarHeight + 20;
    // The order of the steps matters where a shape is Unchanged, because such a step is checked
    // against the shape left by the step before it. The left column's edge comes straight after
    // the calendar strip and so must still show the calendar's pointer. After an Arrow step the
    // same check could not tell a kept pointer from one reset to the arrow.
    return {
        {"top band", chartX, g.toolbarHeight + 5, "Physical curves", Shape::Arrow},
        {"top band's lower edge", chartX, g.bandTop(1), " ", Shape::Arrow},
        {"middle band", chartX, g.bandTop(1) + 1, "Emotional curves", Shape::Arrow},
        {"lowest band", chartX, g.bandTop(2) + 1, "Intellectual curves", Shape::Arrow},
        {"lowest band, over the gap", chartX, g.calendarTop - 1, "Intellectual curves",
         Shape::Arrow},
        {"strip's top edge", chartX, g.calendarTop, " ", Shape::Arrow},
        {"calendar strip", chartX, g.calendarTop + 1, kCalendarText, Shape::Calendar},
        {"left column's edge", g.leftColumnWidth, g.calendarTop + 10, " ", Shape::Unchanged},
        {"below the labels", g.leftColumnWidth - 1, g.calendarTop + 10, kSearchText, Shape::Search},
        {"left column at the strip's edge", 5, g.calendarTop, " ", Shape::Unchanged},
        {"chart's last column", g.legendLeft - 1, legendY, " ", Shape::Unchanged},
        {"amplitude labels", 5, g.calendarTop - 1, "Amplitude of curves", Shape::Arrow},
        {"legend", g.legendLeft, legendY, kPeopleText, Shape::People},
        {"chart's last but one column", g.legendLeft - 2, legendY, "Physical curves", Shape::Arrow},
    };
}

// Moves through every step in one window without resetting anything between them. With ownPointers
// false the texts are checked just the same, but the shape must be the arrow at each step.
void walkRegions(Chart& chart, bool ownPointers)
{
    win32::ChartState s = chart.state();
    // Entry 0 is the arrow, and the rest follow the order of Shape.
    const int shapes[] = {0, shapeOf(s.calendarPointer), shapeOf(s.searchPointer),
                          shapeOf(s.peoplePointer)};
    // Starting from the shape on the screen gives expected a true value even if the first step
    // were an Unchanged one.
    int expected = pointerShape(chart);
    for (const Step& step : regionWalk(chart.geometry())) {
        moveTo(chart, step.x, step.y);
        // The plain edition keeps its class's arrow throughout.
        if (!ownPointers)
            expected = 0;
        else if (step.shape != Shape::Unchanged)
            expected = shapes[int(step.shape)];
        // The text is a single blank on a dividing line, not an empty string, so a line differs
        // from a status bar that was never written.
        EXPECT_EQ(statusText(chart), step.text) << step.where;
        EXPECT_EQ(pointerShape(chart), expected) << step.where;
    }
}

TEST(PointerRegions, EachRegionHasItsTextAndShapeAndTheDividingLinesTheBlank)
{
    Chart chart;
    walkRegions(chart, true);
}

TEST(PointerRegions, ThePlainEditionShowsTheSameTextsWithTheArrow)
{
    // The last argument picks the program's entry point; the walk and its expected texts are
    // shared with the test above.
    Chart chart(1996, 2, 1, win32::wavelore32PlainMain);
    walkRegions(chart, false);
}

TEST(PointerRegions, TheMovieCornerKeepsThePointerAndTheLegendAboveItIsThePeoples)
{
    Chart chart;
    win32::ChartState s = chart.state();
    // Without the movie window there is no corner to measure, so the test is skipped rather than
    // failed.
    if (s.movieWindow == nullptr)
        GTEST_SKIP() << "no wavelore.avi beside the tests";
    win32::ChartGeometry g = chart.geometry();
    // The lambda fills dest by reference and the corner is computed from it below, so the message
    // has to be answered before ui returns.
    RECT dest{};
    chart.ui(
        [&] { SendMessage(s.movieWindow, MCIWNDM_GET_DEST, 0, reinterpret_cast<LPARAM>(&dest)); });
    // Left of the movie window, which takes the pointer itself.
    const int x = g.legendLeft + 1, corner = g.statusTop - (dest.bottom - dest.top) - 6;
    moveTo(chart, x, corner);
    EXPECT_EQ(statusText(chart), kPeopleText);
    EXPECT_EQ(pointerShape(chart), shapeOf(s.peoplePointer));
    moveTo(chart, x, corner + 1);
    EXPECT_EQ(statusText(chart), "Movie corner");
    EXPECT_EQ(pointerShape(chart), shapeOf(s.peoplePointer));
}

// A point of the top band that the search dialog leaves uncovered.
desk::Point uncoveredBandPoint(Chart& chart)
{
    win32::ChartGeometry g = chart.geometry();
    // A negative x means that no free point was found; the caller asserts on it before moving the
    // pointer.
    desk::Point found{-1, -1};
    chart.ui([&] {
        HWND main = win32::chart().mainWindow;
        // Both ends of the band are tried, since the dialog may cover one of them. The check on
        // found.x below makes the first free one win.
        for (int x : {g.leftColumnWidth + 2, g.legendLeft - 3}) {
            POINT p{x, g.toolbarHeight + 5};
            ClientToScreen(main, &p);
            // WindowFromPoint wants screen coordinates, hence the conversion above, while the
            // point returned stays in client coordinates for moveTo.
            if (WindowFromPoint(p) == main && found.x < 0)
                found = {x, g.toolbarHeight + 5};
        }
    });
    return found;
}

TEST(PointerRegions, WhileAnotherWindowIsActiveOnlyThePlainEditionUpdatesTheStatusLine)
{
    for (bool plain : {false, true}) {
        SCOPED_TRACE(plain ? "wavelore32-plain" : "wavelore32");
        Chart chart(1996, 2, 1, plain ? win32::wavelore32PlainMain : win32::wavelore32Main);
        win32::ChartGeometry g = chart.geometry();
        // The pointer first rests on the calendar strip, so the status line holds a region's text
        // that the dialog's opening must replace.
        moveTo(chart, g.leftColumnWidth + 10, g.calendarTop + 10);
        chart.key(desk::letterKey('s'), desk::kControl);
        ASSERT_NE(chart.state().searchDialog, nullptr);
        // The focus went to the dialog.
        EXPECT_EQ(statusText(chart), "Ready");

        desk::Point band = uncoveredBandPoint(chart);
        ASSERT_GE(band.x, 0) << "the search dialog covers the top band";
        moveTo(chart, band.x, band.y);
        // The same move gives different texts: the plain edition follows the pointer, while the
        // other keeps what the loss of focus wrote.
        EXPECT_EQ(statusText(chart), plain ? "Physical curves" : "Ready");
        EXPECT_EQ(pointerShape(chart), 0);
    }
}

TEST(Clicks, EachRegionGivesItsCommandUpToTheLegendsEdge)
{
    Chart chart;
    win32::ChartGeometry g = chart.geometry();
    const int bandY = g.toolbarHeight + 5;

    // The chart's last column shows a blank status text, yet a click there still counts as one in
    // the bands.
    clickAt(chart, g.legendLeft - 1, bandY);
    EXPECT_EQ(chart.state().animating, 1) << "a click in the bands starts the animation";
    // Clicks and status texts differ here: at legendLeft the status bar already names the people,
    // but a click does nothing until one column further right.
    clickAt(chart, g.legendLeft, bandY);
    EXPECT_EQ(chart.state().animating, 1) << "the legend's edge is no region";
    clickAt(chart, g.leftColumnWidth + 1, bandY);
    EXPECT_EQ(chart.state().animating, 0) << "another click stops it";

    clickAt(chart, 5, g.calendarTop - 1);
    clickAt(chart, 5, g.calendarTop);
    // Checked once for both clicks above, on the last row of the labels and on the dividing line;
    // one row lower the search dialog opens.
    EXPECT_EQ(chart.state().searchDialog, nullptr) << "the amplitude labels are no region";
    EXPECT_EQ(chart.state().helpContext, win32::kNoHelpContext);
    clickAt(chart, 5, g.calendarTop + 1);
    EXPECT_NE(chart.state().searchDialog, nullptr);
}

TEST(Clicks, TheStripAndTheLegendOpenTheirDialogs)
{
    struct Case {
        const char* where;
        int x, y;
        int dialog;
    };
    Chart chart;
    win32::ChartGeometry g = chart.geometry();
    const Case cases[] = {
        {"calendar strip", g.legendLeft - 1, g.calendarTop + 1, win32::kGoToDateDialogId},
        {"legend", g.legendLeft + 1, g.toolbarHeight + 20, win32::kPersonDialogId},
    };
    for (const Case& c : cases) {
        clickAt(chart, c.x, c.y);
        // The help context holds the id of the open dialog, which tells the two dialogs apart
        // without looking for their windows.
        EXPECT_EQ(chart.state().helpContext, c.dialog) << c.where;
        // The dialog must be gone before the next case clicks the main window.
        chart.key(desk::Key::Escape);
    }
}

TEST(Tooltips, EachButtonShowsItsTipAfterTheHoverDelay)
{
    struct Case {
        // The numbers have gaps, such as 4, 5 and 8, so a row's position in the table is not its
        // button's index.
        int index; // of the button among the toolbar's slots
        const char* tip;
    };
    const Case cases[] = {
        {1, "Add/Remove a person (Ctrl+P)"},
        {2, "Goes to a date (D)"},
        {3, "Searches for dates (Ctrl+S)"},
        {6, "Back to today (T)"},
        {7, "Toggles auto curve moving (A)"},
        {9, "Toggles grid (Ctrl+G)"},
        {10, "Curve size: thin (1)"},
        {11, "Curve size: medium (2)"},
        {12, "Curve size: thick (3)"},
        {14, "Help topics (F1)"},
        {15, "About Wavelore"},
    };
    Chart chart;
    win32::ChartGeometry g = chart.geometry();
    for (const Case& c : cases) {
        // The driver takes screen points, as buttonCentre gives them, unlike moveTo with its
        // client points.
        chart.driver.move(buttonCentre(chart, c.index));
        // Nothing may show after 400 ms, and the tip must be there at 500, so the delay lies
        // between the two.
        chart.advance(400);
        EXPECT_EQ(tooltip(chart), "") << c.tip << ": too early";
        chart.advance(100);
        EXPECT_EQ(tooltip(chart), c.tip);
        // Off the toolbar the tip goes.
        moveTo(chart, g.leftColumnWidth + 10, g.toolbarHeight + 20);
        chart.advance(100);
        EXPECT_EQ(tooltip(chart), "") << c.tip << ": still shown";
    }
}

TEST(Tooltips, TheNextButtonsTipFollowsAtOnceAndAPressTakesItAway)
{
    Chart chart;
    win32::ChartGeometry g = chart.geometry();
    // The strip has a pointer of its own, so finding the arrow over the toolbar afterwards proves
    // that the shape was changed.
    moveTo(chart, g.leftColumnWidth + 10, g.calendarTop + 10);
    chart.driver.move(buttonCentre(chart, 1));
    chart.advance(500);
    EXPECT_EQ(pointerShape(chart), 0) << "the toolbar has the arrow";
    // The clock is not advanced here: with one tip already up, the next button's must appear
    // without a new delay.
    chart.driver.move(buttonCentre(chart, 2));
    chart.driver.waitIdle();
    EXPECT_EQ(tooltip(chart), "Goes to a date (D)");

    chart.driver.move(buttonCentre(chart, 9));
    chart.driver.waitIdle();
    chart.driver.click(buttonCentre(chart, 9));
    chart.driver.waitIdle();
    EXPECT_EQ(tooltip(chart), "");
    // The press did its command too, so the tip was not lost to a click that missed the button.
    EXPECT_EQ(chart.state().gridOn, 0);
    // Twice the time that brought up the first tip, with the pointer still on the pressed button.
    chart.advance(1000);
    EXPECT_EQ(tooltip(chart), "") << "a pressed button's tip comes back only after another's";
}

TEST(Tooltips, NoTipShowsWhileAnotherWindowIsActive)
{
    Chart chart;
    chart.key(desk::letterKey('s'), desk::kControl);
    ASSERT_NE(chart.state().searchDialog, nullptr);
    chart.driver.move(buttonCentre(chart, 1));
    // Looking every 100 ms up to a full second also catches a tip that appears briefly and goes
    // again.
    for (int i = 0; i < 10; ++i) {
        chart.advance(100);
        EXPECT_EQ(tooltip(chart), "") << (i + 1) * 100 << " ms";
    }
}

} // namespace
