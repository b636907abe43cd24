/*
 * Keeps pens, brushes and fonts in one map by id. The constructor puts the stock objects under the
 * ids that stock() computes, from 1 up, and nextId_ starts above them, so the objects a program
 * makes do not collide with them. Lookups go through recent_, a small table of pointers into the
 * map, which destroy must clear before it erases an object.
 */
#include "desk/gdi_objects.h"

namespace desk {

GdiObjects::GdiObjects()
{
    auto brush = [&](StockObject s, Pixel c, bool hollow = false) {
        GdiObject o{GdiObject::Kind::Brush, {}, {c, hollow}, nullptr, true, 0};
        objects_[stock(s)] = o;
    };
    auto pen = [&](StockObject s, Pixel c, LineStyle style = LineStyle::Solid) {
        GdiObject o{GdiObject::Kind::Pen, {PenKind::Cosmetic, style, 1, c}, {}, nullptr, true, 0};
        objects_[stock(s)] = o;
    };
    auto font = [&](StockObject s, const Font& f) {
        GdiObject o{GdiObject::Kind::Font, {}, {}, &f, true, 0};
        objects_[stock(s)] = o;
    };
    brush(StockObject::WhiteBrush, rgb(255, 255, 255));
    brush(StockObject::LightGreyBrush, rgb(192, 192, 192));
    brush(StockObject::GreyBrush, rgb(128, 128, 128));
    brush(StockObject::DarkGreyBrush, rgb(64, 64, 64));
    brush(StockObject::BlackBrush, rgb(0, 0, 0));
    brush(StockObject::NullBrush, 0, true);
    pen(StockObject::WhitePen, rgb(255, 255, 255));
    pen(StockObject::BlackPen, rgb(0, 0, 0));
    pen(StockObject::NullPen, 0, LineStyle::Null);
    font(StockObject::SystemFont, systemFont());
    font(StockObject::DialogFont, dialogFont());
}

ObjectId GdiObjects::add(GdiObject object)
{
    ObjectId id = nextId_++;
    objects_[id] = object;
    return id;
}

ObjectId GdiObjects::createPen(const Pen& pen)
{
    return add({GdiObject::Kind::Pen, pen, {}, nullptr, false, 0});
}

ObjectId GdiObjects::createBrush(const Brush& brush)
{
    return add({GdiObject::Kind::Brush, {}, brush, nullptr, false, 0});
}

GdiObject* GdiObjects::find(ObjectId id)
{
    // The slot is the id modulo 16, so ids 3 and 19 share one and the later lookup displaces the
    // earlier. Id 0 marks an empty slot and must not count as a hit.
    auto& recent = recent_[id % recent_.size()];
    if (recent.first == id && id != 0)
        return recent.second;
    auto it = objects_.find(id);
    if (it == objects_.end())
        return nullptr;
    recent = {id, &it->second};
    return recent.second;
}

bool GdiObjects::destroy(ObjectId id)
{
    GdiObject* o = find(id);
    if (o == nullptr)
        return false;
    if (o->stock)
        return true;
    if (o->selections > 0)
        return false;
    // The find above has just put this id in its slot; left there, the next find would return a
    // pointer to an erased object.
    if (auto& recent = recent_[id % recent_.size()]; recent.first == id)
        recent.first = 0;
    objects_.erase(id);
    return true;
}

} // namespace desk
