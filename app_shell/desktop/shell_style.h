#pragma once

#include <QProxyStyle>

namespace app_shell {

// Qt's "Windows" style with the measures of the class library's controls where they differ, a scroll-bar
// thumb drag that never snaps back, and a panel's bevel on the device pixels the panel covers.
class ShellStyle : public QProxyStyle {
 public:
  ShellStyle();

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;
};

}  // namespace app_shell
