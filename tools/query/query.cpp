/*
 * Turns a command line into a search, a table of values or a chart, and the outcome into an exit
 * status. runQuery looks at the first word itself, then lets CLI11 fill one argument struct for
 * each command and hands the struct of the parsed command to its run function, which reads dates,
 * people and sizes out of the text. What is refused on the way is thrown as a Refusal, caught in
 * runQuery and printed on the error stream. Search and values make their checks before the first
 * line of output, so a refusal there leaves no partial result. The last step is a flush, which
 * decides whether success may be reported.
 */
#include "tools/query/query.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calendar.h"
#include "core/cycles.h"
#include "core/search.h"
#include "tools/query/chart.h"

namespace query {

namespace {

using core::CalendarDate;
using core::SearchCriterion;

// The names of the criteria on the command line, by SearchCriterion value.
constexpr std::array<std::string_view, 5> kCriterionNames{"high", "high-low", "low", "low-high",
                                                          "none"};

// The help of --days states this number as well, so the two change together.
constexpr int kMaxDays = 100000;

// Said on the standard error as "wavelore-query: MESSAGE", with a pointer to the help when the
// command line was not understood; exit status 2, or 1 when memory ran out.
struct Refusal {
    std::string message;
    bool showUsage = false;
    int status = 2;
};

// YYYY-MM-DD, checked as the dialogs check a typed date.
CalendarDate parseDate(std::string_view text)
{
    if (std::optional<CalendarDate> date = core::parseIsoDate(text))
        return *date;
    throw Refusal{core::kInvalidDateText};
}

// A number on the command line is written in decimal, a sign at most before its digits, and
// is nothing but the number: CLI11 alone would read an empty value as 0, "0x10" as 16 and
// "010" as 8. Leading zeros go before CLI11 sees the digits.
const CLI::Validator kDecimal(
    [](std::string& text) -> std::string {
        const std::size_t digitsFrom = text.starts_with('-') ? 1 : 0;
        // The first test catches a text without digits, empty or a lone minus. A plus sign counts
        // as a wrong character.
        if (text.size() == digitsFrom ||
            text.find_first_not_of("0123456789", digitsFrom) != std::string::npos)
            return "\"" + text + "\" is not a whole number in decimal";
        // With nothing but zeros the search finds no position, and the minimum keeps the last
        // character: "000" becomes "0", not an empty text. "-010" becomes "-10", the sign staying
        // in place.
        const std::size_t firstKept =
            std::min(text.find_first_not_of('0', digitsFrom), text.size() - 1);
        text.erase(digitsFrom, firstKept - digitsFrom);
        return {};
    },
    "");

struct PersonArgument {
    CalendarDate birth;
    // Physical, emotional, intellectual, in the order they are typed.
    std::array<SearchCriterion, 3> criteria;
};

// The position in the name table is the value of the criterion, so the table must keep the order
// of the enum. The match is exact: "High" is unknown.
std::optional<SearchCriterion> parseCriterion(std::string_view name)
{
    for (std::size_t i = 0; i < kCriterionNames.size(); ++i) {
        if (name == kCriterionNames[i])
            return static_cast<SearchCriterion>(i);
    }
    return std::nullopt;
}

// The parts are views into `text` and must not outlive it. Empty parts are kept, so n separators
// give n + 1 parts: "a,,b" gives three. parsePerson relies on that count to notice a missing or
// extra criterion.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator)) {
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    parts.push_back(text);
    return parts;
}

// YYYY-MM-DD:P,E,I.
PersonArgument parsePerson(std::string_view text)
{
    const std::size_t colon = text.find(':');
    // Without a colon there is nothing to split, and the count falls short of three.
    const auto names = split(colon == std::string_view::npos ? "" : text.substr(colon + 1), ',');
    PersonArgument person{};
    for (std::size_t cycle = 0; cycle < person.criteria.size(); ++cycle) {
        // The count is tested before names[cycle] is read, so a short list is refused on the first
        // pass and never read past its end.
        const auto criterion =
            names.size() == person.criteria.size() ? parseCriterion(names[cycle]) : std::nullopt;
        if (!criterion)
            throw Refusal{"a person is YYYY-MM-DD:P,E,I, each of P, E and I one of high, "
                          "high-low, low, low-high or none, not \"" +
                              std::string(text) + "\"",
                          true};
        person.criteria[cycle] = *criterion;
    }
    // A text without a colon was refused in the loop, so the position is a real one here. A person
    // in the wrong form is told so before the date is looked at.
    person.birth = parseDate(text.substr(0, colon));
    return person;
}

// Both bounds are allowed values. `what` begins the message, so it is written as the start of a
// sentence.
void checkRange(int value, int low, int high, const char* what)
{
    if (value < low || value > high)
        throw Refusal{std::string(what) + " must be " + std::to_string(low) + " to " +
                      std::to_string(high) + "."};
}

// Filled by CLI11. Dates and people stay text until runSearch parses them, so their errors are
// worded there.
struct SearchArguments {
    std::string start;
    int months = 0;
    int range = 0;
    std::vector<std::string> people;
    bool common = false;
};

// The offsets count days from `start`, so it must be the date the search was run with.
void printResult(std::ostream& out, CalendarDate start, core::DayOffsetList result)
{
    for (std::uint16_t offset : core::offsetsOf(result)) {
        if (!(out << core::formatResultDate(start, offset) << '\n'))
            return; // the standard output fails: the rest would go nowhere
    }
}

// Releases the table however the search ends.
struct TableHolder {
    // Null when the table could not be made: the holder takes it before runSearch tests it.
    core::SearchTable* table;
    ~TableHolder() { core::releaseTable(table); }
};

// Works in three stages: check all the arguments, search every person, then print. A refusal in
// either of the first two throws before anything is printed.
int runSearch(const SearchArguments& args, std::ostream& out)
{
    const CalendarDate start = parseDate(args.start);
    // The upper bound also keeps the months within std::int16_t, to which they are narrowed for
    // searchPerson.
    checkRange(args.months, 0, 999, "The months");
    checkRange(args.range, 0, 4, "The range");
    std::vector<PersonArgument> people;
    for (const std::string& text : args.people)
        people.push_back(parsePerson(text));
    if (args.common && people.size() < 2)
        throw Refusal{"--common needs two people or more."};

    TableHolder holder{core::createSearchTable(static_cast<std::int32_t>(people.size()))};
    core::SearchTable* table = holder.table;
    if (!table)
        throw Refusal{core::kSearchTableNoMemoryText, false, 1};
    // Rows keep the order of the command line, which the numbered headings below depend on.
    for (std::size_t row = 0; row < people.size(); ++row) {
        table->entries[row].birth = people[row].birth;
        table->entries[row].criteria = people[row].criteria;
    }
    // One person born after the start refuses the whole command, not just that person's row.
    for (int row = 0; row < table->count; ++row) {
        switch (core::searchPerson(*table, row, start, static_cast<std::int16_t>(args.months),
                                   args.range)) {
        case core::SearchOutcome::Done: break;
        case core::SearchOutcome::StartBeforeBirth: throw Refusal{core::kStartBeforeBirthText};
        case core::SearchOutcome::OutOfMemory: throw Refusal{core::kSearchNoMemoryText, false, 1};
        }
    }

    if (args.common) {
        if (core::searchCommon(*table, args.range) == core::SearchOutcome::OutOfMemory)
            throw Refusal{core::kSearchNoMemoryText, false, 1};
        // The row after the last person holds the common result, so entries has one row more than
        // count.
        printResult(out, start, table->entries[table->count].result);
    } else if (table->count == 1) {
        printResult(out, start, table->entries[0].result);
    } else {
        // With several people, each list gets a heading numbered from 1, printed even when the
        // person has no dates. A single person's list and the common list have none.
        for (int row = 0; row < table->count; ++row) {
            out << "# " << row + 1 << '\n';
            printResult(out, start, table->entries[row].result);
        }
    }
    return 0;
}

struct ValuesArguments {
    std::string birth;
    std::string from;
    int days = 0;
    bool csv = false;
};

// The zeros matter: year 2024, month 3, day 5 gives 2024-03-05, the same form that parseDate
// reads.
std::string isoDate(CalendarDate date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// Four decimals, and never "-0.0000" for a value that rounds to zero.
double fourDecimals(double value)
{
    const double rounded = std::round(value * 10000) / 10000;
    // Rounding keeps the sign of zero: -0.00003 becomes -0.3, then -0.0, which would print with
    // its minus. It compares equal to 0, so plain 0.0 is returned instead.
    return rounded == 0 ? 0.0 : rounded;
}

int runValues(const ValuesArguments& args, std::ostream& out)
{
    const CalendarDate birth = parseDate(args.birth);
    CalendarDate day = parseDate(args.from);
    // No day past the last one a date may have.
    const int daysLeft = core::dayNumber(core::kLastDate) - core::dayNumber(day) + 1;
    // The first day counts too: starting on the last date leaves one day, so 0 and 1 are accepted.
    // The message names whichever limit is the smaller.
    checkRange(args.days, 0, std::min(kMaxDays, daysLeft), "The days");
    // Written even for 0 days, so the result is still a table with its columns named.
    if (args.csv)
        out << "date,weekday,physical,emotional,intellectual\n";
    // A failed write ends the loop early; checkedOutput reports it afterwards.
    for (int i = 0; i < args.days && out; ++i, day = core::addDays(day, 1)) {
        // The weekday counts from 1, the table of names from 0.
        const char* weekday = core::kWeekdayNames[day.weekday - 1];
        char line[128];
        if (args.csv) {
            std::snprintf(line, sizeof line, "%s,%s", isoDate(day).c_str(), weekday);
            out << line;
            // The columns come in the order of kCycles, which the names in the header line must
            // match.
            for (const core::Cycle& cycle : core::kCycles) {
                const int phase = core::cyclePhase(birth, day, cycle);
                std::snprintf(line, sizeof line, ",%.4f",
                              fourDecimals(core::cycleValue(phase, cycle)));
                out << line;
            }
        } else {
            std::snprintf(line, sizeof line, "%s %s", isoDate(day).c_str(), weekday);
            out << line;
            for (const core::Cycle& cycle : core::kCycles) {
                const int phase = core::cyclePhase(birth, day, cycle);
                // The fixed widths line the days up: 0.5 takes a leading space to stand under
                // -0.5000. Unlike the CSV form, this one shows the phase too.
                std::snprintf(line, sizeof line, "  %s %3d %7.4f", cycle.name, phase,
                              fourDecimals(core::cycleValue(phase, cycle)));
                out << line;
            }
        }
        out << '\n';
    }
    return 0;
}

struct ChartArguments {
    std::string date;
    std::vector<std::string> people;
    // This default and the next one stand when their options are not given.
    std::string edition = "win32";
    std::string grid = "on";
    // Left empty when not given; the edition's own size is used then.
    std::string size;
    std::string out;
};

// NAME:YYYY-MM-DD; the name may hold colons of its own, the date holds none.
ChartPerson parseChartPerson(std::string_view text)
{
    const std::size_t colon = text.rfind(':');
    // A colon in first place means that no name was given. A name that tidies to nothing passes
    // here and is refused by writeChart.
    if (colon == std::string_view::npos || colon == 0)
        throw Refusal{"a person is NAME:YYYY-MM-DD, not \"" + std::string(text) + "\"", true};
    return {std::string(text.substr(0, colon)), parseDate(text.substr(colon + 1))};
}

// WIDTHxHEIGHT in decimal, each within the picture's bounds.
std::pair<int, int> parseSize(std::string_view text)
{
    // The help of --size states these bounds in words of its own and has to change with them.
    constexpr int kMinWidth = 200, kMinHeight = 150, kMaxSide = 4096;
    auto side = [](std::string_view digits) {
        int value = 0;
        for (char c : digits) {
            // The value is tested before a further digit is added, so it cannot pass 4096 * 10 + 9
            // = 40969, and no length of digits overflows it. For "99999" the fifth digit finds
            // 9999 and gives -1.
            if (c < '0' || c > '9' || value > kMaxSide)
                return -1;
            value = value * 10 + (c - '0');
        }
        return digits.empty() ? -1 : value;
    };
    // The first x divides the text. In "300x200x1" the second part still holds an x, which is no
    // digit, so the size is refused.
    const std::size_t x = text.find('x');
    const int width = x == std::string_view::npos ? -1 : side(text.substr(0, x));
    const int height = x == std::string_view::npos ? -1 : side(text.substr(x + 1));
    // A missing x or a bad number arrives as -1, below both minimums, so this one test covers
    // wrong form and wrong range alike.
    if (width < kMinWidth || height < kMinHeight || width > kMaxSide || height > kMaxSide)
        throw Refusal{"The size must be WIDTHxHEIGHT, from " + std::to_string(kMinWidth) + "x" +
                      std::to_string(kMinHeight) + " to " + std::to_string(kMaxSide) + "x" +
                      std::to_string(kMaxSide) + "."};
    return {width, height};
}

int runChart(const ChartArguments& args, std::ostream& out)
{
    ChartRequest request;
    // Any word but "pm" would mean Win32 here; the check on the option lets just the two names
    // through. The grid below works the same way.
    request.edition = args.edition == "pm" ? Edition::Pm : Edition::Win32;
    request.date = parseDate(args.date);
    for (const std::string& text : args.people)
        request.people.push_back(parseChartPerson(text));
    request.grid = args.grid == "on";
    if (!args.size.empty())
        request.size = parseSize(args.size);
    std::string why;
    // For the two failures writeChart leaves the message in `why`. A refusal exits with the
    // default status 2, while NoMemory leaves the switch for the throw with status 1.
    switch (writeChart(request, args.out, out, why)) {
    case ChartOutcome::Written: return 0;
    case ChartOutcome::Refused: throw Refusal{why};
    case ChartOutcome::NoMemory: break;
    }
    throw Refusal{why, false, 1};
}

// Every line of the help fits in 80 columns: CLI11 puts a description beside its option's
// name, from column kNameColumns on, and goes on at that column after a newline.
constexpr std::size_t kHelpColumns = 80;
// Sets both the formatter's column and the default width of folded, 80 - 30 = 50, so the two stay
// in step.
constexpr std::size_t kNameColumns = 30;

// The text broken into lines of at most `width` columns, at spaces.
std::string folded(std::string_view text, std::size_t width = kHelpColumns - kNameColumns)
{
    std::string lines;
    std::size_t lineLength = 0;
    for (std::string_view word : split(text, ' ')) {
        // The 1 is the space before the word: after 45 columns a word of 4 still fits in 50, a
        // word of 5 starts a new line. A word wider than the line is not cut but stands on a line
        // of its own.
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            lines += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            lines += ' ';
            ++lineLength;
        }
        lines += word;
        lineLength += word.size();
    }
    return lines;
}

// Must agree with the subcommands added in runQuery: a command missing here is refused before the
// parser sees it. The messages in commandMissing list the names again.
constexpr std::array<std::string_view, 3> kCommands{"search", "values", "chart"};

// What comes first on the command line when it is no command: nothing when it is one, or an
// option such as --help that the parser answers.
std::optional<Refusal> commandMissing(int argc, const char* const* argv)
{
    if (argc < 2)
        return Refusal{"a command is required: search, values or chart", true};
    const std::string_view first = argv[1];
    // Any word with a leading dash passes, known option or not, and is left to the parser.
    if (first.starts_with('-') ||
        std::find(kCommands.begin(), kCommands.end(), first) != kCommands.end())
        return std::nullopt;
    return Refusal{"unknown command \"" + std::string(first) +
                       "\"; the commands are search, values and chart",
                   true};
}

// The results reach the standard output when it is flushed at the latest; a full disk or a
// closed pipe shows there, and then nothing may claim that the command was done.
int checkedOutput(int status, std::ostream& out, std::ostream& err)
{
    // A stream that failed in an earlier write is still in its failed state, so that failure is
    // caught here as well.
    if (out.flush())
        return status;
    // Read before anything is written to `err`, since that writing may change errno. Where it is 0
    // the message goes without a reason.
    const int error = errno;
    err << "wavelore-query: cannot write the standard output";
    if (error != 0)
        err << ": " << std::strerror(error);
    err << '\n';
    return 1;
}

// The help of the command the line names, to point to after a refusal.
std::string helpCommand(const CLI::App& app)
{
    // Holds the commands parsed so far, so before the parse it is empty and the general help is
    // named.
    const std::vector<CLI::App*> named = app.get_subcommands();
    return named.empty() ? "wavelore-query --help"
                         : "wavelore-query " + named.front()->get_name() + " --help";
}

// Writes the message and gives back the refusal's status, for runQuery to return as its own.
int refuse(const Refusal& refusal, const CLI::App& app, std::ostream& err)
{
    err << "wavelore-query: " << refusal.message << '\n';
    if (refusal.showUsage)
        err << "See '" << helpCommand(app) << "'.\n";
    return refusal.status;
}

} // namespace

