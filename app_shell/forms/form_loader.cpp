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

#include "app_shell/desktop/shell_font.h"
#include "app_shell/forms/control_kinds.h"
#include "app_shell/forms/description_place.h"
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
  DescriptionPlace place;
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
  DescriptionPlace place;
};

class Loader {
 public:
  Loader(TForm& form, QString source) : form_(form), source_(std::move(source)) {}

  void Apply(const QByteArray& description) {
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(description, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
      Fail(DescriptionPlace(QStringLiteral("offset %1").arg(parseError.offset)),
           QStringLiteral("not valid JSON: ") + parseError.errorString());
    }
    const DescriptionPlace topLevel(QStringLiteral("top level"));
    if (!document.isObject()) Fail(topLevel, QStringLiteral("expected an object"));
    const QJsonObject root = document.object();
    CheckKeys(root, {"class", "name", "properties", "events", "controls"}, topLevel);

    const QString formClass = RequireString(root, "class", topLevel);
    if (formClass != KindName(form_)) {
      Fail(DescriptionPlace(QStringLiteral("\"class\"")),
           QStringLiteral("describes %1, but is loaded into %2").arg(formClass, KindName(form_)));
    }
    form_.setObjectName(RequireString(root, "name", topLevel));

    ApplyWindowProperties(Object(root, "properties", topLevel));
    CollectEvents(Object(root, "events", topLevel), {{"OnCreate", &form_.OnCreate}},
                  DescriptionPlace(QStringLiteral("window")));
    CreateControls(root.value(QLatin1String("controls")));
    ResolveControlReferences();
    SetTabOrder();
    form_.FindControls();
    for (const BoundEvent& event : events_) Bind(event);
  }

 private:
  [[noreturn]] void Fail(const DescriptionPlace& place, const QString& what) const {
    Fail(place.Text(), what);
  }

  [[noreturn]] void Fail(const QString& place, const QString& what) const {
    throw FormDescriptionError(
        QStringLiteral("%1: form %2, %3: %4").arg(source_, KindName(form_), place, what));
  }

  void CheckKeys(const QJsonObject& object, std::initializer_list<const char*> allowed,
                 const DescriptionPlace& place) const {
    for (auto key = object.begin(); key != object.end(); ++key) {
      const QString given = key.key();
      const bool known = std::any_of(allowed.begin(), allowed.end(),
                                     [&](const char* name) { return given == QLatin1String(name); });
      if (!known) Fail(place, QStringLiteral("unknown key \"%1\"").arg(given));
    }
  }

