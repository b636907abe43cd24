// One use of the program, run again and again with the k-th request to the allocation seam
// failing, for every k the use makes: two people added, each searched, "Common of all" searched,
// a found date gone to, the search closed, the program closed. Whatever fails either takes
// effect as if nothing had happened, or is told with the program's own message and changes
// nothing, so that doing it again works; no run crashes, and every block comes back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/allocation.h"
#include "core/people.h"
#include "core/search.h"
#include "tests/win32/search/search_driver.h"
#include "win32/chart_dialog_templates.h"
#include "win32/program.h"
#include "win32/resource_ids.h"
#include "win32/search_dialog.h"
#include "win32/search_launch.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" void __sanitizer_set_death_callback(void (*callback)());
#define WAVELORE_SWEEP_DEATH_CALLBACK 1
#endif

namespace {

using charttest::Chart;
using searchtest::Box;
using searchtest::SearchDialog;
using namespace win32;

const Box kNoPersonMemory{core::kAddPersonNoMemoryCaption, core::kAddPersonNoMemoryText};
const Box kNoLaunchMemory{kChartClassName, win32::kSearchNoMemoryText};
const Box kNoTableMemory{kChartClassName, core::kSearchTableNoMemoryText};
const Box kNoSearchMemory{core::kSearchNoMemoryCaption, core::kSearchNoMemoryText};

// The request that fails in the run now going, for the report of a run that dies.
long tFailing = 0;

// What one run saw: the lines of each search, and the messages that told of a failure.
struct Use {
    std::vector<std::vector<std::string>> searches;
    std::vector<Box> messages;
    core::CalendarDate wentTo{};
    int peopleAdded = 0;
};

class Run {
public:
    Run(Chart& chart, const Use* clean) : chart_(chart), search_(chart), clean_(clean) {}

    Use use;

    // Does `act`; either it takes effect with no message, or one of `told` shows, the step has
    // not taken effect, and doing it again after the message does.
    void attempt(const std::string& what, const std::function<void()>& act,
                 const std::function<bool()>& done, std::vector<Box> told)
    {
        SCOPED_TRACE(what);
        act();
        const Box box = search_.box();
        if (!box.text.empty()) {
            EXPECT_THAT(told, testing::Contains(box)) << "a message nobody expects";
            use.messages.push_back(box);
            search_.dismissBox();
            EXPECT_FALSE(done()) << "told of a failure, yet it took effect";
            act();
            EXPECT_EQ(search_.box(), Box{}) << "the second try failed too";
        }
        EXPECT_TRUE(done()) << "neither done nor told";
    }

    void addPerson(const std::string& name, const std::string& digits)
    {
        clickItem(kPersonName);
        chart_.driver.type(name);
        chart_.driver.key(desk::Key::Tab);
        chart_.driver.type(digits); // the focus moves on after two digits of month and day
        chart_.driver.waitIdle();
        const int before = people();
        attempt(
            "adding " + name, [&] { clickItem(kPersonAdd); },
            [&] { return people() == before + 1; }, {kNoPersonMemory});
        ++use.peopleAdded;
    }

    void openSearch()
    {
        attempt(
            "opening the search", [&] { search_.open(); }, [&] { return search_.isOpen(); },
            {kNoLaunchMemory, kNoTableMemory});
    }

    void searchEntry(int entry)
    {
        search_.choose(entry);
        const std::size_t index = use.searches.size();
        auto found = [&] {
            const std::vector<std::string> lines = search_.lines();
            // The same dates as the run where nothing failed, or at least some dates then.
            return clean_ ? lines == clean_->searches.at(index) : !lines.empty();
        };
        attempt("searching entry " + std::to_string(entry), [&] { search_.click(kSearchButton); },
                found, {kNoSearchMemory});
        use.searches.push_back(search_.lines());
    }

    void goToFirstDate()
    {
        const std::vector<std::string> lines = search_.lines();
        if (lines.empty()) {
            ADD_FAILURE() << "no date to go to";
            return;
        }
        search_.clickLine(0);
        const core::CalendarDate expected = core::parseResultDate(lines[0]);
        attempt(
            "going to the first date", [&] { search_.click(kSearchGoTo); },
            [&] {
                const core::CalendarDate now = chart_.state().currentDate;
                return now.day == expected.day && now.month == expected.month &&
                       now.year == expected.year;
            },
            {});
        use.wentTo = expected;
    }

