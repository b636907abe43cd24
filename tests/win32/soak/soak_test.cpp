// wavelore32 left open for an afternoon: the movie repeating in its corner, the curves moving,
// and a person who keeps searching, adding and removing people, going to dates, reading About
// and the help. Whatever the first hour made (fonts, the help file, scaled movie frames) is
// there to stay; after that the program must hold no more than it did.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "desk/desk.h"
#include "desk/multimedia/sounds.h"
#include "desk/raster/font.h"
#include "desk/winapi/commctrl.h"
#include "tests/live_heap.h"
#include "tests/win32/search/search_driver.h"
#include "win32/chart_dialog_templates.h"
#include "win32/geometry.h"
#include "win32/search_dialog.h"

namespace {

using charttest::Chart;
using desk::Key;
using namespace win32;

// Virtual time: two hours of fifteen rounds. In each round of four minutes the curves move
// for the first half minute, behind the dialogs; the movie plays all the time. Under the
// sanitizers an hour takes some ten seconds, most of it the movie's 54,000 frames.
constexpr int kHours = 2;
constexpr int kRoundsPerHour = 15;
constexpr int kRoundMs = 4 * 60 * 1000;
constexpr int kAnimatedMs = 30 * 1000;
constexpr int kSearchOpenMs = 10 * 1000; // of the animated half minute, with the search dialog up
constexpr int kHoverMs = 600;            // over a toolbar button: its tip shows

// A few bytes either way: a queue's block or a hash table's buckets that happen to stand
// differently at the moment of looking. A record kept per round would be kilobytes an hour.
constexpr long kSlackBytes = 2048;

void press(Chart& chart, Key key, desk::Modifiers modifiers = 0)
{
    chart.driver.key(key, modifiers);
    chart.driver.waitIdle();
}

void type(Chart& chart, const std::string& text)
{
    chart.driver.type(text);
    chart.driver.waitIdle();
}

HWND activeWindow(Chart& chart)
{
    HWND active = nullptr;
    chart.ui([&] { active = GetActiveWindow(); });
    return active;
}

// A click on a control of the window in front: its centre, or `row` rows of the dialog font
// down from the top of its client area (a line of a list).
void clickItem(Chart& chart, int id, int row = -1)
{
    POINT at{0, 0};
    chart.ui([&] {
        HWND control = GetDlgItem(GetActiveWindow(), id);
        RECT client{};
        GetClientRect(control, &client);
        const int line = desk::dialogFont().height;
        at = {client.right / 2, row < 0 ? client.bottom / 2 : row * line + line / 2};
        ClientToScreen(control, &at);
    });
    chart.driver.click({at.x, at.y});
    chart.driver.waitIdle();
}

std::size_t topLevelWindows(Chart& chart)
{
    std::size_t count = 0;
    chart.ui([&] { count = desk::current().windows.topLevels().size(); });
    return count;
}

// Each person searched, then "Common of all", a date gone to and the next one; the chart keeps
// moving behind the modeless dialog while it is up.
std::size_t searchEveryone(Chart& chart)
{
    searchtest::SearchDialog search(chart);
    search.open();
    for (int entry : {1, 2, 0}) {
        search.choose(entry);
        search.click(kSearchButton);
    }
    const std::size_t found = search.lines().size();
    search.clickLine(0);
    search.click(kSearchGoTo);
    search.click(kSearchNext);
    chart.advance(kSearchOpenMs);
    search.click(kSearchClose);
    return found;
}

void addAndRemoveAPerson(Chart& chart)
{
    press(chart, desk::letterKey('p'), desk::kControl);
    type(chart, "aaron ash");
    press(chart, Key::Tab);
    type(chart, "03041977"); // the focus moves on after two digits of month and day
    clickItem(chart, kPersonAdd);
    clickItem(chart, kPersonList, 0); // "Aaron Ash" sorts first
    clickItem(chart, kPersonRemove);
    clickItem(chart, IDOK);
}

void goToADate(Chart& chart)
{
    press(chart, desk::letterKey('d'));
    type(chart, "06151997");
    press(chart, Key::Enter);
}

void readAboutAndHelp(Chart& chart)
{
    chart.command(kCmdAbout);
    press(chart, Key::Enter);
    press(chart, desk::functionKey(1));
    press(chart, desk::functionKey(4), desk::kAlt); // closes the help viewer
}

// The pointer over every toolbar button until its tip shows, then over the bands, the calendar
// and the legend, each with its own pointer shape.
void tourWithThePointer(Chart& chart)
{
    std::vector<desk::Point> stops;
    chart.ui([&] {
        HWND toolbar = win32::chart().toolbar;
        const int buttons = int(SendMessage(toolbar, TB_BUTTONCOUNT, 0, 0));
        for (int i = 0; i < buttons; ++i) {
            RECT r{};
            SendMessage(toolbar, TB_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(&r));
            POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
            ClientToScreen(toolbar, &centre);
            stops.push_back({centre.x, centre.y});
        }
    });
    const win32::ChartGeometry g = chart.geometry();
    for (POINT p : {POINT{g.leftColumnWidth + 40, g.toolbarHeight + g.bandHeight / 2},
                    POINT{g.leftColumnWidth + 40, g.calendarTop + 4},
                    POINT{g.legendLeft + 10, g.toolbarHeight + 10}}) {
        chart.ui([&] { ClientToScreen(win32::chart().mainWindow, &p); });
        stops.push_back({p.x, p.y});
    }
    for (desk::Point at : stops) {
        chart.driver.move(at);
        chart.advance(kHoverMs);
    }
}

// F10, then along the bar through every menu, and out again.
int walkTheMenus(Chart& chart)
{
    press(chart, desk::functionKey(10));
    press(chart, Key::Down);
    int deepest = 0;
    for (int step = 0; step < 6; ++step) {
        chart.ui([&] { deepest = std::max(deepest, desk::current().nestedLoops); });
        press(chart, Key::Right);
    }
    press(chart, Key::Escape);
    press(chart, Key::Escape);
    return deepest;
}

struct Round {
    int menuLoops = 0;
    std::size_t linesFound = 0;
    std::size_t peopleAfter = 0;
};

Round oneRound(Chart& chart)
{
    Round round;
    press(chart, desk::letterKey('a')); // the curves start moving
    round.linesFound = searchEveryone(chart);
    addAndRemoveAPerson(chart);
    goToADate(chart);
    readAboutAndHelp(chart);
    tourWithThePointer(chart);
    round.menuLoops = walkTheMenus(chart);
    chart.advance(kAnimatedMs - kSearchOpenMs);
    press(chart, desk::letterKey('a')); // and stop
    chart.advance(kRoundMs - kAnimatedMs);
    chart.ui([&] {
        for (const core::Person* p = win32::chart().people.first; p != nullptr; p = p->next)
            ++round.peopleAfter;
    });
    return round;
}

TEST(Soak, AfterTheFirstHourAnAfternoonOfUseHoldsNoMoreMemory)
{
    Chart chart(1996, 2, 1);
    ASSERT_NE(chart.state().movieWindow, nullptr) << "the movie must repeat in its corner";
    // Nobody here reads the paint log, and a run that keeps it grows by every paint.
    chart.ui([] {
        desk::current().keepPaintLog = false;
        desk::current().paintLog = {};
    });
    chart.addPerson("Bob Roe", 1980, 1, 15);
    chart.addPerson("Ann Lee", 1971, 6, 3);
    const std::size_t windows = topLevelWindows(chart);

    std::vector<long> heapAfterHour;
    long peak = 0;
    for (int hour = 0; hour < kHours; ++hour) {
        for (int r = 0; r < kRoundsPerHour; ++r) {
            const Round round = oneRound(chart);
            // The loop did what it says, and left nothing open behind it.
            ASSERT_GT(round.linesFound, 0u) << "hour " << hour << ", round " << r;
            ASSERT_EQ(round.menuLoops, 1) << "hour " << hour << ", round " << r;
            ASSERT_EQ(round.peopleAfter, 2u) << "hour " << hour << ", round " << r;
            ASSERT_EQ(topLevelWindows(chart), windows) << "hour " << hour << ", round " << r;
            ASSERT_EQ(activeWindow(chart), chart.mainWindow());
            peak = std::max(peak, long(testsupport::liveHeapBytes()));
        }
        heapAfterHour.push_back(long(testsupport::liveHeapBytes()));
        // The record of sounds is bounded; a round asks for five, so the first hour fills it
        // and the hours after it compare like with like.
        ASSERT_EQ(desk::soundRequests(chart.driver.desk()).size(), desk::kSoundRequestsKept);
    }
    ASSERT_TRUE(chart.state().introPlaying == 0);

    std::string figures;
    for (long bytes : heapAfterHour) {
        figures += ' ';
        figures += std::to_string(bytes);
    }
    std::printf("live heap after each hour:%s; peak %ld\n", figures.c_str(), peak);
    EXPECT_LE(heapAfterHour.back() - heapAfterHour.front(), kSlackBytes)
        << "live heap after each hour:" << figures;
}

} // namespace
