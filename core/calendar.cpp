#include "core/calendar.h"

#include <cstdio>

#include "core/clock.h"

namespace core {

namespace {

// Days before the first of each month in a common year.
constexpr std::array<int, 13> kDaysBeforeMonth = [] {
    std::array<int, 13> before{};
    for (int month = 2; month <= 12; ++month)
        before[month] = before[month - 1] + kMonthLengths[month - 1];
    return before;
}();

constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - (a % b < 0 ? 1 : 0);
}

constexpr std::int64_t floorMod(std::int64_t a, std::int64_t b)
{
    return a - floorDiv(a, b) * b;
}

// Days from 1 January 1900 to 1 January of the year; any year, before 1 and after 65535 too.
constexpr std::int64_t daysBeforeYear(std::int64_t year)
{
    auto leapYearsBefore = [](std::int64_t y) {
        return floorDiv(y - 1, 4) - floorDiv(y - 1, 100) + floorDiv(y - 1, 400);
    };
    return 365 * (year - 1900) + leapYearsBefore(year) - leapYearsBefore(1900);
}

// The date of a day number, its year not yet cut to 16 bits. Inside, years start on 1 March,
// so that the leap day is the last day of its year and every other day has a fixed place in
// the year; 146097 days are 400 Gregorian years.
struct CivilDate {
    std::int64_t year;
    int month;
    int day;
};

constexpr CivilDate civilDate(std::int64_t number)
{
    constexpr std::int64_t kDaysFromMarch1Of0 = 693901; // 1 March of year 0 to 1 January 1900
    const std::int64_t z = number + kDaysFromMarch1Of0;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shiftedMonth = static_cast<int>((5 * dayOfYear + 2) / 153); // 0 = March
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

constexpr std::int64_t kYear0 = daysBeforeYear(0);
constexpr std::int64_t kDaysOf16BitYears = daysBeforeYear(65536) - kYear0;

static_assert(civilDate(0).year == 1900 && civilDate(0).month == 1 && civilDate(0).day == 1);
static_assert(civilDate(-1).year == 1899 && civilDate(-1).month == 12 && civilDate(-1).day == 31);
static_assert(civilDate(kYear0).year == 0 && civilDate(kYear0 - 1).year == -1);

} // namespace

bool isLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int monthLength(int month, int year)
{
    return kMonthLengths[month] + (month == 2 && isLeapYear(year) ? 1 : 0);
}

std::int32_t dayNumber(CalendarDate date)
{
    const int leapDay = date.month > 2 && isLeapYear(date.year) ? 1 : 0;
    return static_cast<std::int32_t>(daysBeforeYear(date.year) + kDaysBeforeMonth[date.month] +
                                     leapDay + date.day - 1);
}

std::uint8_t weekdayOfDayNumber(std::int32_t number)
{
    int weekday = number % 7 + 1;
    if (weekday <= 0)
        weekday += 7;
    return static_cast<std::uint8_t>(weekday);
}

CalendarDate addDays(CalendarDate date, int count)
{
    int weekday = date.weekday + count % 7;
    if (weekday > 7)
        weekday -= 7;
    else if (weekday <= 0)
        weekday += 7;

    // Stepping day by day past 31 December 65535 lands on 1 January of year 0 and back again,
    // so the day count wraps with the 16-bit year.
    const std::int64_t stepped = std::int64_t{dayNumber(date)} + count;
    const CivilDate civil = civilDate(kYear0 + floorMod(stepped - kYear0, kDaysOf16BitYears));
    return {static_cast<std::uint8_t>(civil.day), static_cast<std::uint8_t>(civil.month),
            static_cast<std::uint16_t>(civil.year), static_cast<std::uint8_t>(weekday)};
}

CalendarDate today()
{
    const ClockReading now = readClock();
    return {static_cast<std::uint8_t>(now.day), static_cast<std::uint8_t>(now.month),
            static_cast<std::uint16_t>(now.year), static_cast<std::uint8_t>(now.weekday)};
}

std::string todayText()
{
    const ClockReading now = readClock();
    char text[32];
    std::snprintf(text, sizeof text, " %02d/%02d/%d", now.month, now.day, now.year);
    return text;
}

bool withinTypedYears(std::int32_t number)
{
    static const std::int32_t first = dayNumber(kFirstDate);
    static const std::int32_t last = dayNumber(kLastDate);
    return number >= first && number <= last;
}

bool validateDate(CalendarDate& date)
{
    if (date.year == 0 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > monthLength(date.month, date.year))
        return false;
    date.weekday = weekdayOfDayNumber(dayNumber(date));
    return true;
}

std::optional<CalendarDate> parseIsoDate(std::string_view text)
{
    constexpr std::string_view kShape = "YYYY-MM-DD";
    if (text.size() != kShape.size())
        return std::nullopt;
    int fields[3] = {}; // year, month, day
    int field = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (kShape[i] == '-') {
            if (text[i] != '-')
                return std::nullopt;
            ++field;
        } else if (text[i] >= '0' && text[i] <= '9') {
            fields[field] = fields[field] * 10 + (text[i] - '0');
        } else {
            return std::nullopt;
        }
    }
    CalendarDate date{std::uint8_t(fields[2]), std::uint8_t(fields[1]), std::uint16_t(fields[0]),
                      0};
    if (!validateDate(date))
        return std::nullopt;
    return date;
}

} // namespace core
