// What a screen reader is told of each program's window: the window with its caption, the questions and
// list headings as the labels of their controls, and the results that handlers write, announced.

#include <QAccessible>
#include <QLabel>
#include <QTest>

#include "app_shell/controls/radio_group.h"
#include "app_shell/testing/accessible_events.h"
#include "app_shell/testing/modal_boxes.h"
#include "app_shell/testing/window_test.h"
#include "tests/support/program_forms.h"

using app_shell::testing::AccessibleEvents;
using app_shell::testing::SeenAccessibleEvent;

namespace {

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

bool Related(QObject* from, QAccessible::Relation relation, QObject* to) {
  for (const auto& [other, kind] : Accessible(from)->relations(relation))
    if (other->object() == to) return true;
  return false;
}

void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

}  // namespace

class ScreenReaderTest : public QObject {
  Q_OBJECT

  std::unique_ptr<app_shell::TForm> Open(const QString& program) {
    auto form = program_forms::Create(program);
    if (!app_shell::testing::ShowAndActivate(*form)) qFatal("%s did not open", qPrintable(program));
    return form;
  }

 private slots:
  void initTestCase() { app_shell::testing::PrepareDesktop(); }

  void everyWindowIsAWindow_data() { program_forms::AddProgramRows(); }
  void everyWindowIsAWindow() {
    QFETCH(QString, program);
    AccessibleEvents events;
    auto form = Open(program);
    QCOMPARE(Accessible(form.get())->role(), QAccessible::Window);
    QTest::qWait(20);
    QVERIFY(events.Announcements().empty());  // only a result that a handler writes is announced
  }

