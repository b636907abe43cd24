// The help viewer with the largest help file it takes (8 MB): one word laid out on the
// viewer's page, and the whole way of a person who opens that topic, goes to its end and
// closes the viewer.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "desk/help/help_file.h"
#include "desk/help/help_layout.h"
#include "desk/present/headless.h"
#include "desk/raster/font.h"
#include "desk/winapi/module.h"
#include "desk/winapi/windows.h"

namespace {

// Times the help viewer on a file that is almost all one unbroken word, first the layout alone and
// then the viewer driven by keys in a headless desk. Both use the same word length, 64 below the
// largest file. The file's topic line and last newline take 15 bytes of that, so it stays 49 under
// the limit.
constexpr std::size_t kWordLength = desk::help::kLargestHelpFile - 64;

void layOutTheLongestWord(benchmark::State& state)
{
    const std::u32string word(kWordLength, U'x');
    for (auto _ : state)
        benchmark::DoNotOptimize(desk::help::wrapText(word, desk::systemFont(), 470));
    // Counts one byte per character, as the word takes in the file, not the four it takes in a
    // u32string.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(word.size()));
}
BENCHMARK(layOutTheLongestWord)->Unit(benchmark::kMillisecond);

void openScrollToTheEndAndClose(benchmark::State& state)
{
    const std::string file = std::filesystem::temp_directory_path().string() + "/help-bench-" +
                             std::to_string(getpid()) + ".hlp";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // viewer opens it.
    std::ofstream(file) << "@topic 1 Word\n" << std::string(kWordLength, 'x') << "\n";
    desk::present::Headless driver;
    HWND window = nullptr;
    driver.start([&] {
        return desk::winapi::runProgram([&] {
            window = CreateWindowEx(0, "STATIC", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 500,
                                    400, nullptr, nullptr, nullptr, nullptr);
            MSG msg;
            while (GetMessage(&msg, nullptr, 0, 0))
                DispatchMessage(&msg);
            return 0;
        });
    });
    // The program sets window on its own side, so it must be idle before the loop uses it.
    driver.waitIdle();
    for (auto _ : state) {
        // Context 1 matches the "@topic 1" line written above.
        driver.call([&] { WinHelp(window, file.c_str(), HELP_CONTEXT, 1); });
        driver.key(desk::Key::End);
        // Alt+F4 closes the viewer, so the next iteration opens it afresh.
        driver.key(desk::functionKey(4), desk::kAlt);
        driver.waitIdle(std::chrono::minutes(10));
    }
    // Ends the message loop, so that runProgram's function returns.
    driver.call([&] {
        DestroyWindow(window);
        PostQuitMessage(0);
    });
    std::filesystem::remove(file);
}
BENCHMARK(openScrollToTheEndAndClose)->Unit(benchmark::kMillisecond);

} // namespace
