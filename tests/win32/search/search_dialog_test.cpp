// The search dialog as a person uses it: opening, choosing a person and criteria, the fields,
// Search with its refusals, and Go To and Next.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "core/allocation.h"
#include "desk/help/help_viewer.h"
#include "desk/screen.h"
#include "tests/win32/search/search_driver.h"
#include "win32/resource_ids.h"
#include "win32/search_dialog.h"

namespace {

using charttest::Chart;
using searchtest::Box;
using searchtest::SearchDialog;
using C = core::SearchCriterion;
using namespace win32;

// The name is borrowed, not copied; the tests pass string literals, which outlive every use.
struct Birth {
    const char* name;
    int year, month, day;
};

// The chart's list keeps the newest first, so the people are added from the last.
void addPeople(Chart& chart, const std::vector<Birth>& people)
{
    // Walked backwards, {Ann Lee, Bob Roe} adds Bob first and Ann last, so Ann becomes entry 0 and
    // Bob entry 1. The tests rely on entry numbers following the order in which people are
    // written.
    for (auto p = people.rbegin(); p != people.rend(); ++p)
        chart.addPerson(p->name, p->year, p->month, p->day);
}

// Physical only: the result is the whole Physical hit list.
constexpr searchtest::Criteria kPhysicalHigh{C::High, C::NotQueried, C::NotQueried};

// Nobody, one person and two are the edges: the common entry stands after the people and appears
// once there are two to combine.
TEST(SearchOpening, OffersThePeopleInListOrderAndCommonOfAllForTwoOrMore)
{
    struct Case {
        std::vector<Birth> people;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {{}, {}},
        {{{"Ann Lee", 1971, 6, 3}}, {"Ann Lee"}},
        {{{"Ann Lee", 1971, 6, 3}, {"Bob Roe", 1980, 1, 15}},
         {"Ann Lee", "Bob Roe", "Common of all"}},
    };
    for (const Case& c : cases) {
        // A new chart for each case, so nobody from the case before is still in the list.
        Chart chart;
        addPeople(chart, c.people);
        SearchDialog search(chart);
        search.open();
        ASSERT_TRUE(search.isOpen());
        EXPECT_EQ(search.people(), c.entries);
        // Search is offered exactly when somebody is there to search.
        EXPECT_EQ(search.enabled(kSearchButton), !c.people.empty());
        // With nothing chosen CB_GETCURSEL answers CB_ERR, which is -1; otherwise the first person
        // is chosen from the start.
        EXPECT_EQ(search.chosenEntry(), c.people.empty() ? -1 : 0);
    }
}

TEST(SearchOpening, StartsAtTheChartsDateWithEveryCycleHigh)
{
    Chart chart(1996, 2, 1);
    chart.addPerson("Ann Lee", 1971, 6, 3);
    SearchDialog search(chart);
    search.open();

    EXPECT_EQ(chart.state().helpContext, kSearchDialogId);
    for (int id : {kSearchPhysicalText, kSearchEmotionalText, kSearchIntellectualText})
        EXPECT_EQ(search.text(id), "High");
    // The start comes from the chart's date, 1 February 1996, written without leading zeros. The
    // 200 months and the range of 3 are opening values that later tests build on without typing
    // them.
    EXPECT_EQ(search.text(kSearchMonth), "2");
    EXPECT_EQ(search.text(kSearchDay), "1");
    EXPECT_EQ(search.text(kSearchYear), "1996");
    EXPECT_EQ(search.text(kSearchMonths), "200");
    EXPECT_EQ(search.text(kSearchRange), "3");
    // Blank means that no result is shown yet; a search that finds nothing shows "0 dates"
    // instead.
    EXPECT_EQ(search.text(kSearchCount), "");
    EXPECT_TRUE(search.lines().empty());
    EXPECT_FALSE(search.enabled(kSearchGoTo));
    EXPECT_FALSE(search.enabled(kSearchNext));
    EXPECT_TRUE(search.focused(kSearchPerson));
}

TEST(SearchOpening, CtrlSWhileTheDialogIsOpenOpensNoSecondOne)
{
    Chart chart;
    SearchDialog search(chart);
    search.open();
    // Kept from before the second Ctrl+S, since a second dialog would put another handle in the
    // chart's state.
    HWND first = search.window();
    search.open();
    EXPECT_EQ(search.window(), first);
    search.click(kSearchClose);
    EXPECT_FALSE(search.isOpen());
    // Closing must clear the stored handle too: isOpen asks IsWindow about the window, while this
    // reads the value in the chart's state.
    EXPECT_EQ(search.window(), nullptr);
    search.open();
    EXPECT_TRUE(search.isOpen());
}

TEST(SearchOpening, WithoutMemoryTellsWhyAndOpensNothing)
{
    struct Case {
        long failing; // 1: the launch record, 2: the dialog's table
        Box box;
    };
    const Case cases[] = {
        {1, {"Zidezevida", "Cannot allocate memory to search for dates!"}},
        {2, {"Zidezevida", "Not enough memory to search for dates!"}},
    };
    for (const Case& c : cases) {
        Chart chart;
        chart.addPerson("Ann Lee", 1971, 6, 3);
        SearchDialog search(chart);
        // Taken after the person is added and before the dialog opens, so a difference later is
        // what the failed opening left behind.
        long blocks = core::liveBlockCount();
        chart.ui([&] {
            // Reset before arming, so that 1 and 2 count from the first allocation the opening
            // makes.
            core::resetAllocationSwitch();
            core::failNthAllocation(c.failing);
        });
        search.open();
        EXPECT_EQ(search.box(), c.box) << c.failing;
        search.dismissBox();
        // Disarmed here so that the second opening below finds memory again.
        core::resetAllocationSwitch();
        EXPECT_EQ(search.window(), nullptr);
        // In the second case the launch record already exists when the table fails, so an equal
        // count shows that the record was released.
        EXPECT_EQ(core::liveBlockCount(), blocks) << c.failing;

        search.open();
        EXPECT_TRUE(search.isOpen());
    }
}

TEST(SearchOpening, IsACentredDialogWithACaptionAndNoSystemMenu)
{
    Chart chart;
    SearchDialog search(chart);
    search.open();
    std::string caption;
    LONG style = 0;
    RECT r{};
    chart.ui([&] {
        HWND dialog = win32::chart().searchDialog;
        caption.resize(64);
        // The buffer is made larger than the caption, then cut to the length GetWindowText
        // returns, which leaves out the terminating null.
        caption.resize(std::size_t(GetWindowText(dialog, caption.data(), int(caption.size()))));
        style = GetWindowLong(dialog, GWL_STYLE);
        GetWindowRect(dialog, &r);
    });
    EXPECT_EQ(caption, "Search for Important Dates");
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so the masked value is compared with
    // both; a test for non-zero would accept a border alone.
    EXPECT_EQ(style & WS_CAPTION, LONG(WS_CAPTION));
    EXPECT_EQ(style & WS_SYSMENU, 0);
    // The sum of the two edges is twice the centre, so it equals the screen width when centred.
    // One pixel is allowed for an odd remainder: a window 301 wide on a screen of 640 spans 169 to
    // 470, which sums to 639.
    EXPECT_LE(std::abs((r.left + r.right) - desk::kDefaultScreenSize.width), 1);
    EXPECT_LE(std::abs((r.top + r.bottom) - desk::kDefaultScreenSize.height), 1);
}

TEST(SearchOpening, EachUpDownStandsWhereItsTemplatePutsItAsHighAsItsField)
{
    Chart chart;
    SearchDialog search(chart);
    search.open();
    struct Pair {
        int upDown, field;
        // The last two numbers sit in right and bottom but mean width and height. MapDialogRect
        // scales each member by itself, so after mapping they are still a size, now in pixels.
        RECT inUnits; // the up-down's x, y, width and height in the template
    };
    const Pair pairs[] = {
        {kSearchPhysicalUpDown, kSearchPhysicalText, {118, 32, 11, 14}},
        {kSearchMonthUpDown, kSearchMonth, {64, 112, 11, 14}},
        {kSearchRangeUpDown, kSearchRange, {98, 164, 11, 14}},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.upDown);
        // MapDialogRect overwrites its rectangle, so it works on a copy of the template's numbers.
        RECT arrows{}, field{}, placed = p.inUnits;
        POINT origin{0, 0};
        chart.ui([&] {
            HWND dialog = win32::chart().searchDialog;
            GetWindowRect(GetDlgItem(dialog, p.upDown), &arrows);
            GetWindowRect(GetDlgItem(dialog, p.field), &field);
            MapDialogRect(dialog, &placed);
            // Template positions count from the dialog's client area, while GetWindowRect gives
            // screen positions; this corner links the two.
            ClientToScreen(dialog, &origin);
        });
        EXPECT_EQ(arrows.left, origin.x + placed.left);
        EXPECT_EQ(arrows.right - arrows.left, placed.right);
        // Vertically the arrows are held to the field's own edges, not to the template's numbers,
        // because the two have to line up on the screen.
        EXPECT_EQ(arrows.top, field.top);
        EXPECT_EQ(arrows.bottom, field.bottom);
        EXPECT_LE(arrows.left - field.right, 1) << "beside its field";
    }
}

