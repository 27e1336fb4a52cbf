// FORMAT.md against the loader's own tables: the reference part of the format, rendered from the registered
// kinds, their meta-properties and events, and the loader's tables, must stand in FORMAT.md as it is.

#include <QFile>
#include <QMetaProperty>
#include <QTest>
#include <algorithm>
#include <cstring>

#include "app_shell/controls/control_factory.h"
#include "app_shell/controls/control_kinds.h"
#include "app_shell/forms/described_properties.h"
#include "app_shell/forms/form.h"
#include "app_shell/forms/handler_binding.h"

using namespace app_shell;

namespace {

const QString kBegin = QStringLiteral("<!-- reference: begin -->");
const QString kEnd = QStringLiteral("<!-- reference: end -->");

// appliedLast: the kind's properties set after all the others.
QString PropertyRows(const QMetaObject& meta, const QStringList& appliedLast = {}) {
  QStringList rows;
  for (int i = 0; i < meta.propertyCount(); ++i) {
    const QMetaProperty property = meta.property(i);
    if (!IsDescribedProperty(property)) continue;
    const QString name = QLatin1String(property.name());
    const QString last = appliedLast.contains(name) ? QStringLiteral(", set after the others") : QString();
    rows.append(QStringLiteral("| `%1` | %2%3 |\n").arg(name, DescribedValue(property), last));
  }
  rows.sort();
  return rows.join(QString());
}

template <class Property>
QString TableRows(const std::vector<NamedProperty<Property>>& table) {
  QString rows;
  for (const NamedProperty<Property>& entry : table)
    rows += QStringLiteral("| `%1` | %2 |\n").arg(QLatin1String(entry.name), QLatin1String(entry.value));
  return rows;
}

QString PropertyTable(const QString& rows) {
  if (rows.isEmpty()) return QStringLiteral("No properties of its own.\n");
  return QStringLiteral("| Property | Value |\n|---|---|\n") + rows;
}

QString EventTable(const std::vector<EventProperty>& events) {
  if (events.empty()) return QStringLiteral("No events.\n");
  QString table = QStringLiteral("| Event | Handler |\n|---|---|\n");
  for (const EventProperty& event : events) {
    const char* parameters = std::holds_alternative<TNotifyEvent*>(event.target) ? kNotifyHandlerParameters
                                                                                 : kKeyPressHandlerParameters;
    table += QStringLiteral("| `%1` | `void Handler(%2)` |\n")
                 .arg(QLatin1String(event.name), QLatin1String(parameters));
  }
  return table;
}

// The reference as the tables give it.
QString RenderedReference() {
  TForm form{QString()};
  QStringList fontKeys;
  for (const char* key : FontKeys()) fontKeys.append(QStringLiteral("`%1`").arg(QLatin1String(key)));
  QString reference =
      QStringLiteral("### The window\n\n") +
      PropertyTable(TableRows(GeometryProperties()) +
                    QStringLiteral("| `Font` | object with %1 |\n").arg(fontKeys.join(QStringLiteral(", "))) +
                    PropertyRows(TForm::staticMetaObject)) +
      QStringLiteral("\n") + EventTable(form.Events()) + QStringLiteral("\n### Every control\n\n") +
      PropertyTable(TableRows(GeometryProperties()) + TableRows(CommonProperties()));
  std::vector<ControlKind> kinds = ControlKinds();
  std::sort(kinds.begin(), kinds.end(),
            [](const ControlKind& a, const ControlKind& b) { return std::strcmp(a.name, b.name) < 0; });
  for (const ControlKind& kind : kinds) {
    TControl* control = CreateControl(QLatin1String(kind.name), &form);
    reference +=
        QStringLiteral("\n### `%1`\n\n").arg(QLatin1String(kind.name)) +
        PropertyTable(PropertyRows(*control->Widget()->metaObject(), control->PropertiesAppliedLast())) +
        QStringLiteral("\n") + EventTable(control->Events());
  }
  return reference;
}

// Each line under the heading it stands below, "### `TLabel`: | `Caption` | string |", blank lines left out.
QStringList LocatedLines(const QString& text) {
  QStringList located;
  QString heading;
  for (const QString& line : text.split(u'\n')) {
    if (line.startsWith(QLatin1String("### "))) heading = line;
    if (!line.isEmpty()) located.append(heading + QStringLiteral(": ") + line);
  }
  return located;
}

QStringList Missing(const QStringList& lines, const QStringList& from) {
  QStringList missing;
  for (const QString& line : lines) {
    if (!from.contains(line)) missing.append(line);
  }
  return missing;
}

}  // namespace

class FormFormatTest : public QObject {
  Q_OBJECT

 private slots:
  void formatNamesWhatTheLoaderAccepts() {
    QFile file(QStringLiteral(FORMAT_FILE));
    QVERIFY2(file.open(QIODevice::ReadOnly), FORMAT_FILE);
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype begin = text.indexOf(kBegin);
    const qsizetype end = text.indexOf(kEnd);
    QVERIFY2(begin >= 0 && end > begin, "FORMAT.md has no reference part between its two markers");
    const QString written = text.mid(begin + kBegin.size(), end - begin - kBegin.size()).trimmed();
    const QString rendered = RenderedReference().trimmed();
    if (written == rendered) return;
    const QStringList writtenLines = LocatedLines(written);
    const QStringList renderedLines = LocatedLines(rendered);
    QStringList differences;
    for (const QString& line : Missing(renderedLines, writtenLines))
      differences.append(QStringLiteral("FORMAT.md lacks  %1").arg(line));
    for (const QString& line : Missing(writtenLines, renderedLines))
      differences.append(QStringLiteral("the loader lacks %1").arg(line));
    if (differences.isEmpty()) differences.append(QStringLiteral("the same lines in another order"));
    qWarning().noquote() << "The reference as the loader's tables give it:\n" << rendered;
    QFAIL(qPrintable(differences.join(u'\n')));
  }
};

QTEST_MAIN(FormFormatTest)
#include "form_format_test.moc"
