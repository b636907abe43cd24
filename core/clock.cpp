#include "core/clock.h"

#include <ctime>
#include <mutex>
#include <utility>

namespace core {

namespace {

std::mutex clockMutex;
ClockSource clockSource; // empty: the host's clock

} // namespace

ClockReading hostClock()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday};
}

void setClock(ClockSource source)
{
    std::lock_guard lock(clockMutex);
    clockSource = std::move(source);
}

void resetClock()
{
    setClock({});
}

ClockReading readClock()
{
    ClockSource source;
    {
        // A copy, so that a source that takes locks of its own is never called under ours.
        std::lock_guard lock(clockMutex);
        source = clockSource;
    }
    return source ? source() : hostClock();
}

} // namespace core
