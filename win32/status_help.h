#pragma once
// What the main window tells about itself: pointer regions and their status texts, tooltips,
// menu help and F1 in menus and dialogs.

#include "desk/winapi/windows.h"

namespace win32 {

LRESULT onMouseMove(HWND window, int x, int y);
LRESULT onLeftButtonDown(HWND window, int x, int y);
LRESULT onNotify(HWND window, LPARAM details);
LRESULT onMenuSelect(HWND window, WPARAM item, LPARAM menu);
LRESULT onKillFocus(HWND window);
LRESULT onHelpRequest(HWND window, WPARAM fromMenu);

// The thread's message filter: F1 inside a menu or a dialog.
LRESULT CALLBACK helpFilterHook(int code, WPARAM wParam, LPARAM lParam);

} // namespace win32
