// The mixer window: three part labels, three part panels, three bars, the mixed colour and the close button.

#include "reference_window.h"

int main(int argc, char* argv[]) {
  return reference::Run(argc, argv, QStringLiteral("Form1"), [](QWidget& window) {
    using namespace reference;
    Label(window, {120, 112, 46, 13}, QStringLiteral("RedLabel"));
    Label(window, {296, 112, 55, 13}, QStringLiteral("GreenLabel"));
    Label(window, {472, 112, 47, 13}, QStringLiteral("BlueLabel"));
    Panel(window, {56, 32, 121, 41});
    Panel(window, {240, 32, 121, 41});
    Panel(window, {416, 32, 121, 41});
    VerticalBar(window, {104, 176, 16, 121}, 255, 122);
    VerticalBar(window, {296, 176, 16, 121}, 255, 122);
    VerticalBar(window, {472, 176, 16, 121}, 255, 122);
    Panel(window, {592, 168, 193, 121}, QStringLiteral("Panel4"));
    CloseButton(window, {808, 392, 81, 49}, QStringLiteral("Выход"));
  });
}
