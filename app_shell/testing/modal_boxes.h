#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

namespace app_shell::testing {

struct SeenBox {
  QString title;
  QString text;
  QMessageBox::Icon icon;
  QStringList buttons;
  QPoint centre;                // of its frame, in screen coordinates
  Qt::WindowModality modality;  // application-modal: no other window takes input
};

// Watches for modal message boxes while a test drives a window: each box that opens is recorded and
// closed by a real key press (Enter unless told otherwise), so a handler that waits on a box returns.
class ModalBoxes : public QObject {
 public:
  explicit ModalBoxes(int closeKey = Qt::Key_Return);

  const std::vector<SeenBox>& Seen() const { return seen_; }
  // Runs while each box is open, before it is closed: to look at the window behind it.
  std::function<void()> whileOpen;
  void Clear() { seen_.clear(); }

 private:
  void Poll();

  int closeKey_;
  QTimer timer_;
  std::vector<SeenBox> seen_;
};

}  // namespace app_shell::testing