TEST(SearchOpening, HelpShowsTheDialogsTopic)
{
    Chart chart;
    SearchDialog search(chart);
    search.open();
    search.click(kSearchHelp);
    std::optional<desk::help::ViewerView> view = desk::help::viewerView(chart.driver.desk());
    // Stops the test when no viewer is up, as the next lines read through the optional.
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->kind, desk::help::PageKind::Topic);
    EXPECT_EQ(view->topic, kSearchDialogId);
    EXPECT_TRUE(search.isOpen());
}

// Search ----------------------------------------------------------------------------------

// Born on the start date: Physical tops on day 6 and every 23 days after.
struct PhysicalFromBirth : testing::Test {
    // The chart opens on 1 February, before the birth, so SetUp types 28 February as the start;
    // one day earlier would already be refused.
    Chart chart{1996, 2, 1};
    SearchDialog search{chart};

    void SetUp() override
    {
        // Added before the dialog opens, so that an entry is chosen and setCriteria has a person
        // whose criteria it can step.
        chart.addPerson("Ann Lee", 1996, 2, 28);
        search.open();
        search.setCriteria(kPhysicalHigh);
        search.setStart(1996, 2, 28);
    }
    // The click waits until the program is idle, so the whole result is listed when this returns.
    void searchMonths(int months)
    {
        search.type(kSearchMonths, std::to_string(months));
        search.click(kSearchButton);
    }
};

