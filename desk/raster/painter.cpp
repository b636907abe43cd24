#include "desk/raster/painter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "desk/raster/dash.h"

namespace desk {
namespace {

// A logical rectangle in target pixels, first cut to `within` (target pixels) so that far-off
// coordinates cannot overflow on the way.
Rect toTarget(const Rect& r, Point origin, const Rect& within)
{
    return r.intersect(within.offset(-origin.x, -origin.y)).offset(origin.x, origin.y);
}

// Whether a point lies so far out that nothing drawn from it can reach the target.
bool farOff(Point at)
{
    constexpr int kFar = 1 << 28;
    return at.x < -kFar || at.x > kFar || at.y < -kFar || at.y > kFar;
}

} // namespace

Painter::Painter(Bitmap& target, Point origin, Region clip)
    : target_(target), origin_(origin), clip_(std::move(clip))
{
    clip_.intersect(target.bounds());
    spans_ = ClipSpans(clip_);
}

void Painter::fillRect(const Rect& r, Pixel colour)
{
    const Rect area = toTarget(r, origin_, spans_.bounds());
    if (area.empty()) {
        return;
    }
    spans_.forEachRect(area, [&](const Rect& piece) {
        for (int y = piece.top; y < piece.bottom; ++y) {
            std::fill(target_.row(y) + piece.left, target_.row(y) + piece.right, colour);
        }
    });
}

void Painter::line(Point from, Point to, const Pen& pen, DashState& dash)
{
    if (pen.style == LineStyle::Null) {
        return;
    }
    if (pen.kind == PenKind::Cosmetic) {
        const PixelPattern& pattern = cosmeticPixels(pen.style);
        cosmeticLine(from, to, pen.colour, pattern, dash);
        if (pen.lastPoint) {
            cosmeticEnd(to, pen.colour, pattern, dash);
        }
        return;
    }
    // A solid stroke whose box, caps included, misses the clip leaves no pixel and carries no
    // dash position on.
    if (pen.style == LineStyle::Solid) {
        const long long reach = std::max(pen.width, 1);
        const Rect& b = spans_.bounds();
        if (missesClip(from, to, reach)) {
            return;
        }
        // Along a level or upright stroke, what lies further than the reach beyond the clip
        // cannot touch it: the stroke is cut there, which draws the same pixels inside.
        auto cut = [reach](int& a, int& z, long long lo, long long hi) {
            int& low = a <= z ? a : z;
            int& high = a <= z ? z : a;
            low = int(std::max<long long>(low, lo - reach));
            high = int(std::min<long long>(high, hi + reach));
        };
        if (from.y == to.y)
            cut(from.x, to.x, (long long)b.left - origin_.x, (long long)b.right - origin_.x);
        else if (from.x == to.x)
            cut(from.y, to.y, (long long)b.top - origin_.y, (long long)b.bottom - origin_.y);
    }
    const Point ends[] = {from, to};
    geometricPath(ends, pen, dash);
}

void Painter::line(Point from, Point to, const Pen& pen)
{
    // With no dash position to carry on, a dashed stroke whose box misses the clip can be left
    // out before its pattern is walked, as a solid one always is.
    if (pen.kind == PenKind::Geometric && pen.style != LineStyle::Solid &&
        missesClip(from, to, std::max(pen.width, 1))) {
        return;
    }
    DashState dash;
    line(from, to, pen, dash);
}

bool Painter::misses(long long left, long long top, long long right, long long bottom) const
{
    const Rect& b = spans_.bounds();
    return spans_.empty() || right + origin_.x <= b.left || left + origin_.x >= b.right ||
           bottom + origin_.y <= b.top || top + origin_.y >= b.bottom;
}

bool Painter::missesClip(Point from, Point to, long long reach) const
{
    return misses((long long)std::min(from.x, to.x) - reach,
                  (long long)std::min(from.y, to.y) - reach,
                  (long long)std::max(from.x, to.x) + reach + 1,
                  (long long)std::max(from.y, to.y) + reach + 1);
}

void Painter::polyline(std::span<const Point> points, const Pen& pen)
{
    if (pen.style == LineStyle::Null || points.size() < 2) {
        return;
    }
    if (pen.kind == PenKind::Cosmetic) {
        cosmeticPolyline(points, pen);
        return;
    }
    DashState dash;
    geometricPath(points, pen, dash);
}

void Painter::blit(const Bitmap& source, const Rect& sourceRect, Point at)
{
    const Rect from = sourceRect.intersect(source.bounds());
    if (from.empty() || farOff(at)) {
        return;
    }
    // Where the source's (0, 0) lands on the target.
    const int dx = at.x + origin_.x - sourceRect.left;
    const int dy = at.y + origin_.y - sourceRect.top;
    const Rect to = from.offset(dx, dy);
    spans_.forEachRect(to, [&](const Rect& piece) {
        for (int y = piece.top; y < piece.bottom; ++y) {
            std::memcpy(target_.row(y) + piece.left, source.row(y - dy) + piece.left - dx,
                        std::size_t(piece.width()) * sizeof(Pixel));
        }
    });
}

void Painter::drawImage(const Image& image, Point at)
{
    if (farOff(at)) {
        return;
    }
    const Bitmap& source = image.pixels;
    const int dx = at.x + origin_.x;
    const int dy = at.y + origin_.y;
    const Rect to = source.bounds().offset(dx, dy);
    spans_.forEachRect(to, [&](const Rect& piece) {
        for (int y = piece.top; y < piece.bottom; ++y) {
            Pixel* out = target_.row(y);
            const Pixel* in = source.row(y - dy);
            for (int x = piece.left; x < piece.right; ++x) {
                if (image.isOpaque(x - dx, y - dy)) {
                    out[x] = in[x - dx];
                }
            }
        }
    });
}

void Painter::moveArea(const Rect& area, int dx, int dy)
{
    const Rect from = toTarget(area, origin_, target_.bounds());
    // A move as far as the target is wide or high takes every pixel out of it.
    if (from.empty() || (dx == 0 && dy == 0) || std::llabs(dx) >= target_.width() ||
        std::llabs(dy) >= target_.height()) {
        return;
    }
    const Rect to = from.offset(dx, dy);
    // Rows are taken in the order that reads every source row before it is written over, and
    // the pieces of a row likewise, so no copy of the area is needed.
    const auto& bands = spans_.bands();
    const auto& rects = spans_.rects();
    auto moveRow = [&](int y, std::uint32_t first, std::uint32_t last) {
        Pixel* row = target_.row(y);
        const Pixel* sourceRow = target_.row(y - dy);
        auto one = [&](std::uint32_t i) {
            int l = std::max(rects[i].left, to.left);
            int r = std::min(rects[i].right, to.right);
            if (l < r) {
                std::memmove(row + l, sourceRow + l - dx, std::size_t(r - l) * sizeof(Pixel));
            }
        };
        if (dx > 0) {
            for (std::uint32_t i = last; i-- > first;) {
                one(i);
            }
        } else {
            for (std::uint32_t i = first; i < last; ++i) {
                one(i);
            }
        }
    };
    auto moveBand = [&](const ClipSpans::Band& band) {
        const int top = std::max(band.top, to.top);
        const int bottom = std::min(band.bottom, to.bottom);
        if (dy > 0) {
            for (int y = bottom - 1; y >= top; --y) {
                moveRow(y, band.first, band.last);
            }
        } else {
            for (int y = top; y < bottom; ++y) {
                moveRow(y, band.first, band.last);
            }
        }
    };
    if (dy > 0) {
        std::for_each(bands.rbegin(), bands.rend(), moveBand);
    } else {
        std::for_each(bands.begin(), bands.end(), moveBand);
    }
}

void Painter::text(Point at, std::u32string_view text, const Font& font, Pixel colour,
                   const Pixel* background)
{
    if (farOff(at)) {
        return;
    }
    const int x0 = at.x + origin_.x;
    const int y0 = at.y + origin_.y;
    const int width = font.textWidth(text);
    if (background) {
        fillRect(Rect::fromSize(at.x, at.y, width, font.height), *background);
    }
    // Glyphs keep their ink inside their advance and the font's height, so a text whose box
    // misses the clip's bounds leaves nothing to look at glyph by glyph.
    if (misses(at.x, at.y, (long long)at.x + width, (long long)at.y + font.height)) {
        return;
    }
    // The text is drawn piece by piece of the clip it reaches: a glyph wholly inside a piece,
    // as nearly all are, is stored pixel by pixel without a test.
    const Rect box = Rect::fromSize(x0, y0, width, font.height);
    const std::ptrdiff_t stride = target_.width();
    spans_.forEachRect(box, [&](const Rect& piece) {
        const bool rowsInside = y0 >= piece.top && y0 + font.height <= piece.bottom;
        int x = x0;
        for (char32_t code : text) {
            if (x >= piece.right) {
                break;
            }
            const Glyph& glyph = font.glyph(code);
            if (x + glyph.advance <= piece.left) {
                x += glyph.advance;
                continue;
            }
            if (rowsInside && x >= piece.left && x + glyph.advance <= piece.right) {
                Pixel* cell = target_.row(y0) + x;
                for (const GlyphPixel& pixel : glyph.pixels) {
                    cell[std::ptrdiff_t(pixel.row) * stride + pixel.column] = colour;
                }
            } else {
                for (const GlyphRun& run : glyph.ink) {
                    const int y = y0 + run.row;
                    const int l = std::max(x + run.left, piece.left);
                    const int r = std::min(x + run.right, piece.right);
                    if (y >= piece.top && y < piece.bottom && l < r) {
                        std::fill(target_.row(y) + l, target_.row(y) + r, colour);
                    }
                }
            }
            x += glyph.advance;
        }
    });
}

} // namespace desk
