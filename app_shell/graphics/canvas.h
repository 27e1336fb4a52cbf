#pragma once

#include <QImage>
#include <QStringList>
#include <functional>

#include "app_shell/core/colors.h"
#include "app_shell/core/graphics.h"

class QPainter;
class QWidget;

namespace app_shell {

// One pixel wide and solid.
struct TPen {
  TColor Color = clBlack;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

// The drawing surface of a window's client area, with a pen and a brush that keep their settings from
// one drawing to the next. What is drawn is kept in an image, so that it survives every repaint of the
// window (uncovering, restoring, resizing); the window shows the image under its controls.
//
// Every operation covers the columns Left..Right-1 and the rows Top..Bottom-1 of its rectangle, clipped
// by the client area; an inverted rectangle (Left > Right or Top > Bottom) covers the same pixels as the
// one with its corners swapped, and an empty one covers none.
class TCanvas {
 public:
  explicit TCanvas(QWidget& surface) : surface_(surface) {}

  TPen& Pen() { return pen_; }
  TBrush& Brush() { return brush_; }

  // Outlined with the pen, filled with the brush.
  void Ellipse(const TRect& rect);
  // Filled with the brush, no outline.
  void FillRect(const TRect& rect);
  // A border one pixel wide in the brush colour; the inside is left as it is.
  void FrameRect(const TRect& rect);

  // What has been drawn, in words, as the program tells it after each drawing ("Эллипс: цвет жёлтый, ..."):
  // the topmost last; a drawing told again is drawn over the rest, so it moves to the top.
  void Describe(const QString& words);
  const QStringList& Described() const { return described_; }
  // Called after each Describe.
  void SetDescribed(std::function<void()> described) { onDescribed_ = std::move(described); }

  // Shows what has been drawn; the surface calls it from its paint event, after filling its background.
  void PaintOn(QPainter& painter) const;

 private:
  template <class Drawing>
  void Draw(const TRect& rect, Drawing drawing);
  void CoverSurface();
  QColor Resolved(TColor color) const;

  QWidget& surface_;
  TPen pen_;
  TBrush brush_;
  // Transparent where nothing is drawn, so the window's own background shows through. Sized in device
  // pixels; it only grows, so what was drawn is still there when a shrunk window grows again.
  QImage image_;
  QStringList described_;
  std::function<void()> onDescribed_;
};

}  // namespace app_shell
