#pragma once

// What a form description holds and the checks that need no window: valid JSON, the known keys, the form
// class, control names and kinds. Qt Core only, so that the build's form generator reads a description with
// the loader's own checks and messages.

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <vector>

#include "app_shell/forms/description_place.h"

namespace app_shell {

// Reads the values of one description. Every failure throws FormDescriptionError as
// "<source>: form <form kind>, <place>: <what>".
class DescriptionReader {
 public:
  // formKind: the class the description is read for ("TForm1"); its "class" must name it.
  DescriptionReader(QString source, QString formKind);

  const QString& Source() const { return source_; }
  const QString& FormKind() const { return formKind_; }

  [[noreturn]] void Fail(const DescriptionPlace& place, const QString& what) const;
  void CheckKeys(const QJsonObject& object, const std::vector<const char*>& allowed,
                 const DescriptionPlace& place) const;
  QString RequireString(const QJsonObject& object, const char* key, const DescriptionPlace& place) const;
  // The member as an object; empty when it is absent.
  QJsonObject Object(const QJsonObject& parent, const char* key, const DescriptionPlace& place) const;
  int Integer(const QJsonValue& value, const DescriptionPlace& place) const;
  bool Boolean(const QJsonValue& value, const DescriptionPlace& place) const;
  QString String(const QJsonValue& value, const DescriptionPlace& place) const;

 private:
  QString source_;
  QString formKind_;
};

struct ControlDescription {
  DescriptionPlace place;  // where it stands, for messages: controls[2] "Label1"
  QString kind;            // a registered kind (control_kinds.h)
  QString name;            // an identifier, unique in the description
  QJsonObject properties;
  QJsonObject events;
};

struct FormDescription {
  QString name;
  QJsonObject properties;
  QJsonObject events;
  std::vector<ControlDescription> controls;  // in description order
};

// Reads a description and checks its structure; properties, events and values are left to the loader,
// which alone knows the controls' meta-objects and the form's handlers.
FormDescription ReadFormDescription(const QByteArray& description, const DescriptionReader& reader);

}  // namespace app_shell
