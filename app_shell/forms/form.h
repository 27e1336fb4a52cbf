#pragma once

#include <QList>
#include <QWidget>
#include <memory>

#include "app_shell/announcements/announcer.h"
#include "app_shell/controls/control.h"
#include "app_shell/controls/events.h"
#include "app_shell/core/colors.h"
#include "app_shell/desktop/qt_colors.h"
#include "app_shell/forms/form_description_error.h"
#include "app_shell/forms/tab_order.h"
#include "app_shell/graphics/canvas.h"

namespace app_shell {

// The base of a program's main window. Its controls, window properties and event bindings come from a
// form description; Left, Top, Width and Height are the outer geometry, frame included. The client area is
// the described outer size less the classic frame (classic_frame.h), on every desktop.
class TForm : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(app_shell::TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(int PixelsPerInch READ PixelsPerInch WRITE SetPixelsPerInch)
  Q_PROPERTY(int TextHeight READ TextHeight WRITE SetTextHeight)
  Q_PROPERTY(QString CanvasName READ CanvasName WRITE SetCanvasName)

 public:
  // descriptionPath: the form description, usually a Qt resource such as ":/logic_quiz/form1.json".
  explicit TForm(QString descriptionPath);

  const QString& DescriptionPath() const { return descriptionPath_; }
  // The program's name as its menu entry gives it in Russian (the entry "menu_entry.desktop" beside the
  // description), which tells a screen reader which program the window is; empty without an entry.
  QString ProgramName() const;

  QString Caption() const { return windowTitle(); }
  void SetCaption(const QString& caption) { setWindowTitle(caption); }
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  // The layout basis: 96 and 13 only. Another value is not taken; its error waits in TakePropertyError,
  // since no exception may leave a setter that Qt's property system calls.
  int PixelsPerInch() const { return 96; }
  void SetPixelsPerInch(int pixelsPerInch);
  int TextHeight() const { return 13; }
  void SetTextHeight(int textHeight);
  // The error of the last property value refused, cleared by reading it; empty when none was refused.
  QString TakePropertyError();

  // The outer geometry of the window. Left and Top are where the real frame stands on the screen, in the
  // screen's pixels at every density; Width and Height are the client size plus the classic frame, so that
  // they read the same under every window manager and follow the client size when the user resizes the
  // window.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  // Places the window's frame at left, top in screen pixels (where the window manager honours a position)
  // and gives it the client area of an outer size width x height; the window is shown at that size from its
  // first frame. Where the frame would run past the screen's area for windows, the window is shown moved as
  // little as it takes to lie inside it; its size stays.
  void SetBounds(int left, int top, int width, int height);

  // Shown, where Qt draws the title bar, with the colours of title_bar_palette.h.
  void setVisible(bool visible) override;

  // The drawing surface of the client area; what is drawn on it stays through repaints.
  TCanvas& Canvas() { return canvas_; }
  // What a screen reader calls the drawing surface of a window that paints on it ("Рисунок"); such a
  // window exposes the surface, described by what has been drawn, and announces each drawing described.
  QString CanvasName() const { return canvasName_; }
  void SetCanvasName(const QString& name) { canvasName_ = name; }

  // Moves the input focus to the control's focus widget (for a radio group: its tab stop item).
  void SetActiveControl(TControl* control);

  TNotifyEvent OnCreate;
  // The events a description can bind on the window.
  std::vector<EventProperty> Events() { return {{"OnCreate", &OnCreate}}; }

  // The controls in tab order; set by the form loader. Tab, Shift+Tab and the first activation go
  // through the widgets each control offers at that moment (tab_order.h).
  void SetTabOrder(const std::vector<TControl*>& controls);

  // Looks the form's named controls up into its typed members; called by the loader once every control
  // of the description exists. Throws FormDescriptionError for a missing control or one of another kind.
  // A program's form gets it from its description at build time (form_generator.cpp).
  virtual void FindControls() {}

  // Creates a control of the kind on the form, for the loader; nullptr for a kind the form does not build.
  // A program's form builds the kinds its description names (form_generator.cpp), so that a program links
  // only the control classes it shows.
  virtual TControl* CreateControl(const QString& /*kind*/) { return nullptr; }

 signals:
  // Once, as the window first paints: what may wait until the window is on the screen can start (through a
  // queued connection, which runs after the frame is out).
  void FirstPainted();

 protected:
  template <class Kind>
  Kind* Control(const char* name) const {
    QWidget* found = FindChildControl(name);
    if (auto* typed = dynamic_cast<Kind*>(found)) return typed;
    throw FormDescriptionError(ControlMismatch(name, found, Kind::staticMetaObject.className()));
  }

  bool event(QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* FindChildControl(const char* name) const;
  QString ControlMismatch(const char* name, QWidget* found, const char* expectedKind) const;
  void FocusFirstTabStop();
  void CanvasDescribed();
  // The frame's place nearest to the described one at which an outer frame of that size lies on the screen.
  QPoint PlaceOnScreen(QSize outer) const;
  void KeepOnScreen();

  QString descriptionPath_;
  QString propertyError_;
  TColor color_ = clBtnFace;
  QPoint place_{192, 107};  // described, in screen pixels
  QPoint asked_;            // where the frame was put at the first showing
  bool shownOnce_ = false;
  bool activatedOnce_ = false;
  bool painted_ = false;
  TabOrder tabOrder_;
  TCanvas canvas_{*this};
  QString canvasName_;
  TAnnouncer announcer_{*this};
};

// The name of a form or control kind without its namespace ("TForm1", "TLabel").
QString KindName(const QObject& object);

}  // namespace app_shell
