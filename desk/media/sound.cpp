#include "desk/media/sound.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>

#include <SDL.h>
#include <dlfcn.h>

#include "desk/media/tone.h"

namespace desk::media {
namespace {

// The device is opened in this one format and SDL adapts it to the hardware, so every sound
// is converted to it once, when it is loaded.
constexpr int kRate = 44100;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr int kChannels = 2;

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

std::uint32_t little32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

void putLittle32(std::uint8_t* p, std::uint64_t value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = std::uint8_t(value >> (8 * i));
}

// The whole file, with every chunk held to the bytes the file really has. SDL allocates what a
// chunk's header says before it reads the chunk, so a file of a few hundred bytes that claims
// 4 GB of samples would cost 4 GB; held to its size, a chunk cut short plays what it has, as
// SDL plays a file that ends early.
std::optional<Samples> readHeldToSize(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    Samples bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() < 12 || bytes.size() > std::size_t(INT32_MAX))
        return bytes.size() < 12 ? std::optional<Samples>(bytes) : std::nullopt;
    if (little32(&bytes[4]) > bytes.size() - 8)
        putLittle32(&bytes[4], bytes.size() - 8);
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::uint64_t size = little32(&bytes[at + 4]);
        const std::uint64_t room = bytes.size() - (at + 8);
        if (size > room) {
            putLittle32(&bytes[at + 4], room);
            size = room;
        }
        at += 8 + size + (size & 1); // chunks are padded to an even length
    }
    return bytes;
}

// The file's samples in the device format; empty but present when there is no device to
// convert for. Nothing when the file cannot be read as a WAV file.
std::optional<Samples> load(const std::string& file, bool forDevice)
{
    const std::optional<Samples> bytes = readHeldToSize(file);
    SDL_RWops* source = bytes ? SDL_RWFromConstMem(bytes->data(), int(bytes->size())) : nullptr;
    SDL_AudioSpec audioFormat;
    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    if (source == nullptr || SDL_LoadWAV_RW(source, 1, &audioFormat, &data, &length) == nullptr) {
        return std::nullopt;
    }
    std::optional<Samples> samples = forDevice ? convert(audioFormat, data, length) : Samples{};
    SDL_FreeWAV(data);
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

} // namespace

SoundPlayer::SoundPlayer(SoundOutput output)
{
    if (output == SoundOutput::None) {
        return;
    }
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    audioStarted_ = true;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = kFormat;
    want.channels = kChannels;
    want.samples = 1024;
    // No sound card is no error: the player is then silent.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ != 0) {
        SDL_PauseAudioDevice(device_, 0);
    }
}

SoundPlayer::~SoundPlayer()
{
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
    if (audioStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Heard SoundPlayer::play(const std::string& file, PlayFlags flags)
{
    SoundRequest& request = requests_.emplace_back();
    request.file = file;
    request.flags = flags;
    if (flags.noWait && busy()) {
        return request.heard;
    }
    std::optional<Samples> samples = load(file, hasDevice());
    if (samples) {
        request.heard = Heard::File;
    } else if (!flags.noDefault) {
        request.heard = Heard::DefaultTone;
        samples = defaultTone();
    } else {
        return request.heard;
    }
    if (!hasDevice()) {
        return request.heard;
    }
    SDL_ClearQueuedAudio(device_);
    request.audible = SDL_QueueAudio(device_, samples->data(), std::uint32_t(samples->size())) == 0;
    while (flags.wait && busy()) {
        SDL_Delay(10);
    }
    return request.heard;
}

void SoundPlayer::stop()
{
    SoundRequest request;
    request.stop = true;
    requests_.push_back(request);
    if (hasDevice()) {
        SDL_ClearQueuedAudio(device_);
    }
}

bool SoundPlayer::busy() const
{
    return hasDevice() && SDL_GetQueuedAudioSize(device_) > 0;
}

const std::vector<std::uint8_t>& SoundPlayer::defaultTone()
{
    if (defaultTone_.empty() && hasDevice()) {
        const Mix tone = media::defaultTone();
        const std::vector<std::int16_t> pcm = toPcm16(tone);
        SDL_AudioSpec audioFormat{};
        audioFormat.freq = tone.rate;
        audioFormat.format = AUDIO_S16SYS;
        audioFormat.channels = 1;
        defaultTone_ = convert(audioFormat, reinterpret_cast<const std::uint8_t*>(pcm.data()),
                               std::uint32_t(pcm.size() * sizeof(std::int16_t)))
                           .value_or(Samples{});
    }
    return defaultTone_;
}

} // namespace desk::media
