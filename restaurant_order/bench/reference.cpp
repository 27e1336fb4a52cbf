// The order window: two labels, three greyed course groups, three check boxes and the price button. The
// dishes are the program's own menu. A ticked box ungreys its group; the button writes the order's price,
// by the program's own rule, and announces it.

#include "app_shell/text/qt_text.h"
#include "bench/references/reference_window.h"
#include "restaurant_order/menu_prices.h"

namespace {

QStringList Dishes(const restaurant_order::Course& course) {
  QStringList texts;
  for (const restaurant_order::Dish& dish : course) texts.append(app_shell::QtText(dish.text));
  return texts;
}

// The index of the group's checked dish, -1 while none is.
int Picked(const QGroupBox& group) {
  const QList<QRadioButton*> items = reference::Items(group);
  for (int index = 0; index < items.size(); ++index)
    if (items[index]->isChecked()) return index;
  return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
  return reference::Run(argc, argv, QStringLiteral("Ресторан"), QSize(928, 480), [](QWidget& window) {
    using namespace reference;
    using restaurant_order::kMenu;
    Label(window, {104, 16, 29, 13}, QStringLiteral("Меню"));
    QLabel* total = Label(window, {104, 288, 3, 13}, QString());
    QGroupBox* groups[3] = {
        RadioGroup(window, {104, 88, 185, 105}, QStringLiteral("1-ые блюда"), Dishes(kMenu[0])),
        RadioGroup(window, {328, 88, 185, 105}, QStringLiteral("2-ые блюда"), Dishes(kMenu[1])),
        RadioGroup(window, {552, 88, 185, 105}, QStringLiteral("3-ые блюда"), Dishes(kMenu[2]))};
    QCheckBox* boxes[3] = {CheckBox(window, {104, 56, 97, 17}, QStringLiteral("1 блюдо")),
                           CheckBox(window, {328, 56, 97, 17}, QStringLiteral("2 блюдо")),
                           CheckBox(window, {552, 56, 97, 17}, QStringLiteral("3 блюдо"))};
    QPushButton* price = Button(window, {104, 216, 633, 41}, QStringLiteral("Расчет"));
    for (int course = 0; course < 3; ++course) {
      groups[course]->setEnabled(false);
      if (kWithHandlers)
        QObject::connect(boxes[course], &QCheckBox::toggled, groups[course], &QGroupBox::setEnabled);
    }
    if constexpr (!kWithHandlers) return;
    QObject::connect(price, &QPushButton::clicked, &window, [=] {
      restaurant_order::CourseChoice choices[3];
      for (int course = 0; course < 3; ++course)
        choices[course] = {boxes[course]->isChecked(), Picked(*groups[course])};
      total->setText(
          QString::fromStdString(restaurant_order::Button1Click(choices[0], choices[1], choices[2]).text));
      total->adjustSize();
      Announce(*total, total->text());
    });
  });
}
