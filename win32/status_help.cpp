#include "win32/status_help.h"

// The regions, tooltips, menu help and F1 come with their own work; until then each handler
// answers as the message table says and does nothing more.

namespace win32 {

LRESULT onMouseMove(HWND, int, int)
{
    return 0;
}
LRESULT onLeftButtonDown(HWND, int, int)
{
    return 0;
}
LRESULT onNotify(HWND, LPARAM)
{
    return 0;
}
LRESULT onMenuSelect(HWND, WPARAM, LPARAM)
{
    return 0;
}
LRESULT onKillFocus(HWND)
{
    return 0;
}
LRESULT onHelpRequest(HWND, WPARAM)
{
    return 0;
}

LRESULT CALLBACK helpFilterHook(int, WPARAM, LPARAM)
{
    return 0;
}

} // namespace win32
