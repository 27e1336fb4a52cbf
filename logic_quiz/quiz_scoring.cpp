#include "quiz_scoring.h"

namespace logic_quiz {

std::optional<std::string_view> GradeFor(std::uint8_t score) {
  if (score < 3) return "Плохо";
  if (score == 3) return "Удовлетворительно";
  if (score == 4) return "Хорошо";
  if (score == 5) return "Отлично";
  return std::nullopt;
}

void QuizScoring::Answer(int question, int itemIndex) {
  selected_[question] = itemIndex;
  // Recounted from the current answers, so a right answer counts once however often it is picked.
  int right = 0;
  for (int q = 0; q < kQuestionCount; ++q) right += selected_[q] == kAnswerKey[q] ? 1 : 0;
  QuizScore_ = static_cast<std::uint8_t>(right);
}

Grading QuizScoring::RadioGroup5Click(int itemIndex) {
  Answer(4, itemIndex);
  return {GradeFor(QuizScore_), kEndMessage};
}

}  // namespace logic_quiz