TEST_F(PhysicalFromBirth, SearchListsTheDatesOnceAndOffersTheFirst)
{
    searchMonths(12);
    std::vector<std::string> lines = search.lines();
    // Day 6 after 28 February 1996 is 5 March, because that February has 29 days, and day 29 is 28
    // March. The sixteenth top is on day 6 + 15 * 23 = 351; the next, on day 374, is past the
    // twelve months.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "03/05/1996  Tue");
    EXPECT_EQ(lines[1], "03/28/1996  Thu");
    EXPECT_EQ(search.text(kSearchCount), "16 dates");
    EXPECT_EQ(search.selectedLine(), 0);
    EXPECT_TRUE(search.enabled(kSearchGoTo));
    EXPECT_TRUE(search.enabled(kSearchNext));
    EXPECT_TRUE(search.focused(kSearchGoTo));

    // The result is there already: a second press changes nothing.
    long requests = core::allocationCount();
    search.click(kSearchButton);
    EXPECT_EQ(search.lines(), lines);
    // An unchanged count shows that the kept result was used and no hit list was built again.
    EXPECT_EQ(core::allocationCount(), requests);
}

TEST_F(PhysicalFromBirth, SearchAfterFindingNothingSearchesAgain)
{
    // All three tops on one day never happen with no tolerance in one month.
    search.setCriteria({C::High, C::High, C::High});
    // The range goes from 3 to 4 with this step and from 4 to 0 with the next.
    search.stepUp(kSearchRangeUpDown);
    search.stepUp(kSearchRangeUpDown); // 3 wraps round to 0
    ASSERT_EQ(search.text(kSearchRange), "0");
    searchMonths(0);
    EXPECT_EQ(search.text(kSearchCount), "0 dates");
    EXPECT_FALSE(search.enabled(kSearchGoTo));

    long requests = core::allocationCount();
    search.click(kSearchButton);
    EXPECT_GT(core::allocationCount(), requests); // the hit lists were built again
    EXPECT_EQ(search.text(kSearchCount), "0 dates");
}

