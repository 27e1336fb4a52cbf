// The controls on the offscreen platform, driven by real mouse and key events.

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QTest>

#include "app_shell/controls/bit_btn.h"
#include "app_shell/controls/button.h"
#include "app_shell/controls/check_box.h"
#include "app_shell/controls/close_glyph.h"
#include "app_shell/controls/label.h"
#include "app_shell/controls/list_box.h"
#include "app_shell/controls/panel.h"
#include "app_shell/controls/radio_group.h"
#include "app_shell/controls/scroll_bar.h"
#include "app_shell/testing/modal_boxes.h"
#include "app_shell/testing/window_test.h"
#include "app_shell/tests/test_form.h"

using namespace app_shell;
using app_shell::testing::Click;
using app_shell::testing::ModalBoxes;
using app_shell::testing::TestForm;

class ControlsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TestForm> form;

  template <class Kind>
  Kind* Find(const char* name) {
    auto* found = form->findChild<Kind*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
  }

 private slots:
  void initTestCase() { app_shell::testing::PrepareDesktop(); }

  void init() {
    form = CreateLoadedForm<TestForm>();
    form->calls.clear();
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
  }

  void cleanup() { form.reset(); }

  void focusStartsOnTheFirstTabStop() { QCOMPARE(QApplication::focusWidget(), Find<TButton>("Button1")); }

  void radioItemsFillColumnsTopToBottom() {
    auto* group = Find<TRadioGroup>("RadioGroup1");  // 5 items in 2 columns: 3 rows
    const QRect a = group->Item(0)->geometry();
    const QRect c = group->Item(2)->geometry();
    const QRect d = group->Item(3)->geometry();
    const QRect e = group->Item(4)->geometry();
    QCOMPARE(d.top(), a.top());
    QVERIFY(d.left() > a.left());
    QCOMPARE(d.width(), a.width());
    QCOMPARE(c.top() - group->Item(1)->geometry().top(), group->Item(1)->geometry().top() - a.top());
    QCOMPARE(e.top(), group->Item(1)->geometry().top());
    QVERIFY(a.width() * 2 <= group->width());
    QVERIFY(a.top() >= group->fontMetrics().height());  // below the caption
    QVERIFY(c.bottom() < group->height());
    QVERIFY(group->rect().contains(d.topRight()));
  }

  void radioClickFiresOnlyForAnotherItem() {
    auto* group = Find<TRadioGroup>("RadioGroup1");
    Click(group->Item(1));
    QCOMPARE(group->ItemIndex(), 1);
    Click(group->Item(1));
    QCOMPARE(form->calls, QStringList{"Clicked(RadioGroup1)"});
    Click(group->Item(3));
    QCOMPARE(group->ItemIndex(), 3);
    QCOMPARE(form->calls.size(), 2);
  }

  void arrowKeysMoveTheSelection() {
    auto* group = Find<TRadioGroup>("RadioGroup1");
    Click(group->Item(0));
    QTest::keyClick(group->Item(0), Qt::Key_Down);
    QCOMPARE(group->ItemIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), group->Item(1));
    QTest::keyClick(group->Item(1), Qt::Key_Up);
    QTest::keyClick(group->Item(0), Qt::Key_Up);  // wraps to the last item
    QCOMPARE(group->ItemIndex(), 4);
    QCOMPARE(form->calls.size(), 4);
  }

  void greyedGroupTakesNoClickAndKeepsItsSelection() {
    auto* group = Find<TRadioGroup>("RadioGroup2");
    group->setEnabled(true);
    Click(group->Item(1));
    group->setEnabled(false);
    form->calls.clear();
    Click(group->Item(0));
    QCOMPARE(group->ItemIndex(), 1);
    QVERIFY(group->Item(1)->isChecked());
    QVERIFY(form->calls.isEmpty());
  }

  void tabStopsAtTheSelectedItemOrTheFirstWhileNoneIs() {
    auto* group = Find<TRadioGroup>("RadioGroup1");
    auto* button = Find<TButton>("Button1");
    auto* checkBox = Find<TCheckBox>("CheckBox1");
    // Nothing selected: the first item takes the focus, unselected, and fires nothing; the greyed group is
    // passed over.
    QTest::keyClick(button, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), group->Item(0));
    QCOMPARE(group->ItemIndex(), -1);
    QVERIFY(!group->Item(0)->isChecked());
    QTest::keyClick(group->Item(0), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), checkBox);
    QTest::keyClick(checkBox, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), group->Item(0));
    QVERIFY(form->calls.isEmpty());
    // Space selects the focused item.
    QTest::keyClick(group->Item(0), Qt::Key_Space);
    QCOMPARE(group->ItemIndex(), 0);
    QCOMPARE(form->calls, QStringList{"Clicked(RadioGroup1)"});
    QTest::keyClick(group->Item(0), Qt::Key_Space);  // already selected: nothing
    QCOMPARE(form->calls.size(), 1);
    // A selection: only the selected item is a tab stop.
    Click(group->Item(2));
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), group->Item(2));
    QTest::keyClick(group->Item(2), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), checkBox);
    QTest::keyClick(checkBox, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Find<TListBox>("ListBox1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Find<TScrollBar>("ScrollBar1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the panel and the image are no tab stops
    QCOMPARE(QApplication::focusWidget(), Find<TBitBtn>("BitBtn1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), Find<TScrollBar>("ScrollBar1"));
    // A group enabled with nothing selected can be reached at once.
    auto* greyed = Find<TRadioGroup>("RadioGroup2");
    greyed->setEnabled(true);
    group->Item(2)->setFocus();
    QTest::keyClick(group->Item(2), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), greyed->Item(0));
    QCOMPARE(greyed->ItemIndex(), -1);
  }

  void activeControlTakesTheFocusAtItsTabStop() {
    auto* group = Find<TRadioGroup>("RadioGroup1");
    auto* list = Find<TListBox>("ListBox1");
    form->SetActiveControl(list);
    QCOMPARE(QApplication::focusWidget(), list);
    form->SetActiveControl(group);  // nothing selected: the first item, unselected
    QCOMPARE(QApplication::focusWidget(), group->Item(0));
    QCOMPARE(group->ItemIndex(), -1);
    // Selected by the program while the focus is elsewhere: the selected item, not the one last focused.
    form->SetActiveControl(list);
    group->SetItemIndex(2);
    form->SetActiveControl(group);
    QCOMPARE(QApplication::focusWidget(), group->Item(2));
  }

  void enterPressesOnlyTheFocusedButton() {
    auto* button = Find<TButton>("Button1");
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(form->calls, QStringList{"Clicked(Button1)"});
    // Enter held down repeats its press: the button is not pressed again.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(button, &repeated);
    QCOMPARE(form->calls, QStringList{"Clicked(Button1)"});
    Find<TCheckBox>("CheckBox1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(form->calls.size(), 1);
    QVERIFY(form->isVisible());
  }

  void closeButtonClosesTheWindow() {
    auto* close = Find<TBitBtn>("BitBtn1");
    QVERIFY(!close->icon().isNull());
    QTest::keyClick(close, Qt::Key_Escape);
    QVERIFY(form->isVisible());
    close->setFocus();
    QTest::keyClick(close, Qt::Key_Return);
    QVERIFY(!form->isVisible());
  }

  void closeButtonKeepsItsCaptionAndAccessKey() {
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // Through the window, as the platform delivers it, so that shortcuts apply.
    QTest::keyClick(form->windowHandle(), Qt::Key_C, Qt::AltModifier);  // "&Close"
    QTRY_VERIFY(!form->isVisible());  // an access key presses the button with a short animation
    QCOMPARE(Find<TBitBtn>("BitBtn2")->text(), QStringLiteral("Выход"));
  }

  // A description's properties come in no set order.
  void closeButtonCaptionInEitherOrder_data() {
    QTest::addColumn<QStringList>("properties");
    QTest::addColumn<QString>("caption");
    QTest::newRow("kind alone") << QStringList{"Kind"} << QStringLiteral("&Close");
    QTest::newRow("kind, then caption") << QStringList{"Kind", "Caption"} << QStringLiteral("Выход");
    QTest::newRow("caption, then kind") << QStringList{"Caption", "Kind"} << QStringLiteral("Выход");
  }
  void closeButtonCaptionInEitherOrder() {
    QFETCH(QStringList, properties);
    QFETCH(QString, caption);
    TBitBtn button(form.get());
    for (const QString& property : properties) {
      if (property == QLatin1String("Kind"))
        button.SetKind(bkClose);
      else
        button.SetCaption(QStringLiteral("Выход"));
    }
    QCOMPARE(button.Caption(), caption);
  }

  // At its usual size the glyph is taken from stored pixels: they must be the ones painted at other sizes.
  void closeGlyphStoredAsPainted_data() {
    QTest::addColumn<QIcon::Mode>("mode");
    QTest::newRow("enabled") << QIcon::Normal;
    QTest::newRow("greyed") << QIcon::Disabled;
  }
  void closeGlyphStoredAsPainted() {
    QFETCH(QIcon::Mode, mode);
    const QIcon glyph = CloseGlyph();
    QImage painted(16, 16, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    QPainter painter(&painted);
    glyph.paint(&painter, painted.rect(), Qt::AlignCenter, mode);
    painter.end();
    const QImage stored =
        glyph.pixmap(QSize(16, 16), 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(stored, painted);
  }

  void checkBoxToggledBySpace() {
    auto* box = Find<TCheckBox>("CheckBox1");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(box->Checked());
    Click(box);
    QVERIFY(!box->Checked());
    QCOMPARE(form->calls, QStringList({"Clicked(CheckBox1)", "Clicked(CheckBox1)"}));
  }

  void listKeyPressSeesEveryCharacterAndTheListStillHandlesIt() {
    auto* list = Find<TListBox>("ListBox1");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);  // no character: no event
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(list->ItemIndex(), 0);
    QTest::keyClick(list, Qt::Key_Return);
    app_shell::testing::TypeCharacter(list, QChar(u'О'));
    QCOMPARE(form->calls, QStringList({"KeyPressed(ListBox1, 13)",
                                       QStringLiteral("KeyPressed(ListBox1, %1)").arg(int(u'О'))}));
    QCOMPARE(list->ItemIndex(), 1);  // the list's own keyboard search went on: "Ом"
    form->consumeKeys = true;
    // After a pause the list would search "В" afresh and go to "Вольт"; the handler takes the key first.
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    app_shell::testing::TypeCharacter(list, QChar(u'В'));
    QCOMPARE(list->ItemIndex(), 1);
  }

  void listFirstKeySelectsFromNoSelection_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("itemIndex");
    QTest::newRow("Home") << int(Qt::Key_Home) << 0;
    QTest::newRow("Up") << int(Qt::Key_Up) << 0;
    QTest::newRow("Down") << int(Qt::Key_Down) << 0;
    QTest::newRow("End") << int(Qt::Key_End) << 2;
  }
  void listFirstKeySelectsFromNoSelection() {
    QFETCH(int, key);
    QFETCH(int, itemIndex);
    auto* list = Find<TListBox>("ListBox1");
    list->setFocus();
    QTest::keyClick(list, Qt::Key(key));
    QCOMPARE(list->ItemIndex(), itemIndex);
    list->SetItemIndex(-1);  // cleared by the program: the same again
    QTest::keyClick(list, Qt::Key(key));
    QCOMPARE(list->ItemIndex(), itemIndex);
  }

  void listItemIndex() {
    auto* list = Find<TListBox>("ListBox1");
    Click(list->viewport());
    list->SetItemIndex(2);
    QCOMPARE(list->ItemIndex(), 2);
    list->SetItemIndex(-1);
    QCOMPARE(list->ItemIndex(), -1);
    QCOMPARE(list->visualItemRect(list->item(1)).height(), 13);
  }

  void scrollBarChangesOnlyWhenThePositionMoves() {
    auto* bar = Find<TScrollBar>("ScrollBar1");
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Down);
    QCOMPARE(bar->Position(), 123);
    QTest::keyClick(bar, Qt::Key_Home);
    QCOMPARE(bar->Position(), 0);
    QTest::keyClick(bar, Qt::Key_Up);
    QCOMPARE(form->calls, QStringList({"Clicked(ScrollBar1)", "Clicked(ScrollBar1)"}));
    // The end is where the last page begins.
    QTest::keyClick(bar, Qt::Key_End);
    QCOMPARE(bar->Position(), 255);  // PageSize 0: Max itself
    bar->SetPageSize(16);
    QTest::keyClick(bar, Qt::Key_End);
    QCOMPARE(bar->Position(), 240);  // a page of 16 ends at Max
  }

  void scrollBarThumbIsSquareAtLeast() {
    auto* bar = Find<TScrollBar>("ScrollBar1");
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QRect thumb =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    QVERIFY2(thumb.height() >= bar->width(), qPrintable(QString::number(thumb.height())));
  }

  void labelsSizeAndWrap() {
    auto* autoLabel = Find<TLabel>("AutoLabel");
    QCOMPARE(autoLabel->width(), autoLabel->fontMetrics().horizontalAdvance(QStringLiteral("Авто")));
    autoLabel->SetCaption(QStringLiteral("Гораздо более длинный текст"));
    QCOMPARE(autoLabel->width(), autoLabel->fontMetrics().horizontalAdvance(autoLabel->Caption()));
    auto* wrap = Find<TLabel>("WrapLabel");
    QCOMPARE(wrap->size(), QSize(60, 26));  // AutoSize off: the box stays and clips
    QVERIFY(wrap->wordWrap());
    QVERIFY(wrap->alignment() & Qt::AlignHCenter);
  }

  void panelShowsItsColour() {
    auto* panel = Find<TPanel>("Panel1");
    panel->SetColor(RGB(123, 0, 0));
    const QImage shot = panel->grab().toImage();
    QCOMPARE(shot.pixelColor(shot.width() / 4, shot.height() / 2), QColor(123, 0, 0));
    QCOMPARE(panel->Caption(), QStringLiteral("Панель"));
  }

  void errorInAHandlerIsReportedAndTheProgramGoesOn() {
    form->failWith = "Нет доступа";
    ModalBoxes boxes;
    Click(Find<TButton>("Button1"));
    QCOMPARE(boxes.Seen().size(), size_t(1));
    QCOMPARE(boxes.Seen()[0].text, QStringLiteral("Нет доступа."));
    QCOMPARE(boxes.Seen()[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes.Seen()[0].buttons, QStringList{"OK"});
    form->failWith.clear();
    Click(Find<TButton>("Button1"));
    QCOMPARE(form->calls.size(), 2);
  }

  void accessibleNamesValuesAndStates() {
    auto* group = Find<TRadioGroup>("RadioGroup1");
    Click(group->Item(1));
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(group->Item(1));
    QCOMPARE(item->text(QAccessible::Name), QStringLiteral("b"));
    QVERIFY(item->state().checked);
    QVERIFY(item->state().focused);
    QCOMPARE(QAccessible::queryAccessibleInterface(group)->text(QAccessible::Name), QStringLiteral("Группа"));
    QVERIFY(QAccessible::queryAccessibleInterface(Find<TRadioGroup>("RadioGroup2"))->state().disabled);
    QCOMPARE(QAccessible::queryAccessibleInterface(Find<TPanel>("Panel1"))->text(QAccessible::Name),
             QStringLiteral("Панель"));
    QCOMPARE(QAccessible::queryAccessibleInterface(Find<TLabel>("AutoLabel"))->text(QAccessible::Name),
             QStringLiteral("Авто"));
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Find<TScrollBar>("ScrollBar1"));
    QCOMPARE(bar->valueInterface()->currentValue().toInt(), 122);
    QAccessibleInterface* close = QAccessible::queryAccessibleInterface(Find<TBitBtn>("BitBtn1"));
    QCOMPARE(close->text(QAccessible::Name), QStringLiteral("Close"));
  }

  // A control that shows no text of its own is not named by its inner name, which nothing on the screen
  // shows either.
  void aControlWithoutTextIsNotNamedByItsInnerName() {
    for (const char* name : {"ListBox1", "ScrollBar1"})
      QCOMPARE(QAccessible::queryAccessibleInterface(Find<QWidget>(name))->text(QAccessible::Name),
               QString());
    auto* panel = Find<TPanel>("Panel1");
    panel->SetCaption(QString());
    QCOMPARE(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name), QString());
  }
};

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
