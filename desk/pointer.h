#pragma once
// The pointer: drawn by the desk over everything (the host's own stays hidden), in the shape
// the window under it chose, at the position the mouse or the program gave it.

#include <string>

#include "desk/window.h"

namespace desk {

struct Desk;

// The desk's own shapes besides the arrow (0); a positive shape is a pointer resource, and
// -1 (a class without a pointer) keeps the shape as it was.
constexpr PointerShape kArrowPointer = 0;
constexpr PointerShape kSizeWestEast = -2;
constexpr PointerShape kSizeNorthSouth = -3;
constexpr PointerShape kSizeNorthWestSouthEast = -4;
constexpr PointerShape kSizeNorthEastSouthWest = -5;

// The shape the frame shows over a hit code: the sizing arrows over the borders and
// corners, the arrow elsewhere.
PointerShape framePointer(HitCode hit);

// The image of a shape; the arrow for a resource that no module has.
const Image& pointerImage(Desk& desk, PointerShape shape);
// Draws the pointer over `target`, whose (0, 0) is the screen's `origin`.
void drawPointer(Desk& desk, Bitmap& target, Point origin = {});

// What a presenter shows: the screen with the pointer over it. It keeps where it last drew
// the pointer, so that a move shows the pixels the pointer leaves as well as where it goes.
class PointerOverlay {
public:
    // The screen's rectangles to show again (the desk's presentDirty, which it clears, and
    // the pointer's old and new places). Call under the inbox's lock.
    Region takeDirty(Desk& desk);
    // Where the pointer is shown since the last takeDirty.
    const Rect& shownRect() const { return shown_; }
    // The pixels of `area` as shown, into the top left of `into`, which is at least as large.
    void copyShown(Desk& desk, const Rect& area, Bitmap& into) const;

private:
    Rect shown_;
    PointerShape shownShape_ = 0;
};

// Moves the pointer as the mouse would: the window under it hears of it as a mouse move.
void movePointer(Desk& desk, Point to);

// "arrow", "size-we", "size-ns", "size-nwse", "size-nesw", or the resource number.
std::string pointerShapeName(PointerShape shape);

} // namespace desk
