#pragma once
// What the PM facade keeps for one run of a program: the program's module, its frames, its
// presentation spaces. Made when the entry point starts and gone when it returns.

#include <array>
#include <map>
#include <unordered_map>

#include "desk/device_context.h"
#include "desk/dialect.h"
#include "desk/pmapi/os2.h"
#include "desk/resources.h"
#include "desk/window.h"

namespace desk {
struct Desk;
}

namespace desk::pmapi {

// What PM hands the engine: "~" before a mnemonic, its window menu, the look of its frames and
// menus, and code page 437.
Dialect pmDialect();

// A presentation space: a device context of the desk with GPI's state over it.
struct PresentationSpace {
    ContextId context = 0;
    WindowId window = 0;
    int height = 0; // of the window's client area when the space was made; y turns over it
    bool fromPaint = false;
    LONG colour = CLR_DEFAULT;
    LONG backColour = CLR_BACKGROUND;
    LONG backMix = BM_DEFAULT;
    LONG lineType = LINETYPE_DEFAULT;
    ObjectId pen = 0;   // the space's own, changed in place by the colour and the line type
    ObjectId brush = 0; // the space's own for WinFillRect, made when first needed
};

// A frame of WinCreateStdWindow and the windows it holds.
struct FrameRecord {
    WindowId client = 0;
    WindowId menu = 0;
    const AcceleratorResource* accelerators = nullptr;
};

// A message the loop took for a window of the desk's own (the frame, the menu, a control),
// kept so that WinDispatchMsg hands it on as it came.
struct TakenMessage {
    ULONG ticket = 0;
    Message message;
};

struct Session {
    ModuleId module = 0; // the program's own resources, which NULLHANDLE names
    bool initialized = false;
    std::map<WindowId, FrameRecord> frames;
    std::unordered_map<HPS, PresentationSpace> spaces;
    HPS nextSpace = 1;
    // The space last looked up: a paint asks for the same one call after call.
    HPS lastSpace = NULLHANDLE;
    PresentationSpace* lastSpaceRecord = nullptr;
    // The client size each window last heard of, which its next WM_SIZE gives as the old one.
    std::map<WindowId, Size> sizes;
    std::array<TakenMessage, 8> taken{};
    ULONG nextTicket = 1;
};

// The session of the program running on this thread; only while its entry point runs.
Session& session();
bool hasSession();

// The frame record of a window that is a frame, or null.
FrameRecord* frameRecord(WindowId frame);

} // namespace desk::pmapi
