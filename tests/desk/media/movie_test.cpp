#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "desk/media/avi_movie.h"
#include "desk/media/movie.h"
#include "desk/media/movie_module.h"
#include "tests/desk/media/support.h"
#include "tests/media_files.h"
#include "tools/mkmedia/sample_media.h"

namespace {

using desk::media::Movie;
using media_test::sampleFile;

// The movie module as the build makes it.
const desk::media::MovieModule* movieModule()
{
    return desk::media::loadMovieModule({WAVELORE_MODULE_DIR});
}

// Each decoder behaves as the other: the desk's own, and the module's (FFmpeg).
struct Decoder {
    const char* name;
    const desk::media::MovieModule* (*table)();
};
const Decoder kDecoders[] = {
    {"Own", [] { return &desk::media::aviMovieTable(); }},
    {"Module", movieModule},
};
std::string nameOf(const testing::TestParamInfo<Decoder>& info)
{
    return info.param.name;
}

class SampleMovie : public testing::TestWithParam<Decoder> {
protected:
    static const desk::media::MovieModule* decoder() { return GetParam().table(); }
};
INSTANTIATE_TEST_SUITE_P(Decoders, SampleMovie, testing::ValuesIn(kDecoders), nameOf);

// Of the same colour, allowing for the codec and for a line scaled down into its background:
// brightened to full strength, each channel is within a quarter of the range.
bool sameHue(desk::Pixel seen, desk::Pixel colour)
{
    const int brightest = std::max({desk::redOf(seen), desk::greenOf(seen), desk::blueOf(seen)});
    if (brightest < 96) {
        return false;
    }
    auto close = [brightest](int channel, int expected) {
        return std::abs(channel * 255 / brightest - expected) <= 64;
    };
    return close(desk::redOf(seen), desk::redOf(colour)) &&
           close(desk::greenOf(seen), desk::greenOf(colour)) &&
           close(desk::blueOf(seen), desk::blueOf(colour));
}

TEST_P(SampleMovie, OpensWithItsSizeRateAndLength)
{
    Movie movie(sampleFile("wavelore.avi"), decoder());
    ASSERT_TRUE(movie.canPlay());
    EXPECT_EQ(movie.sourceSize(), (desk::Size{mkmedia::kWidth, mkmedia::kHeight}));
    EXPECT_EQ(movie.frameCount(), mkmedia::kFrameCount);
    EXPECT_EQ(movie.timing().rateNumerator, mkmedia::kFramesPerSecond);
    EXPECT_EQ(movie.timing().rateDenominator, 1);
    EXPECT_EQ(movie.timing().duration(), 3000);
}

// In every band, each column holds the band's wave colour somewhere, and the band is mostly the
// black background: the frame was decoded, converted and scaled, not just allocated.
void expectWaves(const desk::Bitmap& frame)
{
    const double scaleY = double(frame.height()) / mkmedia::kHeight;
    for (int cycle = 0; cycle < 3; ++cycle) {
        const desk::Rect band = mkmedia::bandOf(cycle);
        const int top = int(band.top * scaleY);
        const int bottom = int(band.bottom * scaleY);
        int black = 0;
        for (int x = 0; x < frame.width(); ++x) {
            bool wave = false;
            for (int y = top; y < bottom; ++y) {
                wave = wave || sameHue(frame.at(x, y), mkmedia::colourOf(cycle));
                black += frame.at(x, y) == 0;
            }
            EXPECT_TRUE(wave) << "cycle " << cycle << ", column " << x;
        }
        EXPECT_GT(black, frame.width() * (bottom - top) * 6 / 10) << "cycle " << cycle;
    }
}

TEST_P(SampleMovie, FramesShowTheThreeWavesInTheirColoursAtAnySize)
{
    Movie movie(sampleFile("wavelore.avi"), decoder());
    ASSERT_TRUE(movie.canPlay());
    const struct {
        int frame, width, height;
    } cases[] = {{0, 160, 120}, {20, 350, 262}, {44, 80, 60}, {44, 400, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "frame " << c.frame << " at " << c.width << "x" << c.height);
        const desk::Bitmap& frame = movie.frame(c.frame, c.width, c.height);
        ASSERT_EQ(frame.width(), c.width);
        ASSERT_EQ(frame.height(), c.height);
        expectWaves(frame);
    }
}

TEST_P(SampleMovie, WavesMoveFromFrameToFrame)
{
    Movie movie(sampleFile("wavelore.avi"), decoder());
    const desk::Bitmap first = movie.frame(0, 160, 120);
    EXPECT_NE(first.pixels(), movie.frame(10, 160, 120).pixels());
}

TEST_P(SampleMovie, GoingBackShowsTheSameFramesAgain)
{
    Movie forwards(sampleFile("wavelore.avi"), decoder());
    const desk::Bitmap first = forwards.frame(0, 160, 120);
    const desk::Bitmap fifth = forwards.frame(5, 160, 120);

    Movie movie(sampleFile("wavelore.avi"), decoder());
    movie.frame(40, 160, 120);
    EXPECT_EQ(movie.frame(5, 160, 120).pixels(), fifth.pixels());
    movie.frame(44, 160, 120);
    ASSERT_TRUE(movie.rewind());
    EXPECT_EQ(movie.frame(0, 160, 120).pixels(), first.pixels());
}

TEST_P(SampleMovie, FramesOutsideTheMovieAreItsFirstAndLast)
{
    Movie movie(sampleFile("wavelore.avi"), decoder());
    const desk::Bitmap last = movie.frame(44, 160, 120);
    EXPECT_EQ(movie.frame(45, 160, 120).pixels(), last.pixels());
    const desk::Bitmap first = movie.frame(-3, 160, 120);
    EXPECT_EQ(movie.frame(0, 160, 120).pixels(), first.pixels());
    EXPECT_EQ(movie.frame(0, 0, 120).width(), 0);
}

// The channels of two pixels differ by at most `by`.
bool near(desk::Pixel a, desk::Pixel b, int by)
{
    return std::abs(desk::redOf(a) - desk::redOf(b)) <= by &&
           std::abs(desk::greenOf(a) - desk::greenOf(b)) <= by &&
           std::abs(desk::blueOf(a) - desk::blueOf(b)) <= by;
}

TEST_P(SampleMovie, APartOfAPictureIsThatPartOfTheWholeAndCostsOnlyThePart)
{
    Movie movie(sampleFile("wavelore.avi"), decoder());
    const desk::Bitmap whole = movie.frame(20, 160, 1200);
    const struct {
        desk::Rect part;
    } cases[] = {{{0, 600, 160, 700}}, {{30, 0, 90, 50}}, {{0, 1190, 160, 1200}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.part.left << ", " << c.part.top);
        desk::Point at;
        const desk::Bitmap& part = movie.frame(20, 160, 1200, c.part, at);
        // It covers the part, and not much more: a source row is ten rows of this picture, and
        // two more of them on either side are scaled with it.
        const desk::Rect covered = desk::Rect::fromSize(at.x, at.y, part.width(), part.height());
        EXPECT_EQ(covered.intersect(c.part), c.part);
        EXPECT_LE(covered.height(), c.part.height() + 5 * 2 * 10);
        EXPECT_LE(covered.width(), c.part.width() + 5 * 2);
        int differ = 0;
        for (int y = c.part.top; y < c.part.bottom; ++y)
            for (int x = c.part.left; x < c.part.right; ++x)
                differ += !near(part.at(x - at.x, y - at.y), whole.at(x, y), 2);
        EXPECT_EQ(differ, 0) << "scaled apart, the part looks as it does in the whole";
    }
    // A picture 84,000 rows high, of which a window shows its last 110: only those are made.
    desk::Point at;
    const desk::Bitmap& bottom = movie.frame(20, 84, 84010, {0, 83900, 84, 84010}, at);
    EXPECT_EQ(at.y + bottom.height(), 84010);
    EXPECT_LT(bottom.height(), 5 * 700 + 110) << "a source row here is 700 rows";
}

class MovieFiles : public media_test::ScratchFolder {
protected:
    std::string write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(inScratch(name), std::ios::binary) << bytes;
        return inScratch(name);
    }
    static std::string sampleBytes(std::size_t count)
    {
        std::ifstream in(sampleFile("wavelore.avi"), std::ios::binary);
        std::string bytes(count, '\0');
        in.read(bytes.data(), std::streamsize(count));
        return bytes;
    }
};

