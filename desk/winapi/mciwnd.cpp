// The movie window: the desk's MovieWindow spoken to in the movie window's messages.

#include <algorithm>
#include <memory>
#include <optional>

#include "desk/desk.h"
#include "desk/multimedia/movie_window.h"
#include "desk/nonclient/default_procedure.h"
#include "desk/widgets/binding.h"
#include "desk/winapi/codepage.h"
#include "desk/winapi/handles.h"
#include "desk/winapi/translate.h"
#include "desk/winapi/vfw.h"
#include "desk/window_manager.h"

using namespace desk;
using namespace desk::winapi;

namespace {

constexpr char kMovieClass[] = "MCIWndClass";

void registerMovieClass(Desk& desk)
{
    if (findClass(desk, kMovieClass) != nullptr)
        return;
    WindowClass wc;
    wc.name = kMovieClass;
    wc.procedure = [](WindowId id, const Message& m) { return defaultProcedure(current(), id, m); };
    registerClass(desk, std::move(wc));
}

// A position as the messages give it: a frame number, or the start or the end.
int framePosition(const MovieWindow& movie, LPARAM position)
{
    if (position == MCIWND_START)
        return 0;
    if (position == MCIWND_END)
        return movie.frameCount();
    return int(std::clamp<LPARAM>(position, 0, movie.frameCount()));
}

void writeRect(LPARAM out, const RECT& r)
{
    if (out != 0)
        *reinterpret_cast<RECT*>(out) = r;
}

std::optional<std::intptr_t> movieMessage(Desk& desk, WindowId id, MovieWindow& movie,
                                          const Message& m)
{
    switch (dialectNumber(m.id)) {
    case MCIWNDM_CAN_PLAY: return movie.canPlay() ? TRUE : FALSE;
    case MCI_SEEK: movie.seek(desk, id, framePosition(movie, m.second)); return 0;
    case MCIWNDM_PLAYTO: movie.play(desk, id, framePosition(movie, m.second)); return 0;
    case MCI_PLAY: movie.play(desk, id, movie.frameCount()); return 0;
    case MCI_STOP: movie.stop(desk, id); return 0;
    case MCIWNDM_GET_SOURCE: {
        Size source = movie.sourceSize();
        writeRect(m.second, {0, 0, source.width, source.height});
        return 0;
    }
    case MCIWNDM_GET_DEST: {
        // The frames are scaled to the whole client area.
        Size client = widgets::clientSize(desk, id);
        writeRect(m.second, {0, 0, client.width, client.height});
        return 0;
    }
    default: return std::nullopt;
    }
}

} // namespace

HWND MCIWndCreate(HWND parent, HINSTANCE instance, DWORD style, LPCSTR file)
{
    Desk& desk = current();
    registerMovieClass(desk);
    CreateParams p;
    p.className = kMovieClass;
    p.flags = deskFlags(style, parent != nullptr);
    p.dialectStyle = style;
    p.x = p.y = 0;
    p.parent = toWindow(parent);
    p.module = toModule(instance);
    // Sized as the movie is when it has been opened; until then it takes no room.
    p.width = p.height = 0;
    WindowId window = createWindow(desk, p);
    if (window == 0)
        return nullptr;

    // Changes of mode go to the parent with MCIWNDF_NOTIFYMODE. MCIWNDF_NOTIFYPOS is taken as
    // given, but no position notices are sent: no program of ours listens for them.
    MovieNotifier notify;
    if (style & MCIWNDF_NOTIFYMODE)
        notify = [](WindowId id, MovieMode mode) {
            const Window* w = current().windows.find(id);
            if (w != nullptr && w->parent != 0)
                PostMessage(toHWND(w->parent), MCIWNDM_NOTIFYMODE, WPARAM(toHWND(id)),
                            mode == MovieMode::Playing ? MCI_MODE_PLAY : MCI_MODE_STOP);
        };
    // A file that cannot be opened or decoded leaves a window that cannot play; with or without
    // MCIWNDF_NOERRORDLG nothing is shown, as the desk has no error box for movies.
    auto movie = std::make_shared<MovieWindow>(fromAnsi(file ? file : ""), std::move(notify));
    widgets::bindWidget(desk, window, movie, {movieMessage});
    Size source = movie->sourceSize();
    placeWindow(desk, window, kPlaceTop, {0, 0, source.width, source.height},
                kNoZOrder | kNoActivate);
    return toHWND(window);
}
