/*
 * Gives a PM program the types, constants, message packing and function signatures it compiles
 * against. The program registers a class with its window procedure, creates a window, then loops:
 * WinGetMsg fills a QMSG and WinDispatchMsg hands it on to the window with its number and two
 * message words. The MPFROM and FROMMP helpers pack and unpack those words, and both sides must
 * agree on the layout for each message. To draw, the program takes an HPS and passes it to the Gpi
 * calls. Handles are all the same 32-bit number type, so the compiler does not catch one kind
 * passed for another.
 */
#pragma once
// The Presentation Manager names the PM front end uses, over the desk. Our own declarations,
// written from what the program relies on; every stated value is the platform's. Texts are
// bytes of code page 437. Coordinates count from the lower left corner of a window, y upwards;
// a RECTL's right and top edges lie outside it.

#include <cstddef>
#include <cstdint>

// Types ----------------------------------------------------------------------------------

using BYTE = std::uint8_t;
using UCHAR = std::uint8_t;
using CHAR = char;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using BOOL = ULONG;
using PSZ = char*;
using PCSZ = const char*;
using PCH = char*;
using PCCH = const char*;
using PVOID = void*;
using APIRET = ULONG;

using LHANDLE = std::uint32_t;
using HAB = LHANDLE;
using HMQ = LHANDLE;
using HWND = LHANDLE;
using HPS = LHANDLE;
using HPOINTER = LHANDLE;
using HMODULE = LHANDLE;
using HACCEL = LHANDLE;
using HRGN = LHANDLE;

using MPARAM = void*;
using MRESULT = void*;

#define EXPENTRY
#define APIENTRY

using PFNWP = MRESULT(EXPENTRY*)(HWND, ULONG, MPARAM, MPARAM);

// Stands for no object. WinDispatchMsg drops a message whose window is this.
constexpr LHANDLE NULLHANDLE = 0;
constexpr BOOL FALSE = 0;
// BOOL is a 32-bit number, not C++'s bool, so a comparison with TRUE holds for exactly 1 and not
// for other nonzero values.
constexpr BOOL TRUE = 1;

// Whether y means a pixel row or an edge depends on the call: GpiMove and GpiLine take a pixel,
// GpiCharStringAt a baseline, which is an edge.
struct POINTL {
    LONG x;
    LONG y;
};
using PPOINTL = POINTL*;

// The members run left, bottom, right, top, and a brace initialiser must follow that order. {0, 0,
// 10, 5} covers columns 0 to 9 and rows 0 to 4, so width and height are plain differences.
struct RECTL {
    LONG xLeft;
    LONG yBottom;
    LONG xRight;
    LONG yTop;
};
using PRECTL = RECTL*;

// Filled by WinGetMsg or WinPeekMsg and meant to reach WinDispatchMsg unchanged, `reserved`
// included.
struct QMSG {
    // For a key taken as an accelerator this is the active frame, not the window the key was meant
    // for. For WM_QUIT it is 0.
    HWND hwnd;
    ULONG msg;
    MPARAM mp1;
    MPARAM mp2;
    ULONG time;
    // The pointer's place on the screen, not in the window, with y counted from the bottom.
    POINTL ptl;
    // A ticket, or 0 for none. It marks a message the desk has kept in its own form, which
    // WinDispatchMsg finds by this number and delivers as it came. The slots are reused and a
    // ticket is spent on its first dispatch; after that the message goes out by its four plain
    // fields.
    ULONG reserved;
};
using PQMSG = QMSG*;

// GpiQueryFontMetrics copies as many leading bytes as the caller asks for, so the order of the
// fields is part of the contract.
struct FONTMETRICS {
    CHAR szFamilyname[32];
    CHAR szFacename[32];
    LONG lEmHeight;
    LONG lXHeight;
    LONG lMaxAscender;
    // A positive distance below the baseline, although the text box gives the same descent as a
    // negative y.
    LONG lMaxDescender;
    LONG lLowerCaseAscent;
    LONG lLowerCaseDescent;
    LONG lInternalLeading;
    LONG lExternalLeading;
    LONG lAveCharWidth;
    LONG lMaxCharInc;
    LONG lEmInc;
    LONG lMaxBaselineExt;
};
using PFONTMETRICS = FONTMETRICS*;

