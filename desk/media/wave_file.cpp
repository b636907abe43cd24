/*
 * Finds the format and sample size of a WAV file by walking its chunks, then judges whether the
 * sound is worth decoding. The walk fetches bytes through a callback, so a file on disk and one in
 * memory share it. Sizes and offsets are widened to 64 bits, so adding a chunk's 32-bit size
 * cannot wrap. Separately, a copy of the bytes can have its overlong sizes lowered to fit.
 */
#include "desk/media/wave_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace desk::media {

namespace {

// Assembled byte by byte, so neither alignment nor the host's byte order matters.
std::uint32_t little32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

// Stores only the low 32 bits; callers pass a value smaller than the 32-bit size it replaces.
void putLittle32(std::uint8_t* p, std::uint64_t value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = std::uint8_t(value >> (8 * i));
}

std::uint16_t little16(const std::uint8_t* p)
{
    return std::uint16_t(p[0] | p[1] << 8);
}

// The array of five is four letters and the terminating zero, which is not compared.
bool named(const std::uint8_t* p, const char (&name)[5])
{
    return std::memcmp(p, name, 4) == 0;
}

constexpr int kExtensible = 0xFFFE;

// The encodings SDL decodes.
bool knownEncoding(int encoding)
{
    switch (encoding) {
    case 1:    // PCM
    case 2:    // MS ADPCM
    case 3:    // IEEE float
    case 6:    // A-law
    case 7:    // mu-law
    case 0x11: // IMA ADPCM
        return true;
    default: return false;
    }
}

// A file of a few chunks is walked in a few steps; one made of nothing but empty chunks is
// not a sound worth walking to its end.
constexpr int kMostChunks = 256;

} // namespace

// For example, 176400 bytes of 16-bit stereo are 44100 frames, one second at a rate of 44100. An
// unset field gives 0 rather than a division by zero.
double WaveFormat::seconds() const
{
    if (rate <= 0 || channels <= 0 || bitsPerSample <= 0)
        return 0.0;
    const double frames = double(dataBytes) * 8.0 / (double(bitsPerSample) * channels);
    return frames / rate;
}

std::optional<WaveFormat> readWaveFormat(const ReadAt& read, std::uint64_t fileSize)
{
    std::uint8_t riff[12];
    if (read(0, riff, sizeof riff) != sizeof riff || !named(riff, "RIFF") ||
        !named(riff + 8, "WAVE"))
        return std::nullopt;
    std::optional<WaveFormat> format;
    std::uint64_t at = sizeof riff;
    // The bound also keeps the chunk's body within the file, so the subtraction for the data size
    // below cannot go negative.
    for (int chunk = 0; chunk < kMostChunks && at + 8 <= fileSize; ++chunk) {
        std::uint8_t header[8];
        if (read(at, header, sizeof header) != sizeof header)
            return std::nullopt;
        const std::uint64_t size = little32(header + 4);
        const std::uint64_t body = at + 8;
        if (named(header, "fmt ")) {
            std::uint8_t fmt[26] = {};
            // 16 bytes hold the common fields; up to 26 are read, to reach the encoding at offset
            // 24 of an extensible header.
            const std::size_t wanted = std::size_t(std::min<std::uint64_t>(size, sizeof fmt));
            if (size < 16 || read(body, fmt, wanted) != wanted)
                return std::nullopt;
            WaveFormat f;
            f.encoding = little16(fmt);
            f.channels = little16(fmt + 2);
            // Capped so that a huge rate stays positive as an int and is later refused as too
            // high.
            f.rate = int(std::min<std::uint32_t>(little32(fmt + 4), 0x7FFFFFFF));
            f.bitsPerSample = little16(fmt + 14);
            // An extensible header names its encoding in the first two bytes of its subformat.
            if (f.encoding == kExtensible) {
                if (size < sizeof fmt)
                    return std::nullopt;
                f.encoding = little16(fmt + 24);
            }
            format = f;
        } else if (named(header, "data")) {
            if (!format)
                return std::nullopt;
            // A chunk that claims 1000 bytes with 600 left in the file counts as 600.
            format->dataBytes = std::min(size, fileSize - body);
            return format;
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

std::optional<WaveFormat> readWaveFormat(std::span<const std::uint8_t> file)
{
    return readWaveFormat(
        [file](std::uint64_t offset, std::uint8_t* out, std::size_t size) -> std::size_t {
            if (offset >= file.size())
                return 0;
            const std::size_t n = std::min<std::uint64_t>(size, file.size() - offset);
            std::memcpy(out, file.data() + offset, n);
            return n;
        },
        file.size());
}

std::vector<std::uint8_t> heldToSize(std::span<const std::uint8_t> file)
{
    std::vector<std::uint8_t> held(file.begin(), file.end());
    // Anything shorter has no chunks, and may lack the RIFF size field patched below.
    if (held.size() < 12)
        return held;
    if (little32(&held[4]) > held.size() - 8)
        putLittle32(&held[4], held.size() - 8);
    // In a file of 144 bytes whose data header stands at 36, a claim of 4 GB is lowered to 100.
    // The walk then lands on the end and stops.
    for (std::size_t at = 12; at + 8 <= held.size();) {
        std::uint64_t size = little32(&held[at + 4]);
        const std::uint64_t room = held.size() - (at + 8);
        if (size > room) {
            putLittle32(&held[at + 4], room);
            size = room;
        }
        at += 8 + size + (size & 1); // chunks are padded to an even length
    }
    return held;
}

SoundVerdict judgeWaveFormat(const WaveFormat& f)
{
    // Checked before the ranges, because a zero sample size or channel count makes the duration 0,
    // which would pass as short enough.
    if (!knownEncoding(f.encoding) || f.bitsPerSample <= 0 || f.channels <= 0)
        return SoundVerdict::Unreadable;
    const bool sane = f.rate >= kLowestRate && f.rate <= kHighestRate &&
                      f.channels <= kMostChannels && f.dataBytes <= kLargestSound &&
                      f.seconds() <= kLongestSound;
    return sane ? SoundVerdict::Playable : SoundVerdict::Refused;
}

SoundVerdict inspectSoundFile(const std::string& path)
{
    // Passing an error code keeps the filesystem calls from throwing; a failure becomes Missing.
    std::error_code error;
    // A folder, a pipe or a device under a sound's name is no sound, and must not be waited on.
    if (!std::filesystem::is_regular_file(path, error))
        return SoundVerdict::Missing;
    const std::uint64_t size = std::filesystem::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    if (error || !in)
        return SoundVerdict::Missing;
    std::optional<WaveFormat> format = readWaveFormat(
        [&in](std::uint64_t offset, std::uint8_t* out, std::size_t wanted) -> std::size_t {
            // A read that met the end of the file leaves the stream failed, and later reads would
            // then fail too.
            in.clear();
            in.seekg(std::streamoff(offset));
            in.read(reinterpret_cast<char*>(out), std::streamsize(wanted));
            return std::size_t(in.gcount());
        },
        size);
    return format ? judgeWaveFormat(*format) : SoundVerdict::Unreadable;
}

} // namespace desk::media