TEST_F(PhysicalFromBirth, ASearchThatCannotRunSaysWhyAndListsNothing)
{
    constexpr char kWrongDate[] = "Wavelore - Wrong date";
    struct Case {
        int year, month, day;
        long failing; // the allocation that fails, 0 for none
        Box box;
    };
    // In turn: a day February never has, a month past 12, a real date one day before the birth,
    // and a good date with no memory for it. The fields accept each of them; the refusal comes
    // when Search is pressed.
    const Case cases[] = {
        {1996, 2, 30, 0, {kWrongDate, "Invalid date, please try again."}},
        {1996, 13, 1, 0, {kWrongDate, "Invalid date, please try again."}},
        {1996, 2, 27, 0, {kWrongDate, core::kStartBeforeBirthText}},
        // The first hit list.
        {1996, 2, 28, 1, {"Wavelore - Low memory", core::kSearchNoMemoryText}},
    };
    for (const Case& c : cases) {
        search.setStart(c.year, c.month, c.day);
        // Counted after the fields are typed, so only the refused search can change it.
        long blocks = core::liveBlockCount();
        chart.ui([&] {
            core::resetAllocationSwitch();
            if (c.failing)
                core::failNthAllocation(c.failing);
        });
        search.click(kSearchButton);
        EXPECT_EQ(search.box(), c.box) << c.month << '/' << c.day;
        search.dismissBox();
        core::resetAllocationSwitch();
        EXPECT_TRUE(search.lines().empty());
        EXPECT_FALSE(search.enabled(kSearchGoTo));
        EXPECT_EQ(core::liveBlockCount(), blocks);
    }
    // Nothing was kept, so the same search runs when memory is there.
    search.click(kSearchButton);
    // The last case left a valid start of 28 February in the fields, and the months still hold
    // their opening 200.
    EXPECT_EQ(search.text(kSearchCount), "262 dates");
}

TEST_F(PhysicalFromBirth, SearchIsOfferedOnlyWhileEveryFieldHoldsANumber)
{
    for (int id : {kSearchYear, kSearchMonths, kSearchMonth, kSearchDay}) {
        // Each field gets its old text back before the next is emptied, so one blank field at a
        // time is what disables Search.
        std::string before = search.text(id);
        search.type(id, "");
        EXPECT_FALSE(search.enabled(kSearchButton)) << id;
        search.type(id, before);
        EXPECT_TRUE(search.enabled(kSearchButton)) << id;
    }
}

TEST_F(PhysicalFromBirth, TheCriterionArrowStepsAlongTheWaveAndWraps)
{
    const char* expected[] = {"High", "High->Low", "Low", "Low->High", "Not Queried", "High"};
    // The fixture left Emotional at Not Queried; this brings it to High, where the expected list
    // begins. Five steps return to High, which is why High stands at both ends of that list.
    search.setCriteria({C::High, C::High, C::High});
    for (const char* text : expected) {
        EXPECT_EQ(search.text(kSearchEmotionalText), text);
        search.stepUp(kSearchEmotionalUpDown);
    }
}

TEST_F(PhysicalFromBirth, GoToMovesTheChartToTheChosenDate)
{
    searchMonths(12);
    // Counted after the search has finished, so a higher number later comes from Go To.
    std::size_t paints = searchtest::chartPaints(chart);
    search.click(kSearchGoTo);
    core::CalendarDate date = chart.state().currentDate;
    EXPECT_EQ(date.day, 5);
    EXPECT_EQ(date.month, 3);
    EXPECT_EQ(date.year, 1996);
    EXPECT_EQ(date.weekday, 2); // Tuesday
    EXPECT_GT(searchtest::chartPaints(chart), paints);
    EXPECT_TRUE(search.focused(kSearchGoTo));

    search.doubleClickLine(1);
    EXPECT_EQ(chart.state().currentDate.day, 28);
    EXPECT_EQ(chart.state().currentDate.month, 3);
}

