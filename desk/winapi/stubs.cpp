// What later parts of the desk bring, answering as the missing thing answers on the platform.

#include "desk/winapi/commctrl.h"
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

namespace {

constexpr int kStatusHeight = 24;

LRESULT plainControl(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(window, message, wParam, lParam);
}

void registerPlain(const char* name)
{
    if (findClass(current(), name) != nullptr)
        return;
    WNDCLASS wc{};
    wc.lpfnWndProc = plainControl;
    wc.lpszClassName = name;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    RegisterClass(&wc);
}

} // namespace

void InitCommonControls()
{
    registerPlain("msctls_statusbar32");
}

HWND CreateStatusWindow(LONG style, LPCSTR text, HWND parent, UINT id)
{
    InitCommonControls();
    RECT client{};
    GetClientRect(parent, &client);
    return CreateWindowEx(0, "msctls_statusbar32", text, DWORD(style) | WS_CHILD, 0,
                          client.bottom - kStatusHeight, client.right, kStatusHeight, parent,
                          reinterpret_cast<HMENU>(std::uintptr_t(id)), nullptr, nullptr);
}
