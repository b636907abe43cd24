#pragma once
// A held arrow steps again and again, as on both platforms: the control steps once at the
// press, again after a pause and then at a steady rate until the button is let go. One timer on
// the control's own window carries it; the control hands every Timer message to tick().

#include <cstdint>

#include "desk/clock.h"
#include "desk/window.h"

namespace desk {
struct Desk;
}

namespace desk::widgets {

class AutoRepeat {
public:
    static constexpr std::uintptr_t kTimer = 0xA770;
    static constexpr Millis kPause = 400;
    static constexpr Millis kRate = 50;

    // The press has made its first step; the next comes after the pause.
    void start(Desk& desk, WindowId id);
    void stop(Desk& desk, WindowId id);
    bool held() const { return held_; }
    // True when `m` is the repeat's tick while held: the caller steps once more.
    bool tick(Desk& desk, WindowId id, const Message& m);

private:
    bool held_ = false;
};

} // namespace desk::widgets
