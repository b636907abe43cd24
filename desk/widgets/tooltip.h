#pragma once
// Tooltips: the small window of text that names a tool once the pointer has rested on it a
// moment. The tip never takes the pointer, the focus or the activation.

#include <functional>
#include <string>

#include "desk/clock.h"
#include "desk/window.h"

namespace desk {
struct Desk;
}

namespace desk::widgets {

// The class of the tip's window; the window's text is the tip.
inline constexpr char kTooltipClass[] = "Tooltip";

// Follows the pointer over the tools of one window (numbered by that window, -1 for none) and
// shows a tool's tip when the pointer has rested on it for kDelay; moving on from a tool whose
// tip shows brings the next tip at once. The tip goes when the pointer leaves the tool, when a
// mouse button goes down, or after kDuration; it comes back only when the pointer has been on
// another tool. Tips show only while the window's top-level window is the active one. The window
// relays its mouse moves and presses and the ticks of timer kTimer, which runs while the pointer is
// on one of its tools.
class TipTracker {
public:
    static constexpr Millis kDelay = 500;
    static constexpr Millis kDuration = 5000;
    static constexpr std::uintptr_t kTimer = 0x7EF1;

    // The tip of a tool of the window `owner`; an empty text shows none.
    using TextOf = std::function<std::string(WindowId owner, int tool)>;
    explicit TipTracker(TextOf textOf) : textOf_(std::move(textOf)) {}

    void moved(Desk& desk, WindowId owner, int tool);
    void pressed(Desk& desk);
    // `tool` is the one under the pointer now.
    void tick(Desk& desk, WindowId owner, int tool);
    // The owner is going: so does the tip.
    void close(Desk& desk);

private:
    void show(Desk& desk, WindowId owner);
    void hide(Desk& desk);

    TextOf textOf_;
    int tool_ = -1;
    Millis restingSince_ = 0;
    Millis shownAt_ = 0;
    bool done_ = false; // the tool's tip has had its turn
    WindowId tip_ = 0;  // shown while not 0
};

} // namespace desk::widgets
