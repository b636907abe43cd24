#pragma once
// What the media tests share: where the sample media are, and a folder of one's own.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace media_test {

inline std::string sampleFile(const std::string& name)
{
    return std::string(WAVELORE_MEDIA_DIR) + "/" + name;
}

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

// A fresh folder for the running test, gone when it ends.
class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("wavelore-media-" + std::to_string(getpid()) + "-" + test->test_suite_name() +
                   "-" + test->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string inScratch(const std::string& name) const { return (folder_ / name).string(); }

private:
    std::filesystem::path folder_;
};

} // namespace media_test
