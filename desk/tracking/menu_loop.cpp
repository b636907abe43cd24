/*
 * Tracks open menus in a nested message loop that takes the keyboard and mouse until something is
 * chosen or the menu is dismissed. The open menus form a stack of levels, with the bar or the
 * window menu's pop-up at the bottom and the deepest sub-menu on top. Each level keeps its
 * rectangles in screen coordinates for hit testing, while the selection lives in the menu itself,
 * where the painting code reads it. The tracking functions check the window, construct the loop,
 * open or select something and then call run, which closes everything and posts the chosen command
 * to the owner.
 */
#include "desk/tracking/menu_loop.h"

#include <optional>
#include <utility>

#include "desk/compositor.h"
#include "desk/desk.h"
#include "desk/event_loop.h"
#include "desk/frame.h"
#include "desk/input_router.h"
#include "desk/update.h"
#include "desk/window_manager.h"

namespace desk {

namespace {

constexpr const char* kPopupClass = "MenuPopup";

void drawPopup(Desk& desk, WindowId id)
{
    // The pop-up window carries only its menu's id, so both are looked up at each drawing, and
    // nothing is drawn once either has gone.
    Window* w = desk.windows.find(id);
    const Menu* menu = w ? desk.menus.find(MenuId(w->userData)) : nullptr;
    if (menu == nullptr)
        return;
    // The whole pop-up is redrawn each time, whatever part was asked for, because a change of
    // selection touches more than one row.
    Region all(w->store.bounds());
    Painter painter(w->store, {0, 0}, all);
    frameTheme(desk).paintPopup(painter, *menu, mnemonicMarker(desk));
    markStoreDirty(desk, id, all);
}

std::intptr_t popupProcedure(WindowId id, const Message& m)
{
    Desk& desk = current();
    switch (m.id) {
    case MessageId::Paint:
        // Marks the window as painted before drawing, so that the request for painting is settled
        // even when the menu has gone and nothing is drawn.
        validate(desk, id);
        drawPopup(desk, id);
        return 0;
    case MessageId::HitTest: return std::intptr_t(HitCode::Client);
    // The owner has to stay the active window: run() ends as soon as the activation moves, so a
    // click that activated the pop-up would close the menu.
    case MessageId::MouseActivate: return std::intptr_t(MouseActivation::NoActivate);
    default: return 0;
    }
}

void ensurePopupClass(Desk& desk)
{
    // Each loop passes through here, but the class needs registering just once per desk.
    if (findClass(desk, kPopupClass) != nullptr)
        return;
    WindowClass c;
    c.name = kPopupClass;
    c.procedure = popupProcedure;
    c.pointer = 0;
    registerClass(desk, std::move(c));
}

// Grayed items count as selectable, separators do not. An empty menu, or one of separators alone,
// gives -1.
int firstSelectable(const Menu& menu)
{
    for (std::size_t i = 0; i < menu.items.size(); ++i)
        if (!menu.items[i].separator)
            return int(i);
    return -1;
}

// The next item after `from` in direction `step` that can be selected, wrapping round; from
// nothing, the first or the last.
int nextSelectable(const Menu& menu, int from, int step)
{
    int n = int(menu.items.size());
    // The starting points sit one step before the wanted item. With 5 items and nothing selected,
    // stepping down goes from -1 to 0, and stepping up goes from 0 to (0 - 1 + 5) % 5 = 4.
    int i = from >= 0 ? from : (step > 0 ? -1 : 0);
    // At most n steps, so a lone item comes back to itself and a menu of separators ends the
    // search. With no items the body never runs, which also avoids a remainder by zero.
    for (int k = 0; k < n; ++k) {
        i = (i + step + n) % n;
        if (!menu.items[std::size_t(i)].separator)
            return i;
    }
    return -1;
}

// One tracking session. The constructor raises the nested loop count and takes the capture, and
// finish(), reached through run(), gives both back, so an object that is constructed must also be
// run.
class MenuLoop {
public:
    // For a bar, level 0 is made here from the owner's frame, so the owner must exist. For a
    // window menu the levels stay empty until showPopup adds the first, and one of the show
    // functions has to come before run().
    MenuLoop(Desk& desk, WindowId owner, MenuId menu, bool system)
        : desk_(desk), owner_(owner), system_(system), bar_(!system), root_(menu)
    {
        ensurePopupClass(desk);
        ++desk_.nestedLoops;
        setCapture(desk_, owner_);
        Level first;
        first.menu = menu;
        if (bar_) {
            const Window* w = desk_.windows.find(owner_);
            Rect at = desk_.windows.screenRect(owner_);
            Rect bar = frameParts(desk_, *w).menuBar;
            first.rect = bar.offset(at.left, at.top);
            // Empty rectangles are kept too, so that a rectangle's index is also the index of its
            // menu item.
            if (const Menu* m = desk_.menus.find(menu))
                for (const Rect& r : frameTheme(desk_).menuBarLayout(*m, bar, marker()))
                    first.items.push_back(r.empty() ? r : r.offset(at.left, at.top));
            levels_.push_back(std::move(first));
        }
        // Sent once the bar's level is in place, and before any title is selected or opened.
        sendMessage(desk_, owner_, MessageId::InitMenu, menu);
    }

