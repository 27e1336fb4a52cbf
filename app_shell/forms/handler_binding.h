#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "app_shell/controls/events.h"

namespace app_shell {

// The parameters of a handler of each event type.
inline constexpr const char* kNotifyHandlerParameters = "TObject* Sender";
inline constexpr const char* kKeyPressHandlerParameters = "TObject* Sender, char16_t& Key";

// Where in the description a binding stands, put into words only for an error.
using DescribePlace = std::function<QString()>;

// Binds a handler of the form by its name through the form's meta-object, after checking that a public
// method of that name with the event's parameters exists. Throws FormDescriptionError naming `place`
// otherwise. Handlers are declared like `Q_INVOKABLE void RadioGroup1Click(TObject* Sender);`.
TNotifyEvent BindNotifyHandler(QObject& form, const QString& handler, const DescribePlace& place);
TKeyPressEvent BindKeyPressHandler(QObject& form, const QString& handler, const DescribePlace& place);

}  // namespace app_shell
