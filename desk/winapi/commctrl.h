#pragma once
// Common controls: the toolbar and the status bar (desk/widgets/toolbar, status_bar).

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
constexpr UINT TB_CHECKBUTTON = WM_USER + 2;
constexpr UINT TB_ISBUTTONCHECKED = WM_USER + 10;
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

void InitCommonControls();
// The toolbar's images are `bitmapCount` images of the bitmap resource `bitmapId`; sizes of 0
// take the defaults (23 x 22 buttons, 16 x 15 images).
HWND CreateToolbarEx(HWND parent, DWORD style, UINT id, int bitmapCount, HINSTANCE bitmapInstance,
                     UINT_PTR bitmapId, LPCTBBUTTON buttons, int buttonCount, int buttonWidth,
                     int buttonHeight, int bitmapWidth, int bitmapHeight, UINT buttonRecordSize);
HWND CreateStatusWindow(LONG style, LPCSTR text, HWND parent, UINT id);
