#include "form1.h"

namespace color_mixer {

TForm1* Form1 = nullptr;

TForm1::TForm1() : TForm1Controls(QStringLiteral(":/color_mixer/form1.json")) {}

void TForm1::RedBarChange(TObject*) {
  ShowChange(color_mixer::RedBarChange(Positions()), RedPanel, RedLabel);
}

void TForm1::GreenBarChange(TObject*) {
  ShowChange(color_mixer::GreenBarChange(Positions()), GreenPanel, GreenLabel);
}

void TForm1::BlueBarChange(TObject*) {
  ShowChange(color_mixer::BlueBarChange(Positions()), BluePanel, BlueLabel);
}

BarPositions TForm1::Positions() const {
  return {RedBar->Position(), GreenBar->Position(), BlueBar->Position()};
}

void TForm1::ShowChange(const PartChange& change, app_shell::TPanel* partPanel,
                        app_shell::TLabel* partLabel) {
  partPanel->SetColor(change.partColor);
  partLabel->SetCaption(QString::fromStdString(change.caption));
  Panel4->SetColor(change.mixedColor, QString::fromStdString(change.mixedColorName));
}

}  // namespace color_mixer
