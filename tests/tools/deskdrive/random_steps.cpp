#include "tests/tools/deskdrive/random_steps.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "desk/screen.h"

namespace randominput {

namespace {

// Each opener starts from the main window in front: a modal dialog there is closed first,
// then "front" is a click on the main window's title bar, which brings it in front of
// whatever modeless window was there.
constexpr char kToMain[] = "key Escape\nkey Escape\nfront\n";

std::string repeated(const std::string& line, int times)
{
    std::string lines;
    for (int i = 0; i < times; ++i)
        lines += line + "\n";
    return lines;
}

// The main window's size menu, and the main window dragged by the keys to its smallest.
const std::string kSmallest =
    "key alt+space\nkey s\n" + repeated("key Left", 60) + repeated("key Up", 60) + "key Enter";

// What reaches each window of the Windows programs, and the main window at its smallest.
const std::vector<Opener> kWindowsOpeners = {
    {"key ctrl+p", "Add / Remove Person"},
    {"key ctrl+p\ntype ann lee\nkey Tab\ntype 03041977\nkey Enter", "Add / Remove Person"},
    {"key ctrl+s", "Search for Important Dates"},
    {"key ctrl+p\ntype ann lee\nkey Tab\ntype 03041977\nkey Enter\ntype bob roe\nkey "
     "Tab\ntype 03051977\nkey Enter\nkey Escape\nkey ctrl+s\nkey alt+s",
     "Search for Important Dates"},
    {"key d", "Go to date"},
    {"key d\ntype 13451996\nkey Enter", "Wavelore - Wrong date"},
    {"key alt+h\nkey a", "Welcom to WAVELORE Version 2.0"},
    {"key F1", "Wavelore Help Topics"},
    {"key alt+h\nkey h", "Help"},
    {kSmallest, "Wavelore"},
};

// The PM program's windows as they come: a line each.
const std::vector<Opener> kPmOpeners = {
    {"key ctrl+p", "Add / Delete Persons"},
    {"key ctrl+p\ntype ann lee\nkey Tab\ntype 03041977\nkey alt+a", "Add / Delete Persons"},
    {"key ctrl+s", "Search for Important Dates"},
    {"key ctrl+p\ntype bob roe\nkey Tab\ntype 03051977\nkey alt+a\ntype ann lee\nkey Tab\ntype "
     "03041977\nkey alt+a\nkey Escape\nkey ctrl+s",
     "Search for Important Dates"},
    {"key d", "Go to Date"},
    {"key d\ntype 13451996\nkey Enter", "Wavelore - Wrong date"},
    {"key alt+h\nkey o", "Welcom to WAVELORE Version 1.0"},
    {"key F1", "Zidezevida"},
    {kSmallest, "Zidezevida: Physical, Emotional, Intellectual"},
};

// Keys a person presses anywhere: the programs' own keys, those of their dialogs and menus,
// and the ones that end something. The last two end the program and come seldom.
constexpr std::array kKeys = {
    "Right",  "Left",      "Up",       "Down",  "Insert", "Delete",     "Home",
    "End",    "PageUp",    "PageDown", "Enter", "Escape", "Tab",        "shift+tab",
    "Space",  "Backspace", "F1",       "F10",   "a",      "d",          "g",
    "s",      "t",         "1",        "2",     "3",      "ctrl+g",     "ctrl+p",
    "ctrl+s", "alt+a",     "alt+m",    "alt+i", "alt+o",  "alt+h",      "alt+space",
    "alt+c",  "alt+s",     "alt+n",    "alt+g", "alt+r",  "shift+Down", "shift+Right",
    "ctrl+a", "n",         "x",        "r",     "m",      "F3",         "alt+F4",
};
constexpr int kEndingKeys = 2;

// Texts a person types: names, dates as the fields take them, and what they do not expect.
constexpr std::array kTexts = {
    "ann lee",
    "bob",
    "  tom   REED ",
    "Zoë Ångström",
    "12",
    "0229",
    "1996",
    "04261996",
    "99999",
    "0",
    "-5",
    "x",
    "!@#$%&*()",
    "a very long name that goes on",
};

} // namespace

const std::vector<Tour>& tours()
{
    static const std::vector<Tour> all = {
        {"wavelore32", kWindowsOpeners},
        {"wavelore32-plain", kWindowsOpeners},
        {"wavelore", kPmOpeners},
    };
    return all;
}

std::string StepMaker::next(const desk::Desk& desk)
{
    if (!pending_.empty()) {
        std::string step = pending_.front();
        pending_.erase(pending_.begin());
        return step == "front" ? "click " + onMainTitleBar(desk) : step;
    }
    // A window that takes no Escape (the help viewer) would keep the rest of a run to itself:
    // a person closes it after a while.
    const desk::Window* active = desk.windows.find(desk.input.active);
    if (active != nullptr &&
        (active->owner != 0 || (active->windowClass->flags & desk::kBesideTheProgram)) &&
        below(25) == 0)
        return "key alt+F4";
    const int roll = below(100);
    if (roll < 8 && !tour_.openers.empty()) {
        // Each opener in turn, so that every window gets its visits in every run.
        const Opener& opener = tour_.openers[nextOpener_++ % tour_.openers.size()];
        std::istringstream lines(kToMain + opener.lines);
        for (std::string line; std::getline(lines, line);)
            pending_.push_back(line);
        return next(desk);
    }
    if (roll < 40)
        return key();
    if (roll < 50)
        return std::string("type ") + kTexts[std::size_t(below(int(kTexts.size())))];
    if (roll < 70)
        return "click " + pointAt(desk);
    if (roll < 76)
        return "dclick " + pointAt(desk);
    if (roll < 80)
        return "rclick " + pointAt(desk);
    if (roll < 86)
        return "move " + pointAt(desk);
    return wait();
}

std::string StepMaker::key()
{
    // One press in a thousand ends the program; the others do anything but.
    const int ordinary = int(kKeys.size()) - kEndingKeys;
    if (below(1000) == 0)
        return std::string("key ") + kKeys[std::size_t(ordinary + below(kEndingKeys))];
    return std::string("key ") + kKeys[std::size_t(below(ordinary))];
}

std::string StepMaker::onMainTitleBar(const desk::Desk& desk)
{
    for (desk::WindowId id : desk.windows.topLevels()) {
        const desk::Window* w = desk.windows.find(id);
        if (w->owner == 0 && (w->flags & desk::kCaption) && desk.windows.isShown(id)) {
            const desk::Rect r = desk.windows.screenRect(id);
            return std::to_string((r.left + r.right) / 2) + " " + std::to_string(r.top + 8);
        }
    }
    return pointAt(desk);
}

desk::WindowId StepMaker::pick(const desk::Desk& desk, desk::WindowId within)
{
    std::vector<desk::WindowId> shown;
    for (desk::WindowId id : desk.windows.all())
        if (desk.windows.isShown(id) && (within == 0 || desk.windows.isDescendant(id, within)))
            shown.push_back(id);
    if (shown.empty())
        return 0;
    // In the order they were made, whatever order the desk keeps them in.
    std::sort(shown.begin(), shown.end());
    return shown[std::size_t(below(int(shown.size())))];
}

std::string StepMaker::pointAt(const desk::Desk& desk)
{
    const desk::Rect screen{0, 0, desk::kDefaultScreenSize.width, desk::kDefaultScreenSize.height};
    desk::Rect target = screen;
    // Mostly a window of the one in front (a dialog, a menu, the main window) or the front
    // window's own title and menu bar; now and then anything on the screen.
    const auto& tops = desk.windows.topLevels();
    const int roll = below(10);
    if (roll == 0 && !tops.empty()) {
        target = desk.windows.screenRect(tops.front());
        target.bottom = std::min(target.bottom, target.top + 44);
    } else if (roll < 8 && !tops.empty()) {
        target = desk.windows.screenRect(pick(desk, tops.front()));
    } else if (roll == 8) {
        target = desk.windows.screenRect(pick(desk, 0));
    }
    target = target.intersect(screen);
    if (target.empty())
        target = screen;
    const int x = target.left + below(target.width());
    const int y = target.top + below(target.height());
    return std::to_string(x) + " " + std::to_string(y);
}

std::string StepMaker::wait()
{
    // Mostly the pause between two presses; sometimes long enough for a tooltip, the intro's
    // end or a few steps of the animation; seldom a minute.
    const int roll = below(20);
    int ms = below(400);
    if (roll >= 16)
        ms = 1000 + below(5000);
    if (roll == 19)
        ms = 20000 + below(40000);
    return "wait " + std::to_string(ms);
}

std::string frontTitle(const desk::Desk& desk)
{
    for (desk::WindowId id : desk.windows.topLevels())
        if (desk.windows.isShown(id))
            return desk.windows.find(id)->text;
    return {};
}

} // namespace randominput
