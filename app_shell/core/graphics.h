#pragma once

// The plain values that the drawing canvas takes, shared with program logic that does not know Qt.

namespace app_shell {

// A rectangle by its corners, as the canvas operations take it; the corners are never reordered here.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  friend bool operator==(const TRect&, const TRect&) = default;
};

// How the brush fills; the programs fill solid only.
enum TBrushStyle { bsSolid };

}  // namespace app_shell
