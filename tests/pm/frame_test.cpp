// The PM program's frame in its own look: where its parts lie and what the mouse finds there,
// the system's keys for the window menu's commands, the menu with every text, id, separator
// and sub-menu, and the menu's mnemonics.

#include <gtest/gtest.h>

#include "desk/desk.h"
#include "desk/frame.h"
#include "desk/screen.h"
#include "desk/window_manager.h"
#include "tests/dump_tree.h"
#include "tests/pm/chart_driver.h"

namespace {

using desk::HitCode;
using pmtest::Chart;

// Looks the frame up afresh on each call, so a test that calls it again after a key or click reads
// the state as it is then. The result of the search is used unchecked: the frame must still exist.
const desk::Window& frameOf(Chart& chart)
{
    return *chart.driver.desk().windows.find(desk::WindowId(chart.frame()));
}

TEST(PmFrame, ItsPartsLieWhereTheLookPutsThem)
{
    Chart chart; // the client 640 x 400, so the frame 648 x 448
    const desk::Window& w = frameOf(chart);
    ASSERT_EQ(w.rect.width(), 648);
    ASSERT_EQ(w.rect.height(), 448);
    desk::Desk& desk = chart.driver.desk();
    // In the frame's own coordinates. From the top: a border of 4, the title bar of 20 and the
    // menu bar of 20 give 44; the client's 400 rows end at 444, and the lower border of 4 makes up
    // the 448.
    EXPECT_EQ(desk::clientArea(desk, w), (desk::Rect{4, 44, 644, 444}));
    // The menu window lies over the bar, between the title bar and the client.
    HWND menu = NULLHANDLE;
    chart.ui([&] { menu = WinWindowFromID(chart.frame(), FID_MENU); });
    // In screen coordinates, hence the frame's corner is added. The bar's rows 24 to 43 end just
    // where the client starts.
    EXPECT_EQ(desk.windows.screenRect(desk::WindowId(menu)),
              desk::Rect::fromSize(w.rect.left + 4, w.rect.top + 24, 640, 20));

    struct Case {
        desk::Point at; // in the frame
        HitCode hit;
    };
    // Right and lower edges are exclusive, so most boundaries are tested by the last pixel of one
    // part and the first of the next: the system menu ends at x 23 and the caption starts at 24.
    // On the border, a corner reaches 20 pixels along each side: {19, 1} is still TopLeft, {20, 1}
    // is Top.
    const Case cases[] = {
        {{10, 10}, HitCode::SystemMenu},
        {{23, 23}, HitCode::SystemMenu},
        {{24, 10}, HitCode::Caption},
        {{300, 10}, HitCode::Caption},
        {{603, 10}, HitCode::Caption},
        {{604, 10}, HitCode::MinimizeButton},
        {{623, 10}, HitCode::MinimizeButton},
        {{624, 10}, HitCode::MaximizeButton},
        {{643, 23}, HitCode::MaximizeButton},
        {{100, 30}, HitCode::Menu},
        {{100, 44}, HitCode::Client},
        {{2, 2}, HitCode::TopLeft},
        {{19, 1}, HitCode::TopLeft},
        {{1, 19}, HitCode::TopLeft},
        {{20, 1}, HitCode::Top},
        {{1, 200}, HitCode::Left},
        {{646, 200}, HitCode::Right},
        {{646, 446}, HitCode::BottomRight},
        {{300, 446}, HitCode::Bottom},
        {{2, 434}, HitCode::BottomLeft},
        {{640, 1}, HitCode::TopRight},
    };
    for (const Case& c : cases)
        EXPECT_EQ(desk::frameHitTest(desk, w, c.at), c.hit) << c.at.x << ", " << c.at.y;
}

// Each key starts from the state the one before it left, so the order matters: Alt+F5 is tried
// once from the icon and once from the maximized frame.
TEST(PmFrame, AltWithAFunctionKeyGivesTheWindowMenusCommand)
{
    Chart chart;
    auto state = [&] { return frameOf(chart).showState; };
    chart.key(desk::functionKey(9), desk::kAlt);
    EXPECT_EQ(state(), desk::ShowState::Minimized);
    EXPECT_EQ(frameOf(chart).rect.bottom, desk::kDefaultScreenSize.height - 4)
        << "at the foot of the screen";
    chart.key(desk::functionKey(5), desk::kAlt);
    EXPECT_EQ(state(), desk::ShowState::Normal);
    EXPECT_EQ(chart.state().clientWidth, 640);
    chart.key(desk::functionKey(10), desk::kAlt);
    EXPECT_EQ(state(), desk::ShowState::Maximized);
    // The maximized client is as wide as the screen, so the side borders take nothing from it.
    EXPECT_EQ(chart.state().clientWidth, desk::kDefaultScreenSize.width);
    chart.key(desk::functionKey(5), desk::kAlt);
    EXPECT_EQ(state(), desk::ShowState::Normal);
}

TEST(PmFrame, TheMinimiseButtonLeavesTheIconAndADoubleClickBringsTheChartBack)
{
    Chart chart;
    desk::Rect r = frameOf(chart).rect;
    // Clicks take screen coordinates; x 614 is in the middle of the minimise button, which spans
    // 604 to 623 in the frame.
    chart.driver.click({r.left + 614, r.top + 14});
    chart.driver.waitIdle();
    ASSERT_EQ(frameOf(chart).showState, desk::ShowState::Minimized);
    // The first rectangle is a copy from before the click, so it is read again to aim the double
    // click at the icon.
    r = frameOf(chart).rect;
    EXPECT_EQ(r.width(), 88);
    EXPECT_EQ(r.height(), 52);
    chart.driver.doubleClick({r.left + 44, r.top + 20});
    chart.driver.waitIdle();
    EXPECT_EQ(frameOf(chart).showState, desk::ShowState::Normal);
    EXPECT_EQ(chart.state().clientHeight, 400);
    // The focus must be on the client window, not on the frame around it.
    EXPECT_EQ(chart.driver.desk().input.focus, desk::WindowId(chart.client()));
}

// The menu depth first: a sub-menu with its id, then its items; separators as "-".
void listMenu(const desk::Desk& desk, desk::MenuId id,
              std::vector<std::pair<std::string, int>>& out)
{
    for (const desk::MenuItem& item : desk.menus.find(id)->items) {
        // The item goes in before its sub-menu is walked, so "~Day" 20 comes ahead of its 60 and
        // 61, and "~Week" 21 follows them.
        out.emplace_back(item.separator ? "-" : item.text, item.separator ? 0 : item.id);
        if (item.popup != 0)
            listMenu(desk, item.popup, out);
    }
}

TEST(PmMenu, MenuOneHasEveryTextIdSeparatorAndSubMenu)
{
    const std::vector<std::pair<std::string, int>> expected = {
        {"~Action", 1},
        {"~Person...\tCtrl+P", 10},
        {"-", 0},
        {"~Go to Date...\tD", 11},
        {"Go to ~Today\tT", 12},
        {"-", 0},
        {"~Search for Dates...\tCtrl+S", 13},
        {"-", 0},
        {"E~xit\tF3", 14},
        {"~Move", 2},
        {"~Day", 20},
        {"~Forward\t->", 60},
        {"~Backward\t<-", 61},
        {"~Week", 21},
        {"~Forward\t\u2191", 70},
        {"~Backward\t\u2193", 71},
        {"~Month", 22},
        {"~Forward\tIns", 80},
        {"~Backward\tDel", 81},
        {"~Year", 23},
        {"~Forward\tPgUp", 90},
        {"~Backward\tPgDn", 91},
        {"~Animation", 3},
        {"~Curve Moving\tA", 30},
        {"~Option", 4},
        {"~Grid\tCtrl+G", 40},
        {"~Help", 5},
        {"~Help...", 50},
        {"-", 0},
        {"Ab~out...", 51},
    };
    Chart chart;
    std::vector<std::pair<std::string, int>> shown;
    listMenu(chart.driver.desk(), frameOf(chart).menu, shown);
    EXPECT_EQ(shown, expected);

    // The program reads the texts in code page 437: the week's arrows are 0x18 and 0x19.
    std::string forward, backward;
    chart.ui([&] {
        // The menu bar's window is asked for 70 and 71, which lie two levels down under "~Move"
        // and "~Week", so the query has to search the sub-menus too.
        HWND menu = WinWindowFromID(chart.frame(), FID_MENU);
        char text[40];
        WinSendMsg(menu, MM_QUERYITEMTEXT, MPFROM2SHORT(70, sizeof text), text);
        // Copied out at once, since the second query writes into the same buffer.
        forward = text;
        WinSendMsg(menu, MM_QUERYITEMTEXT, MPFROM2SHORT(71, sizeof text), text);
        backward = text;
    });
    EXPECT_EQ(forward, "~Forward\t\x18");
    EXPECT_EQ(backward, "~Backward\t\x19");
}

TEST(PmMenu, TheMnemonicsOpenTheHelpMenuAndItsHelpItem)
{
    Chart chart;
    chart.key(desk::Key::Alt);
    // Alt alone enters the menu bar; the first "h" opens "~Help", the second picks "~Help..." in
    // it. "Ab~out..." answers to "o", so the letter is unambiguous.
    chart.driver.type("hh");
    chart.driver.waitIdle();
    EXPECT_EQ(dump_test::message(dump_test::parse(chart.driver.dump())),
              "Help has not yet been implemented.");
}

} // namespace
