// The matching window: four labels, the unit and quantity lists and the close button. Enter in the unit
// list confirms the unit and goes to the quantity list; Enter there judges the pair by the program's own
// rule, writes and announces the verdict and goes back, and after the last answer shows the end message.

#include "app_shell/text/qt_text.h"
#include "bench/references/reference_window.h"
#include "units_match/unit_matching.h"

int main(int argc, char* argv[]) {
  units_match::UnitMatching matching;
  return reference::Run(argc, argv, QStringLiteral("Form1"), QSize(581, 296), [&matching](QWidget& window) {
    using namespace reference;
    Label(window, {80, 48, 114, 15}, QStringLiteral("Физическая величина"), true)
        ->setAlignment(Qt::AlignHCenter);
    Label(window, {312, 48, 102, 15}, QStringLiteral("Название величины"), true)
        ->setAlignment(Qt::AlignHCenter);
    Label(window, {504, 48, 32, 13}, QStringLiteral("Label3"));
    QLabel* verdict = Label(window, {504, 128, 32, 13}, QStringLiteral("Label4"));
    QListWidget* units = List(
        window, {80, 72, 121, 97},
        {QStringLiteral("Ватт"), QStringLiteral("Ом"), QStringLiteral("Вольт"), QStringLiteral("Ампер")});
    QListWidget* quantities = List(window, {304, 72, 121, 97},
                                   {QStringLiteral("Напряжение"), QStringLiteral("Сопротивление"),
                                    QStringLiteral("Сила тока"), QStringLiteral("Мощность")});
    CloseButton(window, {496, 240, 75, 25});
    if constexpr (!kWithHandlers) return;
    matching.FormCreate();
    // The quantity list describes the unit taken, as the focus comes to it.
    const auto describeUnit = [&matching, quantities] {
      Describe(*quantities, QString::fromStdString(matching.ChosenUnitText()));
    };
    describeUnit();
    units->setFocus();
    OnKey(*units, Qt::Key_Return, [&matching, units, quantities, describeUnit] {
      matching.ListBox1KeyPress(units_match::kEnter, units->currentRow());
      describeUnit();
      quantities->setFocus();
    });
    OnKey(*quantities, Qt::Key_Return, [&matching, &window, units, quantities, verdict] {
      const units_match::Judgement judgement = matching.ListBox2KeyPress(quantities->currentRow());
      verdict->setText(app_shell::QtText(judgement.verdict));
      Announce(*verdict, verdict->text());
      if (judgement.endMessage) Message(window, QString::fromStdString(*judgement.endMessage));
      quantities->setCurrentRow(-1);
      units->setFocus();
    });
  });
}
