#include "app_shell/forms/form_loader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>

#include "app_shell/controls/control_kinds.h"
#include "app_shell/desktop/shell_font.h"
#include "app_shell/forms/handler_binding.h"

namespace app_shell {

namespace {

// A letter or "_", then letters, digits and "_"; ASCII only. Checked by hand: a regular expression
// costs its compilation at every start.
bool IsIdentifier(const QString& name) {
  const auto letter = [](QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
  };
  if (name.isEmpty() || !letter(name[0])) return false;
  return std::all_of(name.begin() + 1, name.end(),
                     [&](QChar c) { return letter(c) || (c >= u'0' && c <= u'9'); });
}

struct BoundEvent {
  QString place;
  QString handler;
  std::variant<TNotifyEvent*, TKeyPressEvent*> target;
};

struct CreatedControl {
  TControl* control;
  std::optional<int> tabOrder;
};

// A property that names another control, such as a label's FocusControl.
struct ControlReference {
  QObject* target;
  QMetaProperty property;
  QString name;
  QString place;
};

class Loader {
 public:
  Loader(TForm& form, QString source) : form_(form), source_(std::move(source)) {}

  void Apply(const QByteArray& description) {
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(description, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
      Fail(QStringLiteral("offset %1").arg(parseError.offset),
           QStringLiteral("not valid JSON: ") + parseError.errorString());
    }
    if (!document.isObject()) Fail(QStringLiteral("top level"), QStringLiteral("expected an object"));
    const QJsonObject root = document.object();
    CheckKeys(root, {"class", "name", "properties", "events", "controls"}, QStringLiteral("top level"));

    const QString formClass = RequireString(root, "class", QStringLiteral("top level"));
    if (formClass != KindName(form_)) {
      Fail(QStringLiteral("\"class\""),
           QStringLiteral("describes %1, but is loaded into %2").arg(formClass, KindName(form_)));
    }
    form_.setObjectName(RequireString(root, "name", QStringLiteral("top level")));

    ApplyWindowProperties(Object(root, "properties", QStringLiteral("top level")));
    CollectEvents(Object(root, "events", QStringLiteral("top level")), {{"OnCreate", &form_.OnCreate}},
                  QStringLiteral("window"));
    CreateControls(root.value(QLatin1String("controls")));
    ResolveControlReferences();
    SetTabOrder();
    form_.FindControls();
    for (const BoundEvent& event : events_) Bind(event);
  }

 private:
  [[noreturn]] void Fail(const QString& place, const QString& what) const {
    throw FormDescriptionError(
        QStringLiteral("%1: form %2, %3: %4").arg(source_, KindName(form_), place, what));
  }

  void CheckKeys(const QJsonObject& object, std::initializer_list<const char*> allowed,
                 const QString& place) const {
    for (auto key = object.begin(); key != object.end(); ++key) {
      const bool known = std::any_of(allowed.begin(), allowed.end(),
                                     [&](const char* name) { return key.key() == QLatin1String(name); });
      if (!known) Fail(place, QStringLiteral("unknown key \"%1\"").arg(key.key()));
    }
  }

  QString RequireString(const QJsonObject& object, const char* key, const QString& place) const {
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString() || value.toString().isEmpty())
      Fail(place, QStringLiteral("\"%1\" must be a non-empty string").arg(QLatin1String(key)));
    return value.toString();
  }

  QJsonObject Object(const QJsonObject& parent, const char* key, const QString& place) const {
    const QJsonValue value = parent.value(QLatin1String(key));
    if (value.isUndefined()) return {};
    if (!value.isObject()) Fail(place, QStringLiteral("\"%1\" must be an object").arg(QLatin1String(key)));
    return value.toObject();
  }

  int Integer(const QJsonValue& value, const QString& place) const {
    const double number = value.toDouble();
    if (!value.isDouble() || std::trunc(number) != number || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
      Fail(place, QStringLiteral("expected an integer"));
    }
    return static_cast<int>(number);
  }

  bool Boolean(const QJsonValue& value, const QString& place) const {
    if (!value.isBool()) Fail(place, QStringLiteral("expected true or false"));
    return value.toBool();
  }

