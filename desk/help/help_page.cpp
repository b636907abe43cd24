// The viewer's page: the contents as a list of links, or a topic's text; scrolled by the keys
// and by its scroll bar when the text is longer than the window.

#include <algorithm>

#include "desk/default_procedure.h"
#include "desk/event_loop.h"
#include "desk/help/viewer_drawing.h"
#include "desk/help/viewer_state.h"
#include "desk/update.h"
#include "desk/window_manager.h"

namespace desk::help {

namespace {

constexpr int kMargin = 10;      // left and right of the text
constexpr int kTextTop = 8;      // above the first line
constexpr int kTextBottom = 8;   // below the last
constexpr int kEntrySpacing = 4; // between two entries of the contents
constexpr int kBarWidth = 16;    // the scroll bar
constexpr int kMinThumb = 8;

const Font& pageFont()
{
    return systemFont();
}

Size pageSize(Desk& desk, const Viewer& viewer)
{
    Rect r = desk.windows.clientScreenRect(viewer.page);
    return {r.width(), r.height()};
}

PageLayout contentsLayout(const HelpFile& file)
{
    PageLayout layout;
    const int step = pageFont().height + kEntrySpacing;
    for (const HelpTopic& topic : file.topics) {
        layout.lines.push_back({decodeUtf8(topic.title), layout.height});
        layout.height += step;
    }
    if (!layout.lines.empty())
        layout.height -= kEntrySpacing;
    return layout;
}

PageLayout layoutFor(const Viewer& viewer, int width)
{
    if (viewer.place.kind == PageKind::Contents)
        return viewer.file ? contentsLayout(*viewer.file) : PageLayout{};
    const HelpTopic* topic = shownTopic(viewer);
    return topic ? layoutBlocks(topic->blocks, pageFont(), width) : PageLayout{};
}

bool hasBar(Desk& desk, const Viewer& viewer)
{
    return kTextTop + viewer.layout.height + kTextBottom > pageSize(desk, viewer).height;
}

int lineStep()
{
    return pageFont().height;
}
int pageStep(Desk& desk, const Viewer& viewer)
{
    return std::max(lineStep(), pageSize(desk, viewer).height - lineStep());
}

bool isContents(const Viewer& viewer)
{
    return viewer.place.kind == PageKind::Contents;
}
int entryCount(const Viewer& viewer)
{
    return int(viewer.layout.lines.size());
}

// The scroll bar's parts, in page coordinates.
struct Bar {
    Rect whole, up, down, track, thumb;
};

Bar barOf(Desk& desk, Viewer& viewer)
{
    Size size = pageSize(desk, viewer);
    Bar bar;
    bar.whole = {size.width - kBarWidth, 0, size.width, size.height};
    int arrow = std::min(kBarWidth, size.height / 2);
    bar.up = {bar.whole.left, 0, bar.whole.right, arrow};
    bar.down = {bar.whole.left, size.height - arrow, bar.whole.right, size.height};
    bar.track = {bar.whole.left, bar.up.bottom, bar.whole.right, bar.down.top};
    int total = kTextTop + viewer.layout.height + kTextBottom;
    int length = std::clamp(bar.track.height() * size.height / std::max(1, total), kMinThumb,
                            std::max(kMinThumb, bar.track.height()));
    int limit = scrollLimit(desk, viewer);
    int room = std::max(0, bar.track.height() - length);
    int top = bar.track.top + (limit > 0 ? room * viewer.place.scroll / limit : 0);
    bar.thumb = {bar.whole.left, top, bar.whole.right, std::min(top + length, bar.track.bottom)};
    return bar;
}

void drawArrow(Painter& painter, const Rect& box, bool up)
{
    drawButtonFace(painter, box, false);
    const int cx = box.left + box.width() / 2, cy = box.top + box.height() / 2;
    for (int row = 0; row < 4; ++row) {
        int y = up ? cy - 2 + row : cy + 1 - row;
        painter.fillRect({cx - row, y, cx + row + 1, y + 1}, kInk);
    }
}

void drawBar(Painter& painter, const Bar& bar)
{
    painter.fillRect(bar.track, rgb(224, 224, 224));
    drawArrow(painter, bar.up, true);
    drawArrow(painter, bar.down, false);
    drawButtonFace(painter, bar.thumb, false);
}

void drawLines(Painter& painter, const Viewer& viewer, Size size, int textRight)
{
    const Font& font = pageFont();
    const bool links = isContents(viewer);
    for (int i = 0; i < int(viewer.layout.lines.size()); ++i) {
        const PageLine& line = viewer.layout.lines[std::size_t(i)];
        const int y = kTextTop + line.y - viewer.place.scroll;
        if (y + font.height <= 0 || y >= size.height)
            continue;
        if (!links) {
            painter.text({kMargin, y}, line.text, font, kInk, nullptr);
            continue;
        }
        // The contents' entries are links: green and underlined, the chosen one highlighted.
        const int width = std::min(font.textWidth(line.text), textRight - kMargin);
        const bool chosen = i == viewer.place.selection;
        if (chosen)
            painter.fillRect({kMargin - 2, y - 1, kMargin + width + 2, y + font.height + 1},
                             kSelection);
        const Pixel ink = chosen ? kSelectedInk : kLinkInk;
        painter.text({kMargin, y}, line.text, font, ink, nullptr);
        painter.fillRect(Rect::fromSize(kMargin, y + font.ascent + 1, width, 1), ink);
    }
}

void paintPage(Desk& desk, Viewer& viewer, WindowId id)
{
    const bool bar = hasBar(desk, viewer);
    const Bar parts = barOf(desk, viewer);
    paintWindow(desk, id, [&](Painter& painter, Size size) {
        const int textRight = size.width - (bar ? kBarWidth : 0) - kMargin;
        painter.fillRect({0, 0, size.width - (bar ? kBarWidth : 0), size.height}, kPaper);
        drawLines(painter, viewer, size, textRight);
        // The text stops at the margin, and kept lines too wide for the page are cut there.
        painter.fillRect({textRight, 0, size.width, size.height}, kPaper);
        if (bar)
            drawBar(painter, parts);
    });
}

void select(Desk& desk, Viewer& viewer, int entry)
{
    if (entryCount(viewer) == 0)
        return;
    entry = std::clamp(entry, 0, entryCount(viewer) - 1);
    viewer.place.selection = entry;
    // Keeps the chosen entry in sight.
    const PageLine& line = viewer.layout.lines[std::size_t(entry)];
    const int top = kTextTop + line.y, bottom = top + pageFont().height;
    int scroll = viewer.place.scroll;
    if (top - kTextTop < scroll)
        scroll = top - kTextTop;
    else if (bottom + kTextBottom > scroll + pageSize(desk, viewer).height)
        scroll = bottom + kTextBottom - pageSize(desk, viewer).height;
    viewer.place.scroll = std::clamp(scroll, 0, scrollLimit(desk, viewer));
    invalidate(desk, viewer.page, nullptr, false);
}

void openEntry(Desk& desk, Viewer& viewer, int entry)
{
    if (!viewer.file || entry < 0 || entry >= int(viewer.file->topics.size()))
        return;
    viewer.place.selection = entry;
    goTo(desk, viewer, {PageKind::Topic, viewer.file->topics[std::size_t(entry)].number});
}

// The entry of the contents under a page point, or -1.
int entryAt(const Viewer& viewer, Point at)
{
    const int y = at.y - kTextTop + viewer.place.scroll;
    for (int i = 0; i < entryCount(viewer); ++i) {
        int top = viewer.layout.lines[std::size_t(i)].y;
        if (y >= top - kEntrySpacing / 2 && y < top + pageFont().height + kEntrySpacing / 2)
            return i;
    }
    return -1;
}

std::intptr_t keyDown(Desk& desk, Viewer& viewer, Key key)
{
    if (key == functionKey(1)) {
        goTo(desk, viewer, {PageKind::HelpOnHelp});
        return 0;
    }
    const int entriesInPage = std::max(1, pageStep(desk, viewer) / (lineStep() + kEntrySpacing));
    const int scroll = viewer.place.scroll;
    const int limit = scrollLimit(desk, viewer);
    if (isContents(viewer)) {
        const int at = viewer.place.selection;
        switch (key) {
        case Key::Up: select(desk, viewer, at - 1); return 0;
        case Key::Down: select(desk, viewer, at + 1); return 0;
        case Key::PageUp: select(desk, viewer, at - entriesInPage); return 0;
        case Key::PageDown: select(desk, viewer, at + entriesInPage); return 0;
        case Key::Home: select(desk, viewer, 0); return 0;
        case Key::End: select(desk, viewer, entryCount(viewer) - 1); return 0;
        case Key::Enter: openEntry(desk, viewer, at); return 0;
        case Key::Backspace: goBack(desk, viewer); return 0;
        default: return 0;
        }
    }
    switch (key) {
    case Key::Up: scrollTo(desk, viewer, scroll - lineStep()); return 0;
    case Key::Down: scrollTo(desk, viewer, scroll + lineStep()); return 0;
    case Key::PageUp: scrollTo(desk, viewer, scroll - pageStep(desk, viewer)); return 0;
    case Key::PageDown: scrollTo(desk, viewer, scroll + pageStep(desk, viewer)); return 0;
    case Key::Home: scrollTo(desk, viewer, 0); return 0;
    case Key::End: scrollTo(desk, viewer, limit); return 0;
    case Key::Backspace:
        if (viewer.history.empty())
            goToContents(desk, viewer);
        else
            goBack(desk, viewer);
        return 0;
    case Key::Escape: goToContents(desk, viewer); return 0;
    default: return 0;
    }
}

// Alt with the buttons' letters; the rest (Alt+F4) is the frame's.
std::intptr_t sysKeyDown(Desk& desk, Viewer& viewer, const Message& m)
{
    if (Key(m.first) == letterKey('c')) {
        goToContents(desk, viewer);
        return 0;
    }
    if (Key(m.first) == letterKey('b')) {
        goBack(desk, viewer);
        return 0;
    }
    return sendMessage(desk, viewer.frame, MessageId::SysKeyDown, m.first, m.second);
}

void dragThumb(Desk& desk, Viewer& viewer, int y)
{
    Bar bar = barOf(desk, viewer);
    int room = bar.track.height() - bar.thumb.height();
    if (room <= 0)
        return;
    int top = std::clamp(y - viewer.dragOffset, bar.track.top, bar.track.top + room);
    scrollTo(desk, viewer, (top - bar.track.top) * scrollLimit(desk, viewer) / room);
}

std::intptr_t buttonDown(Desk& desk, Viewer& viewer, WindowId id, Point at)
{
    if (desk.focus != id)
        setFocus(desk, id);
    if (hasBar(desk, viewer)) {
        Bar bar = barOf(desk, viewer);
        const int scroll = viewer.place.scroll;
        if (bar.up.contains(at))
            scrollTo(desk, viewer, scroll - lineStep());
        else if (bar.down.contains(at))
            scrollTo(desk, viewer, scroll + lineStep());
        else if (bar.thumb.contains(at)) {
            viewer.dragging = true;
            viewer.dragOffset = at.y - bar.thumb.top;
            setCapture(desk, id);
        } else if (bar.track.contains(at))
            scrollTo(desk, viewer,
                     scroll + (at.y < bar.thumb.top ? -1 : 1) * pageStep(desk, viewer));
        if (bar.whole.contains(at))
            return 0;
    }
    if (isContents(viewer))
        openEntry(desk, viewer, entryAt(viewer, at));
    return 0;
}

} // namespace

int scrollLimit(Desk& desk, Viewer& viewer)
{
    return std::max(0,
                    kTextTop + viewer.layout.height + kTextBottom - pageSize(desk, viewer).height);
}

void scrollTo(Desk& desk, Viewer& viewer, int scroll)
{
    scroll = std::clamp(scroll, 0, scrollLimit(desk, viewer));
    if (scroll == viewer.place.scroll)
        return;
    viewer.place.scroll = scroll;
    invalidate(desk, viewer.page, nullptr, false);
}

void refreshPage(Desk& desk, Viewer& viewer)
{
    const Size size = pageSize(desk, viewer);
    const int width = std::max(size.width - 2 * kMargin, 10 * pageFont().averageWidth);
    viewer.layout = layoutFor(viewer, width);
    // The scroll bar takes its room from the text when the text needs it.
    if (hasBar(desk, viewer) && !isContents(viewer))
        viewer.layout = layoutFor(viewer, width - kBarWidth);
    viewer.place.scroll = std::clamp(viewer.place.scroll, 0, scrollLimit(desk, viewer));
    viewer.place.selection =
        std::clamp(viewer.place.selection, 0, std::max(0, entryCount(viewer) - 1));
}

std::intptr_t pageProcedure(Desk& desk, Viewer& viewer, WindowId id, const Message& m)
{
    switch (m.id) {
    case MessageId::Paint: paintPage(desk, viewer, id); return 0;
    case MessageId::Size:
        // Also sent while the window is made, before the viewer knows it.
        if (viewer.page == id) {
            refreshPage(desk, viewer);
            invalidate(desk, id, nullptr, false);
        }
        return 0;
    case MessageId::KeyDown: return keyDown(desk, viewer, Key(m.first));
    case MessageId::SysKeyDown: return sysKeyDown(desk, viewer, m);
    case MessageId::LeftButtonDown:
    case MessageId::LeftButtonDoubleClick:
        return buttonDown(desk, viewer, id, unpackPoint(m.second));
    case MessageId::MouseMove:
        if (viewer.dragging)
            dragThumb(desk, viewer, unpackPoint(m.second).y);
        return 0;
    case MessageId::LeftButtonUp:
        if (desk.capture == id)
            releaseCapture(desk);
        return 0;
    case MessageId::CaptureChanged: viewer.dragging = false; return 0;
    default: return defaultProcedure(desk, id, m);
    }
}

} // namespace desk::help
