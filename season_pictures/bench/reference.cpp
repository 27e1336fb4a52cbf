// The pictures window: an empty picture box and the group of the four seasons. A pick shows the season's
// picture, from the program's own table of picture files, names it and announces it.

#include <QPixmap>

#include "app_shell/text/qt_text.h"
#include "bench/references/reference_window.h"
#include "season_pictures/season_table.h"

int main(int argc, char* argv[]) {
  return reference::Run(argc, argv, QStringLiteral("Картинки"), QSize(928, 480), [](QWidget& window) {
    using namespace reference;
    QLabel* image = Image(window, {40, 168, 393, 257});
    QGroupBox* seasons = RadioGroup(
        window, {40, 40, 185, 105}, QStringLiteral("Время года"),
        {QStringLiteral("Зима"), QStringLiteral("Весна "), QStringLiteral("Лето"), QStringLiteral("Осень")});
    if constexpr (!kWithHandlers) return;
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QList<QRadioButton*> items = Items(*seasons);
    for (int season = 0; season < items.size(); ++season) {
      QObject::connect(items[season], &QRadioButton::toggled, &window, [image, season](bool checked) {
        const auto path = season_pictures::PicturePathFor(season);
        const auto name = season_pictures::SeasonNameFor(season);
        if (!checked || !path || !name) return;
        const QString file = app_shell::QtText(*path);
        image->setPixmap(QPixmap(file));
        const QString words = app_shell::QtText(*name) + QStringLiteral(", файл ") + file;
        image->setAccessibleName(words);
        Announce(*image, QStringLiteral("Новая картинка: ") + words);
      });
    }
  });
}
