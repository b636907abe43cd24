/*
 * Builds the JSON that describes a window without a parent, following its menu down through each
 * popup. Members that do not apply, such as a menu or a message, are left out rather than set to
 * null.
 */
#include "desk/inspect/top_level_fields.h"

#include <nlohmann/json.hpp>

#include "desk/desk.h"
#include "desk/dialog/message_box.h"
#include "desk/pointer.h"

namespace desk::inspect {

Json menuJson(const Desk& desk, MenuId id)
{
    Json items = Json::array();
    const Menu* menu = desk.menus.find(id);
    // An unknown menu gives an empty array, so callers can treat the result as a list.
    if (menu == nullptr)
        return items;
    for (const MenuItem& item : menu->items) {
        if (item.separator) {
            items.push_back({{"separator", true}});
            continue;
        }
        Json entry = {{"text", item.text},
                      {"id", item.id},
                      {"checked", item.checked},
                      {"grayed", item.grayed}};
        if (item.popup != 0)
            entry["items"] = menuJson(desk, item.popup);
        items.push_back(std::move(entry));
    }
    return items;
}

void addTopLevelFields(Desk& desk, WindowId id, Json& entry)
{
    const Window* w = desk.windows.find(id);
    // Child windows, and ids that no longer name a window, leave the entry untouched.
    if (w == nullptr || w->parent != 0)
        return;
    entry["active"] = desk.input.active == id;
    if (w->menu != 0)
        entry["menu"] = menuJson(desk, w->menu);
    if (const std::string* text = messageBoxText(desk, id))
        entry["message"] = *text;
}

Json pointerShapeJson(PointerShape shape)
{
    // Positive shapes are given as their number; zero and negative ones by name.
    return shape > 0 ? Json(shape) : Json(pointerShapeName(shape));
}

} // namespace desk::inspect
