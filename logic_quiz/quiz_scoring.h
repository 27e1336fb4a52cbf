#pragma once

// Scores the quiz on the algebra of logic: the answer key, the count of right answers and the grade.
// Works on item indexes only; does not know the window.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace logic_quiz {

inline constexpr int kQuestionCount = 5;
// The right item index of each question, question 1 first.
inline constexpr std::array<int, kQuestionCount> kAnswerKey{0, 2, 1, 3, 2};
inline constexpr std::string_view kEndMessage = "Конец Теста";

// The grade word for a count of right answers; none above 5.
std::optional<std::string_view> GradeFor(std::uint8_t score);

// What answering question 5 gives: the grade for the panel, when there is one, then the end message.
struct Grading {
  std::optional<std::string_view> grade;
  std::string_view message;
};

class QuizScoring {
 public:
  // Each operation takes the index of the item now selected in its question's group.
  void RadioGroup1Click(int itemIndex) { Answer(0, itemIndex); }
  void RadioGroup2Click(int itemIndex) { Answer(1, itemIndex); }
  void RadioGroup3Click(int itemIndex) { Answer(2, itemIndex); }
  void RadioGroup4Click(int itemIndex) { Answer(3, itemIndex); }
  Grading RadioGroup5Click(int itemIndex);

  // The number of questions whose selected item is the keyed one.
  std::uint8_t QuizScore() const { return QuizScore_; }

 private:
  void Answer(int question, int itemIndex);

  std::array<int, kQuestionCount> selected_{-1, -1, -1, -1, -1};
  std::uint8_t QuizScore_ = 0;
};

}  // namespace logic_quiz
