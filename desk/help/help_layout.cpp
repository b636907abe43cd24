#include "desk/help/help_layout.h"

#include "desk/raster/painter.h"

namespace desk::help {

namespace {

struct Prefix {
    std::size_t length = 0;
    int width = 0;
};

// The longest start of `word` that fits in `width`, at least one character.
Prefix fittingPrefix(std::u32string_view word, const Font& font, int width)
{
    Prefix prefix;
    while (prefix.length < word.size()) {
        const int advance = font.glyph(word[prefix.length]).advance;
        if (prefix.width + advance > width && prefix.length > 0)
            break;
        prefix.width += advance;
        ++prefix.length;
    }
    return prefix;
}

} // namespace

std::vector<std::u32string> wrapText(std::u32string_view text, const Font& font, int width)
{
    std::vector<std::u32string> lines;
    std::u32string line;
    int lineWidth = 0;
    const int space = font.glyph(U' ').advance;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(U' ', at)) != std::u32string_view::npos) {
        std::size_t end = std::min(text.find(U' ', at), text.size());
        std::u32string_view word = text.substr(at, end - at);
        at = end;
        int wordWidth = font.textWidth(word);
        if (!line.empty() && lineWidth + space + wordWidth <= width) {
            line += U' ';
            line += word;
            lineWidth += space + wordWidth;
            continue;
        }
        if (!line.empty())
            lines.push_back(std::move(line));
        // A word wider than the page fills lines of its own. What is left of it is measured
        // by what each line took, so that a long word costs no more than its length.
        while (wordWidth > width) {
            const Prefix prefix = fittingPrefix(word, font, width);
            if (prefix.length == word.size())
                break;
            lines.emplace_back(word.substr(0, prefix.length));
            word.remove_prefix(prefix.length);
            wordWidth -= prefix.width;
        }
        line = word;
        lineWidth = wordWidth;
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

PageLayout layoutBlocks(const std::vector<HelpBlock>& blocks, const Font& font, int width)
{
    PageLayout page;
    const int gap = font.height / 2;
    for (const HelpBlock& block : blocks) {
        // The first block gets no gap, so the text starts at 0 even after a blank line.
        if (block.spaced && !page.lines.empty())
            page.height += gap;
        std::u32string text = decodeUtf8(block.text);
        if (block.kept) {
            page.lines.push_back({std::move(text), page.height});
            page.height += font.height;
            continue;
        }
        for (std::u32string& line : wrapText(text, font, width)) {
            page.lines.push_back({std::move(line), page.height});
            page.height += font.height;
        }
    }
    return page;
}

} // namespace desk::help
