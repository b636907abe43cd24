// The walk that lists a result: the program stays live while it lists, the curves pause for
// it, Close and quitting end it, and what it lists is what the query tool prints.

#include <gtest/gtest.h>

#include "core/allocation.h"
#include "tests/win32/search/search_driver.h"
#include "win32/resource_ids.h"
#include "win32/search_dialog.h"

namespace {

using charttest::Chart;
using searchtest::SearchDialog;
using C = core::SearchCriterion;
using namespace win32;

constexpr searchtest::Criteria kPhysicalHigh{C::High, C::NotQueried, C::NotQueried};

// Bob Roe (and Ann Lee after him), Physical tops only, over 999 months: 1304 dates to list.
struct LongWalk : testing::Test {
    Chart chart{1996, 2, 1};
    SearchDialog search{chart};
    long blocksBefore = 0;

    // Where to click for input that waits behind the search.
    desk::Point searchButton, closeButton, chartCaption;

    void SetUp() override
    {
        chart.addPerson("Ann Lee", 1971, 6, 3);
        chart.addPerson("Bob Roe", 1980, 1, 15);
        blocksBefore = core::liveBlockCount();
        openAndPrepare();
        RECT r{};
        chart.ui([&] { GetWindowRect(win32::chart().mainWindow, &r); });
        chartCaption = {(r.left + r.right) / 2, r.top + 10};
    }
    void openAndPrepare()
    {
        search.open();
        search.setCriteria(kPhysicalHigh);
        search.type(kSearchMonths, "999");
        searchButton = search.centreOf(kSearchButton);
        closeButton = search.centreOf(kSearchClose);
    }
    void startCurves()
    {
        chart.command(kCmdCurveMoving);
        ASSERT_EQ(chart.state().animating, 1);
    }
    // Starts the walk and, from the chart (keys reach it once it is active), the go-to-date
    // dialog: that dialog's loop runs inside the walk's, so the program is idle there with the
    // walk just begun.
    void openDateDialogDuringWalk()
    {
        chart.driver.click(searchButton);
        chart.driver.click(chartCaption);
        chart.driver.key(desk::letterKey('d'));
        chart.driver.waitIdle();
    }
    int day() { return chart.state().currentDate.day; }
};

TEST_F(LongWalk, TheChartAnswersKeysAndRepaintsWhileTheDatesArrive)
{
    std::size_t paints = searchtest::chartPaints(chart);
    chart.driver.click(searchButton);
    chart.driver.click(chartCaption);
    chart.driver.key(desk::Key::Right);
    chart.driver.key(desk::letterKey('d'));
    chart.driver.waitIdle();

    // One line is listed, and the chart has moved a day and painted meanwhile.
    EXPECT_EQ(search.lines().size(), 1u);
    EXPECT_EQ(search.text(kSearchCount), "1");
    EXPECT_EQ(day(), 2);
    EXPECT_GT(searchtest::chartPaints(chart), paints);
    // Nothing that would start another search works while it lists.
    for (int id :
         {kSearchPerson, kSearchMonth, kSearchMonthUpDown, kSearchDay, kSearchYear, kSearchMonths,
          kSearchRangeUpDown, kSearchButton, kSearchPhysicalUpDown, kSearchGoTo, kSearchNext})
        EXPECT_FALSE(search.enabled(id)) << id;
    EXPECT_TRUE(search.enabled(kSearchClose));

    chart.driver.key(desk::Key::Escape); // leaves the go-to-date dialog
    chart.driver.waitIdle();
    EXPECT_EQ(search.lines().size(), 1304u);
    EXPECT_EQ(search.text(kSearchCount), "1304 dates");
    for (int id : {kSearchPerson, kSearchMonthUpDown, kSearchButton, kSearchPhysicalUpDown,
                   kSearchGoTo, kSearchNext})
        EXPECT_TRUE(search.enabled(id)) << id;
}

TEST_F(LongWalk, MovingCurvesPauseForTheWalkAndMoveAgainAfterIt)
{
    startCurves();
    openDateDialogDuringWalk();
    EXPECT_EQ(chart.state().animating, 0);
    chart.driver.key(desk::Key::Escape);
    chart.driver.waitIdle();

    EXPECT_EQ(chart.state().animating, 1);
    int before = day();
    chart.advance(300);
    EXPECT_EQ(day(), before + 1);
}

TEST_F(LongWalk, StandingCurvesStayStandingAfterTheWalk)
{
    search.click(kSearchButton);
    EXPECT_EQ(search.text(kSearchCount), "1304 dates");
    EXPECT_EQ(chart.state().animating, 0);
    chart.advance(600);
    EXPECT_EQ(day(), 1);
}

TEST_F(LongWalk, CloseEndsTheWalkAndThenTheDialog)
{
    enum class Way { Button, Escape, Queued, WhileNested, WhileChoosing };
    for (Way way : {Way::Button, Way::Escape, Way::Queued, Way::WhileNested, Way::WhileChoosing}) {
        startCurves();
        switch (way) {
        case Way::Button:
            chart.driver.click(searchButton);
            chart.driver.click(closeButton);
            break;
        case Way::Escape:
            chart.driver.click(searchButton);
            chart.driver.key(desk::Key::Escape);
            break;
        case Way::Queued:
            // A Close that waits in the queue behind the search.
            chart.ui([] {
                HWND dialog = win32::chart().searchDialog;
                PostMessage(dialog, WM_COMMAND, MAKEWPARAM(kSearchButton, BN_CLICKED), 0);
                PostMessage(dialog, WM_COMMAND, MAKEWPARAM(kSearchClose, BN_CLICKED), 0);
            });
            break;
        case Way::WhileNested:
            // Close arrives through another dialog's loop; the walk goes on when that ends.
            openDateDialogDuringWalk();
            chart.ui([] { PostMessage(win32::chart().searchDialog, WM_COMMAND, kSearchClose, 0); });
            chart.driver.waitIdle();
            EXPECT_EQ(search.lines().size(), 1u);
            chart.driver.key(desk::Key::Escape);
            break;
        case Way::WhileChoosing:
            // The walk that shows a person's earlier result when the person is chosen again.
            search.click(kSearchButton);
            search.choose(1);
            chart.ui([] { SetFocus(GetDlgItem(win32::chart().searchDialog, kSearchPerson)); });
            chart.driver.key(desk::Key::Up);
            chart.driver.key(desk::Key::Escape);
            break;
        }
        chart.driver.waitIdle();

        EXPECT_FALSE(search.isOpen()) << int(way);
        EXPECT_EQ(search.window(), nullptr) << int(way);
        EXPECT_EQ(core::liveBlockCount(), blocksBefore) << int(way);
        EXPECT_EQ(chart.state().animating, 1) << int(way);

        chart.command(kCmdCurveMoving); // stand again
        openAndPrepare();
        ASSERT_TRUE(search.isOpen());
    }
}

TEST_F(LongWalk, QuittingTheProgramEndsTheWalkAndTheProgram)
{
    chart.driver.click(searchButton);
    chart.driver.click(chartCaption);
    chart.driver.key(desk::functionKey(3)); // Exit
    chart.driver.waitIdle();
    EXPECT_TRUE(chart.driver.finished());
    EXPECT_FALSE(chart.driver.crashed());
    EXPECT_EQ(chart.driver.exitCode(), 0);
}

// The dialog and wavelore-query ------------------------------------------------------------

struct Person {
    int year, month, day;
    searchtest::Criteria criteria;
};

std::string isoDate(int year, int month, int day)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::string queryPerson(const Person& p)
{
    static const char* const kNames[] = {"high", "high-low", "low", "low-high", "none"};
    const searchtest::Criteria& c = p.criteria;
    return isoDate(p.year, p.month, p.day) + ":" + kNames[int(c.physical)] + "," +
           kNames[int(c.emotional)] + "," + kNames[int(c.intellectual)];
}

TEST(SearchAndQuery, TheDialogListsWhatTheQueryToolPrints)
{
    struct Case {
        std::vector<Person> people; // in the dialog's order
        int startYear, startMonth, startDay;
        int months, range;
        bool common;
    };
    const Case cases[] = {
        {{{1971, 6, 3, {C::High, C::High, C::High}}}, 1996, 2, 1, 200, 3, false},
        {{{1980, 1, 15, {C::High, C::Low, C::NotQueried}}}, 1996, 2, 1, 200, 2, false},
        {{{1960, 12, 31, {C::LowToHigh, C::NotQueried, C::HighToLow}}}, 2000, 2, 29, 999, 0, false},
        {{{1971, 6, 3, {C::High, C::Low, C::NotQueried}},
          {1985, 9, 20, {C::LowToHigh, C::NotQueried, C::High}}},
         1996,
         3,
         1,
         60,
         4,
         true},
    };
    for (const Case& c : cases) {
        Chart chart(1996, 2, 1);
        for (auto p = c.people.rbegin(); p != c.people.rend(); ++p)
            chart.addPerson("P", p->year, p->month, p->day);
        SearchDialog search(chart);
        search.open();
        search.setStart(c.startYear, c.startMonth, c.startDay);
        search.type(kSearchMonths, std::to_string(c.months));
        while (search.text(kSearchRange) != std::to_string(c.range))
            search.stepUp(kSearchRangeUpDown);
        for (std::size_t i = 0; i < c.people.size(); ++i) {
            search.choose(int(i));
            search.setCriteria(c.people[i].criteria);
            search.click(kSearchButton);
        }
        if (c.common) {
            search.choose(int(c.people.size()));
            search.click(kSearchButton);
        }

        std::vector<std::string> arguments{
            "--start",  isoDate(c.startYear, c.startMonth, c.startDay),
            "--months", std::to_string(c.months),
            "--range",  std::to_string(c.range)};
        for (const Person& p : c.people) {
            arguments.push_back("--person");
            arguments.push_back(queryPerson(p));
        }
        if (c.common)
            arguments.push_back("--common");
        std::vector<std::string> printed = searchtest::queryLines(arguments);
        EXPECT_FALSE(printed.empty()) << c.months; // a case that finds nothing proves little
        EXPECT_EQ(search.lines(), printed) << c.months;
    }
}

} // namespace
