/*
 * Splits a label into its shown text and the underlined index; UTF-8 is decoded first, so the
 * index counts code points.
 */
#include "desk/raster/mnemonic.h"

#include "desk/raster/painter.h"

namespace desk {

Mnemonic parseMnemonic(std::u32string_view text, char32_t marker)
{
    if (marker == 0)
        return {std::u32string(text), -1};
    Mnemonic m;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A marker at the very end is shown as it is. With '&', "A&&B&C" shows "A&BC" and
        // underlines index 3; later markers vanish without underlining.
        if (text[i] == marker && i + 1 < text.size()) {
            ++i;
            if (text[i] != marker && m.underlined < 0)
                m.underlined = int(m.shown.size());
        }
        m.shown.push_back(text[i]);
    }
    return m;
}

Mnemonic parseMnemonic(std::string_view utf8, char32_t marker)
{
    return parseMnemonic(decodeUtf8(utf8), marker);
}

char32_t foldMnemonic(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c - U'A' + U'a';
    // 0xD7 is the multiplication sign, which has no small form.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) // Latin-1 capitals
        return c + 0x20;
    return c;
}

char32_t mnemonicOf(std::string_view utf8, char32_t marker)
{
    Mnemonic m = parseMnemonic(utf8, marker);
    return m.underlined < 0 ? 0 : foldMnemonic(m.shown[std::size_t(m.underlined)]);
}

} // namespace desk
