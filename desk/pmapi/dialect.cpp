// The PM dialect: "~" before a mnemonic, PM's window menu with its keys, PM's look of frames,
// menus and controls and its palette, code page 437.

#include "desk/code_page.h"
#include "desk/pmapi/program.h"
#include "desk/pmapi/session.h"
#include "desk/theme/pm_look.h"
#include "desk/theme/pm_theme.h"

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
    d.frames = &pmTheme();
    d.controls = &pmControlStyle();
    d.palette = &pmlook::kPalette;
    d.codePage = &kCodePage437;
    d.dialogsTakeTheirKeysInAnyLoop = true;
    return d;
}

} // namespace desk::pmapi
