#pragma once
// While the PM program runs, the core's `today` is the local date the system tells it
// (DosGetDateTime): the desk's clock, real on a screen and virtual under a driver.

namespace pm {

class TodayFromTheSystem {
public:
    TodayFromTheSystem();
    ~TodayFromTheSystem();
    TodayFromTheSystem(const TodayFromTheSystem&) = delete;
    TodayFromTheSystem& operator=(const TodayFromTheSystem&) = delete;
};

} // namespace pm
