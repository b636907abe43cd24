// The Windows frame as it is drawn: the raised edge, the title bar with its icon and boxes,
// the menu bar, and a minimised window's small title bar.

#include "desk/theme/windows_look.h"
#include "desk/theme/windows_theme.h"

namespace desk {

namespace {

enum class BoxGlyph { Minimize, Maximize, Restore, Close };

// Marks are placed from the box's top left, for the 16 by 14 boxes that parts() lays out. A
// pressed box moves its mark one pixel right and down along with its face.
void drawGlyph(Painter& p, const Rect& box, BoxGlyph glyph, bool pressed)
{
    int x = box.left + 4 + (pressed ? 1 : 0), y = box.top + 3 + (pressed ? 1 : 0);
    const Pixel ink = look::kPalette.text;
    switch (glyph) {
    case BoxGlyph::Minimize: p.fillRect({x, y + 6, x + 6, y + 8}, ink); break;
    case BoxGlyph::Maximize:
        outlineRect(p, {x - 1, y - 1, x + 8, y + 8}, ink);
        p.fillRect({x - 1, y, x + 8, y + 1}, ink);
        break;
    case BoxGlyph::Restore:
        outlineRect(p, {x + 1, y - 1, x + 7, y + 4}, ink);
        p.fillRect({x + 1, y, x + 7, y + 1}, ink);
        // The front window's area is cleared to the face colour after the back window is drawn and
        // before the front outline, or the back one's lines would show through it.
        p.fillRect({x - 1, y + 2, x + 5, y + 8}, look::kPalette.face);
        outlineRect(p, {x - 1, y + 2, x + 5, y + 8}, ink);
        p.fillRect({x - 1, y + 3, x + 5, y + 4}, ink);
        break;
    case BoxGlyph::Close:
        // Two strokes, two pixels wide in each row, run from opposite top corners and cross at i =
        // 3, where both start at x + 3.
        for (int i = 0; i < 7; ++i) {
            p.fillRect(Rect::fromSize(x + i, y + i, 2, 1), ink);
            p.fillRect(Rect::fromSize(x + 6 - i, y + i, 2, 1), ink);
        }
        break;
    }
}

void drawBox(Painter& p, const Rect& box, BoxGlyph glyph, bool pressed)
{
    // A box the window lacks keeps its default rectangle from parts(), so paintFrame can ask for
    // each box without testing the window's flags.
    if (box.empty())
        return;
    look::buttonFace(p, box, look::kPalette, pressed);
    drawGlyph(p, box, glyph, pressed);
}

// The class icon at half size; a plain little window when the class has none.
void drawSmallIcon(Painter& p, const Image* icon, const Rect& at)
{
    if (icon == nullptr) {
        p.fillRect({at.left + 2, at.top + 2, at.right - 2, at.bottom - 2},
                   look::kPalette.highlight);
        outlineRect(p, {at.left + 2, at.top + 2, at.right - 2, at.bottom - 2}, look::kPalette.text);
        // The title strip starts one pixel further in than the outline, which therefore stays
        // whole around it.
        p.fillRect({at.left + 3, at.top + 3, at.right - 3, at.top + 5}, look::kPalette.activeTitle);
        return;
    }
    // A whole-number step: a 32-pixel icon in a 16-pixel place takes every second pixel. An icon
    // narrower than the place would give 0 and repeat its first pixel everywhere, so the step is
    // at least 1 and the icon is drawn at its own size from the top left.
    int step = std::max(1, icon->pixels.width() / at.width());
    // The step comes from the width alone, so the loops also stop at the image's own edges; an
    // icon taller than it is wide loses its lower part.
    for (int y = 0; y < at.height() && y * step < icon->pixels.height(); ++y)
        for (int x = 0; x < at.width() && x * step < icon->pixels.width(); ++x)
            if (icon->isOpaque(x * step, y * step))
                p.fillRect(Rect::fromSize(at.left + x, at.top + y, 1, 1),
                           icon->pixels.at(x * step, y * step));
}

// Takes the store, origin and clip besides the painter, because the title needs a second painter
// with a narrower clip.
void drawCaption(Painter& p, const Window& w, const FrameParts& parts, const FrameLook& how,
                 const Region& clip, Bitmap& store, Point origin)
{
    bool active = how.active;
    p.fillRect(parts.caption, active ? look::kPalette.activeTitle : look::kPalette.inactiveTitle);
    int textLeft = parts.caption.left + 3;
    if (!parts.icon.empty()) {
        drawSmallIcon(p, how.icon, parts.icon);
        textLeft = parts.icon.right + 3;
    }
    int textRight = parts.caption.right - 2;
    // The title ends two pixels before the leftmost box present. A minimised window has no boxes,
    // so there it runs almost to the end of the caption.
    for (const Rect* box : {&parts.minimize, &parts.maximize, &parts.close})
        if (!box->empty())
            textRight = std::min(textRight, box->left - 2);
    // The title is cut off where the boxes begin.
    Region titleClip = clip;
    // The parts are in window coordinates and the clip is in the store's, hence the offset by the
    // origin.
    titleClip.intersect(Rect{textLeft, parts.caption.top, textRight, parts.caption.bottom}.offset(
        origin.x, origin.y));
    Painter title(store, origin, titleClip);
    const Font& font = systemFont();
    title.text({textLeft, parts.caption.top + (parts.caption.height() - font.height) / 2},
               decodeUtf8(w.text), font,
               active ? look::kPalette.activeTitleText : look::kPalette.inactiveTitleText, nullptr);
}

} // namespace

void WindowsTheme::paintFrame(const Window& w, Bitmap& store, Point origin, const Region& clip,
                              const FrameLook& how) const
{
    Insets in = insets(w);
    bool minimized = minimizedFrame(w);
    // Without insets the client area fills the window and no frame is left to draw; a minimised
    // window is drawn whatever its insets.
    if (!minimized && in.left == 0 && in.top == 0 && in.right == 0 && in.bottom == 0)
        return;
    Painter p(store, origin, clip);
    Rect whole{0, 0, w.rect.width(), w.rect.height()};
    FrameParts parts = this->parts(w);
    if (minimized) {
        p.fillRect(whole, look::kPalette.face);
        look::raisedEdge(p, whole, look::kPalette);
        drawCaption(p, w, parts, how, clip, store, origin);
        return;
    }
    HitCode pressed = how.pressed;
    // Everything outside the client area, then the edges.
    fillAround(p, whole, clientArea(w), look::kPalette.face);
    // The edge goes over the fill, so it must come second. Windows with neither a sizing nor a
    // dialog frame get a single dark line.
    if (w.flags & (kSizingFrame | kDialogFrame))
        look::raisedEdge(p, whole, look::kPalette);
    else
        outlineRect(p, whole, look::kPalette.darkShadow);
    if (!parts.caption.empty()) {
        drawCaption(p, w, parts, how, clip, store, origin);
        drawBox(p, parts.minimize, BoxGlyph::Minimize, pressed == HitCode::MinimizeButton);
        drawBox(p, parts.maximize,
                w.showState == ShowState::Maximized ? BoxGlyph::Restore : BoxGlyph::Maximize,
                pressed == HitCode::MaximizeButton);
        drawBox(p, parts.close, BoxGlyph::Close, pressed == HitCode::CloseButton);
    }
    // The layout can reserve a bar while the look carries no menu, so both are checked before the
    // pointer is used.
    if (!parts.menuBar.empty() && how.menuBar != nullptr)
        paintMenuBar(p, *how.menuBar, parts.menuBar, how.marker);
}

} // namespace desk
