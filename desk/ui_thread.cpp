/*
 * Runs the entry point on a thread of its own, with the desk current there, and reports its start
 * and its exit code through the inbox. The desk is captured by reference and must outlive the
 * thread.
 */
#include "desk/ui_thread.h"

#include "desk/desk.h"

namespace desk {

namespace {

// When the entry point returns, its windows go without ceremony, as a thread's do when it ends.
void dropWindows(Desk& desk)
{
    for (WindowId top : std::vector<WindowId>(desk.windows.topLevels())) {
        std::vector<WindowId> tree{top};
        // An index, because the list grows as it is walked; read backwards afterwards, it gives
        // children before their parents.
        for (std::size_t i = 0; i < tree.size(); ++i)
            for (WindowId c : desk.windows.find(tree[i])->children)
                tree.push_back(c);
        for (auto it = tree.rbegin(); it != tree.rend(); ++it)
            desk.windows.remove(*it);
    }
    desk.input.focus = desk.input.active = desk.input.capture = 0;
}

} // namespace

UiThread::UiThread(Desk& desk, EntryPoint entry)
{
    desk.inbox.markStarted();
    thread_ = std::thread([this, &desk, entry = std::move(entry)] {
        setCurrent(&desk);
        int code = -1;
        try {
            code = entry();
        } catch (...) {
            // The code stays -1, and the finish is still reported.
            failed_ = true;
        }
        dropWindows(desk);
        setCurrent(nullptr);
        desk.inbox.markFinished(code);
    });
}

UiThread::~UiThread()
{
    if (thread_.joinable())
        thread_.join();
}

void UiThread::abandon()
{
    if (thread_.joinable())
        thread_.detach();
}

} // namespace desk
