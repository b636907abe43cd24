#pragma once
// What the media tests share: where the sample media are, and a folder of one's own.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/media_files.h"

namespace media_test {

inline std::string sampleFile(const std::string& name)
{
    return std::string(WAVELORE_MEDIA_DIR) + "/" + name;
}

// Waits, with a patience far beyond any sound's length, until `done` holds; false when it never
// came to.
inline bool waitUntil(const std::function<bool()>& done)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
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
