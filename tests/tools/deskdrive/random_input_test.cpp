// Random input over every window and dialog of each program: from fixed seeds, a bounded run of
// keys, typing, clicks, double and right clicks and waits, each seed in a process of its own.
// After its run the program still takes a key and becomes idle, ends when closed, and holds no
// block of the allocation seam; the sanitizers watch all of it. A seed that fails is cut down
// to the fewest lines that still fail the same way, printed as a script for deskdrive.
//
// WAVELORE_RANDOM_SECONDS=N goes on with further seeds of each program for N seconds (make fuzz).

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "desk/present/headless.h"
#include "tests/tools/deskdrive/child_process.h"
#include "tests/tools/deskdrive/random_steps.h"
#include "tools/deskdrive/program_table.h"
#include "tools/deskdrive/script.h"

namespace {

using randominput::ChildEnd;
using randominput::Tour;

constexpr std::uint64_t kSeeds = 5; // seeds 1 to 5
constexpr int kSteps = 400;
// A seed's process is given up on after this long; a program that stops answering is seen
// sooner, by the driver's own limit.
constexpr unsigned kChildSeconds = 300;
// Cutting a failing seed down stops after this many tries.
constexpr int kShrinkTries = 400;

// The last line of every run whose program is still there: it still takes a key and becomes
// idle.
constexpr char kAnswerKey[] = "key Escape";

// Days the clock starts on, the calendar's far ends among them.
constexpr const char* kToday[] = {"1996-04-26", "2000-02-29", "2026-12-24", "1901-01-01",
                                  "9998-12-25"};

const Tour& tourOf(std::string_view program)
{
    for (const Tour& tour : randominput::tours())
        if (tour.program == program)
            return tour;
    throw std::invalid_argument("no tour of " + std::string(program));
}

const deskdrive::ProgramInfo& programOf(const Tour& tour)
{
    return *deskdrive::findProgram(tour.program);
}

struct Seeded {
    std::vector<std::string> script;   // as it ran, the check at the end included
    std::map<std::string, int> titles; // of the window in front, with the steps it was
    int steps = 0;                     // random steps taken before the program ended, if it did
    ChildEnd end;
};

// One seed: each step chosen from the screen, written out, then run.
Seeded runSeed(const Tour& tour, std::uint64_t seed, int steps)
{
    Seeded seeded;
    seeded.end = randominput::runInChild(
        [&](std::ostream& out) {
            deskdrive::ScriptRun run(programOf(tour), std::cerr);
            // The editions that share their windows still go their own ways.
            std::uint64_t mixed = seed;
            for (char c : tour.program)
                mixed = (mixed ^ std::uint8_t(c)) * 0x100000001b3ull;
            randominput::StepMaker maker(tour, mixed);
            auto step = [&](const std::string& line) {
                out << line << "\n" << std::flush;
                return run.line(line);
            };
            if (int code = step(std::string("today ") + kToday[seed % std::size(kToday)]))
                return code;
            if (int code = step("start"))
                return code;
            for (int i = 0; i < steps && !run.programEnded(); ++i) {
                out << "#seen " << randominput::frontTitle(run.driver()->desk()) << "\n";
                if (int code = step(maker.next(run.driver()->desk())))
                    return code;
            }
            // A program that ended on the way takes no more lines.
            if (!run.programEnded())
                if (int code = step(kAnswerKey))
                    return code;
            return run.finish();
        },
        kChildSeconds);
    std::istringstream lines(seeded.end.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("#seen ", 0) == 0) {
            ++seeded.titles[line.substr(6)];
        } else {
            seeded.script.push_back(line);
            ++seeded.steps;
        }
    }
    // today, start and the key at the end
    seeded.steps -= !seeded.script.empty() && seeded.script.back() == kAnswerKey ? 3 : 2;
    return seeded;
}

ChildEnd replay(const Tour& tour, const std::vector<std::string>& script)
{
    return randominput::runInChild(
        [&](std::ostream&) {
            std::string text;
            for (const std::string& line : script)
                text += line + "\n";
            std::istringstream in(text);
            return deskdrive::runScript(programOf(tour), in, std::cerr);
        },
        kChildSeconds);
}