class BrokenMovie : public MovieFiles, public testing::WithParamInterface<Decoder> {
protected:
    static const desk::media::MovieModule* decoder() { return GetParam().table(); }
};
INSTANTIATE_TEST_SUITE_P(Decoders, BrokenMovie, testing::ValuesIn(kDecoders), nameOf);

TEST_P(BrokenMovie, FilesThatAreNoMovieCannotPlayAndSayNothing)
{
    const std::string garbage = media_test::noise(5000);
    const std::string files[] = {
        inScratch("missing.avi"),
        write("empty.avi", ""),
        write("garbage.avi", garbage),
        write("header-only.avi", sampleBytes(100)),
        // Its AVI header promises a movie, and the frames are garbage.
        write("bad-frames.avi", sampleBytes(4096) + garbage),
        sampleFile("ding.wav"),
    };
    for (const std::string& file : files) {
        testing::internal::CaptureStderr();
        Movie movie(file, decoder());
        EXPECT_FALSE(movie.canPlay()) << file;
        EXPECT_EQ(movie.sourceSize(), desk::Size{}) << file;
        EXPECT_EQ(movie.frameCount(), 0) << file;
        EXPECT_EQ(movie.timing().frameDueAt(1000), 0) << file;
        EXPECT_EQ(movie.frame(0, 10, 10).width(), 0) << file;
        EXPECT_FALSE(movie.rewind()) << file;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << file;
    }
}

