#pragma once
// A device context: where a window's drawing lands, what clips it, and the drawing state
// (current position, colours, background mode, alignment, selected objects).

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "desk/gdi_objects.h"
#include "desk/raster/painter.h"
#include "desk/raster/region.h"

namespace desk {

using ContextId = std::uint32_t;

enum class HorizontalAlign : std::uint8_t { Left, Right, Centre };
enum class VerticalAlign : std::uint8_t { Top, Baseline, Bottom };

struct DeviceContext {
    WindowId window = 0;
    bool fromPaint = false;
    Point origin; // the window's client (0, 0) in its top-level store
    Region clip;  // store pixels the drawing may change; fixed while the context is open
    Point position;
    Pixel textColour = rgb(0, 0, 0);
    Pixel backgroundColour = rgb(255, 255, 255);
    bool opaqueBackground = true;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool updatePosition = false;
    ObjectId pen = 0;
    ObjectId brush = 0;
    ObjectId font = 0;
    // The painter of the last drawing, kept so that a paint of many small strokes lays out
    // its clip once; made again when the store it drew into is no longer the same.
    std::unique_ptr<Painter> painter;
    Rect painterStore;
};

class DeviceContexts {
public:
    ContextId open(DeviceContext dc);
    DeviceContext* find(ContextId id);
    void close(ContextId id);
    std::size_t count() const { return contexts_.size(); }

private:
    std::unordered_map<ContextId, DeviceContext> contexts_;
    ContextId nextId_ = 1;
    // A paint asks for the same context call after call; map entries stay put until erased.
    ContextId lastId_ = 0;
    DeviceContext* last_ = nullptr;
};

} // namespace desk
