/*
 * Gives programs written for Win32 the types, numbers and function declarations they compile
 * against, with the desk doing the work behind them. Handles are pointers to types left incomplete
 * here, so programs can pass them around but not look inside. Messages travel as a number with two
 * pointer-sized parameters, and the small packing helpers put coordinates, colours and resource
 * numbers into those and take them out again. The usual path is to register a class, create a
 * window, then loop over GetMessage and DispatchMessage, which leads to the class's WNDPROC. The
 * frame and dialog headers are included last because they may build on the names declared above
 * them.
 */
#pragma once
// The Win32 names the Windows front ends use, over the desk. Our own declarations, written
// from what the programs rely on; every stated value is the platform's. Texts are bytes of
// the Windows ANSI code page (1252).

#include <cstddef>
#include <cstdint>

// Types ----------------------------------------------------------------------------------

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using SHORT = std::int16_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using ATOM = WORD;
using COLORREF = DWORD;
using CHAR = char;
using LPSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;
using HANDLE = void*;

// Each handle kind has its own incomplete type, so passing an HMENU where an HWND is wanted fails
// to compile. HGDIOBJ is void*, so pens, brushes and fonts convert to it silently, but coming back
// needs a cast.
struct HWND__;
struct HINSTANCE__;
struct HMENU__;
struct HDC__;
struct HPEN__;
struct HBRUSH__;
struct HFONT__;
struct HBITMAP__;
struct HICON__;
struct HACCEL__;
struct HHOOK__;
struct HRGN__;
using HWND = HWND__*;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;
using HMENU = HMENU__*;
using HDC = HDC__*;
using HGDIOBJ = void*;
using HPEN = HPEN__*;
using HBRUSH = HBRUSH__*;
using HFONT = HFONT__*;
using HBITMAP = HBITMAP__*;
using HICON = HICON__*;
using HCURSOR = HICON;
using HACCEL = HACCEL__*;
using HHOOK = HHOOK__*;
using HRGN = HRGN__*;

#define CALLBACK
#define WINAPI
#define APIENTRY

// BOOL is an int, so test for nonzero; comparing with TRUE misses a true result such as 2.
constexpr BOOL FALSE = 0;
constexpr BOOL TRUE = 1;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);
using HOOKPROC = LRESULT (*)(int, WPARAM, LPARAM);

struct POINT {
    LONG x;
    LONG y;
};
struct SIZE {
    LONG cx;
    LONG cy;
};
// right and bottom lie just outside the area, by Win32 convention: left 10 and right 110 make a
// width of 100, and a rectangle with left equal to right is empty.
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
using LPRECT = RECT*;
using LPPOINT = POINT*;

// One queued message, filled by GetMessage or PeekMessage and handed on to TranslateMessage and
// DispatchMessage. Its time is in GetTickCount's milliseconds and pt is in screen coordinates.
struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
using LPMSG = MSG*;

struct WNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    // May hold a number from MAKEINTRESOURCE instead of text, so ask IS_INTRESOURCE before reading
    // it as a string.
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};
using WNDCLASSA = WNDCLASS;

// What lParam points to in WM_CREATE. The position and size run cy, cx, y, x, the reverse of
// CreateWindowEx's arguments, so fill it by member name and not by position.
struct CREATESTRUCT {
    // The last argument of CreateWindowEx, the usual way to hand an object's pointer to its window
    // procedure.
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    // Signed, unlike the DWORD style it comes from: a style with WS_POPUP (0x80000000) reads as a
    // negative number here, though its bits are the same.
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// Filled by BeginPaint and given back unchanged to the matching EndPaint. Programs read hdc,
// fErase and rcPaint; the remaining members belong to the system.
struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
};

// tmHeight is tmAscent plus tmDescent and already includes tmInternalLeading; tmExternalLeading is
// extra space to add between lines. With height 16 and external leading 1, lines advance by 17.
struct TEXTMETRIC {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
};

// Describes the brush of an ExtCreatePen pen. lbStyle decides which other members count: BS_SOLID
// uses lbColor alone, BS_NULL neither. lbHatch is pointer-sized because some styles keep a handle
// or pointer in it.
struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    std::uintptr_t lbHatch;
};