    void closeSearch()
    {
        attempt(
            "closing the search", [&] { search_.click(kSearchClose); },
            [&] { return !search_.isOpen(); }, {});
    }

private:
    int people()
    {
        int count = 0;
        chart_.ui([&] {
            for (const core::Person* p = win32::chart().people.first; p; p = p->next)
                ++count;
        });
        return count;
    }

    void clickItem(int id)
    {
        POINT at{0, 0};
        chart_.ui([&] {
            HWND control = GetDlgItem(GetActiveWindow(), id);
            RECT client{};
            GetClientRect(control, &client);
            at = {client.right / 2, client.bottom / 2};
            ClientToScreen(control, &at);
        });
        chart_.driver.click({at.x, at.y});
        chart_.driver.waitIdle();
    }

    Chart& chart_;
    SearchDialog search_;
    const Use* clean_;
};

// The whole use, with the `failing`-th request failing (0: none); the run's requests counted.
Use useTheProgram(charttest::Entry entry, long failing, const Use* clean, long* requests = nullptr)
{
    tFailing = failing;
    const long held = core::liveBlockCount();
    core::resetAllocationSwitch();
    core::failNthAllocation(failing);
    Use use;
    {
        Chart chart(1996, 4, 26, entry);
        Run run(chart, clean);
        chart.key(desk::letterKey('p'), desk::kControl);
        run.addPerson("ann lee", "03041977");
        run.addPerson("bob roe", "03051977"); // a day later: their dates fall together
        chart.driver.key(desk::Key::Escape);  // closes the person dialog
        chart.driver.waitIdle();
        run.openSearch();
        for (int entry : {0, 1, 2}) // each person, then "Common of all"
            run.searchEntry(entry);
        run.goToFirstDate();
        run.closeSearch();
        EXPECT_TRUE(chart.driver.quit()) << "the program did not end";
        EXPECT_FALSE(chart.driver.crashed());
        EXPECT_EQ(chart.driver.exitCode(), 0);
        use = run.use;
    }
    if (requests)
        *requests = core::allocationCount();
    core::resetAllocationSwitch();
    EXPECT_EQ(core::liveBlockCount(), held) << "blocks the program did not give back";
    tFailing = 0;
    return use;
}

struct Edition {
    const char* name;
    charttest::Entry entry;
};

void PrintTo(const Edition& edition, std::ostream* out)
{
    *out << edition.name;
}

class AllocationSweep : public testing::TestWithParam<Edition> {};

TEST_P(AllocationSweep, EveryFailedRequestIsToldOrHarmlessAndNothingIsLost)
{
#ifdef WAVELORE_SWEEP_DEATH_CALLBACK
    __sanitizer_set_death_callback(
        [] { std::fprintf(stderr, "the sweep died with request %ld failing\n", tFailing); });
#endif
    long requests = 0;
    const Use clean = useTheProgram(GetParam().entry, 0, nullptr, &requests);
    ASSERT_FALSE(testing::Test::HasFailure()) << "the use fails with all memory there";
    ASSERT_EQ(clean.searches.size(), 3u);
    ASSERT_FALSE(clean.searches[2].empty()) << "the common search must find a date to go to";
    ASSERT_TRUE(clean.messages.empty());

    std::map<std::string, int> told;
    for (long failing = 1; failing <= requests; ++failing) {
        SCOPED_TRACE("request " + std::to_string(failing) + " of " + std::to_string(requests));
        const Use use = useTheProgram(GetParam().entry, failing, &clean);
        EXPECT_LE(use.messages.size(), 1u) << "one failure, one message";
        for (const Box& box : use.messages)
            ++told[box.text];
        if (testing::Test::HasFailure())
            break; // the first failing request says it all
    }
    std::printf("%s: %ld requests, each failed in turn;", GetParam().name, requests);
    for (const auto& [text, runs] : told)
        std::printf(" \"%s\" %d times;", text.c_str(), runs);
    std::printf("\n");
    // Each of the program's messages for memory had its turn.
    for (const Box& box : {kNoPersonMemory, kNoLaunchMemory, kNoTableMemory, kNoSearchMemory})
        EXPECT_GT(told[box.text], 0) << box;
}

INSTANTIATE_TEST_SUITE_P(Editions, AllocationSweep,
                         testing::Values(Edition{"wavelore32", win32::wavelore32Main},
                                         Edition{"wavelore32-plain", win32::wavelore32PlainMain}),
                         [](const testing::TestParamInfo<Edition>& info) {
                             return std::string(info.param.name == std::string("wavelore32")
                                                    ? "wavelore32"
                                                    : "wavelore32_plain");
                         });

} // namespace
