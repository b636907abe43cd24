// One use of the PM program, run again and again with the k-th request to the allocation seam
// failing, for every k the use makes: two people added in the persons dialog, each of them
// searched and "Common of all", a found date gone to, the search closed, a date typed into the
// go-to-date dialog, the program closed. Whatever fails either takes effect as if nothing had
// happened, or is told with the program's own message and changes nothing, so that doing it again
// works; no run crashes, and every block comes back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/allocation.h"
#include "core/people.h"
#include "core/search.h"
#include "desk/desk.h"
#include "desk/dialog/message_box.h"
#include "pm/dialogs.h"
#include "pm/resource_ids.h"
#include "pm/search_dialog.h"
#include "tests/pm/dialogs/dialog_driver.h"

namespace {

using pmtest::Chart;
using pmtest::OpenDialog;

const std::string kNoPersonMemory =
    std::string(core::kAddPersonNoMemoryCaption) + " | " + core::kAddPersonNoMemoryText;
const std::string kNoTableMemory =
    std::string(pm::kClientClass) + " | " + pm::kSearchTableNoMemoryText;
const std::string kNoSearchMemory =
    std::string(core::kSearchNoMemoryCaption) + " | " + core::kSearchNoMemoryText;

// Not a message: what the persons dialog shows when the name could not be kept while typed.
const std::string kAddStaysOff = "Add stays off";

struct Use {
    // "caption | text" of each message that told of a failure, and kAddStaysOff
    std::vector<std::string> messages;
    std::vector<std::string> people;
    std::vector<std::vector<std::string>> searches; // the lines of each
    core::CalendarDate wentTo{};
};

// Does `act`; either it takes effect with no message, or one of `told` shows, the step has not
// taken effect, and doing it again after the message does.
void attempt(OpenDialog& dialog, Use& use, const std::string& what,
             const std::function<void()>& act, const std::function<bool()>& done,
             const std::vector<std::string>& told)
{
    SCOPED_TRACE(what);
    act();
    if (const std::string box = dialog.messageBox(); !box.empty()) {
        EXPECT_THAT(told, testing::Contains(box)) << "a message nobody expects";
        use.messages.push_back(box);
        dialog.key(desk::Key::Enter);
        EXPECT_EQ(dialog.messageBox(), "") << "the message would not go";
        EXPECT_FALSE(done()) << "told of a failure, yet it took effect";
        act();
        EXPECT_EQ(dialog.messageBox(), "") << "the second try failed too";
    }
    EXPECT_TRUE(done()) << "neither done nor told";
}

std::vector<std::string> people(Chart& chart)
{
    std::vector<std::string> names;
    chart.ui([&] {
        for (const core::Person* p = pm::chart().people.first; p; p = p->next)
            names.push_back(p->name);
    });
    return names;
}

void addPerson(Chart& chart, OpenDialog& dialog, Use& use, const std::string& name,
               const std::string& digits)
{
    chart.ui(
        [&] { WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog.dialog, ULONG(pm::kPersonName))); });
    dialog.type(name);
    dialog.key(desk::Key::Tab);
    dialog.type(digits); // each date field passes the focus on when full
    // Without memory for the tidied name while it was typed, Add stays off until the name
    // changes again; a space more at its end changes nothing else.
    if (!dialog.enabled(pm::kPersonAdd)) {
        use.messages.push_back(kAddStaysOff);
        chart.ui([&] {
            WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog.dialog, ULONG(pm::kPersonName)));
        });
        dialog.key(desk::Key::End);
        dialog.type(" ");
        EXPECT_TRUE(dialog.enabled(pm::kPersonAdd)) << "Add stays off for " << name;
    }
    const std::size_t before = people(chart).size();
    attempt(
        dialog, use, "adding " + name, [&] { dialog.click(pm::kPersonAdd); },
        [&] { return people(chart).size() == before + 1; }, {kNoPersonMemory});
}

