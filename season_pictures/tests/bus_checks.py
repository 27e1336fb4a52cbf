"""What screen_reader_bus_test checks of season_pictures over the accessibility bus, beyond the walk over every
object of every window: its picture is an image, named so while it is empty,
and a picture that cannot be loaded opens an error report.

Its CHECKS are called as lists/README.md tells.
"""

import tempfile


def check_empty_picture(executable, started, inner_names):
    """In a folder without pictures: the empty picture, then the error report of a picture that cannot be
    loaded, closed by its OK button."""
    app = start_program(executable, started, cwd=tempfile.mkdtemp(prefix="screen-reader-bus."))
    window = wait_for("frame \"Картинки, Времена года\" of season_pictures",
                      lambda: frame(app, "Картинки, Времена года"))
    image = wait_for("image \"Картинки нет\"", lambda: descendant(window, "Картинки нет"))
    check(image.get_role() == Atspi.Role.IMAGE, f"the picture is a {image.get_role()}, not an image")
    do_named_action(descendant(window, "Зима"), "Toggle")
    report = wait_for("error report", lambda: window_of(app, Atspi.Role.ALERT))
    wait_for("error report's OK button", lambda: descendant(report, "OK"))
    check_no_inner_name(report, inner_names, "season_pictures' error report")
    do_named_action(descendant(report, "OK"), "Press")
    wait_for("error report closed", lambda: window_of(app, Atspi.Role.ALERT) is None)
    print("season_pictures: the empty picture is the image \"Картинки нет\"; the error report of a missing "
          "picture names no inner name")


CHECKS = [check_empty_picture]
