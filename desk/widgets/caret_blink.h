#pragma once
// The blinking caret of a text field: shown while the field has the focus, hidden and shown in
// turn every kBlink on a timer of the field's own window, and shown again at once whenever it
// moves, so a person typing or stepping through the text always sees where it stands. The timer
// runs on the desk's clock: under the headless desk the caret blinks only as virtual time moves.
//
//   SetFocus:            blink.start(desk, id);     KillFocus: blink.stop(desk, id);
//   the caret moved:     blink.restart(desk, id);
//   Timer:               if (blink.tick(desk, id, m)) invalidate the caret;
//   paint:               draw the caret when blink.shown().

#include <cstdint>

#include "desk/clock.h"
#include "desk/window.h"

namespace desk {
struct Desk;
}

namespace desk::widgets {

class CaretBlink {
public:
    static constexpr Millis kBlink = 530;
    static constexpr std::uintptr_t kTimer = 0xCA7E;

    void start(Desk& desk, WindowId id);
    void stop(Desk& desk, WindowId id);
    // Shown at once, the next change a whole kBlink away; nothing while stopped.
    void restart(Desk& desk, WindowId id);
    // True when `m` is the blink's tick: the caret changed from shown to hidden or back.
    bool tick(Desk& desk, WindowId id, const Message& m);
    bool shown() const { return running_ && shown_; }

private:
    bool running_ = false;
    bool shown_ = true;
};

} // namespace desk::widgets