// Months count from 1, but days of the week count from 0, which is Sunday.
struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};

struct WINDOWPLACEMENT {
    // By Win32 convention the caller sets this to sizeof(WINDOWPLACEMENT) before asking for the
    // placement.
    UINT length;
    UINT flags;
    UINT showCmd;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};

// Words and colours -------------------------------------------------------------------------

constexpr WORD LOWORD(std::uintptr_t v)
{
    return WORD(v & 0xFFFF);
}
// The mask matters where pointers have 64 bits: bits 32 and up are dropped, so 0x12345678 gives
// 0x1234 whatever lies above it.
constexpr WORD HIWORD(std::uintptr_t v)
{
    return WORD((v >> 16) & 0xFFFF);
}
constexpr BYTE LOBYTE(std::uintptr_t v)
{
    return BYTE(v & 0xFF);
}
// Both halves are widened to DWORD before the shift; a WORD alone would promote to int and could
// shift into the sign bit. MAKELONG(0x5678, 0x1234) is 0x12345678, and a high word from 0x8000 up
// gives a negative LONG.
constexpr LONG MAKELONG(WORD low, WORD high)
{
    return LONG(DWORD(low) | (DWORD(high) << 16));
}
constexpr WPARAM MAKEWPARAM(WORD low, WORD high)
{
    // Passing through DWORD stops sign extension on 64-bit targets: MAKEWPARAM(0, 0x8000) is
    // 0x80000000, with the upper half clear. Converting the LONG directly would set all the upper
    // bits.
    return WPARAM(DWORD(MAKELONG(low, high)));
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high)
{
    return LPARAM(DWORD(MAKELONG(low, high)));
}
// The cast to SHORT restores the sign, which LOWORD loses. Coordinates go negative when a captured
// mouse leaves the window to the left or top: 0xFFF6 reads as -10 here, but as 65526 through
// LOWORD.
constexpr int GET_X_LPARAM(LPARAM v)
{
    return SHORT(LOWORD(std::uintptr_t(v)));
}
constexpr int GET_Y_LPARAM(LPARAM v)
{
    return SHORT(HIWORD(std::uintptr_t(v)));
}
// Red sits in the lowest byte, so the hex form reads blue, green, red: RGB(255, 128, 0) is
// 0x000080FF. The top byte stays zero.
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b)
{
    return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c)
{
    return BYTE(c);
}
// The cast keeps the low eight bits only, so blue, shifted down above green, falls away:
// 0x000080FF gives 0x80.
constexpr BYTE GetGValue(COLORREF c)
{
    return BYTE(c >> 8);
}
constexpr BYTE GetBValue(COLORREF c)
{
    return BYTE(c >> 16);
}
// A resource number travels where a name's pointer would, and is told from a name by how it was
// made, not by its value: MAKEINTRESOURCE points into a block kept for numbers alone, in which no
// text ever lies. (A test of the value, "below 0x10000", would take a real string for a number on
// a 32-bit target whose static data starts low, as WebAssembly's does at 1024.) Nothing is ever
// stored in the block; it is uninitialised data, so it costs no bytes in the program's file.
namespace winapi_detail {
// Being inline, the block has one address across the whole program, so a number made in one source
// file is recognised in another. Its 0x10000 bytes give each WORD value a place of its own.
inline char resourceNumbers[0x10000];
}
inline LPSTR MAKEINTRESOURCE(WORD id)
{
    // The result is never null, even for number 0, and equal numbers give equal pointers.
    return winapi_detail::resourceNumbers + id;
}
inline bool IS_INTRESOURCE(LPCSTR p)
{
    // The subtraction is unsigned, so an address below the block wraps round to a huge offset and
    // the single comparison checks both ends. A null pointer counts as no number for the same
    // reason.
    auto offset = reinterpret_cast<std::uintptr_t>(p) -
                  reinterpret_cast<std::uintptr_t>(winapi_detail::resourceNumbers);
    return offset < sizeof winapi_detail::resourceNumbers;
}
// The number a name made by MAKEINTRESOURCE stands for; ask IS_INTRESOURCE first.
inline WORD resourceNumber(LPCSTR p)
{
    // A pointer from outside the block would still give some 16-bit number, with nothing to show
    // that it is meaningless.
    return WORD(reinterpret_cast<std::uintptr_t>(p) -
                reinterpret_cast<std::uintptr_t>(winapi_detail::resourceNumbers));
}

