#pragma once
// The desk's help viewer: a top-level window of its own that shows a help file's contents,
// one of its topics, or the viewer's own page on using help. One viewer a desk; asking again
// shows the new page in it and brings it forward. Like the system's help it stands beside the
// program, owned by none of its windows: the program's window comes above it when clicked, and
// a request to close the program is not for the viewer. It goes when asked to quit (as the
// programs do when they end) and with the program's thread.

#include <optional>
#include <string>

#include "desk/help/place.h"
#include "desk/window.h"

namespace desk {
struct Desk;
}

namespace desk::help {

// `name` is a path, or the program's help file by its name (desk/program_files.h).
// When the file cannot be opened, is no help file, or has no topic `number`, a message box over
// the active window says so; then false, and the viewer is as it was.
bool showTopic(Desk& desk, WindowId asker, const std::string& name, int number);
bool showContents(Desk& desk, WindowId asker, const std::string& name);
// Needs no file.
bool showHelpOnHelp(Desk& desk);
// Closes the viewer if it is open.
void closeViewer(Desk& desk);
// Whether a window is the viewer or one of its parts. The viewer is no part of the program
// that opened it: the program's accelerators are not for the keys typed into it.
bool isViewerWindow(Desk& desk, WindowId id);

// What the viewer shows now: for tests and for anyone who describes the desk.
struct ViewerView {
    WindowId frame = 0;
    WindowId title = 0; // its text is the page's title
    WindowId page = 0;
    WindowId contentsButton = 0;
    WindowId backButton = 0;
    PageKind kind = PageKind::Contents;
    int topic = 0;     // the topic's number
    int selection = 0; // the highlighted entry of the contents
    int scroll = 0;    // how far the text is moved up, in pixels
    int scrollLimit = 0;
};
// None while the viewer is closed.
std::optional<ViewerView> viewerView(Desk& desk);

} // namespace desk::help
