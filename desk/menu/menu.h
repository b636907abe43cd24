#pragma once
// Menus: a bar or a pop-up is a list of items; an item is a command, a line, or the door to a
// sub-menu. The desk keeps every menu of a run in one table, addressed by number, so that a
// facade's menu handle is that number.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "desk/raster/mnemonic.h"

namespace desk {

using MenuId = std::uint32_t; // 0: no menu

// A menu item of a program's resources; an item with `items` is a pop-up, an item with
// `separator` a line.
struct MenuItemTemplate {
    std::string_view text; // the dialect's marker before the mnemonic, a tab before the key
    int id = 0;
    bool checked = false;
    bool grayed = false;
    bool separator = false;
    std::span<const MenuItemTemplate> items;
    std::uint32_t style = 0; // the platform's style bits, kept for its facade
};

struct MenuItem {
    std::string text; // UTF-8; the marker before the mnemonic, a tab before the right part
    int id = 0;       // the command; not used by pop-up items
    MenuId popup = 0; // the sub-menu this item opens
    bool checked = false;
    bool grayed = false;
    bool separator = false;
    std::uint32_t dialectStyle = 0; // the platform's style bits, for its facade
};

struct Menu {
    std::vector<MenuItem> items;
    bool system = false;  // a window menu: its ids are SysCommandKind values plus one
    int highlighted = -1; // the item shown selected while the menu is open
};

class MenuTable {
public:
    MenuId create(bool system = false);
    // A menu and its sub-menus built from a resource's items.
    MenuId load(std::span<const MenuItemTemplate> items);
    // Destroys the menu and the sub-menus it holds.
    void destroy(MenuId id);

    Menu* find(MenuId id);
    const Menu* find(MenuId id) const;
    bool exists(MenuId id) const { return find(id) != nullptr; }

private:
    std::unordered_map<MenuId, std::unique_ptr<Menu>> menus_;
    MenuId nextId_ = 0x100;
};

// What a MenuSelect message says of the item it names.
using MenuSelectFlags = std::uint16_t;
constexpr MenuSelectFlags kSelectPopup = 1;  // the item opens a sub-menu; named by position
constexpr MenuSelectFlags kSelectSystem = 2; // the item is on a window menu
constexpr MenuSelectFlags kSelectChecked = 4;
constexpr MenuSelectFlags kSelectGrayed = 8;
constexpr MenuSelectFlags kSelectSeparator = 16;
constexpr MenuSelectFlags kSelectHighlighted = 32;
constexpr MenuSelectFlags kSelectByMouse = 64;
constexpr MenuSelectFlags kMenuClosed = 0xFFFF; // the loop ended

// An item by position, or by command searching the sub-menus depth first, as menus are
// addressed both ways; null when there is none.
MenuItem* findItem(MenuTable& menus, MenuId menu, int idOrPosition, bool byPosition);

// The two parts of an item's text and its mnemonic, the marker doubled standing for itself.
struct MenuLabel {
    std::u32string left;
    std::u32string right;  // after the tab, drawn right-aligned
    int underline = -1;    // index into `left` of the mnemonic letter
    char32_t mnemonic = 0; // folded (desk/raster/mnemonic.h)
};
MenuLabel parseLabel(std::string_view text, char32_t marker);

// The item of `menu` whose mnemonic is `c`, starting after `from`; -1 when none.
int findMnemonic(const Menu& menu, char32_t c, char32_t marker, int from = -1);

} // namespace desk