    // The window menu's own pop-up, at `at` on the screen; a press on the icon holds the
    // button down, the keyboard selects the first item. A second press on the icon soon after
    // the first is a double click, which closes the window.
    void showWindowMenu(Point at, bool byMouse, const Rect& icon)
    {
        buttonDown_ = byMouse;
        if (byMouse) {
            // Remembered for onMouse, which compares the next press with this place and time.
            icon_ = icon;
            openedAt_ = desk_.clock.now();
        }
        // The second word is 1 for the window menu and 0 for a program's own, as in open().
        sendMessage(desk_, owner_, MessageId::InitMenuPopup, root_, packWords(0, 1));
        showPopup(root_, at, {});
        if (!byMouse)
            selectFirstOf(0);
    }

    // The window menu at a point, the button already up: nothing selected yet.
    void showWindowMenuAt(Point at)
    {
        sendMessage(desk_, owner_, MessageId::InitMenuPopup, root_, packWords(0, 1));
        showPopup(root_, at, {});
    }

    // A title that is a command rather than a pop-up is chosen by the keyboard at once.
    void openTitle(int title, bool byMouse, bool selectFirst)
    {
        buttonDown_ = byMouse;
        // The selection must come first, because open() works on whatever item is highlighted.
        highlight(0, title, byMouse);
        // With the mouse, a command title waits for the button to come up over it, which onMouse
        // handles; open() does nothing for such a title.
        if (!byMouse && menuAt(0)->items[std::size_t(title)].popup == 0)
            choose(menuAt(0)->items[std::size_t(title)]);
        else
            open(0, selectFirst);
    }

    // Leaves the pop-up closed: the arrow keys can walk along the bar first, and Down, Up or Enter
    // then opens the title.
    void selectTitle(int title) { highlight(0, title, false); }

    void run()
    {
        // A menu is its window's while that window is active: when another window takes the
        // activation (the help a hook asked for), the menu closes, as on the platforms.
        const WindowId active = desk_.input.active;
        // Tested before each message, because handling the last one may have destroyed the owner
        // or moved the activation.
        while (!done_ && desk_.windows.exists(owner_) && desk_.input.active == active) {
            Message m;
            if (!getMessage(desk_, m)) {
                postQuit(desk_, int(m.first)); // for the loop that waits for it
                break;
            }
            // A message the filter takes is finished with; the menu does not see it.
            if (filterMessage(desk_, m, FilterContext::Menu))
                continue;
            // Keyboard and mouse messages stop here and reach no window. The others are dispatched
            // as usual, so painting and timers go on behind the open menu.
            if (isKeyboard(m.id))
                onKey(m);
            else if (isMouse(m.id))
                onMouse(m);
            else
                dispatchMessage(desk_, m);
        }
        // Every way out of the loop comes through here, including a quit and a destroyed owner.
        finish();
    }

private:
    // One open menu. Levels are pushed as sub-menus open and popped as they close, so the index is
    // the depth.
    struct Level {
        MenuId menu = 0;
        WindowId popup = 0; // 0: the bar
        Rect rect;          // on the screen
        // On the screen like `rect`, one for each menu item in the same order.
        std::vector<Rect> items;
    };

