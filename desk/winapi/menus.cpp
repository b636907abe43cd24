// Menus by handle: a handle is the desk's menu number.

#include "desk/desk.h"
#include "desk/frame.h"
#include "desk/menu/menu.h"
#include "desk/tracking/menu_loop.h"
#include "desk/winapi/handles.h"
#include "desk/window_manager.h"

using namespace desk;

namespace {

// The number goes through uintptr_t to reach pointer width. Menu number 0 and the null handle turn
// into each other, which is how a window without a menu or an item without a pop-up reads as null.
HMENU toHandle(MenuId id)
{
    return reinterpret_cast<HMENU>(std::uintptr_t(id));
}
MenuId toMenu(HMENU h)
{
    return MenuId(reinterpret_cast<std::uintptr_t>(h));
}

// Only MF_BYPOSITION is looked at in `flags`; without it, `which` is a command number. Null means
// there is no such item, and each caller must check for it before reading or changing the state.
MenuItem* item(HMENU menu, UINT which, UINT flags)
{
    return findItem(current().menus, toMenu(menu), int(which), (flags & MF_BYPOSITION) != 0);
}

UINT stateOf(const MenuItem& i)
{
    // Each property has its own bit, so they add up: a checked and grayed item gives 0x0008 |
    // 0x0001 = 0x0009.
    return (i.checked ? MF_CHECKED : 0) | (i.grayed ? MF_GRAYED : 0) | (i.popup ? MF_POPUP : 0) |
           (i.separator ? MF_SEPARATOR : 0);
}

} // namespace

HMENU LoadMenu(HINSTANCE instance, LPCSTR name)
{
    // Menus are found by number only; a name that is a real string is refused before it can be
    // taken for one.
    if (!IS_INTRESOURCE(name))
        return nullptr;
    Desk& desk = current();
    const MenuResource* resource =
        desk.resources.menu(winapi::toModule(instance), int(resourceNumber(name)));
    return resource ? toHandle(desk.menus.load(resource->items)) : nullptr;
}

BOOL SetMenu(HWND window, HMENU menu)
{
    Desk& desk = current();
    const Window* w = desk.windows.find(winapi::toWindow(window));
    // A child window has no menu bar. A null menu skips the existence check and reaches setMenuBar
    // as number 0.
    if (w == nullptr || (w->flags & kChild) || (menu && !desk.menus.exists(toMenu(menu))))
        return FALSE;
    setMenuBar(desk, w->id, toMenu(menu));
    return TRUE;
}

HMENU GetMenu(HWND window)
{
    const Window* w = current().windows.find(winapi::toWindow(window));
    return w && !(w->flags & kChild) ? toHandle(w->menu) : nullptr;
}

HMENU GetSubMenu(HMENU menu, int position)
{
    const MenuItem* i = item(menu, UINT(position), MF_BYPOSITION);
    return i ? toHandle(i->popup) : nullptr;
}

BOOL GetMenuItemRect(HWND window, HMENU menu, UINT position, RECT* rect)
{
    Rect r = menuItemRect(current(), winapi::toWindow(window), toMenu(menu), int(position));
    // An empty rectangle means there is nothing to report, and the caller's `rect` then stays as
    // it was.
    if (rect == nullptr || r.empty())
        return FALSE;
    *rect = winapi::toRECT(r);
    return TRUE;
}

UINT GetMenuState(HMENU menu, UINT which, UINT flags)
{
    const MenuItem* i = item(menu, which, flags);
    // UINT(-1) has all bits set, MF_CHECKED among them, so a caller must compare with it before
    // testing single bits.
    return i ? stateOf(*i) : UINT(-1);
}

DWORD CheckMenuItem(HMENU menu, UINT which, UINT flags)
{
    MenuItem* i = item(menu, which, flags);
    if (i == nullptr)
        return DWORD(-1);
    DWORD previous = i->checked ? MF_CHECKED : MF_UNCHECKED;
    // MF_UNCHECKED is 0, so the absence of MF_CHECKED is what clears the mark.
    i->checked = (flags & MF_CHECKED) != 0;
    return previous;
}

BOOL EnableMenuItem(HMENU menu, UINT which, UINT flags)
{
    MenuItem* i = item(menu, which, flags);
    if (i == nullptr)
        return -1;
    // MF_ENABLED is 0, so 0 here means the item was enabled, not that the call failed; failure is
    // -1.
    BOOL previous = i->grayed ? BOOL(MF_GRAYED) : BOOL(MF_ENABLED);
    // The desk keeps one state for both flags, so an item disabled with MF_DISABLED reads back as
    // MF_GRAYED.
    bool grayed = (flags & (MF_GRAYED | MF_DISABLED)) != 0;
    // The bars are redrawn only on a real change, so repeated calls with the same state cost no
    // painting.
    if (grayed != i->grayed) {
        i->grayed = grayed;
        redrawMenuBars(current(), toMenu(menu));
    }
    return previous;
}
