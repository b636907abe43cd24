// Typed names: whatever is typed, tidying it is safe, a tidied name is tidy (no leading space,
// words joined by one space, two words at most) and stays as it is when tidied again, and a
// person keeps at most the build's share of it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/people.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> name = core::normalizeName(text);
    if (!name)
        return 0;
    const std::size_t spaces = std::count(name->begin(), name->end(), ' ');
    if (name->starts_with(' ') || name->find("  ") != std::string::npos || spaces > 1 ||
        core::normalizeName(*name) != name)
        std::abort();
    core::personInitials(*name);

    core::PersonList list{};
    core::SlotUsage usage{};
    const core::CalendarDate birth{1, 1, 1996, 1};
    for (std::size_t length : {core::kWindowsNameLength, core::kWholeName}) {
        if (!core::addPerson(list, usage, *name, birth, length))
            break;
        const std::string_view kept = list.first->name;
        if (kept.size() > length || kept != std::string_view(*name).substr(0, kept.size()))
            std::abort();
    }
    core::clearPeople(list);
    return 0;
}
