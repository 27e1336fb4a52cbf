#include "accessible_interfaces.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "form.h"
#include "list_box_accessible.h"

namespace app_shell {

namespace {

// Qt asks with each class name of the object in turn, the most derived first.
QAccessibleInterface* ShellInterface(const QString& className, QObject* object) {
  if (className == QLatin1String(TForm::staticMetaObject.className()))
    return new QAccessibleWidget(static_cast<TForm*>(object), QAccessible::Window);
  if (className == QLatin1String(TListBox::staticMetaObject.className()))
    return new TListBoxAccessible(static_cast<TListBox*>(object));
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(ShellInterface);
}

}  // namespace app_shell
