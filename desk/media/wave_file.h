#pragma once
// What a WAV file's header says of its sound, and whether the player takes it. Read from the
// header alone, a few chunk headers at the start of the file, so that a sound the player
// refuses costs no more than a glance, however long it claims to be:
//
//     switch (inspectSoundFile("ding.wav")) {
//     case SoundVerdict::Missing:    ... // no such file, or not one we may open
//     case SoundVerdict::Unreadable: ... // empty, not a WAV file, or a header that breaks off
//     case SoundVerdict::Refused:    ... // a WAV file, but absurd or too long to play
//     case SoundVerdict::Playable:   ... // worth decoding
//     }

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace desk::media {

struct WaveFormat {
    int encoding = 0; // the format tag: 1 PCM, 3 float, 6 A-law, 7 mu-law, 2 and 0x11 ADPCM
    int channels = 0;
    int rate = 0;                // frames a second
    int bitsPerSample = 0;       // as stored: 4 for ADPCM
    std::uint64_t dataBytes = 0; // the bytes of samples the file really holds

    // How long the samples play, from the stored size of a sample.
    double seconds() const;
};

// Reads up to `size` bytes at `offset` into `out`, and says how many it read.
using ReadAt =
    std::function<std::size_t(std::uint64_t offset, std::uint8_t* out, std::size_t size)>;

// The format of a RIFF WAVE file of `fileSize` bytes; none when it is not one, or its header
// breaks off before the samples start.
std::optional<WaveFormat> readWaveFormat(const ReadAt& read, std::uint64_t fileSize);
std::optional<WaveFormat> readWaveFormat(std::span<const std::uint8_t> file);

// The longest sound the player plays, and the rates it believes: a greeting lasts seconds, and
// a header that says 10 samples a second would make a minute of bytes into days of sound.
constexpr double kLongestSound = 60.0;
constexpr int kLowestRate = 4000;
constexpr int kHighestRate = 384000;
constexpr int kMostChannels = 8;
// The most bytes of samples read into memory for one sound.
constexpr std::uint64_t kLargestSound = 64u << 20;

// The file with the size of every chunk held to the bytes that follow it, and the RIFF size to
// the file's. SDL allocates what a chunk's header says before it reads the chunk, so a file of a
// few hundred bytes whose header claims 4 GB of samples would cost 4 GB; held to its size, a
// chunk cut short plays what it has, as SDL plays a file that ends early.
std::vector<std::uint8_t> heldToSize(std::span<const std::uint8_t> file);

enum class SoundVerdict : std::uint8_t { Missing, Unreadable, Refused, Playable };

SoundVerdict judgeWaveFormat(const WaveFormat& format);
SoundVerdict inspectSoundFile(const std::string& path);

} // namespace desk::media
