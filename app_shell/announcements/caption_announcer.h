#pragma once

#include <QLabel>

namespace app_shell {

class TAnnouncement;

// Makes each new caption of a result label or panel, set while its window is shown, reach a screen reader
// as something to speak once the handler that set it has returned.
class TCaptionAnnouncer {
 public:
  explicit TCaptionAnnouncer(QLabel& source) : source_(source) {}
  ~TCaptionAnnouncer();
  TCaptionAnnouncer(const TCaptionAnnouncer&) = delete;
  TCaptionAnnouncer& operator=(const TCaptionAnnouncer&) = delete;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  // Called after each change of the source's caption.
  void CaptionChanged();

  // Announces at once every caption still waiting for its handler to return: a modal box is about to take
  // the focus, and the result belongs before its message.
  static void AnnouncePending();

 private:
  void Announce();

  QLabel& source_;
  bool enabled_ = false;
  bool pending_ = false;
  TAnnouncement* announcement_ = nullptr;  // owned by Qt's registry of accessible interfaces
};

}  // namespace app_shell
