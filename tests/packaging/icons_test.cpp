// The menu icons are the programs' own icon art: pixel for pixel at 32, every pixel repeated at
// 64 and 128, and transparent where the art is.

#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "desk/raster/pixel_art.h"
#include "pm/art/art.h"
#include "win32/art/art.h"

namespace {

struct Rgba {
    int width = 0, height = 0;
    std::vector<unsigned char> samples;
    const unsigned char* at(int x, int y) const { return &samples[std::size_t(y * width + x) * 4]; }
};

// Each program's icon under its name.
struct Icon {
    const char* name;
    const desk::PixelArt& art;
};
const Icon kIcons[] = {
    {"wavelore32", win32::art::kWaveloreIcon},
    {"wavelore", pm::art::kApplicationPointer},
};

std::optional<Rgba> readIcon(const char* name, int size)
{
    const std::string side = std::to_string(size);
    const std::string path =
        std::string(WAVELORE_ICON_DIR) + "/hicolor/" + side + "x" + side + "/apps/" + name + ".png";
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    Rgba icon{int(image.width), int(image.height),
              std::vector<unsigned char>(PNG_IMAGE_SIZE(image))};
    if (!png_image_finish_read(&image, nullptr, icon.samples.data(), 0, nullptr))
        return std::nullopt;
    return icon;
}

// The icon's pixel (x, y) against the art's pixel (ax, ay): the same colour where the art is
// opaque, transparent where it is not.
testing::AssertionResult sameAsArt(const Rgba& icon, int x, int y, const desk::Image& art, int ax,
                                   int ay)
{
    const unsigned char* p = icon.at(x, y);
    const bool opaque = art.isOpaque(ax, ay);
    if (p[3] != (opaque ? 255 : 0) ||
        (opaque && desk::rgb(p[0], p[1], p[2]) != art.pixels.at(ax, ay)))
        return testing::AssertionFailure() << "pixel " << x << ", " << y;
    return testing::AssertionSuccess();
}

TEST(MenuIcons, AreTheProgramsIconArtAtEachWholeScale)
{
    for (const Icon& named : kIcons) {
        const desk::Image art = desk::imageFromArt(named.art);
        for (int size : {32, 64, 128, 256}) {
            std::optional<Rgba> icon = readIcon(named.name, size);
            ASSERT_TRUE(icon) << named.name << " " << size;
            ASSERT_EQ(icon->width, size);
            ASSERT_EQ(icon->height, size);
            const int scale = size / 32;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    ASSERT_TRUE(sameAsArt(*icon, x, y, art, x / scale, y / scale))
                        << named.name << " " << size;
        }
    }
}

// At 48 two of every three rows and columns lie inside one pixel of the art and show it as it
// is; the third blends two.
TEST(MenuIcons, At48EveryPixelInsideOnePixelOfTheArtShowsIt)
{
    for (const Icon& named : kIcons) {
        const desk::Image art = desk::imageFromArt(named.art);
        std::optional<Rgba> icon = readIcon(named.name, 48);
        ASSERT_TRUE(icon) << named.name;
        ASSERT_EQ(icon->width, 48);
        ASSERT_EQ(icon->height, 48);
        // Output pixel o spans [2o, 2o + 2) in thirds of an art pixel.
        auto inside = [](int o) { return (2 * o) / 3 == (2 * o + 1) / 3 ? (2 * o) / 3 : -1; };
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                if (inside(x) >= 0 && inside(y) >= 0) {
                    ASSERT_TRUE(sameAsArt(*icon, x, y, art, inside(x), inside(y))) << named.name;
                }
    }
}

// The scalable icon is the art itself: a rectangle one pixel high for each run of a colour.
TEST(MenuIcons, TheScalableOneDrawsEveryPixelOfTheArtAndNothingElse)
{
    for (const Icon& named : kIcons) {
        const desk::Image art = desk::imageFromArt(named.art);
        std::ifstream file(std::string(WAVELORE_ICON_DIR) + "/hicolor/scalable/apps/" + named.name +
                           ".svg");
        std::stringstream svg;
        svg << file.rdbuf();
        const std::string text = svg.str();
        ASSERT_NE(text.find("viewBox=\"0 0 32 32\""), std::string::npos) << named.name;
        const int width = art.pixels.width();
        std::vector<int> drawn(std::size_t(width * art.pixels.height()), -1);
        const std::regex rect(
            R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="1" fill="#([0-9a-f]{6})"/>)re");
        for (auto m = std::sregex_iterator(text.begin(), text.end(), rect);
             m != std::sregex_iterator(); ++m) {
            const int x = std::stoi((*m)[1]), y = std::stoi((*m)[2]), w = std::stoi((*m)[3]);
            for (int i = x; i < x + w; ++i) {
                ASSERT_EQ(drawn[std::size_t(y * width + i)], -1) << "drawn twice";
                drawn[std::size_t(y * width + i)] = std::stoi((*m)[4], nullptr, 16);
            }
        }
        for (int y = 0; y < art.pixels.height(); ++y)
            for (int x = 0; x < width; ++x) {
                const desk::Pixel p = art.pixels.at(x, y);
                const int colour =
                    art.isOpaque(x, y)
                        ? (desk::redOf(p) << 16) | (desk::greenOf(p) << 8) | desk::blueOf(p)
                        : -1;
                ASSERT_EQ(drawn[std::size_t(y * width + x)], colour)
                    << named.name << " " << x << ", " << y;
            }
    }
}

} // namespace
