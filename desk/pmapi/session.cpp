/*
 * Ties one run of a PM program to its thread. runPmMain keeps the Session on its own stack and
 * publishes it through a thread-local pointer, which the rest of the facade reads through
 * session() and hasSession(). The pointer is cleared when the entry routine returns or throws.
 */
#include "desk/pmapi/session.h"

#include "desk/desk.h"
#include "desk/frame.h"
#include "desk/pmapi/handles.h"
#include "desk/pmapi/program.h"

namespace desk::pmapi {

namespace {

thread_local Session* tSession = nullptr;

// The session lives in runPmMain's frame; the thread reaches it while that runs.
struct SessionScope {
    explicit SessionScope(Session& s) { tSession = &s; }
    ~SessionScope() { tSession = nullptr; }
    SessionScope(const SessionScope&) = delete;
    SessionScope& operator=(const SessionScope&) = delete;
};

} // namespace

// Dereferences without a check, so code that may run outside runPmMain has to ask hasSession()
// first.
Session& session()
{
    return *tSession;
}

bool hasSession()
{
    return tSession != nullptr;
}

FrameRecord* frameRecord(WindowId frame)
{
    if (tSession == nullptr)
        return nullptr;
    auto it = tSession->frames.find(frame);
    return it == tSession->frames.end() ? nullptr : &it->second;
}

Flip flipOf(const Desk& desk, WindowId window)
{
    // Window 0 is turned over the screen's height; a window that no longer exists gives height 0.
    if (window == 0)
        return {screenSize(desk).height};
    const Window* w = desk.windows.find(window);
    return {w != nullptr ? clientArea(desk, *w).height() : 0};
}

int runPmMain(PmMainFunction entry)
{
    // Wrapping the pointer explicitly picks the other overload; passing it on bare would call this
    // one again.
    return runPmMain(std::function<int()>(entry));
}

int runPmMain(const std::function<int()>& entry)
{
    setDialect(current(), pmDialect());
    Session s;
    SessionScope scope(s);
    s.module = current().nextModule++;
    return entry();
}

void registerResources(const ResourceTable& table)
{
    current().resources.add(session().module, table);
}

} // namespace desk::pmapi