// The parts fit in a byte each, save the year, which needs 16 bits, and the zone, which is signed.
struct DATETIME {
    UCHAR hours;
    UCHAR minutes;
    UCHAR seconds;
    UCHAR hundredths;
    UCHAR day;
    UCHAR month;
    USHORT year;
    SHORT timezone;
    UCHAR weekday; // 0 = Sunday
};
using PDATETIME = DATETIME*;

// What WM_CREATE's mp2 points to.
struct CREATESTRUCT {
    PVOID pPresParams;
    PVOID pCtlData;
    ULONG id;
    HWND hwndInsertBehind;
    HWND hwndOwner;
    // Height comes before width, and y before x, the reverse of the order in WinSetWindowPos. Read
    // these by name, not by position.
    LONG cy;
    LONG cx;
    LONG y;
    LONG x;
    ULONG flStyle;
    PSZ pszText;
    PSZ pszClass;
    HWND hwndParent;
};

// Message words ---------------------------------------------------------------------------

constexpr MPARAM MPVOID = nullptr;

// The upper bits are zero: a SHORT of -1 arrives as 0xFFFF and must be cast back to SHORT by the
// receiver.
inline MPARAM MPFROMSHORT(USHORT s)
{
    return reinterpret_cast<MPARAM>(std::uintptr_t(s));
}
// MPFROM2SHORT(3, 1) is 0x00010003. The high word is widened before the shift, as a USHORT would
// be promoted to int and a value such as 0x8005 would run into its sign bit.
inline MPARAM MPFROM2SHORT(USHORT low, USHORT high)
{
    return reinterpret_cast<MPARAM>(std::uintptr_t(low) | (std::uintptr_t(high) << 16));
}
// A negative LONG is carried as its unsigned pattern, not sign-extended: -1 becomes 0xFFFFFFFF
// even where a pointer is 64 bits wide.
inline MPARAM MPFROMLONG(ULONG l)
{
    return reinterpret_cast<MPARAM>(std::uintptr_t(l));
}
inline MPARAM MPFROMHWND(HWND h)
{
    return reinterpret_cast<MPARAM>(std::uintptr_t(h));
}
// Only the address travels. What it points to must outlive the handling of the message, which for
// a posted one comes after the call has returned. The const is dropped just to fit MPARAM.
inline MPARAM MPFROMP(const void* p)
{
    return const_cast<MPARAM>(p);
}
// Keeps bits 0 to 15: 0x00010003 gives 3.
inline USHORT SHORT1FROMMP(MPARAM mp)
{
    return USHORT(reinterpret_cast<std::uintptr_t>(mp));
}
// Keeps bits 16 to 31: 0x00010003 gives 1. The cast drops whatever lies above them.
inline USHORT SHORT2FROMMP(MPARAM mp)
{
    return USHORT(reinterpret_cast<std::uintptr_t>(mp) >> 16);
}
// Keeps 32 bits, too few for a pointer on a 64-bit platform; those go through PVOIDFROMMP, which
// keeps the full width.
inline ULONG LONGFROMMP(MPARAM mp)
{
    return ULONG(reinterpret_cast<std::uintptr_t>(mp));
}
inline HWND HWNDFROMMP(MPARAM mp)
{
    return HWND(reinterpret_cast<std::uintptr_t>(mp));
}
inline PVOID PVOIDFROMMP(MPARAM mp)
{
    return mp;
}
inline MRESULT MRFROMSHORT(USHORT s)
{
    return reinterpret_cast<MRESULT>(std::uintptr_t(s));
}
inline USHORT SHORT1FROMMR(MRESULT mr)
{
    return USHORT(reinterpret_cast<std::uintptr_t>(mr));
}

// Messages ---------------------------------------------------------------------------------

