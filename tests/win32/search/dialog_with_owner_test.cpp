// The search dialog beside its owner as a person meets it: it stays above the main window
// whatever of the main window is clicked, it leaves and comes back with it, and the focus is
// always somewhere the keys can use.

#include <gtest/gtest.h>

#include <algorithm>

#include "desk/desk.h"
#include "desk/help/help_viewer.h"
#include "tests/win32/search/search_driver.h"
#include "win32/resource_ids.h"
#include "win32/search_dialog.h"

namespace {

using charttest::Chart;
using searchtest::SearchDialog;
using namespace win32;

// A window handle carries the desk's window id as its value, so this is a conversion and no
// lookup.
desk::WindowId windowOf(HWND window)
{
    return desk::WindowId(reinterpret_cast<std::uintptr_t>(window));
}

// Where a top-level window stands from the top of the screen's stack; -1 when it is not there.
int stackPlace(Chart& chart, HWND window)
{
    int place = -1;
    chart.ui([&] {
        // The list runs from the top down, so a smaller place is nearer the viewer: a dialog at 0
        // stands above a main window at 1.
        const auto& tops = desk::current().windows.topLevels();
        auto at = std::find(tops.begin(), tops.end(), windowOf(window));
        place = at == tops.end() ? -1 : int(at - tops.begin());
    });
    return place;
}

// Tells only whether the window is shown, not whether something covers it; showsOnScreen() answers
// that.
bool visible(Chart& chart, HWND window)
{
    bool on = false;
    chart.ui([&] { on = IsWindowVisible(window) != FALSE; });
    return on;
}

// The dialog's own pixels reach the screen at its centre.
bool showsOnScreen(Chart& chart, HWND window)
{
    RECT r{};
    chart.ui([&] { GetWindowRect(window, &r); });
    desk::Point centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    bool shown = false;
    chart.ui([&] {
        desk::Desk& desk = desk::current();
        // The window found at the centre may be one of the dialog's controls, so its top-level
        // window is what gets compared. An id of 0 means that no window is there.
        shown = desk.windows.windowAt(centre) != 0 &&
                desk.windows.topLevelOf(desk.windows.windowAt(centre)) == windowOf(window);
    });
    return shown;
}

// Every test starts with one person added and the search dialog open over the chart. The chart is
// declared before the dialog helper, which is built from it and so must be created later and
// destroyed sooner.
struct SearchBesideItsOwner : testing::Test {
    Chart chart{1996, 2, 1};
    SearchDialog search{chart};

    void SetUp() override
    {
        chart.addPerson("Ann Lee", 1971, 6, 3);
        search.open();
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs without
        // the dialog.
        ASSERT_TRUE(search.isOpen());
    }
    RECT mainRect()
    {
        RECT r{};
        HWND main = chart.mainWindow();
        chart.ui([&] { GetWindowRect(main, &r); });
        return r;
    }
    void expectAboveTheMainWindow()
    {
        // Two separate conditions: the dialog comes before its owner in the stack, and the point
        // at its centre really belongs to it.
        EXPECT_LT(stackPlace(chart, search.window()), stackPlace(chart, chart.mainWindow()));
        EXPECT_TRUE(showsOnScreen(chart, search.window()));
    }
};

} // namespace

TEST_F(SearchBesideItsOwner, StaysAboveTheMainWindowWhereverThatIsClicked)
{
    // The points are worked out once, which holds because no click here moves the window. The
    // caption is measured from the window's outer corner and the others from the client origin.
    // The menu bar lies above the client area, hence the negative offset of 8.
    const RECT main = mainRect();
    const win32::ChartGeometry g = chart.geometry();
    POINT client{0, 0};
    HWND window = chart.mainWindow();
    chart.ui([&] { ClientToScreen(window, &client); });
    struct Case {
        const char* what;
        desk::Point at;
        bool opensMenu;
    };
    const Case cases[] = {
        {"caption", {main.left + 60, main.top + 10}, false},
        {"chart", {client.x + g.leftColumnWidth + 10, client.y + g.bandTop(0) + 5}, false},
        {"toolbar", {client.x + 200, client.y + g.toolbarHeight / 2}, false},
        {"menu bar", {client.x + 10, client.y - 8}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chart.driver.click(c.at);
        chart.driver.waitIdle();
        // The click on the menu bar opens a menu, which would go on taking the keys. One Escape
        // closes the menu and the other leaves the bar.
        if (c.opensMenu) {
            chart.key(desk::Key::Escape);
            chart.key(desk::Key::Escape);
        }
        // The handle must be unchanged: the dialog has stayed open and was not replaced by a new
        // one.
        EXPECT_EQ(chart.state().searchDialog, search.window());
        expectAboveTheMainWindow();
    }
}

TEST_F(SearchBesideItsOwner, IsActiveAgainWithItsFocusAfterTheHelpViewerCloses)
{
    // The two ways into help leave the focus differently. F1 does not move it, so the control
    // noted beforehand must have it again, while clicking Help moves it to that button, which must
    // then keep it.
    for (bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "F1" : "Help button");
        HWND focus = nullptr;
        chart.ui([&] { focus = GetFocus(); });
        if (byKey)
            chart.key(desk::functionKey(1));
        else
            search.click(kSearchHelp);
        std::optional<desk::help::ViewerView> view = desk::help::viewerView(chart.driver.desk());
        ASSERT_TRUE(view.has_value());
        chart.ui([&] {
            // WM_CLOSE is posted to the viewer's own frame, so the viewer closes by itself without
            // a WinHelp call from the program. The wait that follows lets the message be handled
            // before anything is checked.
            PostMessage(reinterpret_cast<HWND>(std::uintptr_t(view->frame)), WM_CLOSE, 0, 0);
        });
        chart.driver.waitIdle();
        ASSERT_FALSE(desk::help::viewerView(chart.driver.desk()).has_value());
        expectAboveTheMainWindow();
        HWND active = nullptr, focusAfter = nullptr;
        // Both are read in one task, so they describe the same moment.
        chart.ui([&] { active = GetActiveWindow(), focusAfter = GetFocus(); });
        EXPECT_EQ(active, search.window());
        if (byKey)
            EXPECT_EQ(focusAfter, focus) << "the keys go where they went before";
        else
            EXPECT_TRUE(search.focused(kSearchHelp)) << "the button that was pressed";
    }
}

