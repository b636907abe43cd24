// The Win32 dialect, and the way into a program that speaks it.

#include "desk/code_page.h"
#include "desk/desk.h"
#include "desk/multimedia/sounds.h"
#include "desk/theme/windows_look.h"
#include "desk/theme/windows_theme.h"
#include "desk/winapi/module.h"

namespace desk::winapi {

namespace {

// What Win32 hands the engine: "&" before a mnemonic, its window menu, the Windows look of
// frames, menus and controls with its palette, and the Windows-1252 code page.
Dialect win32Dialect()
{
    Dialect d;
    d.mnemonicMarker = U'&';
    d.windowMenu = {
        {"&Restore", SysCommandKind::Restore},     {"&Move", SysCommandKind::Move},
        {"&Size", SysCommandKind::Size},           {"Mi&nimize", SysCommandKind::Minimize},
        {"Ma&ximize", SysCommandKind::Maximize},   {"", SysCommandKind::Close, true},
        {"&Close\tAlt+F4", SysCommandKind::Close},
    };
    d.frames = &windowsTheme();
    d.controls = &windowsControlStyle();
    d.palette = &look::kPalette;
    d.codePage = &kWindows1252;
    d.titleBarRightClickMenu = true;
    d.altF6SwitchesOwned = true;
    return d;
}

} // namespace

int runProgram(const std::function<int()>& body)
{
    Desk& desk = current();
    setDialect(desk, win32Dialect());
    // The program's sounds end with it, however it ends, before the presenter closes its
    // audio.
    struct SoundsEnd {
        Desk& desk;
        ~SoundsEnd() { endSounds(desk); }
    } soundsEnd{desk};
    return body();
}

} // namespace desk::winapi