constexpr ULONG WM_NULL = 0x0000;
// The answer matters: FALSE, as WinDefWindowProc gives, lets the creation go on, and TRUE stops
// it.
constexpr ULONG WM_CREATE = 0x0001;
constexpr ULONG WM_DESTROY = 0x0002;
constexpr ULONG WM_ENABLE = 0x0004;
constexpr ULONG WM_SHOW = 0x0005;
constexpr ULONG WM_MOVE = 0x0006;
constexpr ULONG WM_SIZE = 0x0007;
constexpr ULONG WM_ACTIVATE = 0x000D;
constexpr ULONG WM_SETFOCUS = 0x000F;
// From an accelerator, mp1 carries the command and mp2 holds CMDSRC_ACCELERATOR with FALSE in its
// high word. WM_SYSCOMMAND and WM_HELP made from keys have the same layout.
constexpr ULONG WM_COMMAND = 0x0020;
constexpr ULONG WM_SYSCOMMAND = 0x0021;
constexpr ULONG WM_HELP = 0x0022;
constexpr ULONG WM_PAINT = 0x0023;
constexpr ULONG WM_TIMER = 0x0024;
// WinDefWindowProc answers this by posting the quit, not by destroying the window. A program that
// wants to ask about unsaved work has to handle it before that.
constexpr ULONG WM_CLOSE = 0x0029;
// Makes WinGetMsg return FALSE, which ends the usual loop. WinPeekMsg returns TRUE for it, so a
// peeking loop must compare the number itself. Posting it ends the loop whichever window is named.
constexpr ULONG WM_QUIT = 0x002A;
constexpr ULONG WM_CONTROL = 0x0030;
constexpr ULONG WM_INITMENU = 0x0033;
constexpr ULONG WM_MENUSELECT = 0x0034;
constexpr ULONG WM_MENUEND = 0x0035;
// WinDefWindowProc sets the arrow on this message, so a window with a pointer shape of its own
// must not pass it on after setting that shape.
constexpr ULONG WM_MOUSEMOVE = 0x0070;
// Each button takes three numbers, down, up and double click: 0x71 for button 1, 0x74 for button
// 2, 0x77 for button 3.
constexpr ULONG WM_BUTTON1DOWN = 0x0071;
constexpr ULONG WM_BUTTON1UP = 0x0072;
constexpr ULONG WM_BUTTON1DBLCLK = 0x0073;
constexpr ULONG WM_BUTTON2DOWN = 0x0074;
constexpr ULONG WM_BUTTON2UP = 0x0075;
constexpr ULONG WM_BUTTON2DBLCLK = 0x0076;
constexpr ULONG WM_BUTTON3DOWN = 0x0077;
constexpr ULONG WM_BUTTON3UP = 0x0078;
constexpr ULONG WM_BUTTON3DBLCLK = 0x0079;
// Serves for press and release alike, and for characters and virtual keys; the KC_ flags say which
// of these a message holds and are to be tested before mp2 is read.
constexpr ULONG WM_CHAR = 0x007A;
// A program's own messages start here, above the system's numbers.
constexpr ULONG WM_USER = 0x1000;

// WM_SYSCOMMAND's commands.
constexpr USHORT SC_SIZE = 0x8000;
constexpr USHORT SC_MOVE = 0x8001;
constexpr USHORT SC_MINIMIZE = 0x8002;
constexpr USHORT SC_MAXIMIZE = 0x8003;
// Also what Alt with F4 gives, unless an entry in the active frame's accelerator table matches
// that key first.
constexpr USHORT SC_CLOSE = 0x8004;
constexpr USHORT SC_RESTORE = 0x8008;

// Menu messages, and the attributes and styles of menu items.
constexpr ULONG MM_QUERYITEMCOUNT = 0x0184;
constexpr ULONG MM_QUERYITEMTEXT = 0x018B;
// Answers with the item's attributes masked by the low word of mp2, so asking for MIA_CHECKED
// gives 0x2000 or 0. An item that is not found gives 0 too.
constexpr ULONG MM_QUERYITEMATTR = 0x0191;
// The low word of mp2 says which attributes change, the high word their new values.
// MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED) greys an item, MPFROM2SHORT(MIA_DISABLED, 0) brings it
// back, and its check mark stays as it was in both cases.
constexpr ULONG MM_SETITEMATTR = 0x0192;

constexpr USHORT MIA_CHECKED = 0x2000;
constexpr USHORT MIA_DISABLED = 0x4000;

constexpr ULONG MIS_TEXT = 0x0001;
constexpr ULONG MIS_SEPARATOR = 0x0004;
constexpr ULONG MIS_SUBMENU = 0x0010;
constexpr ULONG MIS_HELP = 0x0080;

