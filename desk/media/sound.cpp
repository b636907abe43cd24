#include "desk/media/sound.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "desk/media/audio_output.h"
#include "desk/media/tone.h"
#include "desk/media/wave_file.h"

namespace desk::media {
namespace {

using Prepared = AudioOutput::Prepared;

std::optional<std::vector<std::uint8_t>> readFile(const std::string& path)
{
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(path, error);
    // The header promised a sound of at most kLargestSound; a file much larger than that is
    // not the one that was judged.
    if (error || size > kLargestSound + (1u << 20)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(size);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace

// The player's thread and what it shares with the player. Every call of the output is made
// here. A sound asked for is handed over as the next job; every play and stop starts a new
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
    std::unique_ptr<AudioOutput> output;
    bool deviceUp = false;
    std::optional<Prepared> tone;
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
        output = makeAudioOutput();
        std::unique_lock hold(lock);
        while (!quit) {
            if (next) {
                Job job = std::move(*next);
                next.reset();
                hold.unlock();
                bool started = false;
                if (!job.stop) {
                    std::optional<Prepared> sound = load(job);
                    if (sound && !sound->empty() && openDevice()) {
                        hold.lock();
                        // A play or stop asked for while this one loaded takes over.
                        if (job.generation == generation) {
                            started = output->start(*sound);
                        }
                        hold.unlock();
                    }
                } else if (deviceUp) {
                    output->cut();
                }
                hold.lock();
                if (!started) {
                    endGeneration(job.generation);
                }
                continue;
            }
            if (!deviceUp) {
                wake.wait(hold);
                continue;
            }
            if (const std::int64_t remaining = output->remainingMs(); remaining > 0) {
                // Woken early by a new job; otherwise when the sound should have played out.
                wake.wait_for(hold, std::chrono::milliseconds(remaining + 20));
                continue;
            }
            endGeneration(generation);
            hold.unlock();
            closeDevice();
            hold.lock();
        }
        hold.unlock();
        closeDevice();
        output.reset();
    }

    std::optional<Prepared> load(const Job& job)
    {
        if (job.defaultTone) {
            if (!tone) {
                tone = output->prepare(waveFileOf(defaultTone())).value_or(Prepared{});
            }
            return tone;
        }
        std::optional<std::vector<std::uint8_t>> bytes = readFile(job.file);
        return bytes ? output->prepare(*bytes) : std::nullopt;
    }

    bool openDevice()
    {
        if (deviceUp) {
            return true;
        }
        // No sound card is no error: the sound is then silent.
        if (!output->open()) {
            return false;
        }
        deviceUp = true;
        std::lock_guard hold(lock);
        open = true;
        return true;
    }

    void closeDevice()
    {
        if (!deviceUp) {
            return;
        }
        output->close();
        deviceUp = false;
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
