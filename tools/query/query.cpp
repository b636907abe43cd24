#include "tools/query/query.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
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

constexpr int kMaxDays = 100000;

// A refusal the command reports with exit status 2, with the usage when the command line was
// not understood.
struct Refusal {
    std::string message;
    bool showUsage = false;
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
        if (text.size() == digitsFrom ||
            text.find_first_not_of("0123456789", digitsFrom) != std::string::npos)
            return "\"" + text + "\" is not a whole number in decimal";
        const std::size_t firstKept =
            std::min(text.find_first_not_of('0', digitsFrom), text.size() - 1);
        text.erase(digitsFrom, firstKept - digitsFrom);
        return {};
    },
    "");

struct PersonArgument {
    CalendarDate birth;
    std::array<SearchCriterion, 3> criteria;
};

std::optional<SearchCriterion> parseCriterion(std::string_view name)
{
    for (std::size_t i = 0; i < kCriterionNames.size(); ++i) {
        if (name == kCriterionNames[i])
            return static_cast<SearchCriterion>(i);
    }
    return std::nullopt;
}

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
    const auto names = split(colon == std::string_view::npos ? "" : text.substr(colon + 1), ',');
    PersonArgument person{};
    for (std::size_t cycle = 0; cycle < person.criteria.size(); ++cycle) {
        const auto criterion =
            names.size() == person.criteria.size() ? parseCriterion(names[cycle]) : std::nullopt;
        if (!criterion)
            throw Refusal{"wavelore-query: a person is YYYY-MM-DD:P,E,I, each of P, E and I one "
                          "of high, high-low, low, low-high or none, not \"" +
                              std::string(text) + "\"",
                          true};
        person.criteria[cycle] = *criterion;
    }
    person.birth = parseDate(text.substr(0, colon));
    return person;
}

void checkRange(int value, int low, int high, const char* what)
{
    if (value < low || value > high)
        throw Refusal{std::string(what) + " must be " + std::to_string(low) + " to " +
                      std::to_string(high) + "."};
}

struct SearchArguments {
    std::string start;
    int months = 0;
    int range = 0;
    std::vector<std::string> people;
    bool common = false;
};

void printResult(std::ostream& out, CalendarDate start, core::DayOffsetList result)
{
    for (std::uint16_t offset : core::offsetsOf(result))
        out << core::formatResultDate(start, offset) << '\n';
}

// Releases the table however the search ends.
struct TableHolder {
    core::SearchTable* table;
    ~TableHolder() { core::releaseTable(table); }
};

