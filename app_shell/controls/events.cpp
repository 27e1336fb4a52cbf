#include "app_shell/controls/events.h"

#include <exception>

#include "app_shell/announcements/announcer.h"
#include "app_shell/dialogs/message_box.h"

namespace app_shell {

void RunHandler(const std::function<void()>& handler) {
  const TAnnouncer::HandlerRunning running;
  try {
    handler();
  } catch (const std::exception& error) {
    ShowErrorReport(QString::fromUtf8(error.what()));
  } catch (...) {
    ShowErrorReport(QStringLiteral("Unknown error"));
  }
}

void Fire(const TNotifyEvent& event, TObject* sender) {
  if (event) RunHandler([&] { event(sender); });
}

void Fire(const TKeyPressEvent& event, TObject* sender, char16_t& key) {
  if (event) RunHandler([&] { event(sender, key); });
}

}  // namespace app_shell