  QString String(const QJsonValue& value, const QString& place) const {
    if (!value.isString()) Fail(place, QStringLiteral("expected a string"));
    return value.toString();
  }

  TColor Color(const QJsonValue& value, const QString& place) const {
    if (value.isString()) {
      if (const auto color = ColorFromName(value.toString().toStdString())) return *color;
      Fail(place, QStringLiteral("unknown colour \"%1\"").arg(value.toString()));
    }
    const int number = value.isDouble() ? Integer(value, place) : -1;
    if (number < 0 || number > 0xFFFFFF)
      Fail(place, QStringLiteral("expected a colour name or a value 0..0xFFFFFF"));
    return TColor{static_cast<std::uint32_t>(number)};
  }

  // Left, Top, Width and Height; false for any other property.
  bool ApplyGeometry(QRect& geometry, const QString& name, const QJsonValue& value,
                     const QString& place) const {
    if (name == QLatin1String("Left"))
      geometry.moveLeft(Integer(value, place));
    else if (name == QLatin1String("Top"))
      geometry.moveTop(Integer(value, place));
    else if (name == QLatin1String("Width"))
      geometry.setWidth(Integer(value, place));
    else if (name == QLatin1String("Height"))
      geometry.setHeight(Integer(value, place));
    else
      return false;
    return true;
  }

  void ApplyWindowProperties(const QJsonObject& properties) {
    QRect bounds(192, 107, 0, 0);
    for (auto property = properties.begin(); property != properties.end(); ++property) {
      const QString name = property.key();
      const QString place = QStringLiteral("window property \"%1\"").arg(name);
      if (ApplyGeometry(bounds, name, *property, place)) continue;
      if (name == QLatin1String("Font")) {
        ApplyFont(*property, place);
      } else {
        ApplyMetaProperty(form_, name, *property, place);
        if (const QString error = form_.TakePropertyError(); !error.isEmpty()) Fail(place, error);
      }
    }
    form_.SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
  }

  void ApplyFont(const QJsonValue& value, const QString& place) {
    if (!value.isObject()) Fail(place, QStringLiteral("expected an object"));
    const QJsonObject font = value.toObject();
    CheckKeys(font, {"Name", "Height", "Charset", "Color", "Style"}, place);
    FontDescription description;
    if (font.contains(QLatin1String("Name")))
      description.name = String(font.value(QLatin1String("Name")), place + QStringLiteral(".Name"));
    if (font.contains(QLatin1String("Height")))
      description.height = Integer(font.value(QLatin1String("Height")), place + QStringLiteral(".Height"));
    if (font.contains(QLatin1String("Color")))
      description.color = Color(font.value(QLatin1String("Color")), place + QStringLiteral(".Color"));
    if (font.contains(QLatin1String("Charset"))) {
      const QString charset =
          String(font.value(QLatin1String("Charset")), place + QStringLiteral(".Charset"));
      if (!KnownCharsets().contains(charset))
        Fail(place + QStringLiteral(".Charset"), QStringLiteral("unknown charset \"%1\"").arg(charset));
    }
    const QJsonValue styles = font.value(QLatin1String("Style"));
    if (!styles.isUndefined()) {
      if (!styles.isArray()) Fail(place + QStringLiteral(".Style"), QStringLiteral("expected an array"));
      for (const QJsonValue& style : styles.toArray()) {
        const QString styleName = String(style, place + QStringLiteral(".Style"));
        if (!description.AddStyle(styleName))
          Fail(place + QStringLiteral(".Style"), QStringLiteral("unknown style \"%1\"").arg(styleName));
      }
    }
    ApplyFontDescription(form_, description);
  }

  QMetaProperty WritableProperty(const QObject& target, const QString& name, const QString& place) const {
    const QMetaObject* meta = target.metaObject();
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    // Qt's own properties are lower-case; only the capitalised ones of the class library are open here.
    if (index < 0 || name.isEmpty() || !name[0].isUpper() || !meta->property(index).isWritable()) {
      Fail(place, QStringLiteral("unknown property of %1").arg(KindName(target)));
    }
    return meta->property(index);
  }

