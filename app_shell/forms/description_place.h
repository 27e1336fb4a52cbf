#pragma once

#include <QLatin1String>
#include <QString>
#include <memory>

namespace app_shell {

// Where in a form description a value stands, as a description error names it: `controls[2] "Label1",
// property "Caption"`. Put into words only when an error is reported: the loader meets a place for every
// value it reads, and building each one's text would cost every start for messages that are never shown.
// A place holds the place it lies within, so it can be kept for a check made later.
class DescriptionPlace {
 public:
  // A place of its own: "top level", "window".
  explicit DescriptionPlace(QString whole) : whole_(std::move(whole)) {}
  // The text, then the name in quotes: `window property "Caption"`.
  DescriptionPlace(QLatin1String text, const QString& name) : text_(text), name_(name), quoted_(true) {}
  // `within`, the text, then the name in quotes: `, property "Caption"`.
  DescriptionPlace(const DescriptionPlace& within, QLatin1String text, const QString& name)
      : within_(std::make_shared<const DescriptionPlace>(within)), text_(text), name_(name), quoted_(true) {}
  // `within`, then the text: ".Name".
  DescriptionPlace(const DescriptionPlace& within, QLatin1String text)
      : within_(std::make_shared<const DescriptionPlace>(within)), text_(text) {}
  // An item of an array: "controls[2]".
  DescriptionPlace(QLatin1String array, int index) : text_(array), index_(index) {}

  QString Text() const {
    QString text = within_ ? within_->Text() : whole_;
    text += text_;
    if (index_ >= 0) text += QLatin1Char('[') + QString::number(index_) + QLatin1Char(']');
    if (quoted_) text += QLatin1Char('"') + name_ + QLatin1Char('"');
    return text;
  }

 private:
  std::shared_ptr<const DescriptionPlace> within_;
  QString whole_;
  QLatin1String text_;
  QString name_;
  bool quoted_ = false;
  int index_ = -1;
};

}  // namespace app_shell
