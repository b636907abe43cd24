// How a label marks its mnemonic, in either platform's marker.

#include <gtest/gtest.h>

#include "desk/raster/mnemonic.h"

namespace {

struct Case {
    const char* text;
    char32_t marker;
    const char32_t* shown;
    int underlined;
};

const Case kCases[] = {
    {"&Add >>", U'&', U"Add >>", 0},
    {"R&emove <<", U'&', U"Remove <<", 1},
    {"Fish && Chips", U'&', U"Fish & Chips", -1}, // a doubled marker is the sign itself
    {"Close", U'&', U"Close", -1},
    {"trailing&", U'&', U"trailing&", -1},
    {"~Add >>", U'~', U"Add >>", 0},
    {"&Add", U'~', U"&Add", -1},
    {"&Add", 0, U"&Add", -1}, // a static that shows its text as it is
};

} // namespace

TEST(Mnemonics, TheMarkerUnderlinesTheNextCharacterAndIsNotShown)
{
    for (const Case& c : kCases) {
        desk::Mnemonic m = desk::parseMnemonic(c.text, c.marker);
        EXPECT_EQ(m.shown, std::u32string(c.shown)) << c.text;
        EXPECT_EQ(m.underlined, c.underlined) << c.text;
    }
    EXPECT_EQ(desk::mnemonicOf("&Search", U'&'), U's');
    EXPECT_EQ(desk::mnemonicOf("Help", U'&'), 0u);
}
