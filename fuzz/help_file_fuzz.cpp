// Help files: whatever a help file holds, reading it and laying out each of its topics at the
// viewer's widths is safe, and so is a word far longer than the inputs the fuzzer makes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "desk/help/help_file.h"
#include "desk/help/help_layout.h"
#include "desk/raster/font.h"
#include "desk/raster/painter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    // The first byte is a page width, small ones included: the viewer can be made narrow.
    const int narrow = data[0];
    // The second gives a long word, up to 64 KB, made of the text's own characters.
    const std::size_t longWord = std::size_t(data[1]) << 8;
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    const desk::help::HelpFile file = desk::help::parseHelpFile(text);
    desk::help::findTopic(file, 10);
    for (const desk::help::HelpTopic& topic : file.topics)
        for (int width : {narrow, 400})
            desk::help::layoutBlocks(topic.blocks, desk::systemFont(), width);

    std::u32string letters;
    for (char32_t c : desk::decodeUtf8(text))
        if (c != U' ')
            letters += c;
    if (letters.empty() || longWord == 0)
        return 0;
    std::u32string word;
    word.reserve(longWord);
    while (word.size() < longWord)
        word.append(letters, 0, std::min(letters.size(), longWord - word.size()));
    for (int width : {narrow, 400})
        desk::help::wrapText(word, desk::dialogFont(), width);
    return 0;
}
