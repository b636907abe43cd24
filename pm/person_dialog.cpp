// "Add / Delete Persons" (dialog 200): a name and a birth date are typed and added to the
// chart's people, or a name is picked from the list and removed. The dialog edits the
// PersonList the opener passes in; the slot counts beside the list change with it.

#include <string>

#include "core/allocation.h"
#include "core/calendar.h"
#include "core/people.h"
#include "pm/chart_state.h"
#include "pm/dialogs.h"

namespace pm {

namespace {

// What the dialog keeps across messages: the list it edits and the tidied name of field 201,
// a block of its own (null: no name, or no memory for it).
thread_local core::PersonList* people = nullptr;
thread_local char* trimmedName = nullptr;

void dropTrimmedName()
{
    core::releaseArray(trimmedName);
    trimmedName = nullptr;
}

std::string itemText(HWND dialog, int id)
{
    LONG length = WinQueryDlgItemTextLength(dialog, ULONG(id));
    std::string text(std::size_t(length) + 1, '\0');
    ULONG copied = WinQueryDlgItemText(dialog, ULONG(id), LONG(text.size()), text.data());
    text.resize(copied);
    return text;
}

bool holdsNumber(HWND dialog, int id)
{
    SHORT value = 0;
    return WinQueryDlgItemShort(dialog, ULONG(id), &value, FALSE) != FALSE;
}

void applyAddRule(HWND dialog)
{
    bool ready = holdsNumber(dialog, kPersonMonth) && holdsNumber(dialog, kPersonDay) &&
                 holdsNumber(dialog, kPersonYear) && trimmedName != nullptr;
    WinEnableControl(dialog, kPersonAdd, ready ? TRUE : FALSE);
}

MRESULT onInit(HWND dialog, MPARAM mp2)
{
    people = static_cast<core::PersonList*>(PVOIDFROMMP(mp2));
    dropTrimmedName();
    for (const core::Person* p = people ? people->first : nullptr; p != nullptr; p = p->next)
        WinSendDlgItemMsg(dialog, kPersonList, LM_INSERTITEM,
                          MPFROMSHORT(USHORT(LIT_SORTASCENDING)), MPFROMP(p->name));
    WinSendDlgItemMsg(dialog, kPersonMonth, EM_SETTEXTLIMIT, MPFROMSHORT(2), nullptr);
    WinSendDlgItemMsg(dialog, kPersonDay, EM_SETTEXTLIMIT, MPFROMSHORT(2), nullptr);
    WinSendDlgItemMsg(dialog, kPersonYear, EM_SETTEXTLIMIT, MPFROMSHORT(4), nullptr);
    WinSendDlgItemMsg(dialog, kPersonInitials, EM_SETREADONLY, MPFROMSHORT(TRUE), nullptr);
    WinEnableControl(dialog, kPersonAdd, FALSE);
    WinEnableControl(dialog, kPersonRemove, FALSE);
    return MRFROMSHORT(FALSE); // the focus to the first tab stop, the name
}

// The name as it would be added, and its initials beside it.
void onNameChange(HWND dialog)
{
    dropTrimmedName();
    if (std::optional<std::string> tidied = core::normalizeName(itemText(dialog, kPersonName));
        tidied && !tidied->empty()) {
        trimmedName = core::allocateArray<char>(tidied->size() + 1);
        if (trimmedName != nullptr)
            tidied->copy(trimmedName, tidied->size());
    }
    std::string initials = trimmedName ? core::personInitials(trimmedName) : std::string();
    WinSetDlgItemText(dialog, kPersonInitials, initials.c_str());
}

void onSelection(HWND dialog)
{
    SHORT selected = SHORT(SHORT1FROMMR(WinSendDlgItemMsg(
        dialog, kPersonList, LM_QUERYSELECTION, MPFROMSHORT(USHORT(LIT_FIRST)), nullptr)));
    WinEnableControl(dialog, kPersonRemove, selected != LIT_NONE ? TRUE : FALSE);
}

void onAdd(HWND dialog)
{
    SHORT month = 0, day = 0, year = 0;
    WinQueryDlgItemShort(dialog, kPersonMonth, &month, FALSE);
    WinQueryDlgItemShort(dialog, kPersonDay, &day, FALSE);
    WinQueryDlgItemShort(dialog, kPersonYear, &year, FALSE);
    core::CalendarDate birth{std::uint8_t(USHORT(day)), std::uint8_t(USHORT(month)),
                             std::uint16_t(USHORT(year)), 0};
    if (!core::validateDate(birth)) {
        WinMessageBox(HWND_DESKTOP, dialog, core::kInvalidDateText, core::kWrongDateCaption, 0,
                      MB_OK | MB_ERROR);
        WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, kPersonMonth));
        return;
    }
    // Add is on only with a name, but a press may wait in the queue while the name goes.
    if (people == nullptr || trimmedName == nullptr)
        return;
    if (!core::addPerson(*people, chart().slotUsage, trimmedName, birth, core::kWholeName)) {
        WinMessageBox(HWND_DESKTOP, dialog, core::kAddPersonNoMemoryText,
                      core::kAddPersonNoMemoryCaption, 0, MB_OK | MB_WARNING);
        return;
    }
    WinSendDlgItemMsg(dialog, kPersonList, LM_INSERTITEM, MPFROMSHORT(USHORT(LIT_SORTASCENDING)),
                      MPFROMP(trimmedName));
    // Each clearing tells its change: the initials go with the name, Add goes off again.
    for (int id : {kPersonName, kPersonMonth, kPersonDay, kPersonYear})
        WinSetDlgItemText(dialog, ULONG(id), "");
    dropTrimmedName();
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, kPersonName));
}

