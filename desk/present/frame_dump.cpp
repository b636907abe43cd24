/*
 * Builds JSON text by hand, as pieces a caller splices into a larger document: a frame's fields
 * come without enclosing braces, a menu as a complete array, a pointer shape as a single value.
 */
#include "desk/present/frame_dump.h"

#include "desk/desk.h"
#include "desk/dialog/message_box.h"
#include "desk/pointer.h"
#include "desk/present/dump.h"

namespace desk::present {

namespace {

std::string flag(bool on)
{
    return on ? "true" : "false";
}

} // namespace

std::string menuJson(const Desk& desk, MenuId id)
{
    const Menu* menu = desk.menus.find(id);
    if (menu == nullptr)
        return "[]";
    std::string out = "[";
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        out += i == 0 ? "" : ", ";
        if (item.separator) {
            out += "{\"separator\": true}";
            continue;
        }
        out += "{\"text\": " + jsonString(item.text) + ", \"id\": " + std::to_string(item.id) +
               ", \"checked\": " + flag(item.checked) + ", \"grayed\": " + flag(item.grayed);
        // A popup of 0 marks a plain item; otherwise the sub-menu nests inside this item through
        // the same function.
        if (item.popup != 0)
            out += ", \"items\": " + menuJson(desk, item.popup);
        out += "}";
    }
    return out + "]";
}

std::string frameFields(Desk& desk, WindowId id)
{
    const Window* w = desk.windows.find(id);
    if (w == nullptr || w->parent != 0)
        return {};
    // Written unconditionally, so each optional field after it can start with its own comma.
    std::string out = "\"active\": " + flag(desk.input.active == id);
    if (w->menu != 0)
        out += ", \"menu\": " + menuJson(desk, w->menu);
    if (const std::string* text = messageBoxText(desk, id))
        out += ", \"message\": " + jsonString(*text);
    return out;
}

std::string pointerShapeJson(PointerShape shape)
{
    // Shape 5 gives the bare number 5; zero and negative shapes give a quoted name.
    return shape > 0 ? std::to_string(shape) : jsonString(pointerShapeName(shape));
}

} // namespace desk::present
