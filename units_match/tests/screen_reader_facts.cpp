// What screen_reader_test checks of units_match's window: its name, the list headings as the labels of
// their lists, the verdict announced, and the unit taken told with the focus moves.

#include <QApplication>
#include <QTest>

#include "app_shell/testing/accessible_events.h"
#include "tests/screen_reader/screen_reader_facts.h"

namespace screen_reader {

namespace {

using app_shell::testing::AccessibleEvents;

void UnitsVerdictIsAnnounced() {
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
void EnterOnAUnitTellsTheUnitTakenWithTheFocusMove() {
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

void UnitListSpeaksItsSelectedUnitWhenTheFocusIsBack() {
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

[[maybe_unused]] const bool added = AddScreenReaderFacts(
    "units_match",
    {QStringLiteral("Form1, Единицы измерения"),
     {{QStringLiteral("units"), QStringLiteral("Label1"), QStringLiteral("ListBox1")},
      {QStringLiteral("quantities"), QStringLiteral("Label2"), QStringLiteral("ListBox2")}},
     std::nullopt,
     {{"unitsVerdictIsAnnounced", UnitsVerdictIsAnnounced},
      {"enterOnAUnitTellsTheUnitTakenWithTheFocusMove", EnterOnAUnitTellsTheUnitTakenWithTheFocusMove},
      {"unitListSpeaksItsSelectedUnitWhenTheFocusIsBack", UnitListSpeaksItsSelectedUnitWhenTheFocusIsBack}}});

}  // namespace

}  // namespace screen_reader
