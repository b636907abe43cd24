/*
 * Carries messages, keys and window styles between the desk's form and PM's. toPm turns a desk
 * message into a PM number with two parameters, and fromPm rebuilds a desk message from them; the
 * tables below serve one or both directions. The two are not exact inverses, because PM folds
 * several desk messages into one and some details have no place in its parameters. Positions are
 * turned over the window's client height, and the old size in WM_SIZE comes from the session.
 */
#include "desk/pmapi/translate.h"

#include <utility>

#include "desk/desk.h"
#include "desk/number_table.h"
#include "desk/pmapi/codepage.h"
#include "desk/pmapi/handles.h"
#include "desk/pmapi/session.h"

namespace desk::pmapi {

namespace {

// Several desk messages share one PM number here: six become WM_CHAR and two become WM_SETFOCUS.
// The table is therefore unambiguous only from desk to PM; fromPm searches it backwards just for
// the mouse messages, whose numbers each appear once.
constexpr std::pair<MessageId, ULONG> kNumbers[] = {
    {MessageId::Null, WM_NULL},
    {MessageId::Create, WM_CREATE},
    {MessageId::Destroy, WM_DESTROY},
    {MessageId::Move, WM_MOVE},
    {MessageId::Size, WM_SIZE},
    {MessageId::Activate, WM_ACTIVATE},
    {MessageId::SetFocus, WM_SETFOCUS},
    {MessageId::KillFocus, WM_SETFOCUS},
    {MessageId::Enable, WM_ENABLE},
    {MessageId::ShowWindow, WM_SHOW},
    {MessageId::Paint, WM_PAINT},
    {MessageId::Close, WM_CLOSE},
    {MessageId::Quit, WM_QUIT},
    {MessageId::KeyDown, WM_CHAR},
    {MessageId::KeyUp, WM_CHAR},
    {MessageId::Char, WM_CHAR},
    {MessageId::SysKeyDown, WM_CHAR},
    {MessageId::SysKeyUp, WM_CHAR},
    {MessageId::SysChar, WM_CHAR},
    {MessageId::Command, WM_COMMAND},
    {MessageId::SysCommand, WM_SYSCOMMAND},
    {MessageId::Timer, WM_TIMER},
    {MessageId::MouseMove, WM_MOUSEMOVE},
    {MessageId::LeftButtonDown, WM_BUTTON1DOWN},
    {MessageId::LeftButtonUp, WM_BUTTON1UP},
    {MessageId::LeftButtonDoubleClick, WM_BUTTON1DBLCLK},
    {MessageId::RightButtonDown, WM_BUTTON2DOWN},
    {MessageId::RightButtonUp, WM_BUTTON2UP},
    {MessageId::RightButtonDoubleClick, WM_BUTTON2DBLCLK},
    {MessageId::MiddleButtonDown, WM_BUTTON3DOWN},
    {MessageId::MiddleButtonUp, WM_BUTTON3UP},
    {MessageId::MiddleButtonDoubleClick, WM_BUTTON3DBLCLK},
};

// Read in both directions, so each key and each number should appear once. Function keys are
// calculated in pmVirtualKey and deskKey, and letters and digits travel as characters without a
// virtual key.
constexpr std::pair<Key, USHORT> kKeys[] = {
    {Key::Backspace, VK_BACKSPACE}, {Key::Tab, VK_TAB},       {Key::Enter, VK_NEWLINE},
    {Key::Escape, VK_ESC},          {Key::Space, VK_SPACE},   {Key::PageUp, VK_PAGEUP},
    {Key::PageDown, VK_PAGEDOWN},   {Key::End, VK_END},       {Key::Home, VK_HOME},
    {Key::Left, VK_LEFT},           {Key::Up, VK_UP},         {Key::Right, VK_RIGHT},
    {Key::Down, VK_DOWN},           {Key::Insert, VK_INSERT}, {Key::Delete, VK_DELETE},
    {Key::Shift, VK_SHIFT},         {Key::Control, VK_CTRL},  {Key::Alt, VK_ALT},
};

// toPm searches this by kind and fromPm by number, so a new command needs only a row here.
constexpr std::pair<SysCommandKind, USHORT> kSysCommands[] = {
    {SysCommandKind::Close, SC_CLOSE},       {SysCommandKind::Move, SC_MOVE},
    {SysCommandKind::Size, SC_SIZE},         {SysCommandKind::Minimize, SC_MINIMIZE},
    {SysCommandKind::Maximize, SC_MAXIMIZE}, {SysCommandKind::Restore, SC_RESTORE},
};

MPARAM word(std::uintptr_t v)
{
    return reinterpret_cast<MPARAM>(v);
}
std::uintptr_t bits(MPARAM mp)
{
    return reinterpret_cast<std::uintptr_t>(mp);
}

USHORT modifierFlags(Modifiers modifiers)
{
    return USHORT(((modifiers & kShift) ? KC_SHIFT : 0) | ((modifiers & kControl) ? KC_CTRL : 0) |
                  ((modifiers & kAlt) ? KC_ALT : 0));
}

Modifiers fromModifierFlags(USHORT fs)
{
    return Modifiers(((fs & KC_SHIFT) ? kShift : 0) | ((fs & KC_CTRL) ? kControl : 0) |
                     ((fs & KC_ALT) ? kAlt : 0));
}

// WM_CHAR: mp1 holds the flags, the repeat count and the scan code; mp2 the character and
// the virtual key.
PmMessage charMessage(USHORT fs, char32_t character, USHORT virtualKey)
{
    // With no character, or one that gives no positive byte, KC_CHAR is taken away again, so
    // callers may set it in advance. Likewise KC_VIRTUALKEY is added only when there is a virtual
    // key.
    int byte = character != 0 ? unicodeToPm(character) : 0;
    if (byte <= 0)
        fs &= USHORT(~KC_CHAR);
    if (virtualKey != 0)
        fs |= KC_VIRTUALKEY;
    // The flags fill the low word and the 1 shifted by 16 is the repeat count; the scan code stays
    // 0. For a plain "A", mp2 holds 65 in its low word and 0 in its high word.
    return {WM_CHAR, word(std::uintptr_t(fs) | (std::uintptr_t(1) << 16)),
            MPFROM2SHORT(USHORT(byte > 0 ? byte : 0), virtualKey), true};
}

PmMessage keyMessage(const Message& m)
{
    auto key = Key(m.first);
    auto modifiers = Modifiers(m.second);
    bool up = m.id == MessageId::KeyUp || m.id == MessageId::SysKeyUp;
    // KC_CHAR is only a proposal, which charMessage withdraws for keys without a character. A
    // release also reports that the key was down before.
    USHORT fs = USHORT(KC_CHAR | modifierFlags(modifiers) | (up ? KC_KEYUP | KC_PREVDOWN : 0));
    return charMessage(fs, keyCharacter(key, modifiers), pmVirtualKey(key));
}

bool isClientMouse(MessageId id)
{
    // A range test: it relies on MessageId listing the mouse messages consecutively, from
    // MouseMove to MiddleButtonDoubleClick.
    return id >= MessageId::MouseMove && id <= MessageId::MiddleButtonDoubleClick;
}

// The position in mp1 counts from the window's lower left corner; the hit-test answer and
// the keyboard flags ride in mp2.
PmMessage mouseMessage(Desk& desk, const Message& m)
{
    POINTL p = flipOf(desk, m.window).toPm(unpackPoint(m.second));
    auto state = MouseState(m.first);
    USHORT fs =
        USHORT(((state & kShiftHeld) ? KC_SHIFT : 0) | ((state & kControlHeld) ? KC_CTRL : 0));
    // Negative positions, as when the mouse is left of the window, survive the cast to USHORT: -5
    // travels as 0xFFFB, and fromPm reads it back through SHORT as -5. The hit-test answer is sent
    // as 0.
    return {pmNumber(m.id), MPFROM2SHORT(USHORT(p.x), USHORT(p.y)), MPFROM2SHORT(0, fs), true};
}

Message keyFromPm(Message m, MPARAM mp1, MPARAM mp2)
{
    USHORT fs = SHORT1FROMMP(mp1);
    USHORT character = SHORT1FROMMP(mp2);
    USHORT virtualKey = SHORT2FROMMP(mp2);
    Key key = (fs & KC_VIRTUALKEY) ? deskKey(virtualKey) : Key::None;
    char32_t c = (fs & KC_CHAR) ? pmToUnicode(static_cast<unsigned char>(character)) : 0;
    // Without a known virtual key the key is worked out from the character, with capitals brought
    // to lower case first: "C" is 67, and 67 - 65 + 97 = 99 is "c". A release needs this, since
    // its desk message names a key and not a character.
    if (key == Key::None && c >= U'a' && c <= U'z')
        key = letterKey(char(c));
    else if (key == Key::None && c >= U'A' && c <= U'Z')
        key = letterKey(char(c - U'A' + U'a'));
    else if (key == Key::None && c >= U'0' && c <= U'9')
        key = digitKey(int(c - U'0'));
    // Alt held, or F10 or Alt itself, makes it a system key, so the message takes the Sys form in
    // each branch below.
    bool system = (fs & KC_ALT) || virtualKey == VK_F10 || virtualKey == VK_ALT;
    Modifiers modifiers = fromModifierFlags(fs);
    // Releases are tested first because they never become Char messages, even when KC_CHAR is set.
    if (fs & KC_KEYUP) {
        m.id = system ? MessageId::SysKeyUp : MessageId::KeyUp;
        m.first = std::uintptr_t(key);
    } else if ((fs & KC_VIRTUALKEY) && key != Key::None) {
        m.id = system ? MessageId::SysKeyDown : MessageId::KeyDown;
        m.first = std::uintptr_t(key);
    } else {
        // A press without a usable virtual key arrives as its character. A desk KeyDown for a
        // letter that went out through keyMessage therefore comes back as Char and not as KeyDown.
        m.id = system ? MessageId::SysChar : MessageId::Char;
        m.first = c;
    }
    m.second = modifiers;
    return m;
}

} // namespace

ULONG pmNumber(MessageId id)
{
    // Messages that are already PM's own carry their number inside the id and bypass the table; an
    // id found in neither place gives WM_NULL.
    if (isDialect(id))
        return dialectNumber(id);
    return numberOf(kNumbers, id, WM_NULL);
}

USHORT pmVirtualKey(Key key)
{
    // Relies on the function keys being consecutive in both numberings: F3 lies 2 after F1, so it
    // becomes VK_F1 + 2. A result of 0 means the key has no virtual key, which charMessage reads
    // as such.
    if (key >= Key::F1 && key < Key::Last)
        return USHORT(VK_F1 + (int(key) - int(Key::F1)));
    return numberOf(kKeys, key, 0);
}

Key deskKey(USHORT vk)
{
    if (vk >= VK_F1 && vk <= VK_F12)
        return functionKey(vk - VK_F1 + 1);
    // PM has two Enter keys and the desk one. VK_NEWLINE is in the table, VK_ENTER is caught here,
    // and in the other direction Enter always becomes VK_NEWLINE.
    if (vk == VK_ENTER)
        return Key::Enter;
    return valueOf(kKeys, vk, Key::None);
}

char32_t keyCharacter(Key key, Modifiers modifiers)
{
    // Control is removed before the lookup, so Ctrl+C reports the same character as C alone and
    // the held key shows only in KC_CTRL.
    return characterOf(key, Modifiers(modifiers & ~kControl));
}

// Only these four style bits carry over; whether the window is a child is the caller's decision,
// not read from the style.
WindowFlags deskFlags(ULONG style, bool child)
{
    WindowFlags f = child ? kChild : 0;
    if (style & WS_VISIBLE)
        f |= kVisible;
    if (style & WS_DISABLED)
        f |= kDisabled;
    if (style & WS_CLIPCHILDREN)
        f |= kClipChildren;
    if (style & WS_CLIPSIBLINGS)
        f |= kClipSiblings;
    return f;
}

// For WM_CREATE the result points into scratch, both at the structure and at its texts, so scratch
// must outlive the handling of the message and must not be reused meanwhile. A message without a
// PM counterpart returns an empty PmMessage.
PmMessage toPm(Desk& desk, const Message& m, Scratch& scratch)
{
    auto plain = [&](ULONG msg, MPARAM mp1 = nullptr, MPARAM mp2 = nullptr) {
        return PmMessage{msg, mp1, mp2, true};
    };
    switch (m.id) {
    case MessageId::Create: {
        const Window* w = desk.windows.find(m.window);
        if (w == nullptr)
            return plain(WM_CREATE);
        scratch.text = toPm(w->text);
        scratch.className = w->windowClass->name;
        Rect r = w->rect;
        CREATESTRUCT& c = scratch.create;
        c = {};
        c.pCtlData = reinterpret_cast<PVOID>(m.second);
        c.id = ULONG(w->controlId);
        c.hwndOwner = toHWND(w->owner);
        c.hwndParent = w->parent ? toHWND(w->parent) : HWND_DESKTOP;
        c.cx = r.width();
        c.cy = r.height();
        c.x = r.left;
        // PM places a window by its lower left corner, measured up from the parent's lower edge:
        // in a parent 200 high, a bottom edge at row 150 gives y = 50. Turning an edge over a
        // height is the same sum both ways, so edgeToDesk serves here too.
        c.y = flipOf(desk, w->parent).edgeToDesk(r.bottom);
        c.flStyle = w->dialectStyle;
        c.pszText = scratch.text.data();
        c.pszClass = scratch.className.data();
        return plain(WM_CREATE, c.pCtlData, &c);
    }
    case MessageId::Size: {
        Size now{lowWord(m.second), highWord(m.second)};
        // The stored size has to be read before the new one replaces it. After 300 by 200, a
        // change to 400 by 250 sends the first pair in mp1 and the second in mp2; a window not
        // seen before gets a default Size as its old one.
        Size before = hasSession() ? session().sizes[m.window] : Size{};
        if (hasSession())
            session().sizes[m.window] = now;
        return plain(WM_SIZE, MPFROM2SHORT(USHORT(before.width), USHORT(before.height)),
                     MPFROM2SHORT(USHORT(now.width), USHORT(now.height)));
    }
    case MessageId::Activate:
        // PM knows only active or not, so every state but Inactive becomes 1.
        return plain(WM_ACTIVATE, MPFROMSHORT(ActivateState(m.first) != ActivateState::Inactive),
                     MPFROMHWND(HWND(m.second)));
    case MessageId::SetFocus:
        return plain(WM_SETFOCUS, MPFROMHWND(HWND(m.first)), MPFROMSHORT(TRUE));
    case MessageId::KillFocus:
        return plain(WM_SETFOCUS, MPFROMHWND(HWND(m.first)), MPFROMSHORT(FALSE));
    case MessageId::Enable:
    case MessageId::ShowWindow: return plain(pmNumber(m.id), MPFROMSHORT(USHORT(m.first)));
    case MessageId::Null:
    case MessageId::Destroy:
    case MessageId::Move:
    case MessageId::Paint:
    case MessageId::Close:
    case MessageId::Quit: return plain(pmNumber(m.id));
    case MessageId::KeyDown:
    case MessageId::KeyUp:
    case MessageId::SysKeyDown:
    case MessageId::SysKeyUp: return keyMessage(m);
    case MessageId::Char:
    case MessageId::SysChar:
        return charMessage(USHORT(KC_CHAR | modifierFlags(Modifiers(m.second))), char32_t(m.first),
                           0);
    case MessageId::Command: {
        // A nonzero second parameter means a control sent the command; otherwise a high word of 1
        // marks an accelerator and anything else a menu. For example, 0x10065 with second
        // parameter 0 is command 101 from an accelerator.
        USHORT source = m.second != 0                           ? CMDSRC_PUSHBUTTON
                        : highWord(std::intptr_t(m.first)) == 1 ? CMDSRC_ACCELERATOR
                                                                : CMDSRC_MENU;
        return plain(WM_COMMAND, MPFROMSHORT(lowBits(std::intptr_t(m.first))),
                     MPFROM2SHORT(source, FALSE));
    }
    case MessageId::SysCommand:
        for (auto [k, sc] : kSysCommands)
            if (std::uintptr_t(k) == m.first)
                return plain(WM_SYSCOMMAND, MPFROMSHORT(sc), MPFROM2SHORT(CMDSRC_MENU, FALSE));
        return {};
    case MessageId::Timer: return plain(WM_TIMER, MPFROMSHORT(USHORT(m.first)));
    default:
        if (isClientMouse(m.id))
            return mouseMessage(desk, m);
        if (isDialect(m.id))
            return plain(dialectNumber(m.id), word(m.first), reinterpret_cast<MPARAM>(m.second));
        return {};
    }
}

Message fromPm(Desk& desk, HWND window, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    // Starts out as a dialect message with both parameters unchanged, so a number that no case
    // below recognises still gets through and toPm can restore it.
    Message m{toWindow(window), dialectMessage(msg), bits(mp1), std::intptr_t(bits(mp2)), 0, {}};
    switch (msg) {
    case WM_NULL: m.id = MessageId::Null; break;
    case WM_DESTROY: m.id = MessageId::Destroy; break;
    case WM_MOVE: m.id = MessageId::Move; break;
    case WM_PAINT: m.id = MessageId::Paint; break;
    case WM_CLOSE: m.id = MessageId::Close; break;
    case WM_QUIT: m.id = MessageId::Quit; break;
    case WM_ENABLE:
        m.id = MessageId::Enable;
        m.first = SHORT1FROMMP(mp1);
        break;
    case WM_SHOW:
        m.id = MessageId::ShowWindow;
        m.first = SHORT1FROMMP(mp1);
        break;
    case WM_SIZE:
        m.id = MessageId::Size;
        m.first = std::uintptr_t(SizeKind::Restored);
        // Only the new size in mp2 is used; the old one in mp1 is dropped, and the kind is always
        // Restored because PM's parameters do not tell it.
        m.second = packWords(SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
        break;
    case WM_ACTIVATE:
        m.id = MessageId::Activate;
        m.first =
            std::uintptr_t(SHORT1FROMMP(mp1) ? ActivateState::Active : ActivateState::Inactive);
        m.second = std::intptr_t(toWindow(HWNDFROMMP(mp2)));
        break;
    case WM_SETFOCUS:
        // Undoes the folding in toPm: mp2 tells gaining the focus from losing it, and mp1 names
        // the other window in both cases.
        m.id = SHORT1FROMMP(mp2) ? MessageId::SetFocus : MessageId::KillFocus;
        m.first = toWindow(HWNDFROMMP(mp1));
        m.second = 0;
        break;
    case WM_TIMER:
        m.id = MessageId::Timer;
        m.first = SHORT1FROMMP(mp1);
        m.second = 0;
        break;
    case WM_COMMAND:
        m.id = MessageId::Command;
        // The accelerator mark goes back into the high word, where toPm looks for it. Any other
        // source, a push button included, becomes 0 and reads as a menu from then on.
        m.first = std::uintptr_t(
            packWords(SHORT1FROMMP(mp1), SHORT1FROMMP(mp2) == CMDSRC_ACCELERATOR ? 1 : 0));
        m.second = 0;
        break;
    case WM_SYSCOMMAND:
        // A command without a row in the table leaves the message in its dialect form.
        for (auto [k, sc] : kSysCommands)
            if (sc == SHORT1FROMMP(mp1)) {
                m.id = MessageId::SysCommand;
                m.first = std::uintptr_t(k);
                m.second = 0;
            }
        break;
    case WM_CHAR: m = keyFromPm(m, mp1, mp2); break;
    default:
        for (auto [id, number] : kNumbers) {
            // The mouse test skips rows such as Create, whose number may match but whose
            // parameters hold no position.
            if (number != msg || !isClientMouse(id))
                continue;
            // The inner conversion to SHORT restores the sign, which matters for positions left of
            // or below the window.
            POINTL p{SHORT(SHORT1FROMMP(mp1)), SHORT(SHORT2FROMMP(mp1))};
            USHORT fs = SHORT2FROMMP(mp2);
            m.id = id;
            // Only Shift and Ctrl are carried in PM's flags, so the rebuilt state says nothing
            // about buttons held down.
            m.first = MouseState(((fs & KC_SHIFT) ? kShiftHeld : 0) |
                                 ((fs & KC_CTRL) ? kControlHeld : 0));
            m.second = packPoint(flipOf(desk, m.window).toDesk(p));
        }
        break;
    }
    return m;
}

} // namespace desk::pmapi
