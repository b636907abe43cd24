#pragma once
// Drawing through device contexts: what a context's state means for each operation. The
// pixel rules themselves are the painter's.

#include <span>
#include <string_view>

#include "desk/device_context.h"
#include "desk/window.h"

namespace desk {

struct Desk;

// A context for a window's client area, clipped to `clientClip` (client coordinates; none:
// all of it) and to what of the window can show. The stock pen, brush and font are selected.
ContextId openContext(Desk& desk, WindowId window, const Region* clientClip, bool fromPaint);
void closeContext(Desk& desk, ContextId id);

// Selects a pen, brush or font; gives back the one it replaces (0 when `object` is unknown).
ObjectId selectObject(Desk& desk, ContextId dc, ObjectId object);

bool moveTo(Desk& desk, ContextId dc, Point to, Point* previous);
bool lineTo(Desk& desk, ContextId dc, Point to);
bool polyline(Desk& desk, ContextId dc, std::span<const Point> points);
bool fillRect(Desk& desk, ContextId dc, const Rect& r, ObjectId brush);
bool textOut(Desk& desk, ContextId dc, Point at, std::string_view utf8);
bool textOut(Desk& desk, ContextId dc, Point at, std::u32string_view text);

struct TextMetrics {
    int height = 0;
    int ascent = 0;
    int descent = 0;
    int averageWidth = 0;
    int maxWidth = 0;
};
TextMetrics textMetrics(Desk& desk, ContextId dc);
int textWidth(Desk& desk, ContextId dc, std::string_view utf8);

} // namespace desk
