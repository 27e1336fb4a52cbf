#pragma once

// Judges the units test: which unit measures which quantity, the answer counters, the verdicts and the
// end message. Works on item indexes and characters only; does not know the window.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace units_match {

// The items of the unit list and of the quantity list, in list order.
inline constexpr std::array<std::string_view, 4> kUnits{"Ватт", "Ом", "Вольт", "Ампер"};
inline constexpr std::array<std::string_view, 4> kQuantities{"Напряжение", "Сопротивление", "Сила тока",
                                                             "Мощность"};
// For each quantity, the index of the unit that measures it.
inline constexpr std::array<std::uint8_t, 4> kFitTable{2, 1, 3, 0};

inline constexpr std::string_view kRightVerdict = "Верно!";
inline constexpr std::string_view kWrongVerdict = "Ошибка!";

inline constexpr char16_t kEnter = 13;
// The chosen unit while none is confirmed; Enter with no unit selected records it too.
inline constexpr std::uint8_t kNoUnit = 255;

// What one answer gives: the verdict for the verdict label and, after the last answer, the end message.
struct Judgement {
  std::string_view verdict;
  std::optional<std::string> endMessage;
};

// The end message for the right answers of a test of questionCount questions.
std::string EndMessageFor(std::uint8_t rightAnswers, std::uint8_t questionCount);

class UnitMatching {
 public:
  void FormCreate();
  // A character typed in the unit list, whose selected index is itemIndex; Enter confirms that unit.
  void ListBox1KeyPress(char16_t key, int itemIndex);
  // A character typed in the quantity list judges the quantity selected there (-1: none, a wrong answer).
  Judgement ListBox2KeyPress(int itemIndex);

  std::uint8_t ChosenUnit() const { return ChosenUnit_; }
  // The unit the next answer is judged against, as a screen reader tells it: "Единица: Ватт".
  std::string ChosenUnitText() const;
  std::uint8_t ExpectedUnit() const { return ExpectedUnit_; }
  std::uint8_t RightAnswers() const { return RightAnswers_; }
  std::uint8_t AnswersGiven() const { return AnswersGiven_; }
  std::uint8_t QuestionCount() const { return QuestionCount_; }

 private:
  std::uint8_t ChosenUnit_ = kNoUnit;
  std::uint8_t ExpectedUnit_ = 0;
  std::uint8_t RightAnswers_ = 0;
  std::uint8_t AnswersGiven_ = 0;
  std::uint8_t QuestionCount_ = 0;
};

}  // namespace units_match
