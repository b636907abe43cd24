// Moving through time and the animation, which both editions do alike, on Thursday 1 February
// 1996 unless a case says otherwise.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/day.h"
#include "tests/dump_tree.h"
#include "tests/editions/edition_chart.h"

namespace {

using desk::Key;
using editions::Edition;
using editions::EditionChart;

using testday::Day;
using testday::dayOf;

// Runs the same key and timer checks against each edition's chart program. The test parameter
// supplies the function that opens a chart, and the tests then send keys or advance the clock
// through EditionChart and read the resulting state. Those calls return only once the program is
// idle, so a check can follow directly. Moves and Animation are two names for this one fixture,
// each instantiated over the list of editions at the end.
class EditionTest : public testing::TestWithParam<Edition> {
protected:
    std::unique_ptr<EditionChart> open(int year = 1996, int month = 2, int day = 1)
    {
        return GetParam().open(year, month, day);
    }
};

using Moves = EditionTest;
using Animation = EditionTest;

// Steps are counted in days, so Insert takes 1 February to 2 March across the 29 days of February
// 1996, and PageUp lands on 31 January 1997 because the leap day lies in between.
TEST_P(Moves, EachMoveKeyStepsTheCurrentDate)
{
    struct Case {
        Key key;
        Day after;
    };
    // A month is 30 days and a year 365: 1996 has a 29 February.
    const Case cases[] = {
        {Key::Right, {2, 2, 1996}},   {Key::Left, {31, 1, 1996}},    {Key::Up, {8, 2, 1996}},
        {Key::Down, {25, 1, 1996}},   {Key::Insert, {2, 3, 1996}},   {Key::Delete, {2, 1, 1996}},
        {Key::PageUp, {31, 1, 1997}}, {Key::PageDown, {1, 2, 1995}},
    };
    auto chart = open();
    for (const Case& c : cases) {
        // One chart serves all the cases, so this key brings it back to 1 February 1996 before
        // each move.
        chart->key(desk::letterKey('t'), 0);
        chart->key(c.key, 0);
        EXPECT_EQ(dayOf(chart->currentDate()), c.after) << int(c.key);
        EXPECT_EQ(chart->pendingMove(), 0);
    }
}

TEST_P(Moves, AMovePastTheYearsADateCanHaveIsDroppedAndTheNextStillWorks)
{
    struct Case {
        Day start;
        std::vector<Key> keys;
        Day after;
        int lastStep; // what the animation would repeat: a dropped move is none
    };
    // In the second case Right reaches the last day of 9999 and the three later moves are dropped,
    // leaving the step at 1. In the fourth nothing succeeds, so the step is still the 1 a chart
    // starts with.
    const Case cases[] = {
        {{30, 12, 9999}, {Key::Right, Key::Right}, {31, 12, 9999}, 1},
        {{30, 12, 9999}, {Key::Right, Key::PageUp, Key::Insert, Key::Up}, {31, 12, 9999}, 1},
        {{30, 12, 9999}, {Key::Right, Key::Right, Key::PageDown}, {31, 12, 9998}, -365},
        {{5, 1, 1}, {Key::Delete, Key::Down, Key::PageDown}, {5, 1, 1}, 1},
        {{5, 1, 1}, {Key::Delete, Key::Left}, {4, 1, 1}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.start);
        // A fresh chart for each case keeps the last step of one from showing up in the next.
        auto chart = open(c.start.year, c.start.month, c.start.day);
        for (Key key : c.keys)
            chart->key(key, 0);
        EXPECT_EQ(dayOf(chart->currentDate()), c.after);
        EXPECT_EQ(chart->pendingMove(), 0);
        EXPECT_EQ(chart->lastStep(), c.lastStep);
    }
}

TEST_P(Animation, StepsTheLastMoveEveryThreeHundredMillisecondsUntilStopped)
{
    auto chart = open();
    // No move has been made yet, so the animation uses the starting step of one day.
    chart->key(desk::letterKey('a'), 0);
    EXPECT_TRUE(chart->animating());
    chart->advance(299);
    EXPECT_EQ(dayOf(chart->currentDate()), (Day{1, 2, 1996}));
    chart->advance(1);
    EXPECT_EQ(dayOf(chart->currentDate()), (Day{2, 2, 1996}));
    chart->advance(300);
    EXPECT_EQ(dayOf(chart->currentDate()), (Day{3, 2, 1996}));

    // A move made while animating takes effect at once and also becomes the step: 3 February 1995
    // now, and 1994 after the next tick.
    chart->key(Key::PageDown, 0); // 3 February 1995
    chart->advance(300);
    EXPECT_EQ(dayOf(chart->currentDate()), (Day{3, 2, 1994}));
    EXPECT_EQ(chart->lastStep(), -365);

    chart->key(desk::letterKey('a'), 0);
    EXPECT_FALSE(chart->animating());
    // Three whole intervals pass, so a timer still running would have moved the date.
    chart->advance(900);
    EXPECT_EQ(dayOf(chart->currentDate()), (Day{3, 2, 1994}));
}

TEST_P(Animation, ARefusedTimerIsToldAndLeavesItOff)
{
    auto chart = open();
    // The refusal must be in place before the key that asks for the timer.
    chart->refuseTimers();
    chart->key(desk::letterKey('a'), 0);
    EXPECT_EQ(dump_test::message(dump_test::parse(chart->dump())), "Too many clocks or timers");
    chart->key(Key::Enter, 0); // closes the message box
    EXPECT_EQ(dump_test::message(dump_test::parse(chart->dump())), std::nullopt);
    EXPECT_FALSE(chart->animating());
    chart->advance(600);
    EXPECT_EQ(dayOf(chart->currentDate()), (Day{1, 2, 1996}));
}

std::string editionName(const testing::TestParamInfo<Edition>& info)
{
    // The name becomes part of the test's name, so it may hold only letters, digits and
    // underscores and must differ between editions.
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Editions, Moves, testing::ValuesIn(editions::kEditions), editionName);
INSTANTIATE_TEST_SUITE_P(Editions, Animation, testing::ValuesIn(editions::kEditions), editionName);

} // namespace