// Where a WM_COMMAND or WM_HELP came from (the low word of mp2).
constexpr USHORT CMDSRC_OTHER = 0;
constexpr USHORT CMDSRC_PUSHBUTTON = 1;
constexpr USHORT CMDSRC_MENU = 2;
// Also given for the system's own keys, such as F1, which arrives as WM_HELP with command 0.
constexpr USHORT CMDSRC_ACCELERATOR = 3;

// WM_CHAR: the flags in the low word of mp1; mp2 holds the character and the virtual key.
constexpr USHORT KC_CHAR = 0x0001;
constexpr USHORT KC_VIRTUALKEY = 0x0002;
constexpr USHORT KC_SCANCODE = 0x0004;
constexpr USHORT KC_SHIFT = 0x0008;
constexpr USHORT KC_CTRL = 0x0010;
constexpr USHORT KC_ALT = 0x0020;
constexpr USHORT KC_KEYUP = 0x0040;
constexpr USHORT KC_PREVDOWN = 0x0080;

// PM's numbering, not that of Windows: 0x09 is Shift here and Tab there.
constexpr USHORT VK_BUTTON1 = 0x01;
constexpr USHORT VK_BACKSPACE = 0x05;
constexpr USHORT VK_TAB = 0x06;
constexpr USHORT VK_BACKTAB = 0x07;
// The main Enter key; the one on the keypad is VK_ENTER, so code that accepts Enter tests for
// both.
constexpr USHORT VK_NEWLINE = 0x08;
constexpr USHORT VK_SHIFT = 0x09;
constexpr USHORT VK_CTRL = 0x0A;
constexpr USHORT VK_ALT = 0x0B;
constexpr USHORT VK_ESC = 0x0F;
constexpr USHORT VK_SPACE = 0x10;
constexpr USHORT VK_PAGEUP = 0x11;
constexpr USHORT VK_PAGEDOWN = 0x12;
constexpr USHORT VK_END = 0x13;
constexpr USHORT VK_HOME = 0x14;
constexpr USHORT VK_LEFT = 0x15;
constexpr USHORT VK_UP = 0x16;
constexpr USHORT VK_RIGHT = 0x17;
constexpr USHORT VK_DOWN = 0x18;
constexpr USHORT VK_INSERT = 0x1A;
constexpr USHORT VK_DELETE = 0x1B;
constexpr USHORT VK_ENTER = 0x1E;
constexpr USHORT VK_F1 = 0x20; // VK_F1 + n - 1 for Fn
constexpr USHORT VK_F2 = 0x21;
constexpr USHORT VK_F3 = 0x22;
// By the rule at VK_F1: 0x20 + 10 - 1 = 0x29.
constexpr USHORT VK_F10 = 0x29;
constexpr USHORT VK_F12 = 0x2B;

// Accelerator table flags.
constexpr USHORT AF_CHAR = 0x0001;
// Decides how an entry is matched: with it `key` is a virtual key, without it a character, whether
// or not AF_CHAR is set.
constexpr USHORT AF_VIRTUALKEY = 0x0002;
constexpr USHORT AF_SCANCODE = 0x0004;
constexpr USHORT AF_SHIFT = 0x0008;
constexpr USHORT AF_CONTROL = 0x0010;
constexpr USHORT AF_ALT = 0x0020;
constexpr USHORT AF_LONEKEY = 0x0040;
constexpr USHORT AF_SYSCOMMAND = 0x0100;
// Takes precedence over AF_SYSCOMMAND when both are set; with neither the entry gives WM_COMMAND.
constexpr USHORT AF_HELP = 0x0200;

constexpr ULONG PM_NOREMOVE = 0x0000;
// The bit WinPeekMsg tests. PM_NOREMOVE is 0 and only names its absence.
constexpr ULONG PM_REMOVE = 0x0001;

// Windows, classes and frames --------------------------------------------------------------

constexpr HWND HWND_DESKTOP = 1;
constexpr HWND HWND_OBJECT = 2;
// HWND_TOP and HWND_BOTTOM are places in the stacking order, for the `behind` of WinSetWindowPos,
// not windows.
constexpr HWND HWND_TOP = 3;
constexpr HWND HWND_BOTTOM = 4;

