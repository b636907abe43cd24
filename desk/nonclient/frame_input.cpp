/*
 * Turns presses on the frame and the menu keys into tracking loops or system commands. The mouse
 * functions choose by hit code and show state. The key functions act on the top-level window and
 * share desk.input.altPressed: menuKeyDown notes where Alt went down, any other key clears it, and
 * menuKeyUp opens the bar only if it still matches.
 */
#include "desk/nonclient/frame_input.h"

#include "desk/desk.h"
#include "desk/message_sending.h"
#include "desk/tracking/menu_loop.h"
#include "desk/tracking/move_size_loop.h"

namespace desk {

namespace {

bool isSizingGrip(HitCode hit)
{
    // Relies on the border and corner codes standing in one unbroken run from Left to BottomRight
    // in HitCode.
    return hit >= HitCode::Left && hit <= HitCode::BottomRight;
}

} // namespace

void framePress(Desk& desk, WindowId id, HitCode hit, Point screen)
{
    const Window* w = desk.windows.find(id);
    if (w == nullptr)
        return;
    bool normal = w->showState == ShowState::Normal;
    // A minimised window can still be dragged by its title bar, while sizing needs the normal
    // state and a sizing frame.
    if (hit == HitCode::Caption && w->showState != ShowState::Maximized)
        trackFrame(desk, id, hit, screen, false);
    else if (isSizingGrip(hit) && normal && (w->flags & kSizingFrame))
        trackFrame(desk, id, hit, screen, false);
    else if (boxCommand(*w, hit))
        trackBox(desk, id, hit);
    else if (hit == HitCode::SystemMenu)
        trackWindowMenu(desk, id, true);
    else if (hit == HitCode::Menu)
        trackMenuBarPress(desk, id, screen);
}

void frameDoubleClick(Desk& desk, WindowId id, HitCode hit, Point screen)
{
    const Window* w = desk.windows.find(id);
    if (w == nullptr)
        return;
    std::optional<SysCommandKind> kind;
    // Restore is tried before Maximize, so a maximised or minimised window is restored even
    // without a maximise box.
    if (hit == HitCode::SystemMenu)
        kind = SysCommandKind::Close;
    else if (hit == HitCode::Caption && w->showState != ShowState::Normal)
        kind = SysCommandKind::Restore;
    else if (hit == HitCode::Caption && (w->flags & kMaximizeBox))
        kind = SysCommandKind::Maximize;
    // Sent as a message so that the window's procedure sees the command first. A normal window's
    // title bar without a maximise box does nothing.
    if (kind)
        sendMessage(desk, id, MessageId::SysCommand, std::uintptr_t(*kind));
    else if (hit != HitCode::Caption)
        framePress(desk, id, hit, screen); // the boxes, borders and menus take it as a press
}

void frameRightClick(Desk& desk, WindowId id, HitCode hit, Point screen)
{
    if (desk.dialect.titleBarRightClickMenu &&
        (hit == HitCode::Caption || hit == HitCode::SystemMenu))
        trackWindowMenuAt(desk, id, screen);
}

void moveOrSizeByKeys(Desk& desk, WindowId id, bool size)
{
    const Window* w = desk.windows.find(id);
    if (w == nullptr || w->showState == ShowState::Maximized)
        return;
    // Sizing has stricter terms than moving, which a minimised window also allows.
    if (size && (w->showState != ShowState::Normal || !(w->flags & kSizingFrame)))
        return;
    trackFrame(desk, id, size ? HitCode::BottomRight : HitCode::Caption, desk.input.pointer.at,
               true);
}

void menuKeyDown(Desk& desk, WindowId id, Key key, Modifiers modifiers)
{
    WindowId top = desk.windows.topLevelOf(id);
    // Alt alone opens the bar when it comes up again with no other key in between.
    desk.input.altPressed = key == Key::Alt ? top : 0;
    // F10 acts on the press itself, and only without Shift, Control or Alt; the 0 stands for no
    // letter.
    if (key == functionKey(10) && !(modifiers & (kShift | kControl | kAlt)))
        trackMenuBarKey(desk, top, 0);
}

void menuKeyUp(Desk& desk, WindowId id, Key key)
{
    WindowId top = desk.windows.topLevelOf(id);
    // An Alt pressed under another top-level window does not count here.
    bool alone = key == Key::Alt && desk.input.altPressed == top;
    // Cleared before the menu opens, so one press cannot open it twice.
    desk.input.altPressed = 0;
    if (alone)
        trackMenuBarKey(desk, top, 0);
}

void menuCharacter(Desk& desk, WindowId id, char32_t c)
{
    WindowId top = desk.windows.topLevelOf(id);
    if (c == U' ')
        trackWindowMenu(desk, top, false);
    else
        trackMenuBarKey(desk, top, c);
}

} // namespace desk
