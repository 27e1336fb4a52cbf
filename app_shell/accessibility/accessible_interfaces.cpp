#include "app_shell/accessibility/accessible_interfaces.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>
#include <optional>

#include "app_shell/accessibility/canvas_accessible.h"
#include "app_shell/accessibility/list_box_accessible.h"
#include "app_shell/accessibility/toggle_accessible.h"
#include "app_shell/controls/check_box.h"
#include "app_shell/controls/image.h"
#include "app_shell/controls/radio_item.h"
#include "app_shell/forms/form.h"

namespace app_shell {

namespace {

// A form as a window. Qt tells a screen reader of a window's activation twice: first by a change of its
// active state, sent before the widget counts as active, then by the activation itself. Qt's bridge reads
// the state to tell which of the two the change was; read from the native window, which the desktop has
// already activated, it says active, so the screen reader never hears the window deactivated at its start
// (and may drop the activation that follows, its title unspoken). QWindow::isActive() also counts the window
// active while a box transient for it has the focus, so the reader hears it activated as a box opens, just
// before the box; told deactivated there instead, Orca 48 (Debian 13) on a loaded machine went back to the
// window's focus and spoke it over the box.
class FormAccessible : public QAccessibleWidget {
 public:
  explicit FormAccessible(TForm* form) : QAccessibleWidget(form, QAccessible::Window) {}
  ~FormAccessible() override {
    if (surface_) QAccessible::deleteAccessibleInterface(surface_);
  }

  // The controls, then the drawing surface of a form that names one.
  int childCount() const override { return QAccessibleWidget::childCount() + (HasSurface() ? 1 : 0); }
  QAccessibleInterface* child(int index) const override {
    if (HasSurface() && index == QAccessibleWidget::childCount()) return Surface();
    return QAccessibleWidget::child(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (HasSurface() && child == Surface()) return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
  }

  // Named by its caption and its program's name, since several windows share a caption and nothing on the
  // screen names the program. A description would not do: Orca 48 drops a window's description when no other
  // window had the focus before, as when a program is started from the menu, and a labelled-by relation
  // takes the caption's place on Orca 43. A name is spoken on opening and by the title command of every
  // version. The program's name is read from the menu entry when first asked: Qt makes this interface for
  // every window at its start, with or without a screen reader.
  QString text(QAccessible::Text kind) const override {
    const QString text = QAccessibleWidget::text(kind);
    if (kind != QAccessible::Name || !widget()->accessibleName().isEmpty()) return text;
    if (!programName_) programName_ = Form()->ProgramName();
    if (programName_->isEmpty() || text.contains(*programName_)) return text;
    return text + QStringLiteral(", ") + *programName_;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    const QWindow* native = widget()->windowHandle();
    state.active = native && native->isActive();
    return state;
  }

 private:
  TForm* Form() const { return static_cast<TForm*>(widget()); }
  bool HasSurface() const { return !Form()->CanvasName().isEmpty(); }
  QAccessibleInterface* Surface() const {
    if (!surface_) surface_ = QAccessible::registerAccessibleInterface(new TCanvasAccessible(Form()));
    return QAccessible::accessibleInterface(surface_);
  }

  mutable std::optional<QString> programName_;
  mutable QAccessible::Id surface_ = 0;
};

// A message box's text, which the box's description already holds: Orca 48 reads a box's text from its
// description only, passing over a loose label of fewer than three words ("Конец Теста"), while Orca 43 reads
// every loose label of an alert and then its description as well. Told as the label for its box, the text is
// no loose label, and each speaks it once, from the description. (Described-by would fit better, but Qt 6.4's
// bridge has no such relation.)
class BoxTextAccessible : public QAccessibleWidget {
 public:
  BoxTextAccessible(QLabel* label, QMessageBox* box)
      : QAccessibleWidget(label, QAccessible::StaticText), box_(box) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) return Label()->text();
    return QAccessibleWidget::text(kind);
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto related = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Labelled) && box_ && !Label()->text().isEmpty() &&
        Label()->text() == box_->text())
      related.append({QAccessible::queryAccessibleInterface(box_), QAccessible::Labelled});
    return related;
  }

 private:
  QLabel* Label() const { return static_cast<QLabel*>(widget()); }
  QPointer<QMessageBox> box_;
};

// Qt asks with each class name of the object in turn, the most derived first, and asks of every widget
// shown, with or without a screen reader; Qt's own classes but a label are passed over at the first
// comparisons.
QAccessibleInterface* ShellInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("QLabel")) {
    auto* box = qobject_cast<QMessageBox*>(object->parent());
    return box ? new BoxTextAccessible(static_cast<QLabel*>(object), box) : nullptr;
  }
  if (!className.startsWith(QLatin1String("app_shell::"))) return nullptr;
  if (className == QLatin1String(TForm::staticMetaObject.className()))
    return new FormAccessible(static_cast<TForm*>(object));
  if (className == QLatin1String(TListBox::staticMetaObject.className()))
    return new TListBoxAccessible(static_cast<TListBox*>(object));
  if (className == QLatin1String(TRadioItem::staticMetaObject.className()))
    return new TToggleAccessible(static_cast<TRadioItem*>(object), QAccessible::RadioButton);
  if (className == QLatin1String(TImage::staticMetaObject.className()))
    return new QAccessibleWidget(static_cast<TImage*>(object), QAccessible::Graphic);
  if (className == QLatin1String(TCheckBox::staticMetaObject.className()))
    return new TToggleAccessible(static_cast<TCheckBox*>(object), QAccessible::CheckBox);
  return nullptr;
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
// A screen reader asks about the objects of a window it was told of, often once the window has gone: a
// message box is freed as soon as it closes, before any reader has read the events of its closing, and a
// reader that keeps the objects it met asks later still. Qt's bridge answers that the object is unknown, as
// the protocol has it; Qt 6.5 and later (Debian 13's 6.8) also warn of each such question on stderr, where
// Qt 6.4 (Debian 12) logs it at debug level, off by default. Only that warning is passed over.
QtMessageHandler nextHandler = nullptr;

void PassOverQuestionsForGoneObjects(QtMsgType type, const QMessageLogContext& context,
                                     const QString& message) {
  if (type == QtWarningMsg && qstrcmp(context.category, "qt.accessibility.atspi") == 0 &&
      message.startsWith(QLatin1String("Could not find accessible on path:")))
    return;
  nextHandler(type, context, message);
}
#endif

}  // namespace

void InstallAccessibleInterfaces() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(ShellInterface);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  nextHandler = qInstallMessageHandler(PassOverQuestionsForGoneObjects);
#endif
}

}  // namespace app_shell
