/*
 * Decides which property names and value types a form description may use, and how each is put
 * into words. Two tables pair the geometry and common names with enum values, and FindProperty
 * searches them; the properties a control declares itself are judged by IsDescribedProperty and
 * DescribedTypeOf instead. DescribedValue words the type that DescribedTypeOf picks, so a new
 * DescribedType needs a change in both.
 */
#include "app_shell/forms/described_properties.h"

#include <QStringList>
#include <QWidget>

#include "app_shell/core/colors.h"
#include "app_shell/desktop/qt_colors.h"

namespace app_shell {

// Built on the first call and kept until the program ends, so a caller may hold the reference.
const std::vector<NamedProperty<GeometryProperty>>& GeometryProperties() {
  static const std::vector<NamedProperty<GeometryProperty>> properties{
      {"Left", GeometryProperty::Left, "integer"},
      {"Top", GeometryProperty::Top, "integer"},
      {"Width", GeometryProperty::Width, "integer"},
      {"Height", GeometryProperty::Height, "integer"},
  };
  return properties;
}

const std::vector<NamedProperty<CommonProperty>>& CommonProperties() {
  static const std::vector<NamedProperty<CommonProperty>> properties{
      {"TabOrder", CommonProperty::TabOrder, "integer from 0, each given once"},
      {"Enabled", CommonProperty::Enabled, "`true` or `false`"},
      {"Visible", CommonProperty::Visible, "`true` or `false`"},
      {"ShowHint", CommonProperty::ShowHint, "`true` or `false`"},
      {"Hint", CommonProperty::Hint, "string"},
  };
  return properties;
}

const std::vector<const char*>& FontKeys() {
  static const std::vector<const char*> keys{"Name", "Height", "Charset", "Color", "Style"};
  return keys;
}

// `Caption` passes if it is writable, `windowTitle` does not. Writability is tested first because
// an invalid QMetaProperty has a null name, which must not be indexed.
bool IsDescribedProperty(const QMetaProperty& property) {
  const char* name = property.name();
  return property.isWritable() && name[0] >= 'A' && name[0] <= 'Z';
}

// Enums are told by the property's own flag, since each has a metatype of its own that matches
// none of those below. The other tests want the exact type: a property declared as a pointer to a
// subclass of QWidget gets nothing.
std::optional<DescribedType> DescribedTypeOf(const QMetaProperty& property) {
  const QMetaType type = property.metaType();
  if (property.isEnumType()) return DescribedType::Enumeration;
  if (type == QMetaType::fromType<TColor>()) return DescribedType::Colour;
  if (type == QMetaType::fromType<int>()) return DescribedType::Integer;
  if (type == QMetaType::fromType<bool>()) return DescribedType::Boolean;
  if (type == QMetaType::fromType<QString>()) return DescribedType::String;
  if (type == QMetaType::fromType<QStringList>()) return DescribedType::Strings;
  if (type == QMetaType::fromType<QWidget*>()) return DescribedType::Control;
  return std::nullopt;
}

QString DescribedValue(const QMetaProperty& property) {
  const std::optional<DescribedType> type = DescribedTypeOf(property);
  if (!type) return QStringLiteral("(not settable)");
  switch (*type) {
    case DescribedType::Enumeration: {
      QStringList keys;
      const QMetaEnum enumeration = property.enumerator();
      for (int i = 0; i < enumeration.keyCount(); ++i)
        keys.append(QStringLiteral("`%1`").arg(QLatin1String(enumeration.key(i))));
      return QStringLiteral("one of ") + keys.join(QStringLiteral(", "));
    }
    case DescribedType::Colour:
      return QStringLiteral("colour");
    case DescribedType::Integer:
      return QStringLiteral("integer");
    case DescribedType::Boolean:
      return QStringLiteral("`true` or `false`");
    case DescribedType::String:
      return QStringLiteral("string");
    case DescribedType::Strings:
      return QStringLiteral("array of strings");
    case DescribedType::Control:
      return QStringLiteral("name of another control of the form");
  }
  // Reached only by a value outside the enum, as each named type returns above.
  return {};
}

}  // namespace app_shell
