#include "app_shell/forms/form_loader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMetaProperty>
#include <QSet>
#include <algorithm>
#include <limits>

#include "app_shell/desktop/shell_font.h"
#include "app_shell/forms/described_properties.h"
#include "app_shell/forms/form_schema.h"
#include "app_shell/forms/handler_binding.h"

namespace app_shell {

namespace {

struct BoundEvent {
  DescriptionPlace place;
  QString handler;
  std::variant<TNotifyEvent*, TKeyPressEvent*> target;
};

struct CreatedControl {
  TControl* control;
  std::optional<int> tabOrder;
};

// The common properties of one control that take effect once all are read.
struct CommonValues {
  std::optional<int> tabOrder;
  bool showHint = true;
  QString hint;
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
  Loader(TForm& form, const QString& source) : form_(form), reader_(source, KindName(form)) {}

  void Apply(const QByteArray& bytes) {
    const FormDescription description = ReadFormDescription(bytes, reader_);
    form_.setObjectName(description.name);
    ApplyWindowProperties(description.properties);
    CollectEvents(description.events, form_.Events(), DescriptionPlace(QStringLiteral("window")));
    for (const ControlDescription& control : description.controls) CreateControl(control);
    ResolveControlReferences();
    SetTabOrder();
    form_.FindControls();
    for (const BoundEvent& event : events_) Bind(event);
  }

 private:
  [[noreturn]] void Fail(const DescriptionPlace& place, const QString& what) const {
    reader_.Fail(place, what);
  }
  int Integer(const QJsonValue& value, const DescriptionPlace& place) const {
    return reader_.Integer(value, place);
  }
  bool Boolean(const QJsonValue& value, const DescriptionPlace& place) const {
    return reader_.Boolean(value, place);
  }
  QString String(const QJsonValue& value, const DescriptionPlace& place) const {
    return reader_.String(value, place);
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
    const std::optional<GeometryProperty> property = FindProperty(GeometryProperties(), name);
    if (!property) return false;
    const int number = Integer(value, place);
    switch (*property) {
      case GeometryProperty::Left:
        geometry.moveLeft(number);
        break;
      case GeometryProperty::Top:
        geometry.moveTop(number);
        break;
      case GeometryProperty::Width:
        geometry.setWidth(number);
        break;
      case GeometryProperty::Height:
        geometry.setHeight(number);
        break;
    }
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
    reader_.CheckKeys(font, FontKeys(), place);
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
    if (index < 0 || !IsDescribedProperty(meta->property(index)))
      Fail(place, QStringLiteral("unknown property of %1").arg(KindName(target)));
    return meta->property(index);
  }

  void ApplyMetaProperty(QObject& target, const QString& name, const QJsonValue& value,
                         const DescriptionPlace& place) {
    const QMetaProperty property = WritableProperty(target, name, place);
    const std::optional<DescribedType> type = DescribedTypeOf(property);
    // A property naming a control is set only once every control exists, by ResolveControlReferences.
    if (!type || *type == DescribedType::Control)
      Fail(place, QStringLiteral("has a type the loader cannot set"));
    QVariant converted;
    switch (*type) {
      case DescribedType::Enumeration: {
        bool ok = false;
        const int key = property.enumerator().keyToValue(String(value, place).toLatin1().constData(), &ok);
        if (!ok) Fail(place, QStringLiteral("unknown value \"%1\"").arg(value.toString()));
        converted = QVariant(property.metaType(), &key);
        break;
      }
      case DescribedType::Colour:
        converted = QVariant::fromValue(Color(value, place));
        break;
      case DescribedType::Integer:
        converted = Integer(value, place);
        break;
      case DescribedType::Boolean:
        converted = Boolean(value, place);
        break;
      case DescribedType::String:
        converted = String(value, place);
        break;
      case DescribedType::Strings: {
        if (!value.isArray()) Fail(place, QStringLiteral("expected an array of strings"));
        QStringList items;
        for (const QJsonValue& item : value.toArray()) items.append(String(item, place));
        converted = items;
        break;
      }
      case DescribedType::Control:
        break;
    }
    property.write(&target, converted);
  }

  void CreateControl(const ControlDescription& description) {
    TControl* control = form_.CreateControl(description.kind);
    if (!control) {
      Fail(description.place,
           QStringLiteral("%1 does not build controls of kind %2").arg(KindName(form_), description.kind));
    }
    control->Widget()->setObjectName(description.name);
    created_.push_back(
        {control, ApplyControlProperties(*control, description.properties, description.place)});
    control->Loaded();
    CollectEvents(description.events, control->Events(), description.place);
  }

  std::optional<int> ApplyControlProperties(TControl& control, const QJsonObject& properties,
                                            const DescriptionPlace& controlPlace) {
    QWidget& widget = *control.Widget();
    QRect geometry = widget.geometry();
    CommonValues common;
    const QStringList appliedLast = control.PropertiesAppliedLast();
    const QStringList namingControls = control.PropertiesNamingControls();
    std::vector<QString> last;
    for (auto property = properties.begin(); property != properties.end(); ++property) {
      const QString name = property.key();
      const DescriptionPlace place(controlPlace, QLatin1String(", property "), name);
      if (ApplyGeometry(geometry, name, *property, place))
        widget.setGeometry(geometry);
      else if (const std::optional<CommonProperty> found = FindProperty(CommonProperties(), name))
        ApplyCommonProperty(*found, widget, *property, place, common);
      else if (appliedLast.contains(name))
        last.push_back(name);
      else if (namingControls.contains(name))
        // The named control may come later in the description: set once every control exists.
        references_.push_back(
            {&widget, WritableProperty(widget, name, place), String(*property, place), place});
      else
        ApplyMetaProperty(widget, name, *property, place);
    }
    widget.setToolTip(common.showHint ? common.hint : QString());
    for (const QString& name : last) {
      ApplyMetaProperty(widget, name, properties.value(name),
                        DescriptionPlace(controlPlace, QLatin1String(", property "), name));
    }
    return common.tabOrder;
  }

  void ApplyCommonProperty(CommonProperty property, QWidget& widget, const QJsonValue& value,
                           const DescriptionPlace& place, CommonValues& values) {
    switch (property) {
      case CommonProperty::TabOrder:
        values.tabOrder = TabOrder(value, place);
        break;
      case CommonProperty::Enabled:
        widget.setEnabled(Boolean(value, place));
        break;
      case CommonProperty::Visible:
        widget.setVisible(Boolean(value, place));
        break;
      case CommonProperty::ShowHint:
        values.showHint = Boolean(value, place);
        break;
      case CommonProperty::Hint:
        values.hint = String(value, place);
        break;
    }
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
    std::vector<TControl*> controls;
    for (const CreatedControl& entry : ordered) controls.push_back(entry.control);
    form_.SetTabOrder(controls);
  }

  void Bind(const BoundEvent& event) {
    const auto place = [&] {
      return QStringLiteral("%1: form %2, %3").arg(reader_.Source(), reader_.FormKind(), event.place.Text());
    };
    if (auto* const* notify = std::get_if<TNotifyEvent*>(&event.target)) {
      **notify = BindNotifyHandler(form_, event.handler, place);
    } else {
      *std::get<TKeyPressEvent*>(event.target) = BindKeyPressHandler(form_, event.handler, place);
    }
  }

  TForm& form_;
  DescriptionReader reader_;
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
