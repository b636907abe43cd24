#pragma once
// Inside the help viewer: what it shows, where, and the windows that show it.

#include <optional>
#include <string>
#include <vector>

#include "desk/help/help_file.h"
#include "desk/help/help_layout.h"
#include "desk/help/place.h"
#include "desk/widgets/auto_repeat.h"
#include "desk/widgets/scroll_bar.h"

namespace desk::help {

struct Viewer {
    WindowId frame = 0;
    WindowId contentsButton = 0;
    WindowId backButton = 0;
    WindowId title = 0;
    WindowId page = 0;

    std::string path;
    std::optional<HelpFile> file;
    Place place;
    std::vector<Place> history; // the newest last
    bool shown = false;         // a page has been shown since the window opened

    // The page's text laid out for the page's width; made anew when either changes.
    PageLayout layout;
    // The part of the scroll bar held down, and where in the thumb it was taken.
    widgets::ScrollPart held = widgets::ScrollPart::None;
    int dragOffset = 0;
    // A scroll arrow or the track held down goes on scrolling, as the classic scroll bar does.
    widgets::AutoRepeat repeat;
};

// Button ids, the frame's commands.
constexpr int kContentsCommand = 1;
constexpr int kBackCommand = 2;

// The page's text and the title stand this far from the window's left edge.
constexpr int kTextMargin = 10;

// Navigation (help_viewer.cpp).
void goTo(Desk& desk, Viewer& viewer, Place next);
void goBack(Desk& desk, Viewer& viewer);
void goToContents(Desk& desk, Viewer& viewer);
const HelpTopic* shownTopic(const Viewer& viewer);

// The page (help_page.cpp).
std::intptr_t pageProcedure(Desk& desk, Viewer& viewer, WindowId id, const Message& m);
// Scrolls to `scroll`, or as near as the text allows.
void scrollTo(Desk& desk, Viewer& viewer, int scroll);
// Lays the page out anew and keeps the scroll position and selection within it.
void refreshPage(Desk& desk, Viewer& viewer);
int scrollLimit(Desk& desk, Viewer& viewer);

// The button bar's buttons and the title (help_chrome.cpp).
// Gives a window of the viewer the desk's push button: it tells its command to its parent.
void makeButton(Desk& desk, WindowId id);
std::intptr_t titleProcedure(Desk& desk, Viewer& viewer, WindowId id, const Message& m);

// The viewer's own page on using help (help_on_help.cpp).
const HelpTopic& helpOnHelpTopic();

} // namespace desk::help
