#pragma once
// Common controls: the toolbar with its tooltips, the status bar, and menu help
// (desk/widgets/toolbar, tooltip, status_bar).

#include "desk/winapi/windows.h"

constexpr DWORD CCS_TOP = 0x0001;
constexpr DWORD CCS_BOTTOM = 0x0003;
constexpr DWORD SBARS_SIZEGRIP = 0x0100;

constexpr DWORD TBSTYLE_TOOLTIPS = 0x0100;

constexpr UINT SB_SETTEXT = WM_USER + 1;
constexpr UINT SB_GETTEXT = WM_USER + 2;
constexpr UINT SB_GETTEXTLENGTH = WM_USER + 3;
constexpr UINT SB_SETPARTS = WM_USER + 4;
constexpr UINT SB_GETPARTS = WM_USER + 6;
constexpr UINT SB_SIMPLE = WM_USER + 9;
constexpr UINT SB_ISSIMPLE = WM_USER + 14;
// The part number of SB_SETTEXT and SB_GETTEXT that is the one line of the simple mode.
constexpr UINT SB_SIMPLEID = 0xFF;
constexpr UINT TB_CHECKBUTTON = WM_USER + 2;
constexpr UINT TB_ISBUTTONCHECKED = WM_USER + 10;
constexpr UINT TB_GETBUTTON = WM_USER + 23; // by the button's index, into a TBBUTTON
constexpr UINT TB_BUTTONCOUNT = WM_USER + 24;
constexpr UINT TB_GETITEMRECT = WM_USER + 29; // by the button's index
constexpr UINT TB_AUTOSIZE = WM_USER + 33;

constexpr BYTE TBSTATE_CHECKED = 0x01;
constexpr BYTE TBSTATE_ENABLED = 0x04;
constexpr BYTE TBSTYLE_BUTTON = 0x00;
constexpr BYTE TBSTYLE_SEP = 0x01;
constexpr BYTE TBSTYLE_CHECK = 0x02;

// A button record as a 32-bit program lays it out: 20 bytes.
struct TBBUTTON {
    int iBitmap;
    int idCommand;
    BYTE fsState;
    BYTE fsStyle;
    BYTE bReserved[2];
    DWORD dwData;
    int iString;
};
static_assert(sizeof(TBBUTTON) == 20);
using LPCTBBUTTON = const TBBUTTON*;

// A toolbar with TBSTYLE_TOOLTIPS asks its parent for a button's tip with WM_NOTIFY:
// idFrom is the button's command. The parent answers by filling lpszText with a text, or with
// MAKEINTRESOURCE of a string of the module hinst.
constexpr UINT TTN_FIRST = 0U - 520;
constexpr UINT TTN_NEEDTEXT = TTN_FIRST - 0;

struct TOOLTIPTEXT {
    NMHDR hdr;
    LPSTR lpszText;
    char szText[80];
    HINSTANCE hinst;
    UINT uFlags;
    LPARAM lParam;
};
using LPTOOLTIPTEXT = TOOLTIPTEXT*;

void InitCommonControls();
// The toolbar's images are `bitmapCount` images of the bitmap resource `bitmapId`; sizes of 0
// take the defaults (23 x 22 buttons, 16 x 15 images).
HWND CreateToolbarEx(HWND parent, DWORD style, UINT id, int bitmapCount, HINSTANCE bitmapInstance,
                     UINT_PTR bitmapId, LPCTBBUTTON buttons, int buttonCount, int buttonWidth,
                     int buttonHeight, int bitmapWidth, int bitmapHeight, UINT buttonRecordSize);
HWND CreateStatusWindow(LONG style, LPCSTR text, HWND parent, UINT id);

// Shows the help line of the menu item that WM_MENUSELECT names in the status bar, which
// stays in its simple mode while the menu is open and shows its parts again when the menu
// closes. `ids` is a list of pairs (menu, first string): a command item shows the string of
// its command; a sub-menu of `mainMenu`, when ids starts with mainMenu's pair, shows the
// pair's first string plus the sub-menu's position. Any other item shows an empty line.
void MenuHelp(UINT message, WPARAM wParam, LPARAM lParam, HMENU mainMenu, HINSTANCE instance,
              HWND statusBar, UINT* ids);
