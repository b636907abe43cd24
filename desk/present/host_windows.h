#pragma once
// The sdl presenter's way of showing a desk where every top-level window is a window of the
// host: borderless (the program draws its own frame), placed where the desk places it, owned
// windows transient for their owner's and out of the taskbar, menus and tooltips as the host's
// pop-ups. What the host does to a window (move, size, minimise, activate, close) reaches the
// desk as the same operation on that window; the desk's pointer is the host's cursor and its
// clipboard the host's.
//
// All of it runs on the main thread, where SDL's video lives. It reads only what the compositor
// published under the inbox's lock (desk/host_view.h) and changes the desk only through tasks
// delivered to the UI thread.

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desk/desk.h"

namespace desk::present {

// SDL's objects, freed by SDL's own functions.
template <auto Free>
struct SdlFree {
    template <typename T>
    void operator()(T* object) const
    {
        Free(object);
    }
};
using HostWindowPtr = std::unique_ptr<SDL_Window, SdlFree<SDL_DestroyWindow>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlFree<SDL_FreeSurface>>;
using CursorPtr = std::unique_ptr<SDL_Cursor, SdlFree<SDL_FreeCursor>>;

// The host's display as the desk sees it: its usable area (less panels and docks), in host
// pixels, and the whole factor each desk pixel is scaled by on it.
struct HostScreen {
    SDL_Rect usable{0, 0, 1024, 768};
    int scale = 1;

    Size deskSize() const { return {usable.w / scale, usable.h / scale}; }
    Point toHost(Point desk) const
    {
        return {usable.x + desk.x * scale, usable.y + desk.y * scale};
    }
    Point toDesk(Point host) const; // rounds towards the top left
};

// The usable area of the first display; the whole factor its size calls for.
HostScreen measureHostScreen();
// The largest whole factor at which a 1024 x 768 screen still fits in `usable`, at least 1:
// 2 at 3840 x 2160, 1 at 2560 x 1440.
int wholeScale(const SDL_Rect& usable);

// The modifier keys SDL makes up as the keyboard moves between windows (the held ones released
// at the one it leaves, pressed again at the one it comes to): to the desk, whose keyboard did
// not move, they would be an Alt pressed and released alone, which selects the menu bar.
std::vector<bool> keysOfFocusChanges(const std::vector<SDL_Event>& events);

class HostWindows {
public:
    // `appName` is the program's name on the desktop (its desktop entry's): WM_CLASS of every
    // window.
    HostWindows(Desk& desk, HostScreen screen, std::string appName);
    ~HostWindows();
    HostWindows(const HostWindows&) = delete;
    HostWindows& operator=(const HostWindows&) = delete;

    // Shows what the UI thread published: the pixels its windows wrote, then the windows
    // themselves where they changed. Whatever needs the UI thread's work (new pixels for a new
    // window) goes into `tasks`.
    void update(Delivery& toDesk);
    // An event of the host about one of its windows, or its mouse, as the desk's; false when the
    // event is none of those.
    bool take(const SDL_Event& e, Delivery& toDesk);

    // The host window that shows a desk window, or null.
    SDL_Window* hostOf(WindowId id) const;

private:
    struct Host;
    Host* byHostId(Uint32 sdlId);
    Host* create(const HostWindowView& view);
    void destroy(WindowId id);
    void place(Host& host, const HostWindowView& view);
    bool givePixels(Host& host);
    void withdrawPixels(WindowId id);
    void showPointer(PointerShape shape, const Image* image);
    void takeWindowEvent(Host& host, const SDL_WindowEvent& e, Delivery& toDesk);
    void takeHostClipboard(Delivery& toDesk);
    // Asks the desk to activate the window the host activated (or the modal one it waits on).
    void activate(WindowId id, Delivery& toDesk);
    Point mouseAt(const Host& host, int x, int y, bool held) const;
    Point pressAt(Host& host, int x, int y, Delivery& toDesk);
    // The host moved the window to `at` (host pixels): the desk follows.
    void hostMoved(Host& host, Point at, Delivery& toDesk);

    Desk& desk_;
    HostScreen screen_;
    std::string appName_;
    std::map<WindowId, Host> hosts_;
    WindowId active_ = 0;
    PointerShape pointer_ = -1;
    bool keyboardOurs_ = false;   // one of the host windows had the keyboard at the last update
    Uint32 buttonsHeld_ = 0;      // as the host's button events tell, whatever SDL's state says
    unsigned long hostFocus_ = 0; // the X window with the keyboard, as last seen or given
    std::map<PointerShape, CursorPtr> cursors_;
    std::uint32_t clipboardChanges_ = 0;
    std::string hostClipboard_; // as last set or seen, so that our own copy is not taken back
};

} // namespace desk::present
