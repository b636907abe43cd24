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
    pointer.at = {screenSize.width / 2, screenSize.height / 2};
}

Desk::~Desk() = default;

void setDialect(Desk& desk, Dialect dialect)
{
    desk.dialect = std::move(dialect);
    desk.windows.setFrames(desk.dialect.frames);
}

char32_t mnemonicMarker(const Desk& desk)
{
    return desk.dialect.mnemonicMarker;
}

const FrameTheme& frameTheme(const Desk& desk)
{
    if (desk.dialect.frames == nullptr) {
        // A window was made before any facade said how frames look.
        std::fputs("desk: no frame theme: start a program through its facade (for Win32,\n"
                   "desk::winapi::runProgram or runWinMain), which hands the desk its dialect\n",
                   stderr);
        std::abort();
    }
    return *desk.dialect.frames;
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
