#pragma once
// Common controls. Until their issue, the toolbar and the status bar are plain child windows
// of the right size and place that answer their messages with 0.

#include "desk/winapi/windows.h"

constexpr DWORD CCS_TOP = 0x0001;
constexpr DWORD CCS_BOTTOM = 0x0003;
constexpr DWORD SBARS_SIZEGRIP = 0x0100;

constexpr UINT SB_SETTEXT = WM_USER + 1;
constexpr UINT SB_SETPARTS = WM_USER + 4;
constexpr UINT TB_CHECKBUTTON = WM_USER + 2;
constexpr UINT TB_AUTOSIZE = WM_USER + 33;

void InitCommonControls();
HWND CreateStatusWindow(LONG style, LPCSTR text, HWND parent, UINT id);
