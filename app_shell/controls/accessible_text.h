#pragma once

#include <QString>
#include <QWidget>

namespace app_shell {

// Qt tells a screen reader of every accessible name or description set, changed or not; a control sets
// its own through these, which set only what changes.
inline void SetAccessibleNameIfChanged(QWidget& widget, const QString& name) {
  if (name != widget.accessibleName()) widget.setAccessibleName(name);
}

inline void SetAccessibleDescriptionIfChanged(QWidget& widget, const QString& description) {
  if (description != widget.accessibleDescription()) widget.setAccessibleDescription(description);
}

}  // namespace app_shell
