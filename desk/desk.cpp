#include "desk/desk.h"

#include <cassert>

namespace desk {

namespace {
thread_local Desk* running = nullptr;
} // namespace

Desk::Desk(Clock c) : clock(c)
{
    screenDirty.unite(screen.bounds());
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
