#pragma once

#include <QObject>
#include <QString>

#include "app_shell/controls/events.h"

namespace app_shell {

// Binds a handler of the form by its name through the form's meta-object, after checking that a public
// method of that name with the event's parameters exists. Throws FormDescriptionError naming `place`
// otherwise. Handlers are declared like `Q_INVOKABLE void RadioGroup1Click(TObject* Sender);`.
// The parameters of a handler of each event type.
inline constexpr const char* kNotifyHandlerParameters = "TObject* Sender";
inline constexpr const char* kKeyPressHandlerParameters = "TObject* Sender, char16_t& Key";

TNotifyEvent BindNotifyHandler(QObject& form, const QString& handler, const QString& place);
TKeyPressEvent BindKeyPressHandler(QObject& form, const QString& handler, const QString& place);

}  // namespace app_shell
