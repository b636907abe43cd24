// What later parts of the desk bring, answering as the missing thing answers on the platform.

#include "desk/winapi/handles.h"
#include "desk/winapi/mmsystem.h"
#include "desk/winapi/vfw.h"
#include "desk/window_manager.h"

using namespace desk;
using namespace desk::winapi;

BOOL PlaySound(LPCSTR, HMODULE, DWORD)
{
    return FALSE;
}
HWND MCIWndCreate(HWND, HINSTANCE, DWORD, LPCSTR)
{
    return nullptr;
}
