#pragma once
// Drawing objects: pens, brushes and fonts, made by the program and selected into device
// contexts. The stock objects exist for the whole run and are never deleted.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "desk/raster/font.h"
#include "desk/raster/pen.h"
#include "desk/window.h"

namespace desk {

enum class StockObject : std::uint8_t {
    WhiteBrush,
    LightGreyBrush,
    GreyBrush,
    DarkGreyBrush,
    BlackBrush,
    NullBrush,
    WhitePen,
    BlackPen,
    NullPen,
    SystemFont,
    DialogFont,
    Count,
};

struct Brush {
    Pixel colour = 0;
    bool hollow = false;
};

struct GdiObject {
    enum class Kind : std::uint8_t { Pen, Brush, Font } kind = Kind::Pen;
    Pen pen;
    Brush brush;
    const Font* font = nullptr;
    bool stock = false;
    int selections = 0; // device contexts that hold it now
};

class GdiObjects {
public:
    GdiObjects();

    ObjectId createPen(const Pen& pen);
    ObjectId createBrush(const Brush& brush);
    ObjectId stock(StockObject which) const { return ObjectId(which) + 1; }

    GdiObject* find(ObjectId id);
    // False when the object does not exist or is still selected into a device context; a
    // stock object is never deleted, and deleting it succeeds.
    bool destroy(ObjectId id);
    std::size_t count() const { return objects_.size(); }

private:
    ObjectId add(GdiObject object);
    std::unordered_map<ObjectId, GdiObject> objects_;
    ObjectId nextId_ = ObjectId(StockObject::Count) + 1;
    // A paint asks for the same dozen objects over and over: the ones asked for lately, by
    // the low bits of their ids, which stay put in the map until erased.
    std::array<std::pair<ObjectId, GdiObject*>, 16> recent_{};
};

} // namespace desk
