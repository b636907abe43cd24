#pragma once
// The desk's clock: real time on a screen, virtual time when a test or a script drives the
// program, where time moves only when the driver says so. Timers, the local date and the
// time stamps of messages all come from here.

#include <chrono>
#include <cstdint>

namespace desk {

using Millis = std::int64_t;

struct LocalTime {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;
    int weekday = 0; // 0 = Sunday ... 6 = Saturday
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

class Clock {
public:
    // Real time.
    Clock();
    // Virtual time starting at the given local date and time.
    explicit Clock(const LocalTime& start);

    bool isVirtual() const { return virtual_; }
    Millis now() const; // milliseconds since the desk started
    LocalTime local() const;

    // Virtual time only: moves to `at` (never backwards).
    void advanceTo(Millis at);

    // The host's local date and time now.
    static LocalTime hostLocalTime();

private:
    bool virtual_ = false;
    Millis virtualNow_ = 0;
    std::chrono::steady_clock::time_point realStart_;
    std::chrono::local_time<std::chrono::milliseconds> startLocal_;
};

} // namespace desk
