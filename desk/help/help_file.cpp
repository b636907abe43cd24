#include "desk/help/help_file.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <string>

namespace desk::help {

namespace {

constexpr std::string_view kSpaces = " \t";

std::string_view trim(std::string_view s)
{
    std::size_t first = s.find_first_not_of(kSpaces);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(kSpaces) - first + 1);
}

std::string_view trimRight(std::string_view s)
{
    std::size_t last = s.find_last_not_of(kSpaces);
    return last == std::string_view::npos ? std::string_view{} : s.substr(0, last + 1);
}

// Adds the words of a line to a paragraph, one space between words.
void appendWords(std::string& paragraph, std::string_view line)
{
    std::size_t at = 0;
    while ((at = line.find_first_not_of(kSpaces, at)) != std::string_view::npos) {
        std::size_t end = std::min(line.find_first_of(kSpaces, at), line.size());
        if (!paragraph.empty())
            paragraph += ' ';
        paragraph += line.substr(at, end - at);
        at = end;
    }
}

// The rest of a line that starts with the directive `name`, or none.
std::optional<std::string_view> directive(std::string_view line, std::string_view name)
{
    if (!line.starts_with(name))
        return std::nullopt;
    std::string_view rest = line.substr(name.size());
    if (!rest.empty() && kSpaces.find(rest.front()) == std::string_view::npos)
        return std::nullopt;
    return rest;
}

// "NUMBER TITLE": false when the number is missing or malformed.
bool parseTopicLine(std::string_view rest, HelpTopic& topic)
{
    rest = trim(rest);
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), topic.number);
    if (error != std::errc() || (end != rest.data() + rest.size() && *end != ' ' && *end != '\t'))
        return false;
    topic.title = trim(rest.substr(std::size_t(end - rest.data())));
    return true;
}

class Reader {
public:
    void line(std::string_view text)
    {
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        if (text.starts_with('#'))
            return;
        if (auto title = directive(text, "@contents")) {
            file_.contentsTitle = trim(*title);
            return;
        }
        if (auto rest = directive(text, "@topic")) {
            HelpTopic topic;
            // A topic line we cannot read leaves its text out, rather than adding it to
            // the topic before.
            current_ = parseTopicLine(*rest, topic) ? &file_.topics.emplace_back(topic) : nullptr;
            open_ = false;
            spaced_ = false;
            return;
        }
        if (current_ == nullptr)
            return;
        if (trim(text).empty()) {
            open_ = false;
            spaced_ = !current_->blocks.empty();
            return;
        }
        if (text.starts_with("  ")) {
            add(true).text = trimRight(text);
            open_ = false;
            return;
        }
        if (!open_) {
            add(false);
            open_ = true;
        }
        appendWords(current_->blocks.back().text, text);
    }

    HelpFile take() { return std::move(file_); }

private:
    HelpBlock& add(bool kept)
    {
        HelpBlock& block = current_->blocks.emplace_back();
        block.kept = kept;
        block.spaced = spaced_;
        spaced_ = false;
        return block;
    }

    HelpFile file_;
    HelpTopic* current_ = nullptr; // stays valid: topics are only added when it is reset
    bool open_ = false;            // the last block is a paragraph that goes on
    bool spaced_ = false;          // a blank line came since the last block
};

} // namespace

HelpFile parseHelpFile(std::string_view text)
{
    Reader reader;
    while (!text.empty()) {
        std::size_t end = std::min(text.find('\n'), text.size());
        reader.line(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return reader.take();
}

std::optional<HelpFile> readHelpFile(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kLargestHelpFile)
        return HelpFile{};
    // Read only as far as it was measured: a file that goes on growing is not followed.
    std::string text(std::size_t(size), '\0');
    in.read(text.data(), std::streamsize(text.size()));
    if (in.bad())
        return std::nullopt;
    text.resize(std::size_t(in.gcount()));
    return parseHelpFile(text);
}

const HelpTopic* findTopic(const HelpFile& file, int number)
{
    for (const HelpTopic& topic : file.topics)
        if (topic.number == number)
            return &topic;
    return nullptr;
}

} // namespace desk::help
