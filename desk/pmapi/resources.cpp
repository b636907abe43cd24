// Resources by number, pointers, the message box and the clock.

#include "desk/desk.h"
#include "desk/dialog/message_box.h"
#include "desk/pmapi/codepage.h"
#include "desk/pmapi/handles.h"
#include "desk/pmapi/session.h"
#include "desk/pointer.h"

using namespace desk;
using namespace desk::pmapi;

namespace {

// NULLHANDLE becomes the running program's module only during a session; any other handle is taken
// as the module number itself.
ModuleId moduleOf(HMODULE module)
{
    return module == NULLHANDLE && hasSession() ? session().module : ModuleId(module);
}

} // namespace

LONG WinLoadString(HAB, HMODULE module, ULONG id, LONG size, PSZ buffer)
{
    if (buffer == nullptr || size <= 0)
        return 0;
    // An unknown string leaves an empty text in the buffer and returns 0, so the caller can print
    // the buffer without looking at the result.
    const std::string_view* text = current().resources.string(moduleOf(module), int(id));
    if (text == nullptr) {
        buffer[0] = '\0';
        return 0;
    }
    // The size counts the terminator, so at most size - 1 characters arrive.
    return LONG(copyPm(*text, buffer, std::size_t(size)));
}

HPOINTER WinLoadPointer(HWND, HMODULE module, ULONG id)
{
    // Looking the image up here makes a wrong number fail at load time. The handle then only wraps
    // the number, so nothing is allocated that WinDestroyPointer would have to free.
    if (id == 0 ||
        current().resources.image(ImageKind::Pointer, moduleOf(module), int(id)) == nullptr)
        return NULLHANDLE;
    return toHPOINTER(PointerShape(id));
}

// Pointers are resources of the program, kept for the whole run.
BOOL WinDestroyPointer(HPOINTER pointer)
{
    return pointer != NULLHANDLE ? TRUE : FALSE;
}

// NULLHANDLE brings back the arrow; any other handle is unwrapped to its shape number.
BOOL WinSetPointer(HWND, HPOINTER pointer)
{
    current().input.pointer.shape = pointer == NULLHANDLE ? kArrowPointer : toShape(pointer);
    return TRUE;
}

// Only the arrow and the two sizing shapes have a counterpart; callers must expect NULLHANDLE for
// other ids.
HPOINTER WinQuerySysPointer(HWND, LONG id, BOOL)
{
    switch (id) {
    case SPTR_ARROW: return toHPOINTER(kArrowPointer);
    case SPTR_SIZEWE: return toHPOINTER(kSizeWestEast);
    case SPTR_SIZENS: return toHPOINTER(kSizeNorthSouth);
    default: return NULLHANDLE;
    }
}

ULONG WinMessageBox(HWND, HWND owner, PCSZ text, PCSZ caption, ULONG, ULONG style)
{
    BoxIcon icon = BoxIcon::None;
    // The mask cuts the icon's bits out of the style, and a value that matches none of the cases
    // shows no icon.
    switch (style & 0x00F0) {
    case MB_ICONQUESTION: icon = BoxIcon::Question; break;
    case MB_ICONEXCLAMATION: icon = BoxIcon::Warning; break;
    case MB_ICONASTERISK: icon = BoxIcon::Information; break;
    case MB_ICONHAND: icon = BoxIcon::Error; break;
    default: break;
    }
    int answer = runMessageBox(current(), toWindow(owner), fromPm(text ? text : ""),
                               fromPm(caption ? caption : ""), icon);
    return answer == 1 ? MBID_OK : MBID_ERROR;
}

APIRET DosGetDateTime(PDATETIME dateTime)
{
    if (dateTime == nullptr)
        return 87; // ERROR_INVALID_PARAMETER
    // The clock's milliseconds become PM's hundredths, so 987 is stored as 98. The -1 in the time
    // zone field means that no zone is given.
    LocalTime t = current().clock.local();
    *dateTime = {UCHAR(t.hour),   UCHAR(t.minute), UCHAR(t.second), UCHAR(t.millisecond / 10),
                 UCHAR(t.day),    UCHAR(t.month),  USHORT(t.year),  SHORT(-1),
                 UCHAR(t.weekday)};
    return 0;
}
