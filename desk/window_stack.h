#pragma once
// All windows of a desk: who they are, how they nest, their order from top to bottom, and
// where they lie on the screen and in their top-level window's pixels.

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "desk/window.h"

namespace desk {

class FrameTheme;

class WindowStack {
public:
    // The frames' theme, which says where each window's client area lies.
    void setFrames(const FrameTheme* frames) { frames_ = frames; }

    Window& add(std::unique_ptr<Window> window); // gives it an id, puts it on top
    void remove(WindowId id);                    // unlinks and frees one window (not children)

    Window* find(WindowId id);
    const Window* find(WindowId id) const;
    bool exists(WindowId id) const { return find(id) != nullptr; }

    // Top-level windows, top first.
    const std::vector<WindowId>& topLevels() const { return topLevels_; }
    // The children of `parent` (0: the top-level windows), top first.
    const std::vector<WindowId>& siblingsOf(WindowId parent) const;

    // Moves a window within its siblings: to the top, the bottom, or just below `after`. A
    // top-level window raised brings the windows it owns up with it, above it, as they lay.
    void raise(WindowId id);
    void lower(WindowId id);
    void placeBelow(WindowId id, WindowId after);

    // The top-level windows `owner` owns, and those they own, top first.
    std::vector<WindowId> ownedBy(WindowId owner) const;

    WindowId topLevelOf(WindowId id) const;
    bool isDescendant(WindowId id, WindowId ancestor) const; // true also when equal
    // Shown, and every ancestor shown.
    bool isShown(WindowId id) const;
    bool isEnabled(WindowId id) const; // this window and every ancestor enabled

    Rect screenRect(WindowId id) const;       // the window rectangle on the screen
    Rect clientScreenRect(WindowId id) const; // the client rectangle on the screen
    Point clientOrigin(WindowId id) const;    // on the screen
    // Where the window's own (0, 0) lies in its top-level window's store.
    Point storeOffset(WindowId id) const;
    Point clientStoreOffset(WindowId id) const;
    // What the window's client area shows, copied from its top-level window's store; as the
    // window last painted it, with its children, whatever lies over it on the screen.
    Bitmap clientPixels(WindowId id) const;

    // The part of the window's client area (client = true) or whole rectangle that its
    // drawing may reach, in store coordinates: inside every ancestor's client area, less the
    // siblings above it when it clips siblings, less its children when it clips children.
    Region visibleRegion(WindowId id, bool client) const;

    // The deepest shown window under a screen point, top first, passing through input-
    // transparent ones and those in `passed`; 0 when only the desktop.
    WindowId windowAt(Point screen, std::span<const WindowId> passed = {}) const;

    std::vector<WindowId> all() const;

private:
    std::vector<WindowId>& siblingList(WindowId parent);
    void toFront(WindowId id);
    Rect clientArea(const Window& window) const;
    const FrameTheme* frames_ = nullptr;
    WindowId nextId_ = 0x10;
    std::unordered_map<WindowId, std::unique_ptr<Window>> windows_;
    std::vector<WindowId> topLevels_;
};

} // namespace desk
