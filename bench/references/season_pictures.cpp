// The pictures window: an empty picture box and the group of the four seasons.

#include "reference_window.h"

int main(int argc, char* argv[]) {
  return reference::Run(argc, argv, QStringLiteral("Картинки"), [](QWidget& window) {
    using namespace reference;
    Image(window, {40, 168, 393, 257});
    RadioGroup(
        window, {40, 40, 185, 105}, QStringLiteral("Время года"),
        {QStringLiteral("Зима"), QStringLiteral("Весна "), QStringLiteral("Лето"), QStringLiteral("Осень")});
  });
}
