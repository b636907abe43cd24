#pragma once
// What waits for the UI thread: posted messages, raw input, and the quit request. Paint and
// timer messages are not queued; they are made when nothing else waits.

#include <deque>
#include <functional>

#include "desk/input.h"
#include "desk/message.h"

namespace desk {

struct MessageQueue {
    std::deque<Message> posted;
    std::deque<InputEvent> input;
    bool quitPosted = false;
    int quitCode = 0;
};

// Which messages a reader wants: one window (0: any) and a range of ids (both Null: any).
struct MessageFilter {
    WindowId window = 0;
    MessageId first = MessageId::Null;
    MessageId last = MessageId::Null;
    std::function<bool(const Message&)> test; // a facade's own range, in its numbers

    bool accepts(const Message& m) const
    {
        if (window != 0 && m.window != window)
            return false;
        if (test && !test(m))
            return false;
        if (first == MessageId::Null && last == MessageId::Null)
            return true;
        return m.id >= first && m.id <= last;
    }
};

} // namespace desk
