#include "desk/present/host_windows.h"

#include <algorithm>
#include <optional>

#include "desk/code_page.h"
#include "desk/message_sending.h"
#include "desk/present/sdl_input.h"
#include "desk/present/x_hints.h"
#include "desk/raster/painter.h"
#include "desk/screen.h"
#include "desk/window_manager.h"

namespace desk::present {

namespace {

int floorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// A host window's place as the host gives it, for a window the program moved itself: the
// host's report of each move comes later, and is not a move of the host's.
template <typename T>
void remember(std::vector<T>& asked, const T& place)
{
    // Not every host reports every move it was asked for: only the latest few are waited for.
    constexpr std::size_t kRemembered = 8;
    if (asked.size() == kRemembered)
        asked.erase(asked.begin());
    asked.push_back(place);
}

// The host's report of a place asked for: the places asked before it are passed. It stays
// itself until the host is seen at the latest, since the host may stand there a while yet.
template <typename T>
bool takeEcho(std::vector<T>& asked, const T& seen)
{
    auto at = std::find(asked.begin(), asked.end(), seen);
    if (at == asked.end())
        return false;
    asked.erase(asked.begin(), at);
    return true;
}

// Text from the host as the program can hold it: what its code page lacks becomes '?'.
std::u32string throughCodePage(const Desk& desk, const std::string& utf8)
{
    if (desk.dialect.codePage == nullptr)
        return decodeUtf8(utf8);
    return decodeUtf8(
        fromCodePage(*desk.dialect.codePage, toCodePage(*desk.dialect.codePage, utf8)));
}

} // namespace

std::vector<bool> keysOfFocusChanges(const std::vector<SDL_Event>& events)
{
    auto modifierKey = [&](std::size_t i, Uint32 type) {
        if (events[i].type != type)
            return false;
        const Key k = keyOf(events[i].key.keysym.sym, events[i].key.keysym.mod);
        return k == Key::Alt || k == Key::Shift || k == Key::Control;
    };
    auto focusEvent = [&](std::size_t i, Uint8 which) {
        return events[i].type == SDL_WINDOWEVENT && events[i].window.event == which;
    };
    std::vector<bool> echoes(events.size(), false);
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Released before the keyboard leaves a window, pressed again as it comes to another.
        if (focusEvent(i, SDL_WINDOWEVENT_FOCUS_LOST))
            for (std::size_t k = i; k > 0 && modifierKey(k - 1, SDL_KEYUP); --k)
                echoes[k - 1] = true;
        if (focusEvent(i, SDL_WINDOWEVENT_FOCUS_GAINED))
            for (std::size_t k = i + 1; k < events.size() && modifierKey(k, SDL_KEYDOWN); ++k)
                echoes[k] = true;
    }
    return echoes;
}

Point HostScreen::toDesk(Point host) const
{
    return {floorDiv(host.x - usable.x, scale), floorDiv(host.y - usable.y, scale)};
}

HostScreen measureHostScreen()
{
    HostScreen s;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return s;
    s.usable = usable;
    s.scale = wholeScale(usable);
    return s;
}

int wholeScale(const SDL_Rect& usable)
{
    return std::max(
        1, std::min(usable.w / kDefaultScreenSize.width, usable.h / kDefaultScreenSize.height));
}

struct HostWindows::Host {
    WindowId id = 0;
    HostWindowPtr window;
    Uint32 sdlId = 0;
    HostWindowKind kind = HostWindowKind::Normal;
    Rect rect; // on the desk, where the host window stands
    std::string title;
    ShowState deskState = ShowState::Normal; // as the desk last published it
    bool shown = false;
    bool hasPixels = false;        // the UI thread writes into its surface
    SurfacePtr shadow;             // where the window's own pixels are not in the desk's format
    std::vector<Point> movesAsked; // host positions asked for, not yet reported back
    std::vector<Size> sizesAsked;
};