// How a run failed, so that a shorter script counts only when it fails the same way: the exit
// status, and deskdrive's complaint without its line number.
std::string failureOf(const ChildEnd& end)
{
    std::string kind = std::to_string(end.status);
    const std::size_t at = end.errors.find("deskdrive: line ");
    if (at != std::string::npos) {
        const std::size_t colon = end.errors.find(": ", at + 16);
        const std::size_t eol = end.errors.find('\n', at);
        if (colon != std::string::npos && colon < eol)
            kind += end.errors.substr(colon, eol - colon);
    }
    return kind;
}

// The fewest lines that still fail as the seed did: chunks of the random steps left out while
// the failure stays, the chunks halving down to single lines. The clock's day and the start
// stay first.
std::vector<std::string> shrink(const Tour& tour, std::vector<std::string> script,
                                const std::string& failure)
{
    const std::vector<std::string> head(script.begin(), script.begin() + 2);
    std::vector<std::string> steps(script.begin() + 2, script.end());
    int tries = 0;
    for (std::size_t chunk = std::max<std::size_t>(1, steps.size() / 2); tries < kShrinkTries;) {
        bool cut = false;
        for (std::size_t from = 0; from < steps.size() && tries < kShrinkTries; from += chunk) {
            std::vector<std::string> shorter = head;
            for (std::size_t i = 0; i < steps.size(); ++i)
                if (i < from || i >= from + chunk)
                    shorter.push_back(steps[i]);
            ++tries;
            if (failureOf(replay(tour, shorter)) == failure) {
                steps.assign(shorter.begin() + 2, shorter.end());
                cut = true;
                from -= std::min(from, chunk); // the same place again, with what came after
            }
        }
        if (!cut && chunk == 1)
            break;
        if (!cut)
            chunk = std::max<std::size_t>(1, chunk / 2);
    }
    std::vector<std::string> shortest = head;
    shortest.insert(shortest.end(), steps.begin(), steps.end());
    return shortest;
}

// The failing seed as a script of its own, and what to tell the person who reads the log.
std::string reportFailure(const Tour& tour, std::uint64_t seed, const Seeded& seeded)
{
    const std::string failure = failureOf(seeded.end);
    const std::vector<std::string> shortest = shrink(tour, seeded.script, failure);
    const std::string file = testing::TempDir() + "random-input-" + std::string(tour.program) +
                             "-seed-" + std::to_string(seed) + ".script";
    std::ofstream(file) << [&] {
        std::string text;
        for (const std::string& line : shortest)
            text += line + "\n";
        return text;
    }();
    std::ostringstream report;
    report << tour.program << ", seed " << seed << ": the run ended with status "
           << seeded.end.status << " after " << seeded.script.size() << " lines:\n"
           << seeded.end.errors.substr(0, 4000) << "\nThe same failure in " << shortest.size()
           << " lines (" << file << "); replay with\n  deskdrive " << tour.program << " " << file
           << "\n";
    for (const std::string& line : shortest)
        report << "  " << line << "\n";
    return report.str();
}

class RandomInput : public testing::TestWithParam<std::string_view> {};

TEST_P(RandomInput, LeavesTheProgramAnsweringAndHoldingNothing)
{
    const Tour& tour = tourOf(GetParam());
    const char* seconds = std::getenv("WAVELORE_RANDOM_SECONDS");
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::seconds(seconds ? std::atol(seconds) : 0);

    std::map<std::string, int> titles;
    int steps = 0;
    std::uint64_t seed = 1;
    for (; seed <= kSeeds || std::chrono::steady_clock::now() < until; ++seed) {
        const Seeded seeded = runSeed(tour, seed, kSteps);
        steps += seeded.steps;
        for (const auto& [title, count] : seeded.titles)
            titles[title] += count;
        if (seeded.end.status != 0)
            ADD_FAILURE() << reportFailure(tour, seed, seeded);
    }
    std::printf("%s: seeds 1 to %llu, %d random steps; the steps by the window in front:",
                std::string(tour.program).c_str(), static_cast<unsigned long long>(seed - 1),
                steps);
    for (const auto& [title, count] : titles)
        std::printf(" \"%s\" %d;", title.c_str(), count);
    std::printf("\n");

    // Every window the program has was reached by some seed.
    for (const randominput::Opener& opener : tour.openers)
        EXPECT_TRUE(titles.count(std::string(opener.title)))
            << "no seed reached \"" << opener.title << "\"";
}

INSTANTIATE_TEST_SUITE_P(Programs, RandomInput,
                         testing::Values("wavelore32", "wavelore32-plain", "wavelore"),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                             std::string name(info.param);
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

} // namespace
