// What screen_reader_test checks of season_pictures's window beyond every window's checks: its name.

#include "tests/screen_reader/screen_reader_facts.h"

namespace screen_reader {

namespace {

[[maybe_unused]] const bool added =
    AddScreenReaderFacts("season_pictures", {QStringLiteral("Картинки, Времена года"), {}, std::nullopt, {}});

}  // namespace

}  // namespace screen_reader
