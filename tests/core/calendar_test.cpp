/*
 * Checks the core's date arithmetic: day numbers, validation, ISO parsing, adding days and today's
 * date. Two slow but simple models serve as references: GregorianCount for dayNumber, and stepDays
 * for addDays, which it follows even where the 16-bit year wraps. Fixed cases pin the leap-year
 * and century edges, and wide sweeps or random dates cover the rest. The tests of today replace
 * the global clock, and their fixture resets it afterwards.
 */
#include "core/calendar.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/clock.h"
#include "tests/core/support.h"

using namespace core;
using coretest::date;

namespace {

// A plain Gregorian count, year by year and month by month, to hold dayNumber against.
struct GregorianCount {
    // Indexed by the year itself, so entry 0 is unused and entry 1 is 0.
    std::vector<long> yearStart; // days from 1 January of year 1

    static bool leap(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }
    static int daysIn(int month, int year)
    {
        static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        return lengths[month - 1] + (month == 2 && leap(year) ? 1 : 0);
    }

    // Each entry adds the length of the year before it: yearStart[2] is 365. The last one filled
    // is 10000, hence the size of 10001.
    GregorianCount() : yearStart(10001)
    {
        for (int year = 1; year < 10000; ++year)
            yearStart[year + 1] = yearStart[year] + (leap(year) ? 366 : 365);
    }

    // Shifts the count so that 1 January 1900 is day 0. For 1 March 1900 the year part is 0, day -
    // 1 is 0, and January and February add 31 + 28, giving 59. The year must lie within 1 to
    // 10000.
    long dayNumber(int day, int month, int year) const
    {
        long days = yearStart[year] - yearStart[1900] + day - 1;
        for (int m = 1; m < month; ++m)
            days += daysIn(m, year);
        return days;
    }
};

// The day-by-day walk that addDays stands for, with its 16-bit year.
CalendarDate stepDays(CalendarDate d, int count)
{
    // At most one of the two loops runs, depending on the sign of count; zero leaves the date as
    // it is. The weekday is not moved in either.
    for (; count > 0; --count) {
        if (d.day == monthLength(d.month, d.year)) {
            d.day = 1;
            if (d.month == 12) {
                d.month = 1;
                ++d.year;
            } else {
                ++d.month;
            }
        } else {
            ++d.day;
        }
    }
    for (; count < 0; ++count) {
        if (d.day == 1) {
            if (d.month == 1) {
                d.day = 31;
                d.month = 12;
                --d.year;
            } else {
                // The length of the previous month is read before the month is decremented, while
                // d.month - 1 still names it.
                d.day = static_cast<std::uint8_t>(monthLength(d.month - 1, d.year));
                --d.month;
            }
        } else {
            --d.day;
        }
    }
    return d;
}

// Leaves the weekday out, since stepDays does not keep it up to date; tests that care compare it
// separately.
bool sameDay(CalendarDate a, CalendarDate b)
{
    return a.day == b.day && a.month == b.month && a.year == b.year;
}

} // namespace

TEST(DayNumber, FixedPointsOfTheCalendar)
{
    struct Case {
        CalendarDate date;
        std::int32_t number;
    } cases[] = {{date(1, 1, 1900), 0},       {date(31, 12, 1899), -1},
                 {date(1, 1, 1901), 365},     {date(26, 4, 1996), 35179},
                 {date(1, 1, 1, 5), -693595}, {date(31, 12, 1897), -731},
                 {date(1, 1, 2101), 73414},   {date(31, 12, 9999), 2958463}};
    for (const Case& c : cases)
        EXPECT_EQ(dayNumber(c.date), c.number)
            << int(c.date.day) << "/" << int(c.date.month) << "/" << c.date.year;
}

TEST(DayNumber, DistancesAcrossLeapDaysAndCenturies)
{
    // 1996 is a leap year: 31 + 29 + 31 days to 1 April, then 25 more to the 26th, make 116.
    EXPECT_EQ(dayNumber(date(26, 4, 1996)) - dayNumber(date(1, 1, 1996)), 116);
    EXPECT_EQ(dayNumber(date(1, 3, 2000)) - dayNumber(date(29, 2, 2000)), 1);
    EXPECT_EQ(dayNumber(date(1, 3, 2000)) - dayNumber(date(28, 2, 2000)), 2);
    // 2100 is no leap year, so the new year after it is one day on, not two.
    EXPECT_EQ(dayNumber(date(1, 1, 2101)) - dayNumber(date(31, 12, 2100)), 1);
    EXPECT_EQ(dayNumber(date(1, 3, 1700)) - dayNumber(date(28, 2, 1700)), 1);
}

