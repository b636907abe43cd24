// MessageBox over the desk's message box.

#include "desk/dialog/message_box.h"
#include "desk/winapi/codepage.h"
#include "desk/winapi/handles.h"

using namespace desk;

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    BoxIcon icon = BoxIcon::None;
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR: icon = BoxIcon::Error; break;
    case MB_ICONQUESTION: icon = BoxIcon::Question; break;
    case MB_ICONWARNING: icon = BoxIcon::Warning; break;
    case MB_ICONINFORMATION: icon = BoxIcon::Information; break;
    default: break;
    }
    int answer =
        runMessageBox(current(), winapi::toWindow(owner), winapi::fromAnsi(text ? text : ""),
                      winapi::fromAnsi(caption ? caption : "Error"), icon);
    return answer == 1 ? IDOK : 0;
}

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    return MessageBoxA(owner, text, caption, type);
}
