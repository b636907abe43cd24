#pragma once
// deskdrive's script language: one command a line, `#` starts a comment.

#include <iosfwd>
#include <optional>
#include <string>

#include "desk/keys.h"
#include "tools/deskdrive/program_table.h"

namespace deskdrive {

// A key name as scripts write it ("Right", "ctrl+g", "shift+tab"); nothing when unknown.
struct KeyPress {
    desk::Key key = desk::Key::None;
    desk::Modifiers modifiers = 0;
};
std::optional<KeyPress> parseKey(std::string name);

// Runs the script against the program; 0 when it ran, otherwise a non-zero code after writing
// a clear message to `errors`.
int runScript(const ProgramInfo& program, std::istream& script, std::ostream& errors);

} // namespace deskdrive
