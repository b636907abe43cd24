#pragma once
// The desk's message vocabulary. Each facade maps its platform's numbers onto these and back;
// numbers the desk does not know (a program's private messages, control messages) travel in
// the dialect range untouched.
//
// Two parameter words, as both platforms have them. Where a message carries a point or a size,
// it is packed with packWords: x (or width) in the low 16 bits, y (or height) in the next 16,
// each signed, in the coordinates the message states (client coordinates, y downwards).

#include <cstdint>

#include "desk/raster/geometry.h"

namespace desk {

using WindowId = std::uint32_t; // 0: no window

enum class MessageId : std::uint32_t {
    Null,
    Create, // second: the creation parameter; -1 from the procedure fails the creation
    Destroy,
    Move,      // second: packWords of the client origin in the parent's client area
    Size,      // first: SizeKind; second: packWords(client width, client height)
    Activate,  // first: ActivateState; second: the window losing or gaining activation
    SetFocus,  // first: the window that lost the focus
    KillFocus, // first: the window that gets the focus
    Enable,    // first: 1 enabled, 0 disabled
    SetText,   // second: const char* UTF-8, zero-terminated
    GetText,   // second: std::string* that receives the text
    Paint,
    Close,
    Quit,            // first: the exit code
    EraseBackground, // first: the device context id; result non-zero when erased
    ShowWindow,      // first: 1 shown, 0 hidden
    SetCursor,       // first: window under the pointer; second: packWords(HitCode, mouse message)
    MouseActivate,   // first: top-level window; second: packWords(HitCode, mouse message)
    HitTest,         // second: packWords of the screen point; result: HitCode
    KeyDown,         // first: Key; second: Modifiers
    KeyUp,
    Char,       // first: the character (a Unicode code point); second: Modifiers
    SysKeyDown, // a key with Alt held, or F10
    SysKeyUp,
    SysChar,
    Command,    // first: packWords(command id, notification code); second: control window
    SysCommand, // first: SysCommandKind
    Timer,      // first: timer id
    MouseMove,  // first: MouseState; second: packWords of the client point
    LeftButtonDown,
    LeftButtonUp,
    LeftButtonDoubleClick,
    RightButtonDown,
    RightButtonUp,
    RightButtonDoubleClick,
    MiddleButtonDown,
    MiddleButtonUp,
    MiddleButtonDoubleClick,
    NcMouseMove, // first: HitCode; second: packWords of the screen point
    NcLeftButtonDown,
    NcLeftButtonUp,
    NcLeftButtonDoubleClick,
    NcRightButtonDown,
    NcRightButtonUp,
    CaptureChanged, // second: the window that takes the capture
    // The menu loop (desk/tracking/menu_loop.h) tells the window whose menu it runs:
    InitMenu,      // first: the menu (bar or window menu) about to open
    InitMenuPopup, // first: the pop-up about to show; second: packWords(its position, 1 for a
                   // window menu)
    MenuSelect,    // first: packWords(item id, or position for a pop-up, MenuSelectFlags);
                   // second: the menu holding it; kMenuClosed and menu 0 when the loop ends
    MouseWheel,    // to the focus: first: packWords(MouseState, notches, away from the user
                   // positive); second: packWords of the screen point
    Last,
};

// Numbers of a program's own dialect: dialectMessage(n) carries the platform's number n.
constexpr std::uint32_t kDialectBase = 0x10000;
constexpr MessageId dialectMessage(std::uint32_t n)
{
    return MessageId(kDialectBase + n);
}
constexpr bool isDialect(MessageId id)
{
    return std::uint32_t(id) >= kDialectBase;
}
constexpr std::uint32_t dialectNumber(MessageId id)
{
    return std::uint32_t(id) - kDialectBase;
}

constexpr bool isKeyboard(MessageId id)
{
    return id >= MessageId::KeyDown && id <= MessageId::SysChar;
}
constexpr bool isMouse(MessageId id)
{
    return id >= MessageId::MouseMove && id <= MessageId::NcRightButtonUp;
}

enum class SizeKind : std::uint8_t { Restored, Minimized, Maximized };
enum class ActivateState : std::uint8_t { Inactive, Active, ClickActive };
enum class SysCommandKind : std::uint8_t { Close, Move, Size, Minimize, Maximize, Restore };
enum class MouseActivation : std::uint8_t { Activate = 1, ActivateAndEat, NoActivate };

// Mouse buttons and modifiers held during a mouse message.
using MouseState = std::uint8_t;
constexpr MouseState kLeftButton = 1;
constexpr MouseState kRightButton = 2;
constexpr MouseState kMiddleButton = 4;
constexpr MouseState kShiftHeld = 8;
constexpr MouseState kControlHeld = 16;

// Where a screen point lies on a window.
enum class HitCode : std::int8_t {
    Error = -2,
    Transparent = -1,
    Nowhere = 0,
    Client,
    Caption,
    SystemMenu,
    Menu,
    MinimizeButton,
    MaximizeButton,
    CloseButton,
    Left,
    Right,
    Top,
    TopLeft,
    TopRight,
    Bottom,
    BottomLeft,
    BottomRight,
    Border,
};

constexpr std::intptr_t packWords(int low, int high)
{
    return std::intptr_t(std::uint32_t(std::uint16_t(low)) |
                         (std::uint32_t(std::uint16_t(high)) << 16));
}
constexpr int lowWord(std::intptr_t v)
{
    return std::int16_t(std::uint16_t(v));
}
constexpr int highWord(std::intptr_t v)
{
    return std::int16_t(std::uint16_t(std::uint32_t(v) >> 16));
}
constexpr std::uint16_t lowBits(std::intptr_t v)
{
    return std::uint16_t(v);
}
constexpr std::uint16_t highBits(std::intptr_t v)
{
    return std::uint16_t(std::uint32_t(v) >> 16);
}
constexpr std::intptr_t packPoint(Point p)
{
    return packWords(p.x, p.y);
}
constexpr Point unpackPoint(std::intptr_t v)
{
    return {lowWord(v), highWord(v)};
}

struct Message {
    WindowId window = 0;
    MessageId id = MessageId::Null;
    std::uintptr_t first = 0;
    std::intptr_t second = 0;
    std::uint32_t time = 0; // milliseconds of the desk's clock
    Point pointer;          // the pointer's screen position when the message was made
};

} // namespace desk
