#include "desk/media/sound.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <SDL.h>
#include <dlfcn.h>

#include "desk/media/tone.h"
#include "desk/media/wave_file.h"

namespace desk::media {
namespace {

// The device is opened in this one format and SDL adapts it to the hardware, so every sound
// is converted to it once, when it is loaded.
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

std::optional<Samples> readFile(const std::string& path)
{
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(path, error);
    // The header promised a sound of at most kLargestSound; a file much larger than that is
    // not the one that was judged.
    if (error || size > kLargestSound + (1u << 20)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    Samples bytes(size);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) {
        return std::nullopt;
    }
    return bytes;
}

Samples makeDefaultTone()
{
    const Mix tone = defaultTone();
    const std::vector<std::int16_t> pcm = toPcm16(tone);
    SDL_AudioSpec audioFormat{};
    audioFormat.freq = tone.rate;
    audioFormat.format = AUDIO_S16SYS;
    audioFormat.channels = 1;
    return convert(audioFormat, reinterpret_cast<const std::uint8_t*>(pcm.data()),
                   std::uint32_t(pcm.size() * sizeof(std::int16_t)))
        .value_or(Samples{});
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

// The player's thread and what it shares with the player. Every SDL audio call is made here.
// A sound asked for is handed over as the next job; every play and stop starts a new
// generation, and work of an older one is dropped, so the sound heard is the last one asked.
struct SoundPlayer::Worker {
    struct Job {
        std::string file;
        bool defaultTone = false;
        bool stop = false;
        std::uint64_t generation = 0;
    };

    mutable std::mutex lock;
    std::condition_variable wake;    // the worker has something to do
    std::condition_variable settled; // a sound has ended, or will never play
    std::optional<Job> next;
    std::uint64_t generation = 0;
    std::uint64_t ended = 0; // the newest generation known to have ended
    bool playing = false;
    bool open = false;
    bool quit = false;

    // The worker's own.
    SDL_AudioDeviceID device = 0;
    std::optional<Samples> tone;
    std::thread thread;

    Worker() : thread([this] { run(); }) {}
    ~Worker()
    {
        {
            std::lock_guard hold(lock);
            quit = true;
        }
        wake.notify_all();
        thread.join();
    }

    // The generation of the job.
    std::uint64_t hand(Job job)
    {
        std::uint64_t mine = 0;
        {
            std::lock_guard hold(lock);
            mine = job.generation = ++generation;
            playing = !job.stop;
            if (job.stop) {
                ended = generation;
            }
            next = std::move(job);
        }
        settled.notify_all();
        wake.notify_all();
        return mine;
    }

    void waitFor(std::uint64_t which)
    {
        std::unique_lock hold(lock);
        settled.wait(hold, [&] { return ended >= which; });
    }

    // Called with `lock` held.
    void endGeneration(std::uint64_t which)
    {
        if (which == generation) {
            playing = false;
            ended = generation;
            settled.notify_all();
        }
    }

    void run()
    {
        std::unique_lock hold(lock);
        while (!quit) {
            if (next) {
                Job job = std::move(*next);
                next.reset();
                hold.unlock();
                bool queued = false;
                if (!job.stop) {
                    std::optional<Samples> samples = load(job);
                    if (samples && !samples->empty() && openDevice()) {
                        hold.lock();
                        // A play or stop asked for while this one loaded takes over.
                        if (job.generation == generation) {
                            SDL_ClearQueuedAudio(device);
                            queued = SDL_QueueAudio(device, samples->data(),
                                                    std::uint32_t(samples->size())) == 0;
                        }
                        hold.unlock();
                    }
                } else if (device != 0) {
                    SDL_ClearQueuedAudio(device);
                }
                hold.lock();
                if (!queued) {
                    endGeneration(job.generation);
                }
                continue;
            }
            if (device == 0) {
                wake.wait(hold);
                continue;
            }
            const std::uint32_t queued = SDL_GetQueuedAudioSize(device);
            if (queued > 0) {
                // Woken early by a new job; otherwise when the queue should be played out.
                wake.wait_for(hold,
                              std::chrono::milliseconds(1000LL * queued / kBytesPerSecond + 20));
                continue;
            }
            endGeneration(generation);
            hold.unlock();
            closeDevice();
            hold.lock();
        }
        hold.unlock();
        closeDevice();
        // SDL keeps an error text for each thread that met an error, as a damaged sound file
        // is one; this thread is not one of SDL's own, so it hands its text back itself.
        SDL_TLSCleanup();
    }

    std::optional<Samples> load(const Job& job)
    {
        if (job.defaultTone) {
            if (!tone) {
                tone = makeDefaultTone();
            }
            return tone;
        }
        std::optional<Samples> bytes = readFile(job.file);
        return bytes ? decodeSound(*bytes) : std::nullopt;
    }

    bool openDevice()
    {
        if (device != 0) {
            return true;
        }
        quietAlsa();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return false;
        }
        SDL_AudioSpec want{};
        want.freq = kRate;
        want.format = kFormat;
        want.channels = kChannels;
        want.samples = 1024;
        // No sound card is no error: the sound is then silent.
        device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (device == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        SDL_PauseAudioDevice(device, 0);
        std::lock_guard hold(lock);
        open = true;
        return true;
    }

    // With the device goes SDL's audio, and the threads it keeps running for it.
    void closeDevice()
    {
        if (device == 0) {
            return;
        }
        SDL_CloseAudioDevice(device);
        device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        std::lock_guard hold(lock);
        open = false;
    }
};

SoundPlayer::SoundPlayer(SoundOutput output)
{
    if (output == SoundOutput::Device) {
        worker_ = std::make_unique<Worker>();
    }
}

SoundPlayer::~SoundPlayer() = default;

Heard SoundPlayer::play(const std::string& file, PlayFlags flags)
{
    if (flags.noWait && busy()) {
        return Heard::Nothing;
    }
    Heard heard = Heard::Nothing;
    switch (inspectSoundFile(file)) {
    case SoundVerdict::Playable: heard = Heard::File; break;
    case SoundVerdict::Missing:
        heard = flags.noDefault ? Heard::Nothing : Heard::DefaultTone;
        break;
    case SoundVerdict::Unreadable:
    case SoundVerdict::Refused: break;
    }
    if (heard == Heard::Nothing || !worker_) {
        return heard;
    }
    const std::uint64_t mine = worker_->hand({file, heard == Heard::DefaultTone, false, 0});
    if (flags.wait) {
        worker_->waitFor(mine);
    }
    return heard;
}

void SoundPlayer::stop()
{
    if (worker_) {
        Worker::Job stop;
        stop.stop = true;
        worker_->hand(std::move(stop));
    }
}

bool SoundPlayer::busy() const
{
    if (!worker_) {
        return false;
    }
    std::lock_guard hold(worker_->lock);
    return worker_->playing;
}

bool SoundPlayer::deviceOpen() const
{
    if (!worker_) {
        return false;
    }
    std::lock_guard hold(worker_->lock);
    return worker_->open;
}

} // namespace desk::media
