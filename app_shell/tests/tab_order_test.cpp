// The window's tab order when a radio group's items are replaced after the form is built: at OnCreate and
// later in a handler. Driven by real Tab and Shift+Tab presses and the window's first activation.

#include <QTest>

#include "app_shell/controls/radio_group.h"
#include "app_shell/testing/window_test.h"
#include "app_shell/tests/test_form.h"

using namespace app_shell;
using app_shell::testing::TestForm;

namespace {

// Replaces the first group's items at OnCreate and the second group's when the button is pressed.
class ReplacingItemsForm : public TestForm {
  Q_OBJECT

 public:
  ReplacingItemsForm() : TestForm(QStringLiteral(":/fixtures/replaced_items.json")) {}

  Q_INVOKABLE void ReplaceFirstItems(TObject*) {
    Group("RadioGroup1")->SetItems({"новый 1", "новый 2", "новый 3"});
  }
  Q_INVOKABLE void ReplaceSecondItems(TObject*) { Group("RadioGroup2")->SetItems({"новый 1", "новый 2"}); }

 private:
  TRadioGroup* Group(const char* name) { return findChild<TRadioGroup*>(QString::fromLatin1(name)); }
};

// The focused control by name; a radio item as its group's name and its text.
QString Focused() {
  QWidget* focused = QApplication::focusWidget();
  if (!focused) return QStringLiteral("nothing");
  if (auto* item = qobject_cast<QRadioButton*>(focused))
    return item->parentWidget()->objectName() + QStringLiteral(": ") + item->text();
  return focused->objectName();
}

// Where the focus goes at each press of the key, from where it is.
QStringList Walk(Qt::Key key, int presses) {
  QStringList visited;
  for (int i = 0; i < presses; ++i) {
    QTest::keyClick(QApplication::focusWidget(), key,
                    key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    visited.append(Focused());
  }
  return visited;
}

}  // namespace

class TabOrderTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ReplacingItemsForm> form;

 private slots:
  void initTestCase() { app_shell::testing::PrepareDesktop(); }

  void init() {
    form = CreateLoadedForm<ReplacingItemsForm>();
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
  }

  void cleanup() { form.reset(); }

  // The group first in tab order had its items replaced at OnCreate: the first of the new ones takes the
  // focus, unselected.
  void firstActivationFocusesTheFirstNewItem() {
    QCOMPARE(Focused(), QStringLiteral("RadioGroup1: новый 1"));
    QCOMPARE(form->findChild<TRadioGroup*>("RadioGroup1")->ItemIndex(), -1);
  }

  // Tab and Shift+Tab go round the controls in their tab order, through the group's items of now.
  void tabAndShiftTabFollowTheItemsOfNow_data() {
    QTest::addColumn<bool>("pressButton");  // the button's handler replaces the second group's items
    QTest::addColumn<QStringList>("forward");
    QTest::addColumn<QStringList>("backward");
    QTest::newRow("items replaced at OnCreate")
        << false << QStringList{"RadioGroup2: старый 1", "CheckBox1", "RadioGroup1: новый 1", "Button1"}
        << QStringList{"RadioGroup1: новый 1", "CheckBox1", "RadioGroup2: старый 1", "Button1"};
    QTest::newRow("items replaced by a handler")
        << true << QStringList{"RadioGroup2: новый 1", "CheckBox1", "RadioGroup1: новый 1", "Button1"}
        << QStringList{"RadioGroup1: новый 1", "CheckBox1", "RadioGroup2: новый 1", "Button1"};
  }
  void tabAndShiftTabFollowTheItemsOfNow() {
    QFETCH(bool, pressButton);
    QFETCH(QStringList, forward);
    QFETCH(QStringList, backward);
    QCOMPARE(Walk(Qt::Key_Tab, 1), QStringList{"Button1"});
    if (pressButton) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(Walk(Qt::Key_Tab, 4), forward);
    QCOMPARE(Walk(Qt::Key_Backtab, 4), backward);
  }
};

QTEST_MAIN(TabOrderTest)
#include "tab_order_test.moc"