TEST_P(BrokenMovie, ATruncatedMovieKeepsItsLastGoodFrameOnShow)
{
    const auto size = std::filesystem::file_size(sampleFile("wavelore.avi"));
    testing::internal::CaptureStderr();
    Movie movie(write("half.avi", sampleBytes(size / 2)), decoder());
    ASSERT_TRUE(movie.canPlay());
    for (int k = 0; k < movie.frameCount(); ++k) {
        EXPECT_EQ(movie.frame(k, 160, 120).width(), 160);
    }
    const desk::Bitmap end = movie.frame(movie.frameCount() - 1, 160, 120);
    expectWaves(end);
    EXPECT_TRUE(movie.rewind());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace

// The file of a library this process has loaded whose name has `part` in it.
std::string loadedLibrary(const char* part)
{
    struct Search {
        const char* part;
        std::string found;
    } search{part, {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            if (std::strstr(info->dlpi_name, s->part) != nullptr)
                s->found = info->dlpi_name;
            return s->found.empty() ? 0 : 1;
        },
        &search);
    return search.found;
}

// Bytes from their values.
std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += char(v);
    return out;
}

// Both decoders give the same picture of every frame at the size the file stores, and the same
// size and timing.
void expectSameAsFFmpeg(const std::string& path)
{
    Movie own(path, &desk::media::aviMovieTable()), ffmpeg(path, movieModule());
    ASSERT_TRUE(own.canPlay());
    ASSERT_TRUE(ffmpeg.canPlay());
    const desk::Size size = own.sourceSize();
    EXPECT_EQ(size, ffmpeg.sourceSize());
    EXPECT_EQ(own.frameCount(), ffmpeg.frameCount());
    EXPECT_EQ(own.timing().rateNumerator, ffmpeg.timing().rateNumerator);
    EXPECT_EQ(own.timing().rateDenominator, ffmpeg.timing().rateDenominator);
    for (int k = 0; k < own.frameCount(); ++k) {
        EXPECT_EQ(own.frame(k, size.width, size.height).pixels(),
                  ffmpeg.frame(k, size.width, size.height).pixels())
            << "frame " << k;
    }
}

// The sample, the sample cut short, and made-up movies with a block of every kind in both
// colour depths: eight colours, two, one, blocks left as they were, and a frame that ends
// too early.
TEST_F(MovieFiles, TheDesksOwnDecoderShowsWhatFFmpegShows)
{
    {
        SCOPED_TRACE("the sample");
        expectSameAsFFmpeg(sampleFile("wavelore.avi"));
    }
    {
        SCOPED_TRACE("half of the sample");
        const auto size = std::filesystem::file_size(sampleFile("wavelore.avi"));
        expectSameAsFFmpeg(write("half.avi", sampleBytes(size / 2)));
    }
    media_test::AviContents fifteen;
    fifteen.frames = {
        bytes({0x00, 0xFC, 0x01, 0x00, 0x1F, 0x00, 0xE0, 0x03, 0x5A, 0x5A, 0x1F, 0x80, 0xE0, 0x03,
               0x00, 0x7C, 0xFF, 0x7F, 0x10, 0x42, 0x08, 0x21, 0x84, 0x10, 0x00, 0x00, 0xFF, 0xFF}),
        bytes({0x03, 0x84, 0x00, 0x80}),
        bytes({0x01}),
        bytes({0x34, 0x12, 0x1F, 0x7C, 0xE0, 0x03, 0xFF, 0xFF, 0x00, 0xFC, 0x00, 0xFC}),
    };
    {
        SCOPED_TRACE("15-bit colours");
        expectSameAsFFmpeg(write("fifteen.avi", media_test::aviBytes(fifteen)));
    }
    media_test::AviContents palettised;
    palettised.bits = 8;
    palettised.palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF,
                          0xFFFFFF, 0x808080, 0x123456, 0xABCDEF};
    palettised.frames = {
        bytes({0x02, 0x80, 0x0F, 0x00, 0x01, 0x04, 0x33, 0x93, 0, 1, 2, 3, 4, 5, 6, 7, 0x01, 0x84}),
        bytes({0x05, 0x80, 0x06, 0x81, 0xA5, 0x7F, 0x07, 0x03, 0x01, 0x88}),
        bytes({0x02, 0x80, 0x0F}),
    };
    {
        SCOPED_TRACE("a palette");
        expectSameAsFFmpeg(write("palettised.avi", media_test::aviBytes(palettised)));
    }
}

