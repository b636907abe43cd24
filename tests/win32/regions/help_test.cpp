// Menu help in the status bar, F1 inside menus and dialogs, and the viewer's own page.

#include <gtest/gtest.h>

#include "desk/desk.h"
#include "tests/win32/regions/regions_driver.h"
#include "win32/resource_ids.h"
#include "win32/search_dialog.h"

namespace {

using charttest::Chart;
using desk::Key;
using namespace regionstest;

// The topic the viewer shows, 0 when it is closed.
int shownTopic(Chart& chart)
{
    // A result of 0 also fits an open page whose topic is 0, so a test that must know whether the
    // viewer is closed asks viewer() itself.
    auto view = viewer(chart);
    return view ? view->topic : 0;
}

// The steps form one walk, each key acting on the menu state the one before left, so they cannot
// be reordered. F10 selects the first title, Right and Left move along the bar, Down opens a menu
// and Right enters a sub-menu. The first two Escapes back out with the last line still showing,
// and the third leaves the menu and brings the two parts back. Alt+O then opens the next menu
// directly.
TEST(MenuHelp, TheStatusBarShowsTheLineOfWhatIsSelectedAndItsPartsAgainAfterwards)
{
    struct Step {
        Key key;
        desk::Modifiers modifiers;
        const char* line;
    };
    const Step steps[] = {
        {desk::functionKey(10), 0,
         "Add/remove person, go to a date, back to today, search, or quit program. "},
        {Key::Right, 0, "Moves curves and dates one day, week, month or year forward or backward."},
        {Key::Right, 0, "Animation commands."},
        {Key::Left, 0, "Moves curves and dates one day, week, month or year forward or backward."},
        {Key::Down, 0, "Moves curves and dates one day forward or backward."},
        {Key::Down, 0, "Moves curves and dates one week forward or backward."},
        {Key::Right, 0, "Moves curves and dates one week forward (<up arrow>)."},
        {Key::Escape, 0, "Moves curves and dates one week forward (<up arrow>)."},
        {Key::Escape, 0, "Moves curves and dates one week forward (<up arrow>)."},
        {Key::Escape, 0, nullptr},
        {desk::letterKey('o'), desk::kAlt, "Toggles on/off grid display (<Ctrl>+<G>)."},
        {Key::Down, 0, "Changes size of curves."},
        {Key::Right, 0, "Displays curves in thin size (<1>)."},
    };
    Chart chart;
    win32::ChartGeometry g = chart.geometry();
    // The pointer is put over the chart, just right of the left column and below the toolbar, so
    // that the first part has a known text to return to.
    moveTo(chart, g.leftColumnWidth + 10, g.toolbarHeight + 5);
    const std::string before[2] = {statusText(chart, 0), statusText(chart, 1)};
    ASSERT_EQ(before[0], "Physical curves");

    for (const Step& step : steps) {
        chart.key(step.key, step.modifiers);
        // A null line marks the step after which no menu is left. The bar must then be out of its
        // simple mode, with both parts equal to the texts saved before the first key.
        if (step.line == nullptr) {
            // Closed: the two parts as they were.
            EXPECT_FALSE(statusIsSimple(chart));
            EXPECT_EQ(statusText(chart, 0), before[0]);
            EXPECT_EQ(statusText(chart, 1), before[1]);
            continue;
        }
        EXPECT_TRUE(statusIsSimple(chart)) << step.line;
        EXPECT_EQ(statusText(chart, kSimplePart), step.line);
    }
}

TEST(F1, InAMenuOpensTheTopicOfTheMenuAndOnTheBarNothing)
{
    Chart chart;
    // F10 only selects a title and opens no menu, so F1 has no topic to show and the help context
    // keeps its "none" value.
    chart.key(desk::functionKey(10));
    chart.key(desk::functionKey(1));
    EXPECT_EQ(chart.state().helpContext, win32::kNoHelpContext);
    EXPECT_FALSE(viewer(chart).has_value()) << "F1 on the bar's titles opens nothing";
    chart.key(Key::Escape);

    struct Case {
        Key key;
        int topic;
    };
    // Alt and the menu's letter, then Down to an item of the menu, or Right into a sub-menu.
    const Case cases[] = {
        {desk::letterKey('a'), 3001}, {desk::letterKey('m'), 3003}, {desk::letterKey('i'), 3002},
        {desk::letterKey('o'), 3004}, {desk::letterKey('h'), 3005},
    };
    // The viewer comes up active and would take the next Alt+letter, so it is closed first. The
    // Escapes then make sure that no menu is left open before the next case.
    for (const Case& c : cases) {
        chart.key(c.key, desk::kAlt);
        chart.key(desk::functionKey(1));
        EXPECT_EQ(shownTopic(chart), c.topic);
        closeViewer(chart);
        chart.key(Key::Escape);
        chart.key(Key::Escape);
    }
    // Options' Curve Size and Move's Year are their menus' topics too.
    chart.key(desk::letterKey('o'), desk::kAlt);
    // Down goes from the grid item to Curve Size and Right enters its sub-menu. F1 there still
    // gives 3004, the topic of the Options menu that holds it.
    chart.key(Key::Down);
    chart.key(Key::Right);
    chart.key(desk::functionKey(1));
    EXPECT_EQ(shownTopic(chart), 3004);
}

// As on the platform, a menu closes when its window loses the activation: the help viewer
// comes up in front, active, with no menu left open behind it taking the keys.
TEST(F1, InAMenuClosesTheMenuAndTheViewerComesUpActive)
{
    Chart chart;
    chart.key(desk::letterKey('a'), desk::kAlt);
    chart.key(Key::Down);
    // An open menu runs a nested message loop. Seeing 1 here gives the 0 after F1 its meaning: the
    // menu's loop has really ended.
    ASSERT_EQ(chart.driver.desk().nestedLoops, 1);
    chart.key(desk::functionKey(1));
    auto view = viewer(chart);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->topic, 3001);
    // The desk's active window must be the viewer's frame; being open behind the chart is not
    // enough.
    EXPECT_EQ(chart.driver.desk().input.active, view->frame);
    EXPECT_EQ(chart.driver.desk().nestedLoops, 0) << "the menu has closed";
    EXPECT_FALSE(statusIsSimple(chart));
    // The keys are the viewer's now: Escape leads it to its contents, and the menu stays shut.
    chart.key(Key::Escape);
    // The viewer is read again, because the earlier view was taken before Escape changed the page.
    EXPECT_EQ(viewer(chart)->kind, desk::help::PageKind::Contents);
    EXPECT_EQ(chart.driver.desk().nestedLoops, 0);
}

