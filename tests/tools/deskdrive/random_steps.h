#pragma once
// Random input for a program on a headless desk, one deskdrive script line at a time: keys,
// typing, clicks, double and right clicks, pointer moves and waits. Each step is chosen after
// looking at what the screen shows, so that clicks land on the windows and controls that are
// there, most often on the window in front; the line itself says only what a person did, so a
// script of such lines replays without the generator.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "desk/desk.h"

namespace randominput {

// The lines that bring up one of the program's windows or dialogs from the main window, and
// the title it shows.
struct Opener {
    std::string lines;
    std::string title;
};

// What a random run of one program reaches for: a line for each of its windows.
struct Tour {
    std::string_view program;
    std::vector<Opener> openers;
};

const std::vector<Tour>& tours();

class StepMaker {
public:
    StepMaker(const Tour& tour, std::uint64_t seed) : tour_(tour), random_(seed) {}

    // The step after this one; the desk is read, so the program must be idle.
    std::string next(const desk::Desk& desk);

private:
    std::string key();
    std::string pointAt(const desk::Desk& desk);
    std::string onMainTitleBar(const desk::Desk& desk);
    // A shown window within `within` (itself included; 0: the whole screen), 0 when none.
    desk::WindowId pick(const desk::Desk& desk, desk::WindowId within);
    std::string wait();
    int below(int n) { return int(random_() % std::uint64_t(n)); }

    const Tour& tour_;
    std::mt19937_64 random_;
    std::vector<std::string> pending_; // the rest of an opener's lines
    std::size_t nextOpener_ = 0;
};

// The title of the window in front, which the next step most likely goes to.
std::string frontTitle(const desk::Desk& desk);

} // namespace randominput
