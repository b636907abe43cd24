// The sound player's output natively: SDL's audio device, opened in one format to which every
// sound is converted once, when it is loaded.

#include <SDL.h>
#include <dlfcn.h>

#include "desk/media/audio_output.h"
#include "desk/media/sound.h"
#include "desk/media/wave_file.h"

namespace desk::media {
namespace {

// SDL adapts the device's format to the hardware.
constexpr int kRate = 44100;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr int kChannels = 2;
constexpr int kBytesPerSecond = kRate * kChannels * 2;

using Samples = std::vector<std::uint8_t>;

std::optional<Samples> convert(const SDL_AudioSpec& from, const std::uint8_t* data,
                               std::uint32_t length)
{
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, from.format, from.channels, from.freq, kFormat, kChannels, kRate) <
        0) {
        return std::nullopt;
    }
    Samples samples(std::size_t(length) * std::size_t(cvt.len_mult));
    std::copy(data, data + length, samples.begin());
    cvt.buf = samples.data();
    cvt.len = int(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        return std::nullopt;
    }
    samples.resize(cvt.needed ? std::size_t(cvt.len_cvt) : length);
    return samples;
}

// ALSA reports a missing sound card on stderr, line after line, before SDL hears of it. No
// sound card is no error of ours, so its reports go nowhere. SDL speaks to the same library;
// reaching it first only lets us hand it a quiet error handler.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietAlsa()
{
    using SetHandler = int (*)(decltype(&ignoreAlsaError));
    static const bool quiet = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        auto set = alsa != nullptr
                       ? reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))
                       : nullptr;
        return set != nullptr && set(ignoreAlsaError) == 0;
    }();
    (void)quiet;
}

class SdlOutput final : public AudioOutput {
public:
    ~SdlOutput() override
    {
        close();
        // SDL keeps an error text for each thread that met an error, as a damaged sound file
        // is one; the player's thread is not one of SDL's own, so it hands its text back itself.
        SDL_TLSCleanup();
    }

    std::optional<Prepared> prepare(std::span<const std::uint8_t> wav) override
    {
        return decodeSound(wav);
    }

    bool open() override
    {
        quietAlsa();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return false;
        }
        SDL_AudioSpec want{};
        want.freq = kRate;
        want.format = kFormat;
        want.channels = kChannels;
        want.samples = 1024;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (device_ == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    bool start(const Prepared& sound) override
    {
        SDL_ClearQueuedAudio(device_);
        return SDL_QueueAudio(device_, sound.data(), std::uint32_t(sound.size())) == 0;
    }

    void cut() override { SDL_ClearQueuedAudio(device_); }

    std::int64_t remainingMs() override
    {
        const std::int64_t queued = SDL_GetQueuedAudioSize(device_);
        return (1000 * queued + kBytesPerSecond - 1) / kBytesPerSecond;
    }

    // With the device goes SDL's audio, and the threads it keeps running for it.
    void close() override
    {
        if (device_ == 0) {
            return;
        }
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    SDL_AudioDeviceID device_ = 0;
};

} // namespace

std::optional<Samples> decodeSound(std::span<const std::uint8_t> file)
{
    std::optional<WaveFormat> format = readWaveFormat(file);
    if (!format || judgeWaveFormat(*format) != SoundVerdict::Playable) {
        return std::nullopt;
    }
    const std::vector<std::uint8_t> held = heldToSize(file);
    SDL_RWops* bytes = SDL_RWFromConstMem(held.data(), int(held.size()));
    SDL_AudioSpec audioFormat;
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    if (bytes == nullptr || SDL_LoadWAV_RW(bytes, 1, &audioFormat, &data, &length) == nullptr) {
        return std::nullopt;
    }
    std::optional<Samples> samples = convert(audioFormat, data, length);
    SDL_FreeWAV(data);
    return samples;
}

std::unique_ptr<AudioOutput> makeAudioOutput()
{
    return std::make_unique<SdlOutput>();
}

} // namespace desk::media