    // Looked up by id at each use, since the owner's code runs during the messages sent from here
    // and may destroy a menu; the result can be null.
    Menu* menuAt(std::size_t level) { return desk_.menus.find(levels_[level].menu); }
    char32_t marker() const { return mnemonicMarker(desk_); }
    // True while the bar is being walked with no pop-up open. For a window menu it is always
    // false.
    bool onBar() const { return bar_ && levels_.size() == 1; }
    std::size_t top() const { return levels_.size() - 1; }

    void redraw(std::size_t level)
    {
        // A pop-up has its own window to draw in; the bar is part of the owner's frame, which is
        // repainted as a whole.
        if (levels_[level].popup != 0)
            drawPopup(desk_, levels_[level].popup);
        else
            repaintFrame(desk_, owner_);
    }

    void notifySelect(std::size_t level, int index, bool byMouse)
    {
        const MenuItem& item = menuAt(level)->items[std::size_t(index)];
        MenuSelectFlags flags = kSelectHighlighted;
        if (byMouse)
            flags |= kSelectByMouse;
        if (system_)
            flags |= kSelectSystem;
        if (item.checked)
            flags |= kSelectChecked;
        if (item.grayed)
            flags |= kSelectGrayed;
        if (item.separator)
            flags |= kSelectSeparator;
        int named = item.id;
        if (item.popup != 0) {
            flags |= kSelectPopup;
            named = index; // a pop-up is told by its position
        }
        // The item and its flags share the first parameter and the menu goes in the second. The
        // third title, if it opens a pop-up, is reported as 2 whatever its id.
        sendMessage(desk_, owner_, MessageId::MenuSelect, std::uintptr_t(packWords(named, flags)),
                    std::intptr_t(levels_[level].menu));
    }

    // Selects an item of a level; what was open below the old one closes.
    void highlight(std::size_t level, int index, bool byMouse)
    {
        Menu* menu = menuAt(level);
        // Staying on the same item does nothing: its sub-menu remains open and the owner is not
        // told again.
        if (menu == nullptr || menu->highlighted == index)
            return;
        closeFrom(level + 1);
        menu->highlighted = index;
        redraw(level);
        // An index of -1 clears the selection without a message, as there is no item to report.
        if (index >= 0)
            notifySelect(level, index, byMouse);
    }

    void selectFirstOf(std::size_t level)
    {
        if (const Menu* menu = menuAt(level))
            highlight(level, firstSelectable(*menu), false);
    }

    // Opens the sub-menu of the selected item of `level`.
    void open(std::size_t level, bool selectFirst)
    {
        const Menu* menu = menuAt(level);
        if (menu == nullptr || menu->highlighted < 0)
            return;
        int index = menu->highlighted;
        const MenuItem& item = menu->items[std::size_t(index)];
        if (item.popup == 0 || item.grayed)
            return;
        // Copied before the message below, whose handler may change the menu that `item` refers
        // to.
        MenuId sub = item.popup;
        // Closes a sub-menu left open at this level, so that the new one lands directly above it
        // in the stack.
        closeFrom(level + 1);
        // Sent before the pop-up is measured, so that changes the owner makes to the sub-menu now
        // are part of its size and layout.
        sendMessage(desk_, owner_, MessageId::InitMenuPopup, sub,
                    packWords(index, system_ ? 1 : 0));
        // The handler may have destroyed the window or the sub-menu, so both are checked again.
        if (!desk_.windows.exists(owner_) || desk_.menus.find(sub) == nullptr)
            return;
        const Rect& anchor = levels_[level].items[std::size_t(index)];
        int overlap = frameTheme(desk_).popupOverlap();
        // From the bar, the pop-up hangs under its title. From a pop-up, it overlaps its parent:
        // with an overlap of 3, a parent ending at 200 and an item at 50 put it at 197, 47.
        Point at = levels_[level].popup == 0
                       ? Point{anchor.left, levels_[level].rect.bottom}
                       : Point{levels_[level].rect.right - overlap, anchor.top - overlap};
        showPopup(sub, at, levels_[level].popup == 0 ? Rect{} : levels_[level].rect);
        if (selectFirst)
            selectFirstOf(top());
    }

