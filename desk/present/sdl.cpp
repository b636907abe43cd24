#include "desk/present/sdl.h"

#include <SDL.h>

#include <cstdio>
#include <utility>

#include "desk/raster/painter.h"

namespace desk::present {

namespace {

Key keyOf(SDL_Keycode k)
{
    if (k >= SDLK_a && k <= SDLK_z)
        return letterKey(char('a' + (k - SDLK_a)));
    if (k >= SDLK_0 && k <= SDLK_9)
        return digitKey(int(k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return functionKey(int(k - SDLK_F1) + 1);
    static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_TAB, Key::Tab},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_SPACE, Key::Space},
        {SDLK_PAGEUP, Key::PageUp},
        {SDLK_PAGEDOWN, Key::PageDown},
        {SDLK_END, Key::End},
        {SDLK_HOME, Key::Home},
        {SDLK_LEFT, Key::Left},
        {SDLK_UP, Key::Up},
        {SDLK_RIGHT, Key::Right},
        {SDLK_DOWN, Key::Down},
        {SDLK_INSERT, Key::Insert},
        {SDLK_DELETE, Key::Delete},
        {SDLK_LSHIFT, Key::Shift},
        {SDLK_RSHIFT, Key::Shift},
        {SDLK_LCTRL, Key::Control},
        {SDLK_RCTRL, Key::Control},
        {SDLK_LALT, Key::Alt},
        {SDLK_RALT, Key::Alt},
    };
    for (auto [sdl, key] : kKeys)
        if (sdl == k)
            return key;
    return Key::None;
}

Modifiers modifiersOf(Uint16 mod)
{
    return Modifiers(((mod & KMOD_SHIFT) ? kShift : 0) | ((mod & KMOD_CTRL) ? kControl : 0) |
                     ((mod & KMOD_ALT) ? kAlt : 0));
}

MouseButton buttonOf(Uint8 b)
{
    return b == SDL_BUTTON_RIGHT    ? MouseButton::Right
           : b == SDL_BUTTON_MIDDLE ? MouseButton::Middle
                                    : MouseButton::Left;
}

// Characters our key codes already type come with their key; the rest arrive as text.
bool typedByKey(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
           c == U' ';
}

int scaleFor()
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return 1;
    int scale = std::min(usable.w / kScreenWidth, usable.h / kScreenHeight);
    return std::max(1, scale);
}

} // namespace

int runSdl(EntryPoint entry, const std::string& title)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "%s: no display (%s)\n", title.c_str(), SDL_GetError());
        return 1;
    }
    int scale = scaleFor();
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         kScreenWidth * scale, kScreenHeight * scale, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (window != nullptr && renderer == nullptr)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* texture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight)
                 : nullptr;
    if (texture == nullptr) {
        std::fprintf(stderr, "%s: cannot open a window (%s)\n", title.c_str(), SDL_GetError());
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (window)
            SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();

    Desk desk{Clock{}};
    int code = 0;
    {
        UiThread thread(desk, std::move(entry));
        while (!desk.inbox.finished()) {
            Delivery d;
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, 15)) {
                do {
                    switch (e.type) {
                    case SDL_QUIT: d.close = true; break;
                    case SDL_KEYDOWN:
                    case SDL_KEYUP: {
                        Key k = keyOf(e.key.keysym.sym);
                        if (k != Key::None)
                            d.input.push_back(keyEvent(e.type == SDL_KEYDOWN ? InputKind::KeyDown
                                                                             : InputKind::KeyUp,
                                                       k, modifiersOf(e.key.keysym.mod)));
                        break;
                    }
                    case SDL_TEXTINPUT:
                        for (char32_t c : decodeUtf8(e.text.text))
                            if (!typedByKey(c))
                                d.input.push_back(charEvent(c));
                        break;
                    case SDL_MOUSEMOTION:
                        d.input.push_back(mouseEvent(InputKind::MouseMove,
                                                     {e.motion.x / scale, e.motion.y / scale}));
                        break;
                    case SDL_MOUSEBUTTONDOWN:
                    case SDL_MOUSEBUTTONUP:
                        d.input.push_back(mouseEvent(
                            e.type == SDL_MOUSEBUTTONDOWN ? InputKind::ButtonDown
                                                          : InputKind::ButtonUp,
                            {e.button.x / scale, e.button.y / scale}, buttonOf(e.button.button),
                            modifiersOf(Uint16(SDL_GetModState()))));
                        break;
                    default: break;
                    }
                } while (SDL_PollEvent(&e));
            }
            if (!d.empty())
                desk.inbox.deliver(std::move(d));
            bool changed = false;
            desk.inbox.withLock([&] {
                for (const Rect& r : desk.presentDirty.rects()) {
                    SDL_Rect area{r.left, r.top, r.width(), r.height()};
                    SDL_UpdateTexture(texture, &area, desk.screen.row(r.top) + r.left,
                                      int(sizeof(Pixel)) * kScreenWidth);
                    changed = true;
                }
                desk.presentDirty.clear();
            });
            if (changed) {
                SDL_RenderClear(renderer);
                SDL_RenderCopy(renderer, texture, nullptr, nullptr);
                SDL_RenderPresent(renderer);
            }
        }
        code = desk.inbox.exitCode();
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return code;
}

} // namespace desk::present
