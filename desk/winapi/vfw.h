#pragma once
// The movie window: a child window that plays a movie file and tells its parent when playing
// stops (MCIWNDM_NOTIFYMODE, the window in the first parameter, the mode in the second).

#include "desk/winapi/windows.h"

constexpr DWORD MCIWNDF_NOPLAYBAR = 0x0002;
constexpr DWORD MCIWNDF_NOMENU = 0x0008;
constexpr DWORD MCIWNDF_NOTIFYMODE = 0x0100;
constexpr DWORD MCIWNDF_NOTIFYPOS = 0x0200;
constexpr DWORD MCIWNDF_NOERRORDLG = 0x4000;

constexpr UINT MCIWNDM_PLAYTO = WM_USER + 123;
constexpr UINT MCIWNDM_GET_SOURCE = WM_USER + 140;
constexpr UINT MCIWNDM_GET_DEST = WM_USER + 142;
constexpr UINT MCIWNDM_CAN_PLAY = WM_USER + 144;
constexpr UINT MCIWNDM_NOTIFYMODE = WM_USER + 200;

constexpr UINT MCI_PLAY = 0x0806;
constexpr UINT MCI_SEEK = 0x0807;
constexpr UINT MCI_STOP = 0x0808;

constexpr LONG MCIWND_START = -1;
constexpr LONG MCIWND_END = -2;

constexpr LPARAM MCI_MODE_NOT_READY = 524;
constexpr LPARAM MCI_MODE_STOP = 525;
constexpr LPARAM MCI_MODE_PLAY = 526;

HWND MCIWndCreate(HWND parent, HINSTANCE instance, DWORD style, LPCSTR file);

// The movie window's commands, as the platform spells them.
inline LRESULT MCIWndSeek(HWND window, LONG position)
{
    return SendMessage(window, MCI_SEEK, 0, position);
}
inline LRESULT MCIWndPlayTo(HWND window, LONG position)
{
    return SendMessage(window, MCIWNDM_PLAYTO, 0, position);
}
inline LRESULT MCIWndPlay(HWND window)
{
    return SendMessage(window, MCI_PLAY, 0, 0);
}
inline LRESULT MCIWndStop(HWND window)
{
    return SendMessage(window, MCI_STOP, 0, 0);
}
