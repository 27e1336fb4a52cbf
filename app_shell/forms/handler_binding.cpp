/*
 * Turns a handler name from a form description into a callable event. FindHandler searches the
 * form's meta-object for a method whose name, access, return type and parameters fit, and yields
 * its index or throws. The two Bind functions differ in the parameter test they pass and in the
 * argument array they build. The search runs once, at binding; each firing of the event goes
 * straight to the method by its index.
 */
#include "app_shell/forms/handler_binding.h"

#include <QMetaMethod>
#include <functional>

#include "app_shell/forms/form.h"
#include "app_shell/forms/form_description_error.h"

namespace app_shell {

namespace {

bool TakesSender(const QMetaMethod& method) {
  // The count is tested first, so parameter 0 is looked up only when it exists.
  return method.parameterCount() >= 1 && method.parameterMetaType(0) == QMetaType::fromType<TObject*>();
}

bool FitsNotify(const QMetaMethod& method) { return method.parameterCount() == 1 && TakesSender(method); }

bool FitsKeyPress(const QMetaMethod& method) {
  // The second parameter is compared by its type name as text, so the reference is part of the
  // match: a handler taking a plain char16_t does not fit.
  return method.parameterCount() == 2 && TakesSender(method) && method.parameterTypeName(1) == "char16_t&";
}

int FindHandler(QObject& form, const QString& handler, const DescribePlace& place, const char* expected,
                const std::function<bool(const QMetaMethod&)>& fits) {
  const QMetaObject* meta = form.metaObject();
  const QByteArray name = handler.toLatin1();
  bool nameFound = false;
  // Starts at 0 and so includes inherited methods, base classes first. The index counts over the
  // whole class chain, which is what qt_metacall expects.
  for (int i = 0; i < meta->methodCount(); ++i) {
    const QMetaMethod method = meta->method(i);
    if (method.name() != name || method.methodType() == QMetaMethod::Signal) continue;
    // A method that has the name but does not fit does not end the search, as a later overload may
    // fit. The flag then decides between the two messages below.
    nameFound = true;
    if (method.access() == QMetaMethod::Public && method.returnMetaType() == QMetaType::fromType<void>() &&
        fits(method)) {
      return i;
    }
  }
  const QString form_ = KindName(form);
  if (!nameFound) {
    throw FormDescriptionError(
        QStringLiteral("%1: %2 has no handler \"%3\" (declare it Q_INVOKABLE)").arg(place(), form_, handler));
  }
  throw FormDescriptionError(
      QStringLiteral("%1: handler %2::%3 does not fit the event, which needs void %3(%4)")
          .arg(place(), form_, handler, QLatin1String(expected)));
}

}  // namespace

TNotifyEvent BindNotifyHandler(QObject& form, const QString& handler, const DescribePlace& place) {
  const int index = FindHandler(form, handler, place, kNotifyHandlerParameters, FitsNotify);
  QObject* target = &form;
  // Holds a plain pointer to the form, so the form must outlive the returned event.
  return [target, index](TObject* sender) {
    // Qt's calling convention: entry 0 is for the return value, null because the handler returns
    // void, and the others are addresses of the arguments.
    void* arguments[] = {nullptr, &sender};
    target->qt_metacall(QMetaObject::InvokeMetaMethod, index, arguments);
  };
}

TKeyPressEvent BindKeyPressHandler(QObject& form, const QString& handler, const DescribePlace& place) {
  const int index = FindHandler(form, handler, place, kKeyPressHandlerParameters, FitsKeyPress);
  QObject* target = &form;
  return [target, index](TObject* sender, char16_t& key) {
    // Passes the address of the caller's own character, so what the handler writes to Key reaches
    // whoever fired the event.
    void* arguments[] = {nullptr, &sender, &key};
    target->qt_metacall(QMetaObject::InvokeMetaMethod, index, arguments);
  };
}

}  // namespace app_shell
