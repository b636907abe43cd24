#pragma once
// A label with its mnemonic marked ("&Add", "~Add"): what is shown, and which character is
// underlined. The one reading of mnemonics for menus, controls and dialogs alike; the marker
// is the program's platform's, from the dialect its facade gave the desk.

#include <string>
#include <string_view>

namespace desk {

struct Mnemonic {
    std::u32string shown;
    int underlined = -1; // index into `shown`; -1: none
};

// The marker underlines the next character and is not shown; doubling it shows it once.
// Marker 0 takes the text as it is.
Mnemonic parseMnemonic(std::string_view utf8, char32_t marker);
Mnemonic parseMnemonic(std::u32string_view text, char32_t marker);

// A character as mnemonics compare it: letters in lower case.
char32_t foldMnemonic(char32_t c);

// The folded mnemonic character of a label, 0 when it has none.
char32_t mnemonicOf(std::string_view utf8, char32_t marker);

} // namespace desk
