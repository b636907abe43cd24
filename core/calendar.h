#pragma once
// Dates as the program keeps them: the record, the calendar tables, the day number that
// measures distances between dates, stepping by days, today's date and the check of a typed
// date. Plain arithmetic; only today and todayText read the clock (core/clock.h).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Copied by value. The weekday is carried, not recomputed: 1 = Monday ... 7 = Sunday, except
// that a date read from the clock keeps the clock's 0 for Sunday (0 counts as Sunday
// wherever a weekday is stepped).
struct CalendarDate {
    std::uint8_t day;   // 1 to 31
    std::uint8_t month; // 1 = January ... 12 = December
    std::uint16_t year; // the full year; typed dates have 1 to 9999
    std::uint8_t weekday;
};
static_assert(sizeof(CalendarDate) == 6);

// Indexed by month; entry 0 is never used. February is 28 here; the leap day comes by rule.
inline constexpr std::array<std::uint8_t, 13> kMonthLengths{0,  31, 28, 31, 30, 31, 30,
                                                            31, 31, 30, 31, 30, 31};

// Indexed by weekday - 1.
inline constexpr std::array<const char*, 7> kWeekdayNames{"Mon", "Tue", "Wed", "Thu",
                                                          "Fri", "Sat", "Sun"};

// What a front end shows when validateDate refuses a date.
inline constexpr char kInvalidDateText[] = "Invalid date, please try again.";
inline constexpr char kWrongDateCaption[] = "Wavelore - Wrong date";

// Gregorian: 1900 and 2100 are not leap years, 2000 is.
bool isLeapYear(int year);

// Days in the month (1 to 12) of the year, February 29 in a leap year.
int monthLength(int month, int year);

// Days from 1 January 1900 (day 0, a Monday) to the date in the proleptic Gregorian calendar,
// exact for every year of the record. The weekday is ignored; the month must be 1 to 12.
std::int32_t dayNumber(CalendarDate date);

// The weekday (1 = Monday ... 7 = Sunday) of a day number.
std::uint8_t weekdayOfDayNumber(std::int32_t number);

// The date `count` days later (earlier when negative), its weekday moved along by count.
// The date must be valid; years step in 16 bits with no bound, wrapping from 65535 to 0.
CalendarDate addDays(CalendarDate date, int count);

// Today from the clock, with the clock's weekday (Sunday 0).
CalendarDate today();

// Today for the status bar: " MM/DD/YYYY", with the leading space.
std::string todayText();

// The first and last days of the years a date can be typed in, 1 to 9999 (a Monday and a
// Friday).
inline constexpr CalendarDate kFirstDate{1, 1, 1, 1};
inline constexpr CalendarDate kLastDate{31, 12, 9999, 5};

// The day number lies in the years a date can be typed in, 1 to 9999: the chart's current
// date keeps to them, and so does every date the search lists.
bool withinTypedYears(std::int32_t number);

// The check of a date assembled from typed fields. When the year is not 0, the month is 1 to
// 12 and the day exists in that month, writes the weekday and returns true. Otherwise leaves
// the date untouched and returns false; the caller shows kInvalidDateText.
bool validateDate(CalendarDate& date);

// A date written YYYY-MM-DD, exactly four, two and two digits, as the command-line tools take
// it, and checked as a typed date is (so the year is 1 to 9999). Nothing for any other text or
// for a day that does not exist; the date comes with its weekday.
std::optional<CalendarDate> parseIsoDate(std::string_view text);

} // namespace core
