#include "form1.h"

#include "season_pictures/season_table.h"

namespace season_pictures {

TForm1* Form1 = nullptr;

TForm1::TForm1() : TForm1Controls(QStringLiteral(":/season_pictures/form1.json")) {}

void TForm1::RadioGroup1Click(TObject*) {
  // A picture that cannot be loaded raises an error: the error report shows it, the old picture stays.
  if (const auto path = PicturePathFor(RadioGroup1->ItemIndex())) {
    Image1->Picture()->LoadFromFile(QString::fromUtf8(path->data(), static_cast<qsizetype>(path->size())));
  }
}

}  // namespace season_pictures