TEST(DayNumber, MatchesAPlainGregorianCountFromYear1To9999)
{
    const GregorianCount gregorian;
    for (int year = 1; year <= 9999; ++year) {
        // February and March lie on either side of the leap day, and the first and last day of
        // each chosen month catch an error in the month lengths before it.
        for (int month : {1, 2, 3, 7, 12}) {
            for (int day : {1, GregorianCount::daysIn(month, year)}) {
                ASSERT_EQ(dayNumber(date(day, month, year)), gregorian.dayNumber(day, month, year))
                    << day << "/" << month << "/" << year;
            }
        }
    }
}

TEST(DayNumber, AgreesWithTheOldLeapCountFrom1898To2100)
{
    // Counts every fourth year as a leap year, so it holds only between 1898 and 2100. For 1
    // January 1900 it gives 365 * 1900 - 693500 = 0, and (1900 - 1901) / 4 truncates to 0. For 1
    // January 2101 it would give 73415, one more than the true 73414, because it counts a leap day
    // in 2100.
    auto oldFormula = [](CalendarDate d) {
        int days = d.day - 1;
        for (int m = 1; m < d.month; ++m)
            days += kMonthLengths[m];
        if (isLeapYear(d.year) && d.month > 2)
            ++days;
        return days + 365 * d.year - 693500 + (d.year - 1901) / 4;
    };
    // Each date comes from the one before through addDays, so a wrong step there would show up
    // here too.
    for (CalendarDate d = date(1, 1, 1898, 6); d.year <= 2100; d = addDays(d, 1))
        ASSERT_EQ(dayNumber(d), oldFormula(d))
            << int(d.day) << "/" << int(d.month) << "/" << d.year;
}

TEST(Weekday, ValidatedDatesGetTheirWeekday)
{
    // Weekdays run from 1 for Monday to 7 for Sunday: 1 January 1900 is a Monday and the day
    // before it gives 7, not 0.
    struct Case {
        CalendarDate date;
        int weekday;
    } cases[] = {{date(26, 4, 1996), 5}, {date(1, 1, 1900), 1},  {date(31, 12, 1899), 7},
                 {date(1, 1, 2101), 6},  {date(1, 1, 1), 1},     {date(31, 12, 9999), 5},
                 {date(5, 3, 1996), 2},  {date(31, 12, 1897), 5}};
    // Taken by value because validateDate writes the weekday into the date it is given.
    for (Case c : cases) {
        ASSERT_TRUE(validateDate(c.date));
        EXPECT_EQ(c.date.weekday, c.weekday)
            << int(c.date.day) << "/" << int(c.date.month) << "/" << c.date.year;
    }
}

TEST(ValidateDate, RefusesDatesThatDoNotExistAndLeavesThemAsTyped)
{
    // The weekday 3 is a marker: it must still be there after the refusal, which shows that
    // nothing was written. 1900 and 2100 are divisible by 100 but not by 400, so they have no 29
    // February.
    const CalendarDate refused[] = {
        date(29, 2, 1900, 3), date(31, 4, 1996, 3), date(1, 0, 1996, 3),   date(1, 13, 1996, 3),
        date(0, 1, 1996, 3),  date(1, 1, 0, 3),     date(99, 99, 9999, 3), date(29, 2, 2100, 3)};
    for (CalendarDate typed : refused) {
        CalendarDate d = typed;
        EXPECT_FALSE(validateDate(d)) << int(d.day) << "/" << int(d.month) << "/" << d.year;
        EXPECT_EQ(d.day, typed.day);
        EXPECT_EQ(d.month, typed.month);
        EXPECT_EQ(d.year, typed.year);
        EXPECT_EQ(d.weekday, 3);
    }
    for (CalendarDate d : {date(29, 2, 2000), date(31, 12, 9999), date(29, 2, 2400)})
        EXPECT_TRUE(validateDate(d));

    // A two-digit year is taken literally as the year 96, not moved into the 1900s.
    CalendarDate yearTypedAs96 = date(1, 1, 96);
    ASSERT_TRUE(validateDate(yearTypedAs96));
    EXPECT_EQ(yearTypedAs96.year, 96);
    EXPECT_EQ(std::string(kInvalidDateText), "Invalid date, please try again.");
    EXPECT_EQ(std::string(kWrongDateCaption), "Wavelore - Wrong date");
}

