/*
 * Converts messages, keys, hit codes and window styles between the desk's own values and Win32's
 * numbers. Pair tables hold the matching values and are searched in either direction, with a
 * fallback for what they lack. toWin32 and fromWin32 translate the message number first, then
 * rework just those parameters that are packed differently, and pass the rest through unchanged.
 * Converted texts are kept in the caller's Scratch, so it has to outlive each use of the
 * translated message. Numbers the desk has no message for travel as dialect ids, from which the
 * Win32 number can be taken again.
 */
#include "desk/winapi/translate.h"

#include <utility>

#include "desk/number_table.h"
#include "desk/tracking/menu_loop.h"
#include "desk/winapi/codepage.h"
#include "desk/winapi/handles.h"

namespace desk::winapi {

namespace {

// This table is searched both by id and by number, so each may stand here only once. A desk
// message without a row reaches programs as WM_NULL.
constexpr std::pair<MessageId, UINT> kNumbers[] = {
    {MessageId::Null, WM_NULL},
    {MessageId::Create, WM_CREATE},
    {MessageId::Destroy, WM_DESTROY},
    {MessageId::Move, WM_MOVE},
    {MessageId::Size, WM_SIZE},
    {MessageId::Activate, WM_ACTIVATE},
    {MessageId::SetFocus, WM_SETFOCUS},
    {MessageId::KillFocus, WM_KILLFOCUS},
    {MessageId::Enable, WM_ENABLE},
    {MessageId::SetText, WM_SETTEXT},
    {MessageId::GetText, WM_GETTEXT},
    {MessageId::Paint, WM_PAINT},
    {MessageId::Close, WM_CLOSE},
    {MessageId::Quit, WM_QUIT},
    {MessageId::EraseBackground, WM_ERASEBKGND},
    {MessageId::ShowWindow, WM_SHOWWINDOW},
    {MessageId::SetCursor, WM_SETCURSOR},
    {MessageId::MouseActivate, WM_MOUSEACTIVATE},
    {MessageId::HitTest, WM_NCHITTEST},
    {MessageId::KeyDown, WM_KEYDOWN},
    {MessageId::KeyUp, WM_KEYUP},
    {MessageId::Char, WM_CHAR},
    {MessageId::SysKeyDown, WM_SYSKEYDOWN},
    {MessageId::SysKeyUp, WM_SYSKEYUP},
    {MessageId::SysChar, WM_SYSCHAR},
    {MessageId::Command, WM_COMMAND},
    {MessageId::SysCommand, WM_SYSCOMMAND},
    {MessageId::Timer, WM_TIMER},
    {MessageId::MouseMove, WM_MOUSEMOVE},
    {MessageId::LeftButtonDown, WM_LBUTTONDOWN},
    {MessageId::LeftButtonUp, WM_LBUTTONUP},
    {MessageId::LeftButtonDoubleClick, WM_LBUTTONDBLCLK},
    {MessageId::RightButtonDown, WM_RBUTTONDOWN},
    {MessageId::RightButtonUp, WM_RBUTTONUP},
    {MessageId::RightButtonDoubleClick, WM_RBUTTONDBLCLK},
    {MessageId::MiddleButtonDown, WM_MBUTTONDOWN},
    {MessageId::MiddleButtonUp, WM_MBUTTONUP},
    {MessageId::MiddleButtonDoubleClick, WM_MBUTTONDBLCLK},
    {MessageId::NcMouseMove, WM_NCMOUSEMOVE},
    {MessageId::NcLeftButtonDown, WM_NCLBUTTONDOWN},
    {MessageId::NcLeftButtonUp, WM_NCLBUTTONUP},
    {MessageId::NcLeftButtonDoubleClick, WM_NCLBUTTONDBLCLK},
    {MessageId::NcRightButtonDown, WM_NCRBUTTONDOWN},
    {MessageId::NcRightButtonUp, WM_NCRBUTTONUP},
    {MessageId::CaptureChanged, WM_CAPTURECHANGED},
    {MessageId::InitMenu, WM_INITMENU},
    {MessageId::InitMenuPopup, WM_INITMENUPOPUP},
    {MessageId::MenuSelect, WM_MENUSELECT},
    {MessageId::MouseWheel, WM_MOUSEWHEEL},
};

// Digits, letters and function keys are missing here because virtualKey and deskKey compute them
// from their ranges.
constexpr std::pair<Key, int> kKeys[] = {
    {Key::Backspace, VK_BACK}, {Key::Tab, VK_TAB},         {Key::Enter, VK_RETURN},
    {Key::Escape, VK_ESCAPE},  {Key::Space, VK_SPACE},     {Key::PageUp, VK_PRIOR},
    {Key::PageDown, VK_NEXT},  {Key::End, VK_END},         {Key::Home, VK_HOME},
    {Key::Left, VK_LEFT},      {Key::Up, VK_UP},           {Key::Right, VK_RIGHT},
    {Key::Down, VK_DOWN},      {Key::Insert, VK_INSERT},   {Key::Delete, VK_DELETE},
    {Key::Shift, VK_SHIFT},    {Key::Control, VK_CONTROL}, {Key::Alt, VK_MENU},
};

// Codes without a row become HTNOWHERE or HitCode::Nowhere, depending on the direction.
constexpr std::pair<HitCode, LRESULT> kHits[] = {
    {HitCode::Error, HTERROR},
    {HitCode::Transparent, HTTRANSPARENT},
    {HitCode::Nowhere, HTNOWHERE},
    {HitCode::Client, HTCLIENT},
    {HitCode::Caption, HTCAPTION},
    {HitCode::SystemMenu, HTSYSMENU},
    {HitCode::Menu, HTMENU},
    {HitCode::MinimizeButton, HTMINBUTTON},
    {HitCode::MaximizeButton, HTMAXBUTTON},
    {HitCode::CloseButton, HTCLOSE},
    {HitCode::Left, HTLEFT},
    {HitCode::Right, HTRIGHT},
    {HitCode::Top, HTTOP},
    {HitCode::TopLeft, HTTOPLEFT},
    {HitCode::TopRight, HTTOPRIGHT},
    {HitCode::Bottom, HTBOTTOM},
    {HitCode::BottomLeft, HTBOTTOMLEFT},
    {HitCode::BottomRight, HTBOTTOMRIGHT},
    {HitCode::Border, HTBORDER},
};

// Shared by WM_SYSCOMMAND in both directions and by the window menu's items in WM_MENUSELECT, so a
// new command needs only a row here.
constexpr std::pair<SysCommandKind, WPARAM> kSysCommands[] = {
    {SysCommandKind::Close, SC_CLOSE},       {SysCommandKind::Move, SC_MOVE},
    {SysCommandKind::Size, SC_SIZE},         {SysCommandKind::Minimize, SC_MINIMIZE},
    {SysCommandKind::Maximize, SC_MAXIMIZE}, {SysCommandKind::Restore, SC_RESTORE},
};

constexpr std::pair<MouseState, WPARAM> kMouse[] = {
    {kLeftButton, MK_LBUTTON}, {kRightButton, MK_RBUTTON}, {kMiddleButton, MK_MBUTTON},
    {kShiftHeld, MK_SHIFT},    {kControlHeld, MK_CONTROL},
};

// Bits without a row in kMouse are dropped, so nothing but known MK_ bits gets out. Left button
// with Shift gives MK_LBUTTON | MK_SHIFT, which is 1 | 4 = 5.
WPARAM toMK(std::uintptr_t state)
{
    WPARAM out = 0;
    for (auto [bit, mk] : kMouse)
        if (state & bit)
            out |= mk;
    return out;
}

MouseState fromMK(WPARAM mk)
{
    MouseState out = 0;
    for (auto [bit, k] : kMouse)
        if (mk & k)
            out |= bit;
    return out;
}

// Key messages' second parameter: repeat count 1, Alt in bit 29, up in bits 30 and 31.
LPARAM keyFlags(MessageId id, std::intptr_t modifiers)
{
    LPARAM flags = 1;
    if (modifiers & kAlt)
        flags |= LPARAM(1) << 29;
    // Releasing a key with Alt held gives 1 | 0x20000000 | 0xC0000000 = 0xE0000001. The shifts
    // start from LPARAM because 3 << 30 does not fit a 32-bit int.
    if (id == MessageId::KeyUp || id == MessageId::SysKeyUp)
        flags |= LPARAM(3) << 30;
    return flags;
}

bool isMouseClient(MessageId id)
{
    // This and isMouseFrame rely on the order of MessageId: whatever is declared between the two
    // ends has its first parameter converted as a mouse message's.
    return id >= MessageId::MouseMove && id <= MessageId::MiddleButtonDoubleClick;
}
bool isMouseFrame(MessageId id)
{
    return id >= MessageId::NcMouseMove && id <= MessageId::NcRightButtonUp;
}

constexpr std::pair<MenuSelectFlags, WORD> kMenuFlags[] = {
    {kSelectPopup, MF_POPUP},         {kSelectSystem, MF_SYSMENU},
    {kSelectChecked, MF_CHECKED},     {kSelectGrayed, MF_GRAYED},
    {kSelectSeparator, MF_SEPARATOR}, {kSelectHighlighted, MF_HILITE},
    {kSelectByMouse, MF_MOUSESELECT},
};

// WM_MENUSELECT: the item (its SC_ number on the window menu) and MF_ flags, and the menu.
WPARAM menuSelectWParam(std::uintptr_t first)
{
    // The desk packs the item in the low half and its own selection flags in the high half. The
    // flags are renumbered bit by bit below.
    WORD item = lowBits(std::intptr_t(first));
    auto flags = MenuSelectFlags(highBits(std::intptr_t(first)));
    // A closed menu is told on Windows by flags of 0xFFFF with item 0, a value that the bits in
    // kMenuFlags could not produce.
    if (flags == kMenuClosed)
        return MAKEWPARAM(0, 0xFFFF);
    WORD mf = 0;
    for (auto [bit, f] : kMenuFlags)
        if (flags & bit)
            mf |= f;
    // Commands of the window menu have the desk's own ids and must become SC_ numbers, which
    // programs compare with. An entry that opens a pop-up is not a command, so its item stays as
    // it is.
    if ((flags & kSelectSystem) && !(flags & kSelectPopup))
        for (auto [k, sc] : kSysCommands)
            if (windowMenuId(k) == item)
                item = WORD(sc);
    return MAKEWPARAM(item, mf);
}

} // namespace

UINT win32Number(MessageId id)
{
    // A dialect id carries its Win32 number within itself, so it must not go to the table, where
    // it would end as WM_NULL.
    if (isDialect(id))
        return dialectNumber(id);
    return numberOf(kNumbers, id, WM_NULL);
}

MessageId deskMessage(UINT number)
{
    // A number without a row, such as a program's private message, is wrapped as a dialect id, so
    // win32Number can give it back later.
    return valueOf(kNumbers, number, dialectMessage(number));
}

int virtualKey(Key key)
{
    // Win32's codes for digits and letters are their ASCII characters, so the distance from the
    // first key is enough: three past Digit0 gives '3'.
    if (isDigit(key))
        return '0' + (int(key) - int(Key::Digit0));
    if (isLetter(key))
        return 'A' + (int(key) - int(Key::Letter0));
    // This needs the function keys to be consecutive and the last entries before Key::Last. F5 is
    // four past F1 and gives VK_F1 + 4.
    if (key >= Key::F1 && key < Key::Last)
        return VK_F1 + (int(key) - int(Key::F1));
    return numberOf(kKeys, key, 0);
}

Key deskKey(int vk)
{
    if (vk >= '0' && vk <= '9')
        return digitKey(vk - '0');
    if (vk >= 'A' && vk <= 'Z')
        return Key(int(Key::Letter0) + vk - 'A');
    // functionKey counts from 1, hence the added one: VK_F1 itself gives 1 and VK_F12 gives 12.
    if (vk >= VK_F1 && vk <= VK_F12)
        return functionKey(vk - VK_F1 + 1);
    // A code with no desk key becomes Key::None, while virtualKey answers 0 for a key with no
    // code.
    return valueOf(kKeys, vk, Key::None);
}

LRESULT win32HitCode(HitCode code)
{
    return numberOf(kHits, code, HTNOWHERE);
}

HitCode deskHitCode(LRESULT code)
{
    return valueOf(kHits, code, HitCode::Nowhere);
}

// The same style bit can mean different things on a child and on a top-level window, so `child`
// must be settled by the caller before the bits can be read.
WindowFlags deskFlags(DWORD style, bool child)
{
    WindowFlags f = 0;
    if (child)
        f |= kChild;
    if (style & WS_VISIBLE)
        f |= kVisible;
    if (style & WS_DISABLED)
        f |= kDisabled;
    if (style & WS_CLIPSIBLINGS)
        f |= kClipSiblings;
    if (style & WS_CLIPCHILDREN)
        f |= kClipChildren;
    if (style & WS_POPUP)
        f |= kPopup;
    // WS_GROUP and WS_MINIMIZEBOX are the same bit on Windows. It starts a group on a child and
    // asks for a minimize box on a top-level window, which is why the boxes are read only for
    // non-children below.
    if (child && (style & WS_GROUP))
        f |= kGroupStart;
    // An overlapped window always has a caption and a border.
    bool overlapped = !child && !(style & WS_POPUP);
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be present; a plain test
    // would take either one for a caption. The branches after it then deal with one of the two
    // alone.
    if ((style & WS_CAPTION) == WS_CAPTION || overlapped)
        f |= kCaption | kBorder;
    else if (style & WS_BORDER)
        f |= kBorder;
    else if (style & WS_DLGFRAME)
        f |= kDialogFrame;
    if (style & WS_THICKFRAME)
        f |= kSizingFrame;
    if (!child) {
        if (style & WS_SYSMENU)
            f |= kSystemMenu;
        if (style & WS_MINIMIZEBOX)
            f |= kMinimizeBox;
        if (style & WS_MAXIMIZEBOX)
            f |= kMaximizeBox;
    }
    return f;
}

// The words start out as copies of the desk's parameters, and a case replaces only what is packed
// differently. The window, time and pointer position are left to the caller.
Win32Message toWin32(const Message& m, Scratch& scratch)
{
    Win32Message w{win32Number(m.id), m.first, m.second};
    switch (m.id) {
    case MessageId::SetText:
        // lParam points into `scratch`, so the text is lost when `scratch` goes or is used for
        // another one.
        scratch.text = toAnsi(reinterpret_cast<const char*>(m.second));
        w.lParam = reinterpret_cast<LPARAM>(scratch.text.c_str());
        break;
    case MessageId::KeyDown:
    case MessageId::KeyUp:
    case MessageId::SysKeyDown:
    case MessageId::SysKeyUp:
        w.wParam = WPARAM(virtualKey(Key(m.first)));
        w.lParam = keyFlags(m.id, m.second);
        break;
    case MessageId::Char:
    case MessageId::SysChar: {
        // A character with no code in the ANSI page comes back negative and is shown to the
        // program as '?'.
        int b = unicodeToAnsi(char32_t(m.first));
        w.wParam = WPARAM(b < 0 ? '?' : b);
        w.lParam = keyFlags(m.id, m.second);
        break;
    }
    case MessageId::Activate: {
        bool minimized = false;
        w.wParam = MAKEWPARAM(WORD(m.first), minimized ? 1 : 0);
        break;
    }
    case MessageId::SysCommand:
        // A command without a row keeps its number, as wParam already holds it.
        for (auto [k, sc] : kSysCommands)
            if (std::uintptr_t(k) == m.first)
                w.wParam = sc;
        break;
    case MessageId::MenuSelect: w.wParam = menuSelectWParam(m.first); break;
    // WHEEL_DELTA a notch, the keys and buttons held below it.
    case MessageId::MouseWheel:
        // The high word counts notches and is signed: one notch back is -1 * 120 = -120, stored as
        // 0xFF88.
        w.wParam = MAKEWPARAM(WORD(toMK(lowBits(std::intptr_t(m.first)))),
                              WORD(highWord(std::intptr_t(m.first)) * WHEEL_DELTA));
        break;
    case MessageId::SetCursor:
    case MessageId::MouseActivate:
        // lParam has the hit code in its low word and the number of the mouse message in its high
        // word. Both are desk values on the way in, so each needs its own translation.
        w.lParam = MAKELPARAM(WORD(win32HitCode(HitCode(lowWord(m.second)))),
                              WORD(win32Number(MessageId(highBits(m.second)))));
        break;
    default:
        // Client mouse messages carry held buttons in wParam, those of the frame a hit code. The
        // position in lParam is packed alike on both sides and stays.
        if (isMouseClient(m.id))
            w.wParam = toMK(m.first);
        else if (isMouseFrame(m.id))
            w.wParam = WPARAM(win32HitCode(HitCode(int(m.first))));
        break;
    }
    return w;
}

// Time and pointer position are left empty here; a caller that needs them fills them in, as
// DefWindowProc does.
Message fromWin32(HWND window, UINT message, WPARAM wParam, LPARAM lParam, Scratch& scratch)
{
    Message m{toWindow(window), deskMessage(message), wParam, lParam, 0, {}};
    switch (m.id) {
    case MessageId::SetText:
        // A null text is taken as an empty one, so the desk gets a valid pointer either way.
        scratch.text = fromAnsi(lParam ? reinterpret_cast<const char*>(lParam) : "");
        m.second = reinterpret_cast<std::intptr_t>(scratch.text.c_str());
        break;
    case MessageId::KeyDown:
    case MessageId::KeyUp:
    case MessageId::SysKeyDown:
    case MessageId::SysKeyUp:
        m.first = std::uintptr_t(deskKey(int(wParam)));
        // Of lParam only the Alt bit is kept. Repeat count and release bits are dropped, and a
        // release is already told by the message id.
        m.second = (lParam & (LPARAM(1) << 29)) ? kAlt : 0;
        break;
    case MessageId::Char:
    case MessageId::SysChar:
        // The cast keeps just the character's byte and keeps it positive, so codes from 128 up
        // reach the conversion as they are.
        m.first = ansiToUnicode(static_cast<unsigned char>(wParam));
        m.second = (lParam & (LPARAM(1) << 29)) ? kAlt : 0;
        break;
    case MessageId::Activate: m.first = LOWORD(wParam); break;
    // SHORT brings back the sign: 0xFF88 is -120, which gives -1 notch. The division drops what is
    // less than a whole notch, so a turn of 60 gives 0.
    case MessageId::MouseWheel:
        m.first =
            std::uintptr_t(packWords(fromMK(LOWORD(wParam)), SHORT(HIWORD(wParam)) / WHEEL_DELTA));
        break;
    case MessageId::SysCommand:
        // Windows uses the low four bits of the command for itself, so they are masked off before
        // comparing: 0xF012 still matches SC_MOVE, 0xF010. A command without a row stays in
        // `first` unchanged.
        for (auto [k, sc] : kSysCommands)
            if (sc == (wParam & 0xFFF0))
                m.first = std::uintptr_t(k);
        break;
    case MessageId::SetCursor:
    case MessageId::MouseActivate:
        // HTERROR and HTTRANSPARENT are negative. Without the cast to SHORT, -1 would read as
        // 65535, match no row and turn into Nowhere.
        m.second = packWords(int(deskHitCode(SHORT(LOWORD(std::uintptr_t(lParam))))),
                             int(deskMessage(HIWORD(std::uintptr_t(lParam)))));
        break;
    default:
        if (isMouseClient(m.id))
            m.first = fromMK(wParam);
        else if (isMouseFrame(m.id))
            m.first = std::uintptr_t(int(deskHitCode(LRESULT(wParam))));
        break;
    }
    return m;
}

} // namespace desk::winapi
