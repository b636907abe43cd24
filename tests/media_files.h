#pragma once
// Damaged and odd media files, made by the tests that want them: WAV files with any header,
// and movies of any shape. A test that makes movies has WAVELORE_MKMEDIA, the path of the
// build's movie maker, defined.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace media_test {

// Bytes that are no file of any kind, the same every run.
inline std::string noise(std::size_t size)
{
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i)
        bytes += char(i * 7919 % 251);
    return bytes;
}

#ifdef WAVELORE_MKMEDIA
// Writes a movie of another shape than the sample's with the build's own movie maker (the
// sample's frames stretched; both sides multiples of 4); false when it could not.
struct MovieSpec {
    int width = 160;
    int height = 120;
    int frames = 45;
    int rate = 15; // frames a second
};
inline bool makeMovie(const std::string& path, const MovieSpec& m)
{
    const std::string command = std::string(WAVELORE_MKMEDIA) + " --movie '" + path + "' " +
                                std::to_string(m.width) + " " + std::to_string(m.height) + " " +
                                std::to_string(m.frames) + " " + std::to_string(m.rate);
    return std::system(command.c_str()) == 0;
}
#endif

// What a made-up WAV file's header says, and how many bytes of samples follow it.
struct WaveSpec {
    int rate = 22050;
    int channels = 1;
    int bits = 16;
    std::uint32_t dataBytes = 4410; // a tenth of a second
    int encoding = 1;               // PCM
};

// A canonical 44-byte header, then a rising and falling sawtooth: a sound one can hear.
inline std::string waveBytes(const WaveSpec& w)
{
    std::string out;
    auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out += char((value >> (8 * i)) & 0xFF);
    };
    const int blockAlign = w.channels * w.bits / 8;
    out += "RIFF";
    put(36 + w.dataBytes, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(std::uint32_t(w.encoding), 2);
    put(std::uint32_t(w.channels), 2);
    put(std::uint32_t(w.rate), 4);
    put(std::uint32_t(w.rate * blockAlign), 4);
    put(std::uint32_t(blockAlign), 2);
    put(std::uint32_t(w.bits), 2);
    out += "data";
    put(w.dataBytes, 4);
    out.reserve(out.size() + w.dataBytes);
    for (std::uint32_t i = 0; i < w.dataBytes; ++i)
        out += char(i * 37 % 256);
    return out;
}

// A movie of Microsoft Video 1 in an AVI file, written byte by byte: one video stream whose
// frames hold the codes given, a palette when it has 8 bits a pixel, and an index.
struct AviContents {
    int width = 8;
    int height = 8;
    int bits = 16;
    std::vector<std::uint32_t> palette; // 0x00RRGGBB
    std::vector<std::string> frames;    // each frame's codes
    int rate = 15;
    std::string codec = "MSVC";
};

inline std::string aviBytes(const AviContents& a)
{
    auto word = [](std::uint32_t value, int bytes = 4) {
        std::string out;
        for (int i = 0; i < bytes; ++i)
            out += char((value >> (8 * i)) & 0xFF);
        return out;
    };
    auto chunk = [&word](const std::string& id, const std::string& data) {
        return id + word(std::uint32_t(data.size())) + data +
               (data.size() % 2 ? std::string(1, '\0') : "");
    };
    auto list = [&chunk](const std::string& kind, const std::string& body) {
        return chunk("LIST", kind + body);
    };
    const auto frames = std::uint32_t(a.frames.size());
    const auto width = std::uint32_t(a.width), height = std::uint32_t(a.height);
    const std::string mainHeader = word(1000000 / std::uint32_t(a.rate)) + word(0) + word(0) +
                                   word(0x10) + word(frames) + word(0) + word(1) + word(0) +
                                   word(width) + word(height) + std::string(16, '\0');
    const std::string streamHeader = "vids" + a.codec + word(0) + word(0) + word(0) + word(1) +
                                     word(std::uint32_t(a.rate)) + word(0) + word(frames) +
                                     word(0) + word(0xFFFFFFFF) + word(0) + word(0, 2) +
                                     word(0, 2) + word(width, 2) + word(height, 2);
    std::string format = word(40) + word(width) + word(height) + word(1, 2) +
                         word(std::uint32_t(a.bits), 2) + a.codec +
                         word(width * height * std::uint32_t(a.bits) / 8) + word(0) + word(0) +
                         word(std::uint32_t(a.palette.size())) + word(0);
    for (std::uint32_t colour : a.palette)
        format += word(colour & 0xFFFFFF); // blue, green, red and a zero
    const std::string headers =
        list("hdrl", chunk("avih", mainHeader) +
                         list("strl", chunk("strh", streamHeader) + chunk("strf", format)));
    std::string movie = "movi", index;
    for (const std::string& codes : a.frames) {
        index += "00dc" + word(0x10) + word(std::uint32_t(movie.size())) +
                 word(std::uint32_t(codes.size()));
        movie += chunk("00dc", codes);
    }
    const std::string body = "AVI " + headers + chunk("LIST", movie) + chunk("idx1", index);
    return "RIFF" + word(std::uint32_t(body.size())) + body;
}

// What this process has read so far, by any means; -1 where the system does not say.
inline std::int64_t bytesRead()
{
    std::ifstream io("/proc/self/io");
    std::string name;
    std::int64_t value = 0;
    while (io >> name >> value) {
        if (name == "rchar:")
            return value;
    }
    return -1;
}

inline void put32(std::string& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + std::size_t(i)] = char(value >> (8 * i));
}

constexpr std::int64_t kTwoGigabytes = std::int64_t(2) << 30;

// The movie `sample` grown to 2 GB at `path`: the zeros after it are a hole in the file, taking
// no room. Told to lie, its RIFF and movie lists say they reach to the end, its last frame says
// it does too, and its index sends every frame into the zeros, each a quarter of a gigabyte.
inline std::string hugeMovie(const std::string& sample, const std::string& path, bool lying)
{
    std::ifstream in(sample, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (lying) {
        put32(bytes, 4, std::uint32_t(kTwoGigabytes - 8));
        const std::size_t movie = bytes.find("movi") - 8;
        put32(bytes, movie + 4, std::uint32_t(kTwoGigabytes - 8 - movie));
        const std::size_t index = bytes.rfind("idx1");
        put32(bytes, bytes.rfind("00dc", index) + 4, 0x7FFF0000);
        for (std::size_t entry = index + 8; entry + 16 <= bytes.size(); entry += 16) {
            put32(bytes, entry + 8, std::uint32_t(0x40000000 + entry * 4096));
            put32(bytes, entry + 12, 0x10000000);
        }
    }
    std::ofstream(path, std::ios::binary) << bytes;
    std::filesystem::resize_file(path, std::uintmax_t(kTwoGigabytes));
    return path;
}

} // namespace media_test
