#include "unit_matching.h"

#include "app_shell/core/number_text.h"

namespace units_match {

void UnitMatching::FormCreate() {
  QuestionCount_ = 4;
  AnswersGiven_ = 0;
}

void UnitMatching::ListBox1KeyPress(char16_t key, int itemIndex) {
  // The low 8 bits, as the list's index is kept: no selection (-1) becomes kNoUnit.
  if (key == kEnter) ChosenUnit_ = static_cast<std::uint8_t>(itemIndex);
}

Judgement UnitMatching::ListBox2KeyPress(int itemIndex) {
  const bool quantitySelected = itemIndex >= 0 && itemIndex < static_cast<int>(kFitTable.size());
  if (quantitySelected) ExpectedUnit_ = kFitTable[itemIndex];
  // A blank answer is wrong: it is not judged against an earlier quantity.
  const bool right = quantitySelected && ChosenUnit_ == ExpectedUnit_;
  Judgement judgement{right ? kRightVerdict : kWrongVerdict, std::nullopt};

  // Once the test has ended, answers are still judged but no longer counted.
  if (AnswersGiven_ >= QuestionCount_) return judgement;
  if (right) ++RightAnswers_;
  ++AnswersGiven_;
  if (AnswersGiven_ == QuestionCount_) judgement.endMessage = EndMessageFor(RightAnswers_, QuestionCount_);
  return judgement;
}

std::string EndMessageFor(std::uint8_t rightAnswers, std::uint8_t questionCount) {
  const double score = static_cast<double>(rightAnswers) / questionCount * 5;
  // The pieces are glued with nothing between them.
  return "Тест окончен. Баллы: " + app_shell::FloatToStr(score) +
         "Правильных ответов: " + app_shell::IntToStr(rightAnswers) + ")";
}

std::string UnitMatching::ChosenUnitText() const {
  if (ChosenUnit_ >= kUnits.size()) return "Единица не выбрана";
  return "Единица: " + std::string(kUnits[ChosenUnit_]);
}

}  // namespace units_match
