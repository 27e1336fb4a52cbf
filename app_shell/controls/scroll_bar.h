#pragma once

#include <QScrollBar>

#include "app_shell/controls/control.h"
#include "app_shell/controls/enums.h"

namespace app_shell {

// A scroll bar and a tab stop. OnChange fires after every change of Position (arrows, trough, thumb drag,
// keys); a scroll action that leaves the position where it was fires nothing. Right and Down move the
// thumb down or to the right, Left and Up up or to the left, whichever way the bar stands.
class TScrollBar : public QScrollBar, public TControl {
  Q_OBJECT
  Q_PROPERTY(app_shell::TScrollBarKind Kind READ Kind WRITE SetKind)
  Q_PROPERTY(int Min READ Min WRITE SetMin)
  Q_PROPERTY(int Max READ Max WRITE SetMax)
  Q_PROPERTY(int PageSize READ PageSize WRITE SetPageSize)
  Q_PROPERTY(int Position READ Position WRITE SetPosition)
  Q_PROPERTY(int SmallChange READ SmallChange WRITE SetSmallChange)
  Q_PROPERTY(int LargeChange READ LargeChange WRITE SetLargeChange)
  Q_PROPERTY(QString AccessibleName READ AccessibleName WRITE SetAccessibleName)

 public:
  explicit TScrollBar(QWidget* parent);

  QWidget* Widget() override { return this; }
  std::vector<EventProperty> Events() override { return {{"OnChange", &OnChange}}; }
  // Within the range, whatever order Min and Max come in.
  QStringList PropertiesAppliedLast() const override { return {QStringLiteral("Position")}; }

  TScrollBarKind Kind() const { return orientation() == Qt::Vertical ? sbVertical : sbHorizontal; }
  void SetKind(TScrollBarKind kind) { setOrientation(kind == sbVertical ? Qt::Vertical : Qt::Horizontal); }
  int Min() const { return minimum(); }
  void SetMin(int min);
  int Max() const { return max_; }
  void SetMax(int max);
  int PageSize() const { return pageSize_; }
  void SetPageSize(int pageSize);
  int Position() const { return value(); }
  void SetPosition(int position) { setValue(position); }
  int SmallChange() const { return singleStep(); }
  void SetSmallChange(int step) { setSingleStep(step); }
  int LargeChange() const { return pageStep(); }
  void SetLargeChange(int step) { setPageStep(step); }
  // What a screen reader calls the bar, nothing when none is given: its inner name is no text a pupil
  // sees. Its position is its value.
  QString AccessibleName() const { return accessibleName_; }
  void SetAccessibleName(const QString& name);

  TNotifyEvent OnChange;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void UpdateRange();

  QString accessibleName_;
  int max_ = 100;
  int pageSize_ = 0;
};

}  // namespace app_shell
