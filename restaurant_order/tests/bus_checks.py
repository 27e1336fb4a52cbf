"""What screen_reader_bus_test checks of restaurant_order over the accessibility bus, beyond the walk over every
object of every window: its total, written by a handler, shows as a
notification.

Its CHECKS are called as lists/README.md tells.
"""


def check_order_total(executable, started, inner_names):
    # Registered before the program starts, so that it sends these events from the start.
    shown, listener = record_showing()
    app = start_program(executable, started)
    window = wait_for("frame \"Ресторан\" of restaurant_order", lambda: frame(app, "Ресторан"))
    button = wait_for("button \"Расчет\"", lambda: descendant(window, "Расчет"))
    do_named_action(button, "Press")
    total = "Вы ничего не заказали..."
    wait_for(f"notification \"{total}\"", lambda: (Atspi.Role.NOTIFICATION, total) in shown)
    listener.deregister("object:state-changed:showing")
    print("restaurant_order: frame \"Ресторан\"; the total shows as a notification \"%s\"" % total)


CHECKS = [check_order_total]
