// What lies under the mouse in the 640 x 400 client of the design's example (m 33, R 552,
// s 86, f 104): the pointer and the status text of each region, the commands of clicks, the
// status text's erasure when the focus goes, and the help message.

#include <gtest/gtest.h>

#include "desk/desk.h"
#include "desk/pmapi/palette.h"
#include "desk/pointer.h"
#include "desk/tracking/menu_loop.h"
#include "tests/dump_tree.h"
#include "tests/pm/chart_driver.h"

namespace {

using pmtest::Chart;
using pmtest::CommandRecorder;

const desk::Pixel kYellow = desk::pmapi::pmColour(CLR_YELLOW);
constexpr desk::PointerShape kPeople = 123, kCalendar = 124, kSearch = 125;
constexpr desk::PointerShape kUnchanged = -100;

constexpr char kBlank[] = "                        ";

// The status text is drawn at (m + 8, 8), yellow on black.
bool statusShows(Chart& chart, const std::string& text)
{
    return chart.showsText(41, 8, text, kYellow);
}

TEST(PmRegions, EachRegionHasItsPointerAndStatusText)
{
    struct Case {
        int x, y;
        desk::PointerShape shape; // kUnchanged: as it was over the legend
        const char* status;
    };
    const Case cases[] = {
        {300, 50, kCalendar, kBlank},
        {300, 84, kCalendar, kBlank},
        {300, 85, desk::kArrowPointer, kBlank}, // s - 1: the strip's top edge
        {300, 86, desk::kArrowPointer, "Intellectual"},
        {300, 188, desk::kArrowPointer, "Intellectual"},
        {300, 189, desk::kArrowPointer, kBlank}, // f + s - 1
        {300, 190, desk::kArrowPointer, "Emotional   "},
        {300, 293, desk::kArrowPointer, kBlank}, // 2f + s - 1
        {300, 294, desk::kArrowPointer, "Physical     "},
        {34, 399, desk::kArrowPointer, "Physical     "},
        {551, 150, desk::kArrowPointer, "Intellectual"},
        {10, 50, kSearch, kBlank},
        {10, 150, desk::kArrowPointer, kBlank},
        {10, 85, kUnchanged, kBlank},
        {33, 150, kUnchanged, kBlank},  // x = m
        {552, 150, kUnchanged, kBlank}, // x = R
        {600, 50, kPeople, kBlank},
    };
    Chart chart;
    for (const Case& c : cases) {
        // Over the legend first: the pointer there is the people.
        chart.moveTo(600, 200);
        chart.moveTo(c.x, c.y);
        desk::PointerShape expected = c.shape == kUnchanged ? kPeople : c.shape;
        EXPECT_EQ(chart.driver.desk().input.pointer.shape, expected) << c.x << ", " << c.y;
        EXPECT_TRUE(statusShows(chart, c.status)) << c.x << ", " << c.y;
    }
}

TEST(PmRegions, LosingTheFocusBlacksTheStatusOutAndLeavesOnlyTheArrow)
{
    Chart chart;
    chart.moveTo(300, 150);
    ASSERT_TRUE(statusShows(chart, "Intellectual"));
    chart.ui([] { WinSetFocus(HWND_DESKTOP, NULLHANDLE); });
    chart.driver.waitIdle();
    // From m + 3 to 25 characters across, 20 rows high.
    for (int y = 0; y < 20; ++y)
        for (int x = 36; x < 175; ++x)
            ASSERT_EQ(chart.pixel(x, y), desk::pmapi::pmColour(CLR_BLACK)) << x << ", " << y;
    chart.moveTo(600, 200);
    EXPECT_EQ(chart.driver.desk().input.pointer.shape, desk::kArrowPointer);
    chart.moveTo(300, 250);
    EXPECT_EQ(chart.driver.desk().input.pointer.shape, desk::kArrowPointer);
    EXPECT_FALSE(statusShows(chart, "Emotional   "));
}

TEST(PmRegions, AClickGivesItsRegionsCommandAndNothingOnTheBoundaries)
{
    struct Case {
        int x, y;
        int command; // 0: none
    };
    const Case cases[] = {
        {300, 150, 30}, {300, 390, 30}, {300, 50, 11}, {600, 200, 10}, {553, 10, 10}, {10, 50, 13},
        {10, 150, 0},   {10, 85, 0},    {33, 150, 0},  {552, 150, 0},  {300, 85, 0},
    };
    Chart chart;
    CommandRecorder recorder(chart);
    for (const Case& c : cases) {
        chart.click(c.x, c.y);
        std::vector<int> expected;
        if (c.command != 0)
            expected.push_back(c.command);
        EXPECT_EQ(recorder.take(), expected) << c.x << ", " << c.y;
    }
}

TEST(PmRegions, AClickOnTheBandsStartsAndStopsTheAnimation)
{
    Chart chart;
    chart.click(300, 150);
    EXPECT_EQ(chart.state().animating, 1);
    chart.click(300, 150);
    EXPECT_EQ(chart.state().animating, 0);
}

constexpr char kHelpText[] = "Help has not yet been implemented.";

std::optional<std::string> messageShown(Chart& chart)
{
    return dump_test::message(dump_test::parse(chart.driver.dump()));
}

TEST(PmHelp, F1ShowsTheHelpMessage)
{
    Chart chart;
    chart.key(desk::functionKey(1));
    const dump_test::Json dump = dump_test::parse(chart.driver.dump());
    EXPECT_EQ(dump_test::message(dump), kHelpText);
    EXPECT_NE(dump_test::windowOf(dump, "MessageBox", "Zidezevida"), nullptr);
    EXPECT_TRUE(chart.messageBoxShows(desk::BoxIcon::Information));
    EXPECT_FALSE(chart.messageBoxShows(desk::BoxIcon::Warning));
    chart.key(desk::Key::Enter);
    EXPECT_EQ(messageShown(chart), std::nullopt);
}

TEST(PmHelp, TheHelpItemShowsTheHelpMessageRatherThanACommand)
{
    Chart chart;
    CommandRecorder recorder(chart);
    // The Help menu opens under its title; its first item is Help.
    HWND frame = chart.frame();
    auto itemRect = [&](bool bar) {
        desk::Rect r;
        chart.ui([&] {
            desk::Desk& desk = desk::current();
            desk::MenuId menu = desk.windows.find(desk::WindowId(frame))->menu;
            if (!bar)
                menu = desk.menus.find(menu)->items[4].popup;
            r = desk::menuItemRect(desk, desk::WindowId(frame), menu, bar ? 4 : 0);
        });
        return r;
    };
    desk::Rect title = itemRect(true);
    chart.driver.click({title.left + 4, title.top + 4});
    chart.driver.waitIdle();
    desk::Rect help = itemRect(false);
    chart.driver.click({help.left + 4, help.top + 4});
    chart.driver.waitIdle();
    EXPECT_EQ(messageShown(chart), kHelpText);
    EXPECT_TRUE(recorder.take().empty());
}

} // namespace
