#pragma once

// Event properties of controls and forms, and the one place where handlers run.

#include <QObject>
#include <functional>

namespace app_shell {

using TObject = QObject;

// OnClick, OnChange, OnCreate.
using TNotifyEvent = std::function<void(TObject* Sender)>;
// OnKeyPress: one character as the platform delivers it (Enter is 13); a handler that sets Key to 0
// consumes it.
using TKeyPressEvent = std::function<void(TObject* Sender, char16_t& Key)>;

// Runs a handler; an exception that escapes it is shown in the error report and the program goes on.
// No C++ exception ever crosses Qt's event loop.
void RunHandler(const std::function<void()>& handler);

void Fire(const TNotifyEvent& event, TObject* sender);
void Fire(const TKeyPressEvent& event, TObject* sender, char16_t& key);

}  // namespace app_shell
