#pragma once
// Menus, accelerators, message boxes and the pointer's position under Win32's names: what
// a framed top-level window brings with it. Part of windows.h.

// Menus ------------------------------------------------------------------------------------

constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_HILITE = 0x0080;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_SYSMENU = 0x2000;
constexpr UINT MF_MOUSESELECT = 0x8000;

HMENU LoadMenu(HINSTANCE instance, LPCSTR name);
BOOL SetMenu(HWND window, HMENU menu);
HMENU GetMenu(HWND window);
HMENU GetSubMenu(HMENU menu, int position);
// On the screen: a title of the window's menu bar, or an item of a pop-up that is open.
BOOL GetMenuItemRect(HWND window, HMENU menu, UINT position, RECT* rect);
// The item's MF_CHECKED, MF_GRAYED, MF_POPUP and MF_SEPARATOR bits; -1 when there is none.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// Both give the previous state, or -1 when the item is not there.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags);
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);

// Accelerators -----------------------------------------------------------------------------

constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FNOINVERT = 0x02;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

// A key message that matches the table is sent to `window` as WM_COMMAND, 1 in the high word.
int TranslateAccelerator(HWND window, HACCEL table, LPMSG message);

// Message boxes and the pointer ------------------------------------------------------------

constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_RETRYCANCEL = 0x00000005;
constexpr UINT MB_TYPEMASK = 0x0000000F;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONMASK = 0x000000F0;
constexpr UINT MB_DEFBUTTON1 = 0x00000000;
constexpr UINT MB_DEFBUTTON2 = 0x00000100;
constexpr UINT MB_DEFBUTTON3 = 0x00000200;
constexpr UINT MB_DEFMASK = 0x00000F00;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// A modal box over `owner` (disabled meanwhile) or the screen with the buttons of `type`
// (MB_OK when it names none); it answers the button pressed (IDOK, IDCANCEL, IDYES, ...), and
// Esc and Close answer IDCANCEL where there is a Cancel button and IDOK where OK is alone. 0 when
// the box could not be made or went with its owner.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// Moves the pointer, which the window under it hears as a mouse move.
BOOL SetCursorPos(int x, int y);
