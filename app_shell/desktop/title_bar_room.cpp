#include "app_shell/desktop/title_bar_room.h"

#include <QFontMetrics>
#include <algorithm>

namespace app_shell {

namespace {

constexpr double kTitleFontScale = 1.2;
constexpr double kSmallestTitlePoints = 11;
// Four buttons of up to 28 px with their spacing, and the margins at both ends of the bar.
constexpr int kButtonsAndMargins = 4 * 28 + 2 * 16;

QFont TitleFont(const QFont& font) {
  QFont title = font;
  title.setBold(true);
  title.setPointSizeF(std::max(font.pointSizeF() * kTitleFontScale, kSmallestTitlePoints));
  return title;
}

}  // namespace

int TitleBarWidthFor(const QString& caption, const QFont& font) {
  return QFontMetrics(TitleFont(font)).horizontalAdvance(caption) + kButtonsAndMargins;
}

void PrepareTitleFont(const QFont& font) { QFontMetrics(TitleFont(font)).horizontalAdvance(u'W'); }

}  // namespace app_shell
