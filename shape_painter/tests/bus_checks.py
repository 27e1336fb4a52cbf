"""What screen_reader_bus_test checks of shape_painter over the accessibility bus, beyond the walk over every
object of every window: its window is named by its caption and its program's name,
and its drawing surface tells what it holds.

Its CHECKS are called as lists/README.md tells.
"""


def check_painter_surface(executable, started, inner_names):
    app = start_program(executable, started)
    window = wait_for("frame \"Form1, Рисование фигур\" of shape_painter",
                      lambda: frame(app, "Form1, Рисование фигур"))
    surface = wait_for("drawing surface \"Рисунок\"", lambda: descendant(window, "Рисунок"))
    check(surface.get_role() == Atspi.Role.CANVAS, f"the surface is a {surface.get_role()}, not a canvas")
    check(surface.get_description() == "Ничего не нарисовано", f"a new surface holds \"{surface.get_description()}\"")
    do_named_action(descendant(window, "Квадрат"), "Press")
    square = "Квадрат: цвет ярко-зелёный, ширина 456, высота 456"
    wait_for(f"surface described as \"{square}\"", lambda: surface.get_description() == square)
    print("shape_painter: frame \"Form1, Рисование фигур\"; the canvas \"Рисунок\" holds \"%s\""
          % square)


CHECKS = [check_painter_surface]
