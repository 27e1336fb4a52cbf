// The quiz window: six labels, five answer groups, the grade panel and the close button. Each answer is
// scored by the program's own rule; the fifth writes the grade on the panel, announces it and shows the end
// message.

#include "app_shell/text/qt_text.h"
#include "bench/references/reference_window.h"
#include "logic_quiz/quiz_scoring.h"

namespace {

void Answer(logic_quiz::QuizScoring& quiz, int question, int item, QWidget& window, QLabel& panel) {
  switch (question) {
    case 0:
      quiz.RadioGroup1Click(item);
      return;
    case 1:
      quiz.RadioGroup2Click(item);
      return;
    case 2:
      quiz.RadioGroup3Click(item);
      return;
    case 3:
      quiz.RadioGroup4Click(item);
      return;
  }
  const logic_quiz::Grading grading = quiz.RadioGroup5Click(item);
  if (grading.grade) {
    panel.setText(app_shell::QtText(*grading.grade));
    reference::Announce(panel, panel.text());
  }
  reference::Message(window, app_shell::QtText(grading.message));
}

}  // namespace

int main(int argc, char* argv[]) {
  logic_quiz::QuizScoring quiz;
  return reference::Run(argc, argv, QStringLiteral("Form1"), QSize(928, 480), [&quiz](QWidget& window) {
    using namespace reference;
    Label(window, {32, 80, 172, 13}, QStringLiteral("Основоположник алгебры логики"), true);
    Label(window, {16, 112, 185, 57},
          QStringLiteral("Форма мышления,с помолью которой из одного или нескольких суждений может быть "
                         "получено новое суждение-это......"),
          true);
    Label(window, {16, 184, 185, 33}, QStringLiteral("Выберите пример, не являющийся высказыванием"), true);
    Label(window, {16, 232, 193, 41},
          QStringLiteral("... Высказывание истино тогда и только тогда,когда истина оба высказывания"), true);
    Label(window, {16, 288, 201, 41}, QStringLiteral("Операция логического сложения - это операция"), true);
    Label(window, {104, 24, 32, 13}, QStringLiteral("Label1"), true);
    QGroupBox* groups[5];
    groups[0] = RadioGroup(window, {240, 72, 353, 33}, QStringLiteral("Ответы 1"),
                           {QStringLiteral("Тармело"), QStringLiteral("Рунк"), QStringLiteral("Дорфин"),
                            QStringLiteral("Мелорис")},
                           4);
    groups[1] = RadioGroup(
        window, {240, 120, 353, 33}, QStringLiteral("Ответы 2"),
        {QStringLiteral("Высказывание"), QStringLiteral("Суждение"), QStringLiteral("Умозаключение")}, 3);
    groups[2] = RadioGroup(
        window, {240, 168, 353, 33}, QStringLiteral("Ответы 3"),
        {QStringLiteral("2+8>6"), QStringLiteral("2+6+8"), QStringLiteral("2+8<6"), QStringLiteral("2+6=8")},
        4);
    groups[3] = RadioGroup(window, {240, 216, 353, 41}, QStringLiteral("Ответы 4"),
                           {QStringLiteral("Импликация"), QStringLiteral("Дизъюнкция"),
                            QStringLiteral("ИНверсия"), QStringLiteral("Конъюнкция")},
                           4);
    groups[4] = RadioGroup(window, {240, 264, 353, 33}, QStringLiteral("Ответы 5"),
                           {QStringLiteral("Инверсия"), QStringLiteral("Конъюнкция"),
                            QStringLiteral("Дизъюнкция"), QStringLiteral("Импликация")},
                           4);
    QLabel* panel = Panel(window, {56, 368, 185, 41}, QStringLiteral("Panel1"));
    CloseButton(window, {432, 376, 75, 25});
    for (int question = 0; question < 5 && kWithHandlers; ++question) {
      const QList<QRadioButton*> items = Items(*groups[question]);
      for (int item = 0; item < items.size(); ++item) {
        QObject::connect(items[item], &QRadioButton::toggled, &window,
                         [&quiz, &window, panel, question, item](bool checked) {
                           if (checked) Answer(quiz, question, item, window, *panel);
                         });
      }
    }
  });
}
