// shape_painter under random events: the pen and brush are as the start or the last button left them, and the
// drawing surface shows only the background and the colours the four shapes paint; no box ever opens.

#include <QImage>

#include "app_shell/desktop/qt_colors.h"
#include "shape_painter/form1.h"
#include "tests/random_events/random_run.h"

namespace random_events {

namespace {

using app_shell::TColor;

class PainterRun : public FormRun<shape_painter::TForm1> {
 public:
  QString Check(const Boxes& boxes) override {
    if (!boxes.empty()) return QStringLiteral("a box \"%1\" opened").arg(boxes[0].text);
    if (QString problem = CheckPenAndBrush(); !problem.isEmpty()) return problem;
    return CheckSurface();
  }

 private:
  QString CheckPenAndBrush() {
    app_shell::TCanvas& canvas = form->Canvas();
    const TColor pen = canvas.Pen().Color;
    const TColor brush = canvas.Brush().Color;
    if (canvas.Brush().Style != app_shell::bsSolid) return QStringLiteral("the brush is not solid");
    const bool penOfAShape = pen == app_shell::clBlack || pen == app_shell::clGreen ||
                             pen == app_shell::clBlue || pen == app_shell::clRed;
    const bool possible = (pen == app_shell::clBlack && brush == app_shell::clWhite) ||  // at start
                          (penOfAShape && brush == app_shell::clYellow) ||               // the ellipse
                          (pen == app_shell::clGreen && brush == app_shell::clLime) ||   // the square
                          (pen == app_shell::clBlue && brush == app_shell::clBlue) ||    // the rectangle
                          (pen == app_shell::clRed && brush == app_shell::clRed);        // the frame
    if (!possible) {
      return QStringLiteral("pen %1 with brush %2")
          .arg(static_cast<std::uint32_t>(pen), 6, 16, QLatin1Char('0'))
          .arg(static_cast<std::uint32_t>(brush), 6, 16, QLatin1Char('0'));
    }
    return {};
  }

  // The surface left of the buttons, every third pixel: the background or a shape's colour.
  QString CheckSurface() {
    const QImage shown =
        form->grab(QRect(0, 0, 480, form->height())).toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = app_shell::ToQColor(app_shell::clBtnFace, form->palette()).rgb();
    const QRgb painted[] = {qRgb(255, 255, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 0, 0),
                            qRgb(0, 0, 0),     qRgb(0, 128, 0), background};
    for (int y = 0; y < shown.height(); y += 3) {
      for (int x = 0; x < shown.width(); x += 3) {
        const QRgb pixel = shown.pixel(x, y);
        if (std::find(std::begin(painted), std::end(painted), pixel) == std::end(painted)) {
          return QStringLiteral("the surface shows #%1 at %2,%3")
              .arg(pixel & 0xFFFFFF, 6, 16, QLatin1Char('0'))
              .arg(x)
              .arg(y);
        }
      }
    }
    return {};
  }
};

}  // namespace

Program ProgramUnderTest() { return ProgramOf<PainterRun>("shape_painter"); }

}  // namespace random_events
