#include "tools/deskdrive/script.h"

#include <cctype>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <utility>

#include "desk/present/headless.h"

namespace deskdrive {

namespace {

constexpr std::pair<std::string_view, desk::Key> kNamedKeys[] = {
    {"right", desk::Key::Right},
    {"left", desk::Key::Left},
    {"up", desk::Key::Up},
    {"down", desk::Key::Down},
    {"insert", desk::Key::Insert},
    {"delete", desk::Key::Delete},
    {"home", desk::Key::Home},
    {"end", desk::Key::End},
    {"pageup", desk::Key::PageUp},
    {"pagedown", desk::Key::PageDown},
    {"enter", desk::Key::Enter},
    {"escape", desk::Key::Escape},
    {"tab", desk::Key::Tab},
    {"space", desk::Key::Space},
    {"backspace", desk::Key::Backspace},
};

std::string lower(std::string s)
{
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::optional<desk::LocalTime> parseDate(const std::string& text)
{
    int y = 0, m = 0, d = 0;
    char a = 0, b = 0;
    std::istringstream in(text);
    if (!(in >> y >> a >> m >> b >> d) || a != '-' || b != '-' || m < 1 || m > 12 || d < 1 ||
        d > 31)
        return std::nullopt;
    desk::LocalTime t;
    t.year = y;
    t.month = m;
    t.day = d;
    t.hour = 12;
    // The weekday is the clock's to work out; it only needs a valid date.
    return t;
}

struct Runner {
    const ProgramInfo& program;
    std::ostream& errors;
    std::optional<desk::LocalTime> today;
    std::unique_ptr<desk::present::Headless> driver;
    int line = 0;

    int fail(const std::string& message, int code = 2)
    {
        errors << "deskdrive: line " << line << ": " << message << "\n";
        return code;
    }

    bool ensureStarted()
    {
        if (driver)
            return true;
        driver = std::make_unique<desk::present::Headless>(today);
        driver->start(program.entry);
        return driver->waitIdle();
    }

    int checkAlive()
    {
        if (driver && driver->crashed())
            return fail("the program crashed", 3);
        return 0;
    }

    int command(const std::string& verb, const std::string& rest)
    {
        std::istringstream args(rest);
        if (verb == "today") {
            if (driver)
                return fail("today must come before start");
            today = parseDate(rest);
            return today ? 0 : fail("today wants a date as YYYY-MM-DD");
        }
        if (!ensureStarted())
            return fail("the program does not become idle", 3);
        if (verb == "start")
            return 0;
        if (verb == "wait") {
            long ms = -1;
            if (!(args >> ms) || ms < 0)
                return fail("wait wants a number of milliseconds");
            return driver->advance(ms) ? 0 : fail("the program does not become idle", 3);
        }
        if (verb == "key") {
            std::string name;
            args >> name;
            auto press = parseKey(name);
            if (!press)
                return fail("unknown key '" + name + "'");
            driver->key(press->key, press->modifiers);
        } else if (verb == "type") {
            driver->type(rest);
        } else if (verb == "move" || verb == "click" || verb == "dclick" || verb == "rclick") {
            int x = 0, y = 0;
            if (!(args >> x >> y))
                return fail(verb + " wants X and Y");
            if (verb == "move")
                driver->move({x, y});
            else if (verb == "click")
                driver->click({x, y});
            else if (verb == "dclick")
                driver->doubleClick({x, y});
            else
                driver->click({x, y}, desk::MouseButton::Right);
        } else if (verb == "shot" || verb == "dump") {
            std::string file;
            std::getline(args >> std::ws, file);
            if (file.empty())
                return fail(verb + " wants a file name");
            if (!driver->waitIdle())
                return fail("the program does not become idle", 3);
            if (verb == "shot" && !driver->shot(file))
                return fail("cannot write " + file);
            if (verb == "dump") {
                std::ofstream out(file);
                out << driver->dump();
                if (!out)
                    return fail("cannot write " + file);
            }
        } else if (verb == "quit") {
            return driver->quit() ? 0 : fail("the program did not end after quit", 3);
        } else {
            return fail("unknown command '" + verb + "'");
        }
        return driver->waitIdle() ? checkAlive() : fail("the program does not become idle", 3);
    }

    int run(std::istream& script)
    {
        std::string text;
        while (std::getline(script, text)) {
            ++line;
            if (auto hash = text.find('#'); hash != std::string::npos && text.rfind("type", 0) != 0)
                text.erase(hash);
            std::size_t start = text.find_first_not_of(" \t\r");
            if (start == std::string::npos)
                continue;
            std::size_t end = text.find_first_of(" \t\r", start);
            std::string verb = text.substr(start, end - start);
            std::string rest = end == std::string::npos ? "" : text.substr(end + 1);
            while (!rest.empty() && (rest.back() == '\r'))
                rest.pop_back();
            if (int code = command(verb, rest); code != 0)
                return code;
            if (driver && driver->finished() && verb != "quit")
                break;
        }
        ++line;
        if (!ensureStarted())
            return fail("the program does not become idle", 3);
        if (!driver->finished() && !driver->quit())
            return fail("the program did not end after quit", 3);
        return checkAlive();
    }
};

} // namespace

std::optional<KeyPress> parseKey(std::string name)
{
    KeyPress press;
    name = lower(std::move(name));
    for (;;) {
        if (name.rfind("ctrl+", 0) == 0) {
            press.modifiers |= desk::kControl;
            name.erase(0, 5);
        } else if (name.rfind("shift+", 0) == 0) {
            press.modifiers |= desk::kShift;
            name.erase(0, 6);
        } else if (name.rfind("alt+", 0) == 0) {
            press.modifiers |= desk::kAlt;
            name.erase(0, 4);
        } else {
            break;
        }
    }
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        press.key = desk::letterKey(name[0]);
    else if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        press.key = desk::digitKey(name[0] - '0');
    else if (name.size() >= 2 && name[0] == 'f' &&
             std::isdigit(static_cast<unsigned char>(name[1]))) {
        int n = std::atoi(name.c_str() + 1);
        if (n < 1 || n > 12 || name.substr(1) != std::to_string(n))
            return std::nullopt;
        press.key = desk::functionKey(n);
    } else {
        for (auto [n, k] : kNamedKeys)
            if (n == name)
                press.key = k;
    }
    if (press.key == desk::Key::None)
        return std::nullopt;
    return press;
}

int runScript(const ProgramInfo& program, std::istream& script, std::ostream& errors)
{
    Runner runner{program, errors, std::nullopt, nullptr};
    return runner.run(script);
}

} // namespace deskdrive
