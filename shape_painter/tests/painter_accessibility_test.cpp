// What a screen reader is told of the painter, driven by real clicks and keys on the offscreen platform:
// each shape painted, announced in words, and the drawing surface with what it holds.

#include <QAccessible>
#include <QTest>

#include "app_shell/testing/accessible_events.h"
#include "app_shell/testing/window_test.h"
#include "shape_painter/form1.h"

using app_shell::testing::AccessibleEvents;
using app_shell::testing::Click;
using shape_painter::TForm1;

namespace {

// At the start size BaseX is 464 and BaseY is 240, so Left and Top are 240 - 464 / 2 = 8 and each
// side is 464 - 8 = 456. Black is the pen before a shape sets it.
const QString kEllipseWords = QStringLiteral("Эллипс: цвет жёлтый, контур чёрный, ширина 456, высота 456");
const QString kSquareWords = QStringLiteral("Квадрат: цвет ярко-зелёный, ширина 456, высота 456");

}  // namespace

// Each test function gets its own window from init, so it begins with an empty surface and a black
// pen whatever ran before.
class PainterAccessibilityTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> form;

  // Takes the window's last accessible child to be the drawing surface, so a child reported after
  // it would break these tests.
  QAccessibleInterface* Surface() const {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    return window->child(window->childCount() - 1);
  }

 private slots:
  void initTestCase() { app_shell::testing::PrepareDesktop(); }
  void init() {
    form = app_shell::CreateLoadedForm<TForm1>();
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
  }
  void cleanup() { form.reset(); }

  void eachPressAnnouncesWhatItPainted() {
    AccessibleEvents events;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the focus starts on "Элипс"
    QTRY_COMPARE(events.Announcements().size(), size_t(1));
    QCOMPARE(events.Announcements()[0].name, kEllipseWords);
    // The order matters: the last ellipse is outlined in red because the frame before it set the
    // pen. For the frame BaseY is 480, Left is Round(480 - 464 / 3) = 325, and 464 - 325 = 139.
    const std::pair<app_shell::TButton*, QString> presses[] = {
        {form->Button2, kSquareWords},
        {form->Button3, QStringLiteral("Прямоугольник: цвет синий, ширина 301, высота 379")},
        {form->Button4, QStringLiteral("Рамка: контур красный, ширина 139, высота 216")},
        {form->Button1, QStringLiteral("Эллипс: цвет жёлтый, контур красный, ширина 456, высота 456")}};
    for (const auto& [button, words] : presses) {
      // Drops the earlier announcements, so the count of one below belongs to this press alone.
      events.Clear();
      Click(button);
      QTRY_COMPARE(events.Announcements().size(), size_t(1));
      QCOMPARE(events.Announcements()[0].name, words);
    }
  }

  void theSurfaceTellsWhatItHoldsTheTopmostLast() {
    QAccessibleInterface* surface = Surface();
    QCOMPARE(surface->role(), QAccessible::Canvas);
    QCOMPARE(surface->text(QAccessible::Name), QStringLiteral("Рисунок"));
    QCOMPARE(surface->text(QAccessible::Description), QStringLiteral("Ничего не нарисовано"));
    QCOMPARE(surface->parent()->object(), form.get());
    AccessibleEvents events;
    Click(form->Button1);
    QCOMPARE(events.Seen(QAccessible::DescriptionChanged).size(), size_t(1));
    QCOMPARE(surface->text(QAccessible::Description), kEllipseWords);
    Click(form->Button2);
    Click(form->Button1);  // over the square, in the pen the square left; the first ellipse is under it
    QCOMPARE(surface->text(QAccessible::Description),
             kEllipseWords + QStringLiteral("; ") + kSquareWords + QStringLiteral("; ") +
                 QStringLiteral("Эллипс: цвет жёлтый, контур зелёный, ширина 456, высота 456"));
    // The same words again leave one entry, at the end, while the two ellipses above, with
    // different outlines, were both listed.
    Click(form->Button2);  // painted again: on top
    QVERIFY(surface->text(QAccessible::Description).endsWith(QStringLiteral("; ") + kSquareWords));
    QCOMPARE(surface->text(QAccessible::Description).count(kSquareWords), 1);
  }
};

QTEST_MAIN(PainterAccessibilityTest)
#include "painter_accessibility_test.moc"
