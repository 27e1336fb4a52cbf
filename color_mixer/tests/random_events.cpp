// color_mixer under random events: each part panel and its label show their bar's position once that bar
// has moved (the window colour and the label's name before), Panel4 shows the mix of all three once any
// bar has moved, on the screen as in the properties; no box ever opens.

#include "app_shell/desktop/qt_colors.h"
#include "color_mixer/form1.h"
#include "tests/random_events/random_run.h"

namespace random_events {

namespace {

// Whether the panel shows its colour: a pixel inside its bevel, left of its caption.
bool ShowsItsColor(app_shell::TPanel& panel) {
  return panel.grab().toImage().pixelColor(3, panel.height() / 2) ==
         app_shell::ToQColor(panel.Color(), panel.palette());
}

class MixerRun : public FormRun<color_mixer::TForm1> {
 public:
  QString Check(const Boxes& boxes) override {
    if (!boxes.empty()) return QStringLiteral("a box \"%1\" opened").arg(boxes[0].text);
    struct Part {
      app_shell::TScrollBar* bar;
      app_shell::TPanel* panel;
      app_shell::TLabel* label;
      const char* name;
      app_shell::TColor color;
    };
    const int red = form->RedBar->Position();
    const int green = form->GreenBar->Position();
    const int blue = form->BlueBar->Position();
    const Part parts[] = {
        {form->RedBar, form->RedPanel, form->RedLabel, "RedLabel", app_shell::RGB(red, 0, 0)},
        {form->GreenBar, form->GreenPanel, form->GreenLabel, "GreenLabel", app_shell::RGB(0, green, 0)},
        {form->BlueBar, form->BluePanel, form->BlueLabel, "BlueLabel", app_shell::RGB(0, 0, blue)},
    };
    bool anyMoved = false;
    for (const Part& part : parts) {
      const bool moved = part.label->Caption() != QLatin1String(part.name);
      anyMoved = anyMoved || moved;
      if (moved && part.label->Caption() != QString::number(part.bar->Position()))
        return QStringLiteral("%1 reads \"%2\" at position %3")
            .arg(part.name, part.label->Caption())
            .arg(part.bar->Position());
      if (part.panel->Color() != (moved ? part.color : app_shell::clBtnFace))
        return QStringLiteral("%1 has the colour %2")
            .arg(part.panel->objectName())
            .arg(static_cast<std::uint32_t>(part.panel->Color()), 0, 16);
      if (!ShowsItsColor(*part.panel))
        return QStringLiteral("%1 does not show its colour").arg(part.panel->objectName());
    }
    if (form->Panel4->Color() != (anyMoved ? app_shell::RGB(red, green, blue) : app_shell::clBtnFace))
      return QStringLiteral("Panel4 has the colour %1 with the bars at %2, %3, %4")
          .arg(static_cast<std::uint32_t>(form->Panel4->Color()), 0, 16)
          .arg(red)
          .arg(green)
          .arg(blue);
    if (!ShowsItsColor(*form->Panel4)) return QStringLiteral("Panel4 does not show its colour");
    if (form->Panel4->Caption() != QStringLiteral("Panel4"))
      return QStringLiteral("Panel4 reads \"%1\"").arg(form->Panel4->Caption());
    return {};
  }
};

}  // namespace

Program ProgramUnderTest() { return ProgramOf<MixerRun>("color_mixer"); }

}  // namespace random_events
