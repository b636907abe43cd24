/*
 * Chooses, draws and moves the desk's pointer. A shape number is resolved to an image, from the
 * program's resources or the built-in set, and placed so that its hot spot lies on the pointer's
 * position. Moving it updates the position and queues a mouse move; a presenter then calls
 * takeDirty to learn which rectangles changed and copyShown to fetch their pixels with the pointer
 * laid over them. The overlay works from the published position and shape, not from the live ones
 * the UI thread changes.
 */
#include "desk/pointer.h"

#include <algorithm>

#include "desk/desk.h"
#include "desk/pointer_images.h"
#include "desk/raster/painter.h"
#include "desk/screen.h"

namespace desk {

namespace {

const Image& ownImage(PointerShape shape)
{
    // The images are built on the first call and live until the program ends, so the references
    // handed out stay valid. A number without a case of its own, -1 included, gets the arrow.
    static const Image arrow = imageFromArt(arrowPointerArt());
    static const Image westEast = imageFromArt(sizeWestEastArt());
    static const Image northSouth = imageFromArt(sizeNorthSouthArt());
    static const Image northWest = imageFromArt(sizeNorthWestSouthEastArt());
    static const Image northEast = imageFromArt(sizeNorthEastSouthWestArt());
    switch (shape) {
    case kSizeWestEast: return westEast;
    case kSizeNorthSouth: return northSouth;
    case kSizeNorthWestSouthEast: return northWest;
    case kSizeNorthEastSouthWest: return northEast;
    default: return arrow;
    }
}

} // namespace

PointerShape framePointer(HitCode hit)
{
    switch (hit) {
    case HitCode::Left:
    case HitCode::Right: return kSizeWestEast;
    case HitCode::Top:
    case HitCode::Bottom: return kSizeNorthSouth;
    case HitCode::TopLeft:
    case HitCode::BottomRight: return kSizeNorthWestSouthEast;
    case HitCode::TopRight:
    case HitCode::BottomLeft: return kSizeNorthEastSouthWest;
    default: return kArrowPointer;
    }
}

// Only positive shapes are looked up in the modules, in ascending order, so the lowest-numbered
// module that has the resource wins. Zero, negative shapes and resources not found fall through to
// the built-in images.
const Image& pointerImage(Desk& desk, PointerShape shape)
{
    if (shape > 0) {
        // Pointer handles carry only the number; one run has one program's modules.
        for (ModuleId module = 1; module < desk.nextModule; ++module)
            if (const Image* image = desk.resources.image(ImageKind::Pointer, module, shape))
                return *image;
    }
    return ownImage(shape);
}

namespace {

// The place an image covers on the screen, which may reach past its edges. With the pointer at
// (100, 50) and a hot spot of (3, 2), a 16 by 16 image covers 97 to 113 across and 48 to 64 down.
Rect imageRect(const Image& image, Point at)
{
    return Rect::fromSize(at.x - image.hotSpot.x, at.y - image.hotSpot.y, image.pixels.width(),
                          image.pixels.height());
}

void drawImageAt(const Image& image, Point at, Bitmap& target, Point origin)
{
    Rect r = imageRect(image, at);
    Painter painter(target, {0, 0}, Region(target.bounds()));
    // Turns screen coordinates into the target's own: with an origin of (80, 40), an image at (97,
    // 48) is drawn at (17, 8). The painter's region cuts off what falls outside the target.
    painter.drawImage(image, {r.left - origin.x, r.top - origin.y});
}

} // namespace

void drawPointer(Desk& desk, Bitmap& target, Point origin)
{
    drawImageAt(pointerImage(desk, desk.input.pointer.shape), desk.input.pointer.at, target,
                origin);
}

// The presenter's thread reads only what the compositor published under the inbox's lock:
// the UI thread moves desk.input.pointer itself without it.
Region PointerOverlay::takeDirty(Desk& desk)
{
    // Copied and then cleared, so each change is handed out once. The caller holds the inbox's
    // lock, which keeps a change from slipping in between the two steps and being lost.
    Region dirty = desk.screen->presentDirty;
    desk.screen->presentDirty.clear();
    const PointerState& pointer = desk.input.pointer;
    Rect now = imageRect(pointerImage(desk, pointer.publishedShape), pointer.publishedAt);
    // The shape is compared as well as the rectangle, since two images of equal size and hot spot
    // cover the same place with different pixels.
    if (now != shown_ || pointer.publishedShape != shownShape_) {
        // Both places are cut to the screen, because near an edge the image can hang over it and
        // there are no pixels there to copy.
        dirty.unite(shown_.intersect(screenRect(desk)));
        dirty.unite(now.intersect(screenRect(desk)));
        shown_ = now;
        shownShape_ = pointer.publishedShape;
    }
    return dirty;
}

void PointerOverlay::copyShown(Desk& desk, const Rect& area, Bitmap& into) const
{
    // Rows are copied without clipping, so the area must lie within the screen. The screen's own
    // pixels stay free of the pointer, which is drawn only into the copy.
    for (int y = 0; y < area.height(); ++y)
        std::copy_n(desk.screen->pixels.row(area.top + y) + area.left, area.width(), into.row(y));
    if (shown_.intersect(area) != Rect{})
        drawImageAt(pointerImage(desk, shownShape_), desk.input.pointer.publishedAt, into,
                    {area.left, area.top});
}

void movePointer(Desk& desk, Point to)
{
    const Size screen = screenSize(desk);
    // The last valid pixel is one less than the size: on a 640 by 480 screen, (700, -5) becomes
    // (639, 0).
    to = {std::clamp(to.x, 0, screen.width - 1), std::clamp(to.y, 0, screen.height - 1)};
    // The live position changes at once, while windows hear of it only when the queued event is
    // taken up. The event carries the clamped point, so the two agree.
    desk.input.pointer.at = to;
    InputEvent move = mouseEvent(InputKind::MouseMove, to);
    move.time = desk.clock.now();
    desk.queue.input.push_back(move);
}

std::string pointerShapeName(PointerShape shape)
{
    switch (shape) {
    case kArrowPointer: return "arrow";
    case kSizeWestEast: return "size-we";
    case kSizeNorthSouth: return "size-ns";
    case kSizeNorthWestSouthEast: return "size-nwse";
    case kSizeNorthEastSouthWest: return "size-nesw";
    default: return std::to_string(shape);
    }
}

} // namespace desk