  void ApplyMetaProperty(QObject& target, const QString& name, const QJsonValue& value,
                         const QString& place) {
    const QMetaProperty property = WritableProperty(target, name, place);
    QVariant converted;
    if (property.isEnumType()) {
      const QMetaEnum enumeration = property.enumerator();
      bool ok = false;
      const int key = enumeration.keyToValue(String(value, place).toLatin1().constData(), &ok);
      if (!ok) Fail(place, QStringLiteral("unknown value \"%1\"").arg(value.toString()));
      converted = QVariant(property.metaType(), &key);
    } else if (property.metaType() == QMetaType::fromType<TColor>()) {
      converted = QVariant::fromValue(Color(value, place));
    } else if (property.metaType() == QMetaType::fromType<int>()) {
      converted = Integer(value, place);
    } else if (property.metaType() == QMetaType::fromType<bool>()) {
      converted = Boolean(value, place);
    } else if (property.metaType() == QMetaType::fromType<QString>()) {
      converted = String(value, place);
    } else if (property.metaType() == QMetaType::fromType<QStringList>()) {
      if (!value.isArray()) Fail(place, QStringLiteral("expected an array of strings"));
      QStringList items;
      for (const QJsonValue& item : value.toArray()) items.append(String(item, place));
      converted = items;
    } else {
      Fail(place, QStringLiteral("has a type the loader cannot set"));
    }
    property.write(&target, converted);
  }

  void CreateControls(const QJsonValue& controls) {
    if (controls.isUndefined()) return;
    if (!controls.isArray()) Fail(QStringLiteral("\"controls\""), QStringLiteral("expected an array"));
    QSet<QString> names;
    int position = 0;
    for (const QJsonValue& entry : controls.toArray()) {
      QString place = QStringLiteral("controls[%1]").arg(position++);
      if (!entry.isObject()) Fail(place, QStringLiteral("expected an object"));
      const QJsonObject object = entry.toObject();
      CheckKeys(object, {"kind", "name", "properties", "events"}, place);
      const QString name = RequireString(object, "name", place);
      place += QStringLiteral(" \"%1\"").arg(name);
      if (!IsIdentifier(name)) Fail(place, QStringLiteral("a control name must be an identifier"));
      if (names.contains(name)) Fail(place, QStringLiteral("a second control of this name"));
      names.insert(name);
      const QString kind = RequireString(object, "kind", place);
      TControl* control = CreateControl(kind, &form_);
      if (!control)
        Fail(place, QStringLiteral("unknown kind \"%1\"; known kinds: %2").arg(kind, KnownControlKinds()));
      control->Widget()->setObjectName(name);
      created_.push_back(
          {control, ApplyControlProperties(*control, Object(object, "properties", place), place)});
      control->Loaded();
      std::vector<EventProperty> offered = control->Events();
      CollectEvents(Object(object, "events", place), offered, place);
    }
  }

  std::optional<int> ApplyControlProperties(TControl& control, const QJsonObject& properties,
                                            const QString& controlPlace) {
    QWidget& widget = *control.Widget();
    QRect geometry = widget.geometry();
    std::optional<int> tabOrder;
    bool showHint = true;
    QString hint;
    const QStringList appliedLast = control.PropertiesAppliedLast();
    const QStringList namingControls = control.PropertiesNamingControls();
    std::vector<QString> last;
    for (auto property = properties.begin(); property != properties.end(); ++property) {
      const QString name = property.key();
      const QString place = controlPlace + QStringLiteral(", property \"%1\"").arg(name);
      if (ApplyGeometry(geometry, name, *property, place))
        widget.setGeometry(geometry);
      else if (name == QLatin1String("TabOrder"))
        tabOrder = TabOrder(*property, place);
      else if (name == QLatin1String("Enabled"))
        widget.setEnabled(Boolean(*property, place));
      else if (name == QLatin1String("Visible"))
        widget.setVisible(Boolean(*property, place));
      else if (name == QLatin1String("ShowHint"))
        showHint = Boolean(*property, place);
      else if (name == QLatin1String("Hint"))
        hint = String(*property, place);
      else if (appliedLast.contains(name))
        last.push_back(name);
      else if (namingControls.contains(name))
        // The named control may come later in the description: set once every control exists.
        references_.push_back(
            {&widget, WritableProperty(widget, name, place), String(*property, place), place});
      else
        ApplyMetaProperty(widget, name, *property, place);
    }
    widget.setToolTip(showHint ? hint : QString());
    for (const QString& name : last) {
      ApplyMetaProperty(widget, name, properties.value(name),
                        controlPlace + QStringLiteral(", property \"%1\"").arg(name));
    }
    return tabOrder;
  }