// The one picture whose pixels are known: a set bit takes a block's first colour, the first
// bit is the block's bottom left pixel, and blocks go from the bottom row up.
TEST_F(MovieFiles, TwoColourBlocksPaintFromTheBottomLeft)
{
    media_test::AviContents contents;
    contents.width = 4;
    contents.height = 8;
    // The bottom block all blue, the top one with red in its bottom left pixel, else green.
    contents.frames = {bytes({0x1F, 0x80, 0x01, 0x00, 0x00, 0x7C, 0xE0, 0x03})};
    Movie movie(write("two.avi", media_test::aviBytes(contents)), &desk::media::aviMovieTable());
    ASSERT_TRUE(movie.canPlay());
    const desk::Bitmap& frame = movie.frame(0, 4, 8);
    EXPECT_EQ(frame.at(0, 3), desk::rgb(255, 0, 0));
    EXPECT_EQ(frame.at(1, 3), desk::rgb(0, 255, 0));
    EXPECT_EQ(frame.at(0, 0), desk::rgb(0, 255, 0));
    EXPECT_EQ(frame.at(3, 7), desk::rgb(0, 0, 255));
}

// A movie of Video 1 plays without the module; one in another codec (here uncompressed
// pictures) is the module's, which is then loaded; a file that is no AVI file asks for none.
TEST_F(MovieFiles, OnlyAMovieInAnotherCodecLoadsTheModule)
{
    if (!loadedLibrary(desk::media::kMovieModuleFile).empty())
        GTEST_SKIP() << "an earlier test of this process loaded the module";
    int asked = 0;
    auto loader = [&asked] {
        ++asked;
        return movieModule();
    };
    Movie sample = desk::media::openMovie(sampleFile("wavelore.avi"), loader);
    ASSERT_TRUE(sample.canPlay());
    for (int k = 0; k < sample.frameCount(); ++k)
        sample.frame(k, 84, 63);
    EXPECT_FALSE(
        desk::media::openMovie(write("garbage.avi", media_test::noise(5000)), loader).canPlay());
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(loadedLibrary(desk::media::kMovieModuleFile), "");
    EXPECT_EQ(loadedLibrary("libavcodec"), "");

    media_test::AviContents raw;
    raw.codec = std::string(4, '\0');
    raw.bits = 24;
    raw.frames = {std::string(8 * 8 * 3, '\x40'), std::string(8 * 8 * 3, '\x80')};
    Movie other = desk::media::openMovie(write("raw.avi", media_test::aviBytes(raw)), loader);
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(other.canPlay());
    EXPECT_EQ(other.frame(1, 8, 8).at(0, 0), desk::rgb(0x80, 0x80, 0x80));
    EXPECT_NE(loadedLibrary(desk::media::kMovieModuleFile), "");
}

// The decoder is a module found by folder; where there is none, or only something under its
// name that does not load, there is no movie, and nothing is said.
TEST_F(MovieFiles, WithoutAModuleThatLoadsNoMovieCanPlay)
{
    namespace fs = std::filesystem;
    using desk::media::kMovieModuleFile;
    using desk::media::loadMovieModule;
    const fs::path none = inScratch("none"), garbage = inScratch("garbage"),
                   stranger = inScratch("stranger");
    for (const fs::path& folder : {none, garbage, stranger})
        fs::create_directory(folder);
    write("garbage/" + std::string(kMovieModuleFile), std::string(4096, '\x7f'));
    // A library that loads, but is not ours.
    fs::copy_file(loadedLibrary("libm.so"), stranger / kMovieModuleFile);

    EXPECT_EQ(loadMovieModule({}), nullptr);
    for (const fs::path& folder : {none, garbage, stranger}) {
        SCOPED_TRACE(folder.string());
        testing::internal::CaptureStderr();
        EXPECT_EQ(loadMovieModule({folder}), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
    EXPECT_FALSE(Movie(sampleFile("wavelore.avi"), nullptr).canPlay());

    // The first folder whose module loads is taken, and the same module every time after.
    const desk::media::MovieModule* found = loadMovieModule({none, garbage, WAVELORE_MODULE_DIR});
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, movieModule());
    EXPECT_TRUE(Movie(sampleFile("wavelore.avi"), found).canPlay());
}
