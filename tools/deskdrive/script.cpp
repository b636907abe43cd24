/*
 * Runs a script of one-line commands against a program on a headless desk. runScript reads lines
 * of bounded length and hands each to a ScriptRun, whose Runner strips the comment, splits off the
 * verb and turns it into a call on the driver, mostly waiting for the program to be idle before
 * the next line. The driver is made by the first command that needs it, so the date has to be set
 * before that. Zero means carry on, and the first other code ends the script. After the last line,
 * finish closes the program and checks how it ended.
 */
#include "tools/deskdrive/script.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdint>
#include <istream>
#include <ostream>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include <unistd.h>

#include "core/allocation.h"
#include "core/calendar.h"
#include "desk/present/headless.h"
#include "desk/raster/replace_file.h"

namespace deskdrive {

namespace {

// The names are in lower case because parseKey lowers its input before looking here. Letters,
// digits and F1 to F12 are worked out there without the table.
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
    // The cast matters: tolower is undefined for a negative char, which a byte above 127 can be.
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
    // from_chars skips no spaces and reports a value too big for a long as an error. It stops
    // without error at the x of "300x", so the end position is checked as well.
    const auto [at, error] = std::from_chars(word.data(), end, value);
    if (word.empty() || error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

enum class LineRead : std::uint8_t { Line, End, TooLong };

// The next line of a script, without its newline; a line that goes on past kLongestLine is
// not read further, so that an endless one (a device as the script) takes no more memory.
LineRead readLine(std::istream& in, std::string& text)
{
    text.clear();
    // Bytes are taken straight from the buffer, which does not touch the stream's state, so the
    // end of the input is recorded by hand below.
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr || !in.good())
        return LineRead::End;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            // A last line without a newline still counts: "quit" at the very end is returned as a
            // line, and the next call sees the stream is no longer good and returns End.
            return text.empty() ? LineRead::End : LineRead::Line;
        }
        if (c == '\n')
            return LineRead::Line;
        // Tested after the newline, so a line of exactly kLongestLine bytes is still accepted; one
        // more byte is refused.
        if (text.size() == kLongestLine)
            return LineRead::TooLong;
        text += char(c);
    }
}

} // namespace

// The state of one script run. It keeps references to the program's table entry and the error
// stream, so both must outlive it.
struct ScriptRun::Runner {
    Runner(const ProgramInfo& program, std::ostream& errors, std::chrono::milliseconds patience)
        : program(program), errors(errors), patience(patience)
    {}

    ~Runner()
    {
        // A program that stopped answering would go on using the desk freed under it, and
        // then what the process frees on its way out: the message is out, so leave now.
        if (stuck && driver && !driver->finished()) {
            // _exit flushes no streams, so the message has to be pushed out by hand first.
            errors.flush();
            _exit(3);
        }
    }

    const ProgramInfo& program;
    std::ostream& errors;
    const std::chrono::milliseconds patience;
    // Set by the today command and read once, when the driver is made; empty when the script names
    // no date.
    std::optional<desk::LocalTime> today;
    std::unique_ptr<desk::present::Headless> driver;
    // Counted from 1 by next. finish counts one more, so its messages name the line after the last
    // one.
    int line = 0;
    long blocksBefore = 0; // the allocation seam's blocks held before the program started
    bool stuck = false;    // the program did not become idle, or did not end, when asked

    // Code 2 is for a line refused; callers pass 3 when the program itself failed.
    int fail(const std::string& message, int code = 2)
    {
        errors << "deskdrive: line " << line << ": " << message << "\n";
        return code;
    }
    int notIdle()
    {
        stuck = true;
        return fail("the program does not become idle", 3);
    }
    int notEnded()
    {
        stuck = true;
        return fail("the program did not end after quit", 3);
    }

