#pragma once

namespace app_shell {

// Makes Qt's accessibility use the shell's own interfaces where Qt's do not fit: a form is a window (Qt
// takes a plain widget for a pane), a list box reports the label that describes it, and radio items and
// check boxes act as a click does; and keeps Qt's bridge from warning of a screen reader's questions about
// objects that have gone. Once per process, before any window is created.
void InstallAccessibleInterfaces();

}  // namespace app_shell
