#pragma once
// The message filters a program sets: each sees the messages of the desk's modal loops before
// the loop acts on them.

#include <cstdint>
#include <functional>

#include "desk/message.h"

namespace desk {

// The contexts in which a modal loop hands its messages to the message filter.
enum class FilterContext : std::uint8_t { Dialog, Menu };
// A filter sees a message before the loop acts on it; true means it took the message.
using MessageFilterHook = std::function<bool(const Message&, FilterContext)>;
struct MessageFilterEntry {
    std::uint32_t id = 0;
    MessageFilterHook hook;
};

} // namespace desk
