// Every program's form description loads into its form class, with every control and handler bound.

#include <QTest>
#include <functional>

#include "app_shell/form_loader.h"
#include "app_shell/testing/window_test.h"
#include "color_mixer/form1.h"
#include "logic_quiz/form1.h"
#include "restaurant_order/form1.h"
#include "season_pictures/form1.h"
#include "shape_painter/form1.h"
#include "units_match/form1.h"

namespace {

struct ProgramForm {
  const char* program;
  std::function<std::unique_ptr<app_shell::TForm>()> create;
  QString caption;
  QSize outerSize;
};

template <class FormClass>
std::function<std::unique_ptr<app_shell::TForm>()> Creator() {
  return [] { return app_shell::CreateLoadedForm<FormClass>(); };
}

const std::vector<ProgramForm>& Programs() {
  static const std::vector<ProgramForm> programs{
      {"logic_quiz", Creator<logic_quiz::TForm1>(), QStringLiteral("Form1"), {928, 480}},
      {"restaurant_order", Creator<restaurant_order::TForm1>(), QStringLiteral("Ресторан"), {928, 480}},
      {"color_mixer", Creator<color_mixer::TForm1>(), QStringLiteral("Form1"), {928, 480}},
      {"units_match", Creator<units_match::TForm1>(), QStringLiteral("Form1"), {581, 296}},
      {"season_pictures", Creator<season_pictures::TForm1>(), QStringLiteral("Картинки"), {928, 480}},
      {"shape_painter", Creator<shape_painter::TForm1>(), QStringLiteral("Form1"), {928, 480}},
  };
  return programs;
}

}  // namespace

class EveryFormTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { app_shell::testing::PrepareDesktop(); }

  void loads_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < static_cast<int>(Programs().size()); ++i) QTest::newRow(Programs()[i].program) << i;
  }
  void loads() {
    QFETCH(int, index);
    const ProgramForm& program = Programs()[index];
    std::unique_ptr<app_shell::TForm> form;
    try {
      form = program.create();
    } catch (const app_shell::FormDescriptionError& error) {
      QFAIL(error.what());
    }
    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form->Caption(), program.caption);
    QCOMPARE(form->size(), program.outerSize);  // before a frame is known, outer = client
    QCOMPARE(form->pos(), QPoint(192, 107));
  }
};

QTEST_MAIN(EveryFormTest)
#include "every_form_test.moc"
