// Pricing an order: which courses count, the total and the text that reports it, under a point and a
// comma as the decimal separator.

#include <QTest>

#include "app_shell/core/number_text.h"
#include "app_shell/text/qt_text.h"
#include "restaurant_order/menu_prices.h"

using namespace restaurant_order;

namespace {

// The words of a priced order around its total as written; the window's tests take them from the logic.
QString Ordered(const char* total) {
  return QStringLiteral("Вы заказали на %1 руб.").arg(QLatin1String(total));
}

}  // namespace

class MenuPricesTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { app_shell::SetDecimalSeparator("."); }

  void orders_data() {
    QTest::addColumn<QList<bool>>("ticked");
    QTest::addColumn<QList<int>>("dishes");  // the selected index of each course's group
    QTest::addColumn<QString>("separator");
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("text");
    const QString nothing = QStringLiteral("Вы ничего не заказали...");
    QTest::newRow("nothing ticked") << QList<bool>{false, false, false} << QList<int>{-1, -1, -1} << "."
                                    << 0.0 << nothing;
    QTest::newRow("dishes selected, nothing ticked")
        << QList<bool>{false, false, false} << QList<int>{0, 1, 2} << "." << 0.0 << nothing;
    QTest::newRow("course 1 ticked, no dish")
        << QList<bool>{true, false, false} << QList<int>{-1, -1, -1} << "." << 0.0 << nothing;
    QTest::newRow("all ticked, no dish")
        << QList<bool>{true, true, true} << QList<int>{-1, -1, -1} << "." << 0.0 << nothing;
    QTest::newRow("first dish of each")
        << QList<bool>{true, true, true} << QList<int>{0, 0, 0} << "." << 26.55 << Ordered("26.55");
    QTest::newRow("only course 2 at index 2")
        << QList<bool>{false, true, false} << QList<int>{0, 2, 0} << "." << 3.5 << Ordered("3.5");
    QTest::newRow("courses 1 and 3 at index 2")
        << QList<bool>{true, false, true} << QList<int>{2, 2, 2} << "." << 10.0 << Ordered("10");
    QTest::newRow("the dearest order")
        << QList<bool>{true, true, true} << QList<int>{2, 0, 0} << "." << 28.0 << Ordered("28");
    QTest::newRow("indexes off the menu count 0")
        << QList<bool>{true, true, true} << QList<int>{3, -2, 1} << "." << 3.0 << Ordered("3");
    QTest::newRow("comma: first dish of each")
        << QList<bool>{true, true, true} << QList<int>{0, 0, 0} << "," << 26.55 << Ordered("26,55");
    QTest::newRow("comma: a whole number has no separator")
        << QList<bool>{true, false, true} << QList<int>{2, -1, 2} << "," << 10.0 << Ordered("10");
    QTest::newRow("comma: nothing ordered")
        << QList<bool>{true, false, false} << QList<int>{-1, -1, -1} << "," << 0.0 << nothing;
  }
  void orders() {
    QFETCH(QList<bool>, ticked);
    QFETCH(QList<int>, dishes);
    QFETCH(QString, separator);
    QFETCH(double, total);
    QFETCH(QString, text);
    app_shell::SetDecimalSeparator(separator.toStdString());
    const OrderCalculation order =
        Button1Click({ticked[0], dishes[0]}, {ticked[1], dishes[1]}, {ticked[2], dishes[2]});
    QCOMPARE(order.OrderTotal, total);  // exact: the literal is the same 64-bit double
    QCOMPARE(app_shell::QtText(order.text), text);
  }

  void eachDish_data() {
    QTest::addColumn<int>("course");  // 1..3
    QTest::addColumn<int>("dish");
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("text");
    QTest::newRow("soup with dumplings") << 1 << 0 << 3.55 << Ordered("3.55");
    QTest::newRow("pea soup") << 1 << 1 << 3.25 << Ordered("3.25");
    QTest::newRow("borscht") << 1 << 2 << 5.0 << Ordered("5");
    QTest::newRow("potatoes") << 2 << 0 << 15.0 << Ordered("15");
    QTest::newRow("vermicelli") << 2 << 1 << 5.0 << Ordered("5");
    QTest::newRow("buckwheat") << 2 << 2 << 3.5 << Ordered("3.5");
    QTest::newRow("juice") << 3 << 0 << 8.0 << Ordered("8");
    QTest::newRow("cherry kissel") << 3 << 1 << 3.0 << Ordered("3");
    QTest::newRow("tea") << 3 << 2 << 5.0 << Ordered("5");
  }
  void eachDish() {
    QFETCH(int, course);
    QFETCH(int, dish);
    QFETCH(double, price);
    QFETCH(QString, text);
    CourseChoice choices[kCourseCount];
    choices[course - 1] = {true, dish};
    const OrderCalculation order = Button1Click(choices[0], choices[1], choices[2]);
    QCOMPARE(order.OrderTotal, price);
    QCOMPARE(app_shell::QtText(order.text), text);
    // Unticked, the same dish costs nothing.
    choices[course - 1].ticked = false;
    QCOMPARE(Button1Click(choices[0], choices[1], choices[2]).OrderTotal, 0.0);
    // The price the guest reads in the item text is the one charged.
    const QString itemText = app_shell::QtText(kMenu[course - 1][dish].text);
    const QString shownPrice = itemText.section(QLatin1Char('-'), -1).remove(QStringLiteral("руб")).trimmed();
    QCOMPARE(shownPrice.toDouble(), price);
  }
};

QTEST_APPLESS_MAIN(MenuPricesTest)
#include "menu_prices_test.moc"