// Messages ---------------------------------------------------------------------------------

constexpr UINT WM_NULL = 0x0000;
// lParam points to a CREATESTRUCT. By Win32 convention, returning -1 makes the creation fail and 0
// lets it go on.
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
// wParam is one of the SIZE_ values; lParam packs the new client width in its low word and the
// height in its high word.
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETTEXT = 0x000C;
// wParam is the buffer's size with room for the closing zero, lParam the buffer; the answer is the
// length copied without that zero.
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_MOUSEACTIVATE = 0x0021;
constexpr UINT WM_NOTIFY = 0x004E;
constexpr UINT WM_NCCREATE = 0x0081;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_NCHITTEST = 0x0084;
constexpr UINT WM_NCPAINT = 0x0085;
// The WM_NC mouse messages carry a hit code in wParam and screen coordinates in lParam, whereas
// WM_MOUSEMOVE and the client button messages use client coordinates.
constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
constexpr UINT WM_NCLBUTTONUP = 0x00A2;
constexpr UINT WM_NCLBUTTONDBLCLK = 0x00A3;
constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
constexpr UINT WM_NCRBUTTONUP = 0x00A5;
// Bounds for the filter arguments of GetMessage and PeekMessage. WM_KEYFIRST equals WM_KEYDOWN, so
// the two cannot both be case labels in one switch.
constexpr UINT WM_KEYFIRST = 0x0100;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
// Keys pressed with Alt held arrive as the SYS forms. They should reach DefWindowProc when not
// used, or the standard Alt shortcuts stop working.
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
constexpr UINT WM_KEYLAST = 0x0108;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_INITMENU = 0x0116;
constexpr UINT WM_INITMENUPOPUP = 0x0117;
constexpr UINT WM_MENUSELECT = 0x011F;
constexpr UINT WM_CTLCOLORDLG = 0x0136;
constexpr UINT WM_CTLCOLORSTATIC = 0x0138;
constexpr UINT WM_MOUSEFIRST = 0x0200;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
// The mouse range ends at the double click of the middle button, so a filter from WM_MOUSEFIRST to
// WM_MOUSELAST does not take in WM_MOUSEWHEEL (0x020A).
constexpr UINT WM_MOUSELAST = 0x0209;
// The high word is signed: one notch towards the user is 0xFF88, which is -120 once cast to SHORT.
constexpr UINT WM_MOUSEWHEEL = 0x020A; // to the focus; HIWORD(wParam): WHEEL_DELTA a notch
constexpr int WHEEL_DELTA = 120;
constexpr UINT WM_CAPTURECHANGED = 0x0215;
// Private messages start here, and each window class gives them its own meaning. The movie
// window's MCIWNDM_NOTIFYMODE, for one, is WM_USER + 200, or 1224.
constexpr UINT WM_USER = 0x0400;

// Bits that may be combined in the wParam of client mouse messages, so test them with & and not
// with ==.
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_MBUTTON = 0x0010;

constexpr WORD WA_INACTIVE = 0;
constexpr WORD WA_ACTIVE = 1;
constexpr WORD WA_CLICKACTIVE = 2;

constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;

// Answers to WM_NCHITTEST. They are signed because two are negative, and they are translated to
// and from the desk's own hit codes in window_procedure.cpp. The run from HTLEFT to HTBOTTOMRIGHT
// names the sizing edges and corners.
constexpr LRESULT HTERROR = -2;
constexpr LRESULT HTTRANSPARENT = -1;
constexpr LRESULT HTNOWHERE = 0;
constexpr LRESULT HTCLIENT = 1;
constexpr LRESULT HTCAPTION = 2;
constexpr LRESULT HTSYSMENU = 3;
constexpr LRESULT HTMENU = 5;
constexpr LRESULT HTMINBUTTON = 8;
constexpr LRESULT HTMAXBUTTON = 9;
constexpr LRESULT HTLEFT = 10;
constexpr LRESULT HTRIGHT = 11;
constexpr LRESULT HTTOP = 12;
constexpr LRESULT HTTOPLEFT = 13;
constexpr LRESULT HTTOPRIGHT = 14;
constexpr LRESULT HTBOTTOM = 15;
constexpr LRESULT HTBOTTOMLEFT = 16;
constexpr LRESULT HTBOTTOMRIGHT = 17;
constexpr LRESULT HTBORDER = 18;
constexpr LRESULT HTCLOSE = 20;

