/*
 * Swaps the application palette for one in the selection's colours while a window is being shown,
 * then puts the former one back. The swap is global, so it is kept to the one call and to windows
 * that are about to appear under a bar drawn by Qt.
 */
#include "app_shell/desktop/title_bar_palette.h"

#include <QApplication>

#include "app_shell/desktop/desktop_kind.h"

namespace app_shell {

namespace {

QPalette TitleBarPalette(const QPalette& shell) {
  QPalette bar = shell;
  const QColor background = shell.color(QPalette::Active, QPalette::Highlight);
  const QColor caption = shell.color(QPalette::Active, QPalette::HighlightedText);
  // An inactive caption: a quarter of the way from the caption's colour to the bar's, still clear on it.
  const QColor inactive = QColor::fromRgbF(caption.redF() * 0.75f + background.redF() * 0.25f,
                                           caption.greenF() * 0.75f + background.greenF() * 0.25f,
                                           caption.blueF() * 0.75f + background.blueF() * 0.25f);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    bar.setColor(group, QPalette::Window, background);
  bar.setColor(QPalette::Active, QPalette::WindowText, caption);
  bar.setColor(QPalette::Inactive, QPalette::WindowText, caption);
  // With a caption part of 1.0 on a bar part of 0.2, the mix is 0.75 + 0.05 = 0.8.
  bar.setColor(QPalette::Disabled, QPalette::WindowText, inactive);
  return bar;
}

}  // namespace

void ShowUnderTitleBarPalette(QWidget& window, bool visible, const std::function<void()>& show) {
  // A window already visible has its decoration, so showing it again needs no swap.
  if (!visible || window.isVisible() || !QtDrawsTitleBars()) {
    show();
    return;
  }
  const QPalette shell = QGuiApplication::palette();
  QGuiApplication::setPalette(TitleBarPalette(shell));
  show();
  // The decoration must have read its colours by the time show returns; later readers get the
  // shell's palette again.
  QGuiApplication::setPalette(shell);
}

}  // namespace app_shell
