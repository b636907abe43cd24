// Reading help files and laying their text out on a page.

#include <gtest/gtest.h>

#include <filesystem>

#include "desk/help/help_file.h"
#include "desk/help/help_layout.h"
#include "desk/raster/painter.h"

namespace {

using desk::help::HelpBlock;
using desk::help::HelpFile;

// Runs a small help text through the parser and checks the topics, blocks and lookups that come
// out, then checks line wrapping and page layout on their own. The parser tests share this text,
// which mixes good lines with stray, broken and commented ones; the test of unreadable paths does
// without it. The small layout cases use a font in which a width is a character count, so the
// expected breaks can be counted by hand, while the last test takes the real dialog font to the
// largest size.
constexpr std::string_view kFixture = "Text before any topic is nobody's.\n"
                                      "# a comment\n"
                                      "@contents  Test Help \n"
                                      "@topic 10 First Topic\n"
                                      "One  two three\n"
                                      " four five.\n"
                                      "\n"
                                      "  Key   Meaning   \n"
                                      "# comments go anywhere\n"
                                      "  F1    Help\n"
                                      "\n"
                                      "\n"
                                      "Second paragraph.\r\n"
                                      "@topic 20 Second Topic\n"
                                      "Only line.\n"
                                      "@topic x Broken\n"
                                      "Lost text.\n"
                                      "@topics 40 Not a topic line\n"
                                      "@topic 30 Third\n";

// Flattens blocks to strings so that one comparison covers text, kind and spacing and a mismatch
// prints readably. A kept block after a blank line comes out as "| kept:  Key   Meaning".
std::vector<std::string> texts(const std::vector<HelpBlock>& blocks)
{
    std::vector<std::string> out;
    for (const HelpBlock& b : blocks)
        out.push_back((b.spaced ? "| " : "") + std::string(b.kept ? "kept:" : "para:") + b.text);
    return out;
}

TEST(HelpFile, ReadsTheContentsTitleAndTheTopicsInFileOrder)
{
    const HelpFile file = desk::help::parseHelpFile(kFixture);
    EXPECT_EQ(file.contentsTitle, "Test Help");
    // Three, not five: "@topic x" has no number, and "@topics 40" is a different word from
    // "@topic".
    ASSERT_EQ(file.topics.size(), 3u);
    EXPECT_EQ(file.topics[0].number, 10);
    EXPECT_EQ(file.topics[0].title, "First Topic");
    EXPECT_EQ(file.topics[1].title, "Second Topic");
    EXPECT_EQ(file.topics[2].number, 30);
    // A topic line at the very end of the file still makes a topic, one without blocks.
    EXPECT_TRUE(file.topics[2].blocks.empty());
}

TEST(HelpFile, JoinsParagraphLinesAndKeepsTheTwoSpaceLinesAsTheyStand)
{
    const HelpFile file = desk::help::parseHelpFile(kFixture);
    // The double space in "One  two" shrinks to one, while a kept line loses only its trailing
    // spaces. The comment between the two kept lines leaves no gap, two blank lines count as one,
    // and the carriage return is gone.
    const std::vector<std::string> expected = {
        "para:One two three four five.",
        "| kept:  Key   Meaning",
        "kept:  F1    Help",
        "| para:Second paragraph.",
    };
    EXPECT_EQ(texts(file.topics[0].blocks), expected);
}

TEST(HelpFile, AnUnreadableTopicLineTakesItsTextAlongInsteadOfGivingItToTheTopicBefore)
{
    const HelpFile file = desk::help::parseHelpFile(kFixture);
    EXPECT_EQ(texts(file.topics[1].blocks), std::vector<std::string>{"para:Only line."});
}

TEST(HelpFile, FindsTopicsByNumberAndSaysWhenThereIsNone)
{
    const HelpFile file = desk::help::parseHelpFile(kFixture);
    ASSERT_NE(desk::help::findTopic(file, 20), nullptr);
    EXPECT_EQ(desk::help::findTopic(file, 20)->title, "Second Topic");
    // 40 stands in the text only on the "@topics" line, so finding it would mean that line had
    // been taken for a topic.
    EXPECT_EQ(desk::help::findTopic(file, 40), nullptr);
    EXPECT_EQ(desk::help::findTopic(file, 0), nullptr);
}

TEST(HelpFile, AFileThatCannotBeReadIsNoHelpFile)
{
    EXPECT_FALSE(desk::help::readHelpFile("no-such-file.hlp"));
    // A directory exists but holds no text to read, so existence alone must not be enough.
    EXPECT_FALSE(desk::help::readHelpFile(std::filesystem::temp_directory_path().string()));
}

// A font in which every character is one pixel wide: widths are character counts.
const desk::Font& narrowFont()
{
    // The font points at the glyph and the glyph at its rows, so all three are static to outlive
    // the call; each call writes the same values again.
    static const char* const rows[] = {"#", "#"};
    static desk::Glyph box[1];
    static desk::Font font;
    box[0].advance = 1;
    box[0].rows = rows;
    font.height = 2;
    font.averageWidth = font.maxWidth = 1;
    font.glyphs = box;
    return font;
}

TEST(HelpLayout, WrapsAtSpacesAndBreaksOnlyWordsLongerThanALine)
{
    struct Case {
        std::u32string text;
        int width;
        std::vector<std::u32string> lines;
    };
    // In the fourth case the long word does not fit behind "a" and starts a new line, is cut into
    // "abcd" and "efgh", and its rest "ij" still shares a line with "b", four characters in all.
    // Empty text gives no lines, not one empty line.
    const Case cases[] = {
        {U"one two three", 7, {U"one two", U"three"}},
        {U"one two three", 6, {U"one", U"two", U"three"}},
        {U"one two three", 13, {U"one two three"}},
        {U"a abcdefghij b", 4, {U"a", U"abcd", U"efgh", U"ij b"}},
        {U"", 10, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(desk::help::wrapText(c.text, narrowFont(), c.width), c.lines)
            << desk::encodeUtf8(c.text) << " in " << c.width;
}

TEST(HelpLayout, KeptLinesAreNotWrappedAndABlankLineLeavesHalfALine)
{
    const std::vector<HelpBlock> blocks = {
        {false, false, "one two three"},
        {true, true, "  a kept line longer than the page"},
        {true, false, "  next"},
        {false, true, "end"},
    };
    const desk::help::PageLayout page = desk::help::layoutBlocks(blocks, narrowFont(), 8);
    std::vector<std::pair<std::string, int>> lines;
    for (const auto& line : page.lines)
        lines.emplace_back(desk::encodeUtf8(line.text), line.y);
    // A line is 2 high and a blank line adds 1. The paragraph takes y 0 and 2, the kept line
    // follows at 4 + 1 = 5, the next at 7, and "end" at 9 + 1 = 10, which makes the page 12 high.
    const std::vector<std::pair<std::string, int>> expected = {
        {"one two", 0}, {"three", 2}, {"  a kept line longer than the page", 5},
        {"  next", 7},  {"end", 10},
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(page.height, 12);
}

} // namespace

TEST(HelpLayout, AWordAsLongAsTheLargestHelpFileFillsEveryLineToTheEdge)
{
    // Letters of many widths, so that each line's end depends on all the letters before it.
    const std::u32string letters = U"iWjmlMf.wIt,";
    std::u32string word;
    word.reserve(desk::help::kLargestHelpFile);
    // The letters repeat in turn with no space among them, so wrapText has no place to break
    // except by width.
    while (word.size() < desk::help::kLargestHelpFile)
        word += letters[word.size() % letters.size()];
    const desk::Font& font = desk::dialogFont();
    const int width = 470;
    const std::vector<std::u32string> lines = desk::help::wrapText(word, font, width);

    std::size_t at = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::u32string& line = lines[i];
        // Comparing at the running offset shows that no letter is lost, doubled or moved. The
        // checks in the loop are ASSERTs, so the first bad line ends the test instead of flooding
        // its output.
        ASSERT_EQ(std::u32string_view(word).substr(at, line.size()), line) << "line " << i;
        at += line.size();
        const int used = font.textWidth(line);
        ASSERT_LE(used, width) << "line " << i;
        // Fitting is half of the rule; the next letter must also be too wide to have fitted. The
        // last line has no next letter and is exempt.
        if (at < word.size())
            ASSERT_GT(used + font.glyph(word[at]).advance, width) << "line " << i << " is full";
    }
    EXPECT_EQ(at, word.size());
}
