// The go-to-date dialog as a person uses it: typing month, day and year, OK, Cancel, Esc.

#include <gtest/gtest.h>

#include "pm/dialogs.h"
#include "pm/resource_ids.h"
#include "tests/pm/dialogs/dialog_driver.h"

using namespace pm;
using desk::Key;
using pmtest::Chart;
using pmtest::OpenDialog;

namespace {

// Each test gets a fresh program with the dialog already open. The chart must be declared first,
// because the dialog's constructor uses it.
struct GoToDate : ::testing::Test {
    Chart chart{1996, 2, 1};
    OpenDialog dialog{chart, kCmdGoToDate};

    std::string fields()
    {
        return dialog.text(kGoToMonth) + "/" + dialog.text(kGoToDay) + "/" + dialog.text(kGoToYear);
    }
    // Reads the chart's date, not the fields: numbers have no leading zeros and the weekday
    // follows, so the start date gives "2/1/1996 4", a Thursday.
    std::string current()
    {
        core::CalendarDate d = chart.state().currentDate;
        return std::to_string(d.month) + "/" + std::to_string(d.day) + "/" +
               std::to_string(d.year) + " " + std::to_string(d.weekday);
    }
};

} // namespace

TEST_F(GoToDate, OpensWithTheFocusInMonthAndOkOff)
{
    EXPECT_EQ(dialog.focus(), kGoToMonth);
    EXPECT_FALSE(dialog.enabled(DID_OK));
    EXPECT_EQ(fields(), "//");
}

TEST_F(GoToDate, TypedStraightThroughTheFieldsFillByThemselvesAndTheLastDigitLandsOnOk)
{
    dialog.type("04");
    EXPECT_EQ(dialog.focus(), kGoToDay);
    dialog.type("30");
    EXPECT_EQ(dialog.focus(), kGoToYear);
    EXPECT_FALSE(dialog.enabled(DID_OK)); // two fields of three are not enough
    // Three digits already make the year a number, so OK comes on, but the focus stays because the
    // field takes four.
    dialog.type("199");
    EXPECT_TRUE(dialog.enabled(DID_OK));
    EXPECT_EQ(dialog.focus(), kGoToYear);
    // The fourth digit fills the year and moves the focus to OK, so the Enter below presses it.
    dialog.type("6");
    EXPECT_EQ(fields(), "04/30/1996");
    EXPECT_TRUE(dialog.enabled(DID_OK));
    EXPECT_EQ(dialog.focus(), DID_OK);
    dialog.key(Key::Enter);
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(current(), "4/30/1996 2"); // a Tuesday
}

TEST_F(GoToDate, ALetterInAFieldKeepsOkOffAndTheFocusPassesItBy)
{
    // The letter counts towards the field's two characters, so the input splits into "4a", "30"
    // and "19"; "96" then completes the year. With OK disabled, the focus moves on to Cancel.
    dialog.type("4a3019");
    dialog.type("96");
    EXPECT_EQ(fields(), "4a/30/1996");
    EXPECT_FALSE(dialog.enabled(DID_OK));
    EXPECT_EQ(dialog.focus(), DID_CANCEL);
    dialog.key(Key::Enter); // Cancel has the focus
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(current(), "2/1/1996 4");
}

TEST_F(GoToDate, AnImpossibleDateIsToldAndTheFocusGoesBackToMonth)
{
    // April has 30 days. All three fields hold numbers, so OK is enabled, and the date is refused
    // only when OK is pressed.
    dialog.type("04311996");
    ASSERT_TRUE(dialog.enabled(DID_OK));
    dialog.key(Key::Enter);
    EXPECT_EQ(dialog.messageBox(), "Wavelore - Wrong date | Invalid date, please try again.");
    EXPECT_TRUE(chart.messageBoxShows(desk::BoxIcon::Error));
    // If this Enter also reached the dialog, OK would be pressed again and a second box would show
    // in the next check.
    dialog.key(Key::Enter); // closes the box only
    EXPECT_EQ(dialog.messageBox(), "");
    EXPECT_TRUE(dialog.isOpen());
    EXPECT_EQ(dialog.focus(), kGoToMonth);
    EXPECT_EQ(current(), "2/1/1996 4");
}

TEST_F(GoToDate, EnterWithOkOffDoesNothing)
{
    dialog.type("04");
    // The focus is in the day field, so Enter could only act through OK, which is still disabled.
    dialog.key(Key::Enter);
    EXPECT_TRUE(dialog.isOpen());
    EXPECT_EQ(dialog.messageBox(), "");
    EXPECT_EQ(dialog.focus(), kGoToDay);
}

TEST(GoToDateDialog, EscCancelAndCloseChangeNothing)
{
    enum class Way { Escape, CancelButton, SystemMenuClose };
    for (Way way : {Way::Escape, Way::CancelButton, Way::SystemMenuClose}) {
        Chart chart{1996, 2, 1};
        OpenDialog dialog{chart, kCmdGoToDate};
        // A complete, valid date is typed first, so the unchanged date below shows that closing
        // discarded it, not that there was nothing to take.
        dialog.type("04301996");
        switch (way) {
        case Way::Escape: dialog.key(Key::Escape); break;
        case Way::CancelButton: dialog.click(DID_CANCEL); break;
        case Way::SystemMenuClose:
            chart.ui([&] {
                // Posts what choosing Close in the window menu would give, so the dialog handles
                // it in its own message loop.
                WinPostMsg(dialog.dialog, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE),
                           MPFROM2SHORT(CMDSRC_MENU, FALSE));
            });
            chart.driver.waitIdle();
            break;
        }
        EXPECT_FALSE(dialog.isOpen()) << int(way);
        core::CalendarDate d = chart.state().currentDate;
        // Month and day in one number: 1 February is 2 * 100 + 1 = 201, while the typed 30 April
        // would give 430.
        EXPECT_EQ(d.month * 100 + d.day, 201) << int(way);
    }
}
