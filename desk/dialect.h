#pragma once
// The habits of a program's platform, handed to the engine by its facade once per run: the
// mnemonic marker of its texts, its window menu, the look of its frames and menus, the look of
// its controls and the colours of both, and the code page its texts are written in. Menus, widgets,
// dialogs and message boxes are written once in the engine and take all of these from here.

#include <string>
#include <vector>

#include "desk/message.h"

namespace desk {

class ControlStyle;
class FrameTheme;
struct CodePage;
struct Palette;

// An item of the window menu: a line, or the text of a system command in the platform's
// words, with the marker before its mnemonic ("&Move", "~Move") and a tab before its key.
struct WindowMenuItem {
    std::string text; // UTF-8; empty for a line
    SysCommandKind command = SysCommandKind::Close;
    bool separator = false;
};

struct Dialect {
    char32_t mnemonicMarker = U'&';
    // In order. Restore, Size, Minimize and Maximize are left out for a window with neither a
    // minimize nor a maximize box; each item is enabled only where it applies.
    std::vector<WindowMenuItem> windowMenu;
    const FrameTheme* frames = nullptr;
    const ControlStyle* controls = nullptr;
    const Palette* palette = nullptr;
    const CodePage* codePage = nullptr;
    // Whether every dialog takes its own keys (Tab, the arrows, Enter, Escape, mnemonics) in
    // whatever loop runs, as PM's dialog window procedure does, or only the dialog whose modal
    // loop runs and those a program's loop hands the dialog manager, as on Windows.
    bool dialogsTakeTheirKeysInAnyLoop = false;
    // Whether a right click on a title bar opens the window menu where it was clicked.
    bool titleBarRightClickMenu = false;
    // Alt+F6 goes from a window to the open window it owns, or back to its owner.
    bool altF6SwitchesOwned = false;
};

} // namespace desk
