/*
 * Builds the state of one run and gives the engine its accessors to it. setDialect stores the
 * facade's choices, and the look accessors read them back, aborting with a message when the part
 * asked for is null. The running desk is a per-thread pointer: setCurrent writes it, and current()
 * may be called only while it is set.
 */
#include "desk/desk.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "desk/screen.h"

namespace desk {

namespace {
thread_local Desk* running = nullptr;
} // namespace

Desk::Desk(Clock c) : Desk(c, kDefaultScreenSize) {}

Desk::Desk(Clock c, Size screenSize) : clock(c), screen(std::make_unique<Screen>(screenSize))
{
    // The pointer starts mid-screen: (400, 300) on a screen of 800 by 600.
    input.pointer.at = {screenSize.width / 2, screenSize.height / 2};
}

// Defined here because destroying the unique_ptr needs the complete Screen type.
Desk::~Desk() = default;

void setDialect(Desk& desk, Dialect dialect)
{
    desk.dialect = std::move(dialect);
    // The window stack is handed the same theme, so replacing the dialect elsewhere would leave
    // the two out of step.
    desk.windows.setFrames(desk.dialect.frames);
}

char32_t mnemonicMarker(const Desk& desk)
{
    return desk.dialect.mnemonicMarker;
}

namespace {

// A window was made or painted before any facade said how things look.
template <typename Part>
const Part& lookOf(const Part* part, const char* what)
{
    if (part == nullptr) {
        std::fprintf(stderr,
                     "desk: no %s: start a program through its facade (for Win32,\n"
                     "desk::winapi::runProgram or runWinMain), which hands the desk its dialect\n",
                     what);
        std::abort();
    }
    return *part;
}

} // namespace

const FrameTheme& frameTheme(const Desk& desk)
{
    return lookOf(desk.dialect.frames, "frame theme");
}

const ControlStyle& controlStyle(const Desk& desk)
{
    return lookOf(desk.dialect.controls, "control style");
}

const Palette& palette(const Desk& desk)
{
    return lookOf(desk.dialect.palette, "palette");
}

Size screenSize(const Desk& desk)
{
    return {desk.screen->pixels.width(), desk.screen->pixels.height()};
}

Rect screenRect(const Desk& desk)
{
    return desk.screen->pixels.bounds();
}

Desk& current()
{
    assert(running != nullptr && "desk::current() outside a UI thread");
    return *running;
}

bool hasCurrent()
{
    return running != nullptr;
}
void setCurrent(Desk* desk)
{
    running = desk;
}

} // namespace desk
