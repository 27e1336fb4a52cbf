#include "app_shell/dialogs/message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "app_shell/announcements/announcer.h"
#include "app_shell/core/error_text.h"
#include "app_shell/desktop/desktop_kind.h"
#include "app_shell/desktop/title_bar_palette.h"
#include "app_shell/desktop/title_bar_room.h"
#include "app_shell/desktop/window_frame.h"
#include "app_shell/dialogs/application_title.h"
#include "app_shell/dialogs/early_keys.h"

namespace app_shell {

namespace {

// A QMessageBox centres on its parent; the shell's boxes stand in the middle of the screen. It is sized
// for its text and buttons only: a short text gives a box whose title bar cuts its caption.
class CentredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

  void setVisible(bool visible) override {
    if (visible && !isVisible()) {
      MakeRoomForCaption();
      BelongToTheProgramOnGnome();
    }
    ShowUnderTitleBarPalette(*this, visible, [this, visible] { QMessageBox::setVisible(visible); });
  }

 protected:
  // The box settles its size after it is shown and gets its frame later still: centre it each time.
  void resizeEvent(QResizeEvent* event) override {
    QMessageBox::resizeEvent(event);
    if (isVisible()) Centre();
  }

  // Shown, the box is not yet mapped, so it has no frame of its own to read yet.
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    Centre(LikelyFrame());
    WhenFramed(*this, [this] { Centre(); });
  }

 private:
  // GNOME attaches a modal dialog to the one window it is transient for (mutter's attach-modal-dialogs, on
  // in GNOME sessions; GNOME Shell 43 of Debian 12 in the session checks): centred over that window and held
  // there. On X11 a box transient for the program
  // as a whole (Qt names its client leader when the box has no transient parent) stays above the
  // program's windows and stands where it places itself. Elsewhere the box stays transient for its
  // window, as Qt makes it.
  // The native window is made by create(), not winId(): winId() marks the box native, and Qt then gives
  // each of its parent's controls a native window too.
  void BelongToTheProgramOnGnome() {
    if (!OnX11() || !OnGnome()) return;
    create();
    windowHandle()->setTransientParent(nullptr);
  }

  // A row of the box's own layout as wide as its title bar needs, so that the box's size follows it.
  void MakeRoomForCaption() {
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (!grid || roomMade_) return;
    roomMade_ = true;
    const QMargins margins = grid->contentsMargins();
    const int room = TitleBarWidthFor(windowTitle(), font()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }

  // By the frame the window manager last reported; the client area is placed, since QWidget's move() can
  // go by no frame at all for long. Until the box has a frame, by the frame it is likely to get: that of the
  // window it belongs to, less the grip a resizable window has at its foot. A box the manager frames so is in
  // place from its first frame, not moved (and so repainted) once framed.
  void Centre() { Centre(FramedOrLikely()); }

  void Centre(const QMargins& frame) {
    const QScreen* shown = screen();
    if (!shown) return;
    const QSize outer = size().grownBy(frame);
    const QPoint frameTopLeft = shown->geometry().center() - QPoint(outer.width() / 2, outer.height() / 2);
    setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size()));
  }

  QMargins FramedOrLikely() const {
    const QMargins framed = FrameMargins(*this);
    return framed.isNull() ? LikelyFrame() : framed;
  }

  QMargins LikelyFrame() const {
    if (!parentWidget()) return {};
    const QMargins owner = FrameMargins(*parentWidget()->window());
    return QMargins(owner.left(), owner.top(), owner.right(), owner.left());
  }

  bool roomMade_ = false;
};

// The next box, built while the program waits for input: hidden, and with no native window yet, so that no
// screen reader finds it. Building a box is about half a millisecond of the answer that opens it.
QPointer<CentredMessageBox> nextBox;

std::unique_ptr<CentredMessageBox> BuildBox(QWidget* owner) {
  auto box = std::make_unique<CentredMessageBox>(QMessageBox::NoIcon, QString(), QString(),
                                                 QMessageBox::NoButton, owner);
  // The format before the text: a label given a new format sets its text again, and a screen reader hears
  // it named twice.
  box->setTextFormat(Qt::PlainText);
  box->setWindowModality(Qt::ApplicationModal);
  QPushButton* ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box->setDefaultButton(ok);
  box->setEscapeButton(ok);
  return box;
}

void BuildNextBox(QWidget& owner) {
  if (!nextBox) nextBox = BuildBox(&owner).release();
}

std::unique_ptr<CentredMessageBox> TakeBox(QWidget* owner) {
  std::unique_ptr<CentredMessageBox> box(nextBox.data());
  nextBox.clear();
  if (!box) return BuildBox(owner);
  if (box->parentWidget() != owner) box->setParent(owner, box->windowFlags());
  return box;
}

void RunBox(QMessageBox::Icon icon, const QString& text) {
  QWidget* owner = QApplication::activeWindow();
  const std::unique_ptr<CentredMessageBox> box = TakeBox(owner);
  box->setIcon(icon);
  box->setWindowTitle(ApplicationTitle());
  box->setText(text);
  // A screen reader reads an alert's text from its description first: Orca 48 takes no other, since among
  // the box's labels it passes over a text of fewer than three words ("Конец Теста").
  box->setAccessibleDescription(text);
  TAnnouncer::AnnouncePending();
  CloseOnlyByFreshKeys(*box);
  box->exec();
  // A program that showed a box may well show another: the next one is built once this one has gone.
  if (owner) QTimer::singleShot(0, owner, [owner] { BuildNextBox(*owner); });
}

// The fonts of a box's caption, text and button, with the glyphs of Russian texts: drawn once into an
// image, no widget made.
void LoadBoxFonts() {
  PrepareTitleFont(QApplication::font("QMessageBox"));
  static const QString kLetters = QStringLiteral(
      "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя0123456789.,:;!?-\"() OK");
  QImage image(16, 16, QImage::Format_RGB32);
  QPainter painter(&image);
  for (const char* kind : {"QMessageBox", "QLabel", "QPushButton"}) {
    painter.setFont(QApplication::font(kind));
    painter.drawText(0, painter.fontMetrics().ascent(), kLetters);
  }
}

}  // namespace

void PrepareMessageBoxes(QWidget& owner) {
  [[maybe_unused]] static const bool fontsLoaded = (LoadBoxFonts(), true);
  BuildNextBox(owner);
}

void ShowMessage(const QString& text) { RunBox(QMessageBox::NoIcon, text); }

void ShowMessage(const std::string& text) { ShowMessage(QString::fromStdString(text)); }

void ShowErrorReport(const QString& message) {
  RunBox(QMessageBox::Critical, QString::fromStdString(ErrorReportText(message.toStdString())));
}

}  // namespace app_shell