constexpr ULONG WS_VISIBLE = 0x80000000;
constexpr ULONG WS_DISABLED = 0x40000000;
constexpr ULONG WS_CLIPCHILDREN = 0x20000000;
constexpr ULONG WS_CLIPSIBLINGS = 0x10000000;
constexpr ULONG WS_MINIMIZED = 0x01000000;
constexpr ULONG WS_MAXIMIZED = 0x00800000;
constexpr ULONG WS_GROUP = 0x00010000;
constexpr ULONG WS_TABSTOP = 0x00020000;

// The SWP_ bits choose which arguments of WinSetWindowPos count: cx and cy need SWP_SIZE, x and y
// SWP_MOVE, and `behind` SWP_ZORDER.
constexpr ULONG SWP_SIZE = 0x0001;
constexpr ULONG SWP_MOVE = 0x0002;
constexpr ULONG SWP_ZORDER = 0x0004;
constexpr ULONG SWP_SHOW = 0x0008;
constexpr ULONG SWP_HIDE = 0x0010;
constexpr ULONG SWP_ACTIVATE = 0x0080;

constexpr ULONG CS_MOVENOTIFY = 0x00000001;
constexpr ULONG CS_SIZEREDRAW = 0x00000004;
constexpr ULONG CS_HITTEST = 0x00000008;

constexpr ULONG FCF_TITLEBAR = 0x00000001;
constexpr ULONG FCF_SYSMENU = 0x00000002;
constexpr ULONG FCF_MENU = 0x00000004;
constexpr ULONG FCF_SIZEBORDER = 0x00000008;
constexpr ULONG FCF_MINBUTTON = 0x00000010;
constexpr ULONG FCF_MAXBUTTON = 0x00000020;
// Both buttons at once: 0x10 + 0x20.
constexpr ULONG FCF_MINMAX = 0x00000030;
constexpr ULONG FCF_DLGBORDER = 0x00000100;
constexpr ULONG FCF_BORDER = 0x00000200;
constexpr ULONG FCF_SHELLPOSITION = 0x00000400;
constexpr ULONG FCF_TASKLIST = 0x00000800;
constexpr ULONG FCF_ICON = 0x00004000;
constexpr ULONG FCF_ACCELTABLE = 0x00008000;
// The sum of the FCF_ flags above except FCF_DLGBORDER and FCF_BORDER: 0x003F + 0x0C00 + 0xC000.
// It therefore asks for a menu, an icon and an accelerator table as well.
constexpr ULONG FCF_STANDARD = 0x0000CC3F;

// The frame's own windows.
constexpr USHORT FID_SYSMENU = 0x8002;
constexpr USHORT FID_TITLEBAR = 0x8003;
constexpr USHORT FID_MINMAX = 0x8004;
constexpr USHORT FID_MENU = 0x8005;
// An id to give WinWindowFromID along with the frame, when only the frame's handle is at hand.
constexpr USHORT FID_CLIENT = 0x8008;

// WinQueryWindow.
constexpr LONG QW_NEXT = 0;
constexpr LONG QW_PREV = 1;
constexpr LONG QW_TOP = 2;
constexpr LONG QW_BOTTOM = 3;
constexpr LONG QW_OWNER = 4;
constexpr LONG QW_PARENT = 5;

constexpr ULONG SW_SCROLLCHILDREN = 0x0001;
constexpr ULONG SW_INVALIDATERGN = 0x0002;

// What WinScrollWindow uncovered.
constexpr LONG RGN_ERROR = 0;
// Nothing uncovered is 1, not 0; only RGN_ERROR is zero.
constexpr LONG RGN_NULL = 1;
constexpr LONG RGN_RECT = 2;
constexpr LONG RGN_COMPLEX = 3;

// Dialog results.
constexpr ULONG DID_OK = 1;
constexpr ULONG DID_CANCEL = 2;

// GPI ------------------------------------------------------------------------------------

// Colour indices of the default palette.
constexpr LONG CLR_DEFAULT = -3;
constexpr LONG CLR_WHITE = -2;
constexpr LONG CLR_BLACK = -1;
// Zero is a real colour and some of the others are negative, so neither can serve as a mark for no
// colour.
constexpr LONG CLR_BACKGROUND = 0;
constexpr LONG CLR_BLUE = 1;
constexpr LONG CLR_RED = 2;
constexpr LONG CLR_PINK = 3;
constexpr LONG CLR_GREEN = 4;
constexpr LONG CLR_CYAN = 5;
constexpr LONG CLR_YELLOW = 6;
constexpr LONG CLR_NEUTRAL = 7;
constexpr LONG CLR_DARKGRAY = 8;
constexpr LONG CLR_DARKBLUE = 9;
constexpr LONG CLR_DARKRED = 10;
constexpr LONG CLR_DARKPINK = 11;
constexpr LONG CLR_DARKGREEN = 12;
constexpr LONG CLR_DARKCYAN = 13;
constexpr LONG CLR_BROWN = 14;
constexpr LONG CLR_PALEGRAY = 15;

