// The viewer's page: the contents as a list of links, or a topic's text; scrolled by the keys
// and by its scroll bar when the text is longer than the window.

#include <algorithm>

#include "desk/desk.h"
#include "desk/help/viewer_state.h"
#include "desk/message_sending.h"
#include "desk/nonclient/default_procedure.h"
#include "desk/update.h"
#include "desk/window_manager.h"

namespace desk::help {

namespace {

using widgets::ScrollPart;

constexpr int kTextTop = 8;      // above the first line
constexpr int kTextBottom = 8;   // below the last
constexpr int kEntrySpacing = 4; // between two entries of the contents
constexpr Pixel kLinkInk = rgb(0, 128, 0);

const Font& pageFont()
{
    return systemFont();
}
int lineStep()
{
    return pageFont().height;
}

Size pageSize(Desk& desk, const Viewer& viewer)
{
    return widgets::clientSize(desk, viewer.page);
}

bool isContents(const Viewer& viewer)
{
    return viewer.place.kind == PageKind::Contents;
}
// On the contents page there is one line for each topic, so an entry's index is also its index in
// file->topics. On a topic page this counts wrapped lines.
int entryCount(const Viewer& viewer)
{
    return int(viewer.layout.lines.size());
}

PageLayout contentsLayout(const HelpFile& file)
{
    PageLayout layout;
    const int step = pageFont().height + kEntrySpacing;
    for (const HelpTopic& topic : file.topics) {
        layout.lines.push_back({decodeUtf8(topic.title), layout.height});
        layout.height += step;
    }
    // No gap follows the last entry. With a font 16 high, three topics lie at 0, 20 and 40, and
    // the height is 60 - 4 = 56.
    if (!layout.lines.empty())
        layout.height -= kEntrySpacing;
    return layout;
}

// Without a file or a matching topic the layout is empty, and the page paints blank. The width
// matters to topics only, as titles in the contents are not wrapped.
PageLayout layoutFor(const Viewer& viewer, int width)
{
    if (isContents(viewer))
        return viewer.file ? contentsLayout(*viewer.file) : PageLayout{};
    const HelpTopic* topic = shownTopic(viewer);
    return topic ? layoutBlocks(topic->blocks, pageFont(), width) : PageLayout{};
}

// The scroll position in pixels, as the scroll bar counts.
widgets::ScrollState scrollState(Desk& desk, const Viewer& viewer)
{
    // The margins count as part of the scrolled length: 300 pixels of text make a count of 316, so
    // a page 310 high still needs the bar.
    return {viewer.place.scroll, pageSize(desk, viewer).height,
            kTextTop + viewer.layout.height + kTextBottom};
}

bool hasBar(Desk& desk, const Viewer& viewer)
{
    widgets::ScrollState s = scrollState(desk, viewer);
    return s.count > s.visible;
}

// Gives the strip whether or not a bar is shown there; painting and pressing ask hasBar as well.
Rect barRect(Desk& desk, const Viewer& viewer)
{
    Size size = pageSize(desk, viewer);
    return {size.width - widgets::kScrollBarWidth, 0, size.width, size.height};
}

int pageStep(Desk& desk, const Viewer& viewer)
{
    // A page step keeps one line of the old view in sight: 200 high with lines of 16 moves by 184.
    // A page lower than two lines still moves by a whole line.
    return std::max(lineStep(), pageSize(desk, viewer).height - lineStep());
}

void drawLines(widgets::Canvas& canvas, const Viewer& viewer, int textRight)
{
    const Font& font = pageFont();
    Painter& painter = canvas.painter();
    // The lines stand in order down the page: only those in sight are looked at, so that a
    // page of a million lines paints as fast as a short one.
    const std::vector<PageLine>& lines = viewer.layout.lines;
    // Finds the first line whose bottom edge is below the top of the page. The binary search needs
    // y to grow from line to line, which both layouts ensure. At scroll 100 with a font 16 high, a
    // line at y 76 ends exactly at 0 and is skipped, while one at 80 still shows 4 pixels.
    const auto first = std::partition_point(lines.begin(), lines.end(), [&](const PageLine& l) {
        return kTextTop + l.y - viewer.place.scroll + font.height <= 0;
    });
    for (int i = int(first - lines.begin()); i < entryCount(viewer); ++i) {
        const PageLine& line = lines[std::size_t(i)];
        const int y = kTextTop + line.y - viewer.place.scroll;
        // Every later line lies further down, so the loop can end here.
        if (y >= canvas.size().height)
            break;
        if (!isContents(viewer)) {
            painter.text({kTextMargin, y}, line.text, font, canvas.palette().text, nullptr);
            continue;
        }
        // The contents' entries are links: green and underlined, the chosen one highlighted.
        const int width = std::min(font.textWidth(line.text), textRight - kTextMargin);
        const bool chosen = i == viewer.place.selection;
        if (chosen)
            canvas.fill({kTextMargin - 2, y - 1, kTextMargin + width + 2, y + font.height + 1},
                        canvas.palette().selection);
        const Pixel ink = chosen ? canvas.palette().selectionText : kLinkInk;
        painter.text({kTextMargin, y}, line.text, font, ink, nullptr);
        // The underline stops at the text's right limit even when the title itself is longer.
        canvas.fill(Rect::fromSize(kTextMargin, y + font.ascent + 1, width, 1), ink);
    }
}

void paintPage(Desk& desk, Viewer& viewer, WindowId id)
{
    const bool bar = hasBar(desk, viewer);
    widgets::Canvas canvas(desk, id);
    const Size size = canvas.size();
    const int paperRight = size.width - (bar ? widgets::kScrollBarWidth : 0);
    const int textRight = paperRight - kTextMargin;
    canvas.fill({0, 0, paperRight, size.height}, canvas.palette().window);
    drawLines(canvas, viewer, textRight);
    // The text stops at the margin, and kept lines too wide for the page are cut there.
    canvas.fill({textRight, 0, paperRight, size.height}, canvas.palette().window);
    // The bar is painted last, over the end of any line that ran on beneath it.
    if (bar)
        widgets::paintScrollBar(canvas, barRect(desk, viewer), scrollState(desk, viewer),
                                viewer.held);
}

// Takes any entry number and clamps it, so the keys can ask for one before the first or a page
// past the last.
void select(Desk& desk, Viewer& viewer, int entry)
{
    // With no entries the upper bound below would be -1, under the lower one, which std::clamp
    // does not allow.
    if (entryCount(viewer) == 0)
        return;
    entry = std::clamp(entry, 0, entryCount(viewer) - 1);
    viewer.place.selection = entry;
    // Keeps the chosen entry in sight.
    const int top = viewer.layout.lines[std::size_t(entry)].y;
    const int bottom = kTextTop + top + pageFont().height + kTextBottom;
    // Scrolls no further than needed. On a page 200 high with a font of 16, an entry at 300 has
    // its bottom at 332: from scroll 0 the page moves to 132, from 400 it moves back to 300, and
    // anything between stays. If the page is too low for the entry and both margins, the bottom
    // edge wins.
    int scroll = std::min(viewer.place.scroll, top);
    scroll = std::max(scroll, bottom - pageSize(desk, viewer).height);
    viewer.place.scroll = std::clamp(scroll, 0, scrollLimit(desk, viewer));
    invalidate(desk, viewer.page, nullptr, false);
}

// Entries out of range are ignored, which covers the -1 of a click beside the entries and Enter on
// empty contents.
void openEntry(Desk& desk, Viewer& viewer, int entry)
{
    if (!viewer.file || entry < 0 || entry >= int(viewer.file->topics.size()))
        return;
    // Set before the page changes, so that the contents place being left has this entry chosen.
    viewer.place.selection = entry;
    goTo(desk, viewer, {PageKind::Topic, viewer.file->topics[std::size_t(entry)].number});
}

// The entry of the contents under a page point, or -1.
int entryAt(const Viewer& viewer, Point at)
{
    // Turns a window height into a layout height, the reverse of drawLines: 50 at scroll 40 is 82.
    const int y = at.y - kTextTop + viewer.place.scroll;
    for (int i = 0; i < entryCount(viewer); ++i) {
        int top = viewer.layout.lines[std::size_t(i)].y;
        // Each entry takes half the spacing above and below it, so neighbours meet without a gap:
        // with a font of 16, the first covers -2 to 17 and the second starts at 18. Only the
        // height is compared, so the whole row answers, not just the text.
        if (y >= top - kEntrySpacing / 2 && y < top + pageFont().height + kEntrySpacing / 2)
            return i;
    }
    return -1;
}

// One step of the scroll bar's arrows and track, which the keys take too.
void step(Desk& desk, Viewer& viewer, ScrollPart part)
{
    // The targets may lie past either end, since scrollTo clamps them. Thumb and None take no step
    // here.
    const int scroll = viewer.place.scroll;
    switch (part) {
    case ScrollPart::LineUp: scrollTo(desk, viewer, scroll - lineStep()); break;
    case ScrollPart::LineDown: scrollTo(desk, viewer, scroll + lineStep()); break;
    case ScrollPart::PageUp: scrollTo(desk, viewer, scroll - pageStep(desk, viewer)); break;
    case ScrollPart::PageDown: scrollTo(desk, viewer, scroll + pageStep(desk, viewer)); break;
    default: break;
    }
}

void contentsKey(Desk& desk, Viewer& viewer, Key key)
{
    // A page step of 184 with entries 20 apart moves the selection by 9. At least 1, so that the
    // key still moves on a very low page.
    const int entriesInPage = std::max(1, pageStep(desk, viewer) / (lineStep() + kEntrySpacing));
    const int at = viewer.place.selection;
    switch (key) {
    case Key::Up: select(desk, viewer, at - 1); break;
    case Key::Down: select(desk, viewer, at + 1); break;
    case Key::PageUp: select(desk, viewer, at - entriesInPage); break;
    case Key::PageDown: select(desk, viewer, at + entriesInPage); break;
    case Key::Home: select(desk, viewer, 0); break;
    case Key::End: select(desk, viewer, entryCount(viewer) - 1); break;
    case Key::Enter: openEntry(desk, viewer, at); break;
    case Key::Backspace: goBack(desk, viewer); break;
    default: break;
    }
}

void topicKey(Desk& desk, Viewer& viewer, Key key)
{
    switch (key) {
    case Key::Up: step(desk, viewer, ScrollPart::LineUp); break;
    case Key::Down: step(desk, viewer, ScrollPart::LineDown); break;
    case Key::PageUp: step(desk, viewer, ScrollPart::PageUp); break;
    case Key::PageDown: step(desk, viewer, ScrollPart::PageDown); break;
    case Key::Home: scrollTo(desk, viewer, 0); break;
    case Key::End: scrollTo(desk, viewer, scrollLimit(desk, viewer)); break;
    case Key::Backspace:
        // A topic with nothing before it in the history leads back to the contents.
        if (viewer.history.empty())
            goToContents(desk, viewer);
        else
            goBack(desk, viewer);
        break;
    case Key::Escape: goToContents(desk, viewer); break;
    default: break;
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
    // The focus is on the page, so keys meant for the frame arrive here and have to be handed on.
    return sendMessage(desk, viewer.frame, MessageId::SysKeyDown, m.first, m.second);
}

// The arrows and the track step again while held; the thumb follows the pointer instead.
bool repeats(ScrollPart part)
{
    return part != ScrollPart::None && part != ScrollPart::Thumb;
}

void hold(Desk& desk, Viewer& viewer, WindowId id, ScrollPart part)
{
    // An unchanged part ends here, so a CaptureChanged with nothing held neither touches the timer
    // nor repaints the bar.
    if (viewer.held == part)
        return;
    viewer.held = part;
    // Capturing the mouse keeps its moves and the release coming to the page when the pointer
    // leaves it. Nothing is released for None, which CaptureChanged passes when the capture has
    // already gone.
    if (part != ScrollPart::None)
        setCapture(desk, id);
    if (repeats(part))
        viewer.repeat.start(desk, id);
    else
        viewer.repeat.stop(desk, id);
    // Only the bar shows which part is held, so the text need not be painted again.
    Rect bar = barRect(desk, viewer);
    invalidate(desk, id, &bar, false);
}

// Another step while the part is held and the pointer is still on it: a page step stops
// when the thumb has come to the pointer.
void repeat(Desk& desk, Viewer& viewer, WindowId id)
{
    if (!repeats(viewer.held))
        return;
    // A timer message carries no pointer position, so the desk's current one is taken and moved
    // from screen to page coordinates.
    const Point origin = desk.windows.clientOrigin(id);
    const Point at{desk.input.pointer.at.x - origin.x, desk.input.pointer.at.y - origin.y};
    if (widgets::scrollPartAt(barRect(desk, viewer), scrollState(desk, viewer), at) == viewer.held)
        step(desk, viewer, viewer.held);
}

void buttonDown(Desk& desk, Viewer& viewer, WindowId id, Point at)
{
    if (desk.input.focus != id)
        setFocus(desk, id);
    const Rect bar = barRect(desk, viewer);
    // A press beside the bar opens an entry on the contents page and does nothing more on a topic
    // page.
    if (!hasBar(desk, viewer) || !bar.contains(at)) {
        if (isContents(viewer))
            openEntry(desk, viewer, entryAt(viewer, at));
        return;
    }
    const widgets::ScrollState state = scrollState(desk, viewer);
    const ScrollPart part = widgets::scrollPartAt(bar, state, at);
    // Remembers where on the thumb it was taken, so it does not jump to the pointer: with its top
    // at 60 and a press at 65 the offset is 5, and a move to 85 asks for a top of 80.
    if (part == ScrollPart::Thumb)
        viewer.dragOffset = at.y - widgets::thumbRect(bar, state).top;
    // The first step comes with the press itself; hold then starts the timer for the ones that
    // follow.
    step(desk, viewer, part);
    hold(desk, viewer, id, part);
}

void mouseMove(Desk& desk, Viewer& viewer, Point at)
{
    if (viewer.held != ScrollPart::Thumb)
        return;
    scrollTo(desk, viewer,
             widgets::firstForThumb(barRect(desk, viewer), scrollState(desk, viewer),
                                    at.y - viewer.dragOffset));
}

} // namespace

int scrollLimit(Desk& desk, Viewer& viewer)
{
    return scrollState(desk, viewer).lastFirst();
}

void scrollTo(Desk& desk, Viewer& viewer, int scroll)
{
    // Clamped before the comparison, so an arrow or key held at either end causes no repainting.
    scroll = std::clamp(scroll, 0, scrollLimit(desk, viewer));
    if (scroll == viewer.place.scroll)
        return;
    viewer.place.scroll = scroll;
    invalidate(desk, viewer.page, nullptr, false);
}

// Has to run after a change of page, file or size, before anything reads the layout. It does not
// repaint; that is left to the caller.
void refreshPage(Desk& desk, Viewer& viewer)
{
    const Size size = pageSize(desk, viewer);
    // At least ten average characters, so a very narrow window cannot bring the wrapping width to
    // zero or below.
    const int width = std::max(size.width - 2 * kTextMargin, 10 * pageFont().averageWidth);
    // Stored before hasBar is asked, because hasBar measures viewer.layout. Contents need no
    // second pass, as their lines do not depend on the width.
    viewer.layout = layoutFor(viewer, width);
    // The scroll bar takes its room from the text when the text needs it.
    if (hasBar(desk, viewer) && !isContents(viewer))
        viewer.layout = layoutFor(viewer, width - widgets::kScrollBarWidth);
    // The new layout may be shorter than the old, so the scroll position and the selection are
    // brought back into range. The inner max keeps the selection at 0 when there are no lines.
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
    case MessageId::KeyDown:
        if (Key(m.first) == functionKey(1))
            goTo(desk, viewer, {PageKind::HelpOnHelp});
        else if (isContents(viewer))
            contentsKey(desk, viewer, Key(m.first));
        else
            topicKey(desk, viewer, Key(m.first));
        return 0;
    case MessageId::SysKeyDown: return sysKeyDown(desk, viewer, m);
    case MessageId::LeftButtonDown:
    // The second of two quick presses comes as a double click; taken as a press, it makes rapid
    // clicks on an arrow each count.
    case MessageId::LeftButtonDoubleClick:
        buttonDown(desk, viewer, id, unpackPoint(m.second));
        return 0;
    case MessageId::MouseMove: mouseMove(desk, viewer, unpackPoint(m.second)); return 0;
    // Three lines a notch, as the system scrolls by the wheel.
    case MessageId::MouseWheel:
        // The high word counts notches, positive towards the top: one notch with lines of 16 goes
        // from 100 to 52.
        scrollTo(desk, viewer,
                 viewer.place.scroll - highWord(std::intptr_t(m.first)) * 3 * lineStep());
        return 0;
    case MessageId::LeftButtonUp:
        // The held part is not reset here but in CaptureChanged, so that losing the capture in
        // another way ends the hold too.
        if (desk.input.capture == id)
            releaseCapture(desk);
        return 0;
    case MessageId::Timer:
        if (viewer.repeat.tick(desk, id, m))
            repeat(desk, viewer, id);
        return 0;
    case MessageId::CaptureChanged: hold(desk, viewer, id, ScrollPart::None); return 0;
    default: return defaultProcedure(desk, id, m);
    }
}

} // namespace desk::help