  QString RequireString(const QJsonObject& object, const char* key, const DescriptionPlace& place) const {
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString() || value.toString().isEmpty())
      Fail(place, QStringLiteral("\"%1\" must be a non-empty string").arg(QLatin1String(key)));
    return value.toString();
  }

  QJsonObject Object(const QJsonObject& parent, const char* key, const DescriptionPlace& place) const {
    const QJsonValue value = parent.value(QLatin1String(key));
    if (value.isUndefined()) return {};
    if (!value.isObject()) Fail(place, QStringLiteral("\"%1\" must be an object").arg(QLatin1String(key)));
    return value.toObject();
  }

  int Integer(const QJsonValue& value, const DescriptionPlace& place) const {
    const double number = value.toDouble();
    if (!value.isDouble() || std::trunc(number) != number || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
      Fail(place, QStringLiteral("expected an integer"));
    }
    return static_cast<int>(number);
  }

  bool Boolean(const QJsonValue& value, const DescriptionPlace& place) const {
    if (!value.isBool()) Fail(place, QStringLiteral("expected true or false"));
    return value.toBool();
  }

  QString String(const QJsonValue& value, const DescriptionPlace& place) const {
    if (!value.isString()) Fail(place, QStringLiteral("expected a string"));
    return value.toString();
  }

  TColor Color(const QJsonValue& value, const DescriptionPlace& place) const {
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
                     const DescriptionPlace& place) const {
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
      const DescriptionPlace place(QLatin1String("window property "), name);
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

  void ApplyFont(const QJsonValue& value, const DescriptionPlace& place) {
    if (!value.isObject()) Fail(place, QStringLiteral("expected an object"));
    const QJsonObject font = value.toObject();
    CheckKeys(font, {"Name", "Height", "Charset", "Color", "Style"}, place);
    FontDescription description;
    if (font.contains(QLatin1String("Name")))
      description.name =
          String(font.value(QLatin1String("Name")), DescriptionPlace(place, QLatin1String(".Name")));
    if (font.contains(QLatin1String("Height")))
      description.height =
          Integer(font.value(QLatin1String("Height")), DescriptionPlace(place, QLatin1String(".Height")));
    if (font.contains(QLatin1String("Color")))
      description.color =
          Color(font.value(QLatin1String("Color")), DescriptionPlace(place, QLatin1String(".Color")));
    if (font.contains(QLatin1String("Charset"))) {
      const QString charset =
          String(font.value(QLatin1String("Charset")), DescriptionPlace(place, QLatin1String(".Charset")));
      if (!KnownCharsets().contains(charset))
        Fail(DescriptionPlace(place, QLatin1String(".Charset")),
             QStringLiteral("unknown charset \"%1\"").arg(charset));
    }
    const QJsonValue styles = font.value(QLatin1String("Style"));
    if (!styles.isUndefined()) {
      if (!styles.isArray())
        Fail(DescriptionPlace(place, QLatin1String(".Style")), QStringLiteral("expected an array"));
      for (const QJsonValue& style : styles.toArray()) {
        const QString styleName = String(style, DescriptionPlace(place, QLatin1String(".Style")));
        if (!description.AddStyle(styleName))
          Fail(DescriptionPlace(place, QLatin1String(".Style")),
               QStringLiteral("unknown style \"%1\"").arg(styleName));
      }
    }
    ApplyFontDescription(form_, description);
  }

  QMetaProperty WritableProperty(const QObject& target, const QString& name,
                                 const DescriptionPlace& place) const {
    const QMetaObject* meta = target.metaObject();
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    // Qt's own properties are lower-case; only the capitalised ones of the class library are open here.
    if (index < 0 || name.isEmpty() || !name[0].isUpper() || !meta->property(index).isWritable()) {
      Fail(place, QStringLiteral("unknown property of %1").arg(KindName(target)));
    }
    return meta->property(index);
  }

  void ApplyMetaProperty(QObject& target, const QString& name, const QJsonValue& value,
                         const DescriptionPlace& place) {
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
      const DescriptionPlace item(QLatin1String("controls"), position++);
      if (!entry.isObject()) Fail(item, QStringLiteral("expected an object"));
      const QJsonObject object = entry.toObject();
      CheckKeys(object, {"kind", "name", "properties", "events"}, item);
      const QString name = RequireString(object, "name", item);
      const DescriptionPlace place(item, QLatin1String(" "), name);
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
                                            const DescriptionPlace& controlPlace) {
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
      const DescriptionPlace place(controlPlace, QLatin1String(", property "), name);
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
                        DescriptionPlace(controlPlace, QLatin1String(", property "), name));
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

  int TabOrder(const QJsonValue& value, const DescriptionPlace& place) {
    const int order = Integer(value, place);
    if (order < 0) Fail(place, QStringLiteral("must not be negative"));
    if (tabOrders_.contains(order)) Fail(place, QStringLiteral("TabOrder %1 is given twice").arg(order));
    tabOrders_.insert(order);
    return order;
  }

  void CollectEvents(const QJsonObject& bindings, const std::vector<EventProperty>& offered,
                     const DescriptionPlace& place) {
    for (auto binding = bindings.begin(); binding != bindings.end(); ++binding) {
      const QString name = binding.key();
      const DescriptionPlace eventPlace(place, QLatin1String(", event "), name);
      const auto event = std::find_if(offered.begin(), offered.end(), [&](const EventProperty& property) {
        return name == QLatin1String(property.name);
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
    const auto place = [&] {
      return QStringLiteral("%1: form %2, %3").arg(source_, KindName(form_), event.place.Text());
    };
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
