// The viewer's frame: where it stands on the screen, its parts, and the way from page to page.

#include "desk/help/help_viewer.h"

#include <filesystem>
#include <memory>

#include "desk/desk.h"
#include "desk/dialog/message_box.h"
#include "desk/help/viewer_state.h"
#include "desk/message_sending.h"
#include "desk/nonclient/default_procedure.h"
#include "desk/program_files.h"
#include "desk/update.h"
#include "desk/widgets/look.h"
#include "desk/window_manager.h"

namespace desk::help {

namespace {

constexpr const char* kFrameClass = "DeskHelpViewer";
constexpr const char* kButtonClass = "DeskHelpButton";
constexpr const char* kTitleClass = "DeskHelpTitle";
constexpr const char* kPageClass = "DeskHelpPage";

// Beside a program's window rather than over all of it.
constexpr Rect kFrameRect{432, 24, 1000, 720};
constexpr int kBarHeight = 32;
constexpr int kButtonWidth = 76;
constexpr int kButtonHeight = 24;
constexpr int kButtonGap = 6;

using Handler = std::intptr_t (*)(Desk&, Viewer&, WindowId, const Message&);

// The viewer's windows share one state, which lives as long as the desk's classes do.
struct BoundProcedure {
    std::shared_ptr<Viewer> viewer;
    Handler handler = nullptr;
    std::intptr_t operator()(WindowId id, const Message& m) const
    {
        return handler(current(), *viewer, id, m);
    }
};

int titleHeight()
{
    return systemFont().height + 12;
}

void layOut(Desk& desk, const Viewer& viewer, Size client)
{
    constexpr PlaceFlags flags = kNoZOrder | kNoActivate;
    int x = kButtonGap;
    const int y = (kBarHeight - kButtonHeight) / 2;
    for (WindowId button : {viewer.contentsButton, viewer.backButton}) {
        placeWindow(desk, button, 0, Rect::fromSize(x, y, kButtonWidth, kButtonHeight), flags);
        x += kButtonWidth + kButtonGap;
    }
    const int pageTop = kBarHeight + titleHeight();
    placeWindow(desk, viewer.title, 0, {0, kBarHeight, client.width, pageTop}, flags);
    placeWindow(desk, viewer.page, 0, {0, pageTop, client.width, std::max(pageTop, client.height)},
                flags);
}

WindowId createChild(Desk& desk, WindowId parent, const char* className, const char* text, int id)
{
    CreateParams p;
    p.className = className;
    p.text = text;
    p.flags = kChild | kVisible | kClipSiblings;
    p.parent = parent;
    p.controlId = id;
    p.x = p.y = p.width = p.height = 0;
    return createWindow(desk, p);
}

void paintBar(Desk& desk, WindowId id)
{
    widgets::Canvas canvas(desk, id);
    const int width = canvas.size().width;
    canvas.fill({0, 0, width, kBarHeight - 1}, canvas.palette().face);
    canvas.fill({0, kBarHeight - 1, width, kBarHeight}, canvas.palette().shadow);
}

// The buttons' class until the button widget takes the window over.
std::intptr_t plainProcedure(Desk& desk, Viewer&, WindowId id, const Message& m)
{
    return defaultProcedure(desk, id, m);
}

std::intptr_t frameProcedure(Desk& desk, Viewer& viewer, WindowId id, const Message& m)
{
    switch (m.id) {
    case MessageId::Create:
        viewer.frame = id;
        viewer.contentsButton = createChild(desk, id, kButtonClass, "&Contents", kContentsCommand);
        viewer.backButton = createChild(desk, id, kButtonClass, "&Back", kBackCommand);
        makeButton(desk, viewer.contentsButton);
        makeButton(desk, viewer.backButton);
        viewer.title = createChild(desk, id, kTitleClass, "", 0);
        viewer.page = createChild(desk, id, kPageClass, "", 0);
        return 0;
    case MessageId::Size: layOut(desk, viewer, {lowWord(m.second), highWord(m.second)}); return 0;
    case MessageId::Paint: paintBar(desk, id); return 0;
    case MessageId::Activate:
        if (ActivateState(m.first) != ActivateState::Inactive && viewer.page != 0)
            setFocus(desk, viewer.page);
        return 0;
    case MessageId::Command:
        if (lowWord(std::intptr_t(m.first)) == kContentsCommand)
            goToContents(desk, viewer);
        else if (lowWord(std::intptr_t(m.first)) == kBackCommand)
            goBack(desk, viewer);
        // The keys are for the page again, not for the button that was clicked.
        if (viewer.page != 0)
            setFocus(desk, viewer.page);
        return 0;
    case MessageId::Destroy: viewer = Viewer{}; return 0;
    default: return defaultProcedure(desk, id, m);
    }
}

void registerClasses(Desk& desk)
{
    auto viewer = std::make_shared<Viewer>();
    struct Entry {
        const char* name;
        Handler handler;
    };
    for (Entry e : {Entry{kFrameClass, frameProcedure}, Entry{kButtonClass, plainProcedure},
                    Entry{kTitleClass, titleProcedure}, Entry{kPageClass, pageProcedure}}) {
        WindowClass c;
        c.name = e.name;
        c.procedure = BoundProcedure{viewer, e.handler};
        c.pointer = 0;
        c.flags = kBesideTheProgram;
        registerClass(desk, std::move(c));
    }
}

void updateCaption(Desk& desk, const Viewer& viewer)
{
    std::string caption = "Help";
    if (viewer.file && !viewer.file->contentsTitle.empty())
        caption = viewer.file->contentsTitle;
    if (windowText(desk, viewer.frame) != caption)
        setWindowText(desk, viewer.frame, caption);
}

std::string pageTitle(const Viewer& viewer)
{
    if (viewer.place.kind == PageKind::Contents)
        return viewer.file && !viewer.file->contentsTitle.empty() ? viewer.file->contentsTitle
                                                                  : "Contents";
    const HelpTopic* topic = shownTopic(viewer);
    return topic ? topic->title : std::string();
}

// Shows the page in `viewer.place` in every part of the window.
void showPlace(Desk& desk, Viewer& viewer)
{
    viewer.shown = true;
    updateCaption(desk, viewer);
    setWindowText(desk, viewer.title, pageTitle(viewer));
    invalidate(desk, viewer.title, nullptr, false);
    enableWindow(desk, viewer.contentsButton, viewer.file.has_value());
    enableWindow(desk, viewer.backButton, !viewer.history.empty());
    refreshPage(desk, viewer);
    invalidate(desk, viewer.page, nullptr, false);
}

// Opens the window, or brings it forward as it is.
bool open(Desk& desk, Viewer& viewer)
{
    if (viewer.frame == 0) {
        CreateParams p;
        p.className = kFrameClass;
        p.text = "Help";
        p.flags =
            kCaption | kSizingFrame | kSystemMenu | kMinimizeBox | kMaximizeBox | kClipChildren;
        p.x = kFrameRect.left;
        p.y = kFrameRect.top;
        p.width = kFrameRect.width();
        p.height = kFrameRect.height();
        if (createWindow(desk, p) == 0)
            return false;
    }
    const Window* w = desk.windows.find(viewer.frame);
    if (w != nullptr && w->showState == ShowState::Minimized)
        showWindow(desk, viewer.frame, ShowCommand::Restore);
    placeWindow(desk, viewer.frame, kPlaceTop, {}, kNoMove | kNoSize | kShowWindow);
    if (desk.input.active == viewer.frame &&
        !desk.windows.isDescendant(desk.input.focus, viewer.frame))
        setFocus(desk, viewer.page);
    return viewer.frame != 0;
}

// Takes a freshly read file; the way back leads through the old file's pages only when it
// is the same file.
void adopt(Viewer& viewer, const std::string& path, HelpFile file)
{
    if (path != viewer.path) {
        viewer.history.clear();
        viewer.shown = false; // the page shown now is the other file's
    }
    viewer.path = path;
    viewer.file = std::move(file);
}

bool openAt(Desk& desk, Viewer& viewer, Place place)
{
    if (!open(desk, viewer))
        return false;
    goTo(desk, viewer, place);
    return true;
}

} // namespace

namespace {

// The viewer of a desk where help was asked for, or null.
Viewer* findViewer(const Desk& desk)
{
    const WindowClass* frame = findClass(desk, kFrameClass);
    const BoundProcedure* bound = frame ? frame->procedure.target<BoundProcedure>() : nullptr;
    return bound ? bound->viewer.get() : nullptr;
}

// The viewer of a desk, made when help is first asked for; null only when a program took
// the viewer's class names for its own.
Viewer* viewerOf(Desk& desk)
{
    if (findClass(desk, kFrameClass) == nullptr)
        registerClasses(desk);
    return findViewer(desk);
}

} // namespace

const HelpTopic* shownTopic(const Viewer& viewer)
{
    switch (viewer.place.kind) {
    case PageKind::Topic:
        return viewer.file ? findTopic(*viewer.file, viewer.place.topic) : nullptr;
    case PageKind::HelpOnHelp: return &helpOnHelpTopic();
    default: return nullptr;
    }
}

void goTo(Desk& desk, Viewer& viewer, Place next)
{
    if (viewer.frame == 0)
        return;
    Place& here = viewer.place;
    bool same =
        next.kind == here.kind && (next.kind != PageKind::Topic || next.topic == here.topic);
    if (!same && viewer.shown)
        viewer.history.push_back(here);
    here = next;
    showPlace(desk, viewer);
}

void goBack(Desk& desk, Viewer& viewer)
{
    if (viewer.history.empty() || viewer.frame == 0)
        return;
    viewer.place = viewer.history.back();
    viewer.history.pop_back();
    // A topic the file no longer has (it changed on disk) gives way to the contents.
    if (viewer.place.kind == PageKind::Topic && shownTopic(viewer) == nullptr)
        viewer.place = {};
    showPlace(desk, viewer);
}

void goToContents(Desk& desk, Viewer& viewer)
{
    if (viewer.file)
        goTo(desk, viewer, {PageKind::Contents});
}

namespace {

// A help file that cannot give what was asked says so, as a help viewer does, over the window
// the person is working in; the program goes on.
void complain(Desk& desk, WindowId asker, const std::string& text)
{
    WindowId over = desk.input.active != 0 ? desk.input.active : desk.windows.topLevelOf(asker);
    runMessageBox(desk, over, text, "Help", BoxIcon::Warning);
}

// The file for `name`, or none after saying why not. `number` is the topic wanted, if any.
std::optional<HelpFile> readForViewer(Desk& desk, WindowId asker, const std::string& name,
                                      const std::string& path, std::optional<int> number)
{
    // Built by appending: g++ 12 misreads a chain of + on a string here in Release.
    std::string shown = "\"";
    shown += std::filesystem::path(name).filename().string();
    shown += '"';
    std::optional<HelpFile> file = readHelpFile(path);
    if (!file) {
        complain(desk, asker, "Cannot find or open the help file " + shown + ".");
        return std::nullopt;
    }
    if (file->topics.empty()) {
        complain(desk, asker,
                 "Cannot read the help file " + shown + ": it is damaged or not a help file.");
        return std::nullopt;
    }
    if (number && findTopic(*file, *number) == nullptr) {
        complain(desk, asker,
                 "The help file " + shown + " has no help on this. It may be damaged.");
        return std::nullopt;
    }
    return file;
}

} // namespace

bool showTopic(Desk& desk, WindowId asker, const std::string& name, int number)
{
    Viewer* viewer = viewerOf(desk);
    if (viewer == nullptr)
        return false;
    const std::string path = findProgramFile(name);
    std::optional<HelpFile> file = readForViewer(desk, asker, name, path, number);
    if (!file)
        return false;
    adopt(*viewer, path, std::move(*file));
    return openAt(desk, *viewer, {PageKind::Topic, number});
}

bool showContents(Desk& desk, WindowId asker, const std::string& name)
{
    Viewer* viewer = viewerOf(desk);
    if (viewer == nullptr)
        return false;
    const std::string path = findProgramFile(name);
    std::optional<HelpFile> file = readForViewer(desk, asker, name, path, std::nullopt);
    if (!file)
        return false;
    adopt(*viewer, path, std::move(*file));
    return openAt(desk, *viewer, {PageKind::Contents});
}

bool showHelpOnHelp(Desk& desk)
{
    Viewer* viewer = viewerOf(desk);
    return viewer != nullptr && openAt(desk, *viewer, {PageKind::HelpOnHelp});
}

void closeViewer(Desk& desk)
{
    if (Viewer* viewer = findViewer(desk); viewer != nullptr && viewer->frame != 0)
        destroyWindow(desk, viewer->frame);
}

bool isViewerWindow(Desk& desk, WindowId id)
{
    const Viewer* viewer = findViewer(desk);
    return viewer != nullptr && viewer->frame != 0 && id != 0 &&
           desk.windows.isDescendant(id, viewer->frame);
}

std::optional<ViewerView> viewerView(Desk& desk)
{
    Viewer* viewer = findViewer(desk);
    if (viewer == nullptr || viewer->frame == 0)
        return std::nullopt;
    const Place& at = viewer->place;
    return ViewerView{viewer->frame,      viewer->title,
                      viewer->page,       viewer->contentsButton,
                      viewer->backButton, at.kind,
                      at.topic,           at.selection,
                      at.scroll,          scrollLimit(desk, *viewer)};
}

} // namespace desk::help
