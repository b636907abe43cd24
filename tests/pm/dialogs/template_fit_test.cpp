// Every text the PM dialog templates put in a label, a button or a group box fits its
// rectangle on one line in the PM dialog font, so no label is cut short or wraps out of sight.

#include <gtest/gtest.h>

#include <string>

#include "desk/dialog/dialog_units.h"
#include "desk/pmapi/controls.h"
#include "desk/pmapi/os2.h"
#include "desk/raster/mnemonic.h"
#include "pm/dialogs.h"
#include "pm/resource_ids.h"

namespace {

struct Room {
    bool hasText = false;
    int margin = 0; // pixels of the width the text may not use
};

Room roomOf(const desk::DialogItemTemplate& item)
{
    std::string_view cls = item.className;
    if (cls == WC_STATIC) {
        switch (item.style & SS_KINDMASK) {
        case SS_TEXT: return {true, 0};
        // The title starts 10 pixels in; the frame takes 2 at the right.
        case SS_GROUPBOX: return {true, 10 + 2};
        default: return {}; // icons and frames
        }
    }
    // The default button's line, the raised face and the focus frame, each side.
    if (cls == WC_BUTTON)
        return {true, 2 * 4};
    return {}; // fields and lists scroll
}

} // namespace

TEST(PmTemplateFit, EveryLabelFitsItsRectangleOnOneLine)
{
    const desk::Font& font = desk::pmapi::pmDialogFont();
    const desk::dialog::BaseUnits base = desk::dialog::baseUnitsOf(font);
    int measured = 0;
    for (const desk::DialogResource& resource : pm::dialogTemplates()) {
        int index = 0;
        for (const desk::DialogItemTemplate& item : resource.dialog->items) {
            Room room = roomOf(item);
            ++index;
            if (!room.hasText || item.text.empty())
                continue;
            ++measured;
            // The "~" marks the underlined letter and takes no width.
            int width = font.textWidth(desk::parseMnemonic(item.text, U'~').shown);
            std::string which = "dialog " + std::to_string(resource.number) + ", control " +
                                std::to_string(index) + " \"" + std::string(item.text) + "\"";
            EXPECT_LE(width, desk::dialog::unitsToPixelsX(item.width, base) - room.margin) << which;
            EXPECT_LE(font.height, desk::dialog::unitsToPixelsY(item.height, base)) << which;
        }
    }
    EXPECT_GE(measured, 20);
}
