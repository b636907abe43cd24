// "Add / Remove Person" (dialog 112): a name and a birth date are typed and added to the
// chart's people, or a name is picked from the list and removed. The dialog edits the
// PersonList the opener passes in; the slot counts it keeps beside the list change with it.

#include "core/calendar.h"
#include "core/people.h"
#include "desk/winapi/mmsystem.h"
#include "win32/chart_dialog_templates.h"
#include "win32/chart_state.h"
#include "win32/dialogs.h"

namespace win32 {

namespace {

// The Windows builds keep at most 29 characters of a name.
constexpr int kNameBuffer = 30;

core::PersonList* people = nullptr;
std::string nameBuffer; // the tidied name of field 1008, empty when there is none

bool holdsNumber(HWND dialog, int id)
{
    BOOL ok = FALSE;
    GetDlgItemInt(dialog, id, &ok, FALSE);
    return ok != FALSE;
}

void applyAddRule(HWND dialog)
{
    bool ready = holdsNumber(dialog, kPersonMonth) && holdsNumber(dialog, kPersonDay) &&
                 holdsNumber(dialog, kPersonYear) && !nameBuffer.empty();
    EnableWindow(GetDlgItem(dialog, kPersonAdd), ready);
}

BOOL onInit(HWND dialog, LPARAM param)
{
    people = reinterpret_cast<core::PersonList*>(param);
    nameBuffer.clear();
    for (const core::Person* p = people ? people->first : nullptr; p != nullptr; p = p->next)
        SendDlgItemMessage(dialog, kPersonList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(p->name));
    SendDlgItemMessage(dialog, kPersonName, EM_LIMITTEXT, 30, 0);
    SendDlgItemMessage(dialog, kPersonMonth, EM_LIMITTEXT, 2, 0);
    SendDlgItemMessage(dialog, kPersonDay, EM_LIMITTEXT, 2, 0);
    SendDlgItemMessage(dialog, kPersonYear, EM_LIMITTEXT, 4, 0);
    EnableWindow(GetDlgItem(dialog, kPersonAdd), FALSE);
    EnableWindow(GetDlgItem(dialog, kPersonRemove), FALSE);
    PlaySound("ding.wav", nullptr, SND_FILENAME | SND_ASYNC | SND_NOWAIT);
    return TRUE; // the focus to the name field
}

void onNameChange(HWND dialog)
{
    char typed[kNameBuffer] = {};
    GetDlgItemText(dialog, kPersonName, typed, kNameBuffer);
    nameBuffer = core::normalizeName(typed).value_or("");
    SetDlgItemText(dialog, kPersonInitials,
                   nameBuffer.empty() ? "" : core::personInitials(nameBuffer).c_str());
    applyAddRule(dialog);
}

void onDateChange(HWND dialog, int id)
{
    // Two digits of month or day are all there can be: on to the next field.
    if ((id == kPersonMonth || id == kPersonDay) &&
        GetWindowTextLength(GetDlgItem(dialog, id)) == 2)
        SetFocus(GetDlgItem(dialog, id + 1));
    applyAddRule(dialog);
}

void onAdd(HWND dialog)
{
    core::CalendarDate date{};
    date.month = std::uint8_t(GetDlgItemInt(dialog, kPersonMonth, nullptr, FALSE));
    date.day = std::uint8_t(GetDlgItemInt(dialog, kPersonDay, nullptr, FALSE));
    date.year = std::uint16_t(GetDlgItemInt(dialog, kPersonYear, nullptr, FALSE));
    if (!core::validateDate(date)) {
        MessageBox(dialog, core::kInvalidDateText, core::kWrongDateCaption, MB_ICONERROR | MB_OK);
        SetFocus(GetDlgItem(dialog, kPersonMonth));
        return;
    }
    if (people == nullptr ||
        !core::addPerson(*people, chart().slotUsage, nameBuffer, date, core::kWindowsNameLength)) {
        MessageBox(dialog, core::kAddPersonNoMemoryText, core::kAddPersonNoMemoryCaption,
                   MB_ICONERROR | MB_OK);
        return;
    }
    SendDlgItemMessage(dialog, kPersonList, LB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(nameBuffer.c_str()));
    // Each clearing tells its change: the initials go with the name, Add goes off again.
    for (int id : {kPersonName, kPersonInitials, kPersonMonth, kPersonDay, kPersonYear})
        SetDlgItemText(dialog, id, "");
    SetFocus(GetDlgItem(dialog, kPersonName));
    nameBuffer.clear();
}

void onRemove(HWND dialog)
{
    LRESULT selected = SendDlgItemMessage(dialog, kPersonList, LB_GETCURSEL, 0, 0);
    if (selected == LB_ERR)
        return;
    LRESULT length = SendDlgItemMessage(dialog, kPersonList, LB_GETTEXTLEN, WPARAM(selected), 0);
    std::string name(std::size_t(std::max<LRESULT>(length, 0)) + 1, '\0');
    SendDlgItemMessage(dialog, kPersonList, LB_GETTEXT, WPARAM(selected),
                       reinterpret_cast<LPARAM>(name.data()));
    name.resize(std::size_t(std::max<LRESULT>(length, 0)));
    SendDlgItemMessage(dialog, kPersonList, LB_DELETESTRING, WPARAM(selected), 0);
    EnableWindow(GetDlgItem(dialog, kPersonRemove), FALSE);
    if (people != nullptr)
        core::removePerson(*people, chart().slotUsage, name);
}

BOOL onCommand(HWND dialog, int id, int code)
{
    switch (id) {
    case kPersonName:
        if (code == EN_CHANGE)
            onNameChange(dialog);
        return TRUE;
    case kPersonMonth:
    case kPersonDay:
    case kPersonYear:
        if (code == EN_CHANGE)
            onDateChange(dialog, id);
        return TRUE;
    case kPersonList:
        if (code == LBN_SELCHANGE) {
            bool any = SendDlgItemMessage(dialog, kPersonList, LB_GETCURSEL, 0, 0) != LB_ERR;
            EnableWindow(GetDlgItem(dialog, kPersonRemove), any);
        }
        return TRUE;
    case kPersonAdd: onAdd(dialog); return TRUE;
    case kPersonRemove: onRemove(dialog); return TRUE;
    case IDOK:
    case IDCANCEL: EndDialog(dialog, id); return TRUE;
    default: return FALSE;
    }
}

} // namespace

INT_PTR CALLBACK personDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: return onInit(dialog, lParam);
    case WM_COMMAND: return onCommand(dialog, LOWORD(wParam), HIWORD(wParam));
    default: return FALSE;
    }
}

} // namespace win32
