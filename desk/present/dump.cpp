/*
 * Writes the desk's state as one JSON object: the screen, the active, focus and capture windows,
 * the pointer, every window, and the sounds asked for. The fields common to windows are written
 * here; the frame, the control itself and the registered describers then add theirs. Those helpers
 * return bare fields without a leading comma, or an empty string for nothing, and the caller adds
 * the separator. Describers and controls are asked live, so the calling thread needs a current
 * desk and borrows this one if it has none.
 */
#include "desk/present/dump.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "desk/messages.h"
#include "desk/present/frame_dump.h"
#include "desk/screen.h"
#include "desk/widgets/control.h"

namespace desk::present {

namespace {

// Guards the describer list, which may be added to while another thread is taking a dump.
std::mutex describersLock;
std::vector<WindowDescriber>& describers()
{
    // Built on first use, so a describer can be registered from another file's static initializer,
    // whatever order those run in.
    static std::vector<WindowDescriber> list;
    return list;
}

std::string handle(WindowId id)
{
    return id == 0 ? "null" : std::to_string(id);
}

std::string rect(const Rect& r)
{
    // Large enough for any rectangle of 32-bit numbers: four of at most 11 characters, two
    // brackets and three separators of two make 52, plus the terminating zero.
    char text[64];
    std::snprintf(text, sizeof text, "[%d, %d, %d, %d]", r.left, r.top, r.right, r.bottom);
    return text;
}

// The sounds the program asked for, each with the file it came to and what was heard; nothing
// while it has asked for none.
std::string soundsJson(const Desk& desk)
{
    // The key is left out altogether when there is nothing to tell. Otherwise the text starts with
    // its own comma, because it follows the closed window array directly.
    if (desk.soundRequests.empty())
        return "";
    std::string out = ",\n \"sounds\": [";
    bool first = true;
    for (const media::SoundRequest& request : desk.soundRequests) {
        out += first ? "\n" : ",\n";
        first = false;
        // A request to stop has no file or outcome, so it is written as a bare marker, in its
        // place among the others to keep the order of requests.
        if (request.stop) {
            out += "  {\"stop\": true}";
            continue;
        }
        const char* heard = request.heard == media::Heard::File          ? "file"
                            : request.heard == media::Heard::DefaultTone ? "default tone"
                                                                         : "nothing";
        out += "  {\"file\": " + jsonString(request.file) + ", \"heard\": \"" + heard + "\"}";
    }
    return out + "\n ]";
}

// What a control shows, whichever facade made it: the items and selection of lists, a
// button's check, an up-down's position.
std::string controlFields(Desk& desk, WindowId id)
{
    widgets::ControlDescription d;
    // The control fills in d through the pointer before sendMessage returns. An answer of 0 means
    // the window does not know the message, and it gets no control fields.
    if (sendMessage(desk, id, widgets::controlMessage(widgets::ControlMessage::Describe), 0,
                    reinterpret_cast<std::intptr_t>(&d)) == 0)
        return {};
    std::string out;
    if (d.hasItems) {
        out += "\"items\": [";
        for (std::size_t i = 0; i < d.items.size(); ++i)
            out += (i ? ", " : "") + jsonString(d.items[i]);
        out += "], \"selection\": " + std::to_string(d.selection);
    }
    // Any of the three groups may be missing, so the comma depends on whether something was
    // written before. A control with only a check gives "checked" with no comma in front.
    if (d.hasChecked)
        out +=
            std::string(out.empty() ? "" : ", ") + "\"checked\": " + (d.checked ? "true" : "false");
    if (d.hasPosition)
        out += std::string(out.empty() ? "" : ", ") + "\"position\": " + std::to_string(d.position);
    return out;
}

} // namespace

// Describers run in the order they were added, and their fields appear in that order for each
// window.
void addWindowDescriber(WindowDescriber describer)
{
    std::lock_guard lock(describersLock);
    describers().push_back(std::move(describer));
}

// Returns the text with its quotes, ready to be put in as a value. Quotes, backslashes and control
// characters are escaped; other bytes pass unchanged, so the result is in the encoding of the
// input.
std::string jsonString(std::string_view s)
{
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string dumpJson(Desk& desk)
{
    std::vector<WindowDescriber> extra;
    {
        // The list is copied so that the lock is free again while describers run. One that
        // registered another describer would otherwise wait for a lock its own thread holds.
        std::lock_guard lock(describersLock);
        extra = describers();
    }
    // The describers ask the windows themselves, as the program would. The dump reads while
    // the UI thread is idle, often from the thread that asked for it, which lends it the desk.
    bool borrowed = !hasCurrent();
    if (borrowed)
        setCurrent(&desk);
    // Gives the desk back however the function is left, by an exception too. A thread that already
    // had a current desk keeps it, since only a borrowed one is reset.
    struct GiveBack {
        bool borrowed;
        ~GiveBack()
        {
            if (borrowed)
                setCurrent(nullptr);
        }
    } giveBack{borrowed};
    const Size screen = screenSize(desk);
    std::string out = "{\"screen\": {\"width\": " + std::to_string(screen.width) +
                      ", \"height\": " + std::to_string(screen.height) + "},\n";
    out += " \"active\": " + handle(desk.active) + ", \"focus\": " + handle(desk.focus) +
           ", \"capture\": " + handle(desk.capture) + ",\n";
    out += " \"pointer\": {\"x\": " + std::to_string(desk.pointer.at.x) +
           ", \"y\": " + std::to_string(desk.pointer.at.y) +
           ", \"shape\": " + pointerShapeJson(desk.pointer.shape) + "},\n";
    out += " \"windows\": [";
    bool firstWindow = true;
    for (WindowId id : desk.windows.all()) {
        const Window* w = desk.windows.find(id);
        out += firstWindow ? "\n" : ",\n";
        firstWindow = false;
        out += "  {\"handle\": " + handle(id) + ", \"class\": " + jsonString(w->windowClass->name) +
               ", \"text\": " + jsonString(w->text) + ", \"id\": " + std::to_string(w->controlId) +
               ", \"parent\": " + handle(w->parent) + ", \"owner\": " + handle(w->owner) +
               ", \"visible\": " + ((w->flags & kVisible) ? "true" : "false") +
               ", \"enabled\": " + ((w->flags & kDisabled) ? "false" : "true") +
               ", \"rect\": " + rect(desk.windows.screenRect(id)) +
               ", \"client\": " + rect(desk.windows.clientScreenRect(id)) +
               ", \"style\": " + std::to_string(w->dialectStyle);
        // Only top-level windows carry these two fields, so a reader must not expect them on a
        // child.
        if (w->parent == 0)
            out += std::string(", \"minimized\": ") +
                   (w->showState == ShowState::Minimized ? "true" : "false") +
                   ", \"maximized\": " + (w->showState == ShowState::Maximized ? "true" : "false");
        if (std::string frame = frameFields(desk, id); !frame.empty())
            out += ", " + frame;
        if (std::string control = controlFields(desk, id); !control.empty())
            out += ", " + control;
        for (const auto& describe : extra) {
            // A describer returns finished "name": value pairs, joined by commas if there are
            // several. The text goes in unchecked, so a stray comma or a missing quote would spoil
            // the whole dump.
            std::string fields = describe(desk, id);
            if (!fields.empty())
                out += ", " + fields;
        }
        out += "}";
    }
    out += "\n ]";
    out += soundsJson(desk);
    out += "}\n";
    return out;
}

} // namespace desk::present
