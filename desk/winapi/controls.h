#pragma once
// The Win32 control classes over the desk's widgets, registered once a run.

namespace desk::winapi {

// Registers EDIT, BUTTON, STATIC, LISTBOX, COMBOBOX and the up-down class, unless they are.
void registerControlClasses();

} // namespace desk::winapi
