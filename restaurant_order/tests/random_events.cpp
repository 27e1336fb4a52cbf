// restaurant_order under random events: a course's dishes are selectable exactly while its box is ticked
// and a greyed group keeps its dish; the result label is empty or the pricing logic's text for a total that
// the menu can make, and changes only to the result of the choices shown then.

#include <array>
#include <set>

#include "restaurant_order/form1.h"
#include "restaurant_order/menu_prices.h"
#include "tests/random_events/random_run.h"

namespace random_events {

namespace {

using restaurant_order::kCourseCount;
using restaurant_order::kMenu;

QString ResultText(double total) { return QString::fromStdString(restaurant_order::OrderText(total)); }

// Every result text: for each course nothing or one of its dishes, added first to third.
std::set<QString> MakeableResults() {
  std::set<QString> results{QString()};
  for (int first = -1; first < 3; ++first)
    for (int second = -1; second < 3; ++second)
      for (int third = -1; third < 3; ++third) {
        const double total = (first < 0 ? 0 : kMenu[0][first].price) +
                             (second < 0 ? 0 : kMenu[1][second].price) +
                             (third < 0 ? 0 : kMenu[2][third].price);
        results.insert(ResultText(total));
      }
  return results;
}

class OrderRun : public FormRun<restaurant_order::TForm1> {
 public:
  QString Check(const Boxes& boxes) override {
    if (!boxes.empty()) return QStringLiteral("a box \"%1\" opened").arg(boxes[0].text);
    const std::array boxesOf{form->CheckBox1, form->CheckBox2, form->CheckBox3};
    const std::array groups{form->RadioGroup1, form->RadioGroup2, form->RadioGroup3};
    double total = 0;
    for (int course = 0; course < kCourseCount; ++course) {
      const int dish = groups[course]->ItemIndex();
      if (groups[course]->isEnabled() != boxesOf[course]->Checked())
        return QStringLiteral("RadioGroup%1 is %2 with its box %3")
            .arg(course + 1)
            .arg(groups[course]->isEnabled() ? "enabled" : "greyed")
            .arg(boxesOf[course]->Checked() ? "ticked" : "unticked");
      if (!enabled_[course] && dish != dishes_[course])
        return QStringLiteral("the greyed RadioGroup%1 changed its dish to %2").arg(course + 1).arg(dish);
      enabled_[course] = groups[course]->isEnabled();
      dishes_[course] = dish;
      // Added in course order, as the calculation adds them.
      if (boxesOf[course]->Checked() && dish >= 0) total += kMenu[course][dish].price;
    }
    const QString result = form->Label2->Caption();
    if (!makeable_.contains(result)) return QStringLiteral("the result label reads \"%1\"").arg(result);
    if (result != result_ && result != ResultText(total))
      return QStringLiteral("the result label changed to \"%1\" with the choices worth %2")
          .arg(result)
          .arg(total);
    result_ = result;
    if (form->Label1->Caption() != QStringLiteral("Меню"))
      return QStringLiteral("Label1 reads \"%1\"").arg(form->Label1->Caption());
    return {};
  }

 private:
  const std::set<QString> makeable_ = MakeableResults();
  std::array<bool, kCourseCount> enabled_{false, false, false};
  std::array<int, kCourseCount> dishes_{-1, -1, -1};
  QString result_;
};

}  // namespace

Program ProgramUnderTest() { return ProgramOf<OrderRun>("restaurant_order"); }

}  // namespace random_events
