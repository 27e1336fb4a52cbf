// What a screen reader is told of a window: the window as a window, labels linked to the controls they
// describe, list items, and a result label's new caption announced.

#include <QAccessible>
#include <QTest>

#include "app_shell/controls/control_factory.h"
#include "app_shell/controls/label.h"
#include "app_shell/controls/list_box.h"
#include "app_shell/controls/radio_group.h"
#include "app_shell/testing/accessible_events.h"
#include "app_shell/testing/window_test.h"

using namespace app_shell;
using app_shell::testing::AccessibleEvents;

namespace {

// The button's handler writes a result, changes a plain label and moves the focus, as a program's would.
class DescribedForm : public TForm {
  Q_OBJECT

 public:
  DescribedForm() : TForm(QStringLiteral(":/fixtures/described_controls.json")) {}

  TControl* CreateControl(const QString& kind) override { return app_shell::CreateControl(kind, this); }

  Q_INVOKABLE void Button1Click(TObject*) {
    Find<TLabel>("Result")->SetCaption(QStringLiteral("Неверно"));
    Find<TLabel>("Result")->SetCaption(QStringLiteral("Верно"));
    Find<TLabel>("Plain")->SetCaption(QStringLiteral("Верно"));
    SetActiveControl(Find<TListBox>("List"));
  }

  template <class Kind>
  Kind* Find(const char* name) const {
    return findChild<Kind*>(QString::fromLatin1(name));
  }
};

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// How many announcements had been sent when the widget next painted.
class FirstPaintAfter : public QObject {
 public:
  FirstPaintAfter(QWidget& widget, const AccessibleEvents& events) : events_(events) {
    widget.installEventFilter(this);
  }
  int announcedBefore = -1;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && announcedBefore < 0)
      announcedBefore = static_cast<int>(events_.Announcements().size());
    return false;
  }

 private:
  const AccessibleEvents& events_;
};

