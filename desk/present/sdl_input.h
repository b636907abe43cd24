#pragma once
// What both ways of the sdl presenter share: the host's keys, modifiers and buttons as the
// desk's, and the way the UI thread wakes the main thread's wait for the host's events.

#include <SDL.h>

#include <atomic>
#include <optional>
#include <vector>

#include "desk/input.h"

namespace desk::present {

Key keyOf(SDL_Keycode k, Uint16 mod);
Modifiers modifiersOf(Uint16 mod);
// The desk's mouse has three buttons; the host's others are not its.
std::optional<MouseButton> buttonOf(Uint8 b);
// A key or typed text of the host as the desk's input. The character the last key press types
// on the desk (`typedByKey`) is not typed again by the text event that follows it.
void takeKeyboard(const SDL_Event& e, std::vector<InputEvent>& input, char32_t& typedByKey);

// How the UI thread wakes the main thread's wait: one event of ours waits in SDL's queue at
// most, however often the UI thread publishes frames before we get to them.
class Waker {
public:
    explicit Waker(Uint32 eventType) : eventType_(eventType) {}

    void wake(); // any thread
    void woken() { pending_ = false; }

private:
    Uint32 eventType_;
    std::atomic<bool> pending_ = false;
};

// Runs `f` when it goes out of scope.
template <typename F>
struct AtExit {
    F f;
    ~AtExit() { f(); }
};
template <typename F>
AtExit(F) -> AtExit<F>;

} // namespace desk::present
