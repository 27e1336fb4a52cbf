# What a pupil hears of color_mixer with Orca, by keys alone: read by tests/screen_reader/screen_reader_speech_test,
# which gives Program and Step. Each bar by its colour, its value once; the mixed colour once the bar has settled,
# once for steps pressed in a row.
MIXED_COLOUR = "Смешанный цвет"

PROGRAM = Program(
    "Form1", ["Form1, Смешивание цветов", "рамка", "Красный", "122"], [
        Step(["Down"], ["123", "Смешанный цвет серый: красный 123, зелёный 122, синий 122"], {MIXED_COLOUR: 1}),
        Step([("Right", "Right", "Right")], ["126", "Смешанный цвет серый: красный 126, зелёный 122, синий 122"],
             {MIXED_COLOUR: 1}),
        Step(["Up"], ["125", "Смешанный цвет серый: красный 125, зелёный 122, синий 122"], {MIXED_COLOUR: 1}),
        Step(["End"], ["255", "Смешанный цвет розовый: красный 255, зелёный 122, синий 122"], {MIXED_COLOUR: 1}),
        Step(["Tab"], ["Зелёный", "122"], {"Зелёный": 1, "122": 1, MIXED_COLOUR: 0}),
        Step(["Home"], ["0", "Смешанный цвет малиновый: красный 255, зелёный 0, синий 122"], {MIXED_COLOUR: 1}),
        Step(["Tab"], ["Синий", "122"], {"Синий": 1, "122": 1}),
        # Orca's title command (Orca+KP_Enter).
        Step(["Insert+KP_Enter"], ["Form1, Смешивание цветов"], {"Смешивание цветов": 1}),
    ])
