#pragma once
// deskdrive's script language: one command a line, `#` starts a comment.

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

// Runs the script against the program; 0 when it ran, otherwise a non-zero code after writing
// a clear message to `errors`: 2 for a line refused, 3 when the program crashed, stopped
// answering, would not end, or ended holding memory it got from the allocation seam.
int runScript(const ProgramInfo& program, std::istream& script, std::ostream& errors);

// A script run one line at a time, exactly as runScript runs it, for a caller that chooses
// each line after looking at the program.
class ScriptRun {
public:
    ScriptRun(const ProgramInfo& program, std::ostream& errors);
    ~ScriptRun();
    ScriptRun(const ScriptRun&) = delete;
    ScriptRun& operator=(const ScriptRun&) = delete;

    // The next line of the script: 0 when it ran (or came after the program's end), otherwise
    // the code that ends the script. The program starts with the first line that needs it.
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