// The message box in front of the main window, "caption | text"; empty when there is none.
std::string boxOverTheChart(Chart& chart)
{
    std::string found;
    chart.ui([&] {
        HWND active = WinQueryActiveWindow(HWND_DESKTOP);
        desk::Desk& desk = desk::current();
        if (const std::string* text = desk::messageBoxText(desk, desk::WindowId(active)))
            found = desk.windows.find(desk::WindowId(active))->text + " | " + *text;
    });
    return found;
}

// Opens the search; when that is told to fail, the message goes and the search opens again.
void openSearch(Chart& chart, Use& use)
{
    chart.command(pm::kCmdSearch);
    if (const std::string box = boxOverTheChart(chart); !box.empty()) {
        EXPECT_EQ(box, kNoTableMemory) << "a message nobody expects";
        use.messages.push_back(box);
        chart.key(desk::Key::Enter);
        EXPECT_FALSE(chart.state().searchOpen) << "told of a failure, yet the search is open";
    }
}

// From 1 January 1996 (the start the spin buttons show), a year of dates.
void searchAYear(OpenDialog& search)
{
    search.click(pm::kSearchYear);
    search.type("1996");
    search.click(pm::kSearchMonths);
    search.type("12");
}

void searchEntry(Chart& chart, OpenDialog& search, Use& use, int entry, const Use* clean)
{
    chart.ui([&] {
        WinSendDlgItemMsg(search.dialog, pm::kSearchPerson, LM_SELECTITEM,
                          MPFROMSHORT(USHORT(entry)), MPFROMSHORT(TRUE));
    });
    chart.driver.waitIdle();
    const std::size_t index = use.searches.size();
    attempt(
        search, use, "searching entry " + std::to_string(entry),
        [&] { search.click(pm::kSearchButton); },
        [&] {
            const std::vector<std::string> lines = search.listItems(pm::kSearchResults);
            // The same dates as the run where nothing failed, or at least some dates then.
            return clean ? lines == clean->searches.at(index) : !lines.empty();
        },
        {kNoSearchMemory});
    use.searches.push_back(search.listItems(pm::kSearchResults));
}

void goToFirstFound(Chart& chart, OpenDialog& search, Use& use)
{
    const std::vector<std::string> lines = search.listItems(pm::kSearchResults);
    if (lines.empty()) {
        ADD_FAILURE() << "no date to go to";
        return;
    }
    chart.ui([&] {
        WinSendDlgItemMsg(search.dialog, pm::kSearchResults, LM_SELECTITEM, MPFROMSHORT(0),
                          MPFROMSHORT(TRUE));
    });
    chart.driver.waitIdle();
    const core::CalendarDate expected = core::parseResultDate(lines[0]);
    attempt(
        search, use, "going to the first date", [&] { search.click(pm::kSearchGoTo); },
        [&] {
            const core::CalendarDate now = chart.state().currentDate;
            return now.day == expected.day && now.month == expected.month &&
                   now.year == expected.year;
        },
        {});
    use.wentTo = expected;
}

// The whole use with the `failing`-th request failing (0: none); the run's requests counted.
Use useTheProgram(long failing, const Use* clean, long* requests = nullptr)
{
    const long held = core::liveBlockCount();
    core::resetAllocationSwitch();
    core::failNthAllocation(failing);
    Use use;
    {
        Chart chart(1996, 4, 26);
        {
            OpenDialog persons(chart, pm::kCmdPerson);
            // A day apart, the later birth first: the list starts with the earlier, so that
            // the common search, which looks up from each date of the first, finds a date.
            addPerson(chart, persons, use, "bob roe", "03051977");
            addPerson(chart, persons, use, "ann lee", "03041977");
            persons.key(desk::Key::Escape);
            EXPECT_FALSE(persons.isOpen());
        }
        openSearch(chart, use);
        {
            OpenDialog search(chart, pm::kCmdSearch);
            searchAYear(search);
            for (int entry : {0, 1, 2}) // each person, then "Common of all"
                searchEntry(chart, search, use, entry, clean);
            goToFirstFound(chart, search, use);
            search.click(DID_CANCEL);
            EXPECT_FALSE(chart.state().searchOpen) << "the search would not close";
        }
        {
            OpenDialog goTo(chart, pm::kCmdGoToDate);
            goTo.type("05141996");
            attempt(
                goTo, use, "going to a date", [&] { goTo.key(desk::Key::Enter); },
                [&] {
                    const core::CalendarDate now = chart.state().currentDate;
                    return now.day == 14 && now.month == 5 && now.year == 1996;
                },
                {});
        }
        use.people = people(chart);
        EXPECT_TRUE(chart.driver.quit()) << "the program did not end";
        EXPECT_FALSE(chart.driver.crashed());
        EXPECT_EQ(chart.driver.exitCode(), 0);
    }
    if (requests)
        *requests = core::allocationCount();
    core::resetAllocationSwitch();
    EXPECT_EQ(core::liveBlockCount(), held) << "blocks the program did not give back";
    return use;
}

