#pragma once
// A spin button: a one-line field and, on a master, two arrows that step its value through a
// list of texts or a range of numbers, wrapping round at either end. The field is read-only
// (only the arrows and the Up and Down keys change it) or typed, where numeric-only takes
// digits alone and a text limit caps its length. Each step is told as Spun (delta +1 or -1,
// value the new value) and Changed; letting go of the arrow or key ends the spin with
// SpinEnded; typing tells Changed. A held arrow repeats (AutoRepeat).

#include <optional>
#include <string>
#include <vector>

#include "desk/widgets/auto_repeat.h"
#include "desk/widgets/control.h"
#include "desk/widgets/look.h"

namespace desk::widgets {

struct SpinButtonOptions {
    bool readOnly = false;
    bool numericOnly = false;
    bool arrows = true; // a master; without them only the keys spin it
    Align align = Align::Left;
};

class SpinButton {
public:
    SpinButton(SpinButtonOptions options, ControlHost host)
        : options_(options), host_(std::move(host))
    {}
    std::intptr_t handle(Desk& desk, WindowId id, const Message& m);

    // The texts to spin through; the value becomes 0, the first of them.
    void setArray(Desk& desk, WindowId id, std::vector<std::string> values);
    // Numbers from lower to upper (swapped when given the other way round); the field shows
    // the lower limit until it is given another value.
    void setLimits(Desk& desk, WindowId id, long lower, long upper);
    // An index of the array or a number within the limits; false, and nothing changes, for
    // any other.
    bool setValue(Desk& desk, WindowId id, long value);
    long value() const { return value_; }
    // What the field holds read as a value: an entry of the array (its index) or a number
    // within the limits; none for anything else, an empty field included.
    std::optional<long> fieldValue() const;
    // Shows the value in the field again, whatever was typed over it.
    void showValue(Desk& desk, WindowId id);
    // At most `limit` characters may be typed (0: no limit); a longer text is cut.
    void setTextLimit(Desk& desk, WindowId id, std::size_t limit);
    // Steps `count` values up (positive) or down, wrapping; as an arrow does, without ending
    // the spin.
    void spin(Desk& desk, WindowId id, int count);
    const std::vector<std::string>& array() const { return array_; }
    std::string text() const;

private:
    bool hasValues() const { return !array_.empty() || limitsSet_; }
    std::string textOf(long value) const;
    void setField(Desk& desk, WindowId id, std::u32string text, bool tell);
    void character(Desk& desk, WindowId id, char32_t c);
    void endSpin(Desk& desk, WindowId id);
    void release(Desk& desk, WindowId id);
    Rect arrowArea(Desk& desk, WindowId id) const;
    int arrowAt(Desk& desk, WindowId id, Point at) const; // +1 up, -1 down, 0 the field
    void paint(Desk& desk, WindowId id);

    SpinButtonOptions options_;
    ControlHost host_;
    const Font* font_ = &dialogFont();
    std::vector<std::string> array_;
    bool limitsSet_ = false;
    long lower_ = 0;
    long upper_ = 0;
    long value_ = 0;
    std::u32string field_;
    std::size_t limit_ = 0;
    bool selected_ = false; // the whole field is selected: typing replaces it
    int pressed_ = 0;       // the arrow held with the mouse
    Key spinKey_ = Key::None;
    AutoRepeat repeat_;
};

} // namespace desk::widgets
