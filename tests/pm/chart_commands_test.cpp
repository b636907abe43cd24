// Moving through time, the animation, the keys of accelerator table 1 and the menu's check
// marks, in the 640 x 400 client of the design's example (u 22, R 552, the current date at
// x 264) on Thursday 1 February 1996.

#include <gtest/gtest.h>

#include "desk/desk.h"
#include "desk/pmapi/palette.h"
#include "desk/tracking/menu_loop.h"
#include "tests/day.h"
#include "tests/dump_tree.h"
#include "tests/pm/chart_driver.h"

// RECTL lives in the global namespace, where the test's comparisons find it.
bool operator==(const RECTL& a, const RECTL& b)
{
    return a.xLeft == b.xLeft && a.yBottom == b.yBottom && a.xRight == b.xRight && a.yTop == b.yTop;
}

// gtest prints a RECTL through this when a comparison fails, in the order the expected rectangles
// are written: left, bottom, right, top.
std::ostream& operator<<(std::ostream& out, const RECTL& r)
{
    return out << "{" << r.xLeft << ", " << r.yBottom << ", " << r.xRight << ", " << r.yTop << "}";
}

namespace {

using desk::Key;
using pmtest::Chart;
using pmtest::CommandRecorder;

using testday::Day;
using testday::dayOf;

TEST(PmMoves, ADayScrollsOneDayAndPaintsOnlyTheUncoveredColumnsAndTheTwoMarks)
{
    Chart chart;
    chart.addPerson("Ann Lee", 1971, 6, 3);
    std::vector<desk::Pixel> before;
    for (int x = 0; x < 640; ++x)
        before.push_back(chart.pixel(x, 230));
    // Counted after the person was added, so that only the key's own paints are compared.
    std::size_t paints = chart.paintCount();
    chart.key(Key::Right);
    EXPECT_EQ(dayOf(chart.state().currentDate), (Day{2, 2, 1996}));
    // The strip the scroll uncovered, then the old current date's column (now at 242) and the
    // new one's, each wide enough for a month label; none reaches the bottom 26 rows.
    const RECTL expected[] = {{530, 26, 552, 400}, {214, 26, 271, 400}, {236, 26, 293, 400}};
    // One day is 22 wide: the strip runs from 552 - 22 = 530 to 552, and the old mark moves from
    // 264 to 242. Each mark's rectangle reaches 28 to the left of its column and 29 to the right,
    // so 242 gives 214 and 271. The loop compares by position, so the order of the paints counts
    // too.
    std::vector<RECTL> painted = chart.paintsSince(paints);
    ASSERT_EQ(painted.size(), std::size(expected));
    for (std::size_t i = 0; i < painted.size(); ++i)
        EXPECT_EQ(painted[i], expected[i]) << i;
    // The pixels moved 22 to the left, but for the marks, and the margin's lines stayed.
    for (int x = 34; x < 530; ++x)
        if (x != 242 && x != 264) {
            // The last x, 529, looks at 551, the last column inside the scroll rectangle. Columns
            // 242 and 264 are left out because one lost the current date's mark and the other
            // gained it.
            ASSERT_EQ(chart.pixel(x, 230), before[std::size_t(x) + 22]) << x;
        }
    for (int x = 0; x < 34; ++x)
        ASSERT_EQ(chart.pixel(x, 230), before[std::size_t(x)]) << x;
    // Only the new current date carries the yellow mark.
    EXPECT_EQ(chart.pixel(264, 86), desk::pmapi::pmColour(CLR_YELLOW));
    EXPECT_EQ(chart.pixel(242, 86), desk::pmapi::pmColour(CLR_PALEGRAY));
}

TEST(PmMoves, AYearMovePaintsTheWholeScrollRectangle)
{
    Chart chart;
    std::size_t paints = chart.paintCount();
    // A year is 365 * 22 = 8030 wide and the rectangle from 34 to 552 only 518, so nothing on show
    // can be kept by scrolling.
    chart.key(Key::PageDown);
    std::vector<RECTL> painted = chart.paintsSince(paints);
    ASSERT_FALSE(painted.empty());
    EXPECT_EQ(painted.front(), (RECTL{34, 26, 552, 400}));
}

TEST(PmMoves, TheStatusTextStaysWhileTheChartMoves)
{
    Chart chart;
    chart.moveTo(300, 150);
    const desk::Pixel yellow = desk::pmapi::pmColour(CLR_YELLOW);
    ASSERT_TRUE(chart.showsText(41, 8, "Intellectual", yellow));
    chart.key(Key::Insert);
    EXPECT_TRUE(chart.showsText(41, 8, "Intellectual", yellow));
}

// The dates themselves are the editions' alike (tests/editions).
TEST(PmMoves, AMovePastTheYearsADateCanHavePaintsNothing)
{
    Chart chart(9999, 12, 31);
    std::size_t paints = chart.paintCount();
    chart.key(Key::Right);
    chart.key(Key::PageUp);
    EXPECT_TRUE(chart.paintsSince(paints).empty());
}

// The check mark of an item of the Animation or Option menu, after that menu was opened
// with the mouse, as a person opens it.
bool checkedAfterOpening(Chart& chart, int title, int item)
{
    HWND frame = chart.frame();
    desk::Rect r;
    chart.ui([&] {
        desk::Desk& desk = desk::current();
        const desk::Window* w = desk.windows.find(desk::WindowId(frame));
        r = desk::menuItemRect(desk, desk::WindowId(frame), w->menu, title);
    });
    chart.driver.click({r.left + 4, r.top + 4});
    chart.driver.waitIdle();
    bool checked = false;
    chart.ui([&] {
        HWND menu = WinWindowFromID(frame, FID_MENU);
        // TRUE makes the menu bar look in its submenus too, where the items are. The answer is
        // masked with MIA_CHECKED, so other attributes do not disturb the comparison.
        checked = SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(USHORT(item), TRUE),
                                          MPFROMSHORT(MIA_CHECKED))) == MIA_CHECKED;
    });
    chart.key(Key::Escape);
    chart.key(Key::Escape);
    return checked;
}

