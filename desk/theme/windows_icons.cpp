// The Windows look's message box icons, 32 pixels square: the red stop, the yellow warning
// triangle, the blue information and question marks.

#include <array>
#include <cmath>
#include <memory>

#include "desk/theme/windows_look.h"
#include "desk/theme/windows_theme.h"

namespace desk {

namespace {

constexpr int kIconSize = 32;

// Paints just the icon's own pixels and leaves the rest of the bitmap as it was; makeIcon relies
// on that to tell the picture from its background.
void drawIcon(Painter& p, BoxIcon icon)
{
    const Pixel black = look::kPalette.darkShadow, white = look::kPalette.highlight;
    // The middle of 32 pixels lies between 15 and 16, hence 15.5. On the middle rows radius 15.5
    // covers columns 1 to 30 and radius 14.5 covers 2 to 29, so a smaller disc painted over a
    // black one leaves a thin black rim.
    auto disc = [&](Pixel fill, double radius) {
        for (int y = 0; y < kIconSize; ++y)
            for (int x = 0; x < kIconSize; ++x)
                if (std::hypot(x - 15.5, y - 15.5) <= radius)
                    p.fillRect(Rect::fromSize(x, y, 1, 1), fill);
    };
    switch (icon) {
    case BoxIcon::None: return;
    case BoxIcon::Error:
        disc(black, 15.5);
        disc(rgb(255, 0, 0), 14.5);
        // Two diagonals of 2 by 2 squares, which overlap so that the strokes have no gaps. Both
        // run over columns and rows 10 to 22.
        for (int i = 0; i < 12; ++i) {
            p.fillRect(Rect::fromSize(10 + i, 10 + i, 2, 2), white);
            p.fillRect(Rect::fromSize(21 - i, 10 + i, 2, 2), white);
        }
        return;
    case BoxIcon::Warning:
        for (int y = 2; y < 30; ++y) {
            // The half width grows by one every second row, from 1 at y = 2 to 14 at y = 29. The
            // black span is a pixel wider on either side, which leaves the slanting outlines.
            int half = (y - 2) / 2 + 1;
            p.fillRect({16 - half - 1, y, 16 + half + 1, y + 1}, black);
            p.fillRect({16 - half, y, 16 + half, y + 1}, rgb(255, 255, 0));
        }
        // Row 29 has yellow from 2 up to 30; covering it in black closes the triangle at the
        // bottom.
        p.fillRect({2, 29, 30, 30}, black);
        p.fillRect({15, 11, 17, 22}, black);
        p.fillRect({15, 24, 17, 26}, black);
        return;
    case BoxIcon::Information:
    case BoxIcon::Question:
        disc(black, 15.5);
        disc(white, 14.5);
        if (icon == BoxIcon::Information) {
            p.fillRect({14, 7, 18, 11}, rgb(0, 0, 255));
            p.fillRect({14, 13, 18, 25}, rgb(0, 0, 255));
            p.fillRect({12, 24, 20, 26}, rgb(0, 0, 255));
        } else {
            const Font& font = systemFont();
            p.text({16 - font.glyph(U'?').advance / 2, 8}, U"?", font, rgb(0, 0, 255), nullptr);
        }
        return;
    }
}

// The icon drawn over black and over white: what came out the same both times is the icon.
std::unique_ptr<Image> makeIcon(BoxIcon icon)
{
    // One background would not do: the black rim could not be told from black, nor the white cross
    // from white.
    Bitmap onBlack(kIconSize, kIconSize, rgb(0, 0, 0)),
        onWhite(kIconSize, kIconSize, rgb(255, 255, 255));
    for (Bitmap* b : {&onBlack, &onWhite}) {
        Painter p(*b, {0, 0}, Region(b->bounds()));
        drawIcon(p, icon);
    }
    auto image = std::make_unique<Image>();
    image->pixels = onBlack;
    image->opaque.resize(std::size_t(kIconSize * kIconSize));
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x)
            image->opaque[std::size_t(y * kIconSize + x)] = onBlack.at(x, y) == onWhite.at(x, y);
    return image;
}

} // namespace

// The picture belongs to the static table and lives until the program ends, so callers must not
// delete it. None gives null.
const Image* WindowsTheme::messageBoxIcon(BoxIcon icon) const
{
    if (icon == BoxIcon::None)
        return nullptr;
    // Drawn once for every run: they are constant pictures.
    static const std::array<std::unique_ptr<Image>, 5> icons = [] {
        // Indexed by the enum's value, so every BoxIcon must stay below 5. The slot that no icon
        // fills stays null.
        std::array<std::unique_ptr<Image>, 5> made;
        for (BoxIcon i :
             {BoxIcon::Error, BoxIcon::Warning, BoxIcon::Information, BoxIcon::Question})
            made[std::size_t(i)] = makeIcon(i);
        return made;
    }();
    return icons[std::size_t(icon)].get();
}

} // namespace desk