constexpr LONG LINETYPE_DEFAULT = 0;
constexpr LONG LINETYPE_DOT = 1;
constexpr LONG LINETYPE_SHORTDASH = 2;
constexpr LONG LINETYPE_DASHDOT = 3;
constexpr LONG LINETYPE_DOUBLEDOT = 4;
constexpr LONG LINETYPE_LONGDASH = 5;
constexpr LONG LINETYPE_DASHDOUBLEDOT = 6;
constexpr LONG LINETYPE_SOLID = 7;
// Draws nothing, yet a GpiPolyLine in this type still moves the current position.
constexpr LONG LINETYPE_INVISIBLE = 8;

constexpr LONG BM_DEFAULT = 0;
constexpr LONG BM_OVERPAINT = 2;
constexpr LONG BM_LEAVEALONE = 5;

constexpr LONG TXTBOX_TOPLEFT = 0;
constexpr LONG TXTBOX_BOTTOMLEFT = 1;
constexpr LONG TXTBOX_TOPRIGHT = 2;
constexpr LONG TXTBOX_BOTTOMRIGHT = 3;
constexpr LONG TXTBOX_CONCAT = 4;
// The number of points to make room for when the whole box is wanted.
constexpr LONG TXTBOX_COUNT = 5;

// Equal to FALSE, so a Gpi result can be tested like a BOOL.
constexpr LONG GPI_ERROR = 0;
constexpr LONG GPI_OK = 1;

// Pointers and message boxes --------------------------------------------------------------

constexpr LONG SPTR_ARROW = 1;
constexpr LONG SPTR_SIZEWE = 8;
constexpr LONG SPTR_SIZENS = 9;

constexpr ULONG MB_OK = 0x0000;
constexpr ULONG MB_ICONQUESTION = 0x0010;
constexpr ULONG MB_ICONEXCLAMATION = 0x0020;
// The icons are numbers in a field, not separate bits: 0x30 is also 0x10 | 0x20. Give one only,
// and mask the field before comparing.
constexpr ULONG MB_ICONASTERISK = 0x0030;
constexpr ULONG MB_ICONHAND = 0x0040;
constexpr ULONG MB_QUERY = MB_ICONQUESTION;
constexpr ULONG MB_WARNING = MB_ICONEXCLAMATION;
constexpr ULONG MB_INFORMATION = MB_ICONASTERISK;
constexpr ULONG MB_CRITICAL = MB_ICONHAND;
constexpr ULONG MB_ERROR = MB_CRITICAL;
constexpr ULONG MB_MOVEABLE = 0x4000;
constexpr ULONG MBID_OK = 1;
// Failure is not zero here, so a test for 0 would miss it.
constexpr ULONG MBID_ERROR = 0xFFFF;

// Functions -------------------------------------------------------------------------------

// Start-up and the queue
HAB WinInitialize(ULONG options);
BOOL WinTerminate(HAB hab);
HMQ WinCreateMsgQueue(HAB hab, LONG queueSize);
BOOL WinDestroyMsgQueue(HMQ hmq);
HAB WinQueryAnchorBlock(HWND hwnd);

// Windows and classes
BOOL WinRegisterClass(HAB hab, PCSZ className, PFNWP procedure, ULONG style, ULONG windowWords);
// Returns the frame and hands the client back through the last argument. The FCF_ flags are passed
// by address, unlike the styles.
HWND WinCreateStdWindow(HWND parent, ULONG style, ULONG* createFlags, PCSZ clientClass, PCSZ title,
                        ULONG clientStyle, HMODULE module, ULONG resourceId, HWND* client);
