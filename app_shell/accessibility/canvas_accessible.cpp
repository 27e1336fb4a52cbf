/*
 * Answers a screen reader about a form's drawing surface from the live form; once the form is
 * gone, each answer here is null or empty.
 */
#include "app_shell/accessibility/canvas_accessible.h"

#include <QWindow>

namespace app_shell {

QWindow* TCanvasAccessible::window() const { return form_ ? form_->windowHandle() : nullptr; }

QString TCanvasAccessible::text(QAccessible::Text kind) const {
  if (!form_) return {};
  if (kind == QAccessible::Name) return form_->CanvasName();
  if (kind != QAccessible::Description) return {};
  const QStringList& drawn = form_->Canvas().Described();
  return drawn.isEmpty() ? QStringLiteral("Ничего не нарисовано") : drawn.join(QStringLiteral("; "));
}

QRect TCanvasAccessible::rect() const {
  // The form's own origin and size leave the window frame outside.
  return form_ ? QRect(form_->mapToGlobal(QPoint(0, 0)), form_->size()) : QRect();
}

}  // namespace app_shell
