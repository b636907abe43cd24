#include <array>
#include <cmath>
#include <string_view>

#include "tools/mkmedia/sample_media.h"

namespace mkmedia {
namespace {

// Each day of the cycles is this many pixels wide; the waves move one day to the left a frame.
constexpr int kPixelsPerDay = 4;
constexpr desk::Pixel kTitleColour = desk::rgb(192, 192, 192);

// Just the letters of the title, 5 x 7, one string a row.
struct Glyph {
    char letter;
    std::array<std::string_view, 7> rows;
};
constexpr Glyph kGlyphs[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'V', {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
};

void drawText(desk::Bitmap& frame, int x, int y, std::string_view text)
{
    for (char letter : text) {
        for (const Glyph& glyph : kGlyphs) {
            if (glyph.letter != letter) {
                continue;
            }
            for (int row = 0; row < 7; ++row) {
                for (int column = 0; column < 5; ++column) {
                    if (glyph.rows[std::size_t(row)][std::size_t(column)] == '#') {
                        frame.set(x + column, y + row, kTitleColour);
                    }
                }
            }
        }
        x += 6;
    }
}

// A wave three pixels thick: each column is filled from where the curve is to where it is one
// column on, so steep parts stay joined.
void drawWave(desk::Bitmap& frame, int cycle, double firstDay)
{
    const desk::Rect band = bandOf(cycle);
    const double middle = band.top + band.height() / 2.0;
    const double amplitude = band.height() / 2.0 - 4.0;
    auto yAt = [&](int x) {
        const double day = firstDay + double(x) / kPixelsPerDay;
        return int(std::lround(middle - amplitude * core::cycleValue(day, core::kCycles[cycle])));
    };
    for (int x = 0; x < kWidth; ++x) {
        const int here = yAt(x);
        const int next = yAt(x + 1);
        for (int y = std::min(here, next) - 1; y <= std::max(here, next) + 1; ++y) {
            frame.set(x, y, colourOf(cycle));
        }
    }
}

} // namespace

desk::Bitmap drawFrame(int k)
{
    desk::Bitmap frame(kWidth, kHeight);
    constexpr std::string_view kTitle = "WAVELORE";
    drawText(frame, (kWidth - int(kTitle.size()) * 6) / 2, 4, kTitle);
    for (int cycle = 0; cycle < 3; ++cycle) {
        drawWave(frame, cycle, double(k));
    }
    return frame;
}

} // namespace mkmedia
