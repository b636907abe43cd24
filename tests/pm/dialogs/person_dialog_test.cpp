// The persons dialog as a person uses it: typing a name and a birth date, adding, removing.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/allocation.h"
#include "desk/desk.h"
#include "desk/widgets/scroll_bar.h"
#include "pm/dialogs.h"
#include "pm/resource_ids.h"
#include "tests/pm/dialogs/dialog_driver.h"

using namespace pm;
using desk::Key;
using pmtest::Chart;
using pmtest::OpenDialog;

namespace {

// Each test gets a new chart with the persons dialog already open over it. The chart is declared
// first because the dialog's constructor gives it the command.
struct Persons : ::testing::Test {
    Chart chart;
    OpenDialog dialog{chart, kCmdPerson};

    void focusOn(int id)
    {
        chart.ui([&] { WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog.dialog, ULONG(id))); });
    }
    // A name, then the birth date typed into its fields, which pass the focus on when full.
    void fill(const std::string& name, const std::string& mmddyyyy)
    {
        // Setting the focus first lets this be called from whatever control had it last. One Tab
        // leads from the name to the month, and the eight digits then spread over the fields:
        // "01021990" becomes 01, 02 and 1990.
        focusOn(kPersonName);
        dialog.type(name);
        dialog.key(Key::Tab);
        dialog.type(mmddyyyy);
    }
    void add(const std::string& name, const std::string& mmddyyyy)
    {
        fill(name, mmddyyyy);
        // A failed assertion leaves only this helper and not the calling test, but it does keep
        // the click from landing on a disabled button.
        ASSERT_TRUE(dialog.enabled(kPersonAdd)) << name;
        dialog.click(kPersonAdd);
    }
    // The people from the head of the chart's list: name and slot pair.
    std::vector<std::string> people()
    {
        std::vector<std::string> out;
        // The chart's own list is walked from its head, where the newest person stands. An entry
        // reads "Anna 0,1": the name, the style slot, the colour slot.
        chart.ui([&] {
            for (const core::Person* p = pm::chart().people.first; p; p = p->next)
                out.push_back(std::string(p->name) + " " + std::to_string(p->styleSlot) + "," +
                              std::to_string(p->colourSlot));
        });
        return out;
    }
    void selectEntry(int index)
    {
        // As the user does it: a click on the entry's row.
        desk::Rect r = dialog.screenRect(kPersonList);
        // A row is as high as the dialog font, and the click aims at the row's middle. With a
        // height of 16, entry 1 is hit 3 + 16 + 8 = 27 pixels below the top of the list.
        int row = desk::dialogFont().height;
        chart.driver.click({r.left + 10, r.top + 3 + row * index + row / 2});
        chart.driver.waitIdle();
    }
};

} // namespace

TEST_F(Persons, OpensWithTheFocusInTheNameAndAddAndRemoveOff)
{
    EXPECT_EQ(dialog.focus(), kPersonName);
    EXPECT_FALSE(dialog.enabled(kPersonAdd));
    EXPECT_FALSE(dialog.enabled(kPersonRemove));
}

TEST_F(Persons, ANameOfSpacesOrNoneKeepsAddOffWhateverTheDate)
{
    for (const char* name : {"", "   "}) {
        fill(name, "01021990");
        EXPECT_FALSE(dialog.enabled(kPersonAdd)) << '"' << name << '"';
        EXPECT_EQ(dialog.text(kPersonInitials), "");
    }
    // A real name then makes the same date enough.
    focusOn(kPersonName);
    // The date typed in the loop is still in its fields, and the x makes the name real whether it
    // replaces the spaces or follows them.
    dialog.type("x");
    EXPECT_TRUE(dialog.enabled(kPersonAdd));
}

TEST_F(Persons, TheInitialsOfATidiedNameShowAtOnce)
{
    dialog.type("  anna   smith");
    EXPECT_EQ(dialog.text(kPersonInitials), "AS");
    // Tidying serves the initials; the field itself keeps the spaces and small letters as they
    // were typed.
    EXPECT_EQ(dialog.text(kPersonName), "  anna   smith");
}

