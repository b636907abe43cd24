#pragma once
// A window and the class it was made from. Plain records: the window stack, the window
// manager and the update logic do the work.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desk/message.h"
#include "desk/raster/bitmap.h"
#include "desk/raster/region.h"

namespace desk {

// What a window does with a message; the result is the message's answer.
using Procedure = std::function<std::intptr_t(WindowId, const Message&)>;

using ModuleId = std::uint32_t;
using ObjectId = std::uint32_t;    // a drawing object of the desk (pen, brush, font); 0: none
using PointerShape = std::int32_t; // 0: the system arrow; otherwise a pointer resource

// Class behaviour the desk itself acts on.
using ClassFlags = std::uint8_t;
constexpr ClassFlags kRedrawOnWidth = 1;  // repaint the whole window when its width changes
constexpr ClassFlags kRedrawOnHeight = 2; // ... its height
constexpr ClassFlags kDoubleClicks = 4;   // double clicks arrive as such
// A window of the desk's own beside the program (the help viewer): closing the program is not
// closing it.
constexpr ClassFlags kBesideTheProgram = 8;

struct WindowClass {
    std::string name;
    ModuleId module = 0;
    Procedure procedure;
    ClassFlags flags = 0;
    ObjectId background = 0;   // brush for EraseBackground; 0: none
    PointerShape pointer = -1; // -1: none (the shape stays as it was)
    std::int32_t icon = 0;
    std::uint32_t dialectStyle = 0;      // the class style as the program's platform spelled it
    std::uintptr_t dialectProcedure = 0; // the program's procedure as its platform calls it
};

// Window style as far as the desk acts on it; the facade keeps the platform's own bits too.
using WindowFlags = std::uint32_t;
constexpr WindowFlags kChild = 1u << 0;
constexpr WindowFlags kVisible = 1u << 1;
constexpr WindowFlags kDisabled = 1u << 2;
constexpr WindowFlags kClipSiblings = 1u << 3;
constexpr WindowFlags kClipChildren = 1u << 4;
constexpr WindowFlags kBorder = 1u << 5;      // a one-pixel line
constexpr WindowFlags kCaption = 1u << 6;     // a title bar
constexpr WindowFlags kSizingFrame = 1u << 7; // a border the user sizes the window by
constexpr WindowFlags kDialogFrame = 1u << 8; // a fixed double border
constexpr WindowFlags kSystemMenu = 1u << 9;
constexpr WindowFlags kMinimizeBox = 1u << 10;
constexpr WindowFlags kMaximizeBox = 1u << 11;
constexpr WindowFlags kPopup = 1u << 12;
constexpr WindowFlags kInputTransparent = 1u << 13; // the pointer finds what lies below it
constexpr WindowFlags kGroupStart = 1u << 14;       // a control that starts a group of them

enum class ShowState : std::uint8_t { Normal, Minimized, Maximized };

struct Window {
    WindowId id = 0;
    std::shared_ptr<const WindowClass> windowClass;
    Procedure procedure;            // the class's, unless the window was given its own
    std::string text;               // UTF-8
    WindowId parent = 0;            // child windows only
    WindowId owner = 0;             // owned top-level windows only
    std::vector<WindowId> children; // z-order, top first
    WindowFlags flags = 0;
    std::uint32_t dialectStyle = 0;
    std::uint32_t dialectExStyle = 0;
    Rect rect;        // the window rectangle: screen for top-level windows, parent client otherwise
    Rect restoreRect; // the rectangle to restore to from minimised or maximised
    ShowState showState = ShowState::Normal;
    int controlId = 0;
    std::intptr_t userData = 0;
    std::intptr_t dialectData = 0;       // for the facade (a control's record, a frame's)
    std::intptr_t dialogRecord = 0;      // a dialog frame's record (desk/dialog/dialog.h)
    std::uintptr_t dialectProcedure = 0; // the class's, unless the program gave it its own
    ModuleId module = 0;
    std::uint32_t menu = 0; // the menu bar, 0: none
    bool destroying = false;
    bool hiddenWithOwner = false; // an owned window hidden while its owner is minimised
    WindowId lastFocus = 0;       // top-level windows: the window in it that last had the focus
    WindowId activatedFrom = 0;   // top-level windows: the window active before it last was

    Region update; // client coordinates
    bool eraseNeeded = false;
    Bitmap store;     // top-level windows only: the window's pixels, window coordinates
    Region hostDirty; // the store's pixels not yet written to the host's window (host windows)
};

} // namespace desk
