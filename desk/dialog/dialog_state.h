#pragma once
// What the dialog manager knows of a dialog that is up: its frame, its font and units, its
// controls in tab order, and how it ends. The keyboard and the modal loop work on it.

#include <cstdint>
#include <functional>
#include <vector>

#include "desk/device_context.h"
#include "desk/dialog/dialog_units.h"
#include "desk/window.h"

namespace desk::dialog {

// The command numbers both platforms give to OK and Cancel.
constexpr int kOkId = 1;
constexpr int kCancelId = 2;

struct Item {
    WindowId window = 0;
    int id = 0;
    bool tabStop = false;
    bool group = false;
};

class Dialog {
public:
    WindowId window = 0;
    const Font* font = nullptr;
    BaseUnits units;
    std::vector<Item> items; // tab order
    bool modal = false;
    bool ended = false;
    std::intptr_t result = 0;

    // A command that no control of the dialog carries (Enter with no default button, Esc);
    // the facade sends it in its own words.
    std::function<void(int id, WindowId control)> command;
    // The dialog's background: the brush to fill with (0: the face grey).
    std::function<ObjectId(ContextId dc)> background;

    WindowId item(int id) const
    {
        for (const Item& i : items)
            if (i.id == id)
                return i.window;
        return 0;
    }
    const Item* itemOf(WindowId control) const
    {
        for (const Item& i : items)
            if (i.window == control)
                return &i;
        return nullptr;
    }
};

} // namespace desk::dialog
