#pragma once

#include <QApplication>
#include <memory>
#include <string>

namespace app_shell {

// Starts Qt's application object, which connects to the desktop (an X server or a Wayland compositor) on
// the platform of platform_choice.h.
// When no desktop can be reached, it prints one line on stderr naming the program and the DISPLAY and
// WAYLAND_DISPLAY it tried (and QT_QPA_PLATFORM when the user set it), and ends the process with exit code 1;
// Qt itself would abort with a core dump after advising to reinstall the program. When Qt has no plugin for
// any platform QT_QPA_PLATFORM names, the line names those instead. Qt's other messages of the start-up pass
// on unchanged.
// When the connection is lost later, Qt's platform says so in one line and the process ends with exit code
// 1, on Wayland as on X11 (see desktop_connection.cpp).
std::unique_ptr<QApplication> ConnectToDesktop(int& argc, char** argv);

// Ends the application object, and with it the connection to the desktop, once its windows are gone. Natively
// on Wayland the object is kept to the end of the process instead, untouched (see desktop_connection.cpp).
void DisconnectFromDesktop(std::unique_ptr<QApplication> application);

// Those lines, for the program at programPath (named by its file name, as on a command line); platform is
// the QT_QPA_PLATFORM the user set, null when none.
std::string NoDesktopLine(const char* programPath, const char* platform, const char* display,
                          const char* waylandDisplay);
std::string NoPlatformPluginLine(const char* programPath, const QStringList& platforms);

}  // namespace app_shell
