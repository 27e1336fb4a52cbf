#include "app_shell/forms/form.h"

#include <QAccessible>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <utility>

#include "app_shell/controls/control.h"
#include "app_shell/core/screen_fit.h"
#include "app_shell/desktop/classic_frame.h"
#include "app_shell/desktop/desktop_kind.h"
#include "app_shell/desktop/screen_place.h"
#include "app_shell/desktop/title_bar_palette.h"
#include "app_shell/desktop/window_frame.h"

namespace app_shell {

QString KindName(const QObject& object) {
  const QString name = QString::fromLatin1(object.metaObject()->className());
  // `app_shell::TLabel` gives `TLabel`; a name without `::` comes back whole.
  return name.section(QStringLiteral("::"), -1);
}

TForm::TForm(QString descriptionPath) : descriptionPath_(std::move(descriptionPath)) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  // color_ already holds clBtnFace; the call is what gives the widget that background.
  SetColor(clBtnFace);
  canvas_.SetDescribed([this] { CanvasDescribed(); });
}

void TForm::SetColor(TColor color) {
  color_ = color;
  SetBackgroundColor(*this, color);
}

void TForm::SetPixelsPerInch(int pixelsPerInch) {
  if (pixelsPerInch != 96) propertyError_ = QStringLiteral("PixelsPerInch must be 96, the layout basis");
}

void TForm::SetTextHeight(int textHeight) {
  if (textHeight != 13) propertyError_ = QStringLiteral("TextHeight must be 13, the layout basis");
}

QString TForm::TakePropertyError() { return std::exchange(propertyError_, QString()); }

QString TForm::ProgramName() const {
  QFile entry(QFileInfo(descriptionPath_).path() + QStringLiteral("/menu_entry.desktop"));
  if (!entry.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  const QByteArray key = "Name[ru]=";
  while (!entry.atEnd()) {
    const QByteArray line = entry.readLine().trimmed();
    // The first matching line wins, in whatever group of the entry it stands.
    if (line.startsWith(key)) return QString::fromUtf8(line.mid(key.size()));
  }
  return {};
}

int TForm::Left() const { return FramePlace(*this).x(); }

int TForm::Top() const { return FramePlace(*this).y(); }

int TForm::Width() const { return OuterSizeFor(size()).width(); }

int TForm::Height() const { return OuterSizeFor(size()).height(); }

void TForm::SetBounds(int left, int top, int width, int height) {
  // Before the window exists, move() places its frame, not its client area; in screen pixels only at the
  // density of 96 dpi: the native window is placed when it is first shown.
  place_ = QPoint(left, top);
  move(left, top);
  resize(ClientSizeFor(QSize(width, height)));
}

void TForm::SetActiveControl(TControl* control) { control->FocusWidget()->setFocus(Qt::OtherFocusReason); }

void TForm::SetTabOrder(const std::vector<TControl*>& controls) {
  tabOrder_.SetControls(controls);
  tabOrder_.Link();
}

bool TForm::focusNextPrevChild(bool next) {
  // A control may have replaced its widgets since the last press: Qt's chain is linked anew first.
  tabOrder_.Link();
  return QWidget::focusNextPrevChild(next);
}

bool TForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !activatedOnce_) {
    // Only the first activation chooses a focus; on later ones the place the user left stands.
    activatedOnce_ = true;
    FocusFirstTabStop();
  }
  return QWidget::event(event);
}

void TForm::setVisible(bool visible) {
  // A Wayland compositor places the windows itself.
  const bool placed = visible && !shownOnce_ && !OnWayland();
  if (placed) {
    create();
    // Until the window manager frames the window, by the frame the description was laid out for.
    asked_ = PlaceOnScreen(ClientSizeInScreenPixels(*this) + kClassicFrame);
    PlaceFrame(*this, asked_);
  }
  shownOnce_ = shownOnce_ || visible;
  ShowUnderTitleBarPalette(*this, visible, [this, visible] { QWidget::setVisible(visible); });
  if (placed) WhenFramed(*this, [this] { KeepOnScreen(); });
}

QPoint TForm::PlaceOnScreen(QSize outer) const {
  const QRect area = AvailableArea(*this);
  if (area.isEmpty()) return place_;
  const TRect fitted =
      FitInArea({place_.x(), place_.y(), place_.x() + outer.width(), place_.y() + outer.height()},
                {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()});
  return QPoint(fitted.Left, fitted.Top);
}

void TForm::KeepOnScreen() {
  // The frame the manager draws is now known: the window moves only where it gives another place than the
  // frame the description was laid out for, on a screen too small for the window at its described place.
  const QPoint fitted = PlaceOnScreen(ClientSizeInScreenPixels(*this).grownBy(FrameInScreenPixels(*this)));
  if (fitted != asked_) PlaceFrame(*this, fitted);
}

void TForm::paintEvent(QPaintEvent*) {
  // Over the background that Qt has filled in, under the controls.
  QPainter painter(this);
  canvas_.PaintOn(painter);
  if (!painted_) {
    // Set before the signal, so that a paint caused by a slot cannot emit it again.
    painted_ = true;
    emit FirstPainted();
  }
}

void TForm::FocusFirstTabStop() {
  if (focusWidget() && focusWidget() != this) return;
  if (QWidget* first = tabOrder_.FirstTabStop(*this)) first->setFocus(Qt::TabFocusReason);
}

void TForm::CanvasDescribed() {
  if (canvasName_.isEmpty()) return;
  announcer_.AnnounceAfterHandler(canvas_.Described().last());
  if (!QAccessible::isActive()) return;
  // The surface is the window's last accessible child.
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(this);
  QAccessibleInterface* surface = window ? window->child(window->childCount() - 1) : nullptr;
  // Without an exposed surface the last child is something else, which must not be reported as
  // changed.
  if (!surface || surface->role() != QAccessible::Canvas) return;
  QAccessibleEvent changed(surface, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

QWidget* TForm::FindChildControl(const char* name) const {
  // Direct children only, so a widget nested inside a control is not taken for a control of the
  // form.
  return findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

QString TForm::ControlMismatch(const char* name, QWidget* found, const char* expectedKind) const {
  const QString expected = QString::fromLatin1(expectedKind).section(QStringLiteral("::"), -1);
  const QString where =
      QStringLiteral("%1 (%2): control \"%3\"").arg(KindName(*this), descriptionPath_, QLatin1String(name));
  if (!found) return QStringLiteral("%1 is missing; %2 needs a %3").arg(where, KindName(*this), expected);
  return QStringLiteral("%1 is a %2, not a %3").arg(where, KindName(*found), expected);
}

}  // namespace app_shell