HostWindows::HostWindows(Desk& desk, HostScreen screen, std::string appName)
    : desk_(desk), screen_(screen), appName_(std::move(appName))
{}

HostWindows::~HostWindows()
{
    while (!hosts_.empty())
        destroy(hosts_.begin()->first);
    SDL_SetCursor(SDL_GetDefaultCursor());
}

SDL_Window* HostWindows::hostOf(WindowId id) const
{
    auto it = hosts_.find(id);
    return it == hosts_.end() ? nullptr : it->second.window.get();
}

HostWindows::Host* HostWindows::byHostId(Uint32 sdlId)
{
    for (auto& [id, host] : hosts_)
        if (host.sdlId == sdlId)
            return &host;
    return nullptr;
}

HostWindows::Host* HostWindows::create(const HostWindowView& view)
{
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS;
    if (view.kind == HostWindowKind::Menu)
        flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR;
    else if (view.kind == HostWindowKind::Tooltip)
        flags |= SDL_WINDOW_TOOLTIP | SDL_WINDOW_SKIP_TASKBAR;
    else if (view.owner != 0)
        flags |= SDL_WINDOW_SKIP_TASKBAR;
    const Point at = screen_.toHost({view.rect.left, view.rect.top});
    SDL_Window* window = SDL_CreateWindow(view.title.c_str(), at.x, at.y,
                                          std::max(1, view.rect.width() * screen_.scale),
                                          std::max(1, view.rect.height() * screen_.scale), flags);
    if (window == nullptr)
        return nullptr;
    setWindowClass(window, appName_);
    if (view.icon != nullptr)
        setWindowIcons(window, *view.icon);
    if (view.kind == HostWindowKind::Normal && view.owner != 0) {
        setDialogType(window);
        if (SDL_Window* owner = hostOf(view.owner))
            SDL_SetWindowModalFor(window, owner); // transient for it
        if (view.modal)
            setModal(window);
    }
    Host& host = hosts_[view.id];
    host.id = view.id;
    host.window.reset(window);
    host.sdlId = SDL_GetWindowID(window);
    host.kind = view.kind;
    host.rect = view.rect;
    host.title = view.title;
    return &host;
}

void HostWindows::withdrawPixels(WindowId id)
{
    desk_.inbox.withLock([&] {
        desk_.host.targets.erase(id);
        desk_.host.written.erase(id);
    });
    auto it = hosts_.find(id);
    if (it == hosts_.end())
        return;
    it->second.hasPixels = false;
    it->second.shadow.reset();
}

void HostWindows::destroy(WindowId id)
{
    withdrawPixels(id);
    auto it = hosts_.find(id);
    if (it == hosts_.end())
        return;
    hosts_.erase(it);
}

bool HostWindows::givePixels(Host& host)
{
    SDL_Surface* shown = SDL_GetWindowSurface(host.window.get());
    if (shown == nullptr)
        return false;
    SDL_Surface* into = shown;
    if (shown->format->format != SDL_PIXELFORMAT_RGB888 || SDL_MUSTLOCK(shown)) {
        host.shadow.reset(
            SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, SDL_PIXELFORMAT_RGB888));
        if (host.shadow == nullptr)
            return false;
        into = host.shadow.get();
    }
    HostPixels pixels{
        static_cast<std::uint8_t*>(into->pixels), into->pitch, {into->w, into->h}, screen_.scale};
    desk_.inbox.withLock([&] {
        desk_.host.targets[host.id] = pixels;
        desk_.host.wantWhole.push_back(host.id);
    });
    host.hasPixels = true;
    return true;
}