TEST_F(Persons, AddingClearsTheFieldsAndListsTheNameInItsSortedPlace)
{
    chart.addPerson("Zoe", 1980, 1, 1);
    chart.addPerson("Anna", 1970, 1, 1);
    // The fixture's dialog was opened before these two people were added, so it is closed and a
    // new one opened that lists them.
    dialog.key(Key::Escape);
    OpenDialog again{chart, kCmdPerson};
    // The fixture's driver takes over the new window, so that add and the other helpers work on
    // it.
    dialog.dialog = again.dialog;
    EXPECT_EQ(dialog.listItems(kPersonList), (std::vector<std::string>{"Anna", "Zoe"}));
    // Tidying drops the extra spaces, gives each word a capital and keeps two words, so "jr" is
    // lost. The list box sorts by name, while the chart's own list goes by age of entry.
    add("john   smith jr", "03151960");
    EXPECT_EQ(dialog.listItems(kPersonList),
              (std::vector<std::string>{"Anna", "John Smith", "Zoe"}));
    for (int id : {kPersonName, kPersonInitials, kPersonMonth, kPersonDay, kPersonYear})
        EXPECT_EQ(dialog.text(id), "") << id;
    EXPECT_FALSE(dialog.enabled(kPersonAdd));
    EXPECT_EQ(dialog.focus(), kPersonName);
    // Closed, the chart is painted again with the new person first in its legend.
    chart.driver.desk().paintLog.clear();
    dialog.click(DID_CANCEL);
    EXPECT_FALSE(dialog.isOpen());
    // The third person added, after Zoe with 0,0 and Anna with 0,1, takes the third colour of the
    // first style.
    EXPECT_EQ(people().front(), "John Smith 0,2");
    // The paint log was emptied just before the close, so what is counted here was painted since
    // then.
    EXPECT_GT(chart.paintCount(), 0u);
}

TEST_F(Persons, AnImpossibleDateIsToldAndNothingIsAdded)
{
    // 30 February fills the fields like any other date, so Add goes on; the date is judged only
    // when Add is pressed.
    fill("anna", "02301990");
    dialog.click(kPersonAdd);
    EXPECT_EQ(dialog.messageBox(), "Wavelore - Wrong date | Invalid date, please try again.");
    // Enter answers the message box. The dialog beneath stays open, and the focus goes to the
    // month for another try.
    dialog.key(Key::Enter);
    EXPECT_TRUE(dialog.isOpen());
    EXPECT_EQ(dialog.focus(), kPersonMonth);
    EXPECT_TRUE(people().empty());
    EXPECT_TRUE(dialog.listItems(kPersonList).empty());
}

TEST_F(Persons, RemoveIsOnOnlyWithAnEntryChosenAndOfTwoEqualNamesTheLaterGoes)
{
    add("anna", "01011990");
    add("anna", "02021990");
    EXPECT_EQ(dialog.listItems(kPersonList), (std::vector<std::string>{"Anna", "Anna"}));
    // The chart's list has the newest first, so the second Anna, with colour slot 1, stands before
    // the first. In the list box it is the other way round: row 1 is the later one, and removing
    // it leaves slot 0.
    EXPECT_EQ(people(), (std::vector<std::string>{"Anna 0,1", "Anna 0,0"}));
    EXPECT_FALSE(dialog.enabled(kPersonRemove));
    selectEntry(1);
    ASSERT_TRUE(dialog.enabled(kPersonRemove));
    dialog.click(kPersonRemove);
    EXPECT_FALSE(dialog.enabled(kPersonRemove));
    EXPECT_EQ(dialog.listItems(kPersonList), (std::vector<std::string>{"Anna"}));
    EXPECT_EQ(people(), (std::vector<std::string>{"Anna 0,0"}));
}