constexpr LRESULT MA_ACTIVATE = 1;
constexpr LRESULT MA_ACTIVATEANDEAT = 2;
constexpr LRESULT MA_NOACTIVATE = 3;

// The system uses the low four bits of WM_SYSCOMMAND's wParam itself, so mask with 0xFFF0 before
// comparing: 0xF012 is still SC_MOVE.
constexpr WPARAM SC_SIZE = 0xF000;
constexpr WPARAM SC_MOVE = 0xF010;
constexpr WPARAM SC_MINIMIZE = 0xF020;
constexpr WPARAM SC_MAXIMIZE = 0xF030;
constexpr WPARAM SC_CLOSE = 0xF060;
constexpr WPARAM SC_RESTORE = 0xF120;

// Window and class styles -----------------------------------------------------------------

constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
// This is WS_BORDER and WS_DLGFRAME together, so a nonzero & does not prove a caption; check that
// both bits are set.
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
// WS_GROUP and WS_TABSTOP share their bits with WS_MINIMIZEBOX and WS_MAXIMIZEBOX. The bits mean
// the first pair on a control and the second on a window with a caption.
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
// Comes to 0x00CF0000. WS_OVERLAPPED is zero and adds no bit, so it cannot be tested for.
constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr DWORD WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU;
constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
constexpr DWORD WS_EX_TOPMOST = 0x00000008;
constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200;

constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
// Without this style a window gets no WM_LBUTTONDBLCLK; the second press arrives as another
// WM_LBUTTONDOWN.
constexpr UINT CS_DBLCLKS = 0x0008;

// The lowest int, far outside real coordinates, so it can stand in for a position or width and ask
// the system to choose.
constexpr int CW_USEDEFAULT = int(0x80000000u);

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_NORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;
constexpr int SW_SHOWDEFAULT = 10;

// Most of these switch something off: SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER is 7 and leaves size,
// place and order alone, so the matching arguments are ignored.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
constexpr UINT SWP_NOCOPYBITS = 0x0100;
constexpr UINT SWP_NOOWNERZORDER = 0x0200;

// HWND_TOP is the null handle, so passing null as insertAfter raises the window unless
// SWP_NOZORDER is given. These are inline const because reinterpret_cast is not allowed in a
// constexpr.
inline const HWND HWND_TOP = nullptr;
inline const HWND HWND_BOTTOM = reinterpret_cast<HWND>(1);

constexpr int GWL_WNDPROC = -4;
constexpr int GWL_HINSTANCE = -6;
constexpr int GWL_HWNDPARENT = -8;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWL_USERDATA = -21;
constexpr int GWL_ID = -12;
// The GWLP_ names have the same numbers as the GWL_ ones; the difference lies in the function. A
// pointer needs the Ptr calls, since LONG holds 32 bits and would cut it on a 64-bit target.
constexpr int GWLP_WNDPROC = -4;
constexpr int GWLP_USERDATA = -21;
constexpr int GWLP_ID = -12;

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
constexpr UINT PM_NOYIELD = 0x0002;

// Virtual keys ----------------------------------------------------------------------------

constexpr int VK_LBUTTON = 0x01;
constexpr int VK_RBUTTON = 0x02;
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
// VK_MENU is the Alt key. Letter and digit keys have no names here; their codes are the ASCII
// capitals and digits, such as 'A' for 0x41.
constexpr int VK_MENU = 0x12;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_INSERT = 0x2D;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_F1 = 0x70;
constexpr int VK_F2 = 0x71;
constexpr int VK_F3 = 0x72;
constexpr int VK_F4 = 0x73;
constexpr int VK_F5 = 0x74;
constexpr int VK_F6 = 0x75;
constexpr int VK_F7 = 0x76;
constexpr int VK_F8 = 0x77;
constexpr int VK_F9 = 0x78;
constexpr int VK_F10 = 0x79;
constexpr int VK_F11 = 0x7A;
constexpr int VK_F12 = 0x7B;

