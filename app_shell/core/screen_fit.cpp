#include "app_shell/core/screen_fit.h"

#include <algorithm>

namespace app_shell {

namespace {

// How far a span from `start` to `end` moves to lie within `from` to `to`; its start before `from` when it
// is longer.
int Shift(int start, int end, int from, int to) {
  if (end > to) return std::max(from - start, to - end);
  return std::max(0, from - start);
}

}  // namespace

TRect FitInArea(const TRect& outer, const TRect& area) {
  const int right = Shift(outer.Left, outer.Right, area.Left, area.Right);
  const int down = Shift(outer.Top, outer.Bottom, area.Top, area.Bottom);
  return {outer.Left + right, outer.Top + down, outer.Right + right, outer.Bottom + down};
}

}  // namespace app_shell