    // A pop-up on the screen at `at`, kept on the screen: a sub-menu that would run off the
    // right opens to the left of its parent instead.
    void showPopup(MenuId menu, Point at, const Rect& parent)
    {
        const Menu* m = desk_.menus.find(menu);
        const FrameTheme& theme = frameTheme(desk_);
        Size size = theme.popupSize(*m, marker());
        const Size screen = screenSize(desk_);
        // With a screen 640 wide and a pop-up 100 wide at 600, an empty parent slides it left to
        // 540. A sub-menu whose parent begins at 550, with an overlap of 3, goes to 550 - 100 + 3
        // = 453.
        if (at.x + size.width > screen.width)
            at.x = parent.empty() ? screen.width - size.width
                                  : parent.left - size.width + theme.popupOverlap();
        if (at.y + size.height > screen.height)
            at.y = screen.height - size.height;
        // Done last, so that a menu larger than the screen still shows its top left corner.
        at = {std::max(0, at.x), std::max(0, at.y)};
        CreateParams p;
        p.className = kPopupClass;
        p.flags = kPopup;
        p.x = at.x;
        p.y = at.y;
        p.width = size.width;
        p.height = size.height;
        p.parent = owner_;
        WindowId popup = createWindow(desk_, p);
        if (popup == 0)
            return;
        // Set before the window is shown, because drawPopup finds the menu through it.
        desk_.windows.find(popup)->userData = std::intptr_t(menu);
        // Shown without activation, as a change of the active window would end run().
        showWindow(desk_, popup, ShowCommand::ShowNoActivate);
        drawPopup(desk_, popup);
        Level level{menu, popup, Rect::fromSize(at.x, at.y, size.width, size.height), {}};
        // The theme lays out items from the pop-up's own corner; hit testing needs them on the
        // screen.
        for (const Rect& r : theme.popupLayout(*m, marker()))
            level.items.push_back(r.offset(at.x, at.y));
        levels_.push_back(std::move(level));
    }

    // Closes the pop-ups at this level and above, deepest first. The bar has no window and stops
    // the loop, so closeFrom(0) leaves the bar's level in place.
    void closeFrom(std::size_t level)
    {
        while (levels_.size() > level && levels_.back().popup != 0) {
            // Taken off the stack before its window is destroyed, so that whatever the destruction
            // sets off no longer finds this level.
            Level last = std::move(levels_.back());
            levels_.pop_back();
            // The selection is stored in the menu and outlives the pop-up; left alone, it would
            // show when the menu is next opened.
            if (Menu* menu = desk_.menus.find(last.menu))
                menu->highlighted = -1;
            if (desk_.windows.exists(last.popup))
                destroyWindow(desk_, last.popup);
        }
    }

    void choose(const MenuItem& item)
    {
        // Items that cannot be chosen are ignored and the menu stays open.
        if (item.separator || item.popup != 0 || item.grayed)
            return;
        // Only noted here; finish() posts it once the menus are closed.
        command_ = item.id;
        done_ = true;
    }

    // Moves along the bar, opening the title reached when a pop-up was open.
    void stepBar(int step, bool reopen)
    {
        const Menu* bar = menuAt(0);
        int next = nextSelectable(*bar, bar->highlighted, step);
        if (next < 0)
            return;
        // This also closes the old title's pop-up, so whether to open the next one is left to
        // `reopen`.
        highlight(0, next, false);
        if (reopen)
            open(0, true);
    }

