#include "message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "application_title.h"
#include "caption_announcer.h"
#include "core/error_text.h"
#include "window_frame.h"

namespace app_shell {

namespace {

// A QMessageBox centres on its parent; the shell's boxes stand in the middle of the screen.
class CentredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  // The box settles its size after it is shown and gets its frame later still: centre it each time.
  void resizeEvent(QResizeEvent* event) override {
    QMessageBox::resizeEvent(event);
    if (isVisible()) Centre();
  }

  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    Centre();
    WhenFramed(*this, [this] { Centre(); });
  }

 private:
  // By the frame the window manager last reported; the client area is placed, since QWidget's move() can
  // go by no frame at all for long.
  void Centre() {
    const QScreen* shown = screen();
    if (!shown) return;
    const QMargins frame = FrameMargins(*this);
    const QSize outer = size().grownBy(frame);
    const QPoint frameTopLeft = shown->geometry().center() - QPoint(outer.width() / 2, outer.height() / 2);
    setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size()));
  }
};

void RunBox(QMessageBox::Icon icon, const QString& text) {
  CentredMessageBox box(icon, ApplicationTitle(), text, QMessageBox::NoButton, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  TCaptionAnnouncer::AnnouncePending();
  box.exec();
}

}  // namespace

void ShowMessage(const QString& text) { RunBox(QMessageBox::NoIcon, text); }

void ShowMessage(const std::string& text) { ShowMessage(QString::fromStdString(text)); }

void ShowErrorReport(const QString& message) {
  RunBox(QMessageBox::Critical, QString::fromStdString(ErrorReportText(message.toStdString())));
}

}  // namespace app_shell
