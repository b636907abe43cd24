#pragma once
// The desk as a presenter sees it when every top-level window is a window of the host: the
// windows with what the host shows of them, and the host's pixels each one draws into. The
// compositor fills it on the UI thread under the inbox's lock; the presenter reads it, and
// hands in its windows' pixels, under the same lock. Nothing here knows the host.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "desk/raster/bitmap.h"
#include "desk/window.h"

namespace desk {

enum class HostWindowKind : std::uint8_t { Normal, Menu, Tooltip };

struct HostWindowView {
    WindowId id = 0;
    HostWindowKind kind = HostWindowKind::Normal;
    Rect rect; // on the desk's screen
    std::string title;
    WindowId owner = 0;
    ShowState showState = ShowState::Normal;
    bool enabled = true;
    bool modal = false;          // its owner is disabled while it is up
    const Image* icon = nullptr; // an unowned window's class icon, kept for the run
    bool operator==(const HostWindowView&) const = default;
};

// Pixels of the host in the desk's own format (0x00RRGGBB, rows `pitch` bytes apart), each desk
// pixel a square of `scale` host pixels.
struct HostPixels {
    std::uint8_t* pixels = nullptr;
    int pitch = 0;
    Size size; // in host pixels
    int scale = 1;
};

struct HostView {
    bool on = false;  // set by the presenter before the program starts
    bool due = false; // a window's pixels changed since the compositor last looked

    // Published by the compositor.
    std::vector<HostWindowView> windows; // shown ones, top first
    WindowId active = 0;
    PointerShape pointer = 0;
    const Image* pointerImage = nullptr;
    std::u32string clipboard;
    std::uint32_t clipboardChanges = 0; // counts the program's copies
    // The host rectangles each window wrote since the presenter last looked.
    std::map<WindowId, std::vector<Rect>> written;

    // Handed in by the presenter: where each window's pixels go, and the windows to write
    // whole at the next frame (new or resized on the host, or its pixels lost).
    std::map<WindowId, HostPixels> targets;
    std::vector<WindowId> wantWhole;
};

// The kind of host window a top-level window is: the pop-ups that never take the activation
// (menus, drop-down lists, tooltips) are the host's pop-ups.
HostWindowKind hostWindowKind(const Window& window);

// Writes the pixels of `area` (store coordinates) of a top-level window's store into `to`;
// the host rectangle written.
Rect writeHostPixels(const Bitmap& store, const Rect& area, const HostPixels& to);

} // namespace desk
