#pragma once
// One run of a program on the desk: the screen, the windows, the queue, the timers, the
// clock, the drawing objects, the resources, the input state. The host makes one, runs the
// program's entry point on its UI thread, and drops it when the entry point has returned, so
// runs never share anything.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desk/clock.h"
#include "desk/device_context.h"
#include "desk/dialect.h"
#include "desk/gdi_objects.h"
#include "desk/host_view.h"
#include "desk/inbox.h"
#include "desk/media/sound.h"
#include "desk/menu/menu.h"
#include "desk/message_queue.h"
#include "desk/paint_log.h"
#include "desk/resources.h"
#include "desk/timer.h"
#include "desk/window_stack.h"

namespace desk {

struct Screen; // desk/screen.h

// The contexts in which a modal loop hands its messages to the message filter.
enum class FilterContext : std::uint8_t { Dialog, Menu };
// A filter sees a message before the loop acts on it; true means it took the message.
using MessageFilterHook = std::function<bool(const Message&, FilterContext)>;
struct MessageFilterEntry {
    std::uint32_t id = 0;
    MessageFilterHook hook;
};

struct PointerState {
    Point at; // the middle of the screen at the start
    PointerShape shape = 0;
    // As the compositor last published it, so that a pointer that moved alone makes a frame.
    Point publishedAt{-1, -1};
    PointerShape publishedShape = -1;
};

// The last button press, for telling double clicks.
struct ClickMemory {
    WindowId window = 0;
    MouseButton button = MouseButton::Left;
    Point at;
    Millis time = -1'000'000;
};

struct Desk {
    explicit Desk(Clock clock);
    Desk(Clock clock, Size screenSize);
    ~Desk();
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    Clock clock;
    Inbox inbox;
    Dialect dialect; // the facade's, set once when its program starts

    std::unique_ptr<Screen> screen;

    // Where every top-level window is a window of the host, what the presenter sees of them.
    HostView host;

    WindowStack windows;
    std::map<std::string, std::shared_ptr<const WindowClass>> classes; // by lower-case name
    MessageQueue queue;
    TimerTable timers;
    GdiObjects gdi;
    DeviceContexts contexts;
    Resources resources;
    MenuTable menus;
    bool keepPaintLog = false; // set before the run starts
    PaintLog paintLog;
    std::vector<MessageFilterEntry> messageFilters; // the newest last
    std::uint32_t nextFilterId = 1;

    WindowId focus = 0;
    WindowId active = 0;
    WindowId capture = 0;
    Modifiers keyModifiers = 0;
    // The top-level window whose Alt key went down with no other key since: its coming up
    // selects the menu bar.
    WindowId altPressed = 0;
    MouseState mouseButtons = 0;
    PointerState pointer;
    ClickMemory lastClick;
    int nestedLoops = 0; // modal loops running now (menus, dialogs, message boxes)
    ModuleId nextModule = 1;

    // The sounds of the run (desk/multimedia/sounds.h): the player, made at the first sound and
    // gone when the entry point returns, and the latest requests, kept for whoever looks
    // afterwards.
    std::shared_ptr<media::SoundPlayer> sounds;
    std::deque<media::SoundRequest> soundRequests;

    // The text cut or copied last, by the program or, where the host has a clipboard, by
    // anyone; `clipboardChanges` counts the program's own.
    std::u32string clipboard;
    std::uint32_t clipboardChanges = 0;
};

// The facade's dialect for the run; a program's entry point sets it before anything else.
void setDialect(Desk& desk, Dialect dialect);
char32_t mnemonicMarker(const Desk& desk);
// The theme of the run's frames and menus, the style of its controls and the colours of its
// look; a run without them has no facade and draws none.
const FrameTheme& frameTheme(const Desk& desk);
const ControlStyle& controlStyle(const Desk& desk);
const Palette& palette(const Desk& desk);

// The desk of the calling UI thread. Only the UI thread of a run has one.
Desk& current();
bool hasCurrent();
void setCurrent(Desk* desk);

} // namespace desk
