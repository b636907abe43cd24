#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <SDL.h>
#include <gtest/gtest.h>

#include "desk/media/sound.h"
#include "desk/media/wave_file.h"
#include "tests/desk/media/support.h"
#include "tests/media_files.h"

namespace {

using desk::media::Heard;
using desk::media::PlayFlags;
using desk::media::SoundOutput;
using desk::media::SoundPlayer;
using media_test::sampleFile;

TEST(SampleSounds, AreShortMonoPcmThatIsNotSilent)
{
    for (const char* name : {"ding.wav", "chimes.wav", "chord.wav"}) {
        SDL_AudioSpec audioFormat;
        Uint8* data = nullptr;
        Uint32 length = 0;
        ASSERT_NE(SDL_LoadWAV(sampleFile(name).c_str(), &audioFormat, &data, &length), nullptr)
            << name;
        EXPECT_EQ(audioFormat.freq, 22050) << name;
        EXPECT_EQ(audioFormat.format, AUDIO_S16LSB) << name;
        EXPECT_EQ(audioFormat.channels, 1) << name;
        const double seconds = double(length) / 2 / audioFormat.freq;
        EXPECT_GT(seconds, 0.5) << name;
        EXPECT_LT(seconds, 3.0) << name;
        const auto* samples = reinterpret_cast<const Sint16*>(data);
        int loudest = 0;
        for (Uint32 i = 0; i < length / 2; ++i) {
            loudest = std::max(loudest, std::abs(int(samples[i])));
        }
        EXPECT_GT(loudest, 16000) << name;
        SDL_FreeWAV(data);
    }
}

// Without a device: SoundOutput::None, as the headless desk has it, and a driver that is not there,
// as on a machine without a sound card.
void expectSilentButJudged(SoundPlayer& sounds)
{
    EXPECT_EQ(sounds.play(sampleFile("ding.wav"), {.wait = true}), Heard::File);
    EXPECT_FALSE(sounds.busy());
    EXPECT_EQ(sounds.play("missing.wav", {.noWait = true}), Heard::DefaultTone);
    EXPECT_EQ(sounds.play("missing.wav", {.noDefault = true}), Heard::Nothing);
    sounds.stop();
    EXPECT_FALSE(sounds.busy());
    EXPECT_FALSE(sounds.deviceOpen());
}

TEST(SilentPlayer, SaysWhatWouldBeHeardWithoutADevice)
{
    SoundPlayer sounds(SoundOutput::None);
    expectSilentButJudged(sounds);
}

TEST(SilentPlayer, TakesAMissingAudioDeviceAsSilence)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SoundPlayer sounds;
    expectSilentButJudged(sounds);
}

TEST(SilentPlayer, SaysNothingOfAMissingSoundCard)
{
    // Here ALSA finds no card; on a machine with one, the device opens. Either way, quietly.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    testing::internal::CaptureStderr();
    {
        SoundPlayer sounds;
        sounds.play(sampleFile("ding.wav"), {.wait = true});
        sounds.stop();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

class DamagedSound : public media_test::ScratchFolder {
protected:
    std::string write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(inScratch(name), std::ios::binary) << bytes;
        return inScratch(name);
    }
};

// A file that is there but cannot be played is judged by its header alone and stays silent,
// also where the default tone would play for a missing one.
TEST_F(DamagedSound, IsRefusedAtOnceAndStaysSilent)
{
    using media_test::waveBytes;
    using Verdict = desk::media::SoundVerdict;
    const std::string random = media_test::noise(5000);
    const std::string fine = waveBytes({});
    std::filesystem::create_directory(inScratch("folder.wav"));
    const struct {
        std::string file;
        Verdict verdict;
    } cases[] = {
        {write("fine.wav", fine), Verdict::Playable},
        {inScratch("missing.wav"), Verdict::Missing},
        {inScratch("folder.wav"), Verdict::Missing},
        {write("empty.wav", ""), Verdict::Unreadable},
        {write("random.wav", random), Verdict::Unreadable},
        {write("riff-only.wav", fine.substr(0, 12)), Verdict::Unreadable},
        {write("broken-off-header.wav", fine.substr(0, 30)), Verdict::Unreadable},
        {write("no-format.wav", "RIFF\x04\0\0\0WAVEdata\0\0\0\0"), Verdict::Unreadable},
        {write("mp3-inside.wav", waveBytes({.encoding = 0x55})), Verdict::Unreadable},
        {write("no-bits.wav", waveBytes({.bits = 0})), Verdict::Unreadable},
        // Its header says one sample a second: 4410 bytes would be over an hour.
        {write("rate-1.wav", waveBytes({.rate = 1})), Verdict::Refused},
        {write("rate-10.wav", waveBytes({.rate = 10})), Verdict::Refused},
        {write("many-channels.wav", waveBytes({.channels = 200})), Verdict::Refused},
        // An ordinary sound, but five minutes of it.
        {write("five-minutes.wav", waveBytes({.dataBytes = 5 * 60 * 22050 * 2})), Verdict::Refused},
        // A header promising more than the file holds is taken at what the file holds.
        {write("truncated.wav", waveBytes({.dataBytes = 5 * 60 * 22050 * 2}).substr(0, 20000)),
         Verdict::Playable},
    };
    SoundPlayer sounds(SoundOutput::None);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(desk::media::inspectSoundFile(c.file), c.verdict);
        const Heard expected = c.verdict == Verdict::Playable  ? Heard::File
                               : c.verdict == Verdict::Missing ? Heard::DefaultTone
                                                               : Heard::Nothing;
        EXPECT_EQ(sounds.play(c.file, {}), expected);
    }
}

