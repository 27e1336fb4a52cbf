// The painter window: four shape buttons on a window whose own surface is drawn on later.

#include "reference_window.h"

int main(int argc, char* argv[]) {
  return reference::Run(argc, argv, QStringLiteral("Form1"), [](QWidget& window) {
    using namespace reference;
    Button(window, {488, 56, 89, 25}, QStringLiteral("Элипс"));
    Button(window, {488, 104, 89, 25}, QStringLiteral("Квадрат"));
    Button(window, {488, 152, 89, 25}, QStringLiteral("Прямоугольник"));
    Button(window, {488, 200, 89, 25}, QStringLiteral("Рамка"));
  });
}
