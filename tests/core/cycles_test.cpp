/*
 * Pins down the table of three cycles and the two functions that read it: cyclePhase turns a birth
 * date and a day into a whole-day phase, and cycleValue turns a phase into a height on the curve.
 * The tests share no state, so they can run in any order.
 */
#include "core/cycles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "tests/core/support.h"

using namespace core;
using coretest::date;

TEST(Cycles, BandsRunPhysicalEmotionalIntellectual)
{
    ASSERT_EQ(kCycles.size(), 3u);
    EXPECT_EQ(std::string(kCycles[0].name), "Physical");
    EXPECT_EQ(kCycles[0].period, 23);
    EXPECT_EQ(std::string(kCycles[1].name), "Emotional");
    EXPECT_EQ(kCycles[1].period, 28);
    EXPECT_EQ(std::string(kCycles[2].name), "Intellectual");
    EXPECT_EQ(kCycles[2].period, 33);
}

// The phase is a remainder that keeps the sign of the day difference, so it stays strictly between
// minus and plus one period. 26 April 1996 is 116 days after birth: 116 = 5 * 23 + 1 = 4 * 28 + 4
// = 3 * 33 + 17, hence 1, 4 and 17.
TEST(Cycles, PhaseCountsDaysSinceBirthWithTheSignOfTheDifference)
{
    const CalendarDate birth = date(1, 1, 1996);
    struct Case {
        CalendarDate day;
        int phases[3];
    } cases[] = {
        {date(1, 1, 1996), {0, 0, 0}},
        {date(26, 4, 1996), {1, 4, 17}},
        {date(27, 12, 1995), {-5, -5, -5}},
        {date(1, 1, 1995), {-20, -1, -2}}, // 365 days before birth
        {date(1, 1, 2101), {10, 19, 5}},   // 38351 days, with 2100 no leap year
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(cyclePhase(birth, c.day, kCycles[i]), c.phases[i])
                << kCycles[i].name << " on " << int(c.day.day) << "/" << int(c.day.month) << "/"
                << c.day.year;
    }
}

TEST(Cycles, ValueIsASineThatStartsRisingAtBirth)
{
    for (const Cycle& cycle : kCycles) {
        EXPECT_DOUBLE_EQ(cycleValue(0, cycle), 0.0);
        EXPECT_GT(cycleValue(0.5, cycle), 0.0);
        EXPECT_NEAR(cycleValue(cycle.period / 4.0, cycle), 1.0, 1e-12);
        EXPECT_NEAR(cycleValue(cycle.period * 0.75, cycle), -1.0, 1e-12);
    }
    // Five days before birth the Physical curve stands where it stands at phase 18.
    EXPECT_NEAR(cycleValue(-5, kCycles[0]), std::sin(2 * std::numbers::pi * 18 / 23), 1e-12);
}