// The objects that stand in that relation to the interface.
QList<QObject*> Related(QAccessibleInterface* interface, QAccessible::Relation relation) {
  QList<QObject*> objects;
  for (const auto& [other, kind] : interface->relations(relation)) objects.append(other->object());
  return objects;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

  std::unique_ptr<DescribedForm> form;

 private slots:
  void initTestCase() { app_shell::testing::PrepareDesktop(); }

  void init() { form = CreateLoadedForm<DescribedForm>(); }
  void cleanup() { form.reset(); }

  void theWindowIsAWindowNamedByItsCaption() {
    QAccessibleInterface* window = Accessible(form.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Связи"));
  }

  void labelsAndTheirControlsPointAtEachOther_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("control");
    QTest::newRow("list, described before it") << QStringLiteral("Heading") << QStringLiteral("List");
    QTest::newRow("radio group") << QStringLiteral("Question") << QStringLiteral("Group");
  }
  void labelsAndTheirControlsPointAtEachOther() {
    QFETCH(QString, label);
    QFETCH(QString, control);
    auto* labelWidget = form->findChild<TLabel*>(label);
    auto* controlWidget = form->findChild<QWidget*>(control);
    QCOMPARE(labelWidget->FocusControl(), controlWidget);
    QCOMPARE(Related(Accessible(labelWidget), QAccessible::Labelled), QList<QObject*>{controlWidget});
    QVERIFY(Related(Accessible(controlWidget), QAccessible::Label).contains(labelWidget));
    QCOMPARE(Accessible(labelWidget)->role(), QAccessible::StaticText);
    QVERIFY(Related(Accessible(form->Find<TLabel>("Plain")), QAccessible::AllRelations).isEmpty());
  }

  void listItemsHaveTheirTextsAndStates() {
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
    auto* list = form->Find<TListBox>("List");
    AccessibleEvents events;
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Down);
    QAccessibleInterface* accessible = Accessible(list);
    QCOMPARE(accessible->role(), QAccessible::List);
    QCOMPARE(accessible->childCount(), 3);
    QAccessibleInterface* item = accessible->child(1);
    QCOMPARE(item->role(), QAccessible::ListItem);
    QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Ом"));
    QVERIFY(item->state().selected);
    QVERIFY(item->state().focused);
    QVERIFY(!accessible->child(0)->state().selected);
    QCOMPARE(accessible->indexOfChild(item), 1);
    QCOMPARE(accessible->focusChild(), item);
    QCOMPARE(item->parent(), accessible);
    const QPoint centre = item->rect().center();
    QCOMPARE(accessible->childAt(centre.x(), centre.y()), item);
    // The screen reader follows the focus to the item.
    QVERIFY(!events.Seen(QAccessible::Focus).empty());
    QCOMPARE(events.Seen(QAccessible::Focus).back().object, list);
    QCOMPARE(events.Seen(QAccessible::Focus).back().name, QStringLiteral("Ом"));
    accessible->child(2)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(list->ItemIndex(), 2);
    QVERIFY(accessible->child(3) == nullptr);
  }

  void radioItemsTellTheirPlaceAndLeaveTheCaptionToTheGroup() {
    auto* group = form->findChild<TRadioGroup*>(QStringLiteral("Group"));
    const int count = static_cast<int>(group->Items().size());
    for (int i = 0; i < count; ++i) {
      QAccessibleInterface* item = Accessible(group->Item(i));
      QCOMPARE(item->role(), QAccessible::RadioButton);
      QCOMPARE(item->text(QAccessible::Name), group->Items()[i]);
      QCOMPARE(item->text(QAccessible::Description), QStringLiteral("%1 из %2").arg(i + 1).arg(count));
      QVERIFY(item->state().checkable);
      // A screen reader speaks the group's caption on entering it, not again with each item.
      QVERIFY(!Related(item, QAccessible::Label).contains(group));
    }
    QVERIFY(Related(Accessible(group), QAccessible::Label).contains(form->Find<TLabel>("Question")));
  }

  // ... and before the window repaints, so that it is heard as it shows.
  void aResultWrittenByAHandlerIsAnnouncedAfterTheFocusMoves() {
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
    auto* result = form->Find<TLabel>("Result");
    AccessibleEvents events;
    FirstPaintAfter painted(*result, events);
    QTest::mouseClick(form->Find<QWidget>("Button1"), Qt::LeftButton);
    // The handler has returned and moved the focus; the announcement follows.
    QCOMPARE(QApplication::focusWidget(), form->Find<TListBox>("List"));
    QVERIFY(events.Announcements().empty());
    QTRY_COMPARE(events.Announcements().size(), size_t(1));
    QTest::qWait(20);
    const auto shown = events.Announcements();
    QCOMPARE(shown.size(), size_t(1));  // one for both captions, and none for the plain label
    QCOMPARE(shown[0].object, result);
    QCOMPARE(shown[0].role, QAccessible::Notification);
    QCOMPARE(shown[0].name, QStringLiteral("Верно"));
    QCOMPARE(painted.announcedBefore, 1);
    // The label itself is exposed as any label is.
    QCOMPARE(Accessible(result)->role(), QAccessible::StaticText);
    QCOMPARE(Accessible(result)->text(QAccessible::Name), QStringLiteral("Верно"));
  }

  // A caption set again as it stands is no change of name: a screen reader is told only what changed.
  void aCaptionSetAgainUnchangedIsNoRename() {
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
    auto* result = form->Find<TLabel>("Result");
    auto* group = form->Find<TRadioGroup>("Group");
    result->SetCaption(QStringLiteral("Верно"));
    AccessibleEvents events;
    result->SetCaption(QStringLiteral("Верно"));
    group->SetCaption(group->Caption());
    QTest::qWait(20);
    QVERIFY(events.Seen(QAccessible::NameChanged).empty());
  }

  void aCaptionSetWhileHiddenOrEmptyIsNotAnnounced() {
    auto* result = form->Find<TLabel>("Result");
    AccessibleEvents events;
    result->SetCaption(QStringLiteral("Верно"));  // as an OnCreate handler would, before the window shows
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
    result->SetCaption(QString());
    QTest::qWait(20);
    QVERIFY(events.Announcements().empty());
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
