// The code pages of the facades' texts: Windows-1252 for the Win32 programs, 437 for the PM
// ones, to and from the engine's UTF-8.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "desk/code_page.h"

namespace {

using desk::CodePage;

// A pair here is tested in both directions, so the table may only hold pairs where the byte gives
// the character and the character gives that same byte back.
struct Case {
    const CodePage* page;
    unsigned char byte;
    char32_t character;
};

// In 437 the low bytes are mixed: 0x01, 0x18 and 0x19 are pictures, while 0x09 and 0x0A stay
// control characters. The no-break space of 0xFF is written as an escape because in the source it
// would look like a plain blank.
const Case kCases[] = {
    {&desk::kCodePage437, 0xAB, U'½'},      {&desk::kCodePage437, 0xF1, U'±'},
    {&desk::kCodePage437, 0x18, U'↑'},      {&desk::kCodePage437, 0x19, U'↓'},
    {&desk::kCodePage437, 0x09, U'\t'}, // the tab stays a tab
    {&desk::kCodePage437, 0x0A, U'\n'},     {&desk::kCodePage437, 0x01, U'☺'},
    {&desk::kCodePage437, 'A', U'A'},       {&desk::kCodePage437, 0x7F, U'⌂'},
    {&desk::kCodePage437, 0x80, U'Ç'},      {&desk::kCodePage437, 0xE1, U'ß'},
    {&desk::kCodePage437, 0xFF, U'\u00A0'}, {&desk::kWindows1252, 0xBD, U'½'},
    {&desk::kWindows1252, 0xB1, U'±'},      {&desk::kWindows1252, 0x80, U'€'},
    {&desk::kWindows1252, 0x9F, U'Ÿ'},      {&desk::kWindows1252, 0x09, U'\t'},
    {&desk::kWindows1252, 0xE9, U'é'},
};

} // namespace

TEST(CodePages, EachByteIsItsCharacterBothWays)
{
    for (const Case& c : kCases) {
        EXPECT_EQ(desk::characterOf(*c.page, c.byte), c.character)
            << c.page->name << " byte " << int(c.byte);
        // byteOf answers an int so that -1 can mean "no such byte". The byte is widened to int to
        // be compared with it.
        EXPECT_EQ(desk::byteOf(*c.page, c.character), int(c.byte))
            << c.page->name << " byte " << int(c.byte);
    }
}

TEST(CodePages, EveryCharacterOf437ComesBackAsItsByte)
{
    // The way back can only work if no two bytes share a character. insert reports false for a
    // character already seen, which names the second byte of such a pair.
    std::set<char32_t> seen;
    for (int b = 0; b < 256; ++b) {
        char32_t c = desk::characterOf(desk::kCodePage437, static_cast<unsigned char>(b));
        EXPECT_TRUE(seen.insert(c).second) << "byte " << b << " is not the only one for it";
        EXPECT_EQ(desk::byteOf(desk::kCodePage437, c), b);
    }
}

TEST(CodePages, TextsConvertAndWhatAPageLacksBecomesAQuestionMark)
{
    EXPECT_EQ(desk::fromCodePage(desk::kCodePage437, "~Forward\t\x18"), "~Forward\t↑");
    EXPECT_EQ(desk::fromCodePage(desk::kCodePage437, "+\xAB"), "+½");
    // The blank after \xF1 also ends the hex escape; a digit directly behind it would be read as
    // part of the number.
    EXPECT_EQ(desk::toCodePage(desk::kCodePage437, "± 3 days"), "\xF1 3 days");
    EXPECT_EQ(desk::fromCodePage(desk::kWindows1252, "+\xBD"), "+½");
    EXPECT_EQ(desk::toCodePage(desk::kCodePage437, "5 €"), "5 ?");
    EXPECT_EQ(desk::toCodePage(desk::kWindows1252, "\t↑"), "\t?");
    // The five holes of 1252 read as a question mark and nothing writes them.
    for (unsigned char hole : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(desk::characterOf(desk::kWindows1252, hole), U'?');
        // Asking for the character with the hole's own number, such as U+0081, must give -1 and
        // not fall through to byte 0x81.
        EXPECT_EQ(desk::byteOf(desk::kWindows1252, char32_t(hole)), -1);
    }
}

TEST(CodePages, AProgramsBufferGetsWhatFitsAndItsTerminator)
{
    struct Case {
        std::size_t size;
        std::string expected; // what the buffer holds before its zero
    };
    // In 437 the text takes 7 bytes, one less than in UTF-8, where the one-half sign takes two.
    // Size 3 leaves room for the plus sign, 0xAB and the zero; size 2 for the plus sign and the
    // zero.
    const Case cases[] = {{1, ""}, {3, "+\xAB"}, {2, "+"}, {40, "+\xAB days"}};
    for (const Case& c : cases) {
        char buffer[40];
        // The filling makes sure that a zero found behind the text was written by the call.
        std::memset(buffer, 'x', sizeof buffer);
        std::size_t n = desk::toCodePageBuffer(desk::kCodePage437, "+½ days", buffer, c.size);
        EXPECT_EQ(n, c.expected.size()) << c.size;
        EXPECT_EQ(std::string(buffer), c.expected) << c.size;
    }
    // With size 0 there is no room even for the terminator, so the one byte must stay as it was.
    char untouched = 'x';
    EXPECT_EQ(desk::toCodePageBuffer(desk::kCodePage437, "text", &untouched, 0), 0u);
    EXPECT_EQ(untouched, 'x');
}