    void onKey(const Message& m)
    {
        if (m.id == MessageId::Char || m.id == MessageId::SysChar) {
            onCharacter(char32_t(m.first));
            return;
        }
        if (m.id != MessageId::KeyDown && m.id != MessageId::SysKeyDown)
            return;
        auto key = Key(m.first);
        const Menu* menu = menuAt(top());
        if (menu == nullptr)
            return;
        // Null while nothing is selected; the cases below test for it.
        const MenuItem* item =
            menu->highlighted >= 0 ? &menu->items[std::size_t(menu->highlighted)] : nullptr;
        switch (key) {
        case Key::Escape:
            // Goes back one level at a time. From a title's pop-up, the first Escape returns to
            // the bar and the second ends tracking; the window menu's first pop-up is level 0 and
            // ends at once.
            if (top() == 0)
                done_ = true;
            else
                closeFrom(top());
            return;
        case Key::Alt: done_ = true; return;
        // With a bar, level 1 is a title's pop-up and level 2 its sub-menu. Left closes a
        // sub-menu, but from level 1 it moves to the previous title and opens that. Without a bar,
        // sub-menus start at level 1, and Left does nothing in the first pop-up.
        case Key::Left:
            if (onBar())
                stepBar(-1, false);
            else if (top() >= 2 || (!bar_ && top() >= 1))
                closeFrom(top());
            else if (bar_)
                stepBar(-1, true);
            return;
        // A sub-menu under the selection is opened first; from any other item Right goes on to the
        // next title, when there is a bar.
        case Key::Right:
            if (onBar())
                stepBar(1, false);
            else if (item && item->popup != 0 && !item->grayed)
                open(top(), true);
            else if (bar_)
                stepBar(1, true);
            return;
        case Key::Up:
        case Key::Down:
            // On the bar, Up and Down both open the selected title with its first item selected.
            if (onBar())
                open(0, true);
            else
                highlight(top(),
                          nextSelectable(*menu, menu->highlighted, key == Key::Down ? 1 : -1),
                          false);
            return;
        case Key::Enter:
            if (item && item->popup != 0)
                open(top(), true);
            else if (item)
                choose(*item);
            return;
        default: break;
        }
        if (key == functionKey(10)) {
            done_ = true;
            return;
        }
        // A plain key press can name a mnemonic too. Alt is taken out of the modifiers, so a
        // letter pressed with Alt is looked up as the letter alone.
        if (char32_t c = characterOf(key, Modifiers(m.second) & ~kAlt))
            onCharacter(c);
    }

    // A mnemonic: opens what it names, or chooses it when it is the only item with it.
    void onCharacter(char32_t c)
    {
        const Menu* menu = menuAt(top());
        if (menu == nullptr)
            return;
        // The search begins after the selected item, so pressing the letter again moves on to the
        // next item that shares it.
        int index = findMnemonic(*menu, c, marker(), menu->highlighted);
        if (index < 0)
            return;
        // On the bar the first match opens at once, even if other titles share the letter.
        if (onBar()) {
            openTitle(index, false, true);
            return;
        }
        // Searching on from the match leads back to it only when nothing else has the letter. If
        // items 1 and 4 share it and 1 is selected, the first search gives 4 and this one gives 1,
        // so item 4 is selected but not chosen.
        bool alone = findMnemonic(*menu, c, marker(), index) == index;
        highlight(top(), index, false);
        // Fetched again because highlight() sends MenuSelect, and the owner's handler may have
        // changed the items.
        const MenuItem& item = menuAt(top())->items[std::size_t(index)];
        if (!alone)
            return;
        if (item.popup != 0)
            open(top(), true);
        else
            choose(item);
    }

    // Gives the level and the item under a point. The deepest level is tried first because
    // sub-menus overlap their parents. An item of -1 means inside a menu but on no item, as on its
    // border; a level of -1 means outside them all.
    std::pair<int, int> hit(Point p) const
    {
        for (std::size_t level = levels_.size(); level-- > 0;) {
            const Level& l = levels_[level];
            if (!l.rect.contains(p))
                continue;
            for (std::size_t i = 0; i < l.items.size(); ++i)
                if (l.items[i].contains(p))
                    return {int(level), int(i)};
            return {int(level), -1};
        }
        return {-1, -1};
    }

