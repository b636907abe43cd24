#pragma once
// A small Windows program of the tests' own: a host window that opens dialog 1 modally on
// WM_USER (its result logged) or modeless on WM_USER + 1, and a dialog procedure that writes
// what reaches it into a log. The dialog holds one control of each kind.

#include <chrono>
#include <string>
#include <vector>

#include "desk/present/headless.h"
#include "desk/winapi/windows.h"

namespace dialogtest {

enum Control : int {
    kName = 101,   // edit, the first tab stop, with its label "&Name"
    kOther = 102,  // edit
    kAdd = 103,    // push button "&Add", starts a group
    kRemove = 104, // push button "Re&move"
    kClose = 1,    // default push button "Close"
    kList = 105,   // sorted, notifying list box with a scroll bar
    kCombo = 106,  // drop-down list
    kMonth = 107,  // edit with up-down 108, which writes the number, wraps and takes the arrows
    kMonthUpDown = 108,
    kLevel = 109, // read-only edit with up-down 110, which writes nothing
    kLevelUpDown = 110,
    kGrid = 111,  // check box "&Grid", no tab stop
    kSmall = 112, // automatic radio buttons "&Small", "Medi&um", "&Large", a group, no tab stop
    kMedium = 113,
    kLarge = 114,
};

std::vector<std::string>& log();
// What the message filter saw: "filter N key K" for key messages.
std::vector<std::string>& filtered();
// The focus and drop-down notices ("notice ID CODE"), kept apart from the commands.
std::vector<std::string>& notices();
// While set, the dialog refuses every up-down step through DWL_MSGRESULT.
extern bool refuseSteps;
extern HWND dialog; // the open dialog
extern HWND host;   // the host window

struct Program {
    desk::present::Headless driver;
    Program();
    ~Program();
    void ui(std::function<void()> task)
    {
        // However long a loaded machine takes: a task left unfinished reads as a wrong answer.
        if (!driver.call(std::move(task)))
            driver.waitIdle(std::chrono::minutes(5));
    }
    // Opens the dialog and waits until it is idle.
    void openModal();
    void openModeless();
    std::string text(int id);
    HWND item(int id);
    // A control's centre on the screen.
    desk::Point centre(int id);
    desk::Point at(int id, int dx, int dy); // from the control's top left
    std::vector<std::string> take();        // the log so far, emptied
    std::vector<std::string> takeFiltered();
    std::vector<std::string> takeNotices();
};

} // namespace dialogtest