TEST(SearchNearTheEnd, ListsNoDatePastTheYear9999AndGoToReachesTheLastOne)
{
    Chart chart{9990, 1, 1};
    chart.addPerson("Ann Lee", 1971, 6, 3);
    SearchDialog search{chart};
    search.open();
    search.setCriteria(kPhysicalHigh);
    search.setStart(9990, 1, 1);
    // From 1990 years into the range, 999 months would run more than eighty years past 9999, so it
    // is the calendar's end that stops the list.
    search.type(kSearchMonths, "999");
    search.click(kSearchButton);
    std::vector<std::string> lines = search.lines();
    // Ten years of Physical tops, one every 23 days, and none after 31 December 9999.
    ASSERT_EQ(lines.size(), 159u);
    EXPECT_EQ(search.text(kSearchCount), "159 dates");
    // The first top is on 8 January 9990, and 158 steps of 23 days lead to this date. One more
    // step would fall in January of the year 10000.
    EXPECT_EQ(lines.back(), "12/21/9999  Tue");

    // The click gives the list the focus, so that End reaches it and selects the last line.
    search.clickLine(0);
    chart.key(desk::Key::End);
    ASSERT_EQ(search.selectedLine(), int(lines.size()) - 1);
    search.click(kSearchGoTo);
    const core::CalendarDate date = chart.state().currentDate;
    EXPECT_EQ(core::formatResultDate(date, 0), lines.back());
    // The chart is in the years it keeps to, so it still moves.
    chart.command(kCmdDayBackward);
    // One day back from 21 December.
    EXPECT_EQ(chart.state().currentDate.day, 20);
}

TEST_F(PhysicalFromBirth, NextGoesOnFromTheLastLineToTheFirst)
{
    // 5 and 28 March, days 6 and 29 after the start; the third top, on day 52, is outside.
    searchMonths(1); // two dates
    ASSERT_EQ(search.lines().size(), 2u);
    search.click(kSearchNext);
    EXPECT_EQ(search.selectedLine(), 1);
    EXPECT_EQ(chart.state().currentDate.day, 28);
    search.click(kSearchNext);
    EXPECT_EQ(search.selectedLine(), 0);
    EXPECT_EQ(chart.state().currentDate.day, 5);
}

// Keeping results apart -------------------------------------------------------------------

// Two people born 23 days apart have the same Physical tops, so every result has all of them.
struct TwoPeople : testing::Test {
    Chart chart{1996, 2, 1};
    SearchDialog search{chart};
    // The common entry follows the two people, who are entries 0 and 1.
    static constexpr int kCommon = 2;

    void SetUp() override
    {
        addPeople(chart, {{"Ann Lee", 1970, 1, 1}, {"Bob Roe", 1970, 1, 24}});
        search.open();
        // Criteria belong to a person, so they are set for each one; the common entry has none of
        // its own.
        for (int entry : {0, 1}) {
            search.choose(entry);
            search.setCriteria(kPhysicalHigh);
        }
        searchEverybody();
        // The common entry is chosen last, so this is its count. A failure here keeps the test
        // body from running.
        ASSERT_EQ(search.text(kSearchCount), "262 dates");
    }
    // Each person, then both together.
    void searchEverybody()
    {
        // The people come first because the common result is made from theirs; with nobody
        // searched it is "0 dates".
        for (int entry : {0, 1, kCommon}) {
            search.choose(entry);
            search.click(kSearchButton);
            EXPECT_NE(search.text(kSearchCount), "0 dates") << entry;
        }
    }
    // Choosing an entry lists the result kept for it, or shows "0 dates" when there is none.
    std::string countAfterChoosing(int entry)
    {
        search.choose(entry);
        return search.text(kSearchCount);
    }
};

