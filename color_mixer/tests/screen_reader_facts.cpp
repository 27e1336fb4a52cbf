// What screen_reader_test checks of color_mixer's window beyond every window's checks: its name.

#include "tests/screen_reader/screen_reader_facts.h"

namespace screen_reader {

namespace {

[[maybe_unused]] const bool added =
    AddScreenReaderFacts("color_mixer", {QStringLiteral("Form1, Смешивание цветов"), {}, std::nullopt, {}});

}  // namespace

}  // namespace screen_reader
