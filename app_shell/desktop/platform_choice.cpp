#include "app_shell/desktop/platform_choice.h"

// Types and constants only: the client library is opened when a Wayland desktop is to be asked.
#include <wayland-client.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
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

// The names a plugin's metadata gives it, when it is a platform plugin.
void AddPlatformKeys(const QJsonObject& metaData, QStringList& keys) {
  if (!metaData.value(QLatin1String("IID"))
           .toString()
           .startsWith(QLatin1String("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface")))
    return;
  for (const QJsonValue key :
       metaData.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray())
    keys.append(key.toString());
}

QStringList PlatformPluginKeys() {
  QStringList folders;
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH"))
    folders.append(qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"));
  for (const QString& path : QCoreApplication::libraryPaths())
    folders.append(path + QLatin1String("/platforms"));
  QStringList keys;
  for (const QString& folder : folders) {
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
      AddPlatformKeys(QPluginLoader(file.absoluteFilePath()).metaData(), keys);
  }
  for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins()) AddPlatformKeys(plugin.metaData(), keys);
  return keys;
}

}  // namespace

QStringList PlatformsWithoutPlugin(const QString& platforms) {
  const QStringList keys = PlatformPluginKeys();
  QStringList missing;
  for (const QString& platform : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString name = platform.section(QLatin1Char(':'), 0, 0);
    if (!keys.contains(name, Qt::CaseInsensitive)) missing.append(name);
  }
  return missing;
}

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