    // Makes the driver and starts the program on the first call, then waits for it to settle;
    // later calls return true at once. The block count is taken before either exists, so that
    // finish can tell what was left behind.
    bool ensureStarted()
    {
        if (driver)
            return true;
        blocksBefore = core::liveBlockCount();
        driver = std::make_unique<desk::present::Headless>(today);
        driver->start(program.entry);
        return driver->waitIdle(patience);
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
            // A wrong number of words and an unreal date both leave this empty and get the same
            // message. Before the start a later today replaces an earlier one.
            today = args.size() == 1 ? parseDate(args[0]) : std::nullopt;
            return today ? 0 : fail("today wants a real date as YYYY-MM-DD, years 1 to 9999");
        }
        // Any verb from here on starts the program, even an unknown one, as that is refused only
        // at the end of the chain. start itself has nothing more to do.
        if (!ensureStarted())
            return notIdle();
        if (verb == "start")
            return 0;
        if (verb == "wait") {
            const std::optional<long> ms = args.size() == 1 ? number(args[0]) : std::nullopt;
            if (!ms || *ms < 0 || *ms > kLongestWait)
                return fail("wait wants a number of milliseconds, 0 to " +
                            std::to_string(kLongestWait) + " (a day)");
            return driver->advance(*ms, patience) ? 0 : notIdle();
        }
        if (verb == "key") {
            auto press = args.size() == 1 ? parseKey(args[0]) : std::nullopt;
            if (!press)
                return fail("unknown key '" + rest + "'");
            driver->key(press->key, press->modifiers);
        } else if (verb == "type") {
            // Takes the raw text and not the split words, so spaces inside it survive: "type a  b"
            // types both spaces.
            driver->type(rest);
        } else if (verb == "move" || verb == "click" || verb == "dclick" || verb == "rclick") {
            const std::optional<long> x = args.size() == 2 ? number(args[0]) : std::nullopt;
            const std::optional<long> y = args.size() == 2 ? number(args[1]) : std::nullopt;
            // Compared as long before the narrowing to int, so a coordinate too big is refused and
            // not wrapped round. Negative ones are allowed.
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
            // The raw text again, so a file name may contain spaces; only the blanks before it are
            // cut.
            std::string file = rest;
            file.erase(0, file.find_first_not_of(" \t"));
            if (file.empty())
                return fail(verb + " wants a file name");
            // Earlier lines given with & may still be waiting to be handled, and the picture or
            // dump must show their effect.
            if (!driver->waitIdle(patience))
                return notIdle();
            std::string why;
            if (verb == "shot" && !driver->shot(file, why))
                return fail("cannot write " + file + ": " + why);
            if (verb == "dump" && !desk::replaceFile(file, driver->dump(), why))
                return fail("cannot write " + file + ": " + why);
        } else if (verb == "quit") {
            return driver->quit(patience) ? 0 : notEnded();
        } else {
            return fail("unknown command '" + verb + "'");
        }
        // Without a wait, only a crash that has already shown itself can be reported here.
        if (atOnce)
            return checkAlive();
        // The crash check comes after the wait, since the input just given may be what brings the
        // program down.
        return driver->waitIdle(patience) ? checkAlive() : notIdle();
    }

    // Takes one raw line apart. "  & click 10 20 # go" loses its &, then its comment, and becomes
    // the verb "click" with the rest "10 20 " and atOnce set. Blank and comment lines return 0
    // without starting the program, but are still counted.
    int next(std::string text)
    {
        ++line;
        std::size_t start = text.find_first_not_of(" \t\r");
        bool atOnce = start != std::string::npos && text[start] == '&';
        if (atOnce) {
            text.erase(0, start + 1);
            start = text.find_first_not_of(" \t\r");
            if (start == std::string::npos)
                return fail("& gives only key, type, move, click, dclick or rclick");
        }
        // A line that begins with type keeps its #, so "type #5" types "#5". The verb is not split
        // off yet, hence the comparison on the text itself.
        if (auto hash = text.find('#');
            hash != std::string::npos && text.compare(start, 4, "type") != 0)
            text.erase(hash);
        start = text.find_first_not_of(" \t\r");
        if (start == std::string::npos)
            return 0;
        std::size_t end = text.find_first_of(" \t\r", start);
        std::string verb = text.substr(start, end - start);
        // Just one separator is dropped, so a second space after type belongs to the typed text.
        std::string rest = end == std::string::npos ? "" : text.substr(end + 1);
        // A script with Windows line endings leaves a carriage return here, which would otherwise
        // be typed or end up in a file name.
        while (!rest.empty() && (rest.back() == '\r'))
            rest.pop_back();
        // Nothing can run once the program has ended but a quit, which has nothing left to do.
        if (driver && driver->finished())
            return verb == "quit" && !atOnce ? 0
                                             : fail(verb + " cannot run: the program has ended");
        return command(verb, rest, atOnce);
    }

    // Starts the program even when no line did, so an empty script still checks that it opens and
    // closes. The crash check comes before the memory check, as a crashed program had no chance to
    // give its blocks back.
    int finish()
    {
        ++line;
        if (!ensureStarted())
            return notIdle();
        if (!driver->finished() && !driver->quit(patience))
            return notEnded();
        if (int code = checkAlive(); code != 0)
            return code;
        // Whatever the program got from the seam it gives back before it ends.
        if (long held = core::liveBlockCount() - blocksBefore; held != 0)
            return fail(
                "the program ended holding " + std::to_string(held) + " blocks of its memory", 3);
        return 0;
    }
};

// Peels modifiers off the front in any order, then looks at what is left: "Ctrl+Shift+F5" gives
// both modifiers and function key 5. A repeated modifier changes nothing, and "ctrl+" alone leaves
// an empty name, which is refused.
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
        // Comparing with the number written back refuses other spellings: "f05" reads as 5, but
        // "05" is not "5". "f1x" fails the same way.
        if (n < 1 || n > 12 || name.substr(1) != std::to_string(n))
            return std::nullopt;
        press.key = desk::functionKey(n);
    } else {
        // With no match the key stays None, which the check below turns into nothing.
        for (auto [n, k] : kNamedKeys)
            if (n == name)
                press.key = k;
    }
    if (press.key == desk::Key::None)
        return std::nullopt;
    return press;
}

ScriptRun::ScriptRun(const ProgramInfo& program, std::ostream& errors,
                     std::chrono::milliseconds patience)
    : runner_(std::make_unique<Runner>(program, errors, patience))
{}

// Defined here because unique_ptr can only delete a Runner where its type is complete.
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
    // False, too, while the program has not been started.
    return runner_->driver && runner_->driver->finished();
}

desk::present::Headless* ScriptRun::driver()
{
    return runner_->driver.get();
}

int runScript(const ProgramInfo& program, std::istream& script, std::ostream& errors,
              std::chrono::milliseconds patience)
{
    ScriptRun run(program, errors, patience);
    std::string text;
    // Counts in step with the Runner's own line, which cannot be used for a line too long as that
    // line never reaches it.
    for (int number = 1;; ++number) {
        const LineRead read = readLine(script, text);
        if (read == LineRead::TooLong) {
            errors << "deskdrive: line " << number << ": longer than " << kLongestLine
                   << " bytes\n";
            return 2;
        }
        if (read == LineRead::End)
            break;
        if (int code = run.line(text); code != 0)
            return code;
    }
    // readLine gives End for a failed stream as well as a finished one, so the two are told apart
    // here, before finish treats the script as complete.
    if (script.bad()) {
        errors << "deskdrive: cannot read the script\n";
        return 2;
    }
    return run.finish();
}

} // namespace deskdrive
