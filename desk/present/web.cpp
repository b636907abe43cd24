#include "desk/present/web.h"

#include <emscripten.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "desk/desk.h"
#include "desk/inspect/dump.h"
#include "desk/pointer.h"
#include "desk/raster/painter.h"
#include "desk/screen.h"

// The page's side (web_library.js), on its main thread; the caller waits.
extern "C" {
void wavelore_page_start(const char* title);
void wavelore_page_draw(const std::int32_t* rects, int count, const std::uint8_t* pixels);
void wavelore_page_cursor(int shape, const std::uint8_t* pixels, int width, int height, int x,
                          int y);
void wavelore_page_ended(int code, int crashed);
void wavelore_page_dumped(const char* json);
}

namespace desk::present {

namespace {

// The page's names for the keys that type no character (KeyboardEvent.key).
Key namedKey(std::string_view name)
{
    static constexpr std::pair<std::string_view, Key> kKeys[] = {
        {"Backspace", Key::Backspace}, {"Tab", Key::Tab},         {"Enter", Key::Enter},
        {"Escape", Key::Escape},       {" ", Key::Space},         {"PageUp", Key::PageUp},
        {"PageDown", Key::PageDown},   {"End", Key::End},         {"Home", Key::Home},
        {"ArrowLeft", Key::Left},      {"ArrowUp", Key::Up},      {"ArrowRight", Key::Right},
        {"ArrowDown", Key::Down},      {"Insert", Key::Insert},   {"Delete", Key::Delete},
        {"Shift", Key::Shift},         {"Control", Key::Control}, {"Alt", Key::Alt},
    };
    for (auto [page, key] : kKeys)
        if (page == name)
            return key;
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int n = 0;
        for (char c : name.substr(1))
            n = c >= '0' && c <= '9' ? n * 10 + (c - '0') : 100;
        if (n >= 1 && n <= 12)
            return functionKey(n);
    }
    return Key::None;
}

// The desk's key for a key event of the page: the letter or digit it types, else the key where
// it lies on the keyboard (Control or Alt with a letter may type something else), else its name.
Key keyOf(std::string_view code, std::string_view name)
{
    if (name.size() == 1) {
        char c = name[0];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c >= 'a' && c <= 'z')
            return letterKey(c);
        if (c >= '0' && c <= '9' && code.starts_with("Digit"))
            return digitKey(c - '0');
    }
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
        return letterKey(char(code[3] - 'A' + 'a'));
    if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9')
        return digitKey(code[5] - '0');
    return namedKey(name);
}

// What the page hands the host, and what wakes the host's wait. One for the page, outliving
// every run: the page's functions may be called at any moment, a run's end included.
struct Mailbox {
    std::mutex lock;
    std::condition_variable wake;
    const Clock* clock = nullptr; // the run's, while one takes input
    std::vector<InputEvent> input;
    std::vector<std::function<void()>> tasks; // for the UI thread, at its next idle moment
    bool frame = false;                       // the UI thread has published a frame
    bool returned = false;                    // the entry point has returned
};

Mailbox& mailbox()
{
    static Mailbox page;
    return page;
}

void post(std::vector<InputEvent> events)
{
    Mailbox& m = mailbox();
    {
        std::lock_guard hold(m.lock);
        if (m.clock == nullptr)
            return;
        for (InputEvent& e : events)
            e.time = m.clock->now();
        m.input.insert(m.input.end(), events.begin(), events.end());
    }
    m.wake.notify_one();
}

void post(std::function<void()> task)
{
    Mailbox& m = mailbox();
    {
        std::lock_guard hold(m.lock);
        if (m.clock == nullptr)
            return;
        m.tasks.push_back(std::move(task));
    }
    m.wake.notify_one();
}

// The canvas is as large as the screen the programs were made for.
constexpr Size kWebScreen = kDefaultScreenSize;

Point onScreen(int x, int y)
{
    return {std::clamp(x, 0, kWebScreen.width - 1), std::clamp(y, 0, kWebScreen.height - 1)};
}

