#pragma once
// Making, placing, showing and destroying windows, and moving the focus, the activation and
// the mouse capture between them.

#include <climits>
#include <string>

#include "desk/window.h"

namespace desk {

struct Desk;

constexpr int kUseDefault = INT_MIN; // a coordinate or size the desk chooses

struct CreateParams {
    std::string className;
    std::string text; // UTF-8
    WindowFlags flags = 0;
    std::uint32_t dialectStyle = 0;
    std::uint32_t dialectExStyle = 0;
    int x = kUseDefault, y = kUseDefault, width = kUseDefault, height = kUseDefault;
    WindowId parent = 0; // child windows; for other windows the owner
    int controlId = 0;
    std::uint32_t menu = 0;
    ModuleId module = 0;
    std::intptr_t createParam = 0;
};

bool registerClass(Desk& desk, WindowClass windowClass); // false when the name is taken
const WindowClass* findClass(const Desk& desk, const std::string& name);

// 0 when the class is unknown or the window's Create answered -1.
WindowId createWindow(Desk& desk, const CreateParams& params);
// Destroys the window, the windows it owns and its children, each told with Destroy.
bool destroyWindow(Desk& desk, WindowId id);

enum class ShowCommand : std::uint8_t { Hide, Show, ShowNoActivate, Minimize, Maximize, Restore };
// True when the window was visible before.
bool showWindow(Desk& desk, WindowId id, ShowCommand command);

// Where SetWindowPos puts a window among its siblings.
constexpr WindowId kPlaceTop = 0;
constexpr WindowId kPlaceBottom = 1;

using PlaceFlags = std::uint16_t;
constexpr PlaceFlags kNoSize = 1;
constexpr PlaceFlags kNoMove = 2;
constexpr PlaceFlags kNoZOrder = 4;
constexpr PlaceFlags kNoRedraw = 8;
constexpr PlaceFlags kNoActivate = 16;
constexpr PlaceFlags kShowWindow = 32;
constexpr PlaceFlags kHideWindow = 64;
constexpr PlaceFlags kFrameChanged = 128;
// The person moved or sized the window (its frame, the host's window manager), or the desk put
// it in its minimised or maximised place: it stands where it is put, even partly off the screen.
constexpr PlaceFlags kPlacedAsIs = 256;

// Moves and sizes a window (rectangle in its parent's client coordinates, or on the screen).
// A top-level window the program moves or sizes is kept on the screen (keptOnScreen).
bool placeWindow(Desk& desk, WindowId id, WindowId insertAfter, const Rect& rect, PlaceFlags flags);

// A top-level window's place moved in so that as much of it as fits is on the screen, its
// top-left corner first, so that its caption can always be reached.
Rect keptOnScreen(const Desk& desk, const Rect& place);

void activateWindow(Desk& desk, WindowId topLevel, ActivateState how);
// The window that takes the activation when the person picks `topLevel` from outside the
// program (the host's window list): itself, or, while it waits on a modal window it owns, the
// topmost of those. 0 when none can take it.
WindowId activationTarget(Desk& desk, WindowId topLevel);
// From a window to the topmost open window it owns, or from an owned window back to its owner
// (Alt+F6).
void switchToOwnedOrOwner(Desk& desk, WindowId topLevel);
WindowId setFocus(Desk& desk, WindowId id); // the window that had the focus
WindowId setCapture(Desk& desk, WindowId id);
void releaseCapture(Desk& desk);
bool enableWindow(Desk& desk, WindowId id, bool enable); // true when it was disabled
void setWindowText(Desk& desk, WindowId id, const std::string& utf8);
std::string windowText(Desk& desk, WindowId id);
void setMenuBar(Desk& desk, WindowId id, std::uint32_t menu);

// The host's close request: Close from the system menu of the main window.
void requestClose(Desk& desk);

} // namespace desk
