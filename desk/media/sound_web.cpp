// The sound player's output in a browser: the page's Web Audio (sound_web.js). The bytes of the
// WAV file go to the page as they are, and the browser decodes and plays them.

#include <algorithm>
#include <chrono>

#include "desk/media/audio_output.h"
#include "desk/media/wave_file.h"

// On the page's main thread; the caller waits.
extern "C" {
int wavelore_sound_open();
void wavelore_sound_start(const std::uint8_t* bytes, std::size_t size);
void wavelore_sound_cut();
}

namespace desk::media {
namespace {

using Steady = std::chrono::steady_clock;

class WebOutput final : public AudioOutput {
public:
    std::optional<Prepared> prepare(std::span<const std::uint8_t> wav) override
    {
        if (!readWaveFormat(wav)) {
            return std::nullopt;
        }
        return heldToSize(wav);
    }

    // Where the page has no Web Audio, every sound is silent.
    bool open() override { return wavelore_sound_open() != 0; }

    bool start(const Prepared& sound) override
    {
        const std::optional<WaveFormat> format = readWaveFormat(sound);
        if (!format) {
            return false;
        }
        wavelore_sound_start(sound.data(), sound.size());
        // The browser says nothing of the end: the sound lasts what its header says.
        endsAt_ = Steady::now() +
                  std::chrono::milliseconds(std::int64_t(format->seconds() * 1000.0 + 0.5));
        return true;
    }

    void cut() override
    {
        wavelore_sound_cut();
        endsAt_ = Steady::now();
    }

    std::int64_t remainingMs() override
    {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(endsAt_ - Steady::now());
        return std::max<std::int64_t>(0, left.count());
    }

    // The page keeps its AudioContext for the next sound.
    void close() override {}

private:
    Steady::time_point endsAt_;
};

} // namespace

std::unique_ptr<AudioOutput> makeAudioOutput()
{
    return std::make_unique<WebOutput>();
}

} // namespace desk::media
