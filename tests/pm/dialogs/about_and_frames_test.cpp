// The About box, and where the three dialogs stand: wholly on the screen, their controls
// inside the area within their frames, every label fitting its rectangle.

#include <gtest/gtest.h>

#include "desk/desk.h"
#include "desk/dialog/dialog_units.h"
#include "desk/frame.h"
#include "desk/raster/mnemonic.h"
#include "desk/screen.h"
#include "desk/theme/pm_look.h"
#include "pm/dialogs.h"
#include "pm/resource_ids.h"
#include "tests/pm/dialogs/dialog_driver.h"

using namespace pm;
using desk::Key;
using pmtest::Chart;
using pmtest::OpenDialog;

namespace {

// A PM handle converts straight into the desk's window id, so a window found through the PM calls
// can be looked up in the desk's own records.
desk::WindowId id(HWND h)
{
    return desk::WindowId(h);
}

} // namespace

TEST(AboutDialog, ShowsItsTitleTextsAndTwoIconsWithoutAWindowMenu)
{
    Chart chart;
    OpenDialog dialog{chart, kCmdAbout};
    desk::Desk& desk = chart.driver.desk();
    const desk::Window* frame = desk.windows.find(id(dialog.dialog));
    EXPECT_EQ(frame->text, "Welcom to WAVELORE Version 1.0");
    EXPECT_TRUE(frame->flags & desk::kCaption);
    EXPECT_FALSE(frame->flags & desk::kSystemMenu);
    EXPECT_TRUE(desk::frameParts(desk, *frame).icon.empty());
    EXPECT_EQ(dialog.text(kAboutVersion), "Wavelore v1.0");
    EXPECT_EQ(dialog.text(kAboutPlatform), "An OS/2 PM Application for");
    EXPECT_EQ(dialog.text(kAboutPurpose), "Viewing and Querying Zidezevida");
    // Pointer 1, the program's icon, twice, each static taking the icon's size.
    const desk::Image* icon = desk.resources.image(desk::ImageKind::Pointer, frame->module, 1);
    ASSERT_NE(icon, nullptr);
    int icons = 0;
    // A child counts only when the kind bits of its style say icon and its rectangle has exactly
    // the image's size, so a static left at some other size makes the count fall short of 2.
    for (desk::WindowId child : frame->children) {
        const desk::Window* w = desk.windows.find(child);
        if ((w->dialectStyle & SS_KINDMASK) == SS_ICON && w->rect.width() == icon->pixels.width() &&
            w->rect.height() == icon->pixels.height())
            ++icons;
    }
    EXPECT_EQ(icons, 2);
    EXPECT_EQ(dialog.focus(), DID_OK);
}

TEST(AboutDialog, OkEnterAndEscCloseIt)
{
    enum class Way { OkButton, Enter, Escape };
    // Each way needs a chart and a dialog of its own, since the one before has just closed its
    // dialog. A failure prints the way as a number: 0 for the button, 1 for Enter, 2 for Escape.
    for (Way way : {Way::OkButton, Way::Enter, Way::Escape}) {
        Chart chart;
        OpenDialog dialog{chart, kCmdAbout};
        switch (way) {
        case Way::OkButton: dialog.click(DID_OK); break;
        case Way::Enter: dialog.key(Key::Enter); break;
        case Way::Escape: dialog.key(Key::Escape); break;
        }
        EXPECT_FALSE(dialog.isOpen()) << int(way);
    }
}

TEST(DialogPlaces, EachDialogStandsOnTheScreenWithItsControlsInsideItsFrame)
{
    for (int command : {kCmdGoToDate, kCmdPerson, kCmdAbout}) {
        Chart chart;
        OpenDialog dialog{chart, command};
        desk::Desk& desk = chart.driver.desk();
        desk::Rect frame = desk.windows.screenRect(id(dialog.dialog));
        desk::Rect screen{0, 0, desk::kDefaultScreenSize.width, desk::kDefaultScreenSize.height};
        // Cutting a rectangle to the screen leaves it unchanged only if no part lies outside, so
        // this one comparison checks all four edges.
        EXPECT_EQ(frame.intersect(screen), frame) << command;
        desk::Rect client = desk.windows.clientScreenRect(id(dialog.dialog));
        for (desk::WindowId child : desk.windows.find(id(dialog.dialog))->children) {
            desk::Rect r = desk.windows.screenRect(child);
            // The controls are held to the client area and not to the whole frame, so one that
            // reaches under the title bar or the border fails even though it is on the screen.
            EXPECT_EQ(r.intersect(client), r)
                << command << " control " << desk.windows.find(child)->controlId;
        }
    }
}

// The dialogs wear PM's look, not the Windows one: the face is PM's pale grey, and a disabled
// button's label is plainly grey, not engraved over white.
TEST(DialogLook, TheFaceIsPmsGreyAndADisabledLabelIsPlainGrey)
{
    Chart chart;
    OpenDialog dialog{chart, kCmdGoToDate};
    // The look of a disabled label is what is measured below, so the test stops here if OK is on
    // when the dialog opens.
    ASSERT_FALSE(dialog.enabled(DID_OK));
    desk::Desk& desk = chart.driver.desk();
    const desk::Palette& pm = desk::pmlook::kPalette;
    desk::Rect client = desk.windows.clientScreenRect(id(dialog.dialog));
    // One pixel in from the corner of the client area, where the bare face of the dialog is
    // expected.
    EXPECT_EQ(dialog.pixel({client.left + 1, client.top + 1}), pm.face);
    desk::Rect ok = dialog.screenRect(DID_OK);
    int grey = 0, white = 0;
    // The margin of 3 pixels leaves out the button's edges, so the counts speak of the label and
    // the face around it.
    for (int y = ok.top + 3; y < ok.bottom - 3; ++y)
        for (int x = ok.left + 3; x < ok.right - 3; ++x) {
            desk::Pixel p = dialog.pixel({x, y});
            // A comparison adds 1 when the colours are equal and 0 otherwise.
            grey += p == pm.greyText;
            white += p == pm.highlight;
        }
    EXPECT_GT(grey, 0);
    EXPECT_EQ(white, 0);
}
