// The person dialog as a person uses it: typing a name and a birth date, adding, removing.

#include <gtest/gtest.h>

#include "desk/desk.h"
#include "desk/multimedia/sounds.h"
#include "tests/win32/dialogs/dialog_driver.h"
#include "win32/chart_dialog_templates.h"

using namespace win32;
using desk::Key;
using dialogtest::OpenDialog;

namespace {

// Each test starts with a fresh chart and the person dialog already open. The chart must be
// declared before the dialog, because members are initialised in that order and the dialog's
// constructor uses the chart.
struct PersonDialog : ::testing::Test {
    charttest::Chart chart;
    OpenDialog dialog{chart, kCmdPerson};

    // Expects the focus in the month field and relies on two digits moving it to the next one. A
    // one-digit month or day would leave the focus where it is, and the next part would land in
    // the same field.
    void typeDate(const char* month, const char* day, const char* year)
    {
        dialog.type(month);
        dialog.type(day);
        dialog.type(year);
    }
    // The people from the head of the chart's list: name and slot pair.
    std::vector<std::string> people()
    {
        std::vector<std::string> out;
        chart.ui([&] {
            // Walks the linked list in its own order, newest person first, unlike the sorted list
            // box. A person with style slot 0 and colour slot 1 reads as "Anna 0,1".
            for (const core::Person* p = win32::chart().people.first; p; p = p->next)
                out.push_back(std::string(p->name) + " " + std::to_string(p->styleSlot) + "," +
                              std::to_string(p->colourSlot));
        });
        return out;
    }
};

} // namespace

TEST_F(PersonDialog, OpensWithTheFocusInTheNameFieldAndAddAndRemoveOff)
{
    EXPECT_EQ(dialog.focus(), kPersonName);
    EXPECT_FALSE(dialog.enabled(kPersonAdd));
    EXPECT_FALSE(dialog.enabled(kPersonRemove));
    EXPECT_EQ(desk::soundRequests(chart.driver.desk()).back().file, "ding.wav");
}

TEST_F(PersonDialog, TwoDigitsInMonthAndDayMoveTheFocusOnButYearNeverDoes)
{
    chart.ui([&] { SetFocus(GetDlgItem(dialog.dialog, kPersonMonth)); });
    dialog.type("1");
    EXPECT_EQ(dialog.focus(), kPersonMonth);
    dialog.type("2");
    EXPECT_EQ(dialog.focus(), kPersonDay);
    dialog.type("25");
    EXPECT_EQ(dialog.focus(), kPersonYear);
    dialog.type("1996");
    EXPECT_EQ(dialog.focus(), kPersonYear);
    EXPECT_EQ(dialog.text(kPersonMonth) + "/" + dialog.text(kPersonDay) + "/" +
                  dialog.text(kPersonYear),
              "12/25/1996");
}

TEST_F(PersonDialog, ANameOfSpacesKeepsAddOffAndTheInitialsEmpty)
{
    // The date typed afterwards is complete and valid, which leaves the name as the only reason
    // for Add to stay off.
    dialog.type("   ");
    dialog.key(Key::Tab);
    typeDate("01", "02", "1990");
    EXPECT_EQ(dialog.text(kPersonInitials), "");
    EXPECT_FALSE(dialog.enabled(kPersonAdd));
}

TEST_F(PersonDialog, AddingATidiedNameClearsTheFieldsAndListsItInItsSortedPlace)
{
    chart.addPerson("Zoe", 1980, 1, 1);
    chart.addPerson("Anna", 1970, 1, 1);
    // The fixture's dialog was opened before these two people were added, so a second one is
    // opened to list them. Its handle replaces the fixture's, and the helpers below then work on
    // the new dialog.
    OpenDialog again{chart, kCmdPerson};
    dialog.dialog = again.dialog;
    EXPECT_EQ(dialog.listItems(kPersonList), (std::vector<std::string>{"Anna", "Zoe"}));
    dialog.type("john   smith jr");
    EXPECT_EQ(dialog.text(kPersonInitials), "JS");
    // The field keeps the name as typed; the tidied form, two capitalised words with one space,
    // first shows in the list after Add.
    EXPECT_EQ(dialog.text(kPersonName), "john   smith jr");
    dialog.key(Key::Tab);
    typeDate("03", "15", "1960");
    ASSERT_TRUE(dialog.enabled(kPersonAdd));
    dialog.click(kPersonAdd);
    EXPECT_EQ(dialog.listItems(kPersonList),
              (std::vector<std::string>{"Anna", "John Smith", "Zoe"}));
    for (int id : {kPersonName, kPersonInitials, kPersonMonth, kPersonDay, kPersonYear})
        EXPECT_EQ(dialog.text(id), "") << id;
    EXPECT_FALSE(dialog.enabled(kPersonAdd));
    EXPECT_EQ(dialog.focus(), kPersonName);
    // The list box sorts John Smith between the others, but the chart's list has the newest person
    // at its head. As the third person he gets colour slot 2.
    EXPECT_EQ(people().front(), "John Smith 0,2");
}

