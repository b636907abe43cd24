#pragma once
// A page of the help viewer, and how far it was read: what Back goes back to.

#include <cstdint>

namespace desk::help {

enum class PageKind : std::uint8_t { Contents, Topic, HelpOnHelp };

struct Place {
    PageKind kind = PageKind::Contents;
    int topic = 0;
    int selection = 0;
    int scroll = 0;
};

} // namespace desk::help
