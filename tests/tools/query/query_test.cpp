// The wavelore-query command: what it prints and how it refuses.

#include "tests/tools/query/run_query.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

using querytest::Outcome;
using querytest::runCommand;

// Text without a newline comes back whole, because find gives npos and substr then runs to the
// end. A leading newline gives an empty string.
std::string firstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

} // namespace

// Each --person value is a birth date, a colon and one wish per cycle in the order Physical,
// Emotional, Intellectual. The expected dates follow from cycles of 23, 28 and 33 days, whose tops
// lie a quarter of the way in, at days 5.75, 7 and 8.25.
TEST(QuerySearch, OnePersonPrintsItsResultLinesAndNothingElse)
{
    // 7 January 1997 is day 372 of this life. 372 mod 23, 28 and 33 gives phases 4, 8 and 9, each
    // within three days of its top.
    Outcome run = runCommand({"search", "--start", "1996-04-26", "--months", "12", "--range", "3",
                              "--person", "1996-01-01:high,high,high"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "01/07/1997  Tue\n");
    EXPECT_EQ(run.err, "");

    // Born on the start date: the three tops meet once, 7 days on.
    run = runCommand({"search", "--start", "1996-01-01", "--months", "12", "--range", "3",
                      "--person", "1996-01-01:high,high,high"});
    // Days 5 to 9 all lie within three days of the three tops, yet one line is expected for the
    // whole cluster and not one for each day.
    EXPECT_EQ(run.out, "01/08/1996  Mon\n");

    // low-high asks for the upward crossing of zero, which falls on birth plus a multiple of 23
    // days: 31 December + 23 is 23 January, + 46 is 15 February. The second date lies beyond 1
    // February, so a limit of start plus one calendar month would lose it.
    run = runCommand({"search", "--start", "1996-01-01", "--months", "1", "--range", "0",
                      "--person", "1995-12-31:low-high,none,none"});
    EXPECT_EQ(run.out, "01/23/1996  Tue\n02/15/1996  Thu\n");

    // Asking nothing of any cycle is a valid search with no results. It must end with status 0 and
    // an empty output, not with a refusal.
    run = runCommand({"search", "--start", "1996-01-01", "--months", "12", "--range", "3",
                      "--person", "1996-01-01:none,none,none"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
}

// With two people the output gets a "# n" heading before each list, numbered in the order of the
// --person options. With --common there are no headings, just one list of shared dates.
TEST(QuerySearch, SeveralPeopleAreNumberedAndCommonPrintsOnlyWhatTheyShare)
{
    // The order of these elements matters: the test later overwrites element 6, the value of
    // --range, by its index.
    const std::vector<std::string> twoPeople = {"search",
                                                "--start",
                                                "1996-01-01",
                                                "--months",
                                                "2",
                                                "--range",
                                                "0",
                                                "--person",
                                                "1996-01-01:high,none,none",
                                                "--person",
                                                "1995-12-31:high,none,none"};
    Outcome run = runCommand(twoPeople);
    EXPECT_EQ(run.status, 0);
    // At range 0 a Physical top prints as day 6 of the cycle, then each 23 days: born on 1 January
    // gives 7 January, 30 January and 22 February. The second person is one day older, so each of
    // those dates comes one day earlier.
    EXPECT_EQ(run.out, "# 1\n01/07/1996  Sun\n01/30/1996  Tue\n02/22/1996  Thu\n"
                       "# 2\n01/06/1996  Sat\n01/29/1996  Mon\n02/21/1996  Wed\n");

    std::vector<std::string> common = twoPeople;
    common.push_back("--common");
    EXPECT_EQ(runCommand(common).out, ""); // a day apart and no tolerance

    // Element 6 is the value after --range. A tolerance of one day is just enough to bridge the
    // day between the two births.
    common[6] = "1";
    run = runCommand(common);
    EXPECT_EQ(run.status, 0);
    // 02/22 finds nothing at or after it in the second list, and so ends the walk.
    EXPECT_EQ(run.out, "01/06/1996  Sat\n01/29/1996  Mon\n");
}

// These command lines are well formed but ask for something outside the limits. Standard error
// must then hold the one message line alone, without the pointer to the help that a command line
// not understood gets.
TEST(QuerySearch, RefusalsSayWhyAndExitWithTwo)
{
    const std::string person = "1996-01-01:high,high,high";
    // A row holds the arguments and the bare message; the loop adds the program's name and the
    // newline. Among the rows, 1900-02-29 is refused because 1900 divides by 100 but not by 400
    // and so is no leap year, and -1 is read as a number and then refused by its limit, unlike the
    // malformed numbers tested further down.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"search", "--start", "1996-02-30", "--months", "12", "--range", "3", "--person", person},
         "Invalid date, please try again."},
        {{"search", "--start", "0-01-01", "--months", "12", "--range", "3", "--person", person},
         "Invalid date, please try again."},
        {{"search", "--start", "26.4.1996", "--months", "12", "--range", "3", "--person", person},
         "Invalid date, please try again."},
        {{"search", "--start", "1996-01-01", "--months", "12", "--range", "3", "--person",
          "1900-02-29:high,low,none"},
         "Invalid date, please try again."},
        {{"search", "--start", "1995-12-31", "--months", "12", "--range", "3", "--person", person},
         "Start date cannot be earlier than birthday, please try again."},
        {{"search", "--start", "1996-01-01", "--months", "1000", "--range", "3", "--person",
          person},
         "The months must be 0 to 999."},
        {{"search", "--start", "1996-01-01", "--months", "-1", "--range", "3", "--person", person},
         "The months must be 0 to 999."},
        {{"search", "--start", "1996-01-01", "--months", "12", "--range", "5", "--person", person},
         "The range must be 0 to 4."},
        {{"search", "--start", "1996-01-01", "--months", "12", "--range", "3", "--person", person,
          "--common"},
         "--common needs two people or more."},
        {{"values", "--birth", "1996-13-01", "--from", "1996-01-01", "--days", "3"},
         "Invalid date, please try again."},
        {{"values", "--birth", "1996-01-01", "--from", "1996-01-01", "--days", "-3"},
         "The days must be 0 to 100000."},
    };
    for (const Case& c : cases) {
        const Outcome run = runCommand(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        // Equality over the whole text, not a search within it, is what shows that no second line
        // follows the message.
        EXPECT_EQ(run.err, "wavelore-query: " + c.message + "\n");
        EXPECT_EQ(run.out, "");
    }
}

// The same bad dates go through each place where a date is accepted, so that search and values
// cannot come to differ in what they take for a date.
TEST(QuerySearch, ADateIsExactlyYearMonthDayOfARealDayInYears1To9999)
{
    // The strings cover missing digits, a two-digit year, years just outside both ends, a day
    // February lacks, trailing and leading characters, and nothing at all.
    for (const std::string date : {"2000-2-3", "96-04-26", "0000-01-01", "10000-01-01",
                                   "2000-02-30", "1996-04-26x", " 1996-04-26", ""}) {
        // The other arguments of each command are valid, so the date under test is the one
        // possible cause of the refusal. The companion birthday is 0001-01-01, the earliest day
        // accepted, so that no start date can be refused for lying before it.
        const std::vector<std::vector<std::string>> commands = {
            {"search", "--start", date, "--months", "1", "--range", "0", "--person",
             "0001-01-01:high,none,none"},
            {"search", "--start", "1996-01-01", "--months", "1", "--range", "0", "--person",
             date + ":high,none,none"},
            {"values", "--birth", date, "--from", "1996-01-01", "--days", "1"},
            {"values", "--birth", "0001-01-01", "--from", date, "--days", "1"},
        };
        for (const auto& args : commands) {
            const Outcome run = runCommand(args);
            // The date is quoted in the failure text because one of them is empty and another
            // starts with a blank.
            EXPECT_EQ(run.status, 2) << '"' << date << '"';
            EXPECT_EQ(run.err, "wavelore-query: Invalid date, please try again.\n")
                << '"' << date << '"';
            EXPECT_EQ(run.out, "");
        }
    }
    // The ends of the range are real days.
    EXPECT_EQ(runCommand({"values", "--birth", "0001-01-01", "--from", "9999-12-31", "--days", "1",
                          "--csv"})
                  .status,
              0);
}

// Both commands meet the end of the calendar in different ways: search stops there quietly and
// succeeds, while values refuses a count of days that would run over it.
TEST(QuerySearch, NoDateIsPrintedPastTheLastDayOfTheYear9999)
{
    // 999 months from 9990 would reach some 83 years on, far past the last date that can be
    // printed. The search must end early without an error.
    Outcome run = runCommand({"search", "--start", "9990-01-01", "--months", "999", "--range", "3",
                              "--person", "1971-06-03:high,none,none"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Ten years of Physical tops, the last on 21 December 9999, and nothing else said.
    ASSERT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 159);
    // The next top would come 23 days later, on 13 January 10000. The newline in front makes the
    // match a whole line, and the count asserted before it guarantees far more than the 40
    // characters that the failure text cuts from the end.
    EXPECT_TRUE(run.out.ends_with("\n12/21/9999  Tue\n")) << run.out.substr(run.out.size() - 40);

    run = runCommand(
        {"values", "--birth", "9999-12-01", "--from", "9999-12-30", "--days", "2", "--csv"});
    EXPECT_EQ(run.status, 0);
    // 31 December is day 30 of this life, so the phases are 7, 2 and 30. For example, the sine of
    // 2 pi * 7 / 23 is 0.9423.
    EXPECT_TRUE(run.out.ends_with("\n9999-12-31,Fri,0.9423,0.4339,-0.5406\n")) << run.out;
    run = runCommand({"values", "--birth", "9999-12-01", "--from", "9999-12-30", "--days", "3"});
    EXPECT_EQ(run.status, 2);
    // The upper limit in the message is worked out from the start date: from 30 December 9999 two
    // days remain, so 2 stands where 100000 stands for an early date.
    EXPECT_EQ(run.err, "wavelore-query: The days must be 0 to 2.\n");
    EXPECT_EQ(run.out, "");
}

// Malformed numbers are refused as a command line not understood, with the pointer to the help,
// before any limit is considered. The last check guards against octal: 010 read as 8 would print
// two lines fewer than 10.
TEST(QuerySearch, ANumberIsWrittenInDecimalAndNothingElse)
{
    for (const std::string number : {"", "0x10", "010x", "12abc", " 12", "12 ", "+3", "1e2", "-"}) {
        // The same text is tried as the months, the range and the days, the three numbers the
        // commands take here.
        const std::vector<std::vector<std::string>> commands = {
            {"search", "--start", "1996-01-01", "--months", number, "--range", "0", "--person",
             "1996-01-01:high,none,none"},
            {"search", "--start", "1996-01-01", "--months", "1", "--range", number, "--person",
             "1996-01-01:high,none,none"},
            {"values", "--birth", "1996-01-01", "--from", "1996-01-01", "--days", number},
        };
        for (const auto& args : commands) {
            const Outcome run = runCommand(args);
            EXPECT_EQ(run.status, 2) << '"' << number << '"';
            EXPECT_TRUE(run.err.starts_with("wavelore-query: ")) << run.err;
            EXPECT_NE(run.err.find("is not a whole number in decimal"), std::string::npos)
                << run.err;
            // args[0] is the command's name, so the pointer must lead to the help of search or of
            // values, not to the general help.
            EXPECT_TRUE(run.err.ends_with("\nSee 'wavelore-query " + args[0] + " --help'.\n"))
                << run.err;
            EXPECT_EQ(run.out, "");
        }
    }
    // Leading zeros are still decimal.
    EXPECT_EQ(runCommand({"values", "--birth", "1996-01-01", "--from", "1996-01-01", "--days",
                          "010", "--csv"})
                  .out.size(),
              runCommand({"values", "--birth", "1996-01-01", "--from", "1996-01-01", "--days", "10",
                          "--csv"})
                  .out.size());
}

// Two tables are used: the first fixes the complete text where no valid command is named, the
// second just the shape of the message, so that its wording can change freely.
TEST(QuerySearch, ACommandLineNotUnderstoodSaysWhatAndWhereTheHelpIs)
{
    struct Named {
        std::vector<std::string> args;
        const char* err;
    } named[] = {
        {{},
         "wavelore-query: a command is required: search, values or chart\n"
         "See 'wavelore-query --help'.\n"},
        {{"find", "--start", "1996-01-01"},
         "wavelore-query: unknown command \"find\"; the commands are search, values and chart\n"
         "See 'wavelore-query --help'.\n"},
    };
    for (const Named& c : named) {
        const Outcome run = runCommand(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }

    // In order: an option where the command should stand, no person, a number in words, an unknown
    // wish, two wishes for three cycles, a birthday without wishes, and values without --from.
    const std::vector<std::vector<std::string>> cases = {
        {"--start", "1996-01-01"},
        {"search", "--start", "1996-01-01", "--months", "12", "--range", "3"},
        {"search", "--start", "1996-01-01", "--months", "twelve", "--range", "3", "--person",
         "1996-01-01:high,high,high"},
        {"search", "--start", "1996-01-01", "--months", "12", "--range", "3", "--person",
         "1996-01-01:high,top,high"},
        {"search", "--start", "1996-01-01", "--months", "12", "--range", "3", "--person",
         "1996-01-01:high,high"},
        {"search", "--start", "1996-01-01", "--months", "12", "--range", "3", "--person",
         "1996-01-01"},
        {"values", "--birth", "1996-01-01", "--days", "3"},
    };
    for (const auto& args : cases) {
        const Outcome run = runCommand(args);
        // back() needs a row with at least one argument. The empty command line therefore belongs
        // in the table above, not in this one.
        EXPECT_EQ(run.status, 2) << args.back();
        // One line of what is wrong, one of where to read more.
        EXPECT_TRUE(run.err.starts_with("wavelore-query: ")) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
        EXPECT_NE(run.err.find("\nSee 'wavelore-query "), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// Help that was asked for is a result, not an error: it goes to standard output with status 0, so
// that it can be piped into a pager.
TEST(QuerySearch, HelpGoesToStandardOutputWithinEightyColumns)
{
    // The first entry spells out its type, which gives the braced list its element type; the
    // shorter entries after it convert to that.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"},
                                                 {"search", "--help"},
                                                 {"values", "--help"},
                                                 {"chart", "--help"}}) {
        const Outcome run = runCommand(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.out.find("Usage: wavelore-query"), std::string::npos);
        EXPECT_EQ(run.err, "");
        std::istringstream lines(run.out);
        // getline drops the newline, so a line may hold 80 bytes of text.
        for (std::string line; std::getline(lines, line);)
            EXPECT_LE(line.size(), 80u) << line;
    }
    const Outcome version = runCommand({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "wavelore-query 2.0\n");
    EXPECT_NE(runCommand({"search", "--help"}).out.find("--person"), std::string::npos);
}

// Values are the sine of 2 pi * phase / period, with four decimals. 26 April 1996 is day 116,
// giving phases 116 mod 23 = 1, mod 28 = 4 and mod 33 = 17; the sine of 2 pi / 23 is 0.2698.
TEST(QueryValues, OneLinePerDayWithPhaseAndValueOfEachCycle)
{
    Outcome run =
        runCommand({"values", "--birth", "1996-01-01", "--from", "1996-04-26", "--days", "2"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "1996-04-26 Fri  Physical   1  0.2698  Emotional   4  0.7818  Intellectual  17 "
              "-0.0951\n"
              "1996-04-27 Sat  Physical   2  0.5196  Emotional   5  0.9010  Intellectual  18 "
              "-0.2817\n");

    // Unlike search, values accepts days before the birth and carries the curves backwards: one
    // day before, each is the negative of its value one day after. All three pass through zero on
    // the birthday.
    run = runCommand(
        {"values", "--birth", "1996-01-01", "--from", "1995-12-31", "--days", "2", "--csv"});
    EXPECT_EQ(run.out, "date,weekday,physical,emotional,intellectual\n"
                       "1995-12-31,Sun,-0.2698,-0.2225,-0.1893\n"
                       "1996-01-01,Mon,0.0000,0.0000,0.0000\n");

    // Half an Emotional period before birth the sine is a hair below zero; it prints as zero.
    run = runCommand(
        {"values", "--birth", "2000-01-15", "--from", "2000-01-01", "--days", "1", "--csv"});
    // Everything up to the first newline is the CSV heading, so the line compared is the first
    // day. A bare rounding of the tiny negative sine would print -0.0000.
    EXPECT_EQ(firstLine(run.out.substr(run.out.find('\n') + 1)),
              "2000-01-01,Sat,0.6311,0.0000,-0.4582");

    EXPECT_EQ(
        runCommand({"values", "--birth", "2000-01-01", "--from", "2000-01-15", "--days", "0"}).out,
        "");
}

// The real program is started through a shell here, which adds what a caller sees: the exit
// status, both output streams, redirection and pipes.
TEST(QueryProgram, RunsFromTheShellWithItsExitStatus)
{
    auto shell = [](const std::string& args, std::string& out) {
        // The parentheses keep the outer 2>&1 apart from any redirection inside args. With
        // ">/dev/full" in args, standard output goes there while the error text still arrives in
        // the pipe; without the grouping both would go to /dev/full.
        const std::string command = "(" + std::string(WAVELORE_QUERY_PATH) + " " + args + ") 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe)
            return -1;
        char buffer[256];
        out.clear();
        // fgets returns a longer line in pieces of up to 255 characters, which join up again in
        // out. Reading to the end before pclose also keeps a program with much output from
        // blocking on a full pipe.
        while (std::fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        const int status = pclose(pipe);
        // A program ended by a signal has no exit status, so it gives -1, as a failed popen does,
        // and matches none of the expected values.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    std::string out;
    EXPECT_EQ(shell("search --start 1996-04-26 --months 12 --range 3 --person "
                    "1996-01-01:high,high,high",
                    out),
              0);
    EXPECT_EQ(out, "01/07/1997  Tue\n");
    EXPECT_EQ(shell("search --start 1996-04-26 --months 12 --range 9 --person "
                    "1996-01-01:high,high,high",
                    out),
              2);
    EXPECT_EQ(out, "wavelore-query: The range must be 0 to 4.\n");

    // What cannot reach the standard output is a failure, whatever the command did.
    const std::string full = "wavelore-query: cannot write the standard output: "
                             "No space left on device\n";
    // Both little and much output are tried, since a short text may sit in a buffer until the
    // program ends while 100000 lines must be written along the way. The status is 1, apart from
    // the 2 of a refusal.
    for (const std::string args :
         {"values --birth 1996-01-01 --from 1996-01-01 --days 3",
          "values --birth 1996-01-01 --from 1996-01-01 --days 100000",
          "search --start 1996-04-26 --months 12 --range 3 --person 1996-01-01:high,high,high",
          "chart --date 1996-02-01 --person Ann:1970-01-01 --out -", "--help", "--version"}) {
        EXPECT_EQ(shell(args + " >/dev/full", out), 1) << args;
        EXPECT_EQ(out, full) << args;
    }
    // A picture through a pipe.
    EXPECT_EQ(shell("chart --date 1996-02-01 --person Ann:1970-01-01 --out - | od -An -c -N4", out),
              0);
    // od shows the first four bytes of the PNG signature, 0x89 as octal 211. The status checked
    // with it is that of od, the last command in the pipeline.
    EXPECT_EQ(out, " 211   P   N   G\n");
}
