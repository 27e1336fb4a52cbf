// What screen_reader_test checks of shape_painter's window beyond every window's checks: its name.

#include "tests/screen_reader/screen_reader_facts.h"

namespace screen_reader {

namespace {

[[maybe_unused]] const bool added =
    AddScreenReaderFacts("shape_painter", {QStringLiteral("Form1, Рисование фигур"), {}, std::nullopt, {}});

}  // namespace

}  // namespace screen_reader
