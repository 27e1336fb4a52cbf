#include "app_shell/desktop/platform_choice.h"

#include <wayland-client.h>

#include <QByteArray>
#include <cstring>

namespace app_shell {

namespace {

void Announced(void* drawsTitleBars, wl_registry*, uint32_t, const char* interface, uint32_t) {
  if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) *static_cast<bool*>(drawsTitleBars) = true;
}

void Withdrawn(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kListener{Announced, Withdrawn};

}  // namespace

bool WaylandCompositorDrawsTitleBars() {
  wl_display* display = wl_display_connect(nullptr);
  if (!display) return false;
  bool drawsTitleBars = false;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kListener, &drawsTitleBars);
  wl_display_roundtrip(display);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return drawsTitleBars;
}

void ChoosePlatform() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
  if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY")) return;
  if (!WaylandCompositorDrawsTitleBars()) qputenv("QT_QPA_PLATFORM", "xcb");
}

}  // namespace app_shell
