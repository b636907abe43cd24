#pragma once
// One run of a program on the desk: the screen, the windows, the queue, the timers, the
// clock, the drawing objects, the resources, the input state. The host makes one, runs the
// program's entry point on its UI thread, and drops it when the entry point has returned, so
// runs never share anything.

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
#include "desk/input_state.h"
#include "desk/menu/menu.h"
#include "desk/message_filter.h"
#include "desk/message_queue.h"
#include "desk/paint_log.h"
#include "desk/resources.h"
#include "desk/timer.h"
#include "desk/window_stack.h"

namespace desk {

struct Screen;    // desk/screen.h
struct RunSounds; // desk/multimedia/sounds.h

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

    InputState input;
    int nestedLoops = 0; // modal loops running now (menus, dialogs, message boxes)
    ModuleId nextModule = 1;

    // The sounds of the run (desk/multimedia/sounds.h), from the first sound on.
    std::shared_ptr<RunSounds> sounds;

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

// The size of the run's screen, and the whole of it from (0, 0).
Size screenSize(const Desk& desk);
Rect screenRect(const Desk& desk);

// The desk of the calling UI thread. Only the UI thread of a run has one.
Desk& current();
bool hasCurrent();
void setCurrent(Desk* desk);

} // namespace desk