void HostWindows::place(Host& host, const HostWindowView& view)
{
    if (view.title != host.title) {
        host.title = view.title;
        SDL_SetWindowTitle(host.window.get(), view.title.c_str());
    }
    if (view.showState != host.deskState) {
        if (view.showState == ShowState::Minimized) {
            if (!host.shown) {
                SDL_ShowWindow(host.window.get());
                host.shown = true;
            }
            SDL_MinimizeWindow(host.window.get());
        } else if (host.deskState == ShowState::Minimized) {
            SDL_RestoreWindow(host.window.get());
        }
        host.deskState = view.showState;
    }
    // A minimised window's place on the desk is its icon's; the host keeps its own.
    if (view.showState == ShowState::Minimized)
        return;
    const bool sized =
        view.rect.width() != host.rect.width() || view.rect.height() != host.rect.height();
    const bool moved = view.rect.left != host.rect.left || view.rect.top != host.rect.top;
    auto size = [&] {
        withdrawPixels(host.id);
        const Size to{std::max(1, view.rect.width() * screen_.scale),
                      std::max(1, view.rect.height() * screen_.scale)};
        remember(host.sizesAsked, to);
        SDL_SetWindowSize(host.window.get(), to.width, to.height);
    };
    auto move = [&] {
        const Point at = screen_.toHost({view.rect.left, view.rect.top});
        remember(host.movesAsked, at);
        SDL_SetWindowPosition(host.window.get(), at.x, at.y);
    };
    // A window that grows goes to its place first, one that shrinks takes its size first, so
    // that on the way it stands nowhere it will not stand at the end.
    const bool grows =
        view.rect.width() > host.rect.width() || view.rect.height() > host.rect.height();
    if (moved && (grows || !sized))
        move();
    if (sized)
        size();
    if (moved && sized && !grows)
        move();
    host.rect = view.rect;
    if (!host.shown) {
        SDL_ShowWindow(host.window.get());
        host.shown = true;
    }
}

void HostWindows::showPointer(PointerShape shape, const Image* image)
{
    pointer_ = shape;
    auto it = cursors_.find(shape);
    if (it == cursors_.end()) {
        SDL_Cursor* cursor = nullptr;
        if (image != nullptr && image->pixels.width() > 0) {
            const int s = screen_.scale;
            const int w = image->pixels.width(), h = image->pixels.height();
            SDL_Surface* art =
                SDL_CreateRGBSurfaceWithFormat(0, w * s, h * s, 32, SDL_PIXELFORMAT_ARGB8888);
            if (art != nullptr) {
                for (int y = 0; y < h * s; ++y) {
                    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(art->pixels) +
                                                          std::ptrdiff_t(y) * art->pitch);
                    for (int x = 0; x < w * s; ++x)
                        row[x] = image->isOpaque(x / s, y / s)
                                     ? 0xFF000000u | image->pixels.at(x / s, y / s)
                                     : 0u;
                }
                cursor = SDL_CreateColorCursor(art, image->hotSpot.x * s, image->hotSpot.y * s);
                SDL_FreeSurface(art);
            }
        }
        it = cursors_.emplace(shape, CursorPtr(cursor)).first;
    }
    SDL_SetCursor(it->second != nullptr ? it->second.get() : SDL_GetDefaultCursor());
}

