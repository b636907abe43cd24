// TranslateAccelerator over the tables LoadAccelerators hands out (the resource itself).

#include "desk/accelerators.h"
#include "desk/desk.h"
#include "desk/help/help_viewer.h"
#include "desk/winapi/codepage.h"
#include "desk/winapi/handles.h"
#include "desk/winapi/translate.h"
#include "desk/winapi/window_procedure.h"

using namespace desk;
using namespace desk::winapi;

namespace {

Accelerator fromTemplate(const AcceleratorTemplate& t)
{
    Accelerator a;
    a.virtualKey = (t.flags & FVIRTKEY) != 0;
    a.key = deskKey(t.key);
    a.character = ansiToUnicode(static_cast<unsigned char>(t.key));
    a.modifiers = Modifiers(((t.flags & FSHIFT) ? kShift : 0) |
                            ((t.flags & FCONTROL) ? kControl : 0) | ((t.flags & FALT) ? kAlt : 0));
    a.command = t.command;
    return a;
}

} // namespace

int TranslateAccelerator(HWND window, HACCEL table, LPMSG message)
{
    if (window == nullptr || table == nullptr || message == nullptr)
        return 0;
    UINT kind = message->message;
    if (kind != WM_KEYDOWN && kind != WM_SYSKEYDOWN && kind != WM_CHAR && kind != WM_SYSCHAR)
        return 0;
    Desk& desk = current();
    if (!acceleratorsAct(desk) || !desk.windows.exists(toWindow(window)))
        return 0;
    // The help viewer is no part of the program: its keys are its own.
    if (help::isViewerWindow(desk, toWindow(message->hwnd)))
        return 0;
    Scratch scratch;
    Message m = fromWin32(message->hwnd, kind, message->wParam, message->lParam, scratch);
    // The message keeps Alt; Shift and Control are as they were when the key was taken.
    Modifiers held = Modifiers((m.second & kAlt) | (desk.input.keyModifiers & (kShift | kControl)));
    const auto* resource = reinterpret_cast<const AcceleratorResource*>(table);
    for (const AcceleratorTemplate& entry : resource->entries) {
        Accelerator a = fromTemplate(entry);
        if (acceleratorMatches(a, m, held)) {
            sendWin32(window, WM_COMMAND, MAKEWPARAM(WORD(a.command), 1), 0);
            return 1;
        }
    }
    return 0;
}
