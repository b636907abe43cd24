#pragma once
// Sounds played by file name on the audio device, and a record of every request.
//
// One player serves a whole desk. Asking for a sound:
//
//     SoundPlayer sounds;                                   // opens the audio device, if any
//     sounds.play("ding.wav", {});                          // starts and returns at once
//     sounds.play("chord.wav", {.noWait = true});           // nothing if a sound is playing
//     sounds.play("chimes.wav", {.noDefault = true});       // silent if the file is missing
//     sounds.stop();                                        // cuts off what is playing
//
// A new sound replaces one that is playing, unless noWait is given. A file that is missing or
// is not a WAV file plays our default tone instead, unless noDefault is given.
//
// Where there is no audio device (no sound card, or SoundOutput::None, as the headless desk
// uses so that nothing depends on real time), every call is silent, returns at once and never
// reports busy; requests() still records what was asked and what would have been heard.
// Only SDL's audio subsystem is used; the caller's SDL video, if any, is left alone, and the
// player is to be gone before anyone calls SDL_Quit. Use it from one thread.

#include <cstdint>
#include <string>
#include <vector>

namespace desk::media {

struct PlayFlags {
    bool wait = false;      // return only when the sound has finished
    bool noWait = false;    // do nothing when a sound is already playing
    bool noDefault = false; // stay silent when the file cannot be read
};

// What a request came to.
enum class Heard {
    File,        // the file's sound
    DefaultTone, // the file could not be read; the default tone instead
    Nothing,     // busy with noWait, unreadable with noDefault, or a stop
};

struct SoundRequest {
    bool stop = false; // a stop rather than a play
    std::string file;
    PlayFlags flags;
    Heard heard = Heard::Nothing;
    bool audible = false; // the samples went to an audio device
};

enum class SoundOutput {
    Device, // the system's audio device; silence when there is none
    None,   // never open a device
};

class SoundPlayer {
public:
    explicit SoundPlayer(SoundOutput output = SoundOutput::Device);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    bool hasDevice() const { return device_ != 0; }

    // `file` is a path, relative to the working directory.
    Heard play(const std::string& file, PlayFlags flags);
    // Cuts off what is playing; also what a request for no sound at all comes to.
    void stop();
    // A sound is still playing.
    bool busy() const;

    const std::vector<SoundRequest>& requests() const { return requests_; }

private:
    const std::vector<std::uint8_t>& defaultTone();

    std::uint32_t device_ = 0;
    bool audioStarted_ = false;
    std::vector<std::uint8_t> defaultTone_;
    std::vector<SoundRequest> requests_;
};

} // namespace desk::media