void HostWindows::update(Delivery& toDesk)
{
    std::vector<HostWindowView> windows;
    std::map<WindowId, std::vector<Rect>> written;
    WindowId active = 0;
    PointerShape pointer = 0;
    const Image* pointerImage = nullptr;
    std::optional<std::u32string> copied;
    desk_.inbox.withLock([&] {
        HostView& view = desk_.host;
        windows = view.windows;
        written.swap(view.written);
        active = view.active;
        pointer = view.pointer;
        pointerImage = view.pointerImage;
        if (view.clipboardChanges != clipboardChanges_) {
            clipboardChanges_ = view.clipboardChanges;
            copied = view.clipboard;
        }
    });

    // The pixels first, into the windows as they stand: those written went into their surfaces.
    for (auto& [id, rects] : written) {
        auto it = hosts_.find(id);
        if (it == hosts_.end() || !it->second.hasPixels || rects.empty())
            continue;
        Host& host = it->second;
        SDL_Surface* shown = SDL_GetWindowSurface(host.window.get());
        std::vector<SDL_Rect> areas;
        areas.reserve(rects.size());
        for (const Rect& r : rects) {
            if (r.empty())
                continue;
            areas.push_back({r.left, r.top, r.width(), r.height()});
            if (host.shadow != nullptr && shown != nullptr) {
                SDL_Rect to = areas.back(); // the blit clips what it is given
                SDL_BlitSurface(host.shadow.get(), &areas.back(), shown, &to);
            }
        }
        if (!areas.empty())
            SDL_UpdateWindowSurfaceRects(host.window.get(), areas.data(), int(areas.size()));
    }

    std::vector<WindowId> gone;
    for (auto& [id, host] : hosts_)
        if (std::none_of(windows.begin(), windows.end(),
                         [id = id](const HostWindowView& v) { return v.id == id; }))
            gone.push_back(id);
    for (WindowId id : gone)
        destroy(id);
    // A window that had the keyboard went (a menu, a dialog): where no window manager hands it
    // on, the server leaves it with no one.
    if (auto it = hosts_.find(active); !gone.empty() && keyboardOurs_ && it != hosts_.end() &&
                                       keyboardFocus(it->second.window.get()) <= 1) {
        SDL_SetWindowInputFocus(it->second.window.get());
        hostFocus_ = xWindowOf(it->second.window.get());
    }
    // Bottom first, so that windows made together stack as on the desk.
    for (auto v = windows.rbegin(); v != windows.rend(); ++v) {
        auto it = hosts_.find(v->id);
        Host* host = it != hosts_.end() ? &it->second : create(*v);
        if (host != nullptr)
            place(*host, *v);
    }
    bool gave = false;
    for (auto& [id, host] : hosts_)
        if (!host.hasPixels && host.deskState != ShowState::Minimized)
            gave = givePixels(host) || gave;
    if (gave)
        toDesk.tasks.push_back([] {}); // the UI thread writes them when it next looks

    if (active != active_) {
        active_ = active;
        auto it = hosts_.find(active);
        SDL_Window* focus = SDL_GetKeyboardFocus();
        if (it != hosts_.end() && it->second.kind == HostWindowKind::Normal &&
            focus != it->second.window.get()) {
            SDL_RaiseWindow(it->second.window.get());
            // Where no window manager moves the keyboard, the program does, within its own
            // (a window that had it may just have gone).
            if (focus != nullptr || keyboardOurs_) {
                SDL_SetWindowInputFocus(it->second.window.get());
                hostFocus_ = xWindowOf(it->second.window.get());
            }
        }
    }
    keyboardOurs_ = SDL_GetKeyboardFocus() != nullptr;
    if (pointer != pointer_)
        showPointer(pointer, pointerImage);
    if (copied) {
        std::string text = encodeUtf8(*copied);
        if (text != hostClipboard_) {
            hostClipboard_ = text;
            SDL_SetClipboardText(text.c_str());
        }
    }
}

Point HostWindows::mouseAt(const Host& host, int x, int y, bool held) const
{
    // While a button is held the window may be moving under the pointer (the program's own
    // frame being dragged): the host's pointer on its screen is the sure place.
    int gx = 0, gy = 0;
    if (held && pointerOnScreen(host.window.get(), gx, gy))
        return screen_.toDesk({gx, gy});
    return {host.rect.left + floorDiv(x, screen_.scale),
            host.rect.top + floorDiv(y, screen_.scale)};
}

