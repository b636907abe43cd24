// What later parts of the desk bring, answering as the missing thing answers on the platform.

#include "desk/winapi/handles.h"
#include "desk/winapi/mmsystem.h"
#include "desk/winapi/vfw.h"
#include "desk/window_manager.h"

using namespace desk;
using namespace desk::winapi;

INT_PTR DialogBoxParam(HINSTANCE, LPCSTR, HWND, DLGPROC, LPARAM)
{
    return -1;
}
HWND CreateDialogParam(HINSTANCE, LPCSTR, HWND, DLGPROC, LPARAM)
{
    return nullptr;
}
BOOL PlaySound(LPCSTR, HMODULE, DWORD)
{
    return FALSE;
}
HWND MCIWndCreate(HWND, HINSTANCE, DWORD, LPCSTR)
{
    return nullptr;
}
