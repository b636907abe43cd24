// WinHelp: the desk's help viewer under the platform's name. The file is found by its name as
// the programs name it, where the desk finds a program's own files (desk/program_files.h).

#include "desk/desk.h"
#include "desk/help/help_viewer.h"
#include "desk/winapi/codepage.h"
#include "desk/winapi/handles.h"

using namespace desk;
using namespace desk::winapi;

BOOL WinHelp(HWND window, LPCSTR file, UINT command, std::uintptr_t data)
{
    Desk& desk = current();
    const WindowId asker = toWindow(window);
    const std::string path = file != nullptr ? fromAnsi(file) : std::string();
    bool done = false;
    switch (command) {
    case HELP_CONTEXT:
        done = file != nullptr && help::showTopic(desk, asker, path, int(data));
        break;
    case HELP_FINDER: done = file != nullptr && help::showContents(desk, asker, path); break;
    case HELP_HELPONHELP: done = help::showHelpOnHelp(desk); break;
    case HELP_QUIT:
        help::closeViewer(desk);
        done = true;
        break;
    default: break;
    }
    return done ? TRUE : FALSE;
}
