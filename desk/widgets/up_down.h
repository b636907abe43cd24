#pragma once
// An up-down: two arrow buttons beside a buddy edit that step a position within a range,
// wrapping round at the ends or stopping there. It may write the position into the buddy as
// a number, and may take the Up and Down keys while the buddy has the focus. An arrow held
// down with the mouse steps again and again (AutoRepeat) while the pointer stays on it. Each
// step is offered first as DeltaPosition (which the parent may refuse) and then told as
// Scrolled.

#include "desk/widgets/auto_repeat.h"
#include "desk/widgets/control.h"
#include "desk/widgets/look.h"

namespace desk::widgets {

struct UpDownOptions {
    bool wrap = false;
    bool arrowKeys = false;
    bool setBuddyText = false;
    bool alignRight = false; // sits just right of the buddy, as high as it
};

class UpDown : public std::enable_shared_from_this<UpDown> {
public:
    UpDown(UpDownOptions options, ControlHost host) : options_(options), host_(std::move(host)) {}
    std::intptr_t handle(Desk& desk, WindowId id, const Message& m);

    // The previous buddy.
    WindowId setBuddy(Desk& desk, WindowId id, WindowId buddy);
    WindowId buddy() const { return buddy_; }
    // The platforms allow the lower end above the upper; the up arrow then counts down.
    void setRange(int lower, int upper);
    int lower() const { return lower_; }
    int upper() const { return upper_; }
    // The old position.
    int setPosition(Desk& desk, int position);
    // The position, read back from the buddy's number when the up-down writes it there;
    // `ok` false when that text is not a number in range.
    int position(Desk& desk, bool* ok = nullptr) const;

    // One step up (+1) or down (-1), as a click on an arrow.
    void step(Desk& desk, WindowId id, int direction);

private:
    void writeBuddy(Desk& desk);
    void paint(Desk& desk, WindowId id);
    void hookBuddyKeys(Desk& desk);
    // The arrow under the pointer: +1 the up one, -1 the down one, 0 none.
    int armAt(Desk& desk, WindowId id) const;

    UpDownOptions options_;
    ControlHost host_;
    WindowId buddy_ = 0;
    WindowId hooked_ = 0; // the last buddy whose Up and Down keys come here
    WindowId self_ = 0;
    int lower_ = 100; // the platforms' initial range counts down from 100 to 0
    int upper_ = 0;
    int position_ = 0;
    int pressed_ = 0; // +1: the up arrow is held, -1: the down arrow
    AutoRepeat repeat_;
};

} // namespace desk::widgets
