// The quiz window: six labels, five answer groups, the grade panel and the close button.

#include "reference_window.h"

int main(int argc, char* argv[]) {
  return reference::Run(argc, argv, QStringLiteral("Form1"), [](QWidget& window) {
    using namespace reference;
    Label(window, {32, 80, 172, 13}, QStringLiteral("Основоположник алгебры логики"), true);
    Label(window, {16, 112, 185, 57},
          QStringLiteral("Форма мышления,с помолью которой из одного или нескольких суждений может быть "
                         "получено новое суждение-это......"),
          true);
    Label(window, {16, 184, 185, 33}, QStringLiteral("Выберите пример, не являющийся высказыванием"), true);
    Label(window, {16, 232, 193, 41},
          QStringLiteral("... Высказывание истино тогда и только тогда,когда истина оба высказывания"), true);
    Label(window, {16, 288, 201, 41}, QStringLiteral("Операция логического сложения - это операция"), true);
    Label(window, {104, 24, 32, 13}, QStringLiteral("Label1"), true);
    RadioGroup(window, {240, 72, 353, 33}, QStringLiteral("Ответы 1"),
               {QStringLiteral("Тармело"), QStringLiteral("Рунк"), QStringLiteral("Дорфин"),
                QStringLiteral("Мелорис")},
               4);
    RadioGroup(window, {240, 120, 353, 33}, QStringLiteral("Ответы 2"),
               {QStringLiteral("Высказывание"), QStringLiteral("Суждение"), QStringLiteral("Умозаключение")},
               3);
    RadioGroup(
        window, {240, 168, 353, 33}, QStringLiteral("Ответы 3"),
        {QStringLiteral("2+8>6"), QStringLiteral("2+6+8"), QStringLiteral("2+8<6"), QStringLiteral("2+6=8")},
        4);
    RadioGroup(window, {240, 216, 353, 41}, QStringLiteral("Ответы 4"),
               {QStringLiteral("Импликация"), QStringLiteral("Дизъюнкция"), QStringLiteral("ИНверсия"),
                QStringLiteral("Конъюнкция")},
               4);
    RadioGroup(window, {240, 264, 353, 33}, QStringLiteral("Ответы 5"),
               {QStringLiteral("Инверсия"), QStringLiteral("Конъюнкция"), QStringLiteral("Дизъюнкция"),
                QStringLiteral("Импликация")},
               4);
    Panel(window, {56, 368, 185, 41}, QStringLiteral("Panel1"));
    CloseButton(window, {432, 376, 75, 25});
  });
}
