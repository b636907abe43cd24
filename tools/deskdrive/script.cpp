#include "tools/deskdrive/script.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <fstream>
#include <istream>
#include <ostream>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "core/allocation.h"
#include "core/calendar.h"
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

// Noon of a date written YYYY-MM-DD, a real day of the years 1 to 9999.
std::optional<desk::LocalTime> parseDate(const std::string& text)
{
    const std::optional<core::CalendarDate> date = core::parseIsoDate(text);
    if (!date)
        return std::nullopt;
    desk::LocalTime t;
    t.year = date->year;
    t.month = date->month;
    t.day = date->day;
    t.hour = 12;
    // The weekday is the clock's to work out.
    return t;
}

// The words of a command's arguments.
std::vector<std::string> wordsOf(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// A whole word in decimal, with a sign at most: "300x", "0x10" and "" are no numbers.
std::optional<long> number(const std::string& word)
{
    long value = 0;
    const char* end = word.data() + word.size();
    const auto [at, error] = std::from_chars(word.data(), end, value);
    if (word.empty() || error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

} // namespace

struct ScriptRun::Runner {
    Runner(const ProgramInfo& program, std::ostream& errors) : program(program), errors(errors) {}

    const ProgramInfo& program;
    std::ostream& errors;
    std::optional<desk::LocalTime> today;
    std::unique_ptr<desk::present::Headless> driver;
    int line = 0;
    long blocksBefore = 0; // the allocation seam's blocks held before the program started

    int fail(const std::string& message, int code = 2)
    {
        errors << "deskdrive: line " << line << ": " << message << "\n";
        return code;
    }

    bool ensureStarted()
    {
        if (driver)
            return true;
        blocksBefore = core::liveBlockCount();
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

    // `atOnce`: the input is given without waiting for the program, which takes it together
    // with the input of the lines after it at the next line that waits.
    int command(const std::string& verb, const std::string& rest, bool atOnce)
    {
        static const std::set<std::string> input = {"key",   "type",   "move",
                                                    "click", "dclick", "rclick"};
        if (atOnce && !input.contains(verb))
            return fail("& gives only key, type, move, click, dclick or rclick");
        const std::vector<std::string> args = wordsOf(rest);
        if (verb == "today") {
            if (driver)
                return fail("today must come before start");
            today = args.size() == 1 ? parseDate(args[0]) : std::nullopt;
            return today ? 0 : fail("today wants a real date as YYYY-MM-DD, years 1 to 9999");
        }
        if (!ensureStarted())
            return fail("the program does not become idle", 3);
        if (verb == "start")
            return 0;
        if (verb == "wait") {
            const std::optional<long> ms = args.size() == 1 ? number(args[0]) : std::nullopt;
            if (!ms || *ms < 0)
                return fail("wait wants a number of milliseconds");
            return driver->advance(*ms) ? 0 : fail("the program does not become idle", 3);
        }
        if (verb == "key") {
            auto press = args.size() == 1 ? parseKey(args[0]) : std::nullopt;
            if (!press)
                return fail("unknown key '" + rest + "'");
            driver->key(press->key, press->modifiers);
        } else if (verb == "type") {
            driver->type(rest);
        } else if (verb == "move" || verb == "click" || verb == "dclick" || verb == "rclick") {
            const std::optional<long> x = args.size() == 2 ? number(args[0]) : std::nullopt;
            const std::optional<long> y = args.size() == 2 ? number(args[1]) : std::nullopt;
            if (!x || !y || *x < INT_MIN || *x > INT_MAX || *y < INT_MIN || *y > INT_MAX)
                return fail(verb + " wants X and Y");
            const desk::Point at{int(*x), int(*y)};
            if (verb == "move")
                driver->move(at);
            else if (verb == "click")
                driver->click(at);
            else if (verb == "dclick")
                driver->doubleClick(at);
            else
                driver->click(at, desk::MouseButton::Right);
        } else if (verb == "shot" || verb == "dump") {
            std::string file = rest;
            file.erase(0, file.find_first_not_of(" \t"));
            if (file.empty())
                return fail(verb + " wants a file name");
            if (!driver->waitIdle())
                return fail("the program does not become idle", 3);
            std::string why;
            if (verb == "shot" && !driver->shot(file, why))
                return fail("cannot write " + file + ": " + why);
            if (verb == "dump") {
                std::ofstream out(file);
                out << driver->dump();
                // The bytes reach the file when it closes: a full disk shows only then.
                out.close();
                if (!out)
                    return fail("cannot write " + file);
            }
        } else if (verb == "quit") {
            return driver->quit() ? 0 : fail("the program did not end after quit", 3);
        } else {
            return fail("unknown command '" + verb + "'");
        }
        if (atOnce)
            return checkAlive();
        return driver->waitIdle() ? checkAlive() : fail("the program does not become idle", 3);
    }

    int next(std::string text)
    {
        ++line;
        // What follows the program's end is not run.
        if (driver && driver->finished())
            return 0;
        std::size_t start = text.find_first_not_of(" \t\r");
        bool atOnce = start != std::string::npos && text[start] == '&';
        if (atOnce) {
            text.erase(0, start + 1);
            start = text.find_first_not_of(" \t\r");
            if (start == std::string::npos)
                return fail("& gives only key, type, move, click, dclick or rclick");
        }
        if (auto hash = text.find('#');
            hash != std::string::npos && text.compare(start, 4, "type") != 0)
            text.erase(hash);
        start = text.find_first_not_of(" \t\r");
        if (start == std::string::npos)
            return 0;
        std::size_t end = text.find_first_of(" \t\r", start);
        std::string verb = text.substr(start, end - start);
        std::string rest = end == std::string::npos ? "" : text.substr(end + 1);
        while (!rest.empty() && (rest.back() == '\r'))
            rest.pop_back();
        return command(verb, rest, atOnce);
    }

    int finish()
    {
        ++line;
        if (!ensureStarted())
            return fail("the program does not become idle", 3);
        if (!driver->finished() && !driver->quit())
            return fail("the program did not end after quit", 3);
        if (int code = checkAlive(); code != 0)
            return code;
        // Whatever the program got from the seam it gives back before it ends.
        if (long held = core::liveBlockCount() - blocksBefore; held != 0)
            return fail(
                "the program ended holding " + std::to_string(held) + " blocks of its memory", 3);
        return 0;
    }
};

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

ScriptRun::ScriptRun(const ProgramInfo& program, std::ostream& errors)
    : runner_(std::make_unique<Runner>(program, errors))
{}

ScriptRun::~ScriptRun() = default;

int ScriptRun::line(const std::string& text)
{
    return runner_->next(text);
}

int ScriptRun::finish()
{
    return runner_->finish();
}

bool ScriptRun::programEnded() const
{
    return runner_->driver && runner_->driver->finished();
}

desk::present::Headless* ScriptRun::driver()
{
    return runner_->driver.get();
}

int runScript(const ProgramInfo& program, std::istream& script, std::ostream& errors)
{
    ScriptRun run(program, errors);
    for (std::string text; std::getline(script, text);)
        if (int code = run.line(text); code != 0)
            return code;
    if (script.bad()) {
        errors << "deskdrive: cannot read the script\n";
        return 2;
    }
    return run.finish();
}

} // namespace deskdrive