TEST_F(TwoPeople, ChangingTheStartMonthsOrRangeDiscardsEveryResult)
{
    struct Change {
        int field;
        const char* text; // typed; none: one step of the range's arrow
    };
    const Change changes[] = {
        {kSearchMonth, "3"},           {kSearchDay, "2"},
        {kSearchYear, "1997"},         {kSearchMonths, "100"},
        {kSearchRangeUpDown, nullptr},
    };
    for (const Change& c : changes) {
        // The change before this one discarded everything, so all three results are built again.
        // Typed values stay, so the start moves on from change to change and remains a valid date.
        searchEverybody();
        if (c.text)
            search.type(c.field, c.text);
        else
            search.stepUp(c.field);
        EXPECT_TRUE(search.lines().empty()) << c.field;
        // Right after a change the count is blank; it becomes "0 dates" when an entry without a
        // result is chosen.
        EXPECT_EQ(search.text(kSearchCount), "") << c.field;
        EXPECT_FALSE(search.enabled(kSearchGoTo));
        EXPECT_EQ(countAfterChoosing(0), "0 dates") << c.field;
        EXPECT_EQ(countAfterChoosing(1), "0 dates") << c.field;
        // Nobody is searched, so neither is everybody.
        search.choose(kCommon);
        search.click(kSearchButton);
        EXPECT_EQ(search.text(kSearchCount), "0 dates") << c.field;
    }
}

TEST_F(TwoPeople, ChangingOnePersonsCriterionDiscardsOnlyTheirsAndTheCommon)
{
    search.choose(0);
    search.stepUp(kSearchPhysicalUpDown);
    EXPECT_EQ(search.text(kSearchPhysicalText), "High->Low");
    EXPECT_TRUE(search.lines().empty());
    EXPECT_EQ(search.text(kSearchCount), "");

    EXPECT_EQ(countAfterChoosing(1), "262 dates");
    EXPECT_EQ(search.lines().size(), 262u);
    // The common result rested on both people, so it goes with Ann's although Bob's is still kept.
    EXPECT_EQ(countAfterChoosing(kCommon), "0 dates");
    EXPECT_EQ(countAfterChoosing(0), "0 dates");
}

TEST_F(TwoPeople, CommonOfAllHasNoCriteriaAndEachPersonKeepsTheirs)
{
    search.choose(0);
    // Differs from Bob's criteria in Physical and Emotional, so criteria shared by mistake would
    // show up below.
    search.setCriteria({C::Low, C::High, C::NotQueried});
    search.choose(kCommon);
    for (int id : {kSearchPhysicalUpDown, kSearchEmotionalUpDown, kSearchIntellectualUpDown})
        EXPECT_FALSE(search.enabled(id));
    for (int id : {kSearchPhysicalText, kSearchEmotionalText, kSearchIntellectualText})
        EXPECT_EQ(search.text(id), "");

    search.choose(1);
    EXPECT_TRUE(search.enabled(kSearchPhysicalUpDown));
    EXPECT_EQ(search.text(kSearchPhysicalText), "High");
    EXPECT_EQ(search.text(kSearchEmotionalText), "Not Queried");
    search.choose(0);
    EXPECT_EQ(search.text(kSearchPhysicalText), "Low");
    EXPECT_EQ(search.text(kSearchEmotionalText), "High");
    EXPECT_EQ(search.text(kSearchIntellectualText), "Not Queried");
}

TEST_F(TwoPeople, ChoosingTheChosenEntryAgainChangesNothing)
{
    search.choose(1);
    search.clickLine(3);
    ASSERT_EQ(search.selectedLine(), 3);
    // What the list says when the user picks the entry that is already shown.
    chart.ui([] {
        // Sent by hand because choose presses no key when the entry is already the chosen one.
        // WM_COMMAND carries the control id and the notification in wParam and the control's
        // handle in lParam.
        HWND dialog = win32::chart().searchDialog;
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(kSearchPerson, CBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(GetDlgItem(dialog, kSearchPerson)));
    });
    chart.driver.waitIdle();
    EXPECT_EQ(search.selectedLine(), 3);
    EXPECT_EQ(search.lines().size(), 262u);
}

} // namespace