TEST(PmAllocationSweep, EveryFailedRequestIsToldOrHarmlessAndNothingIsLost)
{
    long requests = 0;
    const Use clean = useTheProgram(0, nullptr, &requests);
    ASSERT_FALSE(testing::Test::HasFailure()) << "the use fails with all memory there";
    ASSERT_EQ(clean.people, (std::vector<std::string>{"Ann Lee", "Bob Roe"}));
    ASSERT_TRUE(clean.messages.empty());
    ASSERT_EQ(clean.searches.size(), 3u);
    ASSERT_FALSE(clean.searches[2].empty()) << "the common search must find a date to go to";

    std::map<std::string, int> told;
    for (long failing = 1; failing <= requests; ++failing) {
        SCOPED_TRACE("request " + std::to_string(failing) + " of " + std::to_string(requests));
        const Use use = useTheProgram(failing, &clean);
        EXPECT_LE(use.messages.size(), 1u) << "one failure, one message";
        EXPECT_EQ(use.people, clean.people);
        for (const std::string& box : use.messages)
            ++told[box];
        if (testing::Test::HasFailure())
            break; // the first failing request says it all
    }
    std::printf("wavelore: %ld requests, each failed in turn;", requests);
    for (const auto& [box, runs] : told)
        std::printf(" \"%s\" %d times;", box.c_str(), runs);
    std::printf("\n");
    // Each way the program tells of memory running out had its turn.
    for (const std::string& box : {kNoPersonMemory, kAddStaysOff, kNoTableMemory, kNoSearchMemory})
        EXPECT_GT(told[box], 0) << box;
}

// The common search merges the people's dates into a block of its own; without it the search
// says so, rather than passing for one that finds no date, and the next press finds them.
TEST(PmCommonSearch, AMergeShortOfMemoryIsToldAndTheNextSearchFindsTheDates)
{
    Chart chart(1996, 4, 26);
    chart.addPerson("Bob Roe", 1977, 3, 5);
    chart.addPerson("Ann Lee", 1977, 3, 4);
    OpenDialog search(chart, pm::kCmdSearch);
    searchAYear(search);
    Use use;
    for (int entry : {0, 1})
        searchEntry(chart, search, use, entry, nullptr);
    ASSERT_FALSE(testing::Test::HasFailure());

    chart.ui([&] {
        WinSendDlgItemMsg(search.dialog, pm::kSearchPerson, LM_SELECTITEM, MPFROMSHORT(2),
                          MPFROMSHORT(TRUE));
    });
    chart.driver.waitIdle();
    core::resetAllocationSwitch();
    core::failNthAllocation(1);
    search.click(pm::kSearchButton);
    EXPECT_EQ(search.messageBox(), kNoSearchMemory);
    search.key(desk::Key::Enter);
    EXPECT_EQ(search.listItems(pm::kSearchResults), std::vector<std::string>{});
    search.click(pm::kSearchButton);
    EXPECT_EQ(search.listItems(pm::kSearchResults), std::vector<std::string>{"11/22/1996  Fri"});
    core::resetAllocationSwitch();
}

} // namespace
