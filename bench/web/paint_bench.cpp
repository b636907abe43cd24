// The chart's full paint with 16 people, timed the same way natively and in WebAssembly (under
// node, whose engine is the browser's): the web edition's goal is a paint within 4x of native.
// A program of its own rather than a Google Benchmark, which has no build for WebAssembly.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/people.h"
#include "desk/present/headless.h"
#include "desk/winapi/module.h"
#include "win32/chart_state.h"
#include "win32/program.h"

namespace {

const desk::LocalTime kDay{1996, 2, 1, 4, 12, 0, 0, 0};

} // namespace

int main()
{
    desk::present::Headless driver{kDay};
    driver.start([] { return desk::winapi::runWinMain(win32::wavelore32Main); });
    driver.waitIdle();
    driver.type("s"); // past the intro, where there is one
    driver.waitIdle();
    std::vector<double> batches;
    driver.call([&] {
        win32::ChartState& s = win32::chart();
        for (int i = 0; i < 16; ++i) {
            core::CalendarDate birth{std::uint8_t(1 + i % 28), std::uint8_t(1 + i % 12),
                                     std::uint16_t(1950 + 3 * i), 0};
            core::validateDate(birth);
            core::addPerson(s.people, s.slotUsage, "Person " + std::string(1, char('A' + i)), birth,
                            core::kWindowsNameLength);
        }
        constexpr int kPaints = 50;
        for (int batch = 0; batch < 11; ++batch) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < kPaints; ++i) {
                InvalidateRect(s.mainWindow, nullptr, TRUE);
                UpdateWindow(s.mainWindow);
            }
            batches.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count() /
                kPaints);
        }
    });
    driver.quit();
    std::sort(batches.begin(), batches.end());
    std::printf("wavelore32's full paint with 16 people: %.3f ms (median of 11 batches of 50; "
                "%.3f to %.3f)\n",
                batches[batches.size() / 2], batches.front(), batches.back());
    return 0;
}
