#include "desk/inspect/dump.h"

#include <mutex>
#include <vector>

#include <nlohmann/json.hpp>

#include "desk/desk.h"
#include "desk/inspect/top_level_fields.h"
#include "desk/message_sending.h"
#include "desk/multimedia/sounds.h"
#include "desk/widgets/control.h"

namespace desk::inspect {

namespace {

std::mutex describersLock;
std::vector<WindowDescriber>& describers()
{
    static std::vector<WindowDescriber> list;
    return list;
}

Json handle(WindowId id)
{
    return id == 0 ? Json() : Json(id);
}

Json rect(const Rect& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

// The sounds the program asked for, each with the file it came to and what was heard.
Json soundsJson(const Desk& desk)
{
    Json sounds = Json::array();
    for (const media::SoundRequest& request : soundRequests(desk)) {
        if (request.stop) {
            sounds.push_back({{"stop", true}});
            continue;
        }
        const char* heard = request.heard == media::Heard::File          ? "file"
                            : request.heard == media::Heard::DefaultTone ? "default tone"
                                                                         : "nothing";
        sounds.push_back({{"file", request.file}, {"heard", heard}});
    }
    return sounds;
}

// What a control shows, whichever facade made it: the items and selection of lists, a
// button's check, an up-down's position.
void addControlFields(Desk& desk, WindowId id, Json& entry)
{
    widgets::ControlDescription d;
    if (sendMessage(desk, id, widgets::controlMessage(widgets::ControlMessage::Describe), 0,
                    reinterpret_cast<std::intptr_t>(&d)) == 0)
        return;
    if (d.hasItems) {
        entry["items"] = d.items;
        entry["selection"] = d.selection;
    }
    if (d.hasChecked)
        entry["checked"] = d.checked;
    if (d.hasPosition)
        entry["position"] = d.position;
}

Json windowJson(Desk& desk, WindowId id, const std::vector<WindowDescriber>& extra)
{
    const Window* w = desk.windows.find(id);
    Json entry = {{"handle", handle(id)},
                  {"class", w->windowClass->name},
                  {"text", w->text},
                  {"id", w->controlId},
                  {"parent", handle(w->parent)},
                  {"owner", handle(w->owner)},
                  {"visible", (w->flags & kVisible) != 0},
                  {"enabled", (w->flags & kDisabled) == 0},
                  {"rect", rect(desk.windows.screenRect(id))},
                  {"client", rect(desk.windows.clientScreenRect(id))},
                  {"style", w->dialectStyle}};
    if (w->parent == 0) {
        entry["minimized"] = w->showState == ShowState::Minimized;
        entry["maximized"] = w->showState == ShowState::Maximized;
    }
    addTopLevelFields(desk, id, entry);
    addControlFields(desk, id, entry);
    for (const auto& describe : extra)
        describe(desk, id, entry);
    return entry;
}

// A value on one line. Texts are the windows' own: bytes that are no UTF-8 show as U+FFFD
// rather than failing the dump.
void writeInline(const Json& value, std::string& out)
{
    if (value.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [name, member] : value.items()) {
            out += first ? "" : ", ";
            first = false;
            out += Json(name).dump();
            out += ": ";
            writeInline(member, out);
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            out += i == 0 ? "" : ", ";
            writeInline(value[i], out);
        }
        out += ']';
    } else {
        out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

} // namespace

void addWindowDescriber(WindowDescriber describer)
{
    std::lock_guard lock(describersLock);
    describers().push_back(std::move(describer));
}

Json dumpTree(Desk& desk)
{
    std::vector<WindowDescriber> extra;
    {
        std::lock_guard lock(describersLock);
        extra = describers();
    }
    // The describers ask the windows themselves, as the program would. The dump reads while
    // the UI thread is idle, often from the thread that asked for it, which lends it the desk.
    bool borrowed = !hasCurrent();
    if (borrowed)
        setCurrent(&desk);
    struct GiveBack {
        bool borrowed;
        ~GiveBack()
        {
            if (borrowed)
                setCurrent(nullptr);
        }
    } giveBack{borrowed};
    const Size screen = screenSize(desk);
    const InputState& input = desk.input;
    Json tree = {{"screen", {{"width", screen.width}, {"height", screen.height}}},
                 {"active", handle(input.active)},
                 {"focus", handle(input.focus)},
                 {"capture", handle(input.capture)},
                 {"pointer",
                  {{"x", input.pointer.at.x},
                   {"y", input.pointer.at.y},
                   {"shape", pointerShapeJson(input.pointer.shape)}}}};
    Json& windows = tree["windows"] = Json::array();
    for (WindowId id : desk.windows.all())
        windows.push_back(windowJson(desk, id, extra));
    if (Json sounds = soundsJson(desk); !sounds.empty())
        tree["sounds"] = std::move(sounds);
    return tree;
}

// Each member of the tree on a line of its own, but plain values that follow each other share
// one; the windows and the sounds one a line.
std::string dumpText(const Json& tree)
{
    std::string out = "{";
    bool first = true, lastPlain = false;
    for (const auto& [name, member] : tree.items()) {
        const bool plain = !member.is_structured();
        out += first ? "" : plain && lastPlain ? ", " : ",\n ";
        first = false;
        lastPlain = plain;
        out += Json(name).dump();
        out += ": ";
        if (!member.is_array()) {
            writeInline(member, out);
            continue;
        }
        out += '[';
        for (std::size_t i = 0; i < member.size(); ++i) {
            out += i == 0 ? "\n  " : ",\n  ";
            writeInline(member[i], out);
        }
        out += "\n ]";
    }
    return out + "}\n";
}

std::string dumpJson(Desk& desk)
{
    return dumpText(dumpTree(desk));
}

} // namespace desk::inspect
