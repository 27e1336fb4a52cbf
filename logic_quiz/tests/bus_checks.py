"""What screen_reader_bus_test checks of logic_quiz over the accessibility bus, beyond the walk over every
object of every window: its window is a frame named by its caption and its first answer
group is labelled by its question; its five keyed answers, each picked by the Toggle action from outside,
grade it "Отлично", which shows as a notification; its end message, closed by its OK button from
outside, leaves the window active again while a listener asks about each event's source as it comes and
about the box it kept once the box has gone, as a screen reader does.

Its CHECKS are called as lists/README.md tells.
"""


def check_quiz_window(executable, started, inner_names):
    shown, listener = record_showing()
    app = start_program(executable, started)
    window = wait_for("frame \"Form1, Тест по алгебре логики\" of logic_quiz",
                      lambda: frame(app, "Form1, Тест по алгебре логики"))
    group = wait_for("answer group \"Ответы 1\"", lambda: descendant(window, "Ответы 1"))
    question = "Основоположник алгебры логики"
    labels = related_names(group, Atspi.RelationType.LABELLED_BY)
    check(labels == [question], f"\"Ответы 1\" is labelled by {labels}, not by the question")
    label = descendant(window, question)
    check(label is not None and related_names(label, Atspi.RelationType.LABEL_FOR) == ["Ответы 1"],
          "the question is not the label of \"Ответы 1\"")
    keyed = ["Тармело", "Умозаключение", "2+6+8", "Конъюнкция", "Дизъюнкция"]
    for number, answer in enumerate(keyed, start=1):
        group = wait_for(f"answer group \"Ответы {number}\"", lambda: descendant(window, f"Ответы {number}"))
        item = descendant(group, answer)
        check(item is not None and item.get_role() == Atspi.Role.RADIO_BUTTON, f"no radio item \"{answer}\"")
        do_named_action(item, "Toggle")
        wait_for(f"\"{answer}\" checked", lambda: item.get_state_set().contains(Atspi.StateType.CHECKED))
    wait_for("notification \"Отлично\"", lambda: (Atspi.Role.NOTIFICATION, "Отлично") in shown)
    listener.deregister("object:state-changed:showing")
    print("logic_quiz: frame \"Form1, Тест по алгебре логики\"; \"Ответы 1\" labelled by \"%s\"; the five keyed answers toggled "
          "from outside grade it \"Отлично\"" % question)
    close_end_message(app, window, inner_names)


def close_end_message(app, window, inner_names):
    """Closes logic_quiz's end message by its OK button while a listener asks about the source of each
    event as it comes (the box's objects among them, which are gone by then), and asks once more about
    the box itself after it has gone, as a screen reader that keeps the objects it met does."""

    asked = []

    def ask(event):
        try:
            asked.append(event.source.get_role())
        except GLib.Error:  # an object that has gone
            asked.append(None)

    box = lambda: window_of(app, Atspi.Role.ALERT)  # noqa: E731
    end_message = wait_for("end message", box)
    wait_for("end message's text", lambda: descendant(end_message, "Конец Теста"))
    check_no_inner_name(end_message, inner_names, "logic_quiz's end message")
    ok = wait_for("OK button of the end message", lambda: descendant(end_message, "OK"))
    listener = Atspi.EventListener.new(ask)
    events = ["window:", "focus:", "object:state-changed"]
    for event in events:
        listener.register(event)
    do_named_action(ok, "Press")
    wait_for("end message closed", lambda: box() is None)
    wait_for("window active again", lambda: window.get_state_set().contains(Atspi.StateType.ACTIVE))
    try:
        end_message.get_extents(Atspi.CoordType.SCREEN)
        check(False, "the closed end message still answers")
    except GLib.Error:
        pass
    # Answered in turn: once the window answers, every question before it has had its answer, and every
    # event sent before it has come.
    check(window.get_name() == "Form1, Тест по алгебре логики", "the window's name changed")
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)
    for event in events:
        listener.deregister(event)
    check(None in asked, "no event of the closed end message was asked about after it had gone")
    print("logic_quiz: its end message closed by its OK button from outside, asked about as it closed and "
          "after")


CHECKS = [check_quiz_window]
