# What a pupil hears of units_match with Orca, by keys alone: read by tests/screen_reader/screen_reader_speech_test,
# which gives Program and Step. The lists by their headings, never by their inner names.
PROGRAM = Program(
    "Form1", ["Form1, Единицы измерения", "рамка", "Физическая величина"], [
        Step(["Home"], ["Ватт"]),
        # The unit taken, with the focus on the quantities.
        Step(["Return"], ["Название величины", "Единица: Ватт"]),
        Step(["End"], ["Мощность"]),
        Step(["Return"], ["Ватт", "Верно!"]),  # the unit list speaks its selection, then the verdict
        Step(["Down", "Return"], ["Название величины", "Единица: Ом"]),
        Step(["Home", "Return"], ["Ом", "Ошибка!"]),
        # Orca's title command (Orca+KP_Enter).
        Step(["Insert+KP_Enter"], ["Form1, Единицы измерения"], {"Единицы измерения": 1}),
    ])
