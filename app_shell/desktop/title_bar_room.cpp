#include "app_shell/desktop/title_bar_room.h"

#include <QFontMetrics>
#include <algorithm>

namespace app_shell {

namespace {

constexpr double kTitleFontScale = 1.2;
constexpr double kSmallestTitlePoints = 11;
// Four buttons of up to 28 px with their spacing, and the margins at both ends of the bar.
constexpr int kButtonsAndMargins = 4 * 28 + 2 * 16;

}  // namespace

int TitleBarWidthFor(const QString& caption, const QFont& font) {
  QFont title = font;
  title.setBold(true);
  title.setPointSizeF(std::max(font.pointSizeF() * kTitleFontScale, kSmallestTitlePoints));
  return QFontMetrics(title).horizontalAdvance(caption) + kButtonsAndMargins;
}

}  // namespace app_shell
