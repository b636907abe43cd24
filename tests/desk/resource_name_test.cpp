// A resource name is a number when MAKEINTRESOURCE made it, whatever its value: a text that lies
// at a low address (WebAssembly's static data starts at 1024) is still a text.

#include <gtest/gtest.h>

#include "desk/winapi/windows.h"

namespace {

const char kClassName[] = "WaveloreChart";

struct Case {
    LPCSTR name;
    bool number;
    WORD value; // when a number
};

} // namespace

TEST(ResourceNames, ANumberIsToldByHowItWasMade)
{
    const Case kCases[] = {
        {MAKEINTRESOURCE(0), true, 0},
        {MAKEINTRESOURCE(107), true, 107},
        {MAKEINTRESOURCE(32512), true, 32512},
        {MAKEINTRESOURCE(0xFFFF), true, 0xFFFF},
        {kClassName, false, 0},
        // Where a 32-bit target's first text would lie: an address, not a number.
        {reinterpret_cast<LPCSTR>(std::uintptr_t(1024)), false, 0},
        {reinterpret_cast<LPCSTR>(std::uintptr_t(107)), false, 0},
        {MAKEINTRESOURCE(0xFFFF) + 1, false, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(reinterpret_cast<std::uintptr_t>(c.name));
        EXPECT_EQ(IS_INTRESOURCE(c.name), c.number);
        if (c.number)
            EXPECT_EQ(resourceNumber(c.name), c.value);
    }
    EXPECT_EQ(IDC_ARROW, MAKEINTRESOURCE(32512));
}
