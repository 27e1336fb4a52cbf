#pragma once

#include <QAccessibleInterface>
#include <QPointer>

#include "app_shell/forms/form.h"

namespace app_shell {

// The drawing surface of a form that names one, as a screen reader sees it: a canvas over the client
// area, described by what has been drawn on it, in words, the topmost last.
class TCanvasAccessible : public QAccessibleInterface {
 public:
  explicit TCanvasAccessible(TForm* form) : form_(form) {}

  bool isValid() const override { return !form_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(form_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override { return QAccessible::Canvas; }
  QAccessible::State state() const override { return {}; }
  QRect rect() const override;

 private:
  QPointer<TForm> form_;
};

}  // namespace app_shell