// Drawing ---------------------------------------------------------------------------------

constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;
// A pen style packs dash pattern, end cap, join and type into separate bit fields, each with a
// mask. PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_DASH is 0x10201, and masking with PS_ENDCAP_MASK gives
// back 0x200. Zero values such as PS_SOLID can be found only by masking and comparing.
constexpr int PS_STYLE_MASK = 0x0000000F;
constexpr int PS_ENDCAP_ROUND = 0x00000000;
constexpr int PS_ENDCAP_SQUARE = 0x00000100;
constexpr int PS_ENDCAP_FLAT = 0x00000200;
constexpr int PS_ENDCAP_MASK = 0x00000F00;
constexpr int PS_JOIN_ROUND = 0x00000000;
constexpr int PS_JOIN_BEVEL = 0x00001000;
constexpr int PS_JOIN_MITER = 0x00002000;
constexpr int PS_JOIN_MASK = 0x0000F000;
constexpr int PS_COSMETIC = 0x00000000;
constexpr int PS_GEOMETRIC = 0x00010000;
constexpr int PS_TYPE_MASK = 0x000F0000;

constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
constexpr UINT BS_HOLLOW = 1;

constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = 5;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int SYSTEM_FONT = 13;
constexpr int DEFAULT_GUI_FONT = 17;

// A system colour can also serve as a class's hbrBackground, by convention as its index plus one
// cast to HBRUSH, since index 0 would look like no brush.
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_BTNFACE = 15;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

constexpr UINT TA_NOUPDATECP = 0;
constexpr UINT TA_UPDATECP = 1;
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_RIGHT = 2;
// TA_CENTER contains TA_RIGHT's bit, as TA_BASELINE contains TA_BOTTOM's. Mask with 6 for the
// horizontal choice and 24 for the vertical, then compare.
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;

// Flags for ScrollWindowEx. They share a prefix and some values with the ShowWindow commands but
// are unrelated to them.
constexpr UINT SW_SCROLLCHILDREN = 0x0001;
constexpr UINT SW_INVALIDATE = 0x0002;
constexpr UINT SW_ERASE = 0x0004;

constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;

// No colour made by RGB equals this, because RGB leaves the top byte zero.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
inline const HGDIOBJ HGDI_ERROR = reinterpret_cast<HGDIOBJ>(~std::uintptr_t(0));

// Resources, pointers, hooks, boxes -------------------------------------------------------

inline const LPCSTR IDC_ARROW = MAKEINTRESOURCE(32512);
// The same number, and so the same pointer, as IDC_ARROW; only the choice of LoadIcon or
// LoadCursor tells them apart.
inline const LPCSTR IDI_APPLICATION = MAKEINTRESOURCE(32512);

constexpr int WH_MSGFILTER = -1;
constexpr int MSGF_DIALOGBOX = 0;
constexpr int MSGF_MENU = 2;
constexpr int HC_ACTION = 0;

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_ICONHAND = 0x00000010;
constexpr UINT MB_ICONERROR = 0x00000010;
constexpr UINT MB_ICONSTOP = 0x00000010;
// The icon is a value in the 0xF0 bits and not a set of flags: 0x30 includes MB_ICONHAND's 0x10,
// so mask before comparing.
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONWARNING = 0x00000030;
constexpr UINT MB_ICONASTERISK = 0x00000040;
constexpr UINT MB_ICONINFORMATION = 0x00000040;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_HELPONHELP = 0x0004;
constexpr UINT HELP_FINDER = 0x000B;

// Functions -------------------------------------------------------------------------------