TEST(PmMenu, CheckMarksFollowTheAnimationAndTheGrid)
{
    Chart chart;
    // At the start the animation is off and the grid on; commands 30 and 40 turn each to the
    // opposite.
    EXPECT_FALSE(checkedAfterOpening(chart, 2, 30));
    EXPECT_TRUE(checkedAfterOpening(chart, 3, 40));
    chart.command(30);
    chart.command(40);
    EXPECT_TRUE(checkedAfterOpening(chart, 2, 30));
    EXPECT_FALSE(checkedAfterOpening(chart, 3, 40));
}

TEST(PmAnimation, ARefusedTimerIsAWarningOfTheClientsClassAndLeavesTheItemUnchecked)
{
    Chart chart;
    chart.ui([] { desk::current().timers.refuse(true); });
    chart.command(30);
    const dump_test::Json dump = dump_test::parse(chart.driver.dump());
    EXPECT_NE(dump_test::windowOf(dump, "MessageBox", "Zidezevida"), nullptr);
    EXPECT_TRUE(chart.messageBoxShows(desk::BoxIcon::Warning));
    chart.key(Key::Enter);
    EXPECT_FALSE(checkedAfterOpening(chart, 2, 30));
}

TEST(PmAccelerators, EveryKeyOfTableOneGivesItsCommandAndOnlyWithItsModifiers)
{
    // Modifiers have to match, except that a letter takes Shift as well: P with Ctrl gives 10 with
    // or without Shift, while Right with Shift gives nothing.
    struct Press {
        Key key;
        desk::Modifiers modifiers;
        int command; // 0: none
    };
    const desk::Modifiers ctrl = desk::kControl, shift = desk::kShift;
    const Press presses[] = {
        {desk::letterKey('p'), ctrl, 10},
        {desk::letterKey('p'), ctrl | shift, 10},
        {desk::letterKey('d'), 0, 11},
        {desk::letterKey('d'), shift, 11},
        {desk::letterKey('t'), 0, 12},
        {desk::letterKey('t'), shift, 12},
        {desk::letterKey('s'), ctrl, 13},
        {desk::letterKey('s'), ctrl | shift, 13},
        {desk::letterKey('g'), ctrl, 40},
        {desk::letterKey('g'), ctrl | shift, 40},
        {desk::letterKey('a'), 0, 30},
        {desk::letterKey('a'), shift, 30},
        {desk::functionKey(3), 0, 14},
        {Key::Right, 0, 60},
        {Key::Left, 0, 61},
        {Key::Up, 0, 70},
        {Key::Down, 0, 71},
        {Key::Insert, 0, 80},
        {Key::Delete, 0, 81},
        {Key::PageUp, 0, 90},
        {Key::PageDown, 0, 91},
        // Person, Search and Grid want Ctrl; the plain letters are no keys of the table.
        {desk::letterKey('p'), 0, 0},
        {desk::letterKey('s'), 0, 0},
        {desk::letterKey('g'), 0, 0},
        // Nor does a plain letter act with Ctrl, nor a key with Shift.
        {desk::letterKey('t'), ctrl, 0},
        {Key::Right, shift, 0},
    };
    Chart chart;
    // F3 is among the keys and more keys follow it, so the recorder has to hold the commands back
    // from the chart: command 14 carried out would end the program.
    CommandRecorder recorder(chart);
    for (const Press& press : presses) {
        chart.key(press.key, press.modifiers);
        std::vector<int> expected;
        if (press.command != 0)
            expected.push_back(press.command);
        // The whole list is compared, so a key that gave its command twice fails as well.
        EXPECT_EQ(recorder.take(), expected)
            << "key " << int(press.key) << " modifiers " << int(press.modifiers);
    }
    // A character typed rather than pressed counts as well.
    chart.driver.type("D");
    chart.driver.waitIdle();
    EXPECT_EQ(recorder.take(), std::vector<int>{11});
}

