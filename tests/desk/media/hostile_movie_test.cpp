// Files under the movie's name that are no plain AVI file: they do not play, and they make the
// program open nothing but themselves.

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "desk/media/avi_movie.h"
#include "desk/media/movie.h"
#include "desk/media/movie_module.h"
#include "tests/desk/media/support.h"
#include "tests/media_files.h"

namespace {

using desk::media::Movie;

// Counts the opens of one file, by whoever makes them, this process included.
class OpenCount {
public:
    explicit OpenCount(const std::string& path) : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(inotify_add_watch(watch_, path.c_str(), IN_OPEN), 0) << path;
    }
    ~OpenCount() { close(watch_); }
    OpenCount(const OpenCount&) = delete;
    OpenCount& operator=(const OpenCount&) = delete;

    int opens()
    {
        alignas(inotify_event) char events[4096];
        ssize_t got = 0;
        while ((got = read(watch_, events, sizeof events)) > 0) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                opens_ += (event->mask & IN_OPEN) != 0;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return opens_;
    }

private:
    int watch_;
    int opens_ = 0;
};

class HostileMovie : public media_test::ScratchFolder {
protected:
    std::string write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(inScratch(name), std::ios::binary) << bytes;
        return inScratch(name);
    }
};

// A list that names another file, or itself, under the movie's name: were it followed, the
// real movie it names would play, or the list would open itself until no file could be opened.
TEST_F(HostileMovie, AListUnderTheMovieNameOpensNothingElseAndDoesNotPlay)
{
    const desk::media::MovieModule* module = desk::media::loadMovieModule({WAVELORE_MODULE_DIR});
    ASSERT_NE(module, nullptr);
    std::filesystem::copy_file(media_test::sampleFile("wavelore.avi"), inScratch("secret.avi"));
    const std::string secret = inScratch("secret.avi");
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"concat list", "ffconcat version 1.0\nfile secret.avi\nfile '" + secret + "'\n"},
        {"concat list naming itself", "ffconcat version 1.0\nfile wavelore.avi\n"},
        {"playlist", "#EXTM3U\n#EXT-X-TARGETDURATION:3\n#EXTINF:3,\nsecret.avi\nfile:" + secret +
                         "\n#EXT-X-ENDLIST\n"},
        {"plain playlist", secret + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string movie = write("wavelore.avi", c.text);
        OpenCount secretOpens(secret);
        OpenCount movieOpens(movie);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Movie(movie, module).canPlay());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(secretOpens.opens(), 0);
        EXPECT_LE(movieOpens.opens(), 1);
    }
    // The real movie under the list's name still plays.
    std::filesystem::copy_file(secret, inScratch("wavelore.avi"),
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(Movie(inScratch("wavelore.avi"), module).canPlay());
}

// Playing a movie twice over, as the corner does, reads its frames and not the 2 GB around
// them, with either decoder.
TEST_F(HostileMovie, AMovieFarLargerThanItsFramesIsReadOnlyAsFarAsThem)
{
    if (media_test::bytesRead() < 0)
        GTEST_SKIP() << "the system does not say what a process has read";
    const desk::media::MovieModule* decoders[] = {
        &desk::media::aviMovieTable(), desk::media::loadMovieModule({WAVELORE_MODULE_DIR})};
    ASSERT_NE(decoders[1], nullptr);
    for (bool lying : {false, true}) {
        const std::string path =
            media_test::hugeMovie(media_test::sampleFile("wavelore.avi"),
                                  inScratch(lying ? "lying.avi" : "padded.avi"), lying);
        for (const desk::media::MovieModule* decoder : decoders) {
            SCOPED_TRACE(testing::Message()
                         << (lying ? "an index that lies" : "padded with zeros") << ", "
                         << (decoder == decoders[0] ? "the desk's decoder" : "the module's"));
            const std::int64_t before = media_test::bytesRead();
            Movie movie(path, decoder);
            ASSERT_TRUE(movie.canPlay());
            EXPECT_EQ(movie.frameCount(), 45);
            for (int round = 0; round < 2; ++round) {
                for (int k = 0; k < movie.frameCount(); ++k)
                    movie.frame(k, 84, 63);
                EXPECT_TRUE(movie.rewind());
            }
            EXPECT_LT(media_test::bytesRead() - before, 64 << 20);
        }
    }
}

} // namespace
