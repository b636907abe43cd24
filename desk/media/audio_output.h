#pragma once
// Where the sound player's sounds are heard: SDL's audio natively (sound_sdl.cpp), the page's
// Web Audio in a browser (sound_web.cpp). The player (sound.h) keeps the order of requests and
// knows when a sound has ended; an output only turns a sound into something to hear.
//
// An output is made and used on the player's own thread alone.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace desk::media {

class AudioOutput {
public:
    using Prepared = std::vector<std::uint8_t>;

    virtual ~AudioOutput() = default;

    // A WAV file's bytes, judged playable (wave_file.h), made ready to play; none when this
    // output cannot play them.
    virtual std::optional<Prepared> prepare(std::span<const std::uint8_t> wav) = 0;
    // Opens the device; false where there is none, when every sound is silent.
    virtual bool open() = 0;
    // Starts `sound`, cutting off what was playing; false when it will not be heard.
    virtual bool start(const Prepared& sound) = 0;
    // Cuts off what is playing.
    virtual void cut() = 0;
    // How long what was started still plays, in milliseconds: 0 once it has ended.
    virtual std::int64_t remainingMs() = 0;
    // Closes the device again, with whatever the output keeps running for it.
    virtual void close() = 0;
};

// The output of this build: SDL's audio device, or the page's Web Audio.
std::unique_ptr<AudioOutput> makeAudioOutput();

} // namespace desk::media
