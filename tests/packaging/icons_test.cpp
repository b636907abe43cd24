// The menu icons are the programs' own icon art: pixel for pixel at 32, every pixel repeated at
// 64 and 128, and transparent where the art is.

#include <gtest/gtest.h>
#include <png.h>

#include <optional>
#include <string>
#include <vector>

#include "desk/raster/pixel_art.h"
#include "win32/art/art.h"

namespace {

struct Rgba {
    int width = 0, height = 0;
    std::vector<unsigned char> samples;
    const unsigned char* at(int x, int y) const { return &samples[std::size_t(y * width + x) * 4]; }
};

std::optional<Rgba> readIcon(int size)
{
    const std::string side = std::to_string(size);
    const std::string path =
        std::string(WAVELORE_ICON_DIR) + "/hicolor/" + side + "x" + side + "/apps/wavelore32.png";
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

TEST(MenuIcons, AreTheProgramsIconArtAtEachWholeScale)
{
    const desk::Image art = desk::imageFromArt(win32::art::kWaveloreIcon);
    for (int size : {32, 64, 128}) {
        std::optional<Rgba> icon = readIcon(size);
        ASSERT_TRUE(icon) << size;
        ASSERT_EQ(icon->width, size);
        ASSERT_EQ(icon->height, size);
        const int scale = size / 32;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const unsigned char* p = icon->at(x, y);
                if (!art.isOpaque(x / scale, y / scale)) {
                    ASSERT_EQ(p[3], 0) << size << ": " << x << ", " << y;
                    continue;
                }
                ASSERT_EQ(p[3], 255) << size << ": " << x << ", " << y;
                ASSERT_EQ(desk::rgb(p[0], p[1], p[2]), art.pixels.at(x / scale, y / scale))
                    << size << ": " << x << ", " << y;
            }
        }
    }
}

TEST(MenuIcons, At48TheDiscIsOpaqueAndTheCornersClear)
{
    std::optional<Rgba> icon = readIcon(48);
    ASSERT_TRUE(icon);
    ASSERT_EQ(icon->width, 48);
    ASSERT_EQ(icon->height, 48);
    for (auto [x, y] : {std::pair{0, 0}, {47, 0}, {0, 47}, {47, 47}})
        EXPECT_EQ(icon->at(x, y)[3], 0) << x << ", " << y;
    for (auto [x, y] : {std::pair{24, 24}, {24, 1}, {1, 24}, {46, 24}, {24, 46}})
        EXPECT_EQ(icon->at(x, y)[3], 255) << x << ", " << y;
}

} // namespace
