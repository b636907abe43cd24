#pragma once
// The scroll bars a list draws at its right or bottom edge: two arrow buttons and a thumb on
// a track. They are part of the list, not windows of their own.

#include "desk/widgets/look.h"

namespace desk::widgets {

constexpr int kScrollBarWidth = 16;

struct ScrollState {
    int first = 0;   // the first row (or pixel column) shown
    int visible = 0; // rows that fit
    int count = 0;   // rows in all

    int lastFirst() const { return std::max(0, count - visible); }
};

enum class ScrollPart : std::uint8_t { None, LineUp, LineDown, PageUp, PageDown, Thumb };

// A bar up and down the right edge, or across the bottom: LineUp and PageUp then lie to the
// left.
enum class Orientation : std::uint8_t { Vertical, Horizontal };

// `bar` is the scroll bar's rectangle in the list's client coordinates.
Rect thumbRect(const Rect& bar, const ScrollState& s, Orientation o = Orientation::Vertical);
ScrollPart scrollPartAt(const Rect& bar, const ScrollState& s, Point at,
                        Orientation o = Orientation::Vertical);
// The first row for a thumb dragged so that its top (or left edge) lies at `at`.
int firstForThumb(const Rect& bar, const ScrollState& s, int at,
                  Orientation o = Orientation::Vertical);
void paintScrollBar(Canvas& c, const Rect& bar, const ScrollState& s, ScrollPart pressed,
                    Orientation o = Orientation::Vertical);

} // namespace desk::widgets
