#pragma once
// Sounds played by file name on the audio device.
//
// One player serves a whole desk. Asking for a sound:
//
//     SoundPlayer sounds;                                   // no device opened yet
//     sounds.play("ding.wav", {});                          // returns at once
//     sounds.play("chord.wav", {.noWait = true});           // nothing if a sound is playing
//     sounds.play("chimes.wav", {.noDefault = true});       // silent if the file is missing
//     sounds.stop();                                        // cuts off what is playing
//
// A new sound replaces one that is playing, unless noWait is given. A file that is missing
// plays our default tone instead, unless noDefault is given. A file that is there but is no
// WAV file we can read, or one the player refuses (wave_file.h: longer than a minute, or a
// header no real sound has), stays silent: it is judged by its header alone, at once.
//
// The samples are read, decoded and converted on the player's own thread, which also opens
// the audio device for a sound and closes it again when the sound has ended: a program that
// plays nothing has no audio thread running. The device is the build's output
// (audio_output.h): SDL's audio natively, the page's Web Audio in a browser. Where there is no
// audio device (no sound card, or SoundOutput::None, as the headless desk uses so that nothing
// depends on real time), every call is silent and returns at once; play() still says what
// would have been heard. Natively only SDL's audio subsystem is used; the caller's SDL video,
// if any, is left alone, and the player is to be gone before anyone calls SDL_Quit. Use it
// from one thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace desk::media {

struct PlayFlags {
    bool wait = false;      // return only when the sound has finished
    bool noWait = false;    // do nothing when a sound is already playing
    bool noDefault = false; // stay silent when the file is missing
};

// What a request came to.
enum class Heard : std::uint8_t {
    File,        // the file's sound
    DefaultTone, // the file is missing; the default tone instead
    Nothing,     // busy with noWait, missing with noDefault, unreadable or refused, or a stop
};

// A request as the desk keeps it for whoever looks (desk/multimedia/sounds.h).
struct SoundRequest {
    bool stop = false; // a stop rather than a play
    std::string file;
    PlayFlags flags;
    Heard heard = Heard::Nothing;
};

enum class SoundOutput : std::uint8_t {
    Device, // the system's audio device; silence when there is none
    None,   // never open a device
};

// The samples of a WAV file's bytes in the device's format, or none when the player refuses
// them or SDL cannot decode them. The whole way from bytes to what the device plays, natively.
std::optional<std::vector<std::uint8_t>> decodeSound(std::span<const std::uint8_t> file);

class SoundPlayer {
public:
    explicit SoundPlayer(SoundOutput output = SoundOutput::Device);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // `file` is a path, relative to the working directory.
    Heard play(const std::string& file, PlayFlags flags);
    // Cuts off what is playing; also what a request for no sound at all comes to.
    void stop();
    // A sound is on its way to the device or still playing.
    bool busy() const;
    // The audio device is open: from a sound's start until a moment after it has ended.
    bool deviceOpen() const;

private:
    struct Worker;
    std::unique_ptr<Worker> worker_; // none with SoundOutput::None
};

} // namespace desk::media
