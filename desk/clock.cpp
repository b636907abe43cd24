/*
 * Keeps time as a fixed local start plus elapsed milliseconds. The elapsed part comes from the
 * steady clock in real time and from advanceTo in virtual time; local() adds it to the start and
 * splits the sum into calendar fields.
 */
#include "desk/clock.h"

#include <ctime>

namespace desk {

using namespace std::chrono;

namespace {

// The weekday of the input is not read; fromLocal works it out again from the date.
local_time<milliseconds> toLocal(const LocalTime& t)
{
    local_days day{year{t.year} / t.month / t.day};
    return local_time<milliseconds>{day.time_since_epoch()} + hours{t.hour} + minutes{t.minute} +
           seconds{t.second} + milliseconds{t.millisecond};
}

LocalTime fromLocal(local_time<milliseconds> at)
{
    // Rounding down rather than towards zero keeps the remaining time of day non-negative, even
    // for dates before 1970.
    local_days day = floor<days>(at);
    year_month_day ymd{day};
    hh_mm_ss<milliseconds> clock{at - day};
    LocalTime t;
    t.year = int(ymd.year());
    t.month = int(unsigned(ymd.month()));
    t.day = int(unsigned(ymd.day()));
    t.weekday = int(weekday{day}.c_encoding());
    t.hour = int(clock.hours().count());
    t.minute = int(clock.minutes().count());
    t.second = int(clock.seconds().count());
    t.millisecond = int(clock.subseconds().count());
    return t;
}

} // namespace

Clock::Clock()
    : virtual_(false), realStart_(steady_clock::now()), startLocal_(toLocal(hostLocalTime()))
{}

Clock::Clock(const LocalTime& start) : virtual_(true), startLocal_(toLocal(start)) {}

Millis Clock::now() const
{
    if (virtual_)
        return virtualNow_;
    return duration_cast<milliseconds>(steady_clock::now() - realStart_).count();
}

LocalTime Clock::local() const
{
    return fromLocal(startLocal_ + milliseconds{now()});
}

void Clock::advanceTo(Millis at)
{
    if (virtual_ && at > virtualNow_)
        virtualNow_ = at;
}

LocalTime Clock::hostLocalTime()
{
    auto nowPoint = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(nowPoint);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    LocalTime t;
    t.year = parts.tm_year + 1900;
    t.month = parts.tm_mon + 1;
    t.day = parts.tm_mday;
    t.weekday = parts.tm_wday;
    t.hour = parts.tm_hour;
    t.minute = parts.tm_min;
    t.second = parts.tm_sec;
    // Taken from the same nowPoint as the seconds above, so the two parts belong to one instant.
    t.millisecond = int(duration_cast<milliseconds>(nowPoint.time_since_epoch()).count() % 1000);
    return t;
}

} // namespace desk