void HostWindows::hostMoved(Host& host, Point at, Delivery& toDesk)
{
    const Point to = screen_.toDesk(at);
    if (host.kind != HostWindowKind::Normal || host.deskState == ShowState::Minimized ||
        (to.x == host.rect.left && to.y == host.rect.top))
        return;
    host.rect = host.rect.offset(to.x - host.rect.left, to.y - host.rect.top);
    host.movesAsked.clear(); // the host's move comes after all the desk asked for
    toDesk.tasks.push_back([id = host.id, to] {
        Desk& desk = current();
        const Window* w = desk.windows.find(id);
        if (w != nullptr && w->showState != ShowState::Minimized &&
            (w->rect.left != to.x || w->rect.top != to.y))
            placeWindow(desk, id, 0, Rect::fromSize(to.x, to.y, 0, 0),
                        kNoSize | kNoZOrder | kNoActivate | kPlacedAsIs);
    });
}

Point HostWindows::pressAt(Host& host, int x, int y, Delivery& toDesk)
{
    // A window manager tells a window of its moves a while after it made them, and a click must
    // land where it was made: the server's place of the window counts, and a move not yet told
    // reaches the desk before the click.
    int ox = 0, oy = 0;
    if (!windowOrigin(host.window.get(), ox, oy))
        return mouseAt(host, x, y, false);
    const Point at{ox, oy};
    if (screen_.toDesk(at) == Point{host.rect.left, host.rect.top})
        host.movesAsked.clear(); // the desk's own moves are all done
    else if (std::find(host.movesAsked.begin(), host.movesAsked.end(), at) == host.movesAsked.end())
        hostMoved(host, at, toDesk); // not one of the desk's on its way

    return screen_.toDesk({ox + x, oy + y});
}

void HostWindows::activate(WindowId id, Delivery& toDesk)
{
    toDesk.tasks.push_back([id] {
        Desk& desk = current();
        if (WindowId to = activationTarget(desk, id); to != 0 && to != desk.input.active)
            activateWindow(desk, to, ActivateState::Active);
    });
}

void HostWindows::takeWindowEvent(Host& host, const SDL_WindowEvent& e, Delivery& toDesk)
{
    const WindowId id = host.id;
    switch (e.event) {
    case SDL_WINDOWEVENT_MOVED: {
        const Point at{e.data1, e.data2};
        if (!takeEcho(host.movesAsked, at))
            hostMoved(host, at, toDesk);
        break;
    }
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        // SDL makes the window's surface again at its next asking.
        withdrawPixels(id);
        const Size size{e.data1, e.data2};
        if (takeEcho(host.sizesAsked, size) || host.kind != HostWindowKind::Normal)
            break;
        const Size to{std::max(1, size.width / screen_.scale),
                      std::max(1, size.height / screen_.scale)};
        if (to.width == host.rect.width() && to.height == host.rect.height())
            break;
        host.rect = Rect::fromSize(host.rect.left, host.rect.top, to.width, to.height);
        host.sizesAsked.clear();
        toDesk.tasks.push_back([id, to] {
            Desk& desk = current();
            if (desk.windows.exists(id))
                placeWindow(desk, id, 0, Rect::fromSize(0, 0, to.width, to.height),
                            kNoMove | kNoZOrder | kNoActivate | kPlacedAsIs);
        });
        break;
    }
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: {
        if (host.kind != HostWindowKind::Normal)
            break;
        const ShowCommand command = e.event == SDL_WINDOWEVENT_MINIMIZED   ? ShowCommand::Minimize
                                    : e.event == SDL_WINDOWEVENT_MAXIMIZED ? ShowCommand::Maximize
                                                                           : ShowCommand::Restore;
        toDesk.tasks.push_back([id, command] {
            Desk& desk = current();
            const Window* w = desk.windows.find(id);
            if (w == nullptr)
                return;
            const bool already =
                command == ShowCommand::Minimize   ? w->showState == ShowState::Minimized
                : command == ShowCommand::Maximize ? w->showState == ShowState::Maximized
                                                   : w->showState != ShowState::Minimized;
            if (!already)
                showWindow(desk, id, command);
        });
        break;
    }
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        takeHostClipboard(toDesk);
        activate(id, toDesk);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        // As its Close would; a window waiting on a modal one it owns has no Close to give.
        toDesk.tasks.push_back([id] {
            Desk& desk = current();
            if (desk.windows.exists(id) && desk.windows.isEnabled(id))
                postMessage(desk, id, MessageId::SysCommand, std::uintptr_t(SysCommandKind::Close));
        });
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        if (host.hasPixels) {
            desk_.inbox.withLock([&] { desk_.host.wantWhole.push_back(id); });
            toDesk.tasks.push_back([] {});
        }
        break;
    default: break;
    }
}

