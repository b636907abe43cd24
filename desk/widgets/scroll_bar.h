#pragma once
// The vertical scroll bar a list draws at its right edge: two arrow buttons and a thumb on a
// track. It is part of the list, not a window of its own.

#include "desk/widgets/look.h"

namespace desk::widgets {

constexpr int kScrollBarWidth = 16;

struct ScrollState {
    int first = 0;   // the first row shown
    int visible = 0; // rows that fit
    int count = 0;   // rows in all

    int lastFirst() const { return std::max(0, count - visible); }
};

enum class ScrollPart : std::uint8_t { None, LineUp, LineDown, PageUp, PageDown, Thumb };

// `bar` is the scroll bar's rectangle in the list's client coordinates.
Rect thumbRect(const Rect& bar, const ScrollState& s);
ScrollPart scrollPartAt(const Rect& bar, const ScrollState& s, Point at);
// The first row for a thumb dragged so that its top lies at `y`.
int firstForThumb(const Rect& bar, const ScrollState& s, int y);
void paintScrollBar(Canvas& c, const Rect& bar, const ScrollState& s, ScrollPart pressed);

} // namespace desk::widgets
