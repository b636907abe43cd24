/*
 * The constructor points the core's clock at DosGetDateTime; the destructor resets it, whatever
 * clock was set before.
 */
#include "pm/today.h"

#include "core/clock.h"
#include "desk/pmapi/os2.h"

namespace pm {

TodayFromTheSystem::TodayFromTheSystem()
{
    core::setClock([] {
        DATETIME t{};
        DosGetDateTime(&t);
        return core::ClockReading{t.year, t.month, t.day, t.weekday};
    });
}

TodayFromTheSystem::~TodayFromTheSystem()
{
    core::resetClock();
}

} // namespace pm
