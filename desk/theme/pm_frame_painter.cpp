// The PM frame as it is drawn: the border with its corner notches, the title bar with its
// buttons and its title in the middle, the menu bar, and a minimised window as its icon.

#include <algorithm>

#include "desk/screen.h"
#include "desk/theme/pm_look.h"
#include "desk/theme/pm_theme.h"

namespace desk {

namespace {

using namespace pmlook;

void drawBorder(Painter& p, const Window& w, const Rect& whole, int border)
{
    if (border <= 0)
        return;
    if (border == 1) {
        outlineRect(p, whole, kPalette.darkShadow);
        return;
    }
    raised(p, whole, kPalette);
    Rect inner{whole.left + border - 1, whole.top + border - 1, whole.right - border + 1,
               whole.bottom - border + 1};
    sunken(p, inner, kPalette);
    if (!(w.flags & kSizingFrame) || whole.width() < 3 * kPmCornerReach ||
        whole.height() < 3 * kPmCornerReach)
        return;
    // The notches that mark where a corner's sizing begins.
    for (int x : {whole.left + kPmCornerReach, whole.right - kPmCornerReach}) {
        for (int y0 : {whole.top, whole.bottom - border}) {
            p.fillRect({x - 1, y0, x, y0 + border}, kPalette.shadow);
            p.fillRect({x, y0, x + 1, y0 + border}, kPalette.highlight);
        }
    }
    for (int y : {whole.top + kPmCornerReach, whole.bottom - kPmCornerReach}) {
        for (int x0 : {whole.left, whole.right - border}) {
            p.fillRect({x0, y - 1, x0 + border, y}, kPalette.shadow);
            p.fillRect({x0, y, x0 + border, y + 1}, kPalette.highlight);
        }
    }
}

// A title bar button's face: raised, or sunken while held down, inside a grey line.
void buttonFace(Painter& p, const Rect& box, bool pressed)
{
    p.fillRect(box, kPalette.face);
    outlineRect(p, box, kPalette.shadow);
    Rect face{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    if (pressed)
        sunken(p, face, kPalette);
    else
        raised(p, face, kPalette);
}

enum class ButtonGlyph { Minimize, Maximize, Restore };

// A minimise or maximise button, its picture moving with its face.
void drawButton(Painter& p, const Rect& box, ButtonGlyph glyph, bool pressed)
{
    if (box.empty())
        return;
    buttonFace(p, box, pressed);
    int shift = pressed ? 1 : 0;
    int cx = box.left + box.width() / 2 + shift, cy = box.top + box.height() / 2 + shift;
    switch (glyph) {
    case ButtonGlyph::Minimize: p.fillRect({cx - 2, cy - 2, cx + 2, cy + 2}, kPalette.text); break;
    case ButtonGlyph::Maximize:
        outlineRect(p, {cx - 5, cy - 5, cx + 5, cy + 5}, kPalette.text);
        p.fillRect({cx - 5, cy - 4, cx + 5, cy - 3}, kPalette.text);
        break;
    case ButtonGlyph::Restore:
        outlineRect(p, {cx - 3, cy - 3, cx + 3, cy + 3}, kPalette.text);
        p.fillRect({cx - 3, cy - 2, cx + 3, cy - 1}, kPalette.text);
        break;
    }
}

// The window-menu button shows the window's icon, or a plain little window without one.
void drawMenuButton(Painter& p, const Rect& box, const Image* icon, bool pressed)
{
    if (box.empty())
        return;
    buttonFace(p, box, pressed);
    int shift = pressed ? 1 : 0;
    Rect picture = Rect::fromSize(box.left + (box.width() - 16) / 2 + shift,
                                  box.top + (box.height() - 16) / 2 + shift, 16, 16);
    if (icon != nullptr) {
        drawImageInto(p, *icon, picture);
        return;
    }
    Rect window{picture.left + 2, picture.top + 3, picture.right - 2, picture.bottom - 3};
    p.fillRect(window, kPalette.highlight);
    outlineRect(p, window, kPalette.text);
    p.fillRect({window.left, window.top, window.right, window.top + 3}, kPalette.activeTitle);
}

// The title in the middle of its bar, cut off where the bar ends.
void drawTitle(const Window& w, const Rect& bar, bool active, Bitmap& store, Point origin,
               const Region& clip)
{
    Region titleClip = clip;
    titleClip.intersect(bar.offset(origin.x, origin.y));
    Painter title(store, origin, titleClip);
    title.fillRect(bar, active ? kPalette.activeTitle : kPalette.inactiveTitle);
    const Font& font = systemFont();
    std::u32string text = decodeUtf8(w.text);
    int width = font.textWidth(text);
    int left = std::max(bar.left + 4, bar.left + (bar.width() - width) / 2);
    title.text({left, bar.top + (bar.height() - font.height) / 2}, text, font,
               active ? kPalette.activeTitleText : kPalette.inactiveTitleText, nullptr);
}

void paintMinimized(const Window& w, Bitmap& store, Point origin, const Region& clip,
                    const FrameLook& how, const FrameParts& parts)
{
    Painter p(store, origin, clip);
    p.fillRect({0, 0, w.rect.width(), w.rect.height()}, kDesktopColour);
    if (how.icon != nullptr)
        drawImageInto(p, *how.icon, parts.icon);
    else
        drawMenuButton(p, parts.icon, nullptr, false);
    Rect line = parts.caption;
    // The title under the icon, on a dark blue band while the window is active.
    if (how.active)
        p.fillRect(line, kPalette.activeTitle);
    Region textClip = clip;
    textClip.intersect(line.offset(origin.x, origin.y));
    Painter text(store, origin, textClip);
    const Font& font = systemFont();
    std::u32string title = decodeUtf8(w.text);
    int left = std::max(line.left + 1, line.left + (line.width() - font.textWidth(title)) / 2);
    text.text({left, line.top}, title, font, kPalette.highlight, nullptr);
}

} // namespace

void PmTheme::paintFrame(const Window& w, Bitmap& store, Point origin, const Region& clip,
                         const FrameLook& how) const
{
    FrameParts parts = this->parts(w);
    if (minimizedFrame(w)) {
        paintMinimized(w, store, origin, clip, how, parts);
        return;
    }
    Insets in = insets(w);
    if (in.left == 0 && in.top == 0 && in.right == 0 && in.bottom == 0)
        return;
    Painter p(store, origin, clip);
    Rect whole{0, 0, w.rect.width(), w.rect.height()};
    // Everything outside the client area, then the border.
    fillAround(p, whole, clientArea(w), kPalette.face);
    drawBorder(p, w, whole, parts.border);
    if (w.flags & kCaption) {
        drawTitle(w, parts.caption, how.active, store, origin, clip);
        drawMenuButton(p, parts.icon, how.icon, how.pressed == HitCode::SystemMenu);
        drawButton(p, parts.minimize, ButtonGlyph::Minimize,
                   how.pressed == HitCode::MinimizeButton);
        drawButton(p, parts.maximize,
                   w.showState == ShowState::Maximized ? ButtonGlyph::Restore
                                                       : ButtonGlyph::Maximize,
                   how.pressed == HitCode::MaximizeButton);
    }
    if (!parts.menuBar.empty() && how.menuBar != nullptr)
        paintMenuBar(p, *how.menuBar, parts.menuBar, how.marker);
}

} // namespace desk