TEST(PmProgram, F3AndAltF4EndTheProgramWithExitCodeZero)
{
    for (desk::Modifiers alt : {desk::Modifiers(0), desk::kAlt}) {
        // Each pass has a chart of its own, since the first one's program has ended. No modifier
        // goes with F3, and Alt goes with F4.
        Chart chart;
        chart.key(desk::functionKey(alt ? 4 : 3), alt);
        ASSERT_TRUE(chart.driver.finished()) << int(alt);
        EXPECT_EQ(chart.driver.exitCode(), 0);
    }
}

TEST(PmProgram, TheFrameHoldsItsClientAndItsMenuAsWindows)
{
    Chart chart;
    HWND frame = chart.frame(), client = chart.client();
    HWND menu = NULLHANDLE, parent = NULLHANDLE;
    chart.ui([&] {
        menu = WinWindowFromID(frame, FID_MENU);
        parent = WinQueryWindow(client, QW_PARENT);
    });
    EXPECT_EQ(parent, frame);
    EXPECT_NE(menu, NULLHANDLE);
    EXPECT_EQ(chart.driver.desk().input.focus, desk::WindowId(client));
    const dump_test::Json dump = dump_test::parse(chart.driver.dump());
    struct Expected {
        HWND window;
        const char* windowClass;
        const char* text;
        int id;
    };
    for (const Expected& e :
         {Expected{frame, "#1", "Zidezevida: Physical, Emotional, Intellectual", 0},
          Expected{client, "Zidezevida", "", 32776}, Expected{menu, "#4", "", 32773}}) {
        const dump_test::Json* entry = dump_test::windowWithHandle(dump, e.window);
        ASSERT_NE(entry, nullptr) << e.windowClass;
        EXPECT_EQ(entry->at("class"), e.windowClass);
        EXPECT_EQ(entry->at("text"), e.text) << e.windowClass;
        if (e.id != 0)
            EXPECT_EQ(entry->at("id"), e.id) << e.windowClass;
    }
}

} // namespace