// What a frame brings to the page: the rectangles that changed, their pixels as the canvas
// takes them (R, G, B, A), and the pointer's image when its shape changed.
class PageFrame {
public:
    // Under the inbox's lock.
    void take(Desk& desk, bool whole)
    {
        rects_.clear();
        pixels_.clear();
        const Bitmap& screen = desk.screen->pixels;
        if (whole)
            desk.screen->presentDirty = Region(screen.bounds());
        const Region dirty = std::exchange(desk.screen->presentDirty, Region{});
        for (const Rect& area : dirty.rects()) {
            const Rect r = area.intersect(screen.bounds());
            if (r.empty())
                continue;
            rects_.insert(rects_.end(), {r.left, r.top, r.width(), r.height()});
            for (int y = r.top; y < r.bottom; ++y)
                for (const Pixel *p = screen.row(y) + r.left, *end = p + r.width(); p != end; ++p)
                    pixels_.insert(pixels_.end(), {redOf(*p), greenOf(*p), blueOf(*p), 255});
        }
        const PointerShape shape = desk.input.pointer.publishedShape;
        cursorChanged_ = shape != cursorShape_;
        if (cursorChanged_) {
            cursorShape_ = shape;
            const Image& image = pointerImage(desk, shape);
            cursorSize_ = {image.pixels.width(), image.pixels.height()};
            cursorHotSpot_ = image.hotSpot;
            cursor_.clear();
            for (int y = 0; y < cursorSize_.height; ++y)
                for (int x = 0; x < cursorSize_.width; ++x) {
                    const Pixel p = image.pixels.at(x, y);
                    cursor_.insert(cursor_.end(), {redOf(p), greenOf(p), blueOf(p),
                                                   std::uint8_t(image.isOpaque(x, y) ? 255 : 0)});
                }
        }
    }

    // On the page's main thread, which the host waits for: the pixels are read where they lie.
    void show() const
    {
        if (!rects_.empty())
            wavelore_page_draw(rects_.data(), int(rects_.size() / 4), pixels_.data());
        if (cursorChanged_)
            wavelore_page_cursor(int(cursorShape_), cursor_.data(), cursorSize_.width,
                                 cursorSize_.height, cursorHotSpot_.x, cursorHotSpot_.y);
    }

private:
    std::vector<std::int32_t> rects_; // left, top, width, height
    std::vector<std::uint8_t> pixels_;
    PointerShape cursorShape_ = -1000; // none shown yet
    bool cursorChanged_ = false;
    Size cursorSize_;
    Point cursorHotSpot_;
    std::vector<std::uint8_t> cursor_;
};

template <typename F>
struct AtExit {
    F f;
    ~AtExit() { f(); }
};
template <typename F>
AtExit(F) -> AtExit<F>;

} // namespace

int runWeb(EntryPoint entry, const std::string& title)
{
    Desk desk{Clock{}, kWebScreen};
    Mailbox& mailbox = present::mailbox();
    {
        std::lock_guard hold(mailbox.lock);
        mailbox.clock = &desk.clock;
        mailbox.returned = mailbox.frame = false;
    }
    desk.inbox.setFrameListener([&mailbox] {
        {
            std::lock_guard hold(mailbox.lock);
            mailbox.frame = true;
        }
        mailbox.wake.notify_one();
    });
    wavelore_page_start(title.c_str());
    bool crashed = false;
    {
        UiThread thread(desk, [&] {
            AtExit farewell{[&] {
                {
                    std::lock_guard hold(mailbox.lock);
                    mailbox.returned = true;
                }
                mailbox.wake.notify_one();
            }};
            return entry();
        });
        PageFrame frame;
        // Until its first frame the UI thread is still setting up the run: nothing of the desk
        // is ours to read before then.
        bool shownOnce = false;
        for (;;) {
            Delivery delivery;
            bool framed = false;
            {
                std::unique_lock hold(mailbox.lock);
                mailbox.wake.wait(hold, [&] {
                    return mailbox.returned || mailbox.frame || !mailbox.input.empty() ||
                           !mailbox.tasks.empty();
                });
                if (mailbox.returned)
                    break;
                delivery.input = std::exchange(mailbox.input, {});
                delivery.tasks = std::exchange(mailbox.tasks, {});
                framed = std::exchange(mailbox.frame, false);
            }
            if (!delivery.empty())
                desk.inbox.deliver(std::move(delivery));
            if (framed) {
                desk.inbox.withLock([&] { frame.take(desk, !shownOnce); });
                frame.show();
                shownOnce = true;
            }
        }
        {
            // What comes after the end reaches nothing.
            std::lock_guard hold(mailbox.lock);
            mailbox.clock = nullptr;
            mailbox.input.clear();
            mailbox.tasks.clear();
        }
        // The entry point has returned; the thread only tidies up now.
        while (!desk.inbox.finished())
            desk.inbox.waitIdle(std::chrono::seconds(1));
        crashed = thread.failed();
    }
    const int code = crashed ? 1 : desk.inbox.exitCode();
    wavelore_page_ended(code, crashed);
    return code;
}

} // namespace desk::present

