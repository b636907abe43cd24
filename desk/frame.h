#pragma once
// The non-client part of a window: how much of its rectangle the frame takes, and how the
// frame looks. The one place that knows the frame metrics.

#include "desk/window.h"

namespace desk {

struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

constexpr int kSizingBorder = 4;
constexpr int kDialogBorder = 3;
constexpr int kCaptionHeight = 19;
constexpr int kMenuBarHeight = 19;

Insets frameInsets(const Window& window);

// The client rectangle in window coordinates.
Rect clientArea(const Window& window);

// Where a point in window coordinates lies on the frame.
HitCode frameHitTest(const Window& window, Point at);

// How the frame looks is desk/nonclient/frame_painter.h.

} // namespace desk
