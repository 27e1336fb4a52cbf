#include "shell_style.h"

#include <QStyleFactory>

namespace app_shell {

ShellStyle::ShellStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

int ShellStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  // A scroll bar whose page is smaller than a step shows a square thumb, as wide as the bar, not a sliver.
  if (metric == PM_ScrollBarSliderMin) return QProxyStyle::pixelMetric(PM_ScrollBarExtent, option, widget);
  return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace app_shell
