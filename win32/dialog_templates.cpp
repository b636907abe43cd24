// The dialog templates of the Windows programs under their numbers: one line a dialog.

#include "win32/chart_dialog_templates.h"
#include "win32/dialogs.h"
#include "win32/resource_ids.h"
#include "win32/search_dialog.h"

namespace win32 {

namespace {
const desk::DialogResource kDialogs[] = {
    {kGoToDateDialogId, &kGoToDateDialogTemplate},
    {kAboutDialogId, &kAboutDialogTemplate},
    {kPersonDialogId, &kPersonDialogTemplate},
    {kSearchDialogId, &kSearchDialogTemplate},
};
} // namespace

std::span<const desk::DialogResource> dialogTemplates()
{
    return kDialogs;
}

} // namespace win32
