# What a pupil hears of season_pictures with Orca, by keys alone: read by
# tests/screen_reader/screen_reader_speech_test, which gives Program and Step. Autumn's picture is missing: the
# error report, and the word that the picture stayed.
PROGRAM = Program(
    "Картинки", ["Картинки, Времена года", "рамка", "Время года", "Зима"], [
        Step(["space"], ["Новая картинка: Зима, файл ris/зима.bmp"]),
        Step(["Down"], ["Весна", "Новая картинка: Весна, файл ris/Весна.bmp"]),
        Step(["Down"], ["Лето", "Новая картинка: Лето, файл ris/Лето.bmp"]),
        Step(["Down"], ["Картинка не сменилась: Лето, файл ris/Лето.bmp", "Осень.bmp"], any_order=True),
        Step(["Return"], ["Картинки, Времена года", "Осень"], {"Времена года": 1}),
        # Orca's title command (Orca+KP_Enter).
        Step(["Insert+KP_Enter"], ["Картинки, Времена года"], {"Времена года": 1}),
    ], pictures=["зима.bmp", "Весна.bmp", "Лето.bmp"])