TEST_F(PersonDialog, AnImpossibleDateIsToldOverTheDialogAndNothingIsAdded)
{
    dialog.type("anna");
    dialog.key(Key::Tab);
    // One digit leaves the focus in the month, and the empty strings type nothing. With the focus
    // then set to the day, the next call is shifted by one field: its first argument fills the day
    // and its second the year.
    typeDate("2", "", "");
    chart.ui([&] { SetFocus(GetDlgItem(dialog.dialog, kPersonDay)); });
    typeDate("30", "1990", "");
    dialog.click(kPersonAdd);
    EXPECT_EQ(dialog.messageBox(), "Wavelore - Wrong date | Invalid date, please try again.");
    dialog.key(Key::Enter); // closes the box only
    EXPECT_EQ(dialog.messageBox(), "");
    EXPECT_TRUE(dialog.isOpen());
    EXPECT_EQ(dialog.focus(), kPersonMonth);
    EXPECT_EQ(dialog.text(kPersonMonth) + "/" + dialog.text(kPersonDay) + "/" +
                  dialog.text(kPersonYear),
              "2/30/1990");
    EXPECT_TRUE(people().empty());
    EXPECT_TRUE(dialog.listItems(kPersonList).empty());
}

TEST_F(PersonDialog, EnterClosesTheDialogEvenWithAPersonTypedButNotAdded)
{
    dialog.type("anna");
    dialog.key(Key::Tab);
    typeDate("01", "02", "1990");
    // Add is not the button Enter presses here, so the complete entry is dropped and the people
    // stay empty.
    dialog.key(Key::Enter);
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_TRUE(people().empty());
}

TEST_F(PersonDialog, RemovingOneOfTwoEqualNamesRemovesTheOneAddedLast)
{
    for (const char* date : {"0101", "0202"}) {
        dialog.type("anna");
        dialog.key(Key::Tab);
        // The first two characters are the month and the two from offset 2 the day, so "0202"
        // gives 02 and 02. The second round can start typing at once because Add clears the fields
        // and returns the focus to the name.
        typeDate(std::string(date, 2).c_str(), std::string(date + 2, 2).c_str(), "1990");
        dialog.click(kPersonAdd);
    }
    EXPECT_EQ(dialog.listItems(kPersonList), (std::vector<std::string>{"Anna", "Anna"}));
    EXPECT_EQ(people(), (std::vector<std::string>{"Anna 0,1", "Anna 0,0"}));
    chart.ui([&] { SetFocus(GetDlgItem(dialog.dialog, kPersonList)); });
    dialog.key(Key::Down); // the user selects an entry
    ASSERT_TRUE(dialog.enabled(kPersonRemove));
    dialog.click(kPersonRemove);
    EXPECT_FALSE(dialog.enabled(kPersonRemove));
    EXPECT_EQ(dialog.listItems(kPersonList), (std::vector<std::string>{"Anna"}));
    // The names are equal, so the slots tell which person went: 0,1 belonged to the second Anna,
    // and the first keeps 0,0.
    EXPECT_EQ(people(), (std::vector<std::string>{"Anna 0,0"}));
    // The freed pair goes to the next person.
    chart.ui([&] { SetFocus(GetDlgItem(dialog.dialog, kPersonName)); });
    dialog.type("bob");
    dialog.key(Key::Tab);
    typeDate("03", "03", "1990");
    dialog.click(kPersonAdd);
    // Bob takes the freed 0,1 and not the next unused pair, 0,2.
    EXPECT_EQ(people().front(), "Bob 0,1");
}

TEST_F(PersonDialog, AfterTheDialogClosesTheChartRepaintsWithTheNewPerson)
{
    dialog.type("anna");
    dialog.key(Key::Tab);
    typeDate("01", "02", "1990");
    dialog.click(kPersonAdd);
    // Cleared after Add, so that only painting from the closing onwards is counted.
    chart.driver.desk().paintLog.clear();
    dialog.key(Key::Escape);
    EXPECT_FALSE(dialog.isOpen());
    desk::Desk& desk = chart.driver.desk();
    auto main = desk::WindowId(reinterpret_cast<std::uintptr_t>(chart.mainWindow()));
    RECT client{};
    chart.ui([&] { GetClientRect(win32::chart().mainWindow, &client); });
    bool whole = false;
    // One record has to hold both opposite corners of the client area; several partial repaints
    // would not pass. The right and bottom edges are exclusive, hence the minus one.
    for (const desk::PaintRecord& r : desk.paintLog)
        if (r.window == main && r.region.contains({0, 0}) &&
            r.region.contains({client.right - 1, client.bottom - 1}))
            whole = true;
    EXPECT_TRUE(whole);
    EXPECT_EQ(people(), (std::vector<std::string>{"Anna 0,0"}));
}