void onRemove(HWND dialog)
{
    SHORT selected = SHORT(SHORT1FROMMR(WinSendDlgItemMsg(
        dialog, kPersonList, LM_QUERYSELECTION, MPFROMSHORT(USHORT(LIT_FIRST)), nullptr)));
    // Nothing chosen, nothing to remove.
    if (selected == LIT_NONE || people == nullptr)
        return;
    SHORT length = SHORT(SHORT1FROMMR(WinSendDlgItemMsg(dialog, kPersonList, LM_QUERYITEMTEXTLENGTH,
                                                        MPFROMSHORT(USHORT(selected)), nullptr)));
    if (length < 0)
        return;
    // Without memory for the name both the entry and the person stay, to be removed later.
    char* name = core::allocateArray<char>(std::size_t(length) + 1);
    if (name == nullptr)
        return;
    WinSendDlgItemMsg(dialog, kPersonList, LM_QUERYITEMTEXT,
                      MPFROM2SHORT(USHORT(selected), USHORT(length + 1)), MPFROMP(name));
    WinSendDlgItemMsg(dialog, kPersonList, LM_DELETEITEM, MPFROMSHORT(USHORT(selected)), nullptr);
    WinEnableControl(dialog, kPersonRemove, FALSE);
    core::removePerson(*people, chart().slotUsage, name);
    core::releaseArray(name);
}

MRESULT onControl(HWND dialog, USHORT id, USHORT code)
{
    switch (id) {
    case kPersonName:
        if (code == EN_CHANGE) {
            onNameChange(dialog);
            applyAddRule(dialog);
        }
        return nullptr;
    case kPersonMonth:
    case kPersonDay:
    case kPersonYear:
        if (code == EN_CHANGE)
            applyAddRule(dialog);
        return nullptr;
    case kPersonList:
        if (code == LN_SELECT)
            onSelection(dialog);
        return nullptr;
    default: return nullptr;
    }
}

} // namespace

MRESULT EXPENTRY personDialogProc(HWND dialog, ULONG message, MPARAM mp1, MPARAM mp2)
{
    switch (message) {
    case WM_INITDLG: return onInit(dialog, mp2);
    case WM_CONTROL: return onControl(dialog, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
    case WM_COMMAND:
        switch (SHORT1FROMMP(mp1)) {
        case kPersonAdd: onAdd(dialog); return nullptr;
        case kPersonRemove: onRemove(dialog); return nullptr;
        case DID_CANCEL: WinDismissDlg(dialog, 2); return nullptr;
        default: break;
        }
        break;
    case WM_DESTROY:
        // The name typed but not added goes with the dialog.
        dropTrimmedName();
        people = nullptr;
        break;
    default: break;
    }
    return WinDefDlgProc(dialog, message, mp1, mp2);
}

} // namespace pm
