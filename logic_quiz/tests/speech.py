# What a pupil hears of logic_quiz with Orca, by keys alone: read by tests/screen_reader/screen_reader_speech_test,
# which gives Program and Step. A group's caption, counted in a step.
ONCE_IN_A_GROUP = {"Ответы": 1}
NOT_IN_A_GROUP = {"Ответы": 0}

PROGRAM = Program(
    "Form1",
    # The window with its program's name, then the first question, its group, the first answer with its place,
    # not selected.
    ["Form1, Тест по алгебре логики", "рамка", "Основоположник алгебры логики", "Ответы 1", "Тармело", "1 из 4"],
    [
        Step(["space"], ["выбрано"], NOT_IN_A_GROUP),
        # A group's caption once on entering it, never again with an arrow.
        Step(["Tab"], ["Форма мышления", "Ответы 2", "Высказывание", "1 из 3"], ONCE_IN_A_GROUP),
        Step(["Right"], ["Суждение", "2 из 3"], NOT_IN_A_GROUP),
        Step(["Right"], ["Умозаключение", "3 из 3"], NOT_IN_A_GROUP),
        Step(["Tab"], ["Выберите пример", "Ответы 3", "2+8>6", "1 из 4"], ONCE_IN_A_GROUP),
        Step(["Right"], ["2+6+8", "2 из 4"], NOT_IN_A_GROUP),
        Step(["Tab"], ["Высказывание истино", "Ответы 4", "Импликация", "1 из 4"], ONCE_IN_A_GROUP),
        Step(["Left"], ["Конъюнкция", "4 из 4"], NOT_IN_A_GROUP),
        Step(["Tab"], ["Операция логического сложения", "Ответы 5", "Инверсия", "1 из 4"], ONCE_IN_A_GROUP),
        # The grade as a notification and the end message, its text once.
        Step(["Right"], ["Хорошо", "Конец Теста"], {**NOT_IN_A_GROUP, "Конец Теста": 1}, any_order=True),
        # The window back from the end message, named once as the box had the focus before, enters its group
        # again.
        Step(["Return"], ["Form1, Тест по алгебре логики", "Конъюнкция"],
             {**ONCE_IN_A_GROUP, "Тест по алгебре логики": 1}),
        Step(["Right"], ["Отлично", "Конец Теста"], {**NOT_IN_A_GROUP, "Конец Теста": 1}, any_order=True),
        Step(["Return"], ["Form1, Тест по алгебре логики"], {"Тест по алгебре логики": 1}),
        # Orca's title command (Orca+KP_Enter).
        Step(["Insert+KP_Enter"], ["Form1, Тест по алгебре логики"], {"Тест по алгебре логики": 1}),
    ],
    # Orca 48 also says a radio item's group ("… Ответы 2.") with every item it comes to: Qt tells it no
    # member-of relation by which it would know the item of the group before.
    aside=r".* Ответы \d\.")