BOOL WinDestroyWindow(HWND hwnd);
BOOL WinSetWindowPos(HWND hwnd, HWND behind, LONG x, LONG y, LONG cx, LONG cy, ULONG options);
// Returns the procedure that was in place, which the new one calls for messages it leaves alone.
PFNWP WinSubclassWindow(HWND hwnd, PFNWP procedure);
HWND WinQueryWindow(HWND hwnd, LONG relation);
HWND WinWindowFromID(HWND parent, ULONG id);
BOOL WinIsWindow(HAB hab, HWND hwnd);
BOOL WinSetFocus(HWND desktop, HWND hwnd);
HWND WinQueryFocus(HWND desktop);
HWND WinQueryActiveWindow(HWND desktop);
LONG WinQueryWindowText(HWND hwnd, LONG size, PCH buffer);
LONG WinQueryWindowTextLength(HWND hwnd);
BOOL WinSetWindowText(HWND hwnd, PCSZ text);
BOOL WinEnableWindow(HWND hwnd, BOOL enable);
BOOL WinIsWindowEnabled(HWND hwnd);

// Messages
BOOL WinGetMsg(HAB hab, PQMSG qmsg, HWND filter, ULONG first, ULONG last);
// With `first` and `last` both 0 every message passes. 0x71 to 0x79 takes the mouse buttons alone;
// when `first` is the greater, the numbers from it upwards and from `last` downwards pass.
BOOL WinPeekMsg(HAB hab, PQMSG qmsg, HWND filter, ULONG first, ULONG last, ULONG options);
MRESULT WinDispatchMsg(HAB hab, const QMSG* qmsg);
MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Returns before the message is handled, so the BOOL speaks only of the posting; WinSendMsg
// returns the window's answer.
BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Timers
ULONG WinStartTimer(HAB hab, HWND hwnd, ULONG id, ULONG timeout);
// A timer is known by window and id together, so both must match the start. WinStartTimer refuses
// id 0, as its 0 result means failure.
BOOL WinStopTimer(HAB hab, HWND hwnd, ULONG id);

// Painting
HPS WinBeginPaint(HWND hwnd, HPS hps, PRECTL update);
// Closes what WinBeginPaint opened; a space from WinGetPS goes to WinReleasePS instead.
BOOL WinEndPaint(HPS hps);
HPS WinGetPS(HWND hwnd);
BOOL WinReleasePS(HPS hps);
BOOL WinFillRect(HPS hps, const RECTL* rect, LONG colour);
BOOL WinInvalidateRect(HWND hwnd, const RECTL* rect, BOOL includeChildren);
BOOL WinUpdateWindow(HWND hwnd);
// A positive dy moves the contents up, as y counts upwards.
LONG WinScrollWindow(HWND hwnd, LONG dx, LONG dy, const RECTL* scroll, const RECTL* clip,
                     HRGN update, PRECTL updateRect, ULONG options);

// GPI
BOOL GpiSetColor(HPS hps, LONG colour);
BOOL GpiSetBackColor(HPS hps, LONG colour);
BOOL GpiSetBackMix(HPS hps, LONG mix);
BOOL GpiSetLineType(HPS hps, LONG lineType);
BOOL GpiMove(HPS hps, const POINTL* point);
LONG GpiLine(HPS hps, const POINTL* point);
LONG GpiPolyLine(HPS hps, LONG count, const POINTL* points);
LONG GpiCharStringAt(HPS hps, const POINTL* point, LONG count, PCCH text);
BOOL GpiQueryTextBox(HPS hps, LONG count, PCCH text, LONG points, PPOINTL box);
BOOL GpiQueryFontMetrics(HPS hps, LONG size, PFONTMETRICS metrics);

// Pointers
HPOINTER WinLoadPointer(HWND desktop, HMODULE module, ULONG id);
BOOL WinDestroyPointer(HPOINTER pointer);
BOOL WinSetPointer(HWND desktop, HPOINTER pointer);
// Takes an SPTR_ number, which is not itself a handle; WinSetPointer wants the handle returned
// here.
HPOINTER WinQuerySysPointer(HWND desktop, LONG id, BOOL copy);

// Resources and message boxes
LONG WinLoadString(HAB hab, HMODULE module, ULONG id, LONG size, PSZ buffer);
ULONG WinMessageBox(HWND parent, HWND owner, PCSZ text, PCSZ caption, ULONG windowId, ULONG style);

// Kernel
APIRET DosGetDateTime(PDATETIME dateTime);

#include "desk/pmapi/os2_dialogs.h"
