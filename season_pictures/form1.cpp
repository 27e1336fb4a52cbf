#include "form1.h"

#include "season_pictures/season_table.h"

namespace season_pictures {

TForm1* Form1 = nullptr;

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TForm1::TForm1() : TForm1Controls(QStringLiteral(":/season_pictures/form1.json")) {}

void TForm1::RadioGroup1Click(TObject*) {
  // A picture that cannot be loaded raises an error: the error report shows it, the old picture stays.
  const int index = RadioGroup1->ItemIndex();
  if (const auto path = PicturePathFor(index)) {
    Image1->Picture()->LoadFromFile(Text(*path));
    Image1->SetPictureWords(Text(*SeasonNameFor(index)));
  }
}

}  // namespace season_pictures
