#pragma once
// Between the desk's messages, keys and styles and Win32's numbers. Most parameters are packed
// alike on both sides; what differs (keys, mouse state, hit codes, texts) is converted here.

#include <optional>

#include "desk/keys.h"
#include "desk/message.h"
#include "desk/winapi/windows.h"
#include "desk/window.h"

namespace desk::winapi {

struct Win32Message {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// A desk message as a window procedure receives it. Texts and records it points to live in
// `scratch` until the call returns.
struct Scratch {
    std::string text;
    CREATESTRUCT create{};
};
Win32Message toWin32(const Message& message, Scratch& scratch);
// A Win32 message as the desk carries it (texts converted into `scratch`).
Message fromWin32(HWND window, UINT message, WPARAM wParam, LPARAM lParam, Scratch& scratch);

UINT win32Number(MessageId id);
MessageId deskMessage(UINT number);

int virtualKey(Key key);
Key deskKey(int virtualKey);
LRESULT win32HitCode(HitCode code);
HitCode deskHitCode(LRESULT code);

WindowFlags deskFlags(DWORD style, bool child);

} // namespace desk::winapi
