// The order window: two labels, three greyed course groups, three check boxes and the price button. The
// dishes are the program's own menu.

#include "reference_window.h"
#include "restaurant_order/menu_prices.h"

namespace {

QStringList Dishes(const restaurant_order::Course& course) {
  QStringList texts;
  for (const restaurant_order::Dish& dish : course)
    texts.append(QString::fromUtf8(dish.text.data(), qsizetype(dish.text.size())));
  return texts;
}

}  // namespace

int main(int argc, char* argv[]) {
  return reference::Run(argc, argv, QStringLiteral("Ресторан"), [](QWidget& window) {
    using namespace reference;
    using restaurant_order::kMenu;
    Label(window, {104, 16, 29, 13}, QStringLiteral("Меню"));
    Label(window, {104, 288, 3, 13}, QString());
    RadioGroup(window, {104, 88, 185, 105}, QStringLiteral("1-ые блюда"), Dishes(kMenu[0]))
        ->setEnabled(false);
    RadioGroup(window, {328, 88, 185, 105}, QStringLiteral("2-ые блюда"), Dishes(kMenu[1]))
        ->setEnabled(false);
    RadioGroup(window, {552, 88, 185, 105}, QStringLiteral("3-ые блюда"), Dishes(kMenu[2]))
        ->setEnabled(false);
    CheckBox(window, {104, 56, 97, 17}, QStringLiteral("1 блюдо"));
    CheckBox(window, {328, 56, 97, 17}, QStringLiteral("2 блюдо"));
    CheckBox(window, {552, 56, 97, 17}, QStringLiteral("3 блюдо"));
    Button(window, {104, 216, 633, 41}, QStringLiteral("Расчет"));
  });
}
