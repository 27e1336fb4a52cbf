#include "app_shell/application/application.h"

#include <QLocale>
#include <QMessageBox>
#include <cstdio>
#include <utility>

#include "app_shell/accessibility/accessible_interfaces.h"
#include "app_shell/accessibility/late_bridge.h"
#include "app_shell/core/character_type.h"
#include "app_shell/core/number_text.h"
#include "app_shell/desktop/desktop_connection.h"
#include "app_shell/desktop/qt_translation.h"
#include "app_shell/desktop/shell_style.h"
#include "app_shell/dialogs/application_title.h"
#include "app_shell/dialogs/early_keys.h"
#include "app_shell/dialogs/message_box.h"

namespace app_shell {

TApplication Application;

// Run() lets go of the main window and of Qt as its loop ends, and so does a failed start-up. Whatever is
// still held here was left by an exit() from inside Qt's loop: Qt's X11 platform ends the process so when its
// connection to the X server breaks (the session ends, the server dies, the client is killed). Destroyed now,
// the window's widgets would tell the gone desktop and accessibility bus of their removal, and crashed doing
// so; the process ends, so they are left to it, as those of a program whose objects live in main() are.
TApplication::~TApplication() {
  static_cast<void>(mainForm_.release());
  static_cast<void>(qt_.release());
}

void ConfigureDesktop() {
  QApplication::setStyle(new ShellStyle);
  TranslateQtTexts();
  InstallAccessibleInterfaces();
  TellLateBridgeOfActiveWindow();
  // From the start, so that the first box knows the burst of keys that opened it.
  WatchKeysForBoxes();
  const QString separator = QLocale::system().decimalPoint();
  SetDecimalSeparator(separator.isEmpty() ? std::string(".") : separator.toStdString());
}

void TApplication::Initialize(const char* programPath, const char* desktopFileName) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  // Qt 6.5 and later (Debian 13's 6.8) take a character type other than UTF-8 (LC_ALL=C) as a fault: they
  // switch to UTF-8 themselves and warn about it on stderr. The program names the UTF-8 type Qt would take
  // before Qt reads the locale, so it starts silently; Qt 6.4 (Debian 12) keeps the locale and says nothing.
  NameUtf8CharacterType();
#endif
  argv_[0] = const_cast<char*>(programPath);
  qt_ = ConnectToDesktop(argc_, argv_);
  if (desktopFileName) QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopFileName));
  ConfigureDesktop();
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
  TForm* created = form.get();
  if (!mainForm_)
    mainForm_ = std::move(form);
  else
    form.release()->setParent(mainForm_.get(), Qt::Window);
  Fire(created->OnCreate, created);
}

void TApplication::ReportStartupFailure(const FormDescriptionError& error) {
  startupFailed_ = true;
  std::fprintf(stderr, "%s: %s\n", qPrintable(ApplicationTitle()), error.what());
  QMessageBox box(QMessageBox::Critical, ApplicationTitle(), QString::fromUtf8(error.what()),
                  QMessageBox::Ok);
  CloseOnlyByFreshKeys(box);
  box.exec();
}

int TApplication::Run() {
  int exitCode = 1;
  if (!startupFailed_ && mainForm_) {
    TForm* form = mainForm_.get();
    QObject::connect(
        form, &TForm::FirstPainted, form, [form] { PrepareMessageBoxes(*form); }, Qt::QueuedConnection);
    mainForm_->show();
    exitCode = QApplication::exec();
  }
  mainForm_.reset();
  DisconnectFromDesktop(std::move(qt_));
  return exitCode;
}

}  // namespace app_shell
