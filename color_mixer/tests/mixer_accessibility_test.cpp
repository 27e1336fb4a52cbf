// What a screen reader is told of the mixer, driven by real key and mouse events on the offscreen platform:
// the bars by their colour, the panels in words, the mixed colour announced once the input settles, and
// each accessible change sent once.

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QStyleOptionSlider>
#include <QTest>
#include <set>

#include "app_shell/testing/accessible_events.h"
#include "app_shell/testing/window_test.h"
#include "color_mixer/form1.h"

using app_shell::TPanel;
using app_shell::TScrollBar;
using app_shell::testing::AccessibleEvents;
using color_mixer::TForm1;

namespace {

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QString Announced(const AccessibleEvents& events) {
  QStringList texts;
  for (const auto& seen : events.Announcements()) texts.append(seen.name);
  return texts.join(QStringLiteral(" | "));
}

QPoint Thumb(TScrollBar* bar) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.subControls = QStyle::SC_All;
  return bar->style()
      ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar)
      .center();
}

// Longer than the pause after which the mixed colour is told.
constexpr int kSettledMs = 800;

}  // namespace

class MixerAccessibilityTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> form;

 private slots:
  void initTestCase() { app_shell::testing::PrepareDesktop(); }
  void init() {
    form = app_shell::CreateLoadedForm<TForm1>();
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
  }
  void cleanup() { form.reset(); }

  void barsAreNamedByTheirColourAndTellTheirValueOnce() {
    const std::pair<TScrollBar*, QString> bars[] = {{form->RedBar, QStringLiteral("Красный")},
                                                    {form->GreenBar, QStringLiteral("Зелёный")},
                                                    {form->BlueBar, QStringLiteral("Синий")}};
    for (const auto& [bar, name] : bars) {
      QAccessibleInterface* accessible = Accessible(bar);
      QCOMPARE(accessible->role(), QAccessible::ScrollBar);
      QCOMPARE(accessible->text(QAccessible::Name), name);
      QCOMPARE(accessible->valueInterface()->currentValue().toInt(), 122);
      QTest::keyClick(bar, Qt::Key_Down);
      QCOMPARE(accessible->valueInterface()->currentValue().toInt(), 123);
      QCOMPARE(accessible->text(QAccessible::Description), QString());  // the value is not said again
    }
  }

  void panelsAreNamedAndDescribedInWords() {
    const std::pair<TPanel*, QString> panels[] = {{form->RedPanel, QStringLiteral("Красная часть")},
                                                  {form->GreenPanel, QStringLiteral("Зелёная часть")},
                                                  {form->BluePanel, QStringLiteral("Синяя часть")},
                                                  {form->Panel4, QStringLiteral("Смешанный цвет")}};
    for (const auto& [panel, name] : panels) QCOMPARE(Accessible(panel)->text(QAccessible::Name), name);
    QTest::keyClick(form->RedBar, Qt::Key_End);
    QCOMPARE(Accessible(form->RedPanel)->text(QAccessible::Description),
             QStringLiteral("красный 255, зелёный 0, синий 0"));
    QCOMPARE(Accessible(form->Panel4)->text(QAccessible::Description),
             QStringLiteral("розовый: красный 255, зелёный 122, синий 122"));
    QCOMPARE(form->Panel4->Caption(), QStringLiteral("Panel4"));  // what shows stays as it was
  }

  // Down the bar is the stronger colour: Right and Down move the thumb down, Left and Up move it up.
  void arrowKeysMoveTheThumbAsThePlatformDoes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("position");
    QTest::newRow("Down") << int(Qt::Key_Down) << 123;
    QTest::newRow("Right") << int(Qt::Key_Right) << 123;
    QTest::newRow("Up") << int(Qt::Key_Up) << 121;
    QTest::newRow("Left") << int(Qt::Key_Left) << 121;
  }
  void arrowKeysMoveTheThumbAsThePlatformDoes() {
    QFETCH(int, key);
    QFETCH(int, position);
    QTest::keyClick(form->GreenBar, static_cast<Qt::Key>(key));
    QCOMPARE(form->GreenBar->Position(), position);
    QCOMPARE(form->GreenLabel->Caption(), QString::number(position));
  }

  // A bare scroll bar tells its value only; the mixer adds its label's caption and the two colours.
  void oneStepSendsEachChangeOnce() {
    AccessibleEvents events;
    QTest::keyClick(form->RedBar, Qt::Key_Down);
    std::multiset<std::pair<QObject*, QAccessible::Event>> sent;
    for (const auto& seen : events.Seen()) sent.insert({seen.object, seen.type});
    const std::multiset<std::pair<QObject*, QAccessible::Event>> expected{
        {form->RedBar, QAccessible::ValueChanged},
        {form->RedLabel, QAccessible::NameChanged},
        {form->RedPanel, QAccessible::DescriptionChanged},
        {form->Panel4, QAccessible::DescriptionChanged}};
    QVERIFY(sent == expected);
    // Only what changes: another bar leaves the red panel and label alone.
    events.Clear();
    QTest::keyClick(form->RedBar, Qt::Key_Tab);
    QTest::keyClick(form->GreenBar, Qt::Key_Down);
    for (const auto& seen : events.Seen())
      QVERIFY(seen.object != form->RedPanel && seen.object != form->RedLabel);
    QCOMPARE(events.Seen(QAccessible::DescriptionChanged).size(), size_t(2));  // GreenPanel, Panel4
  }

  void aStepAtTheEndTellsNothing() {
    QTest::keyClick(form->BlueBar, Qt::Key_Home);
    QTest::qWait(kSettledMs);
    AccessibleEvents events;
    QTest::keyClick(form->BlueBar, Qt::Key_Up);
    QTest::qWait(kSettledMs);
    QCOMPARE(events.Seen().size(), size_t(0));
  }

  void theMixedColourIsToldOnceTheKeysPause() {
    AccessibleEvents events;
    for (int step = 0; step < 3; ++step) QTest::keyClick(form->RedBar, Qt::Key_Down);
    QTest::keyClick(form->RedBar, Qt::Key_Tab);
    QTest::keyClick(form->GreenBar, Qt::Key_Up);
    QTest::qWait(kSettledMs);
    QCOMPARE(Announced(events), QStringLiteral("Смешанный цвет серый: красный 125, зелёный 121, синий 122"));
    QCOMPARE(events.Announcements()[0].object, form->Panel4);
  }

  void aKeyHeldIsToldOnceItIsReleased() {
    AccessibleEvents events;
    for (int step = 0; step < 3; ++step) {
      QTest::keyPress(form->BlueBar, Qt::Key_Down);  // pressed again, never released: held
      QTest::qWait(kSettledMs);
    }
    QCOMPARE(form->BlueBar->Position(), 125);
    QCOMPARE(Announced(events), QString());
    QTest::keyRelease(form->BlueBar, Qt::Key_Down);
    QTRY_COMPARE(Announced(events),
                 QStringLiteral("Смешанный цвет серый: красный 122, зелёный 122, синий 125"));
  }

  void aThumbHeldStillIsToldOnceItIsReleased() {
    AccessibleEvents events;
    const QPoint thumb = Thumb(form->RedBar);
    QTest::mousePress(form->RedBar, Qt::LeftButton, Qt::NoModifier, thumb);
    QTest::mouseMove(form->RedBar, thumb + QPoint(0, 6));
    QTRY_VERIFY(form->RedBar->Position() > 122);
    QTest::qWait(kSettledMs);  // held where it is
    QCOMPARE(Announced(events), QString());
    QTest::mouseRelease(form->RedBar, Qt::LeftButton, Qt::NoModifier, thumb + QPoint(0, 6));
    QTRY_VERIFY(!Announced(events).isEmpty());
    QCOMPARE(Announced(events), QStringLiteral("Смешанный цвет серый: красный %1, зелёный 122, синий 122")
                                    .arg(form->RedBar->Position()));
  }
};

QTEST_MAIN(MixerAccessibilityTest)
#include "mixer_accessibility_test.moc"
