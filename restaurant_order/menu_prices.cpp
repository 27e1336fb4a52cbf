#include "menu_prices.h"

#include "app_shell/core/number_text.h"

namespace restaurant_order {

double CoursePrice(const Course& course, const CourseChoice& choice) {
  if (!choice.ticked || choice.itemIndex < 0 || choice.itemIndex >= kDishesPerCourse) return 0;
  return course[static_cast<std::size_t>(choice.itemIndex)].price;
}

std::string OrderText(double total) {
  if (total == 0) return std::string(kNothingOrdered);
  return "Вы заказали на " + app_shell::FloatToStr(total) + " руб.";
}

OrderCalculation Button1Click(const CourseChoice& first, const CourseChoice& second,
                              const CourseChoice& third) {
  OrderCalculation order;
  order.FirstCoursePrice = CoursePrice(kMenu[0], first);
  order.SecondCoursePrice = CoursePrice(kMenu[1], second);
  order.ThirdCoursePrice = CoursePrice(kMenu[2], third);
  order.OrderTotal = order.FirstCoursePrice + order.SecondCoursePrice + order.ThirdCoursePrice;
  order.text = OrderText(order.OrderTotal);
  return order;
}

}  // namespace restaurant_order
