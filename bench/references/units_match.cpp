// The matching window: four labels, the unit and quantity lists and the close button.

#include "reference_window.h"

int main(int argc, char* argv[]) {
  return reference::Run(argc, argv, QStringLiteral("Form1"), [](QWidget& window) {
    using namespace reference;
    Label(window, {80, 48, 114, 15}, QStringLiteral("Физическая величина"), true)
        ->setAlignment(Qt::AlignHCenter);
    Label(window, {312, 48, 102, 15}, QStringLiteral("Название величины"), true)
        ->setAlignment(Qt::AlignHCenter);
    Label(window, {504, 48, 32, 13}, QStringLiteral("Label3"));
    Label(window, {504, 128, 32, 13}, QStringLiteral("Label4"));
    List(window, {80, 72, 121, 97},
         {QStringLiteral("Ватт"), QStringLiteral("Ом"), QStringLiteral("Вольт"), QStringLiteral("Ампер")});
    List(window, {304, 72, 121, 97},
         {QStringLiteral("Напряжение"), QStringLiteral("Сопротивление"), QStringLiteral("Сила тока"),
          QStringLiteral("Мощность")});
    CloseButton(window, {496, 240, 75, 25});
  });
}
