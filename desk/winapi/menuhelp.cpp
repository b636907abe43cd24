// MenuHelp: the help line of the menu item under selection, in the status bar's simple mode.

#include "desk/winapi/commctrl.h"

namespace {

// The string a selection names; 0 when it names none.
UINT helpString(WPARAM wParam, HMENU mainMenu, const UINT* ids)
{
    WORD item = LOWORD(wParam);
    WORD flags = HIWORD(wParam);
    if (!(flags & MF_POPUP))
        return item;
    // A sub-menu is told by its position in the menu that holds it.
    auto main = UINT(reinterpret_cast<std::uintptr_t>(mainMenu));
    if (mainMenu == nullptr || ids == nullptr || ids[0] != main)
        return 0;
    return ids[1] + item;
}

} // namespace

void MenuHelp(UINT message, WPARAM wParam, LPARAM lParam, HMENU mainMenu, HINSTANCE instance,
              HWND statusBar, UINT* ids)
{
    if (message != WM_MENUSELECT || statusBar == nullptr)
        return;
    if (HIWORD(wParam) == 0xFFFF && lParam == 0) {
        SendMessage(statusBar, SB_SIMPLE, FALSE, 0);
        return;
    }
    char text[256] = "";
    if (UINT string = helpString(wParam, mainMenu, ids))
        LoadString(instance, string, text, int(sizeof text));
    SendMessage(statusBar, SB_SETTEXT, SB_SIMPLEID, reinterpret_cast<LPARAM>(text));
    SendMessage(statusBar, SB_SIMPLE, TRUE, 0);
}
