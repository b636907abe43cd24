// One use of the PM program, run again and again with the k-th request to the allocation seam
// failing, for every k the use makes: two people added in the persons dialog, a date gone to,
// the program closed. Whatever fails either takes effect as if nothing had happened, or is told
// with the program's own message and changes nothing, so that doing it again works; no run
// crashes, and every block comes back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/allocation.h"
#include "core/people.h"
#include "pm/dialogs.h"
#include "pm/resource_ids.h"
#include "tests/pm/dialogs/dialog_driver.h"

namespace {

using pmtest::Chart;
using pmtest::OpenDialog;

const std::string kNoPersonMemory =
    std::string(core::kAddPersonNoMemoryCaption) + " | " + core::kAddPersonNoMemoryText;

// Not a message: what the persons dialog shows when the name could not be kept while typed.
const std::string kAddStaysOff = "Add stays off";

struct Use {
    // "caption | text" of each message that told of a failure, and kAddStaysOff
    std::vector<std::string> messages;
    std::vector<std::string> people;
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

// The whole use with the `failing`-th request failing (0: none); the run's requests counted.
Use useTheProgram(long failing, long* requests = nullptr)
{
    const long held = core::liveBlockCount();
    core::resetAllocationSwitch();
    core::failNthAllocation(failing);
    Use use;
    {
        Chart chart(1996, 4, 26);
        {
            OpenDialog persons(chart, pm::kCmdPerson);
            addPerson(chart, persons, use, "ann lee", "03041977");
            addPerson(chart, persons, use, "bob roe", "03051977");
            persons.key(desk::Key::Escape);
            EXPECT_FALSE(persons.isOpen());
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
            use.wentTo = chart.state().currentDate;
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
    const Use clean = useTheProgram(0, &requests);
    ASSERT_FALSE(testing::Test::HasFailure()) << "the use fails with all memory there";
    ASSERT_EQ(clean.people, (std::vector<std::string>{"Bob Roe", "Ann Lee"}));
    ASSERT_TRUE(clean.messages.empty());

    std::map<std::string, int> told;
    for (long failing = 1; failing <= requests; ++failing) {
        SCOPED_TRACE("request " + std::to_string(failing) + " of " + std::to_string(requests));
        const Use use = useTheProgram(failing);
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
    EXPECT_GT(told[kNoPersonMemory], 0);
    EXPECT_GT(told[kAddStaysOff], 0);
}

} // namespace
