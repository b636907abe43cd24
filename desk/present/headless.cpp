/*
 * Runs a program on its own UI thread and drives it from the caller's. Input, tasks and a close
 * request collect in one pending batch; waiting hands that batch to the desk's inbox and blocks
 * until the program is idle or the limit runs out. Virtual time is moved on by delivering new
 * clock values the same way. Dumps and screenshots read the desk directly, without taking a lock
 * here, so wait first.
 */
#include "desk/present/headless.h"

#include "desk/desk.h"
#include "desk/inspect/dump.h"
#include "desk/pointer.h"
#include "desk/raster/painter.h"
#include "desk/raster/png.h"
#include "desk/screen.h"

namespace desk::present {

namespace {

// Which key types a character on our keyboard, and with which modifiers.
bool keyFor(char32_t c, Key& key, Modifiers& modifiers)
{
    modifiers = 0;
    if (c >= U'a' && c <= U'z') {
        key = letterKey(char(c));
        return true;
    }
    if (c >= U'A' && c <= U'Z') {
        key = letterKey(char(c - U'A' + U'a'));
        modifiers = kShift;
        return true;
    }
    if (c >= U'0' && c <= U'9') {
        key = digitKey(int(c - U'0'));
        return true;
    }
    if (c == U' ') {
        key = Key::Space;
        return true;
    }
    // The key is left unset here, so the caller must not use it.
    return false;
}

} // namespace

Headless::Headless(std::optional<LocalTime> start, Size screen)
    : desk_(std::make_unique<Desk>(Clock(start ? *start : Clock::hostLocalTime()), screen))
{}

Headless::~Headless()
{
    // The polite close runs inside this condition, so the block is entered only when that did not
    // end the program.
    if (thread_ && !finished() && !quit()) {
        // Give up on it: end every loop it may sit in, and if even that fails, let it be.
        desk_->inbox.deliver(Delivery::quitting());
        if (!desk_->inbox.waitIdle(std::chrono::seconds(5)) || !finished())
            thread_->abandon();
    }
}

void Headless::start(EntryPoint entry)
{
    thread_ = std::make_unique<UiThread>(*desk_, std::move(entry));
}

void Headless::press(const InputEvent& event)
{
    pending_.input.push_back(event);
}

void Headless::key(Key key, Modifiers modifiers)
{
    press(keyEvent(InputKind::KeyDown, key, modifiers));
    press(keyEvent(InputKind::KeyUp, key, modifiers));
}

void Headless::type(std::string_view utf8)
{
    for (char32_t c : decodeUtf8(utf8)) {
        Key k;
        Modifiers m;
        // "A?" queues A down and up carrying the Shift modifier, with no event for Shift itself,
        // then a character event for the question mark.
        if (keyFor(c, k, m))
            key(k, m);
        else
            press(charEvent(c));
    }
}

void Headless::move(Point at)
{
    press(mouseEvent(InputKind::MouseMove, at));
}

void Headless::click(Point at, MouseButton button)
{
    move(at);
    press(mouseEvent(InputKind::ButtonDown, at, button));
    press(mouseEvent(InputKind::ButtonUp, at, button));
}

void Headless::wheel(Point at, int notches)
{
    move(at);
    press(wheelEvent(at, notches));
}

void Headless::doubleClick(Point at)
{
    click(at);
    // No move and no clock step is queued between the two clicks.
    press(mouseEvent(InputKind::ButtonDown, at));
    press(mouseEvent(InputKind::ButtonUp, at));
}

bool Headless::waitIdle(std::chrono::milliseconds limit)
{
    if (!thread_)
        return true;
    if (!pending_.empty()) {
        desk_->inbox.deliver(std::move(pending_));
        // A moved-from batch has no dependable contents, so a fresh one takes its place before
        // more input is added.
        pending_ = Delivery{};
    }
    return desk_->inbox.waitIdle(limit);
}

bool Headless::advance(Millis ms, std::chrono::milliseconds limit)
{
    // Pending input is handled at the old time, before the target is worked out.
    if (!waitIdle(limit))
        return false;
    Millis target = desk_->clock.now() + ms;
    while (!finished()) {
        // Asked again at each stop, since handling one timer may change which is next. From 1000
        // with 500 to go and timers due at 1200 and 1700, the stops are 1200 and 1500.
        auto due = desk_->timers.nextDue();
        Millis step = due && *due <= target ? *due : target;
        desk_->inbox.deliver(Delivery::at(step));
        if (!desk_->inbox.waitIdle(limit))
            return false;
        if (step >= target)
            break;
    }
    return true;
}

bool Headless::call(std::function<void()> task)
{
    pending_.tasks.push_back(std::move(task));
    return waitIdle();
}

bool Headless::quit(std::chrono::milliseconds limit)
{
    if (!thread_)
        return true;
    if (!waitIdle(limit))
        return false;
    if (finished())
        return true;
    pending_.close = true;
    // The result is not needed: a program can fall idle without ending, so only finished()
    // answers.
    waitIdle(limit);
    return finished();
}

bool Headless::finished() const
{
    return !thread_ || desk_->inbox.finished();
}
int Headless::exitCode() const
{
    return desk_->inbox.exitCode();
}

std::string Headless::dump()
{
    return inspect::dumpJson(*desk_);
}

bool Headless::shot(const std::string& path, std::string& why)
{
    // The pointer is drawn over the screen, not into it.
    Bitmap frame = desk_->screen->pixels;
    drawPointer(*desk_, frame);
    return writePng(frame, path, why);
}

} // namespace desk::present