  void ResolveControlReferences() {
    for (const ControlReference& reference : references_) {
      const auto named = std::find_if(created_.begin(), created_.end(), [&](const CreatedControl& entry) {
        return entry.control->Widget()->objectName() == reference.name;
      });
      if (named == created_.end()) {
        if (reference.name == form_.objectName())
          Fail(reference.place, QStringLiteral("\"%1\" is the form, not a control").arg(reference.name));
        Fail(reference.place, QStringLiteral("no control \"%1\" in this description").arg(reference.name));
      }
      if (!named->control->CanHoldFocus()) {
        Fail(reference.place, QStringLiteral("\"%1\" is a %2, which cannot hold the input focus")
                                  .arg(reference.name, KindName(*named->control->Widget())));
      }
      reference.property.write(reference.target, QVariant::fromValue(named->control->Widget()));
    }
  }

  int TabOrder(const QJsonValue& value, const QString& place) {
    const int order = Integer(value, place);
    if (order < 0) Fail(place, QStringLiteral("must not be negative"));
    if (tabOrders_.contains(order)) Fail(place, QStringLiteral("TabOrder %1 is given twice").arg(order));
    tabOrders_.insert(order);
    return order;
  }

  void CollectEvents(const QJsonObject& bindings, const std::vector<EventProperty>& offered,
                     const QString& place) {
    for (auto binding = bindings.begin(); binding != bindings.end(); ++binding) {
      const QString eventPlace = place + QStringLiteral(", event \"%1\"").arg(binding.key());
      const auto event = std::find_if(offered.begin(), offered.end(), [&](const EventProperty& property) {
        return binding.key() == QLatin1String(property.name);
      });
      if (event == offered.end()) Fail(eventPlace, QStringLiteral("unknown event"));
      const QString handler = String(*binding, eventPlace);
      if (handler.isEmpty()) Fail(eventPlace, QStringLiteral("the handler name is empty"));
      events_.push_back({eventPlace, handler, event->target});
    }
  }

  void SetTabOrder() {
    std::vector<CreatedControl> ordered = created_;
    // Controls without a tab order follow the others, in description order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const CreatedControl& a, const CreatedControl& b) {
      return a.tabOrder.value_or(std::numeric_limits<int>::max()) <
             b.tabOrder.value_or(std::numeric_limits<int>::max());
    });
    QList<QWidget*> chain;
    for (const CreatedControl& entry : ordered) chain.append(entry.control->TabChain());
    form_.SetTabChain(chain);
  }

  void Bind(const BoundEvent& event) {
    const QString place = QStringLiteral("%1: form %2, %3").arg(source_, KindName(form_), event.place);
    if (auto* const* notify = std::get_if<TNotifyEvent*>(&event.target)) {
      **notify = BindNotifyHandler(form_, event.handler, place);
    } else {
      *std::get<TKeyPressEvent*>(event.target) = BindKeyPressHandler(form_, event.handler, place);
    }
  }

  TForm& form_;
  QString source_;
  std::vector<CreatedControl> created_;
  std::vector<BoundEvent> events_;
  std::vector<ControlReference> references_;
  QSet<int> tabOrders_;
};

}  // namespace

void ApplyFormDescription(TForm& form, const QByteArray& description, const QString& source) {
  Loader(form, source).Apply(description);
}

void LoadForm(TForm& form) {
  QFile file(form.DescriptionPath());
  if (!file.open(QIODevice::ReadOnly)) {
    throw FormDescriptionError(QStringLiteral("%1: form %2: the form description cannot be read: %3")
                                   .arg(form.DescriptionPath(), KindName(form), file.errorString()));
  }
  ApplyFormDescription(form, file.readAll(), form.DescriptionPath());
}

}  // namespace app_shell
