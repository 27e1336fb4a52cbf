// The order window: two labels, three greyed course groups, three check boxes and the price button.

#include "reference_window.h"

int main(int argc, char* argv[]) {
  return reference::Run(argc, argv, QStringLiteral("Ресторан"), [](QWidget& window) {
    using namespace reference;
    Label(window, {104, 16, 29, 13}, QStringLiteral("Меню"));
    Label(window, {104, 288, 3, 13}, QString());
    RadioGroup(window, {104, 88, 185, 105}, QStringLiteral("1-ые блюда"),
               {QStringLiteral("Суп с клецками - 3.55 руб"), QStringLiteral("Гороховый суп   - 3.25 руб"),
                QStringLiteral("Борщь                 - 5.00 руб")})
        ->setEnabled(false);
    RadioGroup(
        window, {328, 88, 185, 105}, QStringLiteral("2-ые блюда"),
        {QStringLiteral("Картофель FREE  -  15.00 руб"), QStringLiteral("Вермишель           -   5.00 руб"),
         QStringLiteral("Каша гречневая    -   3.50 руб")})
        ->setEnabled(false);
    RadioGroup(
        window, {552, 88, 185, 105}, QStringLiteral("3-ые блюда"),
        {QStringLiteral("Сок натуральный     - 8.00 руб"), QStringLiteral("Кисель вишневый    - 3.00 руб"),
         QStringLiteral("Чай ЗЕЛАР              - 5.00 руб")})
        ->setEnabled(false);
    CheckBox(window, {104, 56, 97, 17}, QStringLiteral("1 блюдо"));
    CheckBox(window, {328, 56, 97, 17}, QStringLiteral("2 блюдо"));
    CheckBox(window, {552, 56, 97, 17}, QStringLiteral("3 блюдо"));
    Button(window, {104, 216, 633, 41}, QStringLiteral("Расчет"));
  });
}