TEST_F(Persons, RemoveWithNothingChosenDoesNothing)
{
    add("anna", "01011990");
    chart.ui([&] {
        // A disabled button sends no command when clicked, so the command is posted straight to
        // the dialog, as if the button had been pressed. Posting returns before the message is
        // handled, hence the wait below.
        WinPostMsg(dialog.dialog, WM_COMMAND, MPFROMSHORT(kPersonRemove),
                   MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
    });
    chart.driver.waitIdle();
    EXPECT_TRUE(dialog.isOpen());
    EXPECT_EQ(dialog.listItems(kPersonList), (std::vector<std::string>{"Anna"}));
    EXPECT_EQ(people(), (std::vector<std::string>{"Anna 0,0"}));
}

TEST_F(Persons, TheFifthPersonTakesTheNextLineWithTheFirstColour)
{
    for (const char* name : {"a", "b", "c", "d", "e"})
        add(name, "01011990");
    // Four colours go with a style before the next style begins: the people counted from 0 take
    // 0,0 to 0,3, and number 4 takes 1,0. The newest is at the head of the list.
    EXPECT_EQ(people().front(), "E 1,0");
}

TEST_F(Persons, TheNameTakesThirtyTwoCharactersAndRefusesTheNext)
{
    std::string name = "abcdefghijklmnop qrstuvwxyzabcdef"; // 33 characters
    dialog.type(name);
    // Sixteen letters, a space and sixteen letters make 33, so the last f is refused.
    EXPECT_EQ(dialog.text(kPersonName), name.substr(0, 32));
}

TEST_F(Persons, ALongNameCanBeScrolledIntoViewToItsEnd)
{
    add("maximilianalexander wolfgangtheo", "01011990"); // 32 characters, wider than the list
    using desk::widgets::kScrollBarWidth;
    desk::Rect r = dialog.screenRect(kPersonList);
    // The first row without the list's border and without the upright scroll bar, so that a change
    // in these pixels can come only from the name moving.
    desk::Rect firstRow{r.left + 2, r.top + 2, r.right - 2 - kScrollBarWidth,
                        r.top + 2 + desk::dialogFont().height};
    auto shown = [&] {
        std::vector<desk::Pixel> pixels;
        for (int y = firstRow.top; y < firstRow.bottom; ++y)
            for (int x = firstRow.left; x < firstRow.right; ++x)
                pixels.push_back(dialog.pixel({x, y}));
        return pixels;
    };
    // The right arrow of the bar along the foot, left of the corner under the upright bar.
    desk::Point rightArrow{r.right - 2 - kScrollBarWidth - kScrollBarWidth / 2,
                           r.bottom - 2 - kScrollBarWidth / 2};
    std::vector<desk::Pixel> start = shown(), last = start, now;
    int clicks = 0;
    // Clicks until one changes nothing, which marks the end of the scrolling. The count is then
    // the number of clicks that moved the name: 0 means the arrow is dead, and 100 means the end
    // was never met.
    for (; clicks < 100; ++clicks) {
        chart.driver.click(rightArrow);
        chart.driver.waitIdle();
        now = shown();
        if (now == last)
            break;
        last = now;
    }
    EXPECT_GT(clicks, 0) << "the arrow does not move the name";
    EXPECT_LT(clicks, 100) << "the name never comes to its end";
    EXPECT_NE(now, start);
    // At the end the row still shows letters, the last ones of the name.
    desk::Pixel ink = desk::palette(chart.driver.desk()).text;
    // Without this, a list that scrolled the name right out of view into blank space would pass
    // too.
    EXPECT_NE(std::find(now.begin(), now.end(), ink), now.end());
}

TEST(PersonsMemory, NoMemoryForTheRecordOrTheNameIsToldAndKeepsTheFields)
{
    // The first and then the second request after the press of Add fails, each in a chart of its
    // own.
    for (long failing : {1, 2}) {
        Chart chart;
        OpenDialog dialog{chart, kCmdPerson};
        dialog.type("anna");
        dialog.key(Key::Tab);
        dialog.type("01021990");
        // Counted with the fields already filled, so that the comparison below covers the failed
        // add alone. When the second request fails, the block got by the first has to be freed
        // again for the counts to agree.
        long live = core::liveBlockCount();
        core::failNthAllocation(failing);
        dialog.click(kPersonAdd);
        // Switched off before anything else is done, so that the message box and the checks run
        // with memory as usual.
        core::resetAllocationSwitch();
        EXPECT_EQ(dialog.messageBox(),
                  "Wavelore - Low memeory | Not enough memory to add a person.")
            << failing;
        EXPECT_TRUE(chart.messageBoxShows(desk::BoxIcon::Warning));
        dialog.key(Key::Enter);
        EXPECT_EQ(core::liveBlockCount(), live) << failing;
        EXPECT_EQ(dialog.text(kPersonName) + " " + dialog.text(kPersonMonth) +
                      dialog.text(kPersonDay) + dialog.text(kPersonYear),
                  "anna 01021990");
        EXPECT_TRUE(dialog.listItems(kPersonList).empty());
        EXPECT_TRUE(chart.state().people.first == nullptr);
    }
}

TEST(PersonsAgain, ANameTypedButNotAddedIsGoneWhenTheDialogOpensAgain)
{
    Chart chart;
    {
        OpenDialog dialog{chart, kCmdPerson};
        dialog.type("anna");
        dialog.key(Key::Escape);
        EXPECT_FALSE(dialog.isOpen());
    }
    OpenDialog dialog{chart, kCmdPerson};
    EXPECT_EQ(dialog.text(kPersonName), "");
    dialog.key(Key::Tab);
    dialog.type("01021990");
    // The date is complete and the name field empty. Add would come on here if the name from the
    // last opening were still remembered behind the empty field.
    EXPECT_FALSE(dialog.enabled(kPersonAdd));
}
