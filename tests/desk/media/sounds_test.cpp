// PlaySound as a program uses it: what reaches the desk's player and what the desk keeps.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "desk/desk.h"
#include "desk/multimedia/sounds.h"
#include "desk/present/headless.h"
#include "desk/winapi/mmsystem.h"
#include "desk/winapi/module.h"
#include "tests/desk/media/support.h"

namespace {

using desk::media::Heard;

const std::string kDing = std::string(WAVELORE_MEDIA_DIR) + "/ding.wav";

// Runs `body` as a program's entry point on a headless desk and waits for it to end.
template <class Body>
const std::deque<desk::media::SoundRequest>& runProgram(desk::present::Headless& driver, Body body)
{
    driver.start([body] {
        return desk::winapi::runProgram([&] {
            body();
            return 0;
        });
    });
    EXPECT_TRUE(driver.waitIdle());
    EXPECT_TRUE(driver.finished());
    return desk::soundRequests(driver.desk());
}

TEST(PlaySound, TheFlagsReachThePlayerAndTheDeskKeepsEveryRequestAfterTheRun)
{
    desk::present::Headless driver;
    BOOL results[4] = {};
    const auto& asked = runProgram(driver, [&] {
        results[0] = PlaySound(kDing.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NOWAIT);
        results[1] = PlaySound("missing.wav", nullptr, SND_FILENAME | SND_ASYNC);
        results[2] = PlaySound("missing.wav", nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
        results[3] = PlaySound(nullptr, nullptr, 0);
    });
    ASSERT_EQ(asked.size(), 4u);

    EXPECT_EQ(asked[0].file, kDing);
    EXPECT_EQ(asked[0].heard, Heard::File);
    EXPECT_TRUE(asked[0].flags.noWait);
    EXPECT_FALSE(asked[0].flags.wait);
    EXPECT_FALSE(asked[0].flags.noDefault);

    EXPECT_EQ(asked[1].heard, Heard::DefaultTone) << "a missing file plays the default sound";
    EXPECT_FALSE(asked[1].flags.noWait);

    EXPECT_TRUE(asked[2].flags.noDefault);
    EXPECT_EQ(asked[2].heard, Heard::Nothing);

    EXPECT_TRUE(asked[3].stop) << "PlaySound(NULL) stops";

    EXPECT_EQ(results[0], TRUE);
    EXPECT_EQ(results[1], TRUE);
    EXPECT_EQ(results[2], FALSE) << "nothing was played";
    EXPECT_EQ(results[3], TRUE);

    EXPECT_EQ(desk::soundPlayer(driver.desk()), nullptr) << "the player goes with the run";
}

TEST(PlaySound, WithoutSndAsyncItWaitsForTheSound)
{
    desk::present::Headless driver;
    const auto& asked = runProgram(driver, [] { PlaySound(kDing.c_str(), nullptr, SND_FILENAME); });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].flags.wait);
}

TEST(PlaySound, TheDeskKeepsOnlyTheLatestRequests)
{
    desk::present::Headless driver;
    const auto& asked = runProgram(driver, [] {
        for (int i = 0; i < 1000; ++i)
            PlaySound(std::to_string(i).c_str(), nullptr, SND_FILENAME | SND_ASYNC);
    });
    ASSERT_EQ(asked.size(), desk::kSoundRequestsKept);
    EXPECT_EQ(asked.front().file, std::to_string(1000 - desk::kSoundRequestsKept));
    EXPECT_EQ(asked.back().file, "999");
}

TEST(DeskSounds, WithRealTimeTheyReachTheAudioDevice)
{
    // SDL's dummy driver takes the samples as a sound card would, on any machine.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    desk::Desk desk{desk::Clock{}};
    EXPECT_EQ(desk::playSound(desk, kDing, {}), Heard::File);
    ASSERT_EQ(desk::soundRequests(desk).size(), 1u);
    ASSERT_NE(desk::soundPlayer(desk), nullptr);
    EXPECT_TRUE(desk::soundPlayer(desk)->busy());
    EXPECT_EQ(desk::playSound(desk, kDing, {.noWait = true}), Heard::Nothing)
        << "busy, and told not to wait";
    // The player's thread opens the device for the sound, and closes it, with SDL's audio and
    // its threads, once nothing plays any more.
    auto becomes = [&desk](bool open) {
        return media_test::waitUntil([&] { return desk::soundPlayer(desk)->deviceOpen() == open; });
    };
    EXPECT_TRUE(becomes(true));
    desk::stopSound(desk);
    EXPECT_FALSE(desk::soundPlayer(desk)->busy());
    EXPECT_TRUE(becomes(false));
    desk::endSounds(desk);
    unsetenv("SDL_AUDIODRIVER");
}

} // namespace
