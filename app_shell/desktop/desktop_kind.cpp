/*
 * Answers come from Qt's platform name and the session's environment; the platform name is empty
 * until the application object exists, so ask after that.
 */
#include "app_shell/desktop/desktop_kind.h"

#include <QGuiApplication>
#include <QStringList>

#include "app_shell/desktop/platform_choice.h"

namespace app_shell {

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

bool OnWayland() { return QGuiApplication::platformName() == QLatin1String("wayland"); }

bool OnGnome() {
  const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'));
  return desktops.contains(QLatin1String("GNOME"), Qt::CaseInsensitive);
}

bool QtDrawsTitleBars() {
  if (!OnWayland()) return false;
  // The static keeps the first answer, since asking opens a connection to the compositor.
  static const bool compositorDrawsThem = WaylandCompositorDrawsTitleBars();
  return !compositorDrawsThem;
}

}  // namespace app_shell
