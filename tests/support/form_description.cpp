/*
 * Reads geometry and captions straight from a form's JSON description, without creating the form.
 * Each query parses the file anew; the window's properties stand at the top level, beside the
 * array of controls.
 */
#include "form_description.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace program_forms {

namespace {

QJsonDocument Read(const QString& path) {
  QFile file(path);
  // An unreadable file gives a null document, as malformed JSON does; the queries then return no
  // controls, a zero rectangle or an empty caption.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll());
}

QRect Bounds(const QJsonObject& properties) {
  auto at = [&](const char* key) { return properties[QLatin1String(key)].toInt(); };
  return QRect(at("Left"), at("Top"), at("Width"), at("Height"));
}

}  // namespace

std::vector<DescribedControl> DescribedControls(const QString& path) {
  std::vector<DescribedControl> controls;
  for (const QJsonValue control : Read(path)[QLatin1String("controls")].toArray()) {
    const QJsonObject properties = control[QLatin1String("properties")].toObject();
    // A label without an AutoSize entry counts as auto-sized; other kinds do not, whatever their
    // properties say.
    controls.push_back({control[QLatin1String("name")].toString(), Bounds(properties),
                        control[QLatin1String("kind")].toString() == QLatin1String("TLabel") &&
                            properties[QLatin1String("AutoSize")].toBool(true)});
  }
  return controls;
}

QRect DescribedBounds(const QString& path) {
  return Bounds(Read(path)[QLatin1String("properties")].toObject());
}

QString DescribedCaption(const QString& path) {
  return Read(path)[QLatin1String("properties")][QLatin1String("Caption")].toString();
}

}  // namespace program_forms
