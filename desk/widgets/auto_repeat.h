#pragma once
// Auto-repeat for a button held down with the mouse: an up-down's or a spin button's arrow, a
// scroll bar's arrow or page area. The widget steps once at the press; the repeat then asks for
// another step after kDelay and every kRate after that, for as long as the button stays held.
// It runs on a timer of the widget's own window and the desk's clock, so under the headless
// desk the steps come exactly as virtual time is moved on.
//
//   press:                 step(...); repeat.start(desk, id);
//   Timer:                 if (repeat.tick(desk, id, m)) step(...);   // m not the repeat's: false
//   release, capture lost: repeat.stop(desk, id);
//
// The timer id must be one the window uses for nothing else (kTimer unless told otherwise).

#include <cstdint>

#include "desk/desk.h"

namespace desk::widgets {

class AutoRepeat {
public:
    static constexpr Millis kDelay = 400; // from the press to the first repeated step
    static constexpr Millis kRate = 50;   // between repeated steps
    static constexpr std::uintptr_t kTimer = 0x7EF2;

    explicit AutoRepeat(std::uintptr_t timer = kTimer) : timer_(timer) {}

    void start(Desk& desk, WindowId id);
    void stop(Desk& desk, WindowId id);
    bool held() const { return held_; }
    // True when `m` is this repeat's tick and a step is due; the next one follows kRate later.
    bool tick(Desk& desk, WindowId id, const Message& m);

private:
    std::uintptr_t timer_;
    bool held_ = false;
};

} // namespace desk::widgets
