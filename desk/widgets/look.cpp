/*
 * Gives controls a paint session and the drawing pieces they share. Canvas opens the paint in its
 * constructor, aims a painter at the top-level window's store, shifted and clipped by the paint's
 * device context, and ends the paint in its destructor. The free functions draw through a Canvas
 * in client coordinates, with colours from its palette or from the caller. A control that lets its
 * host pick colours has to call eraseWith or askColours before it reads text() or background(),
 * which start out as palette defaults.
 */
#include "desk/widgets/look.h"

#include "desk/desk.h"
#include "desk/raster/marks.h"
#include "desk/window_manager.h"

namespace desk::widgets {

Canvas::Canvas(Desk& desk, WindowId window)
    : desk_(desk), style_(&controlStyle(desk)), palette_(&desk::palette(desk)),
      start_(beginPaint(desk, window)), text_(palette_->text), background_(palette_->face)
{
    size_ = clientSize(desk, window);
    const DeviceContext* dc = desk.contexts.find(start_.context);
    Window* top = desk.windows.find(desk.windows.topLevelOf(window));
    // Without a context, or a store that has width, target_ stays on the member bitmap nowhere_.
    // painter_ is filled in either way, so drawing code needs no check of its own.
    if (dc != nullptr && top != nullptr && top->store.width() > 0) {
        target_ = &top->store;
        origin_ = dc->origin;
        clip_ = dc->clip;
    }
    painter_.emplace(*target_, origin_, clip_);
}

Painter Canvas::clippedTo(const Rect& r)
{
    // clip_ is in the store's coordinates and r in the client's, hence the offset: with an origin
    // of (10, 30), r {0, 0, 50, 20} becomes {10, 30, 60, 50}. A copy is narrowed, so the canvas
    // keeps its own clip.
    Region clip = clip_;
    clip.intersect(r.offset(origin_.x, origin_.y));
    return Painter(*target_, origin_, clip);
}

Canvas::~Canvas()
{
    endPaint(desk_, start_.context);
}

std::optional<Pixel> Canvas::askColours(const ControlHost& host, WindowId window, Pixel fallback)
{
    background_ = fallback;
    ObjectId brush = 0;
    if (host.colours) {
        // The context gets its defaults before the callback runs, so a host that sets one colour,
        // or none, still leaves usable values to read back.
        if (DeviceContext* dc = desk_.contexts.find(start_.context)) {
            dc->textColour = palette_->text;
            dc->backgroundColour = fallback;
        }
        brush = host.colours(window, start_.context);
        if (const DeviceContext* dc = desk_.contexts.find(start_.context)) {
            text_ = dc->textColour;
            background_ = dc->backgroundColour;
        }
    }
    const GdiObject* o = desk_.gdi.find(brush);
    if (o == nullptr || o->kind != GdiObject::Kind::Brush)
        return fallback;
    if (o->brush.hollow)
        return std::nullopt;
    return o->brush.colour;
}

void Canvas::eraseWith(const ControlHost& host, WindowId window, Pixel fallback)
{
    if (std::optional<Pixel> colour = askColours(host, window, fallback))
        fill(bounds(), *colour);
}

// Bottom and right are filled last, so they own the two shared corners: in {0, 0, 10, 10} the
// pixels (9, 0) and (0, 9) end up in bottomRight.
void edge(Canvas& c, const Rect& r, Pixel topLeft, Pixel bottomRight)
{
    if (r.empty())
        return;
    c.fill({r.left, r.top, r.right, r.top + 1}, topLeft);
    c.fill({r.left, r.top, r.left + 1, r.bottom}, topLeft);
    c.fill({r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    c.fill({r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

Rect raisedBox(Canvas& c, const Rect& r, bool pressed)
{
    return c.style().paintButton(c.painter(), r, c.palette(), pressed);
}

Rect sunkenBox(Canvas& c, const Rect& r)
{
    return c.style().paintSunkenBox(c.painter(), r, c.palette());
}

void etchedFrame(Canvas& c, const Rect& r)
{
    Pixel shadow = c.palette().shadow, highlight = c.palette().highlight;
    edge(c, {r.left, r.top, r.right - 1, r.bottom - 1}, shadow, shadow);
    // The white frame, one pixel down and right of the grey one, crosses it twice: in a 10 by 10
    // rectangle it paints over the grey at (8, 1) and (1, 8). The two fills after it put the grey
    // back.
    edge(c, {r.left + 1, r.top + 1, r.right, r.bottom}, highlight, highlight);
    // The inner white line runs inside the grey one.
    c.fill({r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1}, shadow);
    c.fill({r.right - 2, r.top + 1, r.right - 1, r.bottom - 1}, shadow);
}

void focusFrame(Canvas& c, const Rect& r)
{
    if (r.empty())
        return;
    Pixel ink = c.palette().text;
    for (int x = r.left; x < r.right; x += 2) {
        c.fill({x, r.top, x + 1, r.top + 1}, ink);
        c.fill({x, r.bottom - 1, x + 1, r.bottom}, ink);
    }
    for (int y = r.top; y < r.bottom; y += 2) {
        c.fill({r.left, y, r.left + 1, y + 1}, ink);
        c.fill({r.right - 1, y, r.right, y + 1}, ink);
    }
}

void arrow(Canvas& c, const Rect& r, ArrowDirection direction, Pixel colour)
{
    bool sideways = direction == ArrowDirection::Left || direction == ArrowDirection::Right;
    int along = sideways ? r.width() : r.height();
    int across = sideways ? r.height() : r.width();
    // Four rows, seven pixels at the widest: the size of the classic arrow.
    int rows = std::max(1, std::min(4, std::min(along, (across + 1) / 2)));
    int centre = (sideways ? r.top + r.height() / 2 : r.left + r.width() / 2);
    int start = (sideways ? r.left + (r.width() - rows) / 2 : r.top + (r.height() - rows) / 2);
    bool pointsBack = direction == ArrowDirection::Up || direction == ArrowDirection::Left;
    for (int i = 0; i < rows; ++i) {
        // Row i reaches half pixels to each side of the centre. In a 16 by 16 rectangle an Up
        // arrow has 4 rows from y 6 on, with half 0, 1, 2, 3 and so widths 1, 3, 5, 7; Down runs
        // them backwards.
        int half = pointsBack ? i : rows - 1 - i;
        if (sideways)
            c.fill({start + i, centre - half, start + i + 1, centre + half + 1}, colour);
        else
            c.fill({centre - half, start + i, centre + half + 1, start + i + 1}, colour);
    }
}

void arrow(Canvas& c, const Rect& r, bool up, Pixel colour)
{
    arrow(c, r, up ? ArrowDirection::Up : ArrowDirection::Down, colour);
}

namespace {

int alignedX(const Rect& r, int width, Align align)
{
    switch (align) {
    case Align::Centre: return r.left + (r.width() - width) / 2;
    case Align::Right: return r.right - width;
    default: return r.left;
    }
}

void drawShown(Canvas& c, const Font& font, Point at, const Mnemonic& m, Pixel colour, bool greyed)
{
    if (greyed)
        c.style().paintGreyedLabel(c.painter(), at, m.shown, m.underlined, font, c.palette());
    else
        underlinedText(c.painter(), at, m.shown, m.underlined, font, colour);
}

} // namespace

int drawLabel(Canvas& c, const Font& font, const Rect& r, std::string_view utf8, Align align,
              Pixel colour, bool greyed, char32_t marker, bool centreVertically)
{
    Mnemonic m = parseMnemonic(utf8, marker);
    int width = font.textWidth(m.shown);
    int y = centreVertically ? r.top + (r.height() - font.height) / 2 : r.top;
    drawShown(c, font, {alignedX(r, width, align), y}, m, colour, greyed);
    return width;
}

void drawWrapped(Canvas& c, const Font& font, const Rect& r, std::string_view utf8, Align align,
                 Pixel colour, bool greyed, char32_t marker)
{
    Mnemonic all = parseMnemonic(utf8, marker);
    const std::u32string& text = all.shown;
    if (r.height() < 2 * font.height && text.find(U'\n') == std::u32string::npos) {
        // Room for one line only: rather a label cut at the edge than one that loses its
        // last words to a line that cannot show. Too long to centre, it starts at the left.
        int width = font.textWidth(text);
        int x = width > r.width() ? r.left : alignedX(r, width, align);
        drawShown(c, font, {x, r.top}, all, colour, greyed);
        return;
    }
    std::size_t start = 0;
    int y = r.top;
    while (start < text.size() && y < r.bottom) {
        // The longest run of whole words that fits; a word longer than the line is cut.
        std::size_t end = start, fit = start;
        while (end < text.size() && text[end] != U'\n') {
            // The search starts one past end, because text[end] may be the space that closed the
            // previous word. In "one two three" next is 3, 7, 13; if only "one two" fits, the line
            // ends at 7 and the next begins at 8.
            std::size_t next = text.find_first_of(U" \n", end + 1);
            if (next == std::u32string::npos)
                next = text.size();
            // The first word is taken whatever its width; otherwise a word wider than r would
            // never be consumed.
            if (font.textWidth(std::u32string_view(text).substr(start, next - start)) > r.width() &&
                fit > start)
                break;
            fit = end = next;
        }
        if (fit == start)
            fit = std::max(end, start + 1);
        Mnemonic line{text.substr(start, fit - start), -1};
        // The mnemonic's index counts from the start of the whole text and is rebased to its line:
        // 10 in a line that starts at 8 becomes 2. An index of -1 matches no line.
        if (all.underlined >= int(start) && all.underlined < int(fit))
            line.underlined = all.underlined - int(start);
        int width = font.textWidth(line.shown);
        drawShown(c, font, {alignedX(r, width, align), y}, line, colour, greyed);
        y += font.height;
        start = fit;
        // Newlines are skipped in a run with the spaces, so blank lines between two lines of text
        // take up no height.
        while (start < text.size() && (text[start] == U' ' || text[start] == U'\n'))
            ++start;
    }
}

} // namespace desk::widgets