// Windows and classes
ATOM RegisterClass(const WNDCLASS* windowClass);
// For a child window, menu carries the control's number cast to HMENU. WM_CREATE reaches the
// window's procedure before this returns, so the caller's own copy of the handle is not yet set at
// that time.
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                    LPVOID param);
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Lets a replacement procedure pass messages on to the one it replaced, as got from
// SetWindowLongPtr with GWLP_WNDPROC.
LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
BOOL IsWindowVisible(HWND window);
BOOL IsWindowEnabled(HWND window);
BOOL ShowWindow(HWND window, int command);
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL GetWindowRect(HWND window, RECT* rect);
BOOL GetClientRect(HWND window, RECT* rect);
BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement);
// Converts the point in place; a rectangle needs a call for each corner.
BOOL ClientToScreen(HWND window, POINT* point);
BOOL ScreenToClient(HWND window, POINT* point);
HWND GetParent(HWND window);
HWND WindowFromPoint(POINT point);
BOOL EnableWindow(HWND window, BOOL enable);
HWND SetFocus(HWND window);
HWND GetFocus();
HWND GetActiveWindow();
HWND SetActiveWindow(HWND window);
LONG GetWindowLong(HWND window, int index);
LONG SetWindowLong(HWND window, int index, LONG value);
LONG_PTR GetWindowLongPtr(HWND window, int index);
LONG_PTR SetWindowLongPtr(HWND window, int index, LONG_PTR value);
BOOL SetWindowText(HWND window, LPCSTR text);
// size counts the closing zero, so a buffer of 10 holds at most 9 characters.
int GetWindowText(HWND window, LPSTR buffer, int size);
int GetWindowTextLength(HWND window);

// Messages
BOOL GetMessage(MSG* message, HWND window, UINT first, UINT last);
BOOL PeekMessage(MSG* message, HWND window, UINT first, UINT last, UINT remove);
BOOL TranslateMessage(const MSG* message);
LRESULT DispatchMessage(const MSG* message);
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Queues the message and returns at once, whereas SendMessage waits for the answer. Data that
// lParam points to must therefore outlive the caller, so locals will not do.
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);

// Timers
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure);
BOOL KillTimer(HWND window, UINT_PTR id);

// Painting
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL UpdateWindow(HWND window);
// Pair each call with EndPaint while handling WM_PAINT. BeginPaint marks the window as painted;
// without it the window stays invalid and WM_PAINT keeps coming.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
int ScrollWindowEx(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update,
                   RECT* updateRect, UINT flags);

// Drawing
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
BOOL GetTextExtentPoint32(HDC dc, LPCSTR text, int length, SIZE* size);
HGDIOBJ GetStockObject(int which);
HPEN CreatePen(int style, int width, COLORREF colour);
HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount,
                  const DWORD* styles);
HBRUSH CreateSolidBrush(COLORREF colour);
// Returns the object it replaces. Keep that and select it back before deleting your own, since an
// object should not be deleted while selected.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
BOOL LineTo(HDC dc, int x, int y);
BOOL Polyline(HDC dc, const POINT* points, int count);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
// length is a count of bytes, so the text needs no closing zero.
BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int length);
COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF SetBkColor(HDC dc, COLORREF colour);
int SetBkMode(HDC dc, int mode);
UINT SetTextAlign(HDC dc, UINT align);
DWORD GetSysColor(int index);

// Resources
int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size);
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name);
HCURSOR SetCursor(HCURSOR cursor);
BOOL GetCursorPos(POINT* point);

// Dialogs and help, until their issues bring them
INT_PTR DialogBoxParam(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC procedure,
                       LPARAM param);
HWND CreateDialogParam(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC procedure,
                       LPARAM param);
BOOL WinHelp(HWND window, LPCSTR file, UINT command, std::uintptr_t data);

// Kernel
void GetLocalTime(SYSTEMTIME* time);
// Milliseconds in 32 bits, wrapping after about 49.7 days. Subtract two readings as DWORD and the
// wrap cancels out: 5 - 0xFFFFFFFB is 10.
DWORD GetTickCount();
DWORD GetCurrentThreadId();

// The thread's message-filter hook
HHOOK SetWindowsHookEx(int kind, HOOKPROC procedure, HINSTANCE instance, DWORD threadId);
BOOL UnhookWindowsHookEx(HHOOK hook);

#include "desk/winapi/user_frames.h"
#include "desk/winapi/windows_dialogs.h"
