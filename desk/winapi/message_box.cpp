// MessageBox over the desk's message box.

#include "desk/dialog/message_box.h"
#include "desk/desk.h"
#include "desk/winapi/codepage.h"
#include "desk/winapi/handles.h"

using namespace desk;

namespace {

// The buttons of a box's type, in Windows' words and order, and what Esc answers.
BoxChoice choiceOf(UINT type)
{
    const BoxButton ok{"OK", IDOK}, cancel{"Cancel", IDCANCEL}, abort{"&Abort", IDABORT},
        retry{"&Retry", IDRETRY}, ignore{"&Ignore", IDIGNORE}, yes{"&Yes", IDYES}, no{"&No", IDNO};
    BoxChoice c;
    // The fields of a choice are its buttons, the index of the default button and the answer for
    // Esc. The index is filled in after the switch.
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: c = {{ok, cancel}, 0, IDCANCEL}; break;
    // This box and the Yes/No box have no Cancel button, so their Esc answer is 0.
    case MB_ABORTRETRYIGNORE: c = {{abort, retry, ignore}, 0, 0}; break;
    case MB_YESNOCANCEL: c = {{yes, no, cancel}, 0, IDCANCEL}; break;
    case MB_YESNO: c = {{yes, no}, 0, 0}; break;
    case MB_RETRYCANCEL: c = {{retry, cancel}, 0, IDCANCEL}; break;
    // MB_OK lands here, and so does any type number not listed above.
    default: c = {{ok}, 0, IDOK}; break;
    }
    // A default past the last button is the first.
    std::size_t chosen = (type & MB_DEFMASK) >> 8;
    // MB_DEFBUTTON2 is 0x100, which shifts down to index 1. With a lone OK button 1 is not below
    // the size 1, so index 0 is used.
    c.defaultButton = chosen < c.buttons.size() ? chosen : 0;
    return c;
}

} // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    BoxIcon icon = BoxIcon::None;
    // The icon is a number within the mask, not a set of bits, so it is compared as a whole.
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR: icon = BoxIcon::Error; break;
    case MB_ICONQUESTION: icon = BoxIcon::Question; break;
    case MB_ICONWARNING: icon = BoxIcon::Warning; break;
    case MB_ICONINFORMATION: icon = BoxIcon::Information; break;
    default: break;
    }
    // A missing text is shown as empty, while a missing caption becomes "Error", as on Windows.
    return runMessageBox(current(), winapi::toWindow(owner), winapi::fromAnsi(text ? text : ""),
                         winapi::fromAnsi(caption ? caption : "Error"), icon, choiceOf(type));
}

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    return MessageBoxA(owner, text, caption, type);
}
