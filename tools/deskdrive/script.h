#pragma once
// deskdrive's script language: one command a line, `#` starts a comment.

#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "desk/keys.h"
#include "tools/deskdrive/program_table.h"

namespace desk::present {
class Headless;
}

namespace deskdrive {

// A key name as scripts write it ("Right", "ctrl+g", "shift+tab"); nothing when unknown.
struct KeyPress {
    desk::Key key = desk::Key::None;
    desk::Modifiers modifiers = 0;
};
std::optional<KeyPress> parseKey(std::string name);

// How long the driver waits for the program to become idle after a line, in real time.
constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(20);
// The longest wait a script may ask for: a day of the desk's time.
constexpr long kLongestWait = 24L * 60 * 60 * 1000;
// The longest script line, in bytes.
constexpr std::size_t kLongestLine = 64 * 1024;

// Runs the script against the program; 0 when it ran, otherwise a non-zero code after writing
// a clear message to `errors`: 2 for a line refused (too long, not understood, or coming after
// the program has ended), 3 when the program crashed, stopped answering, would not end, or
// ended holding memory it got from the allocation seam.
//
// A program that stops answering cannot be stopped: its thread goes on using the desk and
// whatever the process would free on its way out. So when the program has not become idle
// within `patience`, the message is written and the process leaves at once with status 3.
int runScript(const ProgramInfo& program, std::istream& script, std::ostream& errors,
              std::chrono::milliseconds patience = kPatience);

// A script run one line at a time, exactly as runScript runs it, for a caller that chooses
// each line after looking at the program. It leaves the process as runScript does when the
// program stops answering.
class ScriptRun {
public:
    ScriptRun(const ProgramInfo& program, std::ostream& errors,
              std::chrono::milliseconds patience = kPatience);
    ~ScriptRun();
    ScriptRun(const ScriptRun&) = delete;
    ScriptRun& operator=(const ScriptRun&) = delete;

    // The next line of the script: 0 when it ran (or is only a comment), otherwise the code
    // that ends the script. The program starts with the first line that needs it.
    int line(const std::string& text);
    // The end of the script: the program is closed as by quit and checked; 0 or the code.
    int finish();
    bool programEnded() const;
    // The program's driver once it has started; its desk may be read between lines.
    desk::present::Headless* driver();

private:
    struct Runner;
    std::unique_ptr<Runner> runner_;
};

} // namespace deskdrive
