// What screen_reader_test checks of logic_quiz's window: its name, each question as the label of its
// answers, the end message that the fifth answer opens, and the grade announced before it.

#include <QTest>

#include "app_shell/controls/radio_group.h"
#include "app_shell/testing/accessible_events.h"
#include "app_shell/testing/modal_boxes.h"
#include "app_shell/testing/window_test.h"
#include "tests/screen_reader/screen_reader_facts.h"

namespace screen_reader {

namespace {

using app_shell::testing::AccessibleEvents;
using app_shell::testing::SeenAccessibleEvent;

std::vector<LabelledControl> QuestionLabels() {
  std::vector<LabelledControl> labels;
  for (int question = 1; question <= 5; ++question) {
    labels.push_back({QStringLiteral("question %1").arg(question), QStringLiteral("Label%1").arg(question),
                      QStringLiteral("RadioGroup%1").arg(question)});
  }
  return labels;
}

void QuizGradeIsAnnouncedBeforeTheEndMessage() {
  auto form = Open(QStringLiteral("logic_quiz"));
  AccessibleEvents events;
  app_shell::testing::ModalBoxes boxes;
  std::vector<SeenAccessibleEvent> beforeTheBox;
  boxes.whileOpen = [&] { beforeTheBox = events.Announcements(); };
  auto* group = form->findChild<app_shell::TRadioGroup*>(QStringLiteral("RadioGroup5"));
  app_shell::testing::Click(group->Item(3));
  QCOMPARE(boxes.Seen().size(), size_t(1));
  QCOMPARE(beforeTheBox.size(), size_t(1));
  QCOMPARE(beforeTheBox[0].object, form->findChild<QObject*>(QStringLiteral("Panel1")));
  QCOMPARE(beforeTheBox[0].name, QStringLiteral("Плохо"));
  QTest::qWait(20);
  QCOMPARE(events.Announcements().size(), size_t(1));
}

[[maybe_unused]] const bool added = AddScreenReaderFacts(
    "logic_quiz",
    {QStringLiteral("Form1, Тест по алгебре логики"),
     QuestionLabels(),
     MessageBoxOpened{[](app_shell::TForm& form) {
                        app_shell::testing::Click(
                            form.findChild<app_shell::TRadioGroup*>(QStringLiteral("RadioGroup5"))->Item(3));
                      },
                      QStringLiteral("Конец Теста")},
     {{"quizGradeIsAnnouncedBeforeTheEndMessage", QuizGradeIsAnnouncedBeforeTheEndMessage}}});

}  // namespace

}  // namespace screen_reader