// What the page calls, on its main thread, with its input.
extern "C" {

// A key went down (`down`) or up; `code` and `key` are the page's names for it
// (KeyboardEvent.code and .key), `modifiers` the desk's bits. True when the key is the desk's:
// the page then leaves it alone.
EMSCRIPTEN_KEEPALIVE int wavelore_key(const char* code, const char* key, int down, int modifiers)
{
    using namespace desk;
    const Key k = present::keyOf(code, key);
    const auto m = Modifiers(modifiers & (kShift | kControl | kAlt));
    std::vector<InputEvent> events;
    const std::u32string typed = decodeUtf8(key);
    const char32_t c = typed.size() == 1 && typed[0] >= U' ' ? typed[0] : 0;
    if (down && c != 0 && !(m & (kControl | kAlt))) {
        // A key that types a character: the character decides, as the page's keyboard layout
        // made it. The desk's key types it by itself where it can (with Shift as the character
        // says: a driver may type "A" with no Shift held); any other comes as a character alone.
        if (k != Key::None && characterOf(k, m) == c)
            events.push_back(keyEvent(InputKind::KeyDown, k, m));
        else if (k != Key::None && characterOf(k, Modifiers(m ^ kShift)) == c)
            events.push_back(keyEvent(InputKind::KeyDown, k, Modifiers(m ^ kShift)));
        else
            events.push_back(charEvent(c));
    } else if (k != Key::None) {
        events.push_back(keyEvent(down ? InputKind::KeyDown : InputKind::KeyUp, k, m));
    }
    const bool ours = !events.empty();
    present::post(std::move(events));
    return ours;
}

// The mouse: `kind` 0 moves, 1 presses, 2 releases `button` (0 left, 1 middle, 2 right), at
// (x, y) on the screen.
EMSCRIPTEN_KEEPALIVE void wavelore_mouse(int kind, int x, int y, int button, int modifiers)
{
    using namespace desk;
    const Point at = present::onScreen(x, y);
    const auto m = Modifiers(modifiers & (kShift | kControl | kAlt));
    if (kind == 0) {
        present::post({mouseEvent(InputKind::MouseMove, at)});
        return;
    }
    MouseButton b = MouseButton::Left;
    if (button == 1)
        b = MouseButton::Middle;
    else if (button == 2)
        b = MouseButton::Right;
    else if (button != 0)
        return; // the desk's mouse has three buttons
    present::post({mouseEvent(kind == 1 ? InputKind::ButtonDown : InputKind::ButtonUp, at, b, m)});
}

// Asks for the window tree as deskdrive's dump gives it (texts, states, list items), for
// whoever drives the page; it comes to the page at the program's next idle moment.
EMSCRIPTEN_KEEPALIVE void wavelore_dump()
{
    desk::present::post(std::function<void()>(
        [] { wavelore_page_dumped(desk::inspect::dumpJson(desk::current()).c_str()); }));
}

// The wheel turned by `notches` at (x, y) on the screen, away from the person positive.
EMSCRIPTEN_KEEPALIVE void wavelore_wheel(int x, int y, int notches, int modifiers)
{
    using namespace desk;
    if (notches != 0)
        present::post({wheelEvent(present::onScreen(x, y), notches,
                                  Modifiers(modifiers & (kShift | kControl | kAlt)))});
}
}
