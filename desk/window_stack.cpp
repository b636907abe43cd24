/*
 * Holds the desk's windows in a map that owns them and keeps their order in lists of ids, front
 * entry topmost: one list for the top-level windows and one in each parent for its children.
 * Queries look ids up and walk up the parent links or down these lists. A window's rectangle is
 * relative to its parent's client area, so screen positions are summed up the chain, and positions
 * in the top-level window's store are differences of screen positions. Adding needs the parent to
 * be present already, and removal should go from children to parent.
 */
#include "desk/window_stack.h"

#include <algorithm>

#include "desk/frame_theme.h"

namespace desk {

Window& WindowStack::add(std::unique_ptr<Window> window)
{
    // Numbers are never reused, so a stale handle never reaches a newer window.
    window->id = nextId_;
    // Starting from 0x10 in steps of two, ids are even and pass over 0 (no window) and 1
    // (kPlaceBottom).
    nextId_ += 2;
    // Taken before the move, which leaves the pointer null. The reference stays good when the map
    // grows, since the map holds only the pointer.
    Window& w = *window;
    windows_[w.id] = std::move(window);
    auto& list = siblingList(w.parent);
    list.insert(list.begin(), w.id);
    return w;
}

void WindowStack::remove(WindowId id)
{
    Window* w = find(id);
    if (w == nullptr)
        return;
    // Unlinking comes first because the parent is read from the window that the erase frees.
    auto& list = siblingList(w->parent);
    std::erase(list, id);
    windows_.erase(id);
}

Window* WindowStack::find(WindowId id)
{
    auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : it->second.get();
}

const Window* WindowStack::find(WindowId id) const
{
    auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : it->second.get();
}

std::vector<WindowId>& WindowStack::siblingList(WindowId parent)
{
    if (parent == 0)
        return topLevels_;
    // The lookup is not checked, so a nonzero parent must still be in the map.
    return find(parent)->children;
}

const std::vector<WindowId>& WindowStack::siblingsOf(WindowId parent) const
{
    // Gives an unknown parent an empty list that outlives the call, as the result is a reference.
    static const std::vector<WindowId> none;
    if (parent == 0)
        return topLevels_;
    const Window* p = find(parent);
    return p ? p->children : none;
}

void WindowStack::toFront(WindowId id)
{
    auto& list = siblingList(find(id)->parent);
    std::erase(list, id);
    list.insert(list.begin(), id);
}

void WindowStack::raise(WindowId id)
{
    const Window* w = find(id);
    if (w == nullptr)
        return;
    // Collected before anything moves, because the order is read from the list about to change.
    // With C, B, X, A from the top and A owning B and C, A goes first, then B, then C, giving C,
    // B, A, X.
    std::vector<WindowId> owned = w->parent == 0 ? ownedBy(id) : std::vector<WindowId>{};
    toFront(id);
    // An owned window never goes below its owner: the lowest first, so each keeps its place.
    for (auto o = owned.rbegin(); o != owned.rend(); ++o)
        toFront(*o);
}

std::vector<WindowId> WindowStack::ownedBy(WindowId owner) const
{
    std::vector<WindowId> out;
    for (WindowId top : topLevels_) {
        // Climbs the chain of owners from each top-level window, so indirectly owned ones are
        // found too.
        for (const Window* w = find(top); w != nullptr && w->owner != 0; w = find(w->owner)) {
            if (w->owner == owner) {
                out.push_back(top);
                break;
            }
        }
    }
    return out;
}

void WindowStack::lower(WindowId id)
{
    const Window* w = find(id);
    if (w == nullptr)
        return;
    auto& list = siblingList(w->parent);
    std::erase(list, id);
    list.push_back(id);
}

void WindowStack::placeBelow(WindowId id, WindowId after)
{
    const Window* w = find(id);
    const Window* a = find(after);
    // Placing a window below itself must be refused: once erased it could not be found again, and
    // the insertion would point past the end of the list.
    if (w == nullptr || a == nullptr || a->parent != w->parent || id == after)
        return;
    auto& list = siblingList(w->parent);
    std::erase(list, id);
    list.insert(std::find(list.begin(), list.end(), after) + 1, id);
}

WindowId WindowStack::topLevelOf(WindowId id) const
{
    const Window* w = find(id);
    while (w != nullptr && w->parent != 0)
        w = find(w->parent);
    return w ? w->id : 0;
}

bool WindowStack::isDescendant(WindowId id, WindowId ancestor) const
{
    for (const Window* w = find(id); w != nullptr; w = w->parent ? find(w->parent) : nullptr)
        if (w->id == ancestor)
            return true;
    return false;
}

bool WindowStack::isShown(WindowId id) const
{
    for (const Window* w = find(id); w != nullptr; w = w->parent ? find(w->parent) : nullptr)
        if (!(w->flags & kVisible))
            return false;
    // The loop also falls through for an unknown id, which must not count as shown.
    return exists(id);
}

bool WindowStack::isEnabled(WindowId id) const
{
    for (const Window* w = find(id); w != nullptr; w = w->parent ? find(w->parent) : nullptr)
        if (w->flags & kDisabled)
            return false;
    return exists(id);
}

Rect WindowStack::clientArea(const Window& w) const
{
    // Without a theme there are no frames.
    return frames_ ? frames_->clientArea(w) : Rect{0, 0, w.rect.width(), w.rect.height()};
}

Point WindowStack::clientOrigin(WindowId id) const
{
    const Window* w = find(id);
    if (w == nullptr)
        return {};
    Rect c = clientArea(*w);
    // With a top-level window at (100, 50), its client area inset by (4, 20), a frameless child at
    // (10, 10) has its client origin at (114, 80).
    Point base = w->parent ? clientOrigin(w->parent) : Point{};
    return {base.x + w->rect.left + c.left, base.y + w->rect.top + c.top};
}

Rect WindowStack::screenRect(WindowId id) const
{
    const Window* w = find(id);
    if (w == nullptr)
        return {};
    Point base = w->parent ? clientOrigin(w->parent) : Point{};
    return w->rect.offset(base.x, base.y);
}

Rect WindowStack::clientScreenRect(WindowId id) const
{
    const Window* w = find(id);
    if (w == nullptr)
        return {};
    Rect c = clientArea(*w);
    Rect s = screenRect(id);
    return c.offset(s.left, s.top);
}

Point WindowStack::storeOffset(WindowId id) const
{
    // A top-level window gets (0, 0), as the store includes its frame. A child at (114, 80) on the
    // screen in a window at (100, 50) gets (14, 30).
    Rect s = screenRect(id);
    Rect top = screenRect(topLevelOf(id));
    return {s.left - top.left, s.top - top.top};
}

Point WindowStack::clientStoreOffset(WindowId id) const
{
    const Window* w = find(id);
    if (w == nullptr)
        return {};
    Rect c = clientArea(*w);
    Point o = storeOffset(id);
    return {o.x + c.left, o.y + c.top};
}

Bitmap WindowStack::clientPixels(WindowId id) const
{
    const Window* w = find(id);
    const Window* top = find(topLevelOf(id));
    if (w == nullptr || top == nullptr)
        return {};
    Rect c = clientArea(*w);
    Point o = clientStoreOffset(id);
    // Only what the store holds; a client that reaches past it (a child beyond its parent's
    // edge) comes out black there.
    Bitmap pixels(c.width(), c.height());
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (top->store.bounds().contains({o.x + x, o.y + y}))
                pixels.set(x, y, top->store.at(o.x + x, o.y + y));
    return pixels;
}

Region WindowStack::visibleRegion(WindowId id, bool client) const
{
    const Window* w = find(id);
    if (w == nullptr || !isShown(id))
        return {};
    Point o = storeOffset(id);
    Rect own = client ? clientArea(*w).offset(o.x, o.y)
                      : Rect{o.x, o.y, o.x + w->rect.width(), o.y + w->rect.height()};
    Region region(own);
    // Every ancestor's client area bounds what a child can show.
    for (const Window* a = w; a->parent != 0;) {
        const Window* p = find(a->parent);
        Point po = clientStoreOffset(p->id);
        Rect pc = clientArea(*p);
        region.intersect(Rect::fromSize(po.x, po.y, pc.width(), pc.height()));
        // Tested for the window and each ancestor that is a child, since a sibling above an
        // ancestor covers what lies inside it too. Siblings are listed top first, so the walk
        // stops at the window itself. Other top-level windows are not subtracted.
        if (a->flags & kClipSiblings) {
            for (WindowId s : p->children) {
                if (s == a->id)
                    break;
                const Window* sw = find(s);
                if (sw->flags & kVisible) {
                    Point so = storeOffset(s);
                    region.subtract(
                        Rect::fromSize(so.x, so.y, sw->rect.width(), sw->rect.height()));
                }
            }
        }
        a = p;
    }
    if (w->flags & kClipChildren) {
        for (WindowId c : w->children) {
            const Window* cw = find(c);
            // Hidden children take nothing away; a visible one takes its whole rectangle, frame
            // included.
            if (cw->flags & kVisible) {
                Point co = storeOffset(c);
                region.subtract(Rect::fromSize(co.x, co.y, cw->rect.width(), cw->rect.height()));
            }
        }
    }
    return region;
}

WindowId WindowStack::windowAt(Point screen, std::span<const WindowId> passed) const
{
    WindowId found = 0;
    const std::vector<WindowId>* level = &topLevels_;
    for (;;) {
        WindowId hit = 0;
        for (WindowId id : *level) {
            const Window* w = find(id);
            // A window passed over takes its children with it, and the search goes on with the
            // next sibling below.
            if ((w->flags & kVisible) && !(w->flags & kInputTransparent) &&
                std::find(passed.begin(), passed.end(), id) == passed.end() &&
                screenRect(id).contains(screen)) {
                hit = id;
                break;
            }
        }
        if (hit == 0)
            return found;
        found = hit;
        // A point on the frame belongs to this window, even if a child's rectangle reaches there.
        if (!clientScreenRect(hit).contains(screen))
            return found;
        level = &find(hit)->children;
    }
}

std::vector<WindowId> WindowStack::all() const
{
    std::vector<WindowId> out;
    // Filled in reverse so that the topmost window is popped first. With A above B, and A holding
    // C above D, the result is A, C, D, B: each parent comes before its children.
    std::vector<WindowId> pending(topLevels_.rbegin(), topLevels_.rend());
    while (!pending.empty()) {
        WindowId id = pending.back();
        pending.pop_back();
        out.push_back(id);
        const auto& kids = find(id)->children;
        pending.insert(pending.end(), kids.rbegin(), kids.rend());
    }
    return out;
}

} // namespace desk
