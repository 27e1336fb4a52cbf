#pragma once

#include <QPointer>

#include "app_shell/announcements/leaf_accessible.h"
#include "app_shell/forms/form.h"

namespace app_shell {

// The drawing surface of a form that names one, as a screen reader sees it: a canvas over the client
// area, described by what has been drawn on it, in words, the topmost last.
class TCanvasAccessible : public TLeafAccessible {
 public:
  explicit TCanvasAccessible(TForm* form) : form_(form) {}

  bool isValid() const override { return !form_.isNull(); }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(form_); }
  QString text(QAccessible::Text kind) const override;
  QAccessible::Role role() const override { return QAccessible::Canvas; }
  QAccessible::State state() const override { return {}; }
  QRect rect() const override;

 private:
  QPointer<TForm> form_;
};

}  // namespace app_shell
