#pragma once
// While a Windows program runs, the core's `today` is the local date the system tells it
// (GetLocalTime): the desk's clock, real on a screen and virtual under a driver.

namespace win32 {

class TodayFromTheSystem {
public:
    TodayFromTheSystem();
    ~TodayFromTheSystem();
    TodayFromTheSystem(const TodayFromTheSystem&) = delete;
    TodayFromTheSystem& operator=(const TodayFromTheSystem&) = delete;
};

} // namespace win32
