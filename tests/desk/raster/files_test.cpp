/*
 * Checks the raster code's PNG writer, its images made from text art and its UTF-8 conversion. The
 * picture is read back through libpng, so the writer is judged by an independent decoder. The
 * failure tests look at the folder as well as the result, since a failed write must neither damage
 * an existing file nor leave a partial one. The art and UTF-8 tests compare small inputs with
 * results written out by hand.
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
            // The largest values are 36 * 7 = 252 and 10 * 23 = 230, so nothing wraps. Red gives
            // the column and green the row, so no two pixels match and a shifted or swapped one
            // shows.
            bitmap.set(x, y, rgb(std::uint8_t(x * 7), std::uint8_t(y * 23), std::uint8_t(x ^ y)));
        }
    }
    // The process id keeps test runs going on side by side from sharing a file.
    const std::string path =
        testing::TempDir() + "raster_png_test_" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(writePng(bitmap, path));

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    // The format must be set after the header is read and before PNG_IMAGE_SIZE, which works out
    // the buffer from it.
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    ASSERT_EQ(image.width, 37u);
    ASSERT_EQ(image.height, 11u);
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < 37; ++x) {
            // Rows are packed without padding, three bytes a pixel: (2, 1) starts at (37 + 2) * 3
            // = 117.
            const unsigned char* p = &rgb[std::size_t((y * 37 + x) * 3)];
            // Qualified because the local vector rgb hides the function.
            ASSERT_EQ(desk::rgb(p[0], p[1], p[2]), bitmap.at(x, y)) << x << ", " << y;
        }
    }
    std::filesystem::remove(path);
}

TEST(Png, AnUnwritablePathFailsAndLeavesNothing)
{
    const std::string path = "/nonexistent-folder/shot.png";
    EXPECT_FALSE(writePng(Bitmap(4, 4), path));
    EXPECT_FALSE(std::filesystem::exists(path + ".partial"));
}

// As on a full disk: the file system takes the first bytes of the picture and no more.
bool writeOnAFullDisk(const std::string& path)
{
    // By default this signal ends the process when a file passes the size limit. Ignored, it lets
    // the write fail with an error that writePng can report.
    std::signal(SIGXFSZ, SIG_IGN);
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
    // EXPECT_EXIT runs this in a child process, so the size limit and the ignored signal end with
    // it. Exit code 1 means that writePng returned false.
    EXPECT_EXIT(std::_Exit(writeOnAFullDisk(path) ? 0 : 1), testing::ExitedWithCode(1), "");
    std::stringstream old;
    old << std::ifstream(path).rdbuf();
    EXPECT_EQ(old.str(), "the old picture");
    // Counts the entries, so a leftover under whatever name would make it 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    std::filesystem::remove_all(folder);
}

TEST(PixelArt, DotsAndUnknownKeysAreTransparent)
{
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
    const std::u32string text = U"A\u00BD\u00B1\u2191\U0001F600 Jos\u00E9";
    EXPECT_EQ(decodeUtf8(encodeUtf8(text)), text);
    EXPECT_EQ(encodeUtf8(U"\u00E9"), "\xC3\xA9");

    struct Case {
        const char* bytes;
        std::u32string expected;
    };
    // One replacement character is expected for each rejected byte, not one for the whole
    // sequence: the three-byte surrogate gives three. The first literal is split because b is a
    // hex digit and would otherwise join the \x80 escape.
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
    // A lone surrogate can't be encoded, so the bytes of U+FFFD stand in its place.
    EXPECT_EQ(encodeUtf8(std::u32string(1, char32_t(0xD800))), "\xEF\xBF\xBD");
}

} // namespace
} // namespace desk
