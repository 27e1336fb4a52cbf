#include "app_shell/desktop/platform_choice.h"

// Types and constants only: the client library is opened when a Wayland desktop is to be asked.
#include <wayland-client.h>

#include <QByteArray>
#include <cstring>

#include "app_shell/desktop/system_library.h"

namespace app_shell {

namespace {

void Announced(void* drawsTitleBars, wl_registry*, uint32_t, const char* interface, uint32_t) {
  if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) *static_cast<bool*>(drawsTitleBars) = true;
}

void Withdrawn(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kListener{Announced, Withdrawn};

// What the look at the registry calls of libwayland-client; the protocol header's inline wrappers
// (wl_display_get_registry and the like) come down to the proxy calls.
struct WaylandClient {
  SystemLibrary library{"libwayland-client.so.0"};
  decltype(wl_display_connect)* connect = library.Symbol<decltype(wl_display_connect)>("wl_display_connect");
  decltype(wl_display_roundtrip)* roundtrip =
      library.Symbol<decltype(wl_display_roundtrip)>("wl_display_roundtrip");
  decltype(wl_display_disconnect)* disconnect =
      library.Symbol<decltype(wl_display_disconnect)>("wl_display_disconnect");
  decltype(wl_proxy_marshal_constructor)* marshalConstructor =
      library.Symbol<decltype(wl_proxy_marshal_constructor)>("wl_proxy_marshal_constructor");
  decltype(wl_proxy_add_listener)* addListener =
      library.Symbol<decltype(wl_proxy_add_listener)>("wl_proxy_add_listener");
  decltype(wl_proxy_destroy)* destroy = library.Symbol<decltype(wl_proxy_destroy)>("wl_proxy_destroy");
  decltype(wl_registry_interface)* registryInterface =
      library.Symbol<decltype(wl_registry_interface)>("wl_registry_interface");

  bool Complete() const {
    return connect && roundtrip && disconnect && marshalConstructor && addListener && destroy &&
           registryInterface;
  }
};

}  // namespace

bool WaylandCompositorDrawsTitleBars() {
  const WaylandClient client;
  if (!client.Complete()) return false;
  wl_display* display = client.connect(nullptr);
  if (!display) return false;
  bool drawsTitleBars = false;
  auto* proxy = reinterpret_cast<wl_proxy*>(display);
  wl_proxy* registry =
      client.marshalConstructor(proxy, WL_DISPLAY_GET_REGISTRY, client.registryInterface, nullptr);
  auto* listener = const_cast<wl_registry_listener*>(&kListener);
  client.addListener(registry, reinterpret_cast<void (**)(void)>(listener), &drawsTitleBars);
  client.roundtrip(display);
  client.destroy(registry);
  client.disconnect(display);
  return drawsTitleBars;
}

void ChoosePlatform() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
  if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY")) return;
  if (!WaylandCompositorDrawsTitleBars()) qputenv("QT_QPA_PLATFORM", "xcb");
}

}  // namespace app_shell
