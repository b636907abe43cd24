// FID_MENU: the frame's menu as a window that answers the MM_ messages. The frame itself
// draws and runs the bar; this window only speaks for it.

#include <mutex>

#include <nlohmann/json.hpp>

#include "desk/desk.h"
#include "desk/frame.h"
#include "desk/inspect/dump.h"
#include "desk/inspect/top_level_fields.h"
#include "desk/nonclient/default_procedure.h"
#include "desk/pmapi/codepage.h"
#include "desk/pmapi/frame_window.h"
#include "desk/window_manager.h"

namespace desk::pmapi {

namespace {

MenuId menuOf(Desk& desk, WindowId menuWindow)
{
    const Window* w = desk.windows.find(menuWindow);
    const Window* frame = w ? desk.windows.find(w->parent) : nullptr;
    return frame ? frame->menu : 0;
}

USHORT attributesOf(const MenuItem& item)
{
    return USHORT((item.checked ? MIA_CHECKED : 0) | (item.grayed ? MIA_DISABLED : 0));
}

// MM_SETITEMATTR: mp1 is the item's id and whether sub-menus are searched, mp2 the attributes
// to change and their new values.
std::intptr_t setAttributes(Desk& desk, WindowId id, const Message& m)
{
    MenuId menu = menuOf(desk, id);
    MenuItem* item = findMenuItem(desk.menus, menu, lowBits(std::intptr_t(m.first)),
                                  highBits(std::intptr_t(m.first)) != 0);
    if (item == nullptr)
        return FALSE;
    USHORT mask = lowBits(m.second), values = highBits(m.second);
    if (mask & MIA_CHECKED)
        item->checked = (values & MIA_CHECKED) != 0;
    if (mask & MIA_DISABLED) {
        item->grayed = (values & MIA_DISABLED) != 0;
        repaintFrame(desk, desk.windows.find(id)->parent);
    }
    return TRUE;
}

// MM_QUERYITEMTEXT: mp1 is the item's id and the buffer's size, mp2 the buffer.
std::intptr_t itemText(Desk& desk, WindowId id, const Message& m)
{
    MenuItem* item =
        findMenuItem(desk.menus, menuOf(desk, id), lowBits(std::intptr_t(m.first)), true);
    auto* buffer = reinterpret_cast<char*>(m.second);
    std::size_t size = highBits(std::intptr_t(m.first));
    return item ? std::intptr_t(copyPm(item->text, buffer, size)) : 0;
}

// The dump shows the menu window with the menu it speaks for.
void describeMenuWindow(Desk& desk, WindowId id, inspect::Json& entry)
{
    const Window* w = desk.windows.find(id);
    if (w != nullptr && w->windowClass->name == kMenuClass)
        entry["menu"] = inspect::menuJson(desk, menuOf(desk, id));
}

} // namespace

void describeMenuWindows()
{
    static std::once_flag described;
    std::call_once(described, [] { inspect::addWindowDescriber(describeMenuWindow); });
}

MenuItem* findMenuItem(MenuTable& menus, MenuId menu, int id, bool deep)
{
    Menu* m = menus.find(menu);
    if (m == nullptr)
        return nullptr;
    for (MenuItem& item : m->items)
        if (!item.separator && item.id == id)
            return &item;
    if (deep)
        for (MenuItem& item : m->items)
            if (item.popup != 0)
                if (MenuItem* found = findMenuItem(menus, item.popup, id, true))
                    return found;
    return nullptr;
}

std::intptr_t menuProcedure(WindowId id, const Message& m)
{
    Desk& desk = current();
    if (!isDialect(m.id))
        return defaultProcedure(desk, id, m);
    switch (dialectNumber(m.id)) {
    case MM_SETITEMATTR: return setAttributes(desk, id, m);
    case MM_QUERYITEMATTR: {
        const MenuItem* item =
            findMenuItem(desk.menus, menuOf(desk, id), lowBits(std::intptr_t(m.first)),
                         highBits(std::intptr_t(m.first)) != 0);
        return item ? attributesOf(*item) & lowBits(m.second) : 0;
    }
    case MM_QUERYITEMTEXT: return itemText(desk, id, m);
    case MM_QUERYITEMCOUNT: {
        const Menu* menu = desk.menus.find(menuOf(desk, id));
        return menu ? std::intptr_t(menu->items.size()) : 0;
    }
    default: return 0;
    }
}

} // namespace desk::pmapi
