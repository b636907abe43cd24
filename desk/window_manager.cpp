/*
 * Creates, shows, places, activates and destroys windows, and tells them by message what happened.
 * Changes of rectangle, visibility and stacking mostly run through placeWindow, which updates the
 * record, marks what must be repainted, and then reports size and position and moves the
 * activation. The functions share the desk's window and class tables and its input record, which
 * holds the active window, the focus and the capture. Sending a message runs a window's procedure
 * at once, and that may destroy windows or move the focus, so ids are looked up again after many
 * sends and shared state is often set before them.
 */
#include "desk/window_manager.h"

#include <algorithm>
#include <cctype>

#include "desk/compositor.h"
#include "desk/desk.h"
#include "desk/frame.h"
#include "desk/message_sending.h"
#include "desk/screen.h"
#include "desk/update.h"

namespace desk {

namespace {

// Makes class names case-insensitive: "Edit" and "EDIT" give the same key. Registration, lookup
// and creation must all go through it, or a class would not be found.
std::string lower(std::string s)
{
    // The cast matters because std::tolower is undefined for negative values, which a plain char
    // may hold for bytes above 127.
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

Size clientSize(const Desk& desk, const Window& w)
{
    Rect c = clientArea(desk, w);
    return {c.width(), c.height()};
}

// Reports the client size, not the window's, together with the show state. A window that is
// already gone is passed over, so callers may use this after other messages.
void sendSize(Desk& desk, WindowId id)
{
    const Window* w = desk.windows.find(id);
    if (w == nullptr)
        return;
    SizeKind kind = w->showState == ShowState::Minimized   ? SizeKind::Minimized
                    : w->showState == ShowState::Maximized ? SizeKind::Maximized
                                                           : SizeKind::Restored;
    Size s = clientSize(desk, *w);
    sendMessage(desk, id, MessageId::Size, std::uintptr_t(kind), packWords(s.width, s.height));
}

void sendMove(Desk& desk, WindowId id)
{
    const Window* w = desk.windows.find(id);
    if (w == nullptr)
        return;
    // The client area is relative to the window, so its corner is added to the window's own: a
    // window at left 100 with a client left of 4 reports 104.
    Rect c = clientArea(desk, *w);
    sendMessage(desk, id, MessageId::Move, 0,
                packWords(w->rect.left + c.left, w->rect.top + c.top));
}

// A default place for top-level windows: cascading from the top left, three quarters of the
// screen in size.
Rect defaultRect(Desk& desk, const CreateParams& p)
{
    static constexpr int kStep = 26;
    // The new window is not in the table yet, so the first gets n = 0 and the corner (26, 26), the
    // eighth gets 208, and the ninth starts again at 26.
    int n = int(desk.windows.topLevels().size()) % 8;
    Rect r;
    r.left = p.x == kUseDefault ? kStep * (n + 1) : p.x;
    // A default x decides for both coordinates, and p.y is then ignored; the width does the same
    // for the height below.
    r.top = p.x == kUseDefault ? kStep * (n + 1) : p.y;
    const Size screen = screenSize(desk);
    int width = p.width == kUseDefault ? screen.width * 3 / 4 : p.width;
    int height = p.width == kUseDefault ? screen.height * 3 / 4 : p.height;
    r.right = r.left + std::max(0, width);
    r.bottom = r.top + std::max(0, height);
    return r;
}

// Used for child windows, which do not cascade: each default value simply becomes 0, and negative
// sizes become empty ones.
Rect givenRect(const CreateParams& p)
{
    auto value = [](int v) { return v == kUseDefault ? 0 : v; };
    int x = value(p.x), y = value(p.y);
    return {x, y, x + std::max(0, value(p.width)), y + std::max(0, value(p.height))};
}

// The store of a top-level window follows its size, keeping what it showed.
void resizeStore(Window& w)
{
    int width = w.rect.width(), height = w.rect.height();
    // A mere move ends here, so the pixels are neither copied nor lost.
    if (w.store.width() == width && w.store.height() == height)
        return;
    Bitmap fresh(width, height, kDesktopColour);
    // Only the common top left part is carried over: going from 400x300 to 500x200 copies 400x200,
    // and the rest keeps the desktop colour until it is painted.
    int cw = std::min(width, w.store.width()), ch = std::min(height, w.store.height());
    for (int y = 0; y < ch; ++y)
        std::copy(w.store.row(y), w.store.row(y) + cw, fresh.row(y));
    w.store = std::move(fresh);
}

// Minimised windows line up along the foot of the screen, each in the first free place.
Rect minimizedPlace(Desk& desk, WindowId id)
{
    constexpr int kGap = 4;
    const Size size = frameTheme(desk).minimizedSize();
    const Size screen = screenSize(desk);
    Rect place = Rect::fromSize(kGap, screen.height - size.height - kGap, size.width, size.height);
    // With a width of 160 the places start at 4, 168, 332 and so on, as long as the whole place
    // fits on the screen.
    for (; place.right <= screen.width; place = place.offset(size.width + kGap, 0)) {
        bool taken = false;
        for (WindowId top : desk.windows.topLevels()) {
            const Window* w = desk.windows.find(top);
            // Only an exact match takes a place; a minimised window that has been moved elsewhere
            // frees its own.
            taken =
                taken || (top != id && w->showState == ShowState::Minimized && w->rect == place);
        }
        if (!taken)
            return place;
    }
    // With the row full, the first place is used again and windows overlap there.
    return Rect::fromSize(kGap, screen.height - size.height - kGap, size.width, size.height);
}

// The rectangle must be in the parent's client coordinates, as a child's own rect is. The parent
// is read from the window's record, so this has to run before the record is removed; top-level
// windows have no parent and are passed over.
void invalidateParentUnder(Desk& desk, WindowId id, const Rect& rectInParent)
{
    const Window* w = desk.windows.find(id);
    if (w == nullptr || w->parent == 0)
        return;
    invalidate(desk, w->parent, &rectInParent, true);
}

// Child windows are refused because activation belongs to top-level windows, and a window being
// destroyed is refused even if it is still shown.
bool canTakeActivation(Desk& desk, WindowId id)
{
    const Window* w = desk.windows.find(id);
    return w != nullptr && w->parent == 0 && !w->destroying && desk.windows.isShown(id) &&
           desk.windows.isEnabled(id);
}

// The activation goes back where it came from (the search dialog that asked for help gets it
// again when the help viewer closes), else to the owner, else to the topmost window left.
WindowId nextToActivate(Desk& desk, WindowId leaving)
{
    const Window* w = desk.windows.find(leaving);
    if (w && w->activatedFrom != leaving && canTakeActivation(desk, w->activatedFrom))
        return w->activatedFrom;
    if (w && w->owner && desk.windows.isShown(w->owner) && desk.windows.isEnabled(w->owner))
        return w->owner;
    for (WindowId top : desk.windows.topLevels()) {
        if (top != leaving && desk.windows.isShown(top) && desk.windows.isEnabled(top) &&
            !desk.windows.find(top)->destroying)
            return top;
    }
    return 0;
}

// Takes focus, capture and activation away from a window that has just left the screen. Callers
// clear the visible flag first, so that the handlers run from here already find the window hidden.
void afterHidden(Desk& desk, WindowId id)
{
    if (desk.input.focus != 0 && desk.windows.isDescendant(desk.input.focus, id)) {
        const Window* w = desk.windows.find(id);
        // A child gives the focus to its parent; a top-level window leaves nobody with it.
        setFocus(desk, w && w->parent ? w->parent : 0);
    }
    if (desk.input.capture != 0 && desk.windows.isDescendant(desk.input.capture, id))
        releaseCapture(desk);
    if (desk.input.active == id) {
        WindowId next = nextToActivate(desk, id);
        if (next != 0)
            activateWindow(desk, next, ActivateState::Active);
        else {
            // activateWindow would have told the old window itself. With no successor that is done
            // here, after clearing the active window so the handler sees the final state.
            desk.input.active = 0;
            sendMessage(desk, id, MessageId::Activate, std::uintptr_t(ActivateState::Inactive), 0);
        }
    }
}

// Whether the active window is one that `id` owns. Placing the owner raises that window with
// it, and the keyboard stays where the person left it: a dialog opened while the intro plays
// keeps it when the intro moves the main window.
bool ownsActive(Desk& desk, WindowId id)
{
    if (desk.input.active == 0 || desk.input.active == id)
        return false;
    std::vector<WindowId> owned = desk.windows.ownedBy(id);
    return std::find(owned.begin(), owned.end(), desk.input.active) != owned.end();
}

// Raises a window with the windows it owns, and the screen shows them where they now lie.
void raiseWithOwned(Desk& desk, WindowId id)
{
    // Only the owned windows are marked below; the area of the window itself is left to the
    // caller.
    desk.windows.raise(id);
    for (WindowId o : desk.windows.ownedBy(id))
        if (desk.windows.isShown(o))
            markScreenDirty(desk, desk.windows.screenRect(o));
}

// The windows a minimised window owns leave the screen with it and come back when it is
// restored; those the program had hidden stay hidden.
void hideOwned(Desk& desk, WindowId owner)
{
    for (WindowId o : desk.windows.ownedBy(owner)) {
        Window* w = desk.windows.find(o);
        if (w == nullptr || !(w->flags & kVisible))
            continue;
        // Set only on windows that were visible, which is how showOwned tells them from those the
        // program had hidden.
        w->hiddenWithOwner = true;
        sendMessage(desk, o, MessageId::ShowWindow, 0);
        placeWindow(desk, o, 0, {}, kNoMove | kNoSize | kNoZOrder | kNoActivate | kHideWindow);
    }
}

void showOwned(Desk& desk, WindowId owner)
{
    for (WindowId o : desk.windows.ownedBy(owner)) {
        Window* w = desk.windows.find(o);
        if (w == nullptr || !w->hiddenWithOwner)
            continue;
        w->hiddenWithOwner = false;
        // The activation stays with the owner, which was shown just before.
        showWindow(desk, o, ShowCommand::ShowNoActivate);
    }
}

// Removes a window and everything inside it. A parent hears of its destruction before its children
// do, while they all still exist, but its record goes last.
void destroyTree(Desk& desk, WindowId id)
{
    Window* w = desk.windows.find(id);
    if (w == nullptr)
        return;
    w->destroying = true;
    sendMessage(desk, id, MessageId::Destroy);
    w = desk.windows.find(id);
    if (w == nullptr)
        return;
    // A copy, so the walk does not depend on the record's list while the children are being
    // removed.
    std::vector<WindowId> children = w->children;
    for (WindowId c : children)
        destroyTree(desk, c);
    desk.timers.killAll(id);
    if (w->menu != 0 && !(w->flags & kChild))
        desk.menus.destroy(w->menu); // a window's menu bar goes with it
    // The input record must not name a window that no longer exists. These fields are cleared
    // without messages, as the window has already had its last one.
    if (desk.input.focus == id)
        desk.input.focus = 0;
    if (desk.input.capture == id)
        desk.input.capture = 0;
    if (desk.input.active == id)
        desk.input.active = 0;
    if (desk.input.lastClick.window == id)
        desk.input.lastClick = {};
    desk.windows.remove(id);
}

} // namespace

bool registerClass(Desk& desk, WindowClass windowClass)
{
    // Taken before windowClass is moved from below. The stored class keeps its name as spelled;
    // only the key is lowered.
    std::string key = lower(windowClass.name);
    if (key.empty() || desk.classes.contains(key))
        return false;
    // Windows share the class through this pointer, so a class stays alive as long as a window
    // uses it.
    desk.classes[key] = std::make_shared<const WindowClass>(std::move(windowClass));
    return true;
}

const WindowClass* findClass(const Desk& desk, const std::string& name)
{
    auto it = desk.classes.find(lower(name));
    return it == desk.classes.end() ? nullptr : it->second.get();
}

// Returns 0 for an unknown class, a child without a living parent, a Create answer of -1, or a
// window that one of its own handlers destroyed on the way.
WindowId createWindow(Desk& desk, const CreateParams& p)
{
    auto cls = desk.classes.find(lower(p.className));
    if (cls == desk.classes.end())
        return 0;
    bool child = (p.flags & kChild) != 0;
    if (child && !desk.windows.exists(p.parent))
        return 0;
    auto window = std::make_unique<Window>();
    window->windowClass = cls->second;
    window->procedure = cls->second->procedure;
    window->dialectProcedure = cls->second->dialectProcedure;
    window->text = p.text;
    // Visibility is held back until the end, so that showWindow sees a real change from hidden to
    // shown and does the messages, painting and activation that go with it.
    window->flags = p.flags & ~kVisible;
    window->dialectStyle = p.dialectStyle;
    window->dialectExStyle = p.dialectExStyle;
    window->parent = child ? p.parent : 0;
    // An owner is always a top-level window: a dialog created with a button as its parent is owned
    // by the frame the button sits in.
    window->owner = child ? 0 : desk.windows.topLevelOf(p.parent);
    window->controlId = child ? p.controlId : 0;
    window->menu = child ? 0 : p.menu;
    window->module = p.module;
    // Children stay where they were asked to be, even outside their parent; top-level windows are
    // shifted onto the screen.
    window->rect = child ? givenRect(p) : keptOnScreen(desk, defaultRect(desk, p));
    window->restoreRect = window->rect;
    Window& w = desk.windows.add(std::move(window));
    WindowId id = w.id;
    if (!child)
        resizeStore(w);
    // The window is already in the table, so its handler can look it up and create children in it.
    // An answer of -1 refuses the creation.
    if (sendMessage(desk, id, MessageId::Create, 0, p.createParam) == -1) {
        destroyWindow(desk, id);
        return 0;
    }
    if (!desk.windows.exists(id))
        return 0;
    // Sent here because placeWindow reports only changes, and showing the window at its first
    // rectangle is not one.
    sendSize(desk, id);
    sendMove(desk, id);
    if (p.flags & kVisible)
        showWindow(desk, id, ShowCommand::Show);
    return desk.windows.exists(id) ? id : 0;
}

bool destroyWindow(Desk& desk, WindowId id)
{
    Window* w = desk.windows.find(id);
    if (w == nullptr || w->destroying)
        return false;
    // Owned windows go first, then the window hides (moving the activation on) and is told.
    std::vector<WindowId> owned;
    // Collected first, because destroying windows changes the list being walked.
    for (WindowId top : desk.windows.topLevels())
        if (desk.windows.find(top)->owner == id)
            owned.push_back(top);
    for (WindowId o : owned)
        destroyWindow(desk, o);
    w = desk.windows.find(id);
    // A handler of an owned window may have destroyed this one too; the caller's wish is then
    // fulfilled, hence true.
    if (w == nullptr)
        return true;
    // From here a nested destroyWindow for the same window returns false instead of starting over.
    w->destroying = true;
    if (w->flags & kVisible) {
        Rect inParent = w->rect;
        markScreenDirty(desk, desk.windows.screenRect(id));
        w->flags &= ~kVisible;
        invalidateParentUnder(desk, id, inParent);
        afterHidden(desk, id);
    } else if (desk.input.active == id) {
        // A hidden window can still be the active one and has to pass that on as well.
        afterHidden(desk, id);
    }
    if (desk.input.focus != 0 && desk.windows.isDescendant(desk.input.focus, id))
        desk.input.focus = 0;
    destroyTree(desk, id);
    return true;
}

// Returns whether the window was visible before the call, not whether the call succeeded.
bool showWindow(Desk& desk, WindowId id, ShowCommand command)
{
    Window* w = desk.windows.find(id);
    if (w == nullptr)
        return false;
    bool wasVisible = (w->flags & kVisible) != 0;
    bool top = (w->flags & kChild) == 0;
    switch (command) {
    case ShowCommand::Hide:
        if (!wasVisible)
            return false;
        sendMessage(desk, id, MessageId::ShowWindow, 0);
        placeWindow(desk, id, 0, {}, kNoMove | kNoSize | kNoZOrder | kHideWindow);
        return true;
    case ShowCommand::Minimize:
    case ShowCommand::Maximize:
    case ShowCommand::Restore: {
        ShowState want = command == ShowCommand::Minimize   ? ShowState::Minimized
                         : command == ShowCommand::Maximize ? ShowState::Maximized
                                                            : ShowState::Normal;
        bool wasMinimized = w->showState == ShowState::Minimized;
        // The owned windows go while the owner still has its old state. Their handlers may destroy
        // the owner, so its record is fetched again.
        if (top && want == ShowState::Minimized && !wasMinimized) {
            hideOwned(desk, id);
            if ((w = desk.windows.find(id)) == nullptr)
                return false;
        }
        if (w->showState != want) {
            // Only a normal window's rectangle is remembered. A window maximised and then
            // minimised therefore restores to its normal place, not to the maximised one.
            if (w->showState == ShowState::Normal)
                w->restoreRect = w->rect;
            Rect to = w->restoreRect;
            if (want == ShowState::Maximized && top)
                to = frameTheme(desk).maximized(*w, screenRect(desk));
            if (want == ShowState::Minimized && top)
                to = minimizedPlace(desk, id);
            // Must come before placeWindow, which sends the Size message whose kind is read from
            // this state.
            w->showState = want;
            // Changes only the rectangle and frame, taking the computed place without shifting it
            // onto the screen. Showing and activating are left to the next call.
            placeWindow(desk, id, 0, to, kNoZOrder | kNoActivate | kFrameChanged | kPlacedAsIs);
        }
        placeWindow(desk, id, 0, {},
                    kNoMove | kNoSize | kNoZOrder | kShowWindow |
                        (want == ShowState::Minimized ? kNoActivate : 0));
        // Last, so that the owner is back on the screen before the windows that belong to it.
        if (top && wasMinimized && want != ShowState::Minimized)
            showOwned(desk, id);
        return wasVisible;
    }
    case ShowCommand::Show:
    case ShowCommand::ShowNoActivate:
        if (!wasVisible)
            sendMessage(desk, id, MessageId::ShowWindow, 1);
        placeWindow(desk, id, 0, {},
                    kNoMove | kNoSize | kNoZOrder | kShowWindow |
                        (command == ShowCommand::ShowNoActivate ? kNoActivate : 0));
        return wasVisible;
    }
    return wasVisible;
}

// Applies a new rectangle, stacking and visibility in one step, as the flags allow; with kNoMove
// and kNoSize the rectangle passed is ignored. The old state is recorded first, since repainting
// and messages depend on the difference.
bool placeWindow(Desk& desk, WindowId id, WindowId insertAfter, const Rect& rect, PlaceFlags flags)
{
    Window* w = desk.windows.find(id);
    if (w == nullptr)
        return false;
    bool top = (w->flags & kChild) == 0;
    Rect oldRect = w->rect;
    Rect oldScreen = desk.windows.screenRect(id);
    Rect oldClient = clientArea(desk, *w);
    bool wasShown = desk.windows.isShown(id);

    Rect next = oldRect;
    if (!(flags & kNoMove))
        next = next.offset(rect.left - next.left, rect.top - next.top);
    if (!(flags & kNoSize)) {
        next.right = next.left + std::max(0, rect.width());
        next.bottom = next.top + std::max(0, rect.height());
    }
    // Only a call that moves or sizes a top-level window may shift it; showing or restacking it
    // leaves its place alone.
    if (top && (flags & (kNoMove | kNoSize)) != (kNoMove | kNoSize) && !(flags & kPlacedAsIs))
        next = keptOnScreen(desk, next);
    bool moved = next.left != oldRect.left || next.top != oldRect.top;
    bool sized = next.width() != oldRect.width() || next.height() != oldRect.height();
    w->rect = next;

    if (!(flags & kNoZOrder)) {
        if (insertAfter == kPlaceTop)
            raiseWithOwned(desk, id);
        else if (insertAfter == kPlaceBottom)
            desk.windows.lower(id);
        else
            desk.windows.placeBelow(id, insertAfter);
    }
    if (flags & kShowWindow)
        w->flags |= kVisible;
    if (flags & kHideWindow)
        w->flags &= ~kVisible;
    // The store has to match the new size before anything is invalidated or painted.
    if (top)
        resizeStore(*w);

    bool shown = desk.windows.isShown(id);
    bool changed =
        moved || sized || !(flags & kNoZOrder) || (flags & kFrameChanged) || shown != wasShown;
    if (changed) {
        // Both places are marked: the old one for what it uncovers, the new one for what it now
        // shows.
        markScreenDirty(desk, oldScreen);
        markScreenDirty(desk, desk.windows.screenRect(id));
    }
    if (shown && !wasShown) {
        invalidateTree(desk, id);
        repaintFrame(desk, id);
    } else if (shown && !(flags & kNoRedraw)) {
        Rect newClient = clientArea(desk, *w);
        bool wholeAgain =
            !top || (flags & kFrameChanged) ||
            (newClient.width() != oldClient.width() && (w->windowClass->flags & kRedrawOnWidth)) ||
            (newClient.height() != oldClient.height() && (w->windowClass->flags & kRedrawOnHeight));
        // A child has no store of its own to carry its pixels along, so the parent repaints the
        // old place and the child is drawn anew.
        if (!top && (moved || sized)) {
            invalidateParentUnder(desk, id, oldRect);
            invalidateTree(desk, id);
        } else if (wholeAgain && (sized || (flags & kFrameChanged))) {
            invalidateTree(desk, id);
        } else if (sized) {
            // Only the newly gained client area needs painting: from 300x200 to 400x200 that is
            // the strip from x 300 to 400. Shrinking leaves an empty region and repaints nothing.
            Region exposed(Rect{0, 0, newClient.width(), newClient.height()});
            exposed.subtract(Rect{0, 0, oldClient.width(), oldClient.height()});
            if (!exposed.empty())
                invalidateRegion(desk, id, exposed, true);
        }
        if (sized || (flags & kFrameChanged))
            repaintFrame(desk, id);
    } else if (!shown && wasShown && !top) {
        invalidateParentUnder(desk, id, oldRect);
    }
    if (!shown && wasShown)
        afterHidden(desk, id);

    if (sized || (flags & kFrameChanged && clientArea(desk, *w) != oldClient))
        sendSize(desk, id);
    // sendMove looks the window up itself, so it does no harm if the Size handler has destroyed
    // it.
    if (moved)
        sendMove(desk, id);
    // Showing or restacking activates, a plain move or resize does not. The window must still
    // exist after the messages above.
    if (top && shown && !(flags & kNoActivate) && ((flags & kShowWindow) || !(flags & kNoZOrder)) &&
        desk.windows.exists(id) && !ownsActive(desk, id))
        activateWindow(desk, id, ActivateState::Active);
    return true;
}

Rect keptOnScreen(const Desk& desk, const Rect& place)
{
    const Size screen = screenSize(desk);
    // The lower bound is applied last, so a window wider than the screen keeps its left edge
    // visible. On a screen 800 wide, a window of 300 at 600 moves to 500, and one of 1000 goes to
    // 0. The size never changes.
    int x = std::max(0, std::min(place.left, screen.width - place.width()));
    int y = std::max(0, std::min(place.top, screen.height - place.height()));
    return place.offset(x - place.left, y - place.top);
}

void activateWindow(Desk& desk, WindowId topLevel, ActivateState how)
{
    if (topLevel == desk.input.active || !desk.windows.exists(topLevel))
        return;
    WindowId old = desk.input.active;
    // Set before any message, so handlers see the new active window and a nested call for the same
    // one returns at once.
    desk.input.active = topLevel;
    desk.windows.find(topLevel)->activatedFrom = old;
    if (old != 0 && desk.windows.exists(old)) {
        sendMessage(desk, old, MessageId::Activate, std::uintptr_t(ActivateState::Inactive),
                    topLevel);
        repaintFrame(desk, old);
    }
    // The old window's handler may have destroyed the new one or activated another; that later
    // choice stands.
    if (!desk.windows.exists(topLevel) || desk.input.active != topLevel)
        return;
    raiseWithOwned(desk, topLevel);
    markScreenDirty(desk, desk.windows.screenRect(topLevel));
    repaintFrame(desk, topLevel);
    sendMessage(desk, topLevel, MessageId::Activate, std::uintptr_t(how), old);
    // A window that took the activation without taking the focus leaves nobody with it.
    if (desk.input.active == topLevel && desk.input.focus != 0 &&
        !desk.windows.isDescendant(desk.input.focus, topLevel))
        setFocus(desk, 0);
}

namespace {

// The topmost shown, enabled window that `owner` owns and that takes the activation.
WindowId topOwned(Desk& desk, WindowId owner)
{
    for (WindowId o : desk.windows.ownedBy(owner))
        if (canTakeActivation(desk, o) &&
            hostWindowKind(*desk.windows.find(o)) == HostWindowKind::Normal)
            return o;
    return 0;
}

} // namespace

WindowId activationTarget(Desk& desk, WindowId topLevel)
{
    const Window* w = desk.windows.find(topLevel);
    if (w == nullptr || w->parent != 0 || hostWindowKind(*w) != HostWindowKind::Normal)
        return 0;
    if (canTakeActivation(desk, topLevel))
        return topLevel;
    // A main window disabled by its dialog cannot take the activation itself, so a click meant for
    // it leads to the dialog.
    return topOwned(desk, topLevel);
}

// Goes from an owned window to its owner if that one can take the activation, otherwise to a
// window it owns; if neither is available, nothing changes.
void switchToOwnedOrOwner(Desk& desk, WindowId topLevel)
{
    const Window* w = desk.windows.find(topLevel);
    if (w == nullptr)
        return;
    WindowId to =
        w->owner != 0 && canTakeActivation(desk, w->owner) ? w->owner : topOwned(desk, topLevel);
    if (to != 0)
        activateWindow(desk, to, ActivateState::Active);
}

// Returns the window that had the focus, or 0 when asked for a window that does not exist. An id
// of 0 takes the focus from everyone.
WindowId setFocus(Desk& desk, WindowId id)
{
    WindowId previous = desk.input.focus;
    if (id != 0 && !desk.windows.exists(id))
        return 0;
    if (id == previous)
        return previous;
    if (id != 0) {
        WindowId top = desk.windows.topLevelOf(id);
        if (top != desk.input.active) {
            // The focus must lie in the active window, so the top-level window around it is
            // activated first.
            activateWindow(desk, top, ActivateState::Active);
            // The activation handler may already have put the focus here; going on would announce
            // it twice. If it put it elsewhere, that window is the one to be told of the loss.
            if (desk.input.focus == id)
                return previous;
            previous = desk.input.focus;
        }
    }
    if (previous != 0 && desk.windows.exists(previous))
        sendMessage(desk, previous, MessageId::KillFocus, id);
    desk.input.focus = id;
    if (Window* top = desk.windows.find(desk.windows.topLevelOf(id)))
        top->lastFocus = id;
    // Checked again, since the KillFocus handler may have destroyed the window.
    if (id != 0 && desk.windows.exists(id))
        sendMessage(desk, id, MessageId::SetFocus, previous);
    return previous;
}

WindowId setCapture(Desk& desk, WindowId id)
{
    WindowId previous = desk.input.capture;
    if (!desk.windows.exists(id))
        return previous;
    desk.input.capture = id;
    if (previous != 0 && previous != id)
        sendMessage(desk, previous, MessageId::CaptureChanged, 0, std::intptr_t(id));
    return previous;
}

void releaseCapture(Desk& desk)
{
    WindowId previous = desk.input.capture;
    // Cleared before the message, so a handler that releases the capture again finds nothing to
    // release.
    desk.input.capture = 0;
    if (previous != 0)
        sendMessage(desk, previous, MessageId::CaptureChanged, 0, 0);
}

bool enableWindow(Desk& desk, WindowId id, bool enable)
{
    Window* w = desk.windows.find(id);
    if (w == nullptr)
        return false;
    bool wasDisabled = (w->flags & kDisabled) != 0;
    // True when the window is already in the wanted state, for instance disabled and asked to be
    // disabled; no message is sent then.
    if (wasDisabled == !enable)
        return wasDisabled;
    if (enable)
        w->flags &= ~kDisabled;
    else
        w->flags |= kDisabled;
    if (!enable) {
        // As when it hides: the focus goes to the parent, which may pass it on (a dialog to
        // its next control); a top-level window keeps in mind where it was.
        if (desk.input.focus != 0 && desk.windows.isDescendant(desk.input.focus, id))
            setFocus(desk, w->parent);
        if (desk.input.capture != 0 && desk.windows.isDescendant(desk.input.capture, id))
            releaseCapture(desk);
    }
    sendMessage(desk, id, MessageId::Enable, enable ? 1 : 0);
    return wasDisabled;
}

// The text goes through the window's procedure, so a control can handle it in its own way. The
// pointer is good only during the call.
void setWindowText(Desk& desk, WindowId id, const std::string& utf8)
{
    sendMessage(desk, id, MessageId::SetText, 0, reinterpret_cast<std::intptr_t>(utf8.c_str()));
}

std::string windowText(Desk& desk, WindowId id)
{
    std::string text;
    // Unlike SetText, which passes characters, this passes the address of a std::string for the
    // procedure to fill; if none does, the result is empty.
    sendMessage(desk, id, MessageId::GetText, 0, reinterpret_cast<std::intptr_t>(&text));
    return text;
}

// Child windows are ignored. The menu attached before is only replaced, not destroyed.
void setMenuBar(Desk& desk, WindowId id, std::uint32_t menu)
{
    Window* w = desk.windows.find(id);
    if (w == nullptr || (w->flags & kChild))
        return;
    Rect before = clientArea(desk, *w);
    w->menu = menu;
    placeWindow(desk, id, 0, {}, kNoMove | kNoSize | kNoZOrder | kNoActivate | kFrameChanged);
    // The bar changes the client area without changing the window, which placeWindow, seeing
    // the bar already there, cannot tell: the window hears of its new size here, once.
    if (const Window* now = desk.windows.find(id); now && clientArea(desk, *now) != before)
        sendSize(desk, id);
}

void requestClose(Desk& desk)
{
    // The program's own window: unowned, and no window the desk shows beside the program.
    auto programs = [&](WindowId id) {
        const Window* w = desk.windows.find(id);
        return w->owner == 0 && !(w->windowClass->flags & kBesideTheProgram);
    };
    // The active window is preferred if it is the program's own; with a dialog or the help viewer
    // active, the first matching top-level window is taken.
    WindowId target = desk.input.active;
    if (target == 0 || !programs(target)) {
        target = 0;
        for (WindowId top : desk.windows.topLevels()) {
            if (programs(top)) {
                target = top;
                break;
            }
        }
    }
    if (target != 0)
        postMessage(desk, target, MessageId::SysCommand, std::uintptr_t(SysCommandKind::Close), 0);
}

} // namespace desk
