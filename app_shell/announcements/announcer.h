#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace app_shell {

class TAnnouncement;

// Makes texts about a control (its new caption, the colour it shows, the picture taken) reach a screen
// reader as something to speak, each once and only while the control is shown.
class TAnnouncer {
 public:
  explicit TAnnouncer(QWidget& source) : source_(source) {}
  ~TAnnouncer();
  TAnnouncer(const TAnnouncer&) = delete;
  TAnnouncer& operator=(const TAnnouncer&) = delete;

  // Speaks the text once the handler running now has returned; a later text before then replaces it.
  void AnnounceAfterHandler(const QString& text);
  // The same with the text as it reads then, when the handler has written all it writes.
  void AnnounceAfterHandler(std::function<QString()> text);
  // Speaks the text once the user's input has settled: no key or mouse button held and nothing new for a
  // moment, so that a bar dragged or a key held is not followed by every step on its way.
  void AnnounceWhenSettled(const QString& text);

  // Announces at once every text still waiting for its handler to return: a modal box is about to take
  // the focus, and the result belongs before its message.
  static void AnnouncePending();

  // Held while a handler runs (RunHandler holds one): what the handler asks to announce is sent once the
  // outermost one has returned.
  class HandlerRunning {
   public:
    HandlerRunning();
    ~HandlerRunning();
    HandlerRunning(const HandlerRunning&) = delete;
    HandlerRunning& operator=(const HandlerRunning&) = delete;
  };

 private:
  void Schedule(int turns);
  void Announce();
  void AnnounceUnlessHeld();

  QWidget& source_;
  std::function<QString()> text_;
  bool pending_ = false;
  bool scheduled_ = false;
  std::unique_ptr<QTimer> settling_;       // made when first needed: most controls never wait for it
  TAnnouncement* announcement_ = nullptr;  // owned by Qt's registry of accessible interfaces
};

}  // namespace app_shell
