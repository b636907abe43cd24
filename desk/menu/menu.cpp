/*
 * Keeps menus in a table by number and searches their items by position, command or mnemonic. A
 * pop-up item holds its sub-menu's number, so loading, destroying and searching recurse through
 * the table. Each menu is allocated separately, so its address survives growth of the table until
 * it is destroyed.
 */
#include "desk/menu/menu.h"

#include "desk/raster/painter.h"

namespace desk {

MenuId MenuTable::create(bool system)
{
    MenuId id = nextId_++;
    auto menu = std::make_unique<Menu>();
    menu->system = system;
    menus_.emplace(id, std::move(menu));
    return id;
}

// The parent takes its number before its sub-menus, and its items are attached once all are built.
MenuId MenuTable::load(std::span<const MenuItemTemplate> items)
{
    MenuId id = create();
    std::vector<MenuItem> built;
    built.reserve(items.size());
    for (const MenuItemTemplate& t : items) {
        MenuItem item{std::string(t.text), t.id, 0, t.checked, t.grayed, t.separator, t.style};
        if (!t.items.empty())
            item.popup = load(t.items);
        built.push_back(std::move(item));
    }
    find(id)->items = std::move(built);
    return id;
}

void MenuTable::destroy(MenuId id)
{
    auto it = menus_.find(id);
    if (it == menus_.end())
        return;
    // Taken out of the table before recursing, since the nested calls erase entries too, and a
    // number met twice is then simply not found.
    std::unique_ptr<Menu> menu = std::move(it->second);
    menus_.erase(it);
    for (const MenuItem& item : menu->items)
        if (item.popup != 0)
            destroy(item.popup);
}

Menu* MenuTable::find(MenuId id)
{
    auto it = menus_.find(id);
    return it == menus_.end() ? nullptr : it->second.get();
}

const Menu* MenuTable::find(MenuId id) const
{
    auto it = menus_.find(id);
    return it == menus_.end() ? nullptr : it->second.get();
}

MenuItem* findItem(MenuTable& menus, MenuId id, int idOrPosition, bool byPosition)
{
    Menu* menu = menus.find(id);
    if (menu == nullptr)
        return nullptr;
    if (byPosition) {
        if (idOrPosition < 0 || std::size_t(idOrPosition) >= menu->items.size())
            return nullptr;
        return &menu->items[std::size_t(idOrPosition)];
    }
    // A pop-up's own id is never matched; the first command found wins.
    for (MenuItem& item : menu->items) {
        if (item.popup != 0) {
            if (MenuItem* found = findItem(menus, item.popup, idOrPosition, false))
                return found;
        } else if (!item.separator && item.id == idOrPosition) {
            return &item;
        }
    }
    return nullptr;
}

MenuLabel parseLabel(std::string_view text, char32_t marker)
{
    MenuLabel label;
    std::u32string all = decodeUtf8(text);
    // The split comes first, so a marker after the tab is not taken as a mnemonic. With marker &,
    // "E&xit", a tab and "Alt+F4" give "Exit" with underline 1, and "Alt+F4" on the right.
    std::size_t tab = all.find(U'\t');
    if (tab != std::u32string::npos) {
        label.right = all.substr(tab + 1);
        all.resize(tab);
    }
    Mnemonic m = parseMnemonic(all, marker);
    label.left = std::move(m.shown);
    label.underline = m.underlined;
    if (m.underlined >= 0)
        label.mnemonic = foldMnemonic(label.left[std::size_t(m.underlined)]);
    return label;
}

int findMnemonic(const Menu& menu, char32_t c, char32_t marker, int from)
{
    c = foldMnemonic(c);
    int n = int(menu.items.size());
    for (int step = 1; step <= n; ++step) {
        // With four items and `from` 2 the order is 3, 0, 1, 2, so the starting item is tried
        // last.
        int i = ((from < 0 ? -1 : from) + step) % n;
        const MenuItem& item = menu.items[std::size_t(i)];
        if (!item.separator && parseLabel(item.text, marker).mnemonic == c)
            return i;
    }
    return -1;
}

} // namespace desk
