// Turns font art into a Font, and puts the accented Latin-1 letters together from a base
// letter and a mark, so each font draws its marks once instead of sixty letters.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "desk/raster/font_art.h"

namespace desk {
namespace {

using Rows = std::vector<std::string>;

enum class Mark { Grave, Acute, Circumflex, Tilde, Diaeresis, Ring, Cedilla };

constexpr std::pair<std::string_view, Mark> kMarkNames[] = {
    {"grave", Mark::Grave},     {"acute", Mark::Acute},         {"circumflex", Mark::Circumflex},
    {"tilde", Mark::Tilde},     {"diaeresis", Mark::Diaeresis}, {"ring", Mark::Ring},
    {"cedilla", Mark::Cedilla},
};

struct Composed {
    char32_t code;
    char base;
    Mark mark;
};

// The letters of U+00C0 to U+00FF that are a base letter with a mark; the others (AE, Eth,
// O with stroke, Thorn, sharp s, the multiplication and division signs) are drawn in the art.
// 'i' stands for the dotless i here: its dot is taken off before the mark goes on.
constexpr Composed kComposed[] = {
    {0xC0, 'A', Mark::Grave},      {0xC1, 'A', Mark::Acute},      {0xC2, 'A', Mark::Circumflex},
    {0xC3, 'A', Mark::Tilde},      {0xC4, 'A', Mark::Diaeresis},  {0xC5, 'A', Mark::Ring},
    {0xC7, 'C', Mark::Cedilla},    {0xC8, 'E', Mark::Grave},      {0xC9, 'E', Mark::Acute},
    {0xCA, 'E', Mark::Circumflex}, {0xCB, 'E', Mark::Diaeresis},  {0xCC, 'I', Mark::Grave},
    {0xCD, 'I', Mark::Acute},      {0xCE, 'I', Mark::Circumflex}, {0xCF, 'I', Mark::Diaeresis},
    {0xD1, 'N', Mark::Tilde},      {0xD2, 'O', Mark::Grave},      {0xD3, 'O', Mark::Acute},
    {0xD4, 'O', Mark::Circumflex}, {0xD5, 'O', Mark::Tilde},      {0xD6, 'O', Mark::Diaeresis},
    {0xD9, 'U', Mark::Grave},      {0xDA, 'U', Mark::Acute},      {0xDB, 'U', Mark::Circumflex},
    {0xDC, 'U', Mark::Diaeresis},  {0xDD, 'Y', Mark::Acute},      {0xE0, 'a', Mark::Grave},
    {0xE1, 'a', Mark::Acute},      {0xE2, 'a', Mark::Circumflex}, {0xE3, 'a', Mark::Tilde},
    {0xE4, 'a', Mark::Diaeresis},  {0xE5, 'a', Mark::Ring},       {0xE7, 'c', Mark::Cedilla},
    {0xE8, 'e', Mark::Grave},      {0xE9, 'e', Mark::Acute},      {0xEA, 'e', Mark::Circumflex},
    {0xEB, 'e', Mark::Diaeresis},  {0xEC, 'i', Mark::Grave},      {0xED, 'i', Mark::Acute},
    {0xEE, 'i', Mark::Circumflex}, {0xEF, 'i', Mark::Diaeresis},  {0xF1, 'n', Mark::Tilde},
    {0xF2, 'o', Mark::Grave},      {0xF3, 'o', Mark::Acute},      {0xF4, 'o', Mark::Circumflex},
    {0xF5, 'o', Mark::Tilde},      {0xF6, 'o', Mark::Diaeresis},  {0xF9, 'u', Mark::Grave},
    {0xFA, 'u', Mark::Acute},      {0xFB, 'u', Mark::Circumflex}, {0xFC, 'u', Mark::Diaeresis},
    {0xFD, 'y', Mark::Acute},      {0xFF, 'y', Mark::Diaeresis},
};

struct ParsedArt {
    std::map<char32_t, Rows> glyphs; // code 0 is the box
    std::map<Mark, Rows> marks;
};

// The code point of a header's text, or nothing for a header that is no glyph.
std::optional<char32_t> headerCode(std::string_view text)
{
    if (text == "box") {
        return 0;
    }
    if (text.size() > 2 && text.substr(0, 2) == "U+") {
        unsigned value = 0;
        auto [end, error] = std::from_chars(text.data() + 2, text.data() + text.size(), value, 16);
        if (error == std::errc() && end == text.data() + text.size()) {
            return value;
        }
        return std::nullopt;
    }
    if (text.size() == 1) {
        return char32_t(static_cast<unsigned char>(text[0]));
    }
    return std::nullopt;
}

ParsedArt parse(const FontArt& art, std::vector<std::string>& problems)
{
    ParsedArt parsed;
    Rows* current = nullptr;
    std::string_view rest = art.art;
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (line.empty()) {
            continue;
        }
        if (line.front() == '[' && line.back() == ']' && line.size() >= 3) {
            std::string_view text = line.substr(1, line.size() - 2);
            current = nullptr;
            if (auto code = headerCode(text)) {
                current = &parsed.glyphs[*code];
            }
            for (const auto& [name, mark] : kMarkNames) {
                if (text == name) {
                    current = &parsed.marks[mark];
                }
            }
            if (!current) {
                problems.push_back(std::string(art.name) + ": unknown entry " + std::string(line));
            }
            continue;
        }
        if (!current || line.find_first_not_of(".#") != std::string_view::npos) {
            problems.push_back(std::string(art.name) + ": stray line " + std::string(line));
            continue;
        }
        current->emplace_back(line);
    }
    return parsed;
}

int inkLeft(const Rows& rows)
{
    std::size_t left = std::string::npos;
    for (const std::string& row : rows) {
        left = std::min(left, row.find('#'));
    }
    return left == std::string::npos ? 0 : int(left);
}

int inkRight(const Rows& rows)
{
    int right = -1;
    for (const std::string& row : rows) {
        std::size_t r = row.rfind('#');
        if (r != std::string::npos) {
            right = std::max(right, int(r));
        }
    }
    return right < 0 ? int(rows.front().size()) - 1 : right;
}

// The base letter with the mark laid over it: above the letter with one clear row between,
// or under the baseline for a cedilla, centred on the letter's ink.
Rows compose(const FontArt& art, Rows letter, bool small, Mark which, const Rows& mark)
{
    const int top = small ? art.smallTop : art.capTop;
    if (small) {
        // Takes the dot off an i; other small letters have no ink up there.
        for (int y = 0; y < top; ++y) {
            std::fill(letter[std::size_t(y)].begin(), letter[std::size_t(y)].end(), '.');
        }
    }
    int width = int(letter.front().size());
    const int markWidth = int(mark.front().size());
    const int markTop =
        which == Mark::Cedilla ? art.ascent : std::max(0, top - 1 - int(mark.size()));
    int left = (inkLeft(letter) + inkRight(letter) + 1 - markWidth) / 2;
    if (!art.fixedPitch) {
        // A mark wider than its letter (the i's) widens the letter, keeping one clear column
        // after it, rather than being cut off.
        const int padLeft = std::max(0, -left);
        const int padRight = std::max(0, left + markWidth + 1 - width);
        for (std::string& row : letter) {
            row = std::string(std::size_t(padLeft), '.') + row +
                  std::string(std::size_t(padRight), '.');
        }
        left += padLeft;
        width += padLeft + padRight;
    }
    for (std::size_t y = 0; y < mark.size(); ++y) {
        const std::size_t row = std::size_t(markTop) + y;
        if (row >= letter.size()) {
            break;
        }
        for (int x = 0; x < markWidth; ++x) {
            if (mark[y][std::size_t(x)] == '#' && left + x >= 0 && left + x < width) {
                letter[row][std::size_t(left + x)] = '#';
            }
        }
    }
    return letter;
}

std::string codeName(char32_t code)
{
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", unsigned(code));
    return text;
}

bool isLetter(char32_t code)
{
    return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
}

// A glyph of another font cut to its ink, one clear column after, as tall as this font.
Rows proportional(const FontArt& art, Rows rows)
{
    if (rows.empty()) {
        return rows;
    }
    const bool blank = std::all_of(rows.begin(), rows.end(), [](const std::string& row) {
        return row.find('#') == std::string::npos;
    });
    const std::size_t left = blank ? 0 : std::size_t(inkLeft(rows));
    const std::size_t width =
        blank ? std::size_t(art.spaceWidth) : std::size_t(inkRight(rows)) + 1 - left + 1;
    for (std::string& row : rows) {
        row = row.substr(std::min(left, row.size()));
        row.resize(width, '.');
    }
    rows.resize(std::size_t(art.height), std::string(width, '.'));
    return rows;
}

void borrow(const FontArt& art, ParsedArt other, ParsedArt& own)
{
    for (auto& [code, rows] : other.glyphs) {
        if (!isLetter(code) && !own.glyphs.count(code)) {
            own.glyphs[code] = proportional(art, std::move(rows));
        }
    }
    for (auto& [mark, rows] : other.marks) {
        own.marks.emplace(mark, std::move(rows));
    }
}

} // namespace

