// The mixer window built from its description, driven by real mouse and key events on the offscreen
// platform; colours are checked as the pixels of a grab of the window, and as a screen reader is told them.

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QMenu>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <set>

#include "app_shell/testing/accessible_events.h"
#include "app_shell/testing/window_test.h"
#include "color_mixer/form1.h"

using app_shell::TLabel;
using app_shell::TPanel;
using app_shell::TScrollBar;
using app_shell::testing::AccessibleEvents;
using color_mixer::TForm1;

namespace {

// Where a part of the bar is (an arrow, the trough either side of the thumb, the thumb), as its style
// lays it out now.
QRect PartRect(TScrollBar* bar, QStyle::SubControl part) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.subControls = QStyle::SC_All;
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

void ClickPart(TScrollBar* bar, QStyle::SubControl part) {
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, PartRect(bar, part).center());
}

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QString Announced(const AccessibleEvents& events) {
  QStringList texts;
  for (const auto& seen : events.Announcements()) texts.append(seen.name);
  return texts.join(QStringLiteral(" | "));
}

// Longer than the pause after which the mixed colour is told.
constexpr int kSettledMs = 800;
// Well within that pause (half a second), longer than any pause a key's repeat makes.
constexpr int kShortPauseMs = 200;

}  // namespace

class MixerWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> form;
  // One entry per change of a bar's position, "RedBar=123": the bar and what its label read right after.
  QStringList changes;

  TScrollBar* Bar(const QString& name) const { return form->findChild<TScrollBar*>(name); }
  TLabel* LabelOf(TScrollBar* bar) const {
    return bar == form->RedBar ? form->RedLabel : bar == form->GreenBar ? form->GreenLabel : form->BlueLabel;
  }

  // The colour the window shows inside the panel, clear of its bevel and its caption.
  QColor Shown(TPanel* panel) const {
    return form->grab().toImage().pixelColor(panel->geometry().topLeft() + QPoint(8, 8));
  }
  QColor WindowColour() const { return form->grab().toImage().pixelColor(8, 8); }

  void PressKeys(TScrollBar* bar, const QList<Qt::Key>& keys) {
    bar->setFocus();
    for (Qt::Key key : keys) QTest::keyClick(QApplication::focusWidget(), key);
  }

 private slots:
  void initTestCase() { app_shell::testing::PrepareDesktop(); }

  void init() {
    form = app_shell::CreateLoadedForm<TForm1>();
    changes.clear();
    for (TScrollBar* bar : {form->RedBar, form->GreenBar, form->BlueBar}) {
      // Connected after the bar's own OnChange, so this sees the window as the handler left it.
      connect(bar, &QScrollBar::valueChanged, this, [this, bar] {
        changes.append(bar->objectName() + QLatin1Char('=') + LabelOf(bar)->Caption());
      });
    }
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
  }

  void cleanup() { form.reset(); }

  // Qt's own menu of a bar, opened by a real right click through the window, reads in Russian whatever the
  // locale of the run (see CMakeLists.txt), and choosing from it still moves the bar.
  void barMenuIsInRussian() {
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
    QStringList items;
    QTimer::singleShot(0, form.get(), [&items] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* action : menu->actions())
        if (!action->isSeparator()) items.append(action->text());
      // The third item, "Вниз": the bar's bottom end.
      for (int item = 0; item < 3; ++item) QTest::keyClick(menu, Qt::Key_Down);
      QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      form->RedBar->geometry().center());
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(items, (QStringList{"Прокрутить сюда", "Вверх", "Вниз", "На страницу вверх", "На страницу вниз",
                                 "Прокрутить вверх", "Прокрутить вниз"}));
    QCOMPARE(form->RedBar->Position(), 255);
    QCOMPARE(form->RedLabel->Caption(), QStringLiteral("255"));
  }

  void opensAsDescribed() {
    QCOMPARE(form->Caption(), QStringLiteral("Form1"));
    QCOMPARE(form->RedLabel->Caption(), QStringLiteral("RedLabel"));
    QCOMPARE(form->GreenLabel->Caption(), QStringLiteral("GreenLabel"));
    QCOMPARE(form->BlueLabel->Caption(), QStringLiteral("BlueLabel"));
    QCOMPARE(form->GreenLabel->geometry().topLeft(), QPoint(296, 112));
    QCOMPARE(form->RedPanel->Caption(), QString());
    QCOMPARE(form->Panel4->Caption(), QStringLiteral("Panel4"));
    QCOMPARE(form->Panel4->geometry(), QRect(592, 168, 193, 121));
    QCOMPARE(form->BitBtn1->text(), QStringLiteral("Выход"));
    for (TScrollBar* bar : {form->RedBar, form->GreenBar, form->BlueBar}) {
      QCOMPARE(bar->Kind(), app_shell::sbVertical);
      QCOMPARE(bar->Min(), 0);
      QCOMPARE(bar->Max(), 255);
      QCOMPARE(bar->PageSize(), 0);
      QCOMPARE(bar->Position(), 122);
      QCOMPARE(bar->SmallChange(), 1);
      QCOMPARE(bar->LargeChange(), 1);
      QCOMPARE(bar->size(), QSize(16, 121));
    }
    // Every panel has the window's colour, and no handler ran while the description was applied.
    const QColor window = WindowColour();
    QCOMPARE(window, app_shell::ToQColor(app_shell::clBtnFace, form->palette()));
    for (TPanel* panel : {form->RedPanel, form->GreenPanel, form->BluePanel, form->Panel4}) {
      QCOMPARE(panel->Color(), app_shell::clBtnFace);
      QCOMPARE(Shown(panel), window);
    }
    QVERIFY(changes.isEmpty());
    // The panels are no tab stops: the first bar has the focus.
    QCOMPARE(QApplication::focusWidget(), form->RedBar);
  }

  void oneStepDownOnRedBarColoursItsPanelAndTheMix() {
    const QColor window = WindowColour();
    ClickPart(form->RedBar, QStyle::SC_ScrollBarAddLine);
    QCOMPARE(changes, QStringList{"RedBar=123"});
    QCOMPARE(Shown(form->RedPanel), QColor(123, 0, 0));
    QCOMPARE(Shown(form->Panel4), QColor(123, 122, 122));
    QCOMPARE(Shown(form->GreenPanel), window);
    QCOMPARE(Shown(form->BluePanel), window);
    QCOMPARE(form->GreenLabel->Caption(), QStringLiteral("GreenLabel"));
    QCOMPARE(form->BlueLabel->Caption(), QStringLiteral("BlueLabel"));
    QCOMPARE(form->Panel4->Caption(), QStringLiteral("Panel4"));
    // The label's box follows its new text.
    QCOMPARE(form->RedLabel->width(), form->RedLabel->fontMetrics().horizontalAdvance(QStringLiteral("123")));
  }

  void everyWayOfMovingABar_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QList<Qt::Key>>("before");     // keys that bring the bar to where the row starts
    QTest::addColumn<QStyle::SubControl>("click");  // SC_None: no click
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<QStringList>("expected");
    using Keys = QList<Qt::Key>;
    QTest::newRow("lower arrow") << "GreenBar" << Keys{} << QStyle::SC_ScrollBarAddLine << Keys{}
                                 << QStringList{"GreenBar=123"};
    QTest::newRow("upper arrow") << "BlueBar" << Keys{} << QStyle::SC_ScrollBarSubLine << Keys{}
                                 << QStringList{"BlueBar=121"};
    QTest::newRow("trough below the thumb")
        << "RedBar" << Keys{} << QStyle::SC_ScrollBarAddPage << Keys{} << QStringList{"RedBar=123"};
    QTest::newRow("trough above the thumb")
        << "GreenBar" << Keys{} << QStyle::SC_ScrollBarSubPage << Keys{} << QStringList{"GreenBar=121"};
    QTest::newRow("keys down and up")
        << "BlueBar" << Keys{} << QStyle::SC_None << Keys{Qt::Key_Down, Qt::Key_Up}
        << QStringList{"BlueBar=123", "BlueBar=122"};
    QTest::newRow("page keys") << "RedBar" << Keys{} << QStyle::SC_None
                               << Keys{Qt::Key_PageDown, Qt::Key_PageUp}
                               << QStringList{"RedBar=123", "RedBar=122"};
    QTest::newRow("Home then End") << "GreenBar" << Keys{} << QStyle::SC_None
                                   << Keys{Qt::Key_Home, Qt::Key_End}
                                   << QStringList{"GreenBar=0", "GreenBar=255"};
    QTest::newRow("upper arrow at 0")
        << "RedBar" << Keys{Qt::Key_Home} << QStyle::SC_ScrollBarSubLine << Keys{} << QStringList{};
    QTest::newRow("lower arrow at 255")
        << "BlueBar" << Keys{Qt::Key_End} << QStyle::SC_ScrollBarAddLine << Keys{} << QStringList{};
    QTest::newRow("thumb clicked without a move")
        << "GreenBar" << Keys{} << QStyle::SC_ScrollBarSlider << Keys{} << QStringList{};
    QTest::newRow("keys towards the end it stands at")
        << "RedBar" << Keys{Qt::Key_End} << QStyle::SC_None
        << Keys{Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End} << QStringList{};
    QTest::newRow("keys towards the start it stands at")
        << "BlueBar" << Keys{Qt::Key_Home} << QStyle::SC_None
        << Keys{Qt::Key_Home, Qt::Key_Up, Qt::Key_PageUp} << QStringList{};
  }
  void everyWayOfMovingABar() {
    QFETCH(QString, bar);
    QFETCH(QList<Qt::Key>, before);
    QFETCH(QStyle::SubControl, click);
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(QStringList, expected);
    TScrollBar* moved = Bar(bar);
    PressKeys(moved, before);
    changes.clear();
    // A handler that ran would replace this.
    LabelOf(moved)->SetCaption(QStringLiteral("unchanged"));
    if (click != QStyle::SC_None) {
      const QRect part = PartRect(moved, click);
      QVERIFY(!part.isEmpty());
      QTest::mouseClick(moved, Qt::LeftButton, Qt::NoModifier, part.center());
    }
    PressKeys(moved, keys);
    QCOMPARE(changes, expected);
    if (expected.isEmpty()) QCOMPARE(LabelOf(moved)->Caption(), QStringLiteral("unchanged"));
  }

  void draggingTheThumbFollowsEveryNewPosition() {
    TScrollBar* bar = form->GreenBar;
    const QPoint start = PartRect(bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, start);
    for (int down = 1; down <= 12; ++down) QTest::mouseMove(bar, start + QPoint(0, down * 2));
    const QStringList whileDragging = changes;
    QTest::mouseMove(bar, start + QPoint(1, 24));  // sideways only: the same position
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, start + QPoint(1, 24));
    QCOMPARE(changes, whileDragging);
    QVERIFY2(changes.size() >= 6, qPrintable(changes.join(' ')));
    // Each entry is a new position further down, and the handler had shown it.
    int last = 122;
    for (const QString& change : changes) {
      QVERIFY(change.startsWith(QStringLiteral("GreenBar=")));
      const int position = change.section('=', 1).toInt();
      QVERIFY2(position > last, qPrintable(changes.join(' ')));
      last = position;
    }
    QCOMPARE(bar->Position(), last);
    QCOMPARE(Shown(form->GreenPanel), QColor(0, last, 0));
    QCOMPARE(Shown(form->Panel4), QColor(122, last, 122));
  }

  // A hand that wants the full part drags well past the end; the thumb must not jump back to where the
  // drag began, however far the pointer goes.
  void aThumbDraggedFarPastAnEndStaysAtThatEnd_data() {
    QTest::addColumn<int>("along");     // +1 towards the bottom end, -1 towards the top
    QTest::addColumn<int>("sideways");  // where the pointer ends up across the bar
    QTest::addColumn<int>("end");
    QTest::newRow("past the bottom") << 1 << 0 << 255;
    QTest::newRow("past the top") << -1 << 0 << 0;
    QTest::newRow("past the bottom, drifting far to the side") << 1 << 300 << 255;
    QTest::newRow("past the top, drifting far to the side") << -1 << -300 << 0;
  }
  void aThumbDraggedFarPastAnEndStaysAtThatEnd() {
    QFETCH(int, along);
    QFETCH(int, sideways);
    QFETCH(int, end);
    TScrollBar* bar = form->RedBar;
    const QPoint start = PartRect(bar, QStyle::SC_ScrollBarSlider).center();
    const QPoint target(start.x() + sideways, along > 0 ? bar->height() + 300 : -300);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, start);
    const int steps = qAbs(target.y() - start.y()) / 4;
    for (int step = 1; step <= steps; ++step) QTest::mouseMove(bar, start + (target - start) * step / steps);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, target);

    // Every change is a new position on the way to the end, and the end is reached once and kept.
    const QString atEnd = QStringLiteral("RedBar=%1").arg(end);
    QVERIFY2(!changes.isEmpty() && changes.last() == atEnd, qPrintable(changes.join(' ')));
    QCOMPARE(changes.count(atEnd), 1);
    int last = 122;
    for (const QString& change : changes) {
      const int position = change.section('=', 1).toInt();
      QVERIFY2((position - last) * along > 0, qPrintable(changes.join(' ')));
      last = position;
    }
    QCOMPARE(bar->Position(), end);
    QCOMPARE(form->RedLabel->Caption(), QString::number(end));
    QCOMPARE(Shown(form->RedPanel), QColor(end, 0, 0));
    QCOMPARE(Shown(form->Panel4), QColor(end, 122, 122));
  }

  // Off to the side the thumb follows the pointer's place along the bar, as on the bar itself, and a
  // drag brought back onto the bar goes on from there.
  void farToTheSideTheThumbFollowsThePointerAlongTheBar() {
    TScrollBar* bar = form->BlueBar;
    const QPoint start = PartRect(bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(bar, start + QPoint(0, 20));
    const int lower = bar->Position();
    QTest::mouseMove(bar, start + QPoint(300, 20));
    QCOMPARE(bar->Position(), lower);
    QTest::mouseMove(bar, start + QPoint(-300, -20));
    const int upper = bar->Position();
    QTest::mouseMove(bar, start + QPoint(0, -20));  // back onto the bar at the same height
    QCOMPARE(bar->Position(), upper);
    QTest::mouseMove(bar, start + QPoint(0, 30));
    const int last = bar->Position();
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, 30));
    QVERIFY2(upper < 122 && 122 < lower && lower < last, qPrintable(changes.join(' ')));
    QStringList expected;
    for (int position : {lower, upper, last}) expected.append(QStringLiteral("BlueBar=%1").arg(position));
    QCOMPARE(changes, expected);
    QCOMPARE(bar->Position(), last);
    QCOMPARE(Shown(form->BluePanel), QColor(0, 0, last));
  }

  void theEndsGiveFullPartsWhiteAndBlack() {
    for (TScrollBar* bar : {form->RedBar, form->GreenBar, form->BlueBar}) PressKeys(bar, {Qt::Key_End});
    QCOMPARE(Shown(form->RedPanel), QColor(255, 0, 0));
    QCOMPARE(Shown(form->GreenPanel), QColor(0, 255, 0));
    QCOMPARE(Shown(form->BluePanel), QColor(0, 0, 255));
    QCOMPARE(Shown(form->Panel4), QColor(255, 255, 255));
    QCOMPARE(form->BlueLabel->Caption(), QStringLiteral("255"));
    for (TScrollBar* bar : {form->RedBar, form->GreenBar, form->BlueBar}) PressKeys(bar, {Qt::Key_Home});
    for (TPanel* panel : {form->RedPanel, form->GreenPanel, form->BluePanel, form->Panel4})
      QCOMPARE(Shown(panel), QColor(0, 0, 0));
    QCOMPARE(form->RedLabel->Caption(), QStringLiteral("0"));
    QCOMPARE(form->Panel4->Caption(), QStringLiteral("Panel4"));
  }

  void tabReachesEachBarInTurnThenTheCloseButton() {
    QCOMPARE(QApplication::focusWidget(), form->RedBar);
    QTest::keyClick(form->RedBar, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->GreenBar);
    QTest::keyClick(form->GreenBar, Qt::Key_Down);
    QTest::keyClick(form->GreenBar, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->BlueBar);
    QTest::keyClick(form->BlueBar, Qt::Key_Tab);  // Panel4 is no tab stop
    QCOMPARE(QApplication::focusWidget(), form->BitBtn1);
    QCOMPARE(changes, QStringList{"GreenBar=123"});
  }

  void closeButtonClosesButEscapeDoesNot() {
    QTest::keyClick(form->RedBar, Qt::Key_Escape);
    QVERIFY(form->isVisible());
    app_shell::testing::Click(form->BitBtn1);
    QVERIFY(!form->isVisible());
  }

  // What a screen reader is told: the bars by their colour, the panels in words, the mixed colour once
  // the input settles, each accessible change once.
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
    {
      AccessibleEvents settling;
      QTest::keyClick(form->BlueBar, Qt::Key_Home);
      QTRY_COMPARE(settling.Announcements().size(), size_t(1));
    }
    AccessibleEvents events;
    QTest::keyClick(form->BlueBar, Qt::Key_Up);
    QTest::qWait(kSettledMs);
    QCOMPARE(events.Seen().size(), size_t(0));
  }

  void theMixedColourIsToldOnceTheKeysPause() {
    AccessibleEvents events;
    for (int step = 0; step < 3; ++step) QTest::keyClick(form->RedBar, Qt::Key_Down);
    // A short pause between two presses that belong together: the mix is not told in it.
    QTest::qWait(kShortPauseMs);
    QCOMPARE(Announced(events), QString());
    QTest::keyClick(form->RedBar, Qt::Key_Tab);
    QTest::keyClick(form->GreenBar, Qt::Key_Up);
    QTRY_COMPARE(Announced(events),
                 QStringLiteral("Смешанный цвет серый: красный 125, зелёный 121, синий 122"));
    QTest::qWait(kSettledMs);  // and nothing after it
    QCOMPARE(events.Announcements().size(), size_t(1));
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
    const QPoint thumb = PartRect(form->RedBar, QStyle::SC_ScrollBarSlider).center();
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

QTEST_MAIN(MixerWindowTest)
#include "mixer_window_test.moc"
