#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "desk/media/playback.h"

namespace {

using desk::media::FrameTiming;
using desk::media::Millis;
using desk::media::Playback;

// The sample movie's timing: 45 frames at 15 a second, 3 seconds.
constexpr FrameTiming kThreeSeconds{45, 15, 1};

TEST(FrameTiming, TellsWhichFrameIsDueAtEachMoment)
{
    const FrameTiming& timing = kThreeSeconds;
    // 15 frames a second: frame k is due from ceil(k * 1000 / 15) ms on.
    const struct {
        Millis elapsed;
        int frame;
    } cases[] = {{-40, 0},   {0, 0},     {66, 0},    {67, 1},
                 {1000, 15}, {2999, 44}, {3000, 45}, {9000, 45}};
    for (const auto& c : cases) {
        EXPECT_EQ(timing.frameDueAt(c.elapsed), c.frame) << c.elapsed << " ms";
    }
    // And the same at a rate that is no whole number, as NTSC's 30000 / 1001.
    for (const FrameTiming& t : {timing, FrameTiming{90, 30000, 1001}}) {
        for (int k = 0; k <= t.frames; ++k) {
            EXPECT_EQ(t.frameDueAt(t.frameStart(k)), k);
            EXPECT_EQ(t.frameDueAt(t.frameStart(k) - 1), std::max(k - 1, 0));
        }
    }
    EXPECT_EQ(timing.duration(), 3000);
}

// A script of what a movie window does, and what the playback says after each step.
enum class Step { Seek, Play, Stop, Update };
struct Line {
    Step step;
    Millis now;
    int argument; // the frame to seek to or to play to
    bool answer;  // of stop() and update(): playing has just stopped
    int position;
    bool playing;
};

void run(Playback playback, const std::vector<Line>& script)
{
    for (std::size_t i = 0; i < script.size(); ++i) {
        const Line& line = script[i];
        bool answer = false;
        switch (line.step) {
        case Step::Seek: playback.seek(line.argument); break;
        case Step::Play: playback.play(line.now, line.argument); break;
        case Step::Stop: answer = playback.stop(line.now); break;
        case Step::Update: answer = playback.update(line.now); break;
        }
        EXPECT_EQ(answer, line.answer) << "line " << i;
        EXPECT_EQ(playback.position(), line.position) << "line " << i;
        EXPECT_EQ(playback.playing(), line.playing) << "line " << i;
    }
}

TEST(Playback, PlaysToTheEndByTheClockAndStaysOnTheLastFrame)
{
    const std::vector<Line> script = {
        {Step::Play, 1000, 45, false, 0, true},
        {Step::Update, 1066, 0, false, 0, true},
        // Frame k is due ceil(k * 1000 / 15) ms after the start.
        {Step::Update, 1067, 0, false, 1, true},
        {Step::Update, 3999, 0, false, 44, true},
        {Step::Update, 4000, 0, true, 45, false},
        {Step::Update, 9000, 0, false, 45, false},
    };
    run(Playback(kThreeSeconds), script);
    Playback playback(kThreeSeconds);
    playback.play(1000, 45);
    playback.update(1100);
    EXPECT_EQ(playback.nextChange(), 1134); // frame 2 is due 134 ms after the start
    playback.update(4000);
    EXPECT_EQ(playback.frameOnShow(), 44);
}

TEST(Playback, AStopMidwayIsSaidOnceAndPlayingGoesOnFromThere)
{
    const std::vector<Line> script = {
        {Step::Play, 0, 45, false, 0, true},
        {Step::Stop, 1000, 0, true, 15, false},
        {Step::Stop, 1200, 0, false, 15, false},
        {Step::Update, 1500, 0, false, 15, false},
        // 30 frames to go: two seconds.
        {Step::Play, 5000, 45, false, 15, true},
        {Step::Update, 6999, 0, false, 44, true},
        {Step::Update, 7000, 0, true, 45, false},
    };
    run(Playback(kThreeSeconds), script);
}

TEST(Playback, PlayingAgainFromTheEndStartsAtTheFirstFrame)
{
    const std::vector<Line> script = {
        {Step::Play, 0, 45, false, 0, true},
        // The window was busy: the clock came late.
        {Step::Update, 7500, 0, true, 45, false},
        {Step::Play, 7500, 45, false, 0, true},
        {Step::Update, 7567, 0, false, 1, true},
    };
    run(Playback(kThreeSeconds), script);
}

TEST(Playback, PlaysToAChosenFrameAndSeekingStopsWithoutAWord)
{
    const std::vector<Line> script = {
        {Step::Seek, 0, 30, false, 30, false},
        {Step::Play, 0, 40, false, 30, true},
        {Step::Update, 5000, 0, true, 40, false},
        {Step::Play, 5000, 45, false, 40, true},
        {Step::Seek, 5100, 10, false, 10, false},
        {Step::Update, 9000, 0, false, 10, false},
        {Step::Seek, 9000, 99, false, 45, false},
        {Step::Seek, 9000, -1, false, 0, false},
        // Nothing lies between here and frame 0.
        {Step::Play, 9000, 0, false, 0, false},
    };
    run(Playback(kThreeSeconds), script);
}

TEST(Playback, AMovieThatCannotPlayNeverPlays)
{
    const std::vector<Line> script = {
        {Step::Play, 0, 45, false, 0, false},
        {Step::Update, 1000, 0, false, 0, false},
        {Step::Stop, 1000, 0, false, 0, false},
    };
    run(Playback(), script);
}

} // namespace
