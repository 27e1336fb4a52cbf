// The mixer window: three part labels, three part panels, three bars, the mixed colour and the close
// button. A bar's change shows, by the program's own rule, its part on its panel, its position on its
// label and the mix on the fourth panel; the panels describe their colours in words, and the mix is
// announced once the input settles.

#include "app_shell/core/colors.h"
#include "bench/references/reference_window.h"
#include "color_mixer/color_rule.h"

namespace {

QColor ToQColor(app_shell::TColor color) {
  return QColor(app_shell::RedOf(color), app_shell::GreenOf(color), app_shell::BlueOf(color));
}

// The colour in words, as a panel's accessible description says it: "красный 255, зелёный 0, синий 122".
QString PartsInWords(app_shell::TColor color) {
  return QString::fromStdString(
      app_shell::PartsInWords(app_shell::RedOf(color), app_shell::GreenOf(color), app_shell::BlueOf(color)));
}

}  // namespace

int main(int argc, char* argv[]) {
  return reference::Run(argc, argv, QStringLiteral("Form1"), QSize(928, 480), [](QWidget& window) {
    using namespace reference;
    QLabel* labels[3] = {Label(window, {120, 112, 46, 13}, QStringLiteral("RedLabel")),
                         Label(window, {296, 112, 55, 13}, QStringLiteral("GreenLabel")),
                         Label(window, {472, 112, 47, 13}, QStringLiteral("BlueLabel"))};
    QLabel* panels[3] = {Panel(window, {56, 32, 121, 41}), Panel(window, {240, 32, 121, 41}),
                         Panel(window, {416, 32, 121, 41})};
    QScrollBar* bars[3] = {VerticalBar(window, {104, 176, 16, 121}, 255, 122),
                           VerticalBar(window, {296, 176, 16, 121}, 255, 122),
                           VerticalBar(window, {472, 176, 16, 121}, 255, 122)};
    QLabel* mixed = Panel(window, {592, 168, 193, 121}, QStringLiteral("Panel4"));
    CloseButton(window, {808, 392, 81, 49}, QStringLiteral("Выход"));
    using Change = color_mixer::PartChange (*)(color_mixer::BarPositions);
    const Change changes[3] = {color_mixer::RedBarChange, color_mixer::GreenBarChange,
                               color_mixer::BlueBarChange};
    for (int part = 0; part < 3 && kWithHandlers; ++part) {
      QObject::connect(bars[part], &QScrollBar::valueChanged, &window, [=](int) {
        const color_mixer::PartChange change =
            changes[part]({bars[0]->value(), bars[1]->value(), bars[2]->value()});
        SetColor(*panels[part], ToQColor(change.partColor));
        Describe(*panels[part], PartsInWords(change.partColor));
        labels[part]->setText(QString::fromStdString(change.caption));
        SetColor(*mixed, ToQColor(change.mixedColor));
        const QString mixedWords = QString::fromStdString(change.mixedColorName) + QStringLiteral(": ") +
                                   PartsInWords(change.mixedColor);
        Describe(*mixed, mixedWords);
        AnnounceWhenSettled(*mixed, QStringLiteral("Смешанный цвет ") + mixedWords);
      });
    }
  });
}
