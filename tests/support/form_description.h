#pragma once

// A form description's geometry as it stands in the file, in 96-dpi pixels, for checks that compare a
// window with its description.

#include <QRect>
#include <QString>
#include <vector>

namespace program_forms {

// A control as its form description gives it.
struct DescribedControl {
  QString name;
  QRect bounds;
  bool autoSize;  // a label whose box follows its text
};

std::vector<DescribedControl> DescribedControls(const QString& path);

// The window's Left, Top, Width and Height: its outer geometry, frame included.
QRect DescribedBounds(const QString& path);

// The window's Caption.
QString DescribedCaption(const QString& path);

}  // namespace program_forms