TEST(IsoDate, ReadsExactlyYearMonthDayOfARealDay)
{
    // The form is strict: four, two and two digits with dashes and nothing around them.
    // "+996-04-26" has the right length and would pass a number parser that takes signs, so each
    // position has to be a digit.
    struct Case {
        const char* text;
        std::optional<CalendarDate> date; // with its weekday
    } cases[] = {
        {"1996-04-26", date(26, 4, 1996, 5)},
        {"0001-01-01", date(1, 1, 1, 1)},
        {"9999-12-31", date(31, 12, 9999, 5)},
        {"2000-02-29", date(29, 2, 2000, 2)},
        {"2000-02-30", std::nullopt},
        {"1900-02-29", std::nullopt},
        {"0000-01-01", std::nullopt},
        {"10000-01-01", std::nullopt},
        {"1996-13-01", std::nullopt},
        {"1996-00-10", std::nullopt},
        {"1996-04-00", std::nullopt},
        {"2000-2-3", std::nullopt},
        {"96-04-26", std::nullopt},
        {"1996-04-26 ", std::nullopt},
        {" 1996-04-26", std::nullopt},
        {"1996/04/26", std::nullopt},
        {"1996-04-2x", std::nullopt},
        {"+996-04-26", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<CalendarDate> read = parseIsoDate(c.text);
        // Stops the test on a mismatch, so the fields below are read only when both sides hold a
        // date.
        ASSERT_EQ(read.has_value(), c.date.has_value()) << c.text;
        if (read) {
            EXPECT_EQ(read->day, c.date->day) << c.text;
            EXPECT_EQ(read->month, c.date->month) << c.text;
            EXPECT_EQ(read->year, c.date->year) << c.text;
            EXPECT_EQ(read->weekday, c.date->weekday) << c.text;
        }
    }
}

TEST(TypedYears, RunFromTheFirstDayOfYear1ToTheLastOf9999)
{
    // Both ends belong to the range, so the days just outside, first - 1 and last + 1, must be
    // refused.
    const std::int32_t first = dayNumber({1, 1, 1, 0});
    const std::int32_t last = dayNumber({31, 12, 9999, 0});
    EXPECT_FALSE(withinTypedYears(first - 1));
    EXPECT_TRUE(withinTypedYears(first));
    EXPECT_TRUE(withinTypedYears(dayNumber({26, 4, 1996, 0})));
    EXPECT_TRUE(withinTypedYears(last));
    EXPECT_FALSE(withinTypedYears(last + 1));
}

TEST(AddDays, StepsAcrossMonthsYearsAndLeapDays)
{
    // From 26 April 1996, 365 days lead to the same day in 1997, as that year's leap day has
    // already passed. Going back 30 days, 26 reach 31 March and 4 more reach the 27th; the weekday
    // moves from 5 to 3.
    struct Case {
        CalendarDate from;
        int count;
        CalendarDate to;
    } cases[] = {
        {date(28, 2, 2000, 1), 1, date(29, 2, 2000, 2)},
        {date(28, 2, 1900, 3), 1, date(1, 3, 1900, 4)},
        {date(1, 3, 2000, 3), -1, date(29, 2, 2000, 2)},
        {date(1, 1, 1996, 1), -1, date(31, 12, 1995, 7)},
        {date(31, 12, 1995, 7), 1, date(1, 1, 1996, 1)},
        {date(28, 2, 2100, 7), 1, date(1, 3, 2100, 1)},
        {date(26, 4, 1996, 5), 365, date(26, 4, 1997, 6)},
        {date(26, 4, 1996, 5), 0, date(26, 4, 1996, 5)},
        {date(26, 4, 1996, 5), -30, date(27, 3, 1996, 3)},
    };
    for (const Case& c : cases) {
        const CalendarDate to = addDays(c.from, c.count);
        EXPECT_TRUE(sameDay(to, c.to)) << int(c.from.day) << "/" << int(c.from.month) << "/"
                                       << c.from.year << " by " << c.count;
        EXPECT_EQ(to.weekday, c.to.weekday);
    }
}

TEST(AddDays, MovesTheWeekdayAlongIncludingTheClocksSunday)
{
    // The weekday is carried on from the one given, not worked out from the date, which is the
    // same in each case. A clock's Sunday, 0, comes out as 7 even when no day is added. Going back
    // 10 from 3 gives -7, again a Sunday.
    struct Case {
        int weekday;
        int count;
        int expected;
    } cases[] = {{1, -1, 7}, {0, 0, 7},   {0, 1, 1},  {0, -1, 6}, {7, 7, 7},
                 {7, 1, 1},  {3, -10, 7}, {6, 15, 7}, {0, 14, 7}};
    for (Case c : cases)
        EXPECT_EQ(addDays(date(10, 6, 1996, c.weekday), c.count).weekday, c.expected)
            << c.weekday << " by " << c.count;
}

TEST(AddDays, LandsWhereTheDayByDayWalkLands)
{
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 random(1996);
    std::uniform_int_distribution<int> year(1, 9999), month(1, 12), count(-5000, 5000);
    for (int i = 0; i < 2000; ++i) {
        const int y = year(random), m = month(random);
        // Year and month are drawn first because they set the highest day allowed; a day such as
        // 31 April is never produced.
        const CalendarDate from =
            date(std::uniform_int_distribution<int>(1, monthLength(m, y))(random), m, y);
        const int n = count(random);
        ASSERT_TRUE(sameDay(addDays(from, n), stepDays(from, n)))
            << int(from.day) << "/" << int(from.month) << "/" << from.year << " by " << n;
    }
}

TEST(AddDays, WrapsWithTheSixteenBitYear)
{
    EXPECT_TRUE(sameDay(addDays(date(31, 12, 65535), 1), date(1, 1, 0)));
    EXPECT_TRUE(sameDay(addDays(date(1, 1, 0), -1), date(31, 12, 65535)));
    // Each start lies close enough to the wrap for n to cross it: from 1 March 65535, 306 days
    // reach 1 January of year 0, and the remaining 94 run past its February.
    for (int n : {400, 3000, -3000}) {
        const CalendarDate from = n > 0 ? date(1, 3, 65535) : date(28, 2, 1);
        EXPECT_TRUE(sameDay(addDays(from, n), stepDays(from, n))) << n;
    }
}

// The clock is global, so it is reset after each test, even one that stopped at a failed
// assertion.
class Today : public ::testing::Test {
protected:
    void TearDown() override { resetClock(); }
};

TEST_F(Today, ComesFromTheClockWithTheClocksWeekday)
{
    // A reading is ordered year, month, day, weekday, while date() takes the day first. The text
    // puts the month first, after a leading space.
    setClock([] { return ClockReading{1996, 3, 5, 2}; });
    const CalendarDate now = today();
    EXPECT_TRUE(sameDay(now, date(5, 3, 1996)));
    EXPECT_EQ(now.weekday, 2);
    EXPECT_EQ(todayText(), " 03/05/1996");

    // A Sunday reported as 0 passes through today unchanged; addDays is what turns it into 7.
    setClock([] { return ClockReading{2024, 12, 29, 0}; });
    EXPECT_EQ(today().weekday, 0);
    EXPECT_EQ(todayText(), " 12/29/2024");
}

TEST_F(Today, ResettingTheClockGivesTheHostsDateBack)
{
    // Setting a different date first gives the reset something to undo; without it, today would
    // still return 5 March 1996.
    setClock([] { return ClockReading{1996, 3, 5, 2}; });
    resetClock();
    const ClockReading host = hostClock();
    const CalendarDate now = today();
    EXPECT_EQ(now.year, host.year);
    EXPECT_EQ(now.month, host.month);
    EXPECT_EQ(now.day, host.day);
    EXPECT_EQ(now.weekday, host.weekday);
}
