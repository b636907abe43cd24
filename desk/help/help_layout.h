#pragma once
// Where a topic's text goes on its page: paragraphs wrapped to the page's width, kept lines as
// they stand, a little space where the file has a blank line.

#include <string>
#include <string_view>
#include <vector>

#include "desk/help/help_file.h"
#include "desk/raster/font.h"

namespace desk::help {

struct PageLine {
    std::u32string text;
    int y = 0; // top, from the top of the text
};

struct PageLayout {
    std::vector<PageLine> lines;
    int height = 0; // of all the text
};

// Breaks a paragraph at its spaces into lines no wider than `width`; a word longer than a
// line is broken where it reaches the edge.
std::vector<std::u32string> wrapText(std::u32string_view text, const Font& font, int width);

PageLayout layoutBlocks(const std::vector<HelpBlock>& blocks, const Font& font, int width);

} // namespace desk::help
