# What a pupil hears of shape_painter with Orca, by keys alone: read by
# tests/screen_reader/screen_reader_speech_test, which gives Program and Step.
PROGRAM = Program(
    "Form1", ["Form1, Рисование фигур", "рамка", "Элипс"], [
        Step(["Return"], ["Эллипс: цвет жёлтый, контур чёрный, ширина 456, высота 456"]),
        Step(["Tab", "space"], ["Квадрат", "Квадрат: цвет ярко-зелёный, ширина 456, высота 456"]),
        Step(["Tab", "space"], ["Прямоугольник", "Прямоугольник: цвет синий, ширина 301, высота 379"]),
        Step(["Tab", "space"], ["Рамка", "Рамка: контур красный, ширина 139, высота 216"]),
        # The ellipse takes the pen the frame left.
        Step(["Tab", "Return"], ["Элипс", "Эллипс: цвет жёлтый, контур красный, ширина 456, высота 456"]),
        # Orca's title command (Orca+KP_Enter).
        Step(["Insert+KP_Enter"], ["Form1, Рисование фигур"], {"Рисование фигур": 1}),
    ])
