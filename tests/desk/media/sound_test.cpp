#include <cstdlib>
#include <fstream>
#include <iterator>

#include <SDL.h>
#include <gtest/gtest.h>

#include "desk/media/sound.h"
#include "tests/desk/media/support.h"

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
void expectSilentButRecorded(SoundPlayer& sounds)
{
    EXPECT_FALSE(sounds.hasDevice());
    EXPECT_EQ(sounds.play(sampleFile("ding.wav"), {.wait = true}), Heard::File);
    EXPECT_FALSE(sounds.busy());
    EXPECT_EQ(sounds.play("missing.wav", {.noWait = true}), Heard::DefaultTone);
    EXPECT_EQ(sounds.play("missing.wav", {.noDefault = true}), Heard::Nothing);
    sounds.stop();

    const auto& asked = sounds.requests();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0].file, sampleFile("ding.wav"));
    EXPECT_EQ(asked[0].heard, Heard::File);
    EXPECT_TRUE(asked[0].flags.wait);
    EXPECT_EQ(asked[1].file, "missing.wav");
    EXPECT_EQ(asked[1].heard, Heard::DefaultTone);
    EXPECT_TRUE(asked[2].flags.noDefault);
    EXPECT_EQ(asked[2].heard, Heard::Nothing);
    EXPECT_TRUE(asked[3].stop);
    for (const auto& request : asked) {
        EXPECT_FALSE(request.audible);
    }
}

TEST(SilentPlayer, RecordsWhatWasAskedWithoutADevice)
{
    SoundPlayer sounds(SoundOutput::None);
    expectSilentButRecorded(sounds);
}

TEST(SilentPlayer, TakesAMissingAudioDeviceAsSilence)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SoundPlayer sounds;
    expectSilentButRecorded(sounds);
}

TEST(SilentPlayer, SaysNothingOfAMissingSoundCard)
{
    // Here ALSA finds no card; on a machine with one, the device opens. Either way, quietly.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    testing::internal::CaptureStderr();
    {
        SoundPlayer sounds;
        sounds.play(sampleFile("ding.wav"), {.noWait = true});
        sounds.stop();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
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
        ASSERT_TRUE(sounds.hasDevice());
        EXPECT_EQ(sounds.play(sampleFile("ding.wav"), {.wait = true}), Heard::File);
        EXPECT_FALSE(sounds.busy());
        EXPECT_TRUE(sounds.requests().back().audible);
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
        EXPECT_TRUE(sounds.requests().back().audible);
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
    EXPECT_FALSE(sounds.requests().back().audible);
    EXPECT_TRUE(sounds.busy());
    // Without noWait the new sound takes over.
    EXPECT_EQ(sounds.play(sampleFile("ding.wav"), {}), Heard::File);
    EXPECT_TRUE(sounds.requests().back().audible);
    sounds.stop();
    EXPECT_FALSE(sounds.busy());
    EXPECT_TRUE(sounds.requests().back().stop);
}

} // namespace
