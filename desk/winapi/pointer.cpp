// The pointer's position.

#include "desk/pointer.h"
#include "desk/desk.h"
#include "desk/winapi/handles.h"

BOOL SetCursorPos(int x, int y)
{
    // The result is TRUE whatever movePointer makes of the position.
    desk::movePointer(desk::current(), {x, y});
    return TRUE;
}
