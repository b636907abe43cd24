// Resources by number, the pointer, and the program's instance.

#include "desk/desk.h"
#include "desk/winapi/codepage.h"
#include "desk/winapi/handles.h"
#include "desk/winapi/module.h"

using namespace desk;
using namespace desk::winapi;

namespace {
// The one number that LoadIcon and LoadCursor answer when the instance is null; any other gives
// null there.
constexpr int kArrow = 32512;

// A string name gives -1, which no resource number can equal because those are 16 bits wide and
// unsigned.
int number(LPCSTR name)
{
    return IS_INTRESOURCE(name) ? int(resourceNumber(name)) : -1;
}
} // namespace

int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return 0;
    const std::string_view* text = current().resources.string(toModule(instance), int(id));
    // A missing string still leaves a terminated, empty text, so a caller that ignores the result
    // doesn't read stale bytes.
    if (text == nullptr) {
        buffer[0] = '\0';
        return 0;
    }
    // The limit counts the terminator, so at most size - 1 characters arrive.
    return int(copyAnsi(*text, buffer, std::size_t(size)));
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name)
{
    int n = number(name);
    if (instance == nullptr)
        return n == kArrow ? reinterpret_cast<HICON>(std::uintptr_t(1)) : nullptr;
    if (current().resources.image(ImageKind::Icon, toModule(instance), n) == nullptr)
        return nullptr;
    // The added one keeps the handle apart from null, and RegisterClass takes it off again: icon 5
    // travels as handle 6.
    return reinterpret_cast<HICON>(std::uintptr_t(n) + 1);
}

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name)
{
    int n = number(name);
    if (instance == nullptr)
        return n == kArrow ? toCursor(0) : nullptr;
    // Shape 0 is already the arrow handed out for a null instance, so a program's own pointers
    // must have numbers above 0. This also turns away the -1 of a string name.
    if (n <= 0 || current().resources.image(ImageKind::Pointer, toModule(instance), n) == nullptr)
        return nullptr;
    return toCursor(n);
}

HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name)
{
    const AcceleratorResource* table =
        current().resources.accelerators(toModule(instance), number(name));
    // The handle is the table's own address, so it holds only while the table stays in place. The
    // const is cast away just to fit the handle type. An unknown number gives a null handle.
    return reinterpret_cast<HACCEL>(const_cast<AcceleratorResource*>(table));
}

HCURSOR SetCursor(HCURSOR cursor)
{
    Desk& desk = current();
    HCURSOR previous = toCursor(desk.input.pointer.shape);
    // A null cursor leaves the shape alone; the current one is returned all the same.
    if (cursor != nullptr)
        desk.input.pointer.shape = toShape(cursor);
    return previous;
}

BOOL GetCursorPos(POINT* point)
{
    if (point == nullptr)
        return FALSE;
    Point p = current().input.pointer.at;
    *point = {p.x, p.y};
    return TRUE;
}

namespace desk::winapi {

int runWinMain(WinMainFunction entry)
{
    return runProgram([entry] {
        // Each run takes the next module number, which keeps its resources apart from those of
        // programs started earlier.
        HINSTANCE instance = toHINSTANCE(current().nextModule++);
        // WinMain takes a writable string, so it gets a local array rather than a literal. The
        // array lives until the entry point returns.
        char commandLine[] = "";
        return entry(instance, nullptr, commandLine, SW_SHOWDEFAULT);
    });
}

void registerResources(HINSTANCE instance, const ResourceTable& table)
{
    current().resources.add(toModule(instance), table);
}

} // namespace desk::winapi
