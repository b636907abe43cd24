/*
 * Draws a row of text parts, or one simple line in their place, from the strings and edges it
 * stores. Messages come in through handle, the setters change the stored state, and both ask for a
 * repaint by invalidating the window, so the drawing itself is left to paint. The lists edges_ and
 * texts_ run in parallel: setParts resizes the second to match the first, and paint walks both
 * with one index.
 */
#include "desk/widgets/status_bar.h"

#include <span>

#include "desk/nonclient/default_procedure.h"
#include "desk/update.h"
#include "desk/window_manager.h"

namespace desk::widgets {

namespace {
constexpr int kGap = 2;       // between two parts
constexpr int kTextInset = 4; // from a part's left edge to its text
constexpr int kGripSize = 12;
} // namespace

int StatusBar::height()
{
    // The 8 extra pixels are spent in paint: with a font 13 high the bar is 21, a part covers 2 to
    // 21, its text area 3 to 20, and the text starts at 5.
    return systemFont().height + 8;
}

std::intptr_t StatusBar::handle(Desk& desk, WindowId id, const Message& m)
{
    switch (m.id) {
    case MessageId::SetText: {
        // The window's text is the first part's.
        std::intptr_t r = defaultProcedure(desk, id, m);
        setText(desk, id, 0, m.second ? reinterpret_cast<const char*>(m.second) : "");
        return r;
    }
    case MessageId::Paint: paint(desk, id); return 0;
    case MessageId::EraseBackground: return 1;
    // Parts that run to the right end and the grip move with the bar's size, so the whole bar is
    // redrawn.
    case MessageId::Size: invalidate(desk, id, nullptr, false); return 0;
    default: return defaultProcedure(desk, id, m);
    }
}

void StatusBar::setParts(Desk& desk, WindowId id, std::vector<int> rightEdges)
{
    // An empty list becomes one full-width part, so part 0 exists for SetText to fill.
    if (rightEdges.empty())
        rightEdges.push_back(-1);
    edges_ = std::move(rightEdges);
    // Parts that remain keep their text, added ones start empty, and the texts of removed ones are
    // dropped.
    texts_.resize(edges_.size());
    invalidate(desk, id, nullptr, false);
}

bool StatusBar::setText(Desk& desk, WindowId id, int part, std::string utf8)
{
    if (part < 0 || std::size_t(part) >= texts_.size())
        return false;
    if (texts_[std::size_t(part)] != utf8) {
        texts_[std::size_t(part)] = std::move(utf8);
        invalidate(desk, id, nullptr, false);
    }
    return true;
}

void StatusBar::setSimple(Desk& desk, WindowId id, bool simple)
{
    if (simple_ != simple) {
        simple_ = simple;
        invalidate(desk, id, nullptr, false);
    }
}

void StatusBar::setSimpleText(Desk& desk, WindowId id, std::string utf8)
{
    if (simpleText_ != utf8) {
        simpleText_ = std::move(utf8);
        // Outside simple mode this text is not on screen, so storing it is enough; setSimple
        // repaints when the mode changes.
        if (simple_)
            invalidate(desk, id, nullptr, false);
    }
}

namespace {

// One diagonal of the size grip, `d` pixels from the bottom-right corner.
void gripDiagonal(Canvas& c, const Rect& bounds, int d, Pixel colour)
{
    // With d = 2 this sets three pixels, from (right - 1, bottom - 3) down to (right - 3, bottom -
    // 1).
    for (int j = 0; j <= d; ++j) {
        int x = bounds.right - 1 - j, y = bounds.bottom - 1 - (d - j);
        c.fill({x, y, x + 1, y + 1}, colour);
    }
}

} // namespace

void StatusBar::paint(Desk& desk, WindowId id)
{
    Canvas c(desk, id);
    Rect bounds = c.bounds();
    c.fill(bounds, c.palette().face);
    const Font& font = systemFont();
    // The simple line is one part that runs to the right end.
    static constexpr int kWhole[] = {-1};
    std::span<const int> edges = simple_ ? std::span<const int>(kWhole) : edges_;
    int left = 0;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        int right = edges[i] < 0 ? bounds.right : std::min(edges[i], bounds.right);
        // A part with no width left is skipped and left stays put: edges 100, 50, 200 in a bar 300
        // wide draw 0 to 100 and 102 to 200.
        if (right <= left)
            continue;
        Rect part{left, bounds.top + 2, right, bounds.bottom};
        edge(c, part, c.palette().shadow, c.palette().highlight);
        Rect textArea{part.left + kTextInset, part.top + 1, part.right - 2, part.bottom - 1};
        int y = textArea.top + (textArea.height() - font.height) / 2;
        const std::string& text = simple_ ? simpleText_ : texts_[i];
        c.clippedTo(textArea).text({textArea.left, y}, decodeUtf8(text), font, c.palette().text,
                                   nullptr);
        left = right + kGap;
    }
    if (sizeGrip_) {
        // d takes 1, 5 and 9; each round draws one light and two dark diagonals and leaves the
        // fourth in the face colour.
        for (int d = 1; d < kGripSize; d += 4) {
            gripDiagonal(c, bounds, d, c.palette().highlight);
            gripDiagonal(c, bounds, d + 1, c.palette().shadow);
            gripDiagonal(c, bounds, d + 2, c.palette().shadow);
        }
    }
}

} // namespace desk::widgets
