// Apart from the entry points, so that what paints a chart without running the program does
// not bring them in.

#include "win32/program.h"

namespace win32 {

core::ClockReading systemDate()
{
    SYSTEMTIME t{};
    GetLocalTime(&t);
    return {t.wYear, t.wMonth, t.wDay, t.wDayOfWeek};
}

} // namespace win32
