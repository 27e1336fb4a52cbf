// The order window built from its description, driven by real clicks and keys on the offscreen platform.
// Runs under the C locale and again under a Russian one (see CMakeLists.txt).

#include <QAccessible>
#include <QPoint>
#include <QTest>

#include "app_shell/testing/accessible_events.h"
#include "app_shell/testing/window_test.h"
#include "app_shell/text/qt_text.h"
#include "restaurant_order/form1.h"
#include "restaurant_order/menu_prices.h"

using app_shell::testing::Click;
using restaurant_order::TForm1;

namespace {

// One dish picked: course 1..3 (x) and item index (y).
using Picks = QList<QPoint>;

// The result text for a total, as the pricing logic words it (its test holds the words).
QString Ordered(double total) { return QString::fromStdString(restaurant_order::OrderText(total)); }

const QString kNothing = Ordered(0);

// The locale's decimal separator, which the window's totals must show.
QString Separator() { return qEnvironmentVariable("EXPECTED_SEPARATOR", QStringLiteral(".")); }

}  // namespace

class OrderWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> form;

  app_shell::TCheckBox* Box(int course) const {
    app_shell::TCheckBox* boxes[] = {form->CheckBox1, form->CheckBox2, form->CheckBox3};
    return boxes[course - 1];
  }
  app_shell::TRadioGroup* Group(int course) const {
    app_shell::TRadioGroup* groups[] = {form->RadioGroup1, form->RadioGroup2, form->RadioGroup3};
    return groups[course - 1];
  }
  void Toggle(int course) { Click(Box(course)); }
  void Pick(int course, int dish) { Click(Group(course)->Item(dish)); }
  void Press() { Click(form->Button1); }

 private slots:
  void initTestCase() { app_shell::testing::PrepareDesktop(); }

  void init() {
    form = app_shell::CreateLoadedForm<TForm1>();
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
  }

  void cleanup() { form.reset(); }

  void opensWithTheDishesGreyed() {
    QCOMPARE(form->Caption(), QStringLiteral("Ресторан"));
    QCOMPARE(form->Label1->Caption(), QStringLiteral("Меню"));
    QCOMPARE(form->Label2->Caption(), QString());
    QCOMPARE(form->Label2->geometry().topLeft(), QPoint(104, 288));
    QCOMPARE(form->Button1->Caption(), QStringLiteral("Расчет"));
    QCOMPARE(form->RadioGroup2->Caption(), QStringLiteral("2-ые блюда"));
    for (int course = 1; course <= 3; ++course) {
      QVERIFY(!Box(course)->Checked());
      QVERIFY(!Group(course)->isEnabled());
      QCOMPARE(Group(course)->ItemIndex(), -1);
      // The window shows the dishes that the prices belong to.
      QStringList menu;
      for (const restaurant_order::Dish& dish : restaurant_order::kMenu[course - 1])
        menu.append(app_shell::QtText(dish.text));
      QCOMPARE(Group(course)->Items(), menu);
    }
    // One column: the dishes stand one under another.
    QVERIFY(form->RadioGroup1->Item(1)->y() > form->RadioGroup1->Item(0)->y());
    QCOMPARE(form->RadioGroup1->Item(1)->x(), form->RadioGroup1->Item(0)->x());
    QCOMPARE(QApplication::focusWidget(), form->CheckBox1);
  }

  void greyedGroupTakesNoClick() {
    Pick(1, 0);
    QCOMPARE(form->RadioGroup1->ItemIndex(), -1);
    QVERIFY(!form->RadioGroup1->Item(0)->isChecked());
    Toggle(1);
    QVERIFY(form->RadioGroup1->isEnabled());
    QCOMPARE(form->RadioGroup1->ItemIndex(), -1);
    QVERIFY(!form->RadioGroup2->isEnabled());
    Press();
    QCOMPARE(form->Label2->Caption(), kNothing);
  }

  void orders_data() {
    QTest::addColumn<QList<int>>("toggled");  // courses whose box is clicked, before the picks
    QTest::addColumn<Picks>("picks");
    QTest::addColumn<double>("total");
    QTest::newRow("pressed at once") << QList<int>{} << Picks{} << 0.0;
    QTest::newRow("ticked, no dish") << QList<int>{1, 3} << Picks{} << 0.0;
    QTest::newRow("course 2, first dish") << QList<int>{2} << Picks{{2, 0}} << 15.0;
    QTest::newRow("first dish of each") << QList<int>{1, 2, 3} << Picks{{1, 0}, {2, 0}, {3, 0}} << 26.55;
    QTest::newRow("the last pick of a course counts") << QList<int>{2} << Picks{{2, 0}, {2, 2}} << 3.5;
    QTest::newRow("courses 1 and 3 at index 2") << QList<int>{1, 3} << Picks{{1, 2}, {3, 2}} << 10.0;
    QTest::newRow("a greyed course's pick is lost") << QList<int>{1} << Picks{{1, 1}, {3, 0}} << 3.25;
  }
  void orders() {
    QFETCH(QList<int>, toggled);
    QFETCH(Picks, picks);
    QFETCH(double, total);
    for (int course : toggled) Toggle(course);
    for (const QPoint& pick : picks) Pick(pick.x(), pick.y());
    Press();
    QCOMPARE(form->Label2->Caption(), Ordered(total));
    if (total != int(total))
      QVERIFY2(form->Label2->Caption().contains(Separator()), "not the locale's separator");
    // The label grows with its text.
    QVERIFY(form->Label2->width() >= form->Label2->fontMetrics().horizontalAdvance(form->Label2->Caption()));
  }

  void untickedDishStaysSelectedGreyedAndFree() {
    Toggle(2);
    Pick(2, 0);
    Press();
    QCOMPARE(form->Label2->Caption(), Ordered(15));
    Toggle(2);
    QVERIFY(!form->RadioGroup2->isEnabled());
    QCOMPARE(form->RadioGroup2->ItemIndex(), 0);
    QVERIFY(form->RadioGroup2->Item(0)->isChecked());
    QCOMPARE(form->Label2->Caption(), Ordered(15));  // until pressed
    Press();
    QCOMPARE(form->Label2->Caption(), kNothing);
    Toggle(2);  // ticked again, the kept dish counts again
    QVERIFY(form->RadioGroup2->isEnabled());
    Press();
    QCOMPARE(form->Label2->Caption(), Ordered(15));
  }

  void labelKeepsTheLastResultUntilPressed() {
    Toggle(1);
    Pick(1, 0);
    Press();
    const QString first = Ordered(3.55);
    QCOMPARE(form->Label2->Caption(), first);
    Pick(1, 2);
    Toggle(3);
    Pick(3, 0);
    QCOMPARE(form->Label2->Caption(), first);
    Press();
    QCOMPARE(form->Label2->Caption(), Ordered(13));
  }

  void spaceTicksAndEnterPressesTheFocusedButton() {
    QCOMPARE(QApplication::focusWidget(), form->CheckBox1);
    QTest::keyClick(form->CheckBox1, Qt::Key_Space);
    QVERIFY(form->CheckBox1->Checked());
    QVERIFY(form->RadioGroup1->isEnabled());
    QTest::keyClick(form->CheckBox1, Qt::Key_Return);  // a check box takes no Enter; the button is no default
    QCOMPARE(form->Label2->Caption(), QString());
    QTest::keyClick(form->CheckBox1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->CheckBox2);
    QTest::keyClick(form->CheckBox2, Qt::Key_Space);
    QVERIFY(form->RadioGroup2->isEnabled());
    QTest::keyClick(form->CheckBox2, Qt::Key_Space);
    QVERIFY(!form->RadioGroup2->isEnabled());
    // Back past the greyed dish groups to the button.
    QTest::keyClick(form->CheckBox2, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), form->CheckBox1);
    QTest::keyClick(form->CheckBox1, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), form->RadioGroup1->Item(0));  // course 1 is ticked
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), form->Button1);
    QTest::keyClick(form->Button1, Qt::Key_Return);
    QCOMPARE(form->Label2->Caption(), kNothing);
  }

  void accessibleToggleTicksACourseAsAClickDoes() {
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form->CheckBox2);
    QCOMPARE(box->role(), QAccessible::CheckBox);
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("2 блюдо"));
    box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QTRY_VERIFY(form->CheckBox2->Checked());
    QVERIFY(box->state().checked);
    QVERIFY(form->RadioGroup2->isEnabled());
    box->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!form->RadioGroup2->isEnabled());
    QVERIFY(!form->CheckBox2->Checked());
    // A greyed dish takes no action either.
    QAccessible::queryAccessibleInterface(form->RadioGroup2->Item(0))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    QTest::qWait(20);
    QCOMPARE(form->RadioGroup2->ItemIndex(), -1);
  }

  // A tick tells a screen reader the box's new state and the group's and each dish's, each once: what the
  // reader keeps of every control stays true, and nothing is said twice.
  void tickingACourseTellsEachChangeOnce() {
    for (const bool ticked : {true, false}) {
      app_shell::testing::AccessibleEvents events;
      Toggle(2);
      QCOMPARE(form->CheckBox2->Checked(), ticked);
      QMap<QObject*, int> told;
      for (const auto& event : events.Seen(QAccessible::StateChanged)) {
        ++told[event.object];
        if (event.object != form->CheckBox2) QCOMPARE(!event.state.disabled, ticked);
      }
      QMap<QObject*, int> expected{{form->CheckBox2, 1}, {form->RadioGroup2, 1}};
      for (int dish = 0; dish < 3; ++dish) expected[form->RadioGroup2->Item(dish)] = 1;
      QCOMPARE(told, expected);
    }
  }

  void orderedByKeysAlone() {
    const auto key = [](Qt::Key pressed) { QTest::keyClick(QApplication::focusWidget(), pressed); };
    key(Qt::Key_Space);  // course 1 ticked
    for (QWidget* next : {static_cast<QWidget*>(form->CheckBox2), static_cast<QWidget*>(form->CheckBox3),
                          static_cast<QWidget*>(form->Button1)}) {
      key(Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
    // Past the button to the ticked course's dishes: the first takes the focus, unselected.
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->RadioGroup1->Item(0));
    QCOMPARE(form->RadioGroup1->ItemIndex(), -1);
    key(Qt::Key_Down);
    QCOMPARE(form->RadioGroup1->ItemIndex(), 1);
    // Past the greyed groups of courses 2 and 3 and the boxes to the button.
    for (int i = 0; i < 4; ++i) key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->Button1);
    key(Qt::Key_Return);
    QCOMPARE(form->Label2->Caption(), Ordered(3.25));
  }
};

QTEST_MAIN(OrderWindowTest)
#include "order_window_test.moc"