TEST_F(DamagedSound, DecodesToNothingAndAGoodOneToTheDeviceFormat)
{
    auto bytesOf = [](const std::string& text) {
        return std::vector<std::uint8_t>(text.begin(), text.end());
    };
    // A tenth of a second at 22050 Hz mono becomes a tenth at 44100 Hz in 16-bit stereo.
    std::optional<std::vector<std::uint8_t>> good =
        desk::media::decodeSound(bytesOf(media_test::waveBytes({})));
    ASSERT_TRUE(good);
    EXPECT_NEAR(double(good->size()), 4410.0 * 4, 64.0);

    for (const std::string& bad :
         {std::string(), std::string("RIFF"), media_test::waveBytes({.rate = 1}),
          media_test::waveBytes({}).substr(0, 40), media_test::waveBytes({.encoding = 0x55})})
        EXPECT_FALSE(desk::media::decodeSound(bytesOf(bad))) << bad.size() << " bytes";
}

// SDL's disk driver plays in real time into a file, so a test can hear what was played.
class DiskPlayer : public media_test::ScratchFolder {
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output().c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        ScratchFolder::TearDown();
    }
    std::string output() const { return inScratch("played.raw"); }

    // Samples that are not silence in what the device wrote.
    long soundingSamples() const
    {
        std::ifstream in(output(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        long sounding = 0;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            sounding += bytes[i] != 0 || bytes[i + 1] != 0;
        }
        return sounding;
    }
};

TEST_F(DiskPlayer, PlaysTheFileOnTheDevice)
{
    {
        SoundPlayer sounds;
        EXPECT_EQ(sounds.play(sampleFile("ding.wav"), {.wait = true}), Heard::File);
        EXPECT_FALSE(sounds.busy());
    }
    // 1.2 s at 44100 Hz in stereo, most of it above silence.
    EXPECT_GT(soundingSamples(), 80000);
}

TEST_F(DiskPlayer, PlaysTheDefaultToneForAMissingFileUnlessToldNot)
{
    {
        SoundPlayer sounds;
        EXPECT_EQ(sounds.play(inScratch("missing.wav"), {.noDefault = true}), Heard::Nothing);
        EXPECT_FALSE(sounds.busy());
        EXPECT_EQ(sounds.play(inScratch("missing.wav"), {.wait = true}), Heard::DefaultTone);
    }
    const long sounding = soundingSamples();
    EXPECT_GT(sounding, 5000);
    EXPECT_LT(sounding, 80000);
}

TEST_F(DiskPlayer, NoWaitLeavesAPlayingSoundAloneAndStopCutsItOff)
{
    SoundPlayer sounds;
    ASSERT_EQ(sounds.play(sampleFile("chimes.wav"), {}), Heard::File);
    EXPECT_TRUE(sounds.busy());
    EXPECT_EQ(sounds.play(sampleFile("ding.wav"), {.noWait = true}), Heard::Nothing);
    EXPECT_TRUE(sounds.busy());
    // Without noWait the new sound takes over.
    EXPECT_EQ(sounds.play(sampleFile("ding.wav"), {}), Heard::File);
    sounds.stop();
    EXPECT_FALSE(sounds.busy());
}

TEST_F(DiskPlayer, TheDeviceIsOpenOnlyWhileASoundPlays)
{
    SoundPlayer sounds;
    EXPECT_FALSE(sounds.deviceOpen());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "nothing opened before a sound";
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(sounds.play(sampleFile("ding.wav"), {.wait = true}), Heard::File);
        ASSERT_TRUE(media_test::waitUntil([&] { return !sounds.deviceOpen(); }));
        // With the device goes SDL's audio, and with it the threads that would wake up.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        // The disk driver starts its file afresh on every opening: one sound's worth.
        const auto written = std::filesystem::file_size(output());
        EXPECT_GT(written, 1.2 * 44100 * 4);
        EXPECT_LT(written, 2.0 * 44100 * 4);
    }
}

// SDL's allocations, watched for the largest one asked for while a test runs.
class LargestSdlAllocation {
public:
    LargestSdlAllocation()
    {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        largest_ = 0;
        SDL_SetMemoryFunctions(
            [](std::size_t n) { return note(n), malloc_(n); },
            [](std::size_t n, std::size_t each) { return note(n * each), calloc_(n, each); },
            [](void* p, std::size_t n) { return note(n), realloc_(p, n); }, free_);
    }
    ~LargestSdlAllocation() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
    std::size_t largest() const { return largest_; }

private:
    static void note(std::size_t n) { largest_ = std::max<std::size_t>(largest_, n); }
    static inline SDL_malloc_func malloc_;
    static inline SDL_calloc_func calloc_;
    static inline SDL_realloc_func realloc_;
    static inline SDL_free_func free_;
    static inline std::atomic<std::size_t> largest_;
};

TEST_F(DiskPlayer, AFileThatClaimsMoreSamplesThanItHoldsCostsNoMoreThanItHolds)
{
    // Some 200 samples, under a header that says 4 GB of them follow.
    std::string samples;
    for (int i = 0; i < 200; ++i)
        samples += i % 2 ? "\x40\x1f" : "\xc0\xe0";
    const auto little32 = [](std::uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    const std::string format = std::string("\x01\x00\x01\x00", 4) + little32(22050) +
                               little32(44100) + std::string("\x02\x00\x10\x00", 4);
    const std::string wave = "WAVEfmt " + little32(16) + format + "data" + little32(0xFFFFFF00u);
    const std::string path = inScratch("liar.wav");
    std::ofstream(path, std::ios::binary) << "RIFF" << little32(0xFFFFFFF0u) << wave << samples;

    LargestSdlAllocation watch;
    SoundPlayer sounds;
    EXPECT_EQ(sounds.play(path, {.wait = true}), Heard::File);
    EXPECT_LT(watch.largest(), std::size_t(1) << 20);
}

} // namespace
