/*
 * Turns a ChartCase into command-line arguments, lets the command write a PNG to a scratch path,
 * and loads that file into a bitmap to hold against the expected one. The checks run from coarse
 * to fine: exit status, empty standard output, a readable picture, equal size, then the pixels. A
 * failed ASSERT returns from the helper only, so the calling test goes on.
 */
#pragma once
// The chart command's picture against a picture of the program: the command run in-process on
// a case of people, date, grid and size, its PNG read back and compared pixel for pixel.

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "desk/raster/bitmap.h"
#include "tests/tools/query/run_query.h"

namespace querytest {

struct Person {
    std::string name;
    int year, month, day;
};

struct ChartCase {
    const char* what;
    int year, month, day;
    std::vector<Person> people;
    bool grid;
    // Width alone decides: when it is 0 no size is passed and height is ignored.
    int width, height; // the chart's; 0: the program's window as it opens
};

inline std::string scratchFile(const std::string& name)
{
    // The process id keeps test processes running side by side apart; within one process the same
    // name gives the same path.
    return testing::TempDir() + "chart-test-" + std::to_string(getpid()) + "-" + name;
}

inline std::optional<desk::Bitmap> readPng(const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return std::nullopt;
    // Set before the buffer is sized, since PNG_IMAGE_SIZE depends on the format: three bytes a
    // pixel here.
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
        return std::nullopt;
    desk::Bitmap bitmap(int(image.width), int(image.height));
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            // Rows are packed without padding: at width 200, pixel (5, 2) starts at byte (2 * 200
            // + 5) * 3 = 1215.
            const unsigned char* p = &rgb[std::size_t(y * bitmap.width() + x) * 3];
            bitmap.set(x, y, desk::rgb(p[0], p[1], p[2]));
        }
    return bitmap;
}

inline std::string isoDate(int year, int month, int day)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

// Runs `wavelore-query chart --edition EDITION` for the case and expects `expected` exactly.
inline void expectChartCommandDraws(const ChartCase& c, const std::string& edition,
                                    const desk::Bitmap& expected)
{
    std::vector<std::string> args = {"chart", "--edition", edition, "--date",
                                     isoDate(c.year, c.month, c.day)};
    for (const Person& p : c.people)
        args.insert(args.end(), {"--person", p.name + ":" + isoDate(p.year, p.month, p.day)});
    if (!c.grid)
        args.insert(args.end(), {"--grid", "off"});
    if (c.width != 0)
        args.insert(args.end(),
                    {"--size", std::to_string(c.width) + "x" + std::to_string(c.height)});
    const std::string path = scratchFile("picture.png");
    args.insert(args.end(), {"--out", path});

    const Outcome run = runCommand(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    std::optional<desk::Bitmap> picture = readPng(path);
    // Removed before the picture is checked, so a failed comparison leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width(), expected.width());
    ASSERT_EQ(picture->height(), expected.height());
    int differences = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (picture->at(x, y) != expected.at(x, y) && differences++ == 0)
                ADD_FAILURE() << "first difference at " << x << ", " << y;
    EXPECT_EQ(differences, 0);
}

} // namespace querytest