    void onMouse(const Message& m)
    {
        bool down = m.id == MessageId::LeftButtonDown || m.id == MessageId::LeftButtonDoubleClick;
        bool up = m.id == MessageId::LeftButtonUp;
        if (m.id != MessageId::MouseMove && !down && !up)
            return;
        if (down)
            buttonDown_ = true;
        if (up)
            buttonDown_ = false;
        // `icon_` stays empty unless a press on the icon opened the menu, so a menu opened by key
        // or at a point cannot be closed this way.
        if (down && icon_.contains(m.pointer) && Millis(m.time) - openedAt_ <= kDoubleClickTime) {
            command_ = windowMenuId(SysCommandKind::Close);
            done_ = true;
            return;
        }
        auto [level, index] = hit(m.pointer);
        if (level < 0) {
            if (down)
                done_ = true; // a press anywhere else closes the menu, and goes no further
            return;
        }
        auto l = std::size_t(level);
        Menu* menu = menuAt(l);
        if (menu == nullptr)
            return;
        if (bar_ && l == 0) {
            // On the empty part of the bar a press ends tracking, while mere movement changes
            // nothing.
            if (index < 0 || menu->items[std::size_t(index)].separator) {
                if (down)
                    done_ = true;
                return;
            }
            // Hides the method of the same name, which is why the calls below are written with
            // this->.
            bool open = levels_.size() > 1;
            // Releasing the press that opened a pop-up also comes here, but choose() ignores items
            // with pop-ups, so the menu stays open.
            if (up && menu->highlighted == index) {
                choose(menu->items[std::size_t(index)]); // a title that is a command
            } else if (down && open && menu->highlighted == index) {
                done_ = true; // a second press on an open title closes it
            } else if ((down || open || buttonDown_) && menu->highlighted != index) {
                // Once a pop-up is open or the button is held, sliding along the bar switches from
                // title to title without another press.
                highlight(0, index, true);
                this->open(0, false);
            } else if (down && !open) {
                // Reached when the title was already selected, for instance by the keyboard, but
                // its pop-up was closed.
                this->open(0, false);
            }
            return;
        }
        // A border or a separator in a pop-up neither closes the menu nor changes the selection.
        if (index < 0 || menu->items[std::size_t(index)].separator)
            return;
        const MenuItem& item = menu->items[std::size_t(index)];
        // Items are chosen on release, so a click works as well as pressing on a title, dragging
        // down and letting go. Grayed items and sub-menus stay open under it.
        if (up) {
            choose(item);
            return;
        }
        if (menu->highlighted != index) {
            highlight(l, index, true);
            if (item.popup != 0)
                open(l, false);
        }
    }

    void finish()
    {
        closeFrom(0);
        if (bar_) {
            // closeFrom() stops at the bar, so its selection is cleared here, before the frame is
            // repainted without it.
            if (Menu* bar = desk_.menus.find(root_))
                bar->highlighted = -1;
            repaintFrame(desk_, owner_);
        }
        // Released only while the owner still holds it, as another window may have taken the
        // capture meanwhile.
        if (desk_.input.capture == owner_)
            releaseCapture(desk_);
        // Lowered before the early return, so the count stays right even when the owner has been
        // destroyed.
        --desk_.nestedLoops;
        if (!desk_.windows.exists(owner_))
            return;
        // Tells the owner that the menu has closed, whether or not a command follows.
        sendMessage(desk_, owner_, MessageId::MenuSelect, std::uintptr_t(packWords(0, kMenuClosed)),
                    0);
        if (!command_)
            return;
        // Posted, not sent, so that the command is handled after tracking has ended. Ids in the
        // window menu are one above the system command's value, so the 1 is taken off again.
        if (system_)
            postMessage(desk_, owner_, MessageId::SysCommand, std::uintptr_t(*command_ - 1));
        else
            postMessage(desk_, owner_, MessageId::Command, std::uintptr_t(packWords(*command_, 0)));
    }

