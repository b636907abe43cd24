/*
 * Decides when a tool's tip appears and goes, and makes the popup window that shows it. The owner
 * window feeds in moves, presses and timer ticks; moved records the tool and the time, tick
 * compares that time with the clock, and show and hide create and destroy the popup. The flag
 * done_ keeps a tip that has had its turn from coming back until moved sees a different tool.
 */
#include "desk/widgets/tooltip.h"

#include <algorithm>

#include "desk/desk.h"
#include "desk/nonclient/default_procedure.h"
#include "desk/widgets/look.h"
#include "desk/window_manager.h"

namespace desk::widgets {

namespace {

constexpr Pixel kTipColour = rgb(255, 255, 225);
constexpr int kPadding = 3;       // between the border and the text
constexpr int kBelowPointer = 20; // the tip stands clear of the arrow's tail
// The delay and the duration are checked on these ticks, so either may run over by about one
// period.
constexpr Millis kWatchPeriod = 100;

std::intptr_t tipProcedure(WindowId id, const Message& m)
{
    Desk& desk = current();
    switch (m.id) {
    case MessageId::Paint: {
        Canvas c(desk, id);
        c.fill(c.bounds(), kTipColour);
        edge(c, c.bounds(), c.palette().darkShadow, c.palette().darkShadow);
        const Font& font = dialogFont();
        // The 1 is the border's width; tipRect adds the same 1 + kPadding on both sides, so a text
        // 50 wide gets a window 58 wide.
        c.painter().text({1 + kPadding, 1 + kPadding}, decodeUtf8(windowText(desk, id)), font,
                         c.palette().text, nullptr);
        return 0;
    }
    case MessageId::EraseBackground: return 1;
    default: return defaultProcedure(desk, id, m);
    }
}

void ensureTipClass(Desk& desk)
{
    if (findClass(desk, kTooltipClass) != nullptr)
        return;
    WindowClass c;
    c.name = kTooltipClass;
    c.procedure = tipProcedure;
    registerClass(desk, std::move(c));
}

// Just below the pointer, moved back onto the screen where it would leave it.
Rect tipRect(const Desk& desk, const std::string& utf8)
{
    const Font& font = dialogFont();
    Size size{font.textWidth(decodeUtf8(utf8)) + 2 * (1 + kPadding),
              font.height + 2 * (1 + kPadding)};
    Point at = desk.input.pointer.at;
    const Size screen = screenSize(desk);
    // The inner max keeps the upper limit from falling below 0 for a tip wider than the screen,
    // since std::clamp needs ordered limits.
    int x = std::clamp(at.x, 0, std::max(0, screen.width - size.width));
    // On a screen 600 high, a tip 21 high with the pointer at 590 would end at 631, so it goes
    // above the pointer, at 569.
    int y = at.y + kBelowPointer;
    if (y + size.height > screen.height)
        y = std::max(0, at.y - size.height);
    return Rect::fromSize(x, y, size.width, size.height);
}

// Tips show only while their window is the active one.
bool isActive(const Desk& desk, WindowId owner)
{
    return desk.windows.topLevelOf(owner) == desk.input.active;
}

} // namespace

void TipTracker::moved(Desk& desk, WindowId owner, int tool)
{
    // Moves within one tool change nothing, so they do not restart the resting time.
    if (!textOf_ || tool == tool_)
        return;
    // Read before hide, which sets tip_ to 0.
    bool wasShown = tip_ != 0;
    hide(desk);
    tool_ = tool;
    done_ = false;
    restingSince_ = desk.clock.now();
    if (tool < 0) {
        desk.timers.kill(owner, kTimer);
        return;
    }
    desk.timers.set(owner, kTimer, kWatchPeriod, restingSince_);
    if (wasShown)
        show(desk, owner);
}

void TipTracker::pressed(Desk& desk)
{
    hide(desk);
    done_ = true;
}

void TipTracker::tick(Desk& desk, WindowId owner, int tool)
{
    // The pointer can leave a tool without the owner getting a move message; the tick notices it
    // here.
    if (tool != tool_) {
        moved(desk, owner, tool);
        return;
    }
    Millis now = desk.clock.now();
    if (tip_ == 0 && !done_ && now - restingSince_ >= kDelay)
        show(desk, owner);
    else if (tip_ != 0 && now - shownAt_ >= kDuration)
        pressed(desk);
    else if (tip_ != 0 && !isActive(desk, owner))
        hide(desk);
}

void TipTracker::close(Desk& desk)
{
    hide(desk);
    tool_ = -1;
}

void TipTracker::show(Desk& desk, WindowId owner)
{
    // Returning before done_ is set leaves the tip due, so a later tick can show it once the
    // window is active.
    if (!isActive(desk, owner))
        return;
    // Set before the text is asked for, so a tool with an empty text is not asked again on each
    // tick.
    done_ = true;
    std::string text = textOf_ ? textOf_(owner, tool_) : std::string();
    if (text.empty())
        return;
    ensureTipClass(desk);
    CreateParams p;
    p.className = kTooltipClass;
    p.text = text;
    p.flags = kPopup | kInputTransparent;
    Rect r = tipRect(desk, text);
    p.x = r.left;
    p.y = r.top;
    p.width = r.width();
    p.height = r.height();
    p.parent = owner;
    tip_ = createWindow(desk, p);
    if (tip_ == 0)
        return;
    // Activating the tip would take the activation from its owner, and the next tick would then
    // hide it.
    showWindow(desk, tip_, ShowCommand::ShowNoActivate);
    shownAt_ = desk.clock.now();
}

void TipTracker::hide(Desk& desk)
{
    // The tip may already be gone, for instance destroyed along with its owner, so its id is
    // checked first.
    if (tip_ != 0 && desk.windows.exists(tip_))
        destroyWindow(desk, tip_);
    tip_ = 0;
}

} // namespace desk::widgets
