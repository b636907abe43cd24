// The PM dialect: "~" before a mnemonic, PM's window menu with its keys, code page 437.

#include "desk/code_page.h"
#include "desk/pmapi/program.h"
#include "desk/theme/windows_theme.h"

namespace desk::pmapi {

Dialect pmDialect()
{
    Dialect d;
    d.mnemonicMarker = U'~';
    d.windowMenu = {
        {"~Restore\tAlt+F5", SysCommandKind::Restore},
        {"~Move\tAlt+F7", SysCommandKind::Move},
        {"~Size\tAlt+F8", SysCommandKind::Size},
        {"Mi~nimize\tAlt+F9", SysCommandKind::Minimize},
        {"Ma~ximize\tAlt+F10", SysCommandKind::Maximize},
        {"", SysCommandKind::Close, true},
        {"~Close\tAlt+F4", SysCommandKind::Close},
    };
    // Frames and menus in the Windows look until PM's own theme stands beside it.
    d.frames = &windowsTheme();
    d.codePage = &kCodePage437;
    return d;
}

} // namespace desk::pmapi
