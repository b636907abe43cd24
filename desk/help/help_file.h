#pragma once
// A help file: plain text in numbered topics, each with a title and paragraphs.
//
//   # a comment line
//   @contents TITLE          once, at the top: the title of the contents page
//   @topic NUMBER TITLE      starts a topic; NUMBER is the context a program opens it at
//   text                     paragraphs, separated by blank lines; their lines are joined
//     text                   a line that begins with two spaces is shown as it stands
//
// The contents page lists every topic in file order, by title.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desk::help {

struct HelpBlock {
    bool kept = false;   // one line shown as it stands (a row of a table)
    bool spaced = false; // a blank line comes before it
    std::string text;    // a paragraph's lines joined by single spaces, or the kept line
};

struct HelpTopic {
    int number = 0;
    std::string title;
    std::vector<HelpBlock> blocks;
};

struct HelpFile {
    std::string contentsTitle;
    std::vector<HelpTopic> topics; // in file order
};

HelpFile parseHelpFile(std::string_view text);
// The largest file taken for a help file; ours is a few kilobytes.
constexpr std::uintmax_t kLargestHelpFile = 8u << 20;
// None when the file cannot be opened (missing, a folder, unreadable). A file that opens but
// is no help file (empty, damaged, or far too large) reads as one without topics.
std::optional<HelpFile> readHelpFile(const std::string& path);

// The first topic with that number, or null.
const HelpTopic* findTopic(const HelpFile& file, int number);

} // namespace desk::help
