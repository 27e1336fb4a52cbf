// What wayland_window_test does in shape_painter's window: the ellipse button, whose yellow fill shows in the
// middle of the ellipse.

#include "shape_painter/form1.h"
#include "tests/wayland/user_action.h"

namespace wayland_window {

namespace {

[[maybe_unused]] const bool added = AddUserAction(
    "shape_painter",
    {[](app_shell::TForm& form) { Click(form, As<shape_painter::TForm1>(form).Button1); },
     [](app_shell::TForm& form) {
       const app_shell::TRect ellipse =
           shape_painter::ShapeRect(shape_painter::kEllipse, form.Width(), form.Height());
       const QPoint middle((ellipse.Left + ellipse.Right) / 2, (ellipse.Top + ellipse.Bottom) / 2);
       return form.grab().toImage().pixel(middle * form.devicePixelRatio()) == qRgb(255, 255, 0);
     },
     0});

}  // namespace

}  // namespace wayland_window