    Desk& desk_;
    WindowId owner_;
    bool system_;
    bool bar_;
    MenuId root_;
    std::vector<Level> levels_;
    bool done_ = false;
    // Lets a drag that started on the bar open the titles it passes over.
    bool buttonDown_ = false;
    // Empty until something is chosen, which keeps a command whose id is 0 apart from no choice at
    // all.
    std::optional<int> command_;
    Rect icon_; // on the screen, while a press on it opened the window menu
    Millis openedAt_ = 0;
};

// A child window does not count as having a bar, whatever its menu field holds, and a minimised or
// hidden window has none to track.
bool hasBar(Desk& desk, WindowId window)
{
    const Window* w = desk.windows.find(window);
    return w && !(w->flags & kChild) && w->showState != ShowState::Minimized &&
           desk.menus.find(w->menu) != nullptr && desk.windows.isShown(window);
}

} // namespace

void trackMenuBarPress(Desk& desk, WindowId window, Point screen)
{
    if (!hasBar(desk, window))
        return;
    const Window* w = desk.windows.find(window);
    Rect at = desk.windows.screenRect(window);
    Rect bar = frameParts(desk, *w).menuBar;
    std::vector<Rect> titles =
        frameTheme(desk).menuBarLayout(*desk.menus.find(w->menu), bar, mnemonicMarker(desk));
    for (std::size_t i = 0; i < titles.size(); ++i) {
        // The layout is relative to the window and the press is on the screen, so each title is
        // moved first. A press on the bar beside the titles starts nothing.
        if (titles[i].offset(at.left, at.top).contains(screen)) {
            MenuLoop loop(desk, window, w->menu, false);
            loop.openTitle(int(i), true, false);
            loop.run();
            return;
        }
    }
}

void trackMenuBarKey(Desk& desk, WindowId window, char32_t mnemonic)
{
    const Window* minimized = desk.windows.find(window);
    // A mnemonic of 0 stands for the menu key pressed alone.
    if (mnemonic == 0 && minimized && minimized->showState == ShowState::Minimized) {
        trackWindowMenu(desk, window, false); // a minimised window shows only its title
        return;
    }
    if (!hasBar(desk, window))
        return;
    const Window* w = desk.windows.find(window);
    const Menu& bar = *desk.menus.find(w->menu);
    // A negative result means no title to select or no match for the letter, and no loop is
    // started.
    int title =
        mnemonic == 0 ? firstSelectable(bar) : findMnemonic(bar, mnemonic, mnemonicMarker(desk));
    if (title < 0)
        return;
    MenuLoop loop(desk, window, w->menu, false);
    // The key alone just selects the first title, while a letter opens its title with the first
    // item selected.
    if (mnemonic == 0)
        loop.selectTitle(title);
    else
        loop.openTitle(title, false, true);
    loop.run();
}

namespace {

bool hasWindowMenu(Desk& desk, WindowId window)
{
    const Window* w = desk.windows.find(window);
    return w != nullptr && (w->flags & kSystemMenu) && desk.windows.isShown(window);
}

} // namespace

void trackWindowMenuAt(Desk& desk, WindowId window, Point screen)
{
    if (!hasWindowMenu(desk, window))
        return;
    // Built anew for each use, so that its grayed items match the window's present state.
    MenuId menu = makeWindowMenu(desk, window);
    {
        // The inner block ends the loop object before its menu is destroyed. The chosen command
        // has been posted as a number by then and no longer needs the menu.
        MenuLoop loop(desk, window, menu, true);
        loop.showWindowMenuAt(screen);
        loop.run();
    }
    desk.menus.destroy(menu);
}

void trackWindowMenu(Desk& desk, WindowId window, bool byMouse)
{
    if (!hasWindowMenu(desk, window))
        return;
    const Window* w = desk.windows.find(window);
    Rect at = desk.windows.screenRect(window);
    FrameParts parts = frameParts(desk, *w);
    // Just under the caption and inside the left border, turned from window to screen coordinates.
    Point where{at.left + parts.border, at.top + parts.caption.bottom};
    if (w->showState == ShowState::Minimized)
        where = {at.left, at.top}; // kept on the screen, so it opens above
    MenuId menu = makeWindowMenu(desk, window);
    {
        MenuLoop loop(desk, window, menu, true);
        loop.showWindowMenu(where, byMouse, parts.icon.offset(at.left, at.top));
        loop.run();
    }
    desk.menus.destroy(menu);
}

Rect menuItemRect(Desk& desk, WindowId window, MenuId menu, int position)
{
    const Menu* m = desk.menus.find(menu);
    const Window* w = desk.windows.find(window);
    // An unknown menu or window, or a position outside the items, gives an empty rectangle.
    if (m == nullptr || w == nullptr || position < 0 || std::size_t(position) >= m->items.size())
        return {};
    const FrameTheme& theme = frameTheme(desk);
    char32_t marker = mnemonicMarker(desk);
    // The window's own bar has a layout at any time, whether or not it is being tracked.
    if (w->menu == menu && !(w->flags & kChild)) {
        Rect at = desk.windows.screenRect(window);
        Rect bar = frameParts(desk, *w).menuBar;
        return theme.menuBarLayout(*m, bar, marker)[std::size_t(position)].offset(at.left, at.top);
    }
    // Any other menu has a place only while it is open, so its pop-up window is looked for by the
    // menu id it carries. A closed menu gives an empty rectangle.
    for (WindowId top : desk.windows.topLevels()) {
        const Window* popup = desk.windows.find(top);
        if (popup->windowClass->name == kPopupClass && popup->userData == std::intptr_t(menu))
            return theme.popupLayout(*m, marker)[std::size_t(position)].offset(popup->rect.left,
                                                                               popup->rect.top);
    }
    return {};
}

// The caller owns the new menu and must destroy it. An unknown window still gets a valid, empty
// menu.
MenuId makeWindowMenu(Desk& desk, WindowId window)
{
    const Window* w = desk.windows.find(window);
    MenuId id = desk.menus.create(true);
    Menu& menu = *desk.menus.find(id);
    if (w == nullptr)
        return id;
    bool normal = w->showState == ShowState::Normal;
    bool boxes = (w->flags & (kMinimizeBox | kMaximizeBox)) != 0;
    for (const WindowMenuItem& item : desk.dialect.windowMenu) {
        if (item.separator) {
            menu.items.push_back({"", 0, 0, false, false, true});
            continue;
        }
        // What only a window with a box can do is not offered by one without.
        bool needsBox =
            item.command != SysCommandKind::Move && item.command != SysCommandKind::Close;
        // Left out altogether, unlike a command that is merely unavailable now, which is added
        // grayed below.
        if (needsBox && !boxes)
            continue;
        bool enabled = true;
        switch (item.command) {
        // There is something to restore only from a minimised or maximised state.
        case SysCommandKind::Restore: enabled = !normal; break;
        // A maximised window with boxes cannot be moved; one without boxes keeps Move in any
        // state.
        case SysCommandKind::Move: enabled = !boxes || w->showState != ShowState::Maximized; break;
        case SysCommandKind::Size: enabled = normal && (w->flags & kSizingFrame); break;
        // Having either box brings in both commands, but each is enabled by its own: a window with
        // just a minimise box shows Maximize grayed.
        case SysCommandKind::Minimize:
            enabled = w->showState != ShowState::Minimized && (w->flags & kMinimizeBox);
            break;
        case SysCommandKind::Maximize:
            enabled = w->showState != ShowState::Maximized && (w->flags & kMaximizeBox);
            break;
        case SysCommandKind::Close: break;
        }
        menu.items.push_back({item.text, windowMenuId(item.command), 0, false, !enabled, false});
    }
    return id;
}

} // namespace desk
