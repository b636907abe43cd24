// Every text the dialog templates put in a label, a button or a group box fits its rectangle
// on one line in the font the template names, so no label is cut short or wraps out of sight.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "desk/dialog/dialog_units.h"
#include "desk/raster/painter.h"
#include "desk/winapi/codepage.h"
#include "desk/winapi/windows.h"
#include "win32/dialogs.h"
#include "win32/resource_ids.h"
#include "win32/search_dialog.h"

namespace win32 {
namespace {

using desk::DialogItemTemplate;

// What a text may take of its control's width: the edges and frames the control draws
// around it are not room for the text.
struct Room {
    bool hasText = false;
    int margin = 0; // pixels of the width the text may not use
};

Room roomOf(const DialogItemTemplate& item)
{
    if (item.className == "STATIC") {
        switch (item.style & SS_TYPEMASK) {
        // A sunken one has a one-pixel edge each side.
        case SS_LEFT:
        case SS_CENTER:
        case SS_RIGHT: return {true, (item.style & SS_SUNKEN) ? 2 : 0};
        default: return {}; // icons and frames
        }
    }
    if (item.className == "BUTTON") {
        switch (item.style & BS_TYPEMASK) {
        // The default button's dark line, the raised face and the focus frame, each side.
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON: return {true, 2 * 4};
        // The box and the gap after it.
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX: return {true, 13 + 4};
        // The title starts 10 pixels in; the etched frame takes 2 at the right.
        case BS_GROUPBOX: return {true, 10 + 2};
        default: return {};
        }
    }
    return {}; // edits, lists and arrows scroll or show no text of their own
}

// The text as it is shown: template texts are code page 1252, as the programs read them; "&"
// marks the underlined letter and takes no width, "&&" shows one.
std::u32string shown(std::string_view text)
{
    std::u32string out;
    const std::u32string all = desk::decodeUtf8(desk::winapi::fromAnsi(text));
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == U'&' && i + 1 < all.size()) {
            ++i;
        }
        out += all[i];
    }
    return out;
}

struct Label {
    int number; // the dialog's
    const desk::DialogTemplate* dialog;
    int index; // in template order
    DialogItemTemplate item;
};

// The controls with a text of their own, and the texts the programs write into labels that
// start empty: the search's count at its longest walk.
std::vector<Label> everyLabel()
{
    std::vector<Label> labels;
    for (const desk::DialogResource& resource : dialogTemplates()) {
        int index = 0;
        for (const DialogItemTemplate& item : resource.dialog->items) {
            if (roomOf(item).hasText) {
                labels.push_back({resource.number, resource.dialog, index, item});
            }
            ++index;
        }
    }
    for (Label& label : labels) {
        if (label.number == kSearchDialogId && label.item.id == kSearchCount) {
            label.item.text = "1304 dates";
        }
    }
    return labels;
}

TEST(TemplateFit, EveryLabelFitsItsRectangleOnOneLine)
{
    const std::vector<Label> labels = everyLabel();
    for (int number : {kGoToDateDialogId, kAboutDialogId, kPersonDialogId, kSearchDialogId}) {
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                                [&](const Label& l) { return l.number == number; }))
            << "dialog " << number << " has no labels to measure";
    }
    for (const Label& label : labels) {
        const desk::Font& font = desk::findFont(label.dialog->fontFace, label.dialog->pointSize);
        const desk::dialog::BaseUnits base = desk::dialog::baseUnitsOf(font);
        const int room =
            desk::dialog::unitsToPixelsX(label.item.width, base) - roomOf(label.item).margin;
        const int width = font.textWidth(shown(label.item.text));
        const std::string which = "dialog " + std::to_string(label.number) + ", control " +
                                  std::to_string(label.index) + " \"" +
                                  std::string(label.item.text) + "\"";
        EXPECT_LE(width, room) << which << " in " << label.dialog->fontFace;
        EXPECT_LE(font.height, desk::dialog::unitsToPixelsY(label.item.height, base)) << which;
    }
}

} // namespace
} // namespace win32
