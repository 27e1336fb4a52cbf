#include "app_shell/desktop/desktop_connection.h"

#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "app_shell/desktop/desktop_kind.h"
#include "app_shell/desktop/platform_choice.h"

namespace app_shell {

namespace {

// A message Qt logged while connecting; the context's strings are Qt's static ones.
struct HeldMessage {
  QtMsgType type;
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString text;
};

const char* connectingProgram = nullptr;
const char* platformSetByUser = nullptr;
std::vector<HeldMessage>* heldMessages = nullptr;
QApplication* applicationKeptToTheEnd = nullptr;

std::string ProgramName(const char* programPath) {
  return QFileInfo(QString::fromLocal8Bit(programPath)).fileName().toLocal8Bit().toStdString();
}

std::string Quoted(const char* name, const char* value) {
  return std::string(name) + (value ? "=\"" + std::string(value) + "\"" : " not set");
}

// Qt reports a platform it cannot connect to, or finds no plugin for, with a fatal message, after warnings
// that only repeat it.
void HoldWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const QString platforms = QString::fromLocal8Bit(platformSetByUser);
    const QStringList missing = PlatformsWithoutPlugin(platforms);
    // Only when Qt tried none of them: one that it found failed to reach its desktop.
    const bool noneFound =
        !missing.isEmpty() && missing.size() == platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts).size();
    const std::string line = noneFound
                                 ? NoPlatformPluginLine(connectingProgram, missing)
                                 : NoDesktopLine(connectingProgram, platformSetByUser, std::getenv("DISPLAY"),
                                                 std::getenv("WAYLAND_DISPLAY"));
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
  heldMessages->push_back({type, context.file, context.line, context.function, context.category, text});
}

// Qt's Wayland client ends the process when its connection to the compositor fails, right after the warning
// that says so: Qt 6.4 with exit code 1, but from two threads at once, each writing the warning; Qt 6.8 with
// exit code 255. So here the first such warning is written and the process ended with exit code 1, as Qt's
// X11 platform ends it; a second waits for that end. Qt's text is the only sign of it that Qt gives.
QtMessageHandler afterLostConnection = nullptr;
std::mutex endingProcess;

void EndOnLostWaylandConnection(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // A warning, or in Qt 6.4 a critical message where the error is not the compositor's end.
  if (type != QtDebugMsg && type != QtInfoMsg && text.startsWith(QLatin1String("The Wayland connection "))) {
    endingProcess.lock();
    afterLostConnection(type, context, text);
    std::fflush(stderr);
    std::_Exit(1);
  }
  afterLostConnection(type, context, text);
}

}  // namespace

std::string NoDesktopLine(const char* programPath, const char* platform, const char* display,
                          const char* waylandDisplay) {
  return ProgramName(programPath) + ": no desktop could be reached (" +
         (platform ? Quoted("QT_QPA_PLATFORM", platform) + ", " : std::string()) +
         Quoted("DISPLAY", display) + ", " + Quoted("WAYLAND_DISPLAY", waylandDisplay) + ")";
}

std::string NoPlatformPluginLine(const char* programPath, const QStringList& platforms) {
  const QString names = QLatin1Char('"') + platforms.join(QLatin1String("\", \"")) + QLatin1Char('"');
  return ProgramName(programPath) +
         (platforms.size() == 1 ? ": the platform plugin " : ": the platform plugins ") +
         names.toLocal8Bit().toStdString() + " named by QT_QPA_PLATFORM could not be found";
}

std::unique_ptr<QApplication> ConnectToDesktop(int& argc, char** argv) {
  // As the user set it, before the platform choice may set it.
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  platformSetByUser = platform.isEmpty() ? nullptr : platform.constData();
  ChoosePlatform();
  std::vector<HeldMessage> held;
  connectingProgram = argv[0];
  heldMessages = &held;
  const QtMessageHandler previous = qInstallMessageHandler(HoldWhileConnecting);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  heldMessages = nullptr;
  platformSetByUser = nullptr;
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(message.file, message.line, message.function, message.category);
    qt_message_output(message.type, context, message.text);
  }
  // Not where QT_WAYLAND_RECONNECT asks Qt 6.8 to connect again instead of ending.
  if (OnWayland() && qEnvironmentVariableIsEmpty("QT_WAYLAND_RECONNECT") && !afterLostConnection)
    afterLostConnection = qInstallMessageHandler(EndOnLostWaylandConnection);
  return application;
}

void DisconnectFromDesktop(std::unique_ptr<QApplication> application) {
  if (OnWayland()) {
    // Qt 6.4's Wayland client (Debian 12) can hang for good while it takes its connection down: the
    // application's destructor waits for Qt's event thread, which waits in wl_display_read_events for a
    // reader that never comes. Seen under KWin 5.27 in the session checks under load. Kept for Qt 6.8
    // (Debian 13) as well: it was not seen to hang there, but nor was 6.4 in as many runs of the Wayland
    // checks under load, so those runs cannot tell that it no longer does. So the teardown is left out on
    // every Wayland compositor: the windows are gone already, and the compositor closes the connection when
    // the process ends. Held here, the object stays reachable to the end.
    applicationKeptToTheEnd = application.release();
    return;
  }
  application.reset();
}

}  // namespace app_shell
