/*
 * Installs a captureless GetLocalTime reader as the core's clock on construction, read afresh per
 * call, and resets it on destruction.
 */
#include "win32/today.h"

#include "core/clock.h"
#include "desk/winapi/windows.h"

namespace win32 {

TodayFromTheSystem::TodayFromTheSystem()
{
    core::setClock([] {
        SYSTEMTIME t{};
        GetLocalTime(&t);
        return core::ClockReading{t.wYear, t.wMonth, t.wDay, t.wDayOfWeek};
    });
}

TodayFromTheSystem::~TodayFromTheSystem()
{
    core::resetClock();
}

} // namespace win32
