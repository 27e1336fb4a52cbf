#include "app_shell/desktop/shell_style.h"

#include <QGuiApplication>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace app_shell {

ShellStyle::ShellStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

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