int runQuery(int argc, const char* const* argv, std::ostream& out, std::ostream& err)
{
    // The description stands on its own lines, not beside a name, so it is folded at the full
    // width.
    CLI::App app{folded("The important dates and the curve values of biorhythms.", kHelpColumns),
                 "wavelore-query"};
    // Exactly one command, which the choice after the parse relies on.
    app.require_subcommand(1);
    app.set_version_flag("--version", "wavelore-query " WAVELORE_VERSION,
                         "Print the version and exit");
    app.get_formatter()->column_width(kNameColumns);

    // CLI11 keeps references to the fields of this struct and the two like it, and writes to them
    // during the parse, so they must live until then.
    SearchArguments search;
    CLI::App* searchCommand = app.add_subcommand(
        "search", folded("Dates on which the chosen cycles are at a chosen point, for each person "
                         "or for all together. One line per date: MM/DD/YYYY and the weekday."));
    searchCommand->add_option("--start", search.start, "First day searched, YYYY-MM-DD")
        ->required();
    // transform and not check, because kDecimal changes the text: a check would drop the change,
    // and the leading zeros would reach CLI11. The range itself is checked in runSearch.
    searchCommand->add_option("--months", search.months, "Months covered, 0 to 999")
        ->required()
        ->transform(kDecimal);
    searchCommand
        ->add_option("--range", search.range,
                     folded("Days within which points fall together, 0 to 4"))
        ->required()
        ->transform(kDecimal);
    searchCommand
        ->add_option("--person", search.people,
                     folded("Birth date and the criteria of the Physical, Emotional and "
                            "Intellectual cycles: YYYY-MM-DD:P,E,I with each of high, high-low, "
                            "low, low-high, none"))
        ->required();
    searchCommand->add_flag("--common", search.common,
                            folded("Only the dates common to all people (two or more)"));

    ValuesArguments values;
    CLI::App* valuesCommand =
        app.add_subcommand("values", folded("Phase and value of each cycle, one line per day."));
    valuesCommand->add_option("--birth", values.birth, "Birth date, YYYY-MM-DD")->required();
    valuesCommand->add_option("--from", values.from, "First day, YYYY-MM-DD")->required();
    valuesCommand
        ->add_option("--days", values.days,
                     folded("Number of days, 0 to 100000, and none past 9999-12-31"))
        ->required()
        ->transform(kDecimal);
    valuesCommand->add_flag("--csv", values.csv,
                            folded("Comma-separated values with a header line"));

    ChartArguments chart;
    CLI::App* chartCommand = app.add_subcommand(
        "chart", folded("The chart as the program's window shows it for these people on this "
                        "date, written as a PNG picture."));
    chartCommand->add_option("--date", chart.date, "The chart's current date, YYYY-MM-DD")
        ->required();
    chartCommand
        ->add_option("--person", chart.people,
                     folded("A person's name and birth date, NAME:YYYY-MM-DD; give one for each "
                            "person, in the order they are added"))
        ->required();
    chartCommand
        ->add_option("--edition", chart.edition,
                     folded("The program whose chart it is: win32 (wavelore32) or pm (wavelore)"))
        ->check(CLI::IsMember({"win32", "pm"}));
    chartCommand->add_option("--grid", chart.grid, "The grid on or off (on)")
        ->check(CLI::IsMember({"on", "off"}));
    chartCommand->add_option("--size", chart.size,
                             folded("The chart's width and height in pixels, WIDTHxHEIGHT, from "
                                    "200x150 to 4096x4096 (as the program's window opens: "
                                    "880x552 for win32, 760x528 for pm)"));
    chartCommand
        ->add_option("--out", chart.out,
                     folded("The PNG file to write, or - for the standard output"))
        ->required();

    // Comes before the parse so that an unknown first word gets this message and not the parser's
    // own.
    if (std::optional<Refusal> refusal = commandMissing(argc, argv))
        return refuse(*refusal, app, err);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 throws for --help and --version too, with exit code 0. app.exit prints their text
        // to `out` first, and the flush is then checked as for any result.
        if (e.get_exit_code() == 0) // the help of a command, or the version
            return checkedOutput(app.exit(e, out, err), out, err);
        // Other parse errors end with status 2, whatever exit code CLI11 gives them.
        return refuse({e.what(), true}, app, err);
    }

    try {
        int status = 0;
        // One command was parsed, so when it is neither search nor chart it is values.
        if (searchCommand->parsed())
            status = runSearch(search, out);
        else if (chartCommand->parsed())
            status = runChart(chart, out);
        else
            status = runValues(values, out);
        return checkedOutput(status, out, err);
    } catch (const Refusal& refusal) {
        return refuse(refusal, app, err);
    }
}

} // namespace query