  // Named by its caption and its program's name as its menu entry gives it, since three windows are
  // captioned "Form1"; the caption itself stays.
  void everyWindowIsNamedByItsCaptionAndItsProgram_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("name");
    QTest::newRow("logic_quiz") << "logic_quiz"
                                << "Form1, Тест по алгебре логики";
    QTest::newRow("units_match") << "units_match"
                                 << "Form1, Единицы измерения";
    QTest::newRow("color_mixer") << "color_mixer"
                                 << "Form1, Смешивание цветов";
    QTest::newRow("season_pictures") << "season_pictures"
                                     << "Картинки, Времена года";
    QTest::newRow("restaurant_order") << "restaurant_order"
                                      << "Ресторан";  // the caption is the program's name
    QTest::newRow("shape_painter") << "shape_painter"
                                   << "Form1, Рисование фигур";
  }
  void everyWindowIsNamedByItsCaptionAndItsProgram() {
    QFETCH(QString, program);
    QFETCH(QString, name);
    auto form = Open(program);
    QCOMPARE(Accessible(form.get())->text(QAccessible::Name), name);
    QCOMPARE(Accessible(form.get())->text(QAccessible::Description), QString());  // no second time
    QCOMPARE(form->windowTitle(), form->Caption());
  }

  void everyWindowIsActiveWhenToldOfItsActivation_data() { program_forms::AddProgramRows(); }
  void everyWindowIsActiveWhenToldOfItsActivation() {
    QFETCH(QString, program);
    AccessibleEvents events;
    auto form = Open(program);
    bool told = false;
    for (const auto& seen : events.Seen(QAccessible::StateChanged)) {
      if (seen.object != form.get() || seen.role != QAccessible::Window) continue;
      told = true;
      QVERIFY(seen.state.active);  // else a screen reader hears it deactivated first
    }
    QVERIFY(told);
  }

  // As a box opens, its text is named once; it is the label for its box, so that no screen reader takes it
  // for a loose text besides the box's description.
  void aMessageBoxTextIsNamedOnceAndLabelsItsBox() {
    auto form = Open(QStringLiteral("logic_quiz"));
    AccessibleEvents events;
    app_shell::testing::ModalBoxes boxes;
    int textNamed = 0;
    bool labelsItsBox = false;
    boxes.whileOpen = [&] {
      for (const auto& seen : events.Seen(QAccessible::NameChanged))
        textNamed += seen.role == QAccessible::StaticText && seen.name == QStringLiteral("Конец Теста");
      auto* box = QApplication::activeModalWidget();
      for (auto* label : box->findChildren<QLabel*>())
        if (Accessible(label)->text(QAccessible::Name) == QStringLiteral("Конец Теста"))
          labelsItsBox = Related(label, QAccessible::Labelled, box);
      QCOMPARE(Accessible(box)->text(QAccessible::Description), QStringLiteral("Конец Теста"));
    };
    app_shell::testing::Click(
        form->findChild<app_shell::TRadioGroup*>(QStringLiteral("RadioGroup5"))->Item(3));
    QCOMPARE(boxes.Seen().size(), size_t(1));
    QCOMPARE(textNamed, 1);
    QVERIFY(labelsItsBox);
  }

  void labelsDescribeTheirControls_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("control");
    for (int question = 1; question <= 5; ++question) {
      QTest::addRow("logic_quiz question %d", question)
          << QStringLiteral("logic_quiz") << QStringLiteral("Label%1").arg(question)
          << QStringLiteral("RadioGroup%1").arg(question);
    }
    const QString units = QStringLiteral("units_match");
    QTest::newRow("units_match units") << units << QStringLiteral("Label1") << QStringLiteral("ListBox1");
    QTest::newRow("units_match quantities")
        << units << QStringLiteral("Label2") << QStringLiteral("ListBox2");
  }
  void labelsDescribeTheirControls() {
    QFETCH(QString, program);
    QFETCH(QString, label);
    QFETCH(QString, control);
    auto form = Open(program);
    auto* labelWidget = form->findChild<QWidget*>(label);
    auto* controlWidget = form->findChild<QWidget*>(control);
    QVERIFY(Related(controlWidget, QAccessible::Label, labelWidget));
    QVERIFY(Related(labelWidget, QAccessible::Labelled, controlWidget));
    QCOMPARE(Accessible(labelWidget)->text(QAccessible::Name), labelWidget->property("Caption").toString());
  }

  void unitsVerdictIsAnnounced() {
    auto form = Open(QStringLiteral("units_match"));
    AccessibleEvents events;
    Key(Qt::Key_Home);
    Key(Qt::Key_Return);
    Key(Qt::Key_Home);
    Key(Qt::Key_Return);
    QTRY_COMPARE(events.Announcements().size(), size_t(1));
    QCOMPARE(events.Announcements()[0].object, form->findChild<QObject*>(QStringLiteral("Label4")));
    QCOMPARE(events.Announcements()[0].name, QStringLiteral("Ошибка!"));  // "Ватт" is no voltage
  }

  // The quantity list describes the unit taken before the focus reaches it, so it is spoken with the move.
  void enterOnAUnitTellsTheUnitTakenWithTheFocusMove() {
    auto form = Open(QStringLiteral("units_match"));
    auto* quantities = form->findChild<QWidget*>(QStringLiteral("ListBox2"));
    QCOMPARE(Accessible(quantities)->text(QAccessible::Description), QStringLiteral("Единица не выбрана"));
    AccessibleEvents events;
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);  // "Ом"
    Key(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), quantities);
    QCOMPARE(Accessible(quantities)->text(QAccessible::Description), QStringLiteral("Единица: Ом"));
    std::vector<QAccessible::Event> told;
    for (const auto& seen : events.Seen())
      if (seen.object == quantities &&
          (seen.type == QAccessible::DescriptionChanged || seen.type == QAccessible::Focus))
        told.push_back(seen.type);
    QCOMPARE(told, (std::vector<QAccessible::Event>{QAccessible::DescriptionChanged, QAccessible::Focus}));
    // A letter takes no unit: the one taken stays.
    Key(Qt::Key_Home);
    Key(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
    QCOMPARE(Accessible(quantities)->text(QAccessible::Description), QStringLiteral("Единица: Ом"));
  }

  void quizGradeIsAnnouncedBeforeTheEndMessage() {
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

  void unitListSpeaksItsSelectedUnitWhenTheFocusIsBack() {
    auto form = Open(QStringLiteral("units_match"));
    auto* units = form->findChild<QWidget*>(QStringLiteral("ListBox1"));
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);  // "Ом"
    Key(Qt::Key_Return);
    AccessibleEvents events;
    Key(Qt::Key_Home);
    Key(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), units);
    QTRY_COMPARE(events.Announcements().size(), size_t(1));
    // The list, then its selected unit, then the verdict.
    std::vector<QString> told;
    for (const auto& seen : events.Seen())
      if ((seen.type == QAccessible::Focus && seen.object == units) || seen.role == QAccessible::Notification)
        told.push_back(seen.name);
    QCOMPARE(told.back(), QStringLiteral("Ошибка!"));
    QVERIFY(told.size() >= 2);
    QCOMPARE(told[told.size() - 2], QStringLiteral("Ом"));
  }

  void orderTotalIsAnnounced() {
    auto form = Open(QStringLiteral("restaurant_order"));
    AccessibleEvents events;
    app_shell::testing::Click(form->findChild<QWidget*>(QStringLiteral("Button1")));
    QTRY_COMPARE(events.Announcements().size(), size_t(1));
    QCOMPARE(events.Announcements()[0].object, form->findChild<QObject*>(QStringLiteral("Label2")));
    QCOMPARE(events.Announcements()[0].name, QStringLiteral("Вы ничего не заказали..."));
  }
};

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
