/*
 * Reaches past SDL to the X window beneath it, writing properties for the window manager and
 * asking the server about focus and positions. Each function first turns its SDL window into an X
 * display and window through one helper, whose null display stands for a host that is not X and
 * makes the caller return early. The display is SDL's own connection, so nothing here closes it.
 * No state is kept between calls.
 */
#include "desk/present/x_hints.h"

#include <SDL_syswm.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <vector>

namespace desk::present {

namespace {

// Format 32 properties are arrays of longs, whatever their width.
using Long = unsigned long;

struct XHandle {
    Display* display = nullptr;
    ::Window window = 0;
};

XHandle handleOf(SDL_Window* window)
{
    // SDL reads the version from the struct to learn which layout the caller was built with, so it
    // must be filled in before the call.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return {};
    return {info.info.x11.display, info.info.x11.window};
}

// The art at `size` pixels a side: a whole multiple repeats each pixel, half takes each square
// of four, opaque where at least two of them are, in the mean of their colours.
void appendIcon(std::vector<Long>& out, const Image& art, int size)
{
    const int from = art.pixels.width();
    out.push_back(Long(size));
    out.push_back(Long(size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Long argb = 0;
            // With art 32 wide and size 64, pixel 5 reads column 5 * 32 / 64 = 2. The other branch
            // is right only for exactly half: at size 16, pixel 5 reads columns 10 and 11.
            if (size >= from) {
                const int ax = x * from / size, ay = y * from / size;
                if (art.isOpaque(ax, ay))
                    argb = 0xFF000000ul | (art.pixels.at(ax, ay) & 0xFFFFFFul);
            } else {
                int opaque = 0, r = 0, g = 0, b = 0;
                for (int k = 0; k < 4; ++k) {
                    const int ax = 2 * x + k % 2, ay = 2 * y + k / 2;
                    if (!art.isOpaque(ax, ay))
                        continue;
                    const Pixel p = art.pixels.at(ax, ay);
                    ++opaque, r += redOf(p), g += greenOf(p), b += blueOf(p);
                }
                // Sums are divided by the opaque count, not by four, so transparent pixels do not
                // darken the edge.
                if (opaque >= 2)
                    argb = 0xFF000000ul | (Long(r / opaque) << 16) | (Long(g / opaque) << 8) |
                           Long(b / opaque);
            }
            out.push_back(argb);
        }
    }
}

} // namespace

void setWindowClass(SDL_Window* window, const std::string& name)
{
    XHandle x = handleOf(window);
    if (x.display == nullptr)
        return;
    // XClassHint takes non-const pointers, hence the copy; the one string serves as both instance
    // and class.
    std::string copy = name;
    XClassHint hint{copy.data(), copy.data()};
    XSetClassHint(x.display, x.window, &hint);
}

void setWindowIcons(SDL_Window* window, const Image& art)
{
    XHandle x = handleOf(window);
    const int side = art.pixels.width();
    // Only the width is passed on as the side, so the art must be square, and even for the halving
    // to cover it.
    if (x.display == nullptr || side == 0 || side != art.pixels.height() || side % 2 != 0)
        return;
    std::vector<Long> icons;
    for (int size : {side / 2, side, 2 * side, 4 * side})
        appendIcon(icons, art, size);
    // The length counts 32-bit items, not bytes: one per element of the vector.
    XChangeProperty(x.display, x.window, XInternAtom(x.display, "_NET_WM_ICON", False), XA_CARDINAL,
                    32, PropModeReplace, reinterpret_cast<const unsigned char*>(icons.data()),
                    int(icons.size()));
}

void setDialogType(SDL_Window* window)
{
    XHandle x = handleOf(window);
    if (x.display == nullptr)
        return;
    Atom dialog = XInternAtom(x.display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    XChangeProperty(x.display, x.window, XInternAtom(x.display, "_NET_WM_WINDOW_TYPE", False),
                    XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&dialog),
                    1);
}

void setModal(SDL_Window* window)
{
    XHandle x = handleOf(window);
    if (x.display == nullptr)
        return;
    Atom modal = XInternAtom(x.display, "_NET_WM_STATE_MODAL", False);
    // Appending keeps the states already in the property, where replacing would drop them.
    XChangeProperty(x.display, x.window, XInternAtom(x.display, "_NET_WM_STATE", False), XA_ATOM,
                    32, PropModeAppend, reinterpret_cast<const unsigned char*>(&modal), 1);
}

unsigned long keyboardFocus(SDL_Window* any)
{
    // The window only leads to the display; the answer may be another program's window.
    XHandle x = handleOf(any);
    if (x.display == nullptr)
        return 0;
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(x.display, &focus, &revert);
    return focus;
}

unsigned long xWindowOf(SDL_Window* window)
{
    return handleOf(window).window;
}

bool windowOrigin(SDL_Window* window, int& x, int& y)
{
    XHandle w = handleOf(window);
    if (w.display == nullptr)
        return false;
    ::Window child = 0;
    // Translates the window's own (0, 0) into root coordinates.
    return XTranslateCoordinates(w.display, w.window, DefaultRootWindow(w.display), 0, 0, &x, &y,
                                 &child) != 0;
}

bool pointerOnScreen(SDL_Window* window, int& x, int& y)
{
    XHandle w = handleOf(window);
    if (w.display == nullptr)
        return false;
    ::Window root = 0, child = 0;
    int inX = 0, inY = 0;
    unsigned int mask = 0;
    // x and y receive the root coordinates; those relative to the window are dropped.
    return XQueryPointer(w.display, w.window, &root, &child, &x, &y, &inX, &inY, &mask) != 0;
}

} // namespace desk::present