TEST_F(SearchBesideItsOwner, LeavesTheScreenWithTheMinimisedOwnerAndComesBackWithIt)
{
    chart.ui([&] { ShowWindow(win32::chart().mainWindow, SW_MINIMIZE); });
    chart.driver.waitIdle();
    // Minimising the owner hides the dialog but does not destroy it, so it is open and invisible
    // at once. Restoring has to bring back the same dialog, above its owner.
    EXPECT_TRUE(search.isOpen());
    EXPECT_FALSE(visible(chart, search.window()));

    chart.ui([&] { ShowWindow(win32::chart().mainWindow, SW_RESTORE); });
    chart.driver.waitIdle();
    EXPECT_TRUE(visible(chart, search.window()));
    expectAboveTheMainWindow();
}

TEST_F(SearchBesideItsOwner, AnUpDownClickGivesTheFocusToItsFieldSoTheKeysStillWork)
{
    search.setStart(1996, 2, 1);
    search.click(kSearchButton);
    // After the search the focus is on the Go To button, outside all the fields below, so the
    // first click has to move it for its check to pass.
    ASSERT_TRUE(search.focused(kSearchGoTo));
    const std::pair<int, int> upDowns[] = {
        {kSearchPhysicalUpDown, kSearchPhysicalText},
        {kSearchMonthUpDown, kSearchMonth},
        {kSearchDayUpDown, kSearchDay},
        {kSearchRangeUpDown, kSearchRange},
    };
    // Each arrow pair is followed by its own field, and no two rounds in a row expect the same
    // one, so every step needs a real change of focus.
    for (auto [upDown, field] : upDowns) {
        SCOPED_TRACE(upDown);
        search.stepUp(upDown);
        EXPECT_TRUE(search.focused(field));
    }
    // Escape closes the dialog only if the keys still reach it, which is the point of the clicks
    // before.
    chart.key(desk::Key::Escape);
    EXPECT_FALSE(search.isOpen());
}

TEST_F(SearchBesideItsOwner, TheFocusComesBackToItsControlAfterAMessageBox)
{
    // Enter in the year field searches from an impossible date.
    search.setStart(1996, 2, 30);
    chart.key(desk::Key::Enter);
    ASSERT_EQ(search.box().text, "Invalid date, please try again.");
    search.dismissBox();
    EXPECT_TRUE(search.focused(kSearchYear));
}

TEST_F(SearchBesideItsOwner, AltF4ClosesItAsCloseDoes)
{
    // Clicking a control of the dialog puts the keys there, so Alt+F4 is meant for the dialog and
    // not for its owner.
    search.click(kSearchMonths);
    chart.key(desk::functionKey(4), desk::kAlt);
    EXPECT_FALSE(search.isOpen());
    // The program's own record of the dialog must be cleared as well as the window closed.
    EXPECT_EQ(chart.state().searchDialog, nullptr);
    bool mainOpen = false;
    // IsWindow asks whether the handle still names a window, so this shows that the main window
    // was not destroyed along with the dialog.
    chart.ui([&] { mainOpen = IsWindow(win32::chart().mainWindow) != FALSE; });
    EXPECT_TRUE(mainOpen);
    // Only the dialog: the next Ctrl+S opens a fresh one.
    search.open();
    EXPECT_TRUE(search.isOpen());
}
