// The kernel's clock and thread, from the desk.

#include "desk/desk.h"
#include "desk/winapi/windows.h"

void GetLocalTime(SYSTEMTIME* time)
{
    if (time == nullptr)
        return;
    desk::LocalTime t = desk::current().clock.local();
    *time = {WORD(t.year), WORD(t.month),  WORD(t.weekday), WORD(t.day),
             WORD(t.hour), WORD(t.minute), WORD(t.second),  WORD(t.millisecond)};
}

DWORD GetTickCount()
{
    return DWORD(desk::current().clock.now());
}

// One UI thread a desk; its number only has to be stable for the run.
DWORD GetCurrentThreadId()
{
    return 1;
}
