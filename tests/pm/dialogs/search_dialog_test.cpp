// The search dialog as a person uses it: opening it once, choosing a person and criteria,
// searching, watching the dates arrive while the chart stays live, going to a found date, and
// closing it, also in the middle of a walk and when memory runs out.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "core/allocation.h"
#include "core/search.h"
#include "desk/desk.h"
#include "desk/inbox.h"
#include "desk/input.h"
#include "desk/screen.h"
#include "pm/dialogs.h"
#include "pm/resource_ids.h"
#include "pm/search_dialog.h"
#include "tests/pm/dialogs/dialog_driver.h"
#include "tools/query/query.h"

using namespace pm;
using desk::Key;
using pmtest::Chart;
using pmtest::OpenDialog;

namespace {

using Lines = std::vector<std::string>;

// Each test starts with a chart at 26 April 1996 and no dialog, so that it can add its people
// first and then open the search. The count of live blocks is declared before the chart, and so is
// taken before the program has allocated anything; tests that end the program compare with it
// directly.
struct Search : ::testing::Test {
    long blocksBefore = core::liveBlockCount();
    Chart chart{1996, 4, 26};
    std::optional<OpenDialog> dialog;

    // A test that stops at a failed assertion may leave an allocation set to fail, which would
    // then strike in the next test.
    void TearDown() override { core::resetAllocationSwitch(); }

