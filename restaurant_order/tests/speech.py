# What a pupil hears of restaurant_order with Orca, by keys alone: read by
# tests/screen_reader/screen_reader_speech_test, which gives Program and Step. Its caption is its program's name.
PROGRAM = Program(
    "Ресторан", ["Ресторан", "рамка", "1 блюдо"], [
        Step(["space"], ["отмечен"]),
        Step(["Tab", "Tab", "Tab"], ["Расчет"]),
        Step(["Tab"], ["1-ые блюда", "Суп с клецками", "1 из 3"]),
        Step(["Down"], ["Гороховый суп", "2 из 3"]),
        Step(["Tab", "Tab", "Tab", "Tab"], ["Расчет"]),
        Step(["Return"], ["Вы заказали на 3,25 руб."]),
        # Orca's title command (Orca+KP_Enter).
        Step(["Insert+KP_Enter"], ["Ресторан"], {"Ресторан": 1}),
    ])
