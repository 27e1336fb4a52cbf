/*
 * Turns the JSON bytes of a form description into a FormDescription, stopping at the first fault.
 * ReadFormDescription parses the bytes, checks the top level and its class, then passes the
 * controls to ReadControls, which checks the entries in order. Both lean on a DescriptionReader,
 * which holds only the source and form kind for its messages; a check that does not pass ends in
 * Fail, which throws. So a caller gets a complete result or an exception, while the contents of
 * properties and events pass through unchecked.
 */
#include "app_shell/forms/form_schema.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>

#include "app_shell/controls/control_kinds.h"
#include "app_shell/forms/form_description_error.h"

namespace app_shell {

namespace {

// A letter or "_", then letters, digits and "_"; ASCII only. Checked by hand: a regular expression
// costs its compilation at every start.
bool IsIdentifier(const QString& name) {
  const auto letter = [](QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
  };
  // The empty test must come first: name[0] here and begin() + 1 below both need at least one
  // character.
  if (name.isEmpty() || !letter(name[0])) return false;
  return std::all_of(name.begin() + 1, name.end(),
                     [&](QChar c) { return letter(c) || (c >= u'0' && c <= u'9'); });
}

std::vector<ControlDescription> ReadControls(const QJsonValue& controls, const DescriptionReader& reader) {
  // Only an absent member means no controls; an explicit null is not undefined and fails the array
  // check below.
  if (controls.isUndefined()) return {};
  if (!controls.isArray())
    reader.Fail(DescriptionPlace(QStringLiteral("\"controls\"")), QStringLiteral("expected an array"));
  std::vector<ControlDescription> read;
  QSet<QString> names;
  for (const QJsonValue& entry : controls.toArray()) {
    // Each pass either throws or appends one entry, so the size read so far is also the index of
    // this entry in the array.
    const DescriptionPlace item(QLatin1String("controls"), static_cast<int>(read.size()));
    if (!entry.isObject()) reader.Fail(item, QStringLiteral("expected an object"));
    const QJsonObject object = entry.toObject();
    reader.CheckKeys(object, {"kind", "name", "properties", "events"}, item);
    const QString name = reader.RequireString(object, "name", item);
    // From here on messages carry the name as well. Faults found earlier, such as a missing name,
    // can give only the index.
    const DescriptionPlace place(item, QLatin1String(" "), name);
    if (!IsIdentifier(name)) reader.Fail(place, QStringLiteral("a control name must be an identifier"));
    // The comparison is case-sensitive, so "Label1" and "label1" count as two names.
    if (names.contains(name)) reader.Fail(place, QStringLiteral("a second control of this name"));
    names.insert(name);
    const QString kind = reader.RequireString(object, "kind", place);
    if (!FindControlKind(kind)) {
      reader.Fail(place,
                  QStringLiteral("unknown kind \"%1\"; known kinds: %2").arg(kind, KnownControlKinds()));
    }
    read.push_back({place, kind, name, reader.Object(object, "properties", place),
                    reader.Object(object, "events", place)});
  }
  return read;
}

}  // namespace

DescriptionReader::DescriptionReader(QString source, QString formKind)
    : source_(std::move(source)), formKind_(std::move(formKind)) {}

void DescriptionReader::Fail(const DescriptionPlace& place, const QString& what) const {
  // All four texts go into one arg() call, which fills the markers in a single pass; chained calls
  // would also replace a "%1" that happens to stand in a name or message.
  throw FormDescriptionError(
      QStringLiteral("%1: form %2, %3: %4").arg(source_, formKind_, place.Text(), what));
}

void DescriptionReader::CheckKeys(const QJsonObject& object, const std::vector<const char*>& allowed,
                                  const DescriptionPlace& place) const {
  for (auto key = object.begin(); key != object.end(); ++key) {
    const QString given = key.key();
    const bool known = std::any_of(allowed.begin(), allowed.end(),
                                   [&](const char* name) { return given == QLatin1String(name); });
    if (!known) Fail(place, QStringLiteral("unknown key \"%1\"").arg(given));
  }
}

QString DescriptionReader::RequireString(const QJsonObject& object, const char* key,
                                         const DescriptionPlace& place) const {
  const QJsonValue value = object.value(QLatin1String(key));
  // An absent key yields an undefined value, which is not a string, so missing, wrongly typed and
  // empty members all end in this one message.
  if (!value.isString() || value.toString().isEmpty())
    Fail(place, QStringLiteral("\"%1\" must be a non-empty string").arg(QLatin1String(key)));
  return value.toString();
}

QJsonObject DescriptionReader::Object(const QJsonObject& parent, const char* key,
                                      const DescriptionPlace& place) const {
  const QJsonValue value = parent.value(QLatin1String(key));
  // Absent gives an empty object, but a null member is present and fails the next check.
  if (value.isUndefined()) return {};
  if (!value.isObject()) Fail(place, QStringLiteral("\"%1\" must be an object").arg(QLatin1String(key)));
  return value.toObject();
}

int DescriptionReader::Integer(const QJsonValue& value, const DescriptionPlace& place) const {
  const double number = value.toDouble();
  // JSON numbers are compared as doubles: 2.0 passes as 2, 2.5 fails on trunc, and 2147483648
  // fails on the upper bound. The range must be settled before the cast, since converting a double
  // that does not fit into an int is undefined.
  if (!value.isDouble() || std::trunc(number) != number || number < std::numeric_limits<int>::min() ||
      number > std::numeric_limits<int>::max()) {
    Fail(place, QStringLiteral("expected an integer"));
  }
  return static_cast<int>(number);
}

bool DescriptionReader::Boolean(const QJsonValue& value, const DescriptionPlace& place) const {
  if (!value.isBool()) Fail(place, QStringLiteral("expected true or false"));
  return value.toBool();
}

QString DescriptionReader::String(const QJsonValue& value, const DescriptionPlace& place) const {
  if (!value.isString()) Fail(place, QStringLiteral("expected a string"));
  return value.toString();
}

FormDescription ReadFormDescription(const QByteArray& description, const DescriptionReader& reader) {
  QJsonParseError parseError{};
  const QJsonDocument document = QJsonDocument::fromJson(description, &parseError);
  if (parseError.error != QJsonParseError::NoError) {
    reader.Fail(DescriptionPlace(QStringLiteral("offset %1").arg(parseError.offset)),
                QStringLiteral("not valid JSON: ") + parseError.errorString());
  }
  const DescriptionPlace topLevel(QStringLiteral("top level"));
  if (!document.isObject()) reader.Fail(topLevel, QStringLiteral("expected an object"));
  const QJsonObject root = document.object();
  reader.CheckKeys(root, {"class", "name", "properties", "events", "controls"}, topLevel);
  const QString formClass = reader.RequireString(root, "class", topLevel);
  // Compared before the remaining members are read, so a description meant for another form is
  // reported as such and not by some later fault in it.
  if (formClass != reader.FormKind()) {
    reader.Fail(DescriptionPlace(QStringLiteral("\"class\"")),
                QStringLiteral("describes %1, but is loaded into %2").arg(formClass, reader.FormKind()));
  }
  FormDescription read;
  read.name = reader.RequireString(root, "name", topLevel);
  read.properties = reader.Object(root, "properties", topLevel);
  read.events = reader.Object(root, "events", topLevel);
  // A missing key arrives in ReadControls as an undefined value, which it takes as an empty list.
  read.controls = ReadControls(root.value(QLatin1String("controls")), reader);
  return read;
}

}  // namespace app_shell
