#pragma once

// Prices an order of up to three courses from the fixed menu. Works on check states and item indexes
// only; does not know the window.

#include <array>
#include <string>
#include <string_view>

namespace restaurant_order {

// One dish: the text its course's group shows and its price in roubles. The price is kept apart from
// the text, never read from it.
struct Dish {
  std::string_view text;
  double price;
};

inline constexpr int kCourseCount = 3;
inline constexpr int kDishesPerCourse = 3;
using Course = std::array<Dish, kDishesPerCourse>;

// The menu, course 1 first, each course's dishes in item order.
inline constexpr std::array<Course, kCourseCount> kMenu{{
    {{{"Суп с клецками - 3.55 руб", 3.55},
      {"Гороховый суп   - 3.25 руб", 3.25},
      {"Борщь                 - 5.00 руб", 5.00}}},
    {{{"Картофель FREE  -  15.00 руб", 15.00},
      {"Вермишель           -   5.00 руб", 5.00},
      {"Каша гречневая    -   3.50 руб", 3.50}}},
    {{{"Сок натуральный     - 8.00 руб", 8.00},
      {"Кисель вишневый    - 3.00 руб", 3.00},
      {"Чай ЗЕЛАР              - 5.00 руб", 5.00}}},
}};

inline constexpr std::string_view kNothingOrdered = "Вы ничего не заказали...";

// What the guest chose in one course: whether its box is ticked and the selected dish (-1 for none).
struct CourseChoice {
  bool ticked = false;
  int itemIndex = -1;
};

// The working values of one calculation and the text that reports it.
struct OrderCalculation {
  double FirstCoursePrice = 0;
  double SecondCoursePrice = 0;
  double ThirdCoursePrice = 0;
  double OrderTotal = 0;
  std::string text;
};

// The price that a course adds: that of its selected dish while its box is ticked, otherwise 0.
double CoursePrice(const Course& course, const CourseChoice& choice);

// The text for a total: nothing ordered at exactly 0, otherwise the total in roubles.
std::string OrderText(double total);

// The calculation behind the "Расчет" button; nothing is carried from one calculation to the next.
OrderCalculation Button1Click(const CourseChoice& first, const CourseChoice& second,
                              const CourseChoice& third);

}  // namespace restaurant_order
