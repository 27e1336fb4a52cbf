#pragma once

// Where a window goes when its described place would put part of it off the screen.

#include "app_shell/core/graphics.h"

namespace app_shell {

// The window's outer box `outer`, moved to the place nearest to its own at which it lies inside `area`
// (boxes by their corners, right and bottom edges outside): left or up only as far as it would run past
// the area's right or bottom edge, right or down only as far as it would start before the area's left or
// top edge, and, larger than the area, at the area's left or top edge. Its size stays; a box that fits
// keeps its place.
TRect FitInArea(const TRect& outer, const TRect& area);

}  // namespace app_shell