    // Replaces the driver and gives the command again. It does not close a window that is already
    // open; in that case the new driver picks up whichever window is active after the command.
    void open() { dialog.emplace(chart, kCmdSearch); }
    HWND window() { return dialog->dialog; }
    MRESULT send(int id, ULONG msg, MPARAM mp1 = nullptr, MPARAM mp2 = nullptr)
    {
        MRESULT r = nullptr;
        chart.ui([&] { r = WinSendDlgItemMsg(window(), ULONG(id), msg, mp1, mp2); });
        // What the message sets off, such as notices to the dialog and a changed list, has settled
        // before the caller looks.
        chart.driver.waitIdle();
        return r;
    }
    void set(int id, const std::string& text)
    {
        // Writes the whole text at once, past the keyboard, so a field can also be given text that
        // is no number, or none.
        chart.ui([&] { WinSetDlgItemText(window(), ULONG(id), text.c_str()); });
        chart.driver.waitIdle();
    }
    void startDate(const std::string& month, const std::string& day, const std::string& year,
                   const std::string& months)
    {
        set(kSearchMonth, month);
        set(kSearchDay, day);
        set(kSearchYear, year);
        set(kSearchMonths, months);
    }
    void choosePerson(int entry)
    {
        send(kSearchPerson, LM_SELECTITEM, MPFROMSHORT(USHORT(entry)), MPFROMSHORT(TRUE));
    }
    int selected(int id)
    {
        // The reply carries 16 unsigned bits. The cast to SHORT turns 65535 back into -1, so that
        // an empty selection compares equal to LIT_NONE.
        return SHORT(SHORT1FROMMR(send(id, LM_QUERYSELECTION, MPFROMSHORT(USHORT(LIT_FIRST)))));
    }
    void focus(int id)
    {
        chart.ui([&] { WinSetFocus(HWND_DESKTOP, WinWindowFromID(window(), ULONG(id))); });
    }
    // Spins a criterion up `steps` times with the Up key, each press a spin of its own.
    void spinUp(int id, int steps)
    {
        focus(id);
        for (int i = 0; i < steps; ++i)
            dialog->key(Key::Up);
    }
    // Only the physical cycle is queried: a walk over 999 months lists some 1300 dates.
    void onlyPhysical()
    {
        // Four steps up from High pass High->Low, Low and Low->High and stop at Not Queried. This
        // counts on a person whose criteria have not been touched yet.
        spinUp(kSearchEmotional, 4);
        spinUp(kSearchIntellectual, 4);
    }
    Lines results() { return dialog->listItems(kSearchResults); }
    // The walk's count line and everything it listed.
    std::string outcome() { return dialog->text(kSearchCount); }
    core::CalendarDate current() { return chart.state().currentDate; }
    // A Search press and `also` reaching the program together, with time moving on by `ms`.
    void searchWith(std::vector<desk::InputEvent> also, desk::Millis ms = 0)
    {
        desk::Desk& desk = chart.driver.desk();
        desk::Rect r = dialog->screenRect(kSearchButton);
        desk::Point at{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        // All events travel in one delivery, so those after the Search press are already waiting
        // when the walk begins. Sending them one by one would not do, since the driver waits for
        // the program to be idle in between and the walk would be over.
        desk::Delivery d;
        d.input = {desk::mouseEvent(desk::InputKind::MouseMove, at),
                   desk::mouseEvent(desk::InputKind::ButtonDown, at),
                   desk::mouseEvent(desk::InputKind::ButtonUp, at)};
        d.input.insert(d.input.end(), also.begin(), also.end());
        // Without a time given, the delivery leaves the clock alone and no timer comes due through
        // it.
        if (ms != 0)
            d.time = desk.clock.now() + ms;
        desk.inbox.deliver(std::move(d));
        chart.driver.waitIdle();
    }
    // Builds the three events of a click on a control's centre without sending them, for use with
    // searchWith.
    std::vector<desk::InputEvent> clickOn(int id)
    {
        desk::Rect r = dialog->screenRect(id);
        desk::Point at{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        return {desk::mouseEvent(desk::InputKind::MouseMove, at),
                desk::mouseEvent(desk::InputKind::ButtonDown, at),
                desk::mouseEvent(desk::InputKind::ButtonUp, at)};
    }
};

// Keeps the lines of the tool's output that hold dates, leaving out empty ones and those that
// begin with #.
Lines linesOf(const std::string& text)
{
    Lines out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            out.push_back(line);
    return out;
}

Lines queried(std::vector<std::string> args)
{
    // The program's name and the subcommand go in front before any pointer is taken: the pointers
    // below refer to the strings in args, and inserting later would move them.
    args.insert(args.begin(), {"wavelore-query", "search"});
    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    std::ostringstream out, err;
    // A failing run shows up here with its error text, and not merely as a list that differs.
    EXPECT_EQ(query::runQuery(int(argv.size()), argv.data(), out, err), 0) << err.str();
    return linesOf(out.str());
}

} // namespace

TEST_F(Search, OpensOnceOnTheScreenAndAfterCloseAFreshOne)
{
    chart.addPerson("Ann Lee", 1990, 1, 1);
    open();
    HWND first = window();
    desk::Rect r = chart.driver.desk().windows.screenRect(desk::WindowId(first));
    EXPECT_GE(r.left, 0);
    EXPECT_GE(r.top, 0);
    EXPECT_LE(r.right, desk::kDefaultScreenSize.width);
    EXPECT_LE(r.bottom, desk::kDefaultScreenSize.height);
    chart.ui([&] { EXPECT_EQ(WinWindowFromID(HWND_DESKTOP, kSearchDialogId), first); });
    EXPECT_TRUE(chart.state().searchOpen);

    // Asked again from the chart, the open dialog takes the focus and no second one comes.
    chart.ui([&] { WinSetFocus(HWND_DESKTOP, chart.client()); });
    open();
    // The driver found the same window active again, so the second command brought the open dialog
    // forward.
    EXPECT_EQ(window(), first);
    EXPECT_EQ(dialog->focus(), kSearchPerson);

    startDate("4", "26", "1996", "12");
    dialog->click(kSearchButton);
    EXPECT_FALSE(results().empty());
    dialog->click(DID_CANCEL);
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_FALSE(chart.state().searchOpen);
    // The dialog's own blocks and the dates it had found are gone with it.
    EXPECT_EQ(core::liveBlockCount(), blocksBefore + 2); // the person's record and name

    open();
    EXPECT_NE(window(), first);
    EXPECT_TRUE(results().empty());
    EXPECT_EQ(dialog->text(kSearchYear), "");
    EXPECT_EQ(dialog->text(kSearchMonths), "");
}

TEST_F(Search, ThePersonBoxListsThePeopleInListOrderAndCommonOfAllOnlyForTwoOrMore)
{
    chart.addPerson("Zed", 1980, 1, 1);
    open();
    EXPECT_EQ(dialog->listItems(kSearchPerson), Lines{"Zed"});
    EXPECT_EQ(selected(kSearchPerson), 0);
    dialog->click(DID_CANCEL);
    chart.addPerson("Amy", 1981, 2, 2);
    chart.addPerson("Max", 1982, 3, 3);
    open();
    // The newest person comes first and the row for all of them last. With Zed alone, above, that
    // row was missing.
    EXPECT_EQ(dialog->listItems(kSearchPerson), (Lines{"Max", "Amy", "Zed", "Common of all"}));
}

TEST_F(Search, SearchIsOnOnlyWithNumbersInYearAndMonthsAndAPersonChosen)
{
    chart.addPerson("Ann", 1990, 1, 1);
    open();
    EXPECT_FALSE(dialog->enabled(kSearchButton));
    EXPECT_FALSE(dialog->enabled(kSearchGoTo));
    EXPECT_FALSE(dialog->enabled(kSearchNext));
    // The start date spin buttons show their lower limits; the fields start empty.
    EXPECT_EQ(dialog->text(kSearchMonth) + "/" + dialog->text(kSearchDay), "1/1");
    EXPECT_EQ(dialog->text(kSearchRange), "3");
    set(kSearchYear, "1996");
    EXPECT_FALSE(dialog->enabled(kSearchButton));
    set(kSearchMonths, "12");
    EXPECT_TRUE(dialog->enabled(kSearchButton));
    set(kSearchYear, "19x6");
    // One letter among the digits is enough to turn the button off again.
    EXPECT_FALSE(dialog->enabled(kSearchButton));
    dialog->click(DID_CANCEL);

    // A second chart without people: both fields get numbers, and the button still stays off, as
    // there is nobody to choose.
    Chart empty{1996, 4, 26};
    OpenDialog none{empty, kCmdSearch};
    empty.ui([&] {
        WinSetDlgItemText(none.dialog, kSearchYear, "1996");
        WinSetDlgItemText(none.dialog, kSearchMonths, "12");
    });
    EXPECT_FALSE(none.enabled(kSearchButton));
}

TEST_F(Search, TheCriteriaSpinThroughTheFiveTextsAndCommonOfAllSwitchesThemOffAsTheyStand)
{
    chart.addPerson("Ann", 1990, 1, 1);
    chart.addPerson("Bob", 1985, 6, 6);
    open();
    EXPECT_EQ(dialog->text(kSearchPhysical), "High");
    Lines seen;
    focus(kSearchPhysical);
    // Five steps go once round the five texts and end at High again. One step down from there
    // wraps the other way, to Not Queried.
    for (int i = 0; i < 5; ++i) {
        dialog->key(Key::Up);
        seen.push_back(dialog->text(kSearchPhysical));
    }
    EXPECT_EQ(seen, (Lines{"High->Low", "Low", "Low->High", "Not Queried", "High"}));
    dialog->key(Key::Down);
    EXPECT_EQ(dialog->text(kSearchPhysical), "Not Queried");

    // Row 0 is Bob, row 1 is Ann and row 2 is Common of all. Bob's criteria were on show last, so
    // his Not Queried remains in the disabled control.
    choosePerson(2);
    for (int id : {kSearchPhysical, kSearchEmotional, kSearchIntellectual})
        EXPECT_FALSE(dialog->enabled(id)) << id;
    EXPECT_EQ(dialog->text(kSearchPhysical), "Not Queried");
    // Each person keeps the criteria chosen for them.
    choosePerson(1);
    EXPECT_TRUE(dialog->enabled(kSearchPhysical));
    EXPECT_EQ(dialog->text(kSearchPhysical), "High");
    choosePerson(0);
    EXPECT_EQ(dialog->text(kSearchPhysical), "Not Queried");
}

TEST_F(Search, ACriterionDiscardsOnlyItsPersonsAndTheCommonResultADateChangeDiscardsAll)
{
    chart.addPerson("Ann", 1990, 1, 1);
    chart.addPerson("Bob", 1990, 1, 3); // two days apart: their dates fall together
    open();
    startDate("4", "26", "1996", "24");
    // Every row is searched in turn, and each keeps its own result, so there are three results for
    // the changes below to discard.
    for (int entry : {0, 1, 2}) {
        choosePerson(entry);
        dialog->click(kSearchButton);
    }
    Lines common = results();
    ASSERT_FALSE(common.empty());
    choosePerson(0);
    // Bob's row is chosen. A changed criterion of his makes his dates and the common ones stale
    // but does not touch Ann's, which the next checks show.
    spinUp(kSearchEmotional, 1);
    EXPECT_TRUE(results().empty());
    EXPECT_EQ(outcome(), " ");
    // Going back to a row shows what it still holds.
    choosePerson(1);
    EXPECT_FALSE(results().empty());
    choosePerson(2);
    EXPECT_TRUE(results().empty());
    // The count line is blanked at the moment a change discards the dates on show. A row chosen
    // later whose result is already gone reads "0 dates" instead.
    EXPECT_EQ(outcome(), "0 dates");

    choosePerson(1);
    ASSERT_FALSE(results().empty());
    struct Change {
        int id;
        std::string text;
    };
    // Each text differs from what the field holds, and the start stays a real date after Ann's
    // birth throughout, so the search at the head of the next round again has dates to lose.
    for (Change c : {Change{kSearchYear, "1997"}, Change{kSearchMonths, "12"},
                     Change{kSearchMonth, "5"}, Change{kSearchDay, "2"}}) {
        dialog->click(kSearchButton);
        ASSERT_FALSE(results().empty()) << c.id;
        set(c.id, c.text);
        EXPECT_TRUE(results().empty()) << c.id;
        EXPECT_EQ(outcome(), " ") << c.id;
        EXPECT_FALSE(dialog->enabled(kSearchGoTo)) << c.id;
    }
    // The range on the end of a spin.
    dialog->click(kSearchButton);
    ASSERT_FALSE(results().empty());
    // One press of Up is a whole spin, from 3 to 4.
    spinUp(kSearchRange, 1);
    EXPECT_TRUE(results().empty());
    EXPECT_EQ(dialog->text(kSearchRange), "4");
}

TEST_F(Search, TheWalkCountsItsLinesSelectsNothingAndGoToAndNextFollowTheSelection)
{
    chart.addPerson("Ann", 1990, 1, 1);
    open();
    startDate("4", "26", "1996", "24");
    dialog->click(kSearchButton);
    Lines found = results();
    ASSERT_GE(found.size(), 2u);
    EXPECT_EQ(outcome(), std::to_string(found.size()) + " dates");
    EXPECT_EQ(selected(kSearchResults), LIT_NONE);
    EXPECT_FALSE(dialog->enabled(kSearchGoTo));
    EXPECT_FALSE(dialog->enabled(kSearchNext));

    int last = int(found.size()) - 1;
    // The last line is chosen on purpose, so that Next has to wrap round.
    send(kSearchResults, LM_SELECTITEM, MPFROMSHORT(USHORT(last)), MPFROMSHORT(TRUE));
    EXPECT_TRUE(dialog->enabled(kSearchGoTo));
    EXPECT_TRUE(dialog->enabled(kSearchNext));
    dialog->click(kSearchGoTo);
    EXPECT_EQ(core::formatResultDate(current(), 0), found.back());
    // Next on the last line goes round to the first.
    dialog->click(kSearchNext);
    EXPECT_EQ(selected(kSearchResults), 0);
    // Next moves the chart to the date as well as the selection, with no press of Go To in
    // between.
    EXPECT_EQ(core::formatResultDate(current(), 0), found.front());
}

TEST_F(Search, EnterAndADoubleClickInTheResultListGoToTheDate)
{
    chart.addPerson("Ann", 1990, 1, 1);
    open();
    startDate("4", "26", "1996", "24");
    dialog->click(kSearchButton);
    Lines found = results();
    ASSERT_GE(found.size(), 2u);
    focus(kSearchResults);
    dialog->key(Key::Down); // the first line
    dialog->key(Key::Down);
    // Search is the dialog's default button, yet with the focus in the list Enter goes to the
    // chosen date and leaves the dialog open.
    dialog->key(Key::Enter);
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_EQ(core::formatResultDate(current(), 0), found[1]);

    // Moves the chart away from the found date first, so that the double click has to set it.
    chart.command(kCmdToday);
    desk::Rect r = dialog->screenRect(kSearchResults);
    chart.driver.doubleClick({r.left + 20, r.top + 4}); // the first line
    chart.driver.waitIdle();
    EXPECT_EQ(core::formatResultDate(current(), 0), found[0]);
    EXPECT_TRUE(dialog->isOpen());
}

TEST_F(Search, TheDatesListedAreWhatTheQueryToolPrints)
{
    chart.addPerson("Ann", 1990, 1, 1);
    chart.addPerson("Bob", 1985, 6, 6);
    open();
    // Rows: Bob (the newer), Ann, Common of all.
    startDate("4", "26", "1996", "24");
    choosePerson(0);
    dialog->click(kSearchButton);
    // The criteria have not been touched, so the tool is given High for all three cycles and the
    // range of 3 that the dialog opens with.
    EXPECT_EQ(results(), queried({"--start", "1996-04-26", "--months", "24", "--range", "3",
                                  "--person", "1985-06-06:high,high,high"}));
    choosePerson(1);
    spinUp(kSearchPhysical, 2);     // Low
    spinUp(kSearchEmotional, 4);    // Not Queried
    spinUp(kSearchIntellectual, 3); // Low->High
    dialog->click(kSearchButton);
    EXPECT_EQ(results(), queried({"--start", "1996-04-26", "--months", "24", "--range", "3",
                                  "--person", "1990-01-01:low,none,low-high"}));
    // The common search is compared with a run that names both people with the criteria left in
    // their rows, in the order of the list.
    choosePerson(2);
    dialog->click(kSearchButton);
    EXPECT_EQ(results(), queried({"--start", "1996-04-26", "--months", "24", "--range", "3",
                                  "--common", "--person", "1985-06-06:high,high,high", "--person",
                                  "1990-01-01:low,none,low-high"}));
}

TEST_F(Search, NoDateIsListedPastTheYear9999AndGoToReachesTheLastOne)
{
    chart.addPerson("Ann", 1971, 6, 3);
    open();
    // 999 months are more than 83 years, so the walk has to stop at the end of 9999 long before
    // its months are used up.
    startDate("1", "1", "9990", "999");
    onlyPhysical();
    dialog->click(kSearchButton);
    Lines found = results();
    // Ten years of Physical tops, as the query tool prints them, and none after 31 December 9999.
    EXPECT_EQ(found, queried({"--start", "9990-01-01", "--months", "999", "--range", "3",
                              "--person", "1971-06-03:high,none,none"}));
    ASSERT_EQ(found.size(), 159u);
    EXPECT_EQ(outcome(), "159 dates");
    // The ten years have 3652 days and 159 tops, about one in 23 days, so the next after 21
    // December would fall in January 10000.
    EXPECT_EQ(found.back(), "12/21/9999  Tue");

    send(kSearchResults, LM_SELECTITEM, MPFROMSHORT(USHORT(found.size() - 1)), MPFROMSHORT(TRUE));
    dialog->click(kSearchGoTo);
    EXPECT_EQ(core::formatResultDate(current(), 0), found.back());
    // The chart is in the years it keeps to, so it still moves.
    chart.command(kCmdDayBackward);
    EXPECT_EQ(current().day, 20);
}

// What the result list held when the chart's animation ticked.
PFNWP chartProcedure = nullptr;
// The window procedure is a plain function with no access to the fixture, so it finds the dialog
// and leaves its counts through these variables. The test sets them anew before it puts the
// procedure in place.
HWND watchedDialog = NULLHANDLE;
std::vector<int> linesAtTicks;

// Notes how many dates are listed at each timer message, then hands every message on to the
// chart's own procedure, so that the animation still takes its step.
MRESULT EXPENTRY watchTicks(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    if (msg == WM_TIMER)
        linesAtTicks.push_back(SHORT1FROMMR(
            WinSendDlgItemMsg(watchedDialog, kSearchResults, LM_QUERYITEMCOUNT, nullptr, nullptr)));
    return chartProcedure(window, msg, mp1, mp2);
}

TEST_F(Search, TheAnimationKeepsRunningDuringAWalk)
{
    chart.addPerson("Ann", 1990, 1, 1);
    open();
    startDate("4", "26", "1996", "999");
    onlyPhysical();
    chart.command(kCmdCurveMoving);
    watchedDialog = window();
    linesAtTicks.clear();
    // The call returns the procedure that was in place until now, which watchTicks needs for
    // passing messages on.
    chart.ui([&] { chartProcedure = WinSubclassWindow(chart.client(), watchTicks); });
    core::CalendarDate before = current();
    // The tick comes due as Search is pressed.
    searchWith({}, kAnimationPeriod);
    std::size_t listed = results().size();
    EXPECT_GT(listed, 1000u);
    // Time moved on by one period, so exactly one tick is expected. A count above 0 and below the
    // full number shows that it came in the middle of the walk and not before or after it.
    ASSERT_EQ(linesAtTicks.size(), 1u);
    EXPECT_GT(linesAtTicks[0], 0);
    EXPECT_LT(linesAtTicks[0], int(listed));
    // That one tick moved the chart on by one day.
    EXPECT_EQ(core::dayNumber(current()), core::dayNumber(before) + 1);
    EXPECT_TRUE(chart.state().animating);
}

TEST_F(Search, CloseDuringALongWalkEndsItAfterTheCurrentLineAndClosesTheDialog)
{
    chart.addPerson("Ann", 1990, 1, 1);
    open();
    startDate("4", "26", "1996", "999");
    onlyPhysical();
    // The click on Close lies right behind the Search press in the same delivery, so the walk
    // meets it while it is still listing dates.
    searchWith(clickOn(DID_CANCEL));
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_FALSE(chart.state().searchOpen);
    // The hits found so far and the dialog's blocks are freed; the person's record and name
    // remain, since the program goes on.
    EXPECT_EQ(core::liveBlockCount(), blocksBefore + 2);
    open();
    EXPECT_TRUE(results().empty());
}

TEST_F(Search, QuittingDuringAWalkEndsBothAndLeavesNothingBehind)
{
    chart.addPerson("Ann", 1990, 1, 1);
    open();
    startDate("4", "26", "1996", "999");
    onlyPhysical();
    // While the dates are listed, a click brings the chart to the front and Alt+F4 closes it.
    desk::Point band = chart.screenPoint(300, 300);
    searchWith({desk::mouseEvent(desk::InputKind::MouseMove, band),
                desk::mouseEvent(desk::InputKind::ButtonDown, band),
                desk::mouseEvent(desk::InputKind::ButtonUp, band),
                desk::keyEvent(desk::InputKind::KeyDown, desk::functionKey(4), desk::kAlt),
                desk::keyEvent(desk::InputKind::KeyUp, desk::functionKey(4), desk::kAlt)});
    EXPECT_TRUE(chart.driver.finished());
    // The program has ended, so the person's two blocks have to be gone as well, unlike after a
    // mere close of the dialog.
    EXPECT_EQ(core::liveBlockCount(), blocksBefore);
}

TEST_F(Search, TheProgramEndsWithTheDialogOpenAndLeavesNothingBehind)
{
    chart.addPerson("Ann", 1990, 1, 1);
    open();
    startDate("4", "26", "1996", "12");
    dialog->click(kSearchButton);
    ASSERT_TRUE(chart.driver.quit());
    // Here the walk is over and its dates are still held by the open dialog when the program ends.
    EXPECT_EQ(core::liveBlockCount(), blocksBefore);
}

TEST_F(Search, AWrongStartDateIsToldAndNothingIsSearched)
{
    chart.addPerson("Ann", 1990, 1, 1);
    open();
    struct Case {
        const char* month;
        const char* day;
        const char* year;
        const char* told;
    };
    // 30 February, then a missing month, then a real date that lies before Ann's birth on 1
    // January 1990, which has a text of its own.
    const Case cases[] = {
        {"2", "30", "1996", "Wavelore - Wrong date | Invalid date, please try again."},
        {"", "1", "1996", "Wavelore - Wrong date | Invalid date, please try again."},
        {"4", "26", "1989",
         "Wavelore - Wrong date | Start date is earlier than birthday, please try again."},
    };
    for (const Case& c : cases) {
        startDate(c.month, c.day, c.year, "12");
        dialog->click(kSearchButton);
        EXPECT_EQ(dialog->messageBox(), c.told) << c.month << "/" << c.day << "/" << c.year;
        EXPECT_TRUE(chart.messageBoxShows(desk::BoxIcon::Error));
        // Answers the message box, so that the next case finds the dialog free to take its click.
        dialog->key(Key::Enter);
        EXPECT_TRUE(results().empty());
    }
}

TEST_F(Search, MemoryThatRunsOutIsToldAndLeavesNothingBehind)
{
    chart.addPerson("Ann", 1990, 1, 1);
    // Every block the opening asks for, one failing at a time: the dialog's block and its
    // table say so and leave no dialog; whatever else fails, the dialog comes up.
    core::resetAllocationSwitch();
    open();
    dialog->click(DID_CANCEL);
    // One opening and closing without failures tells how many requests there are to fail in the
    // loop.
    long requests = core::allocationCount();
    int told = 0;
    for (long n = 1; n <= requests; ++n) {
        core::failNthAllocation(n);
        // The bare command is given here, since either the message box or the dialog may come of
        // it.
        chart.command(kCmdSearch);
        if (chart.messageBoxShows(desk::BoxIcon::Warning)) {
            ++told;
            chart.key(Key::Enter);
            chart.ui([&] {
                EXPECT_EQ(WinWindowFromID(HWND_DESKTOP, kSearchDialogId), NULLHANDLE) << n;
            });
            EXPECT_FALSE(chart.state().searchOpen) << n;
        } else {
            // The dialog is already up. The second command only brings it forward, and with it the
            // driver gets the handle it needs for closing.
            open();
            dialog->click(DID_CANCEL);
        }
        // Holds for both outcomes: whichever request failed, what had been allocated before it is
        // given back.
        EXPECT_EQ(core::liveBlockCount(), blocksBefore + 2) << n;
    }
    // At least the dialog's block and its table must have been reported. Without this check, a
    // loop in which no failure was ever told would pass.
    EXPECT_GE(told, 2);
    core::resetAllocationSwitch();

    // A hit list.
    open();
    startDate("4", "26", "1996", "12");
    // Set after the fields are filled, so that the failure falls on the first request made by the
    // search itself.
    core::failNthAllocation(1);
    dialog->click(kSearchButton);
    EXPECT_EQ(dialog->messageBox(),
              "Wavelore - Low memory | Not enough memory for search. Please close some "
              "applications and try again");
    dialog->key(Key::Enter);
    EXPECT_TRUE(results().empty());
    // Nothing was kept of the failed search: it runs in full now.
    dialog->click(kSearchButton);
    EXPECT_FALSE(results().empty());
}

TEST_F(Search, TheKeyboardWorksInTheDialogWithoutALoopOfItsOwn)
{
    chart.addPerson("Ann", 1990, 1, 1);
    open();
    EXPECT_EQ(dialog->focus(), kSearchPerson);
    dialog->key(Key::Tab);
    EXPECT_EQ(dialog->focus(), kSearchPhysical);
    // From the physical criterion, three Tabs pass the emotional and the intellectual one and
    // reach the month.
    for (int i = 0; i < 3; ++i)
        dialog->key(Key::Tab);
    EXPECT_EQ(dialog->focus(), kSearchMonth);
    dialog->type("4"); // over the 1 it shows
    dialog->key(Key::Tab);
    dialog->type("26");
    dialog->key(Key::Tab);
    dialog->type("1996");
    dialog->key(Key::Tab);
    dialog->type("12");
    EXPECT_EQ(dialog->text(kSearchMonth) + "/" + dialog->text(kSearchDay), "4/26");
    dialog->key(Key::Enter); // Search is the default button
    // With High asked of all three cycles, a single date in the twelve months fits.
    EXPECT_EQ(results(), Lines{"01/26/1997  Sun"});
    dialog->key(Key::Escape);
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_FALSE(chart.state().searchOpen);
    // The mnemonics too.
    open();
    // Alt with the letter c presses Close, with no need for the focus to be on the button.
    dialog->key(desk::letterKey('c'), desk::kAlt);
    EXPECT_FALSE(dialog->isOpen());
}

// PM's dialogs take their keys in their own window procedure, so the open search dialog keeps
// its keyboard while the main window's modal go-to-date dialog runs its loop.
TEST_F(Search, ItsKeysWorkWhileTheMainWindowHasAModalDialogOpen)
{
    chart.addPerson("Ann", 1990, 1, 1);
    open();
    // A second driver on the same chart. It is made after the search dialog and takes the
    // go-to-date window, then the active one, while the fixture's driver keeps its own handle.
    OpenDialog goTo(chart, kCmdGoToDate);
    ASSERT_TRUE(goTo.isOpen());
    // The click brings the focus back from the modal dialog. Keys go to the window that has the
    // focus, so each dialog is clicked before its keys are tried.
    dialog->click(kSearchPhysical);
    EXPECT_EQ(dialog->focus(), kSearchPhysical);
    dialog->key(Key::Tab);
    EXPECT_EQ(dialog->focus(), kSearchEmotional);
    dialog->key(Key::Tab, desk::kShift);
    EXPECT_EQ(dialog->focus(), kSearchPhysical);
    dialog->key(Key::Escape);
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_FALSE(chart.state().searchOpen);
    // The go-to-date dialog is still there, with its own keys.
    ASSERT_TRUE(goTo.isOpen());
    goTo.click(kGoToMonth);
    EXPECT_EQ(goTo.focus(), kGoToMonth);
    goTo.key(Key::Escape);
    EXPECT_FALSE(goTo.isOpen());
}

TEST_F(Search, ChoosingThePersonAgainListsItsDatesAfresh)
{
    chart.addPerson("Ann", 1990, 1, 1);
    open();
    startDate("4", "26", "1996", "24");
    dialog->click(kSearchButton);
    Lines found = results();
    ASSERT_FALSE(found.empty());
    // A line is chosen so that Go To is on; otherwise the checks at the end could not tell a fresh
    // list from an untouched one.
    send(kSearchResults, LM_SELECTITEM, MPFROMSHORT(0), MPFROMSHORT(TRUE));
    ASSERT_TRUE(dialog->enabled(kSearchGoTo));
    // Opened with the mouse, the same name picked again from the list.
    desk::Rect box = dialog->screenRect(kSearchPerson);
    // The first click drops the list down, and the second, 6 pixels below the box, falls on its
    // first entry, which is Ann again.
    chart.driver.click({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    chart.driver.waitIdle();
    chart.driver.click({(box.left + box.right) / 2, box.bottom + 6});
    chart.driver.waitIdle();
    EXPECT_EQ(results(), found);
    // The same dates were listed anew: the old selection is gone, and Go To is off with it.
    EXPECT_EQ(selected(kSearchResults), LIT_NONE);
    EXPECT_FALSE(dialog->enabled(kSearchGoTo));
}