// The dialog stays open through all the cases while the focus moves from control to control.
// Several controls can share a topic, as month and year do with 3007, and the Help button expects
// 0.
TEST(F1, InTheSearchDialogOpensTheTopicOfTheFocusedField)
{
    struct Case {
        int control;
        int topic; // 0: none
    };
    const Case cases[] = {
        {win32::kSearchMonth, 3007},
        {win32::kSearchYear, 3007},
        {win32::kSearchEmotionalText, 3006},
        {win32::kSearchButton, 1031},
        {win32::kSearchPerson, 1022},
        {win32::kSearchClose, 3008},
        {win32::kSearchHelp, 0},
    };
    Chart chart;
    chart.key(desk::letterKey('s'), desk::kControl);
    HWND dialog = chart.state().searchDialog;
    ASSERT_NE(dialog, nullptr);
    for (const Case& c : cases) {
        // SetFocus works only for windows of the calling thread, so it has to run through ui().
        chart.ui([&] { SetFocus(GetDlgItem(dialog, c.control)); });
        chart.key(desk::functionKey(1));
        EXPECT_EQ(shownTopic(chart), c.topic) << c.control;
        // The viewer is closed after each case, so a topic left from the previous control cannot
        // be taken for the answer to the next F1.
        closeViewer(chart);
    }
}

TEST(F1, InTheMainWindowOpensTheContentsAndHowToUseHelpTheViewersOwnPage)
{
    Chart chart;
    chart.key(desk::functionKey(1));
    ASSERT_TRUE(viewer(chart).has_value());
    EXPECT_EQ(viewer(chart)->kind, desk::help::PageKind::Contents);
    // Without this the page left by F1 would still be open, and the next has_value() check would
    // hold whether or not the command opened anything.
    closeViewer(chart);

    chart.command(win32::kCmdHowToUseHelp);
    ASSERT_TRUE(viewer(chart).has_value());
    EXPECT_EQ(viewer(chart)->kind, desk::help::PageKind::HelpOnHelp);
}

// Here the topic number is the dialog's own resource id. D alone opens the date dialog, Ctrl+P the
// person dialog.
TEST(F1, InAModalDialogOpensTheDialogsTopic)
{
    struct Case {
        Key key;
        desk::Modifiers modifiers;
        int topic;
    };
    const Case cases[] = {
        {desk::letterKey('d'), 0, win32::kGoToDateDialogId},
        {desk::letterKey('p'), desk::kControl, win32::kPersonDialogId},
    };
    Chart chart;
    for (const Case& c : cases) {
        chart.key(c.key, c.modifiers);
        chart.key(desk::functionKey(1));
        EXPECT_EQ(shownTopic(chart), c.topic);
        closeViewer(chart);
        // With the viewer gone the keys go to the dialog again, and Escape closes it so that the
        // next shortcut reaches the main window.
        chart.key(Key::Escape);
    }
}

} // namespace
