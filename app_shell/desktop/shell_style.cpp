#include "app_shell/desktop/shell_style.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace app_shell {

namespace {

// A raised or sunken bevel of lineWidth window pixels on the edges of `rect`, each edge rounded to the
// device pixel the widget's background ends at: at 150 % a window pixel is one and a half device pixels, and
// a bevel drawn in window pixels would leave a sliver of the face outside it or cut into it. Qt 6.4 rounds
// its own bevel so; Qt 6.8 draws it in device pixels from a size rounded down, so that the panel's last
// column and row of device pixels showed its face outside the dark edge.
void DrawBevel(QPainter& painter, const QRectF& rect, const QPalette& palette, bool sunken, int lineWidth) {
  const QTransform toDevice = painter.deviceTransform();
  const QRectF edges = toDevice.mapRect(rect);
  const int left = qRound(edges.left()), top = qRound(edges.top());
  const int right = qRound(edges.right()) - 1, bottom = qRound(edges.bottom()) - 1;
  const qreal ratio = painter.device()->devicePixelRatioF();
  const int width = qMax(1, qRound(lineWidth * ratio));
  painter.save();
  painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());  // device pixels from here
  const QColor topLeft = sunken ? palette.color(QPalette::Dark) : palette.color(QPalette::Light);
  const QColor bottomRight = sunken ? palette.color(QPalette::Light) : palette.color(QPalette::Dark);
  for (int i = 0; i < width; ++i) {  // the corners mitred, the bottom and right edges over the others
    painter.fillRect(QRect(QPoint(left, top + i), QPoint(right - 1 - i, top + i)), topLeft);
    painter.fillRect(QRect(QPoint(left + i, top), QPoint(left + i, bottom - 1 - i)), topLeft);
    painter.fillRect(QRect(QPoint(left + i, bottom - i), QPoint(right, bottom - i)), bottomRight);
    painter.fillRect(QRect(QPoint(right - i, top + i), QPoint(right - i, bottom)), bottomRight);
  }
  painter.restore();
}

}  // namespace

ShellStyle::ShellStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

void ShellStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
  const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
  if (element == CE_ShapedFrame && frame && frame->frameShape == QFrame::Panel &&
      frame->state & (State_Raised | State_Sunken)) {
    DrawBevel(*painter, frame->rect, frame->palette, frame->state & State_Sunken, frame->lineWidth);
    return;
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

int ShellStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  // A scroll bar whose page is smaller than a step shows a square thumb, as wide as the bar, not a sliver.
  if (metric == PM_ScrollBarSliderMin) return QProxyStyle::pixelMetric(PM_ScrollBarExtent, option, widget);
  // A dragged thumb follows the pointer along the bar wherever the pointer goes, as on the Linux desktops:
  // it never jumps back to where the drag began, so a drag past an end keeps that end.
  if (metric == PM_MaximumDragDistance) return -1;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

int ShellStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
  if (hint == SH_EtchDisabledText) {
    // Greyed text is etched with a light shadow, which looks engraved into a light face only: on a dark
    // desktop palette the shadow is lighter than the grey text and blurs it.
    const QPalette palette = option   ? option->palette
                             : widget ? widget->palette()
                                      : QGuiApplication::palette();
    const bool darkFace = palette.color(QPalette::Disabled, QPalette::WindowText).lightness() >
                          palette.color(QPalette::Window).lightness();
    if (darkFace) return 0;
  }
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace app_shell
