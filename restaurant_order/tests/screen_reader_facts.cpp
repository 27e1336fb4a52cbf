// What screen_reader_test checks of restaurant_order's window: its name, which is its caption, and the
// total announced.

#include <QTest>

#include "app_shell/testing/accessible_events.h"
#include "app_shell/testing/window_test.h"
#include "tests/screen_reader/screen_reader_facts.h"

namespace screen_reader {

namespace {

void OrderTotalIsAnnounced() {
  auto form = Open(QStringLiteral("restaurant_order"));
  app_shell::testing::AccessibleEvents events;
  app_shell::testing::Click(form->findChild<QWidget*>(QStringLiteral("Button1")));
  QTRY_COMPARE(events.Announcements().size(), size_t(1));
  QCOMPARE(events.Announcements()[0].object, form->findChild<QObject*>(QStringLiteral("Label2")));
  QCOMPARE(events.Announcements()[0].name, QStringLiteral("Вы ничего не заказали..."));
}

[[maybe_unused]] const bool added =
    AddScreenReaderFacts("restaurant_order",
                         {QStringLiteral("Ресторан"),  // the caption is the program's name
                          {},
                          std::nullopt,
                          {{"orderTotalIsAnnounced", OrderTotalIsAnnounced}}});

}  // namespace

}  // namespace screen_reader
