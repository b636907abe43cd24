/*
 * Checks what goes in and out of files and literals: PNG pictures, images drawn as rows of
 * characters, and UTF-8 text. Pictures are written by the desk's own functions and read back
 * through libpng, so that a mistake in writing can't be hidden by a matching one in reading. The
 * failure cases check that an unsuccessful write reports itself, leaves no partial file and keeps
 * an older picture. File and folder names in the temporary folder carry the process number, which
 * keeps test processes running side by side apart.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "desk/raster/painter.h"
#include "desk/raster/pixel_art.h"
#include "desk/raster/png.h"

namespace desk {
namespace {

TEST(Png, WrittenFileReadsBackAsTheBitmap)
{
    Bitmap bitmap(37, 11);
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < 37; ++x) {
            // Red follows the column, green the row and blue both, so swapped axes or channels
            // would show. Neither product wraps: 36 * 7 is 252 and 10 * 23 is 230.
            bitmap.set(x, y, rgb(std::uint8_t(x * 7), std::uint8_t(y * 23), std::uint8_t(x ^ y)));
        }
    }
    const std::string path =
        testing::TempDir() + "raster_png_test_" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(writePng(bitmap, path));

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    // The format is set after the header is read, which fills in the file's own, and before
    // PNG_IMAGE_SIZE, which depends on it. Three bytes a pixel make 37 * 11 * 3 = 1221 bytes.
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    ASSERT_EQ(image.width, 37u);
    ASSERT_EQ(image.height, 11u);
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < 37; ++x) {
            const unsigned char* p = &rgb[std::size_t((y * 37 + x) * 3)];
            ASSERT_EQ(desk::rgb(p[0], p[1], p[2]), bitmap.at(x, y)) << x << ", " << y;
        }
    }
    std::filesystem::remove(path);
}

// The pixels of a PNG file, row by row, and its bit depth and colour type.
struct ReadBack {
    std::vector<Pixel> pixels;
    int width = 0;
    int depth = 0;
    int colourType = -1;
};

// Takes depth and colour type straight from the file's bytes, because libpng's simplified reading
// converts the pixels and hides how they were stored. If libpng can't read the file, width stays 0
// and pixels stays empty, which the caller's size checks catch.
ReadBack readPng(const std::string& path)
{
    ReadBack back;
    std::ifstream file(path, std::ios::binary);
    unsigned char header[26] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    // The signature takes 8 bytes, the IHDR chunk's length and type 8 more, and width and height
    // another 8, so bit depth is byte 24 and colour type byte 25.
    back.depth = header[24];
    back.colourType = header[25];
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return back;
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
        return back;
    back.width = int(image.width);
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
        back.pixels.push_back(desk::rgb(rgb[i], rgb[i + 1], rgb[i + 2]));
    return back;
}

TEST(Png, APictureOfFewColoursReadsBackFromAPaletteOfAsFewBitsAsItNeeds)
{
    struct Case {
        int colours;
        int width; // widths that leave a byte part-filled at the end of a row among them
        int depth;
        int colourType; // 3: a palette; 2: RGB
    };
    // PNG palettes have 1, 2, 4 or 8 bits a pixel, so 3 colours need 2 bits and 17 already need 8.
    // 257 are too many for a palette and go out as RGB. Seven pixels of 2 bits fill 14 bits,
    // leaving the row's last byte part-filled.
    const Case cases[] = {
        {1, 9, 1, 3},   {2, 13, 1, 3},  {3, 7, 2, 3},    {4, 5, 2, 3},    {11, 33, 4, 3},
        {16, 17, 4, 3}, {17, 40, 8, 3}, {256, 64, 8, 3}, {257, 64, 8, 2},
    };
    const std::string path =
        testing::TempDir() + "raster_png_palette_" + std::to_string(getpid()) + ".png";
    for (const Case& c : cases) {
        // A picture of c.colours colours in runs, with a frame of another colour around the
        // part that is written.
        Bitmap bitmap(c.width + 4, 12, rgb(1, 2, 3));
        for (int y = 2; y < 10; ++y) {
            for (int x = 2; x < c.width + 2; ++x) {
                // Many colours get one pixel each, or they wouldn't all appear: 64 * 8 is 512
                // pixels, which in runs of 3 would show only 171 of 257 colours.
                const int run = c.colours > 16 ? 1 : 3;
                const int n = ((y - 2) * c.width + x - 2) / run % c.colours;
                // Green carries what red can't hold, so colour 256 is 0, 1, 200 and differs from
                // colour 0. Blue at 200 keeps them all apart from the frame's 1, 2, 3.
                bitmap.set(x, y, rgb(std::uint8_t(n % 256), std::uint8_t(n / 256), 200));
            }
        }
        std::string why;
        // Right and bottom are exclusive, so 8 rows are written. If the frame's colour were
        // counted too, the case of 2 colours would need 2 bits and fail on depth.
        ASSERT_TRUE(writeFewColourPng(bitmap, Rect{2, 2, c.width + 2, 10}, path, why))
            << c.colours << ": " << why;
        const ReadBack back = readPng(path);
        EXPECT_EQ(back.depth, c.depth) << c.colours;
        EXPECT_EQ(back.colourType, c.colourType) << c.colours;
        ASSERT_EQ(back.width, c.width) << c.colours;
        ASSERT_EQ(back.pixels.size(), std::size_t(c.width * 8)) << c.colours;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < c.width; ++x) {
                ASSERT_EQ(back.pixels[std::size_t(y * c.width + x)], bitmap.at(x + 2, y + 2))
                    << c.colours << " colours at " << x << ", " << y;
            }
        }
    }
    std::filesystem::remove(path);
}

TEST(Png, AnUnwritablePathFailsAndLeavesNothing)
{
    const std::string path = "/nonexistent-folder/shot.png";
    EXPECT_FALSE(writePng(Bitmap(4, 4), path));
    std::string why;
    EXPECT_FALSE(writeFewColourPng(Bitmap(4, 4), Rect{0, 0, 4, 4}, path, why));
    // The reason is the system's own text for a missing folder, so it must be picked up from the
    // failed open.
    EXPECT_EQ(why, "No such file or directory");
    EXPECT_FALSE(std::filesystem::exists(path + ".partial"));
}

// As on a full disk: the file system takes the first bytes of the picture and no more.
bool writeOnAFullDisk(const std::string& path)
{
    // By default SIGXFSZ ends the process when a file outgrows its limit. Ignored, it lets the
    // write fail with an error that writePng can report.
    std::signal(SIGXFSZ, SIG_IGN);
    // The limit of 16 bytes holds for the whole process and can't be raised again without
    // privilege, so this function belongs in a child process.
    const rlimit limit{16, 16};
    setrlimit(RLIMIT_FSIZE, &limit);
    return writePng(Bitmap(64, 64), path);
}

TEST(Png, AFailedWriteLeavesTheOldFileAndNoPartOfTheNewOne)
{
    const std::string folder = testing::TempDir() + "raster_png_full_" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/shot.png";
    std::ofstream(path) << "the old picture";
    // The exit test runs this in a child, so the file limit ends with it. Code 1 means that
    // writePng returned false; a death by signal would not match.
    EXPECT_EXIT(std::_Exit(writeOnAFullDisk(path) ? 0 : 1), testing::ExitedWithCode(1), "");
    std::stringstream old;
    old << std::ifstream(path).rdbuf();
    EXPECT_EQ(old.str(), "the old picture");
    // The one entry is the old picture. A partial file left behind would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    std::filesystem::remove_all(folder);
}

TEST(PixelArt, DotsAndUnknownKeysAreTransparent)
{
    // A dot is transparent by rule, and the question mark because the palette has no entry for it.
    const char* const rows[] = {"r.g", ".?r"};
    const PaletteEntry palette[] = {{'r', rgb(255, 0, 0)}, {'g', rgb(0, 255, 0)}};
    const Image image = imageFromArt({rows, palette, {1, 0}});
    ASSERT_EQ(image.pixels.width(), 3);
    ASSERT_EQ(image.pixels.height(), 2);
    EXPECT_EQ(image.hotSpot, (Point{1, 0}));
    const bool opaque[2][3] = {{true, false, true}, {false, false, true}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(image.isOpaque(x, y), opaque[y][x]) << x << ", " << y;
        }
    }
    EXPECT_EQ(image.pixels.at(0, 0), rgb(255, 0, 0));
    EXPECT_EQ(image.pixels.at(2, 0), rgb(0, 255, 0));
}

TEST(Utf8, RoundTripsAndMarksMalformedBytes)
{
    // These characters take one, two, three and four bytes in UTF-8, so each length is encoded and
    // decoded.
    const std::u32string text = U"A\u00BD\u00B1\u2191\U0001F600 Jos\u00E9";
    EXPECT_EQ(decodeUtf8(encodeUtf8(text)), text);
    EXPECT_EQ(encodeUtf8(U"\u00E9"), "\xC3\xA9");

    struct Case {
        const char* bytes;
        std::u32string expected;
    };
    // Every byte of a malformed sequence becomes a U+FFFD of its own: ED A0 80 would spell D800
    // and gives three. The first literal is split because the b would otherwise be read as another
    // digit of the \x escape.
    const Case cases[] = {
        {"a\x80"
         "b",
         U"a\uFFFDb"},                                     // a stray continuation byte
        {"\xC3", U"\uFFFD"},                               // cut short at the end
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                     // an overlong slash
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},           // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeUtf8(c.bytes), c.expected) << c.bytes;
    }
    // Encoding keeps the same rule: a lone surrogate has no UTF-8 form and comes out as U+FFFD,
    // whose bytes are EF BF BD.
    EXPECT_EQ(encodeUtf8(std::u32string(1, char32_t(0xD800))), "\xEF\xBF\xBD");
}

} // namespace
} // namespace desk