BuiltFont::BuiltFont(const FontArt& art)
{
    ParsedArt parsed = parse(art, problems_);
    std::map<char32_t, Rows>& glyphs = parsed.glyphs;
    if (art.borrows) {
        borrow(art, parse(*art.borrows, problems_), parsed);
    }
    if (!glyphs.count(0)) {
        problems_.push_back(std::string(art.name) + ": no [box]");
        glyphs[0] = Rows(std::size_t(art.height), std::string(std::size_t(art.height / 2), '.'));
    }

    // Every glyph is height rows of one length; a faulty one is mended so drawing stays safe.
    for (auto& [code, rows] : glyphs) {
        const std::size_t width = rows.empty() ? 1 : rows.front().size();
        bool ragged = rows.size() != std::size_t(art.height);
        for (std::string& row : rows) {
            ragged = ragged || row.size() != width;
            row.resize(width, '.');
        }
        if (ragged) {
            problems_.push_back(std::string(art.name) + ": glyph " + codeName(code) + " is not " +
                                std::to_string(art.height) + " rows of one length");
        }
        rows.resize(std::size_t(art.height), std::string(width, '.'));
    }

    for (auto& [mark, rows] : parsed.marks) {
        const std::size_t width = rows.empty() ? 0 : rows.front().size();
        for (std::string& row : rows) {
            row.resize(width, '.');
        }
    }

    for (const Composed& c : kComposed) {
        if (glyphs.count(c.code)) {
            continue; // drawn by hand
        }
        auto base = glyphs.find(char32_t(c.base));
        auto mark = parsed.marks.find(c.mark);
        if (base == glyphs.end() || mark == parsed.marks.end() || mark->second.empty()) {
            problems_.push_back(std::string(art.name) + ": cannot compose " + codeName(c.code));
            continue;
        }
        glyphs[c.code] = compose(art, base->second, c.base >= 'a', c.mark, mark->second);
    }

    rows_.reserve(glyphs.size() * std::size_t(art.height));
    for (auto& [code, rows] : glyphs) {
        for (std::string& row : rows) {
            rows_.push_back(std::move(row));
        }
    }
    // rows_ is complete, so pointers into its strings stay put from here on.
    rowPointers_.reserve(rows_.size());
    for (const std::string& row : rows_) {
        rowPointers_.push_back(row.c_str());
    }
    std::vector<std::size_t> firstRun;
    std::vector<std::size_t> firstPixel;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        if (row % std::size_t(art.height) == 0) {
            firstRun.push_back(runs_.size());
            firstPixel.push_back(pixels_.size());
        }
        const std::string& ink = rows_[row];
        for (std::size_t x = ink.find('#'); x != std::string::npos; x = ink.find('#', x)) {
            const std::size_t end = std::min(ink.find('.', x), ink.size());
            runs_.push_back(
                {std::int16_t(row % std::size_t(art.height)), std::int16_t(x), std::int16_t(end)});
            for (; x < end; ++x) {
                pixels_.push_back({std::uint8_t(row % std::size_t(art.height)), std::uint8_t(x)});
            }
        }
    }
    firstRun.push_back(runs_.size());
    firstPixel.push_back(pixels_.size());
    std::size_t next = 0;
    int maxWidth = 0;
    int letterWidths = 0;
    for (const auto& [code, rows] : glyphs) {
        const int advance = int(rows_[next].size());
        const std::size_t glyph = glyphs_.size();
        glyphs_.push_back(
            {code,
             advance,
             rowPointers_.data() + next,
             {runs_.data() + firstRun[glyph], firstRun[glyph + 1] - firstRun[glyph]},
             {pixels_.data() + firstPixel[glyph], firstPixel[glyph + 1] - firstPixel[glyph]}});
        next += std::size_t(art.height);
        maxWidth = std::max(maxWidth, advance);
        if (isLetter(code)) {
            letterWidths += advance;
        }
    }

    font_.name = art.name;
    font_.height = art.height;
    font_.ascent = art.ascent;
    font_.maxWidth = maxWidth;
    // The mean advance of the 52 letters, rounded, as dialog units are computed from it; a
    // fixed-pitch font has its cell width (set below, once the glyphs are in).
    font_.averageWidth = (letterWidths + 26) / 52;
    font_.glyphs = glyphs_;
    if (art.fixedPitch) {
        font_.averageWidth = font_.glyph(0).advance;
    }
}

} // namespace desk
