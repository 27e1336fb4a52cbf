#pragma once

// The property names and value types that the loader itself gives meaning to, beside each kind's own
// meta-properties: the tables it dispatches on, against which FORMAT.md is checked.

#include <QMetaProperty>
#include <QString>
#include <optional>
#include <vector>

namespace app_shell {

// A control's place and size in the client area; the window's outer place and size on the screen.
enum class GeometryProperty { Left, Top, Width, Height };
// What every control takes, whatever its kind.
enum class CommonProperty { TabOrder, Enabled, Visible, ShowHint, Hint };

template <class Property>
struct NamedProperty {
  const char* name;
  Property property;
  const char* value;  // what a description gives, as FORMAT.md says it
};

const std::vector<NamedProperty<GeometryProperty>>& GeometryProperties();
const std::vector<NamedProperty<CommonProperty>>& CommonProperties();

template <class Property>
std::optional<Property> FindProperty(const std::vector<NamedProperty<Property>>& table, const QString& name) {
  for (const NamedProperty<Property>& entry : table) {
    if (name == QLatin1String(entry.name)) return entry.property;
  }
  return std::nullopt;
}

// The keys of the window's Font.
const std::vector<const char*>& FontKeys();

// The value types a meta-property can be set to from a description.
enum class DescribedType { Enumeration, Colour, Integer, Boolean, String, Strings, Control };

// Qt's own properties are lower-case; only the capitalised, writable ones of the class library are open to
// descriptions.
bool IsDescribedProperty(const QMetaProperty& property);

// The type of a property a description can set; nothing for a type the loader cannot set.
std::optional<DescribedType> DescribedTypeOf(const QMetaProperty& property);

// What a description gives for the property, as FORMAT.md says it: "string", "one of `bkCustom`, `bkClose`".
QString DescribedValue(const QMetaProperty& property);

}  // namespace app_shell