void HostWindows::takeHostClipboard(Delivery& toDesk)
{
    if (!SDL_HasClipboardText())
        return;
    char* text = SDL_GetClipboardText();
    std::string now = text != nullptr ? text : "";
    SDL_free(text);
    if (now.empty() || now == hostClipboard_)
        return;
    hostClipboard_ = now;
    toDesk.tasks.push_back([now] {
        Desk& desk = current();
        desk.clipboard = throughCodePage(desk, now);
    });
}

bool HostWindows::take(const SDL_Event& e, Delivery& toDesk)
{
    std::vector<InputEvent>& input = toDesk.input;
    switch (e.type) {
    case SDL_WINDOWEVENT:
        if (Host* host = byHostId(e.window.windowID))
            takeWindowEvent(*host, e.window, toDesk);
        return true;
    case SDL_MOUSEMOTION:
        if (Host* host = byHostId(e.motion.windowID))
            input.push_back(mouseEvent(
                InputKind::MouseMove,
                mouseAt(*host, e.motion.x, e.motion.y, e.motion.state != 0 || buttonsHeld_ != 0)));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        Host* host = byHostId(e.button.windowID);
        auto button = buttonOf(e.button.button);
        const Uint32 bit = SDL_BUTTON(e.button.button);
        buttonsHeld_ = e.type == SDL_MOUSEBUTTONDOWN ? buttonsHeld_ | bit : buttonsHeld_ & ~bit;
        if (host != nullptr && button)
            input.push_back(mouseEvent(e.type == SDL_MOUSEBUTTONDOWN ? InputKind::ButtonDown
                                                                     : InputKind::ButtonUp,
                                       pressAt(*host, e.button.x, e.button.y, toDesk), *button,
                                       modifiersOf(Uint16(SDL_GetModState()))));
        return true;
    }
    case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_Window* under = SDL_GetMouseFocus();
        SDL_GetMouseState(&x, &y);
        const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        for (auto& [id, host] : hosts_)
            if (host.window.get() == under && notches != 0)
                input.push_back(wheelEvent(mouseAt(host, x, y, false), notches,
                                           modifiersOf(Uint16(SDL_GetModState()))));
        return true;
    }
    case SDL_CLIPBOARDUPDATE: {
        takeHostClipboard(toDesk);
        return true;
    }
    case SDL_KEYDOWN:
        // The window the host gave the keyboard to takes it before the key, whenever SDL gets
        // round to saying so.
        // Only a change of the host's is followed: the desk may have moved the activation
        // itself a moment ago, and the host not yet heard of it.
        if (!hosts_.empty()) {
            const unsigned long focus = keyboardFocus(hosts_.begin()->second.window.get());
            if (focus != hostFocus_) {
                hostFocus_ = focus;
                for (auto& [id, host] : hosts_)
                    if (host.kind == HostWindowKind::Normal &&
                        xWindowOf(host.window.get()) == focus)
                        activate(id, toDesk);
            }
        }
        // X tells no one of a new clipboard owner but the old one: the host's text is read
        // where the program may paste it.
        if ((e.key.keysym.sym == SDLK_v && (e.key.keysym.mod & KMOD_CTRL)) ||
            (e.key.keysym.sym == SDLK_INSERT && (e.key.keysym.mod & KMOD_SHIFT)))
            takeHostClipboard(toDesk);
        return false;
    default: return false;
    }
}

} // namespace desk::present
