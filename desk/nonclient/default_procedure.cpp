/*
 * Answers the messages a window's own procedure leaves over. One switch either settles a message
 * on the spot, lets the parent answer (pointer, mouse activation, wheel), or hands frame presses
 * and menu keys to the frame input functions. Closing goes in stages: a SysCommand sends Close, so
 * the window's procedure can refuse it, and a Close that still arrives here destroys the window.
 */
#include "desk/nonclient/default_procedure.h"

#include <string>

#include "desk/desk.h"
#include "desk/drawing.h"
#include "desk/frame.h"
#include "desk/message_sending.h"
#include "desk/nonclient/frame_input.h"
#include "desk/pointer.h"
#include "desk/update.h"
#include "desk/window_manager.h"

namespace desk {

namespace {

std::intptr_t erase(Desk& desk, const Window& w, ContextId dc)
{
    // A class without a background returns 0, which tells the sender that nothing was erased.
    if (w.windowClass->background == 0)
        return 0;
    const DeviceContext* context = desk.contexts.find(dc);
    if (context == nullptr)
        return 0;
    // Subtracting the origin turns the clip's bounds into the context's own coordinates: with the
    // origin at x 100, a clip starting at 110 is filled from 10.
    Rect all = context->clip.bounds().offset(-context->origin.x, -context->origin.y);
    fillRect(desk, dc, all, w.windowClass->background);
    return 1;
}

std::intptr_t setCursor(Desk& desk, const Window& w, const Message& m)
{
    // The parent has the first say, so a dialog can set the pointer over its controls.
    if (w.parent != 0 && sendMessage(desk, w.parent, MessageId::SetCursor, m.first, m.second) != 0)
        return 1;
    auto hit = HitCode(lowWord(m.second));
    // A negative class pointer means the class sets none: the shape stays as it is and the answer
    // is 0.
    if (hit == HitCode::Client && w.windowClass->pointer >= 0) {
        desk.input.pointer.shape = w.windowClass->pointer;
        return 1;
    }
    if (hit != HitCode::Client && hit != HitCode::Nowhere) {
        desk.input.pointer.shape = framePointer(hit); // the sizing arrows over the borders
        return 1;
    }
    return 0;
}

std::intptr_t sysCommand(Desk& desk, WindowId id, SysCommandKind kind)
{
    // Close is sent, not posted, so the window may be gone when this returns.
    switch (kind) {
    case SysCommandKind::Close: sendMessage(desk, id, MessageId::Close); break;
    case SysCommandKind::Minimize: showWindow(desk, id, ShowCommand::Minimize); break;
    case SysCommandKind::Maximize: showWindow(desk, id, ShowCommand::Maximize); break;
    case SysCommandKind::Restore: showWindow(desk, id, ShowCommand::Restore); break;
    case SysCommandKind::Move: moveOrSizeByKeys(desk, id, false); break;
    case SysCommandKind::Size: moveOrSizeByKeys(desk, id, true); break;
    }
    return 0;
}

} // namespace

std::intptr_t defaultProcedure(Desk& desk, WindowId id, const Message& m)
{
    Window* w = desk.windows.find(id);
    if (w == nullptr)
        return 0;
    switch (m.id) {
    case MessageId::Close: destroyWindow(desk, id); return 0;
    case MessageId::Paint: {
        PaintStart p = beginPaint(desk, id);
        endPaint(desk, p.context);
        return 0;
    }
    case MessageId::EraseBackground: return erase(desk, *w, ContextId(m.first));
    // The second word must point to a terminated string, which is copied. Only a window with a
    // caption shows its text in the frame, so only that one is repainted.
    case MessageId::SetText:
        w->text = reinterpret_cast<const char*>(m.second);
        if (w->flags & kCaption)
            repaintFrame(desk, id);
        return 1;
    // The second word points to a std::string, not a character buffer, so no size is needed; the
    // result is the length in bytes.
    case MessageId::GetText:
        *reinterpret_cast<std::string*>(m.second) = w->text;
        return std::intptr_t(w->text.size());
    case MessageId::HitTest: {
        // The point arrives in screen coordinates and is made relative to the window: at (100,
        // 50), a hit at (130, 60) is tested as (30, 10).
        Rect at = desk.windows.screenRect(id);
        Point p = unpackPoint(m.second);
        return std::intptr_t(frameHitTest(desk, *w, {p.x - at.left, p.y - at.top}));
    }
    case MessageId::SetCursor: return setCursor(desk, *w, m);
    case MessageId::MouseActivate:
        if (w->parent != 0) {
            // A parent that also leaves this to the desk asks its own parent, so the question
            // climbs until one gives a nonzero answer or the top is reached.
            auto answer = sendMessage(desk, w->parent, MessageId::MouseActivate, m.first, m.second);
            if (answer != 0)
                return answer;
        }
        return std::intptr_t(MouseActivation::Activate);
    case MessageId::Activate:
        // The focus moves only if it is not already inside the window, so a control that has it
        // keeps it when the window becomes active.
        if (ActivateState(m.first) != ActivateState::Inactive &&
            w->showState != ShowState::Minimized &&
            (desk.input.focus == 0 || !desk.windows.isDescendant(desk.input.focus, id)))
            setFocus(desk, id);
        return 0;
    case MessageId::SysCommand: return sysCommand(desk, id, SysCommandKind(m.first));
    case MessageId::SysKeyDown:
        // Alt+F4 closes the window the focus is in, wherever in it the focus is.
        if (Key(m.first) == functionKey(4) && (m.second & kAlt)) {
            // Forgetting the Alt press keeps its release, still to come, from opening the menu bar
            // in menuKeyUp.
            desk.input.altPressed = 0;
            postMessage(desk, desk.windows.topLevelOf(id), MessageId::SysCommand,
                        std::uintptr_t(SysCommandKind::Close));
        } else if (Key(m.first) == functionKey(6) && (m.second & kAlt) &&
                   desk.dialect.altF6SwitchesOwned) {
            desk.input.altPressed = 0;
            switchToOwnedOrOwner(desk, desk.windows.topLevelOf(id));
        } else {
            menuKeyDown(desk, id, Key(m.first), Modifiers(m.second));
        }
        return 0;
    // The frame and the menus: desk/nonclient/frame_input.h.
    case MessageId::SysKeyUp: menuKeyUp(desk, id, Key(m.first)); return 0;
    case MessageId::SysChar: menuCharacter(desk, id, char32_t(m.first)); return 0;
    case MessageId::NcLeftButtonDown:
        framePress(desk, id, HitCode(int(m.first)), unpackPoint(m.second));
        return 0;
    case MessageId::NcLeftButtonDoubleClick:
        frameDoubleClick(desk, id, HitCode(int(m.first)), unpackPoint(m.second));
        return 0;
    // A window that does not scroll by the wheel hands it to its parent, which may.
    case MessageId::MouseWheel:
        // Both tests matter: a window that has a parent but is not a child keeps the wheel to
        // itself.
        if (w->parent != 0 && (w->flags & kChild))
            return sendMessage(desk, w->parent, m.id, m.first, m.second);
        return 0;
    case MessageId::NcRightButtonUp:
        frameRightClick(desk, id, HitCode(int(m.first)), unpackPoint(m.second));
        return 0;
    default: return 0;
    }
}

} // namespace desk