int runSearch(const SearchArguments& args, std::ostream& out, std::ostream& err)
{
    const CalendarDate start = parseDate(args.start);
    checkRange(args.months, 0, 999, "The months");
    checkRange(args.range, 0, 4, "The range");
    std::vector<PersonArgument> people;
    for (const std::string& text : args.people)
        people.push_back(parsePerson(text));
    if (args.common && people.size() < 2)
        throw Refusal{"--common needs two people or more."};

    TableHolder holder{core::createSearchTable(static_cast<std::int32_t>(people.size()))};
    core::SearchTable* table = holder.table;
    if (!table) {
        err << core::kSearchTableNoMemoryText << '\n';
        return 1;
    }
    for (std::size_t row = 0; row < people.size(); ++row) {
        table->entries[row].birth = people[row].birth;
        table->entries[row].criteria = people[row].criteria;
    }
    for (int row = 0; row < table->count; ++row) {
        switch (core::searchPerson(*table, row, start, static_cast<std::int16_t>(args.months),
                                   args.range)) {
        case core::SearchOutcome::Done: break;
        case core::SearchOutcome::StartBeforeBirth: throw Refusal{core::kStartBeforeBirthText};
        case core::SearchOutcome::OutOfMemory: err << core::kSearchNoMemoryText << '\n'; return 1;
        }
    }

    if (args.common) {
        if (core::searchCommon(*table, args.range) == core::SearchOutcome::OutOfMemory) {
            err << core::kSearchNoMemoryText << '\n';
            return 1;
        }
        printResult(out, start, table->entries[table->count].result);
    } else if (table->count == 1) {
        printResult(out, start, table->entries[0].result);
    } else {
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
    return rounded == 0 ? 0.0 : rounded;
}

int runValues(const ValuesArguments& args, std::ostream& out)
{
    const CalendarDate birth = parseDate(args.birth);
    CalendarDate day = parseDate(args.from);
    // No day past the last one a date may have.
    const int daysLeft = core::dayNumber(core::kLastDate) - core::dayNumber(day) + 1;
    checkRange(args.days, 0, std::min(kMaxDays, daysLeft), "The days");
    if (args.csv)
        out << "date,weekday,physical,emotional,intellectual\n";
    for (int i = 0; i < args.days; ++i, day = core::addDays(day, 1)) {
        const char* weekday = core::kWeekdayNames[day.weekday - 1];
        char line[128];
        if (args.csv) {
            std::snprintf(line, sizeof line, "%s,%s", isoDate(day).c_str(), weekday);
            out << line;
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
    std::string edition = "win32";
    std::string grid = "on";
    std::string size;
    std::string out;
};

// NAME:YYYY-MM-DD; the name may hold colons of its own, the date holds none.
ChartPerson parseChartPerson(std::string_view text)
{
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0)
        throw Refusal{
            "wavelore-query: a person is NAME:YYYY-MM-DD, not \"" + std::string(text) + "\"", true};
    return {std::string(text.substr(0, colon)), parseDate(text.substr(colon + 1))};
}

// WIDTHxHEIGHT in decimal, each within the picture's bounds.
std::pair<int, int> parseSize(std::string_view text)
{
    constexpr int kMinWidth = 200, kMinHeight = 150, kMaxSide = 4096;
    auto side = [](std::string_view digits) {
        int value = 0;
        for (char c : digits) {
            if (c < '0' || c > '9' || value > kMaxSide)
                return -1;
            value = value * 10 + (c - '0');
        }
        return digits.empty() ? -1 : value;
    };
    const std::size_t x = text.find('x');
    const int width = x == std::string_view::npos ? -1 : side(text.substr(0, x));
    const int height = x == std::string_view::npos ? -1 : side(text.substr(x + 1));
    if (width < kMinWidth || height < kMinHeight || width > kMaxSide || height > kMaxSide)
        throw Refusal{"The size must be WIDTHxHEIGHT, from " + std::to_string(kMinWidth) + "x" +
                      std::to_string(kMinHeight) + " to " + std::to_string(kMaxSide) + "x" +
                      std::to_string(kMaxSide) + "."};
    return {width, height};
}

int runChart(const ChartArguments& args, std::ostream& err)
{
    ChartRequest request;
    request.edition = args.edition == "pm" ? Edition::Pm : Edition::Win32;
    request.date = parseDate(args.date);
    for (const std::string& text : args.people)
        request.people.push_back(parseChartPerson(text));
    request.grid = args.grid == "on";
    if (!args.size.empty())
        request.size = parseSize(args.size);
    switch (writeChart(request, args.out, err)) {
    case ChartOutcome::Written: return 0;
    case ChartOutcome::Refused: return 2;
    case ChartOutcome::NoMemory: return 1;
    }
    return 1;
}

} // namespace

int runQuery(int argc, const char* const* argv, std::ostream& out, std::ostream& err)
{
    CLI::App app{"The important dates and the curve values of biorhythms.", "wavelore-query"};
    app.require_subcommand(1);
    app.failure_message(CLI::FailureMessage::help);

    SearchArguments search;
    CLI::App* searchCommand = app.add_subcommand(
        "search", "Dates on which the chosen cycles are at a chosen point, for each person or "
                  "for all together. One line per date: MM/DD/YYYY and the weekday.");
    searchCommand->add_option("--start", search.start, "First day searched, YYYY-MM-DD")
        ->required();
    searchCommand->add_option("--months", search.months, "Months covered, 0 to 999")
        ->required()
        ->transform(kDecimal);
    searchCommand
        ->add_option("--range", search.range, "Days within which points fall together, 0 to 4")
        ->required()
        ->transform(kDecimal);
    searchCommand
        ->add_option("--person", search.people,
                     "Birth date and the criteria of the Physical, Emotional and Intellectual "
                     "cycles: YYYY-MM-DD:P,E,I with each of high, high-low, low, low-high, none")
        ->required();
    searchCommand->add_flag("--common", search.common,
                            "Only the dates common to all people (two or more)");

    ValuesArguments values;
    CLI::App* valuesCommand =
        app.add_subcommand("values", "Phase and value of each cycle, one line per day.");
    valuesCommand->add_option("--birth", values.birth, "Birth date, YYYY-MM-DD")->required();
    valuesCommand->add_option("--from", values.from, "First day, YYYY-MM-DD")->required();
    valuesCommand->add_option("--days", values.days, "Number of days, 0 to 100000")
        ->required()
        ->transform(kDecimal);
    valuesCommand->add_flag("--csv", values.csv, "Comma-separated values with a header line");

    ChartArguments chart;
    CLI::App* chartCommand = app.add_subcommand(
        "chart", "The chart as the program's window shows it for these people on this date, "
                 "written as a PNG picture.");
    chartCommand->add_option("--date", chart.date, "The chart's current date, YYYY-MM-DD")
        ->required();
    chartCommand
        ->add_option("--person", chart.people,
                     "A person's name and birth date, NAME:YYYY-MM-DD; give one for each person, "
                     "in the order they are added")
        ->required();
    chartCommand
        ->add_option("--edition", chart.edition,
                     "The program whose chart it is: win32 (wavelore32) or pm (wavelore)")
        ->check(CLI::IsMember({"win32", "pm"}));
    chartCommand->add_option("--grid", chart.grid, "The grid on or off (on)")
        ->check(CLI::IsMember({"on", "off"}));
    chartCommand->add_option("--size", chart.size,
                             "The chart's width and height in pixels, WIDTHxHEIGHT, from 200x150 "
                             "to 4096x4096 (as the program's window opens: 880x552 for win32, "
                             "760x530 for pm)");
    chartCommand->add_option("--out", chart.out, "The PNG file to write")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e, out, err);
        return status == 0 ? 0 : 2;
    }

    try {
        if (searchCommand->parsed())
            return runSearch(search, out, err);
        if (chartCommand->parsed())
            return runChart(chart, err);
        return runValues(values, out);
    } catch (const Refusal& refusal) {
        err << refusal.message << '\n';
        if (refusal.showUsage)
            err << '\n' << app.help();
        return 2;
    }
}

} // namespace query
