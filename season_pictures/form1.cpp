#include "form1.h"

#include "app_shell/text/qt_text.h"
#include "season_pictures/season_table.h"

namespace season_pictures {

TForm1* Form1 = nullptr;

TForm1::TForm1() : TForm1Controls(QStringLiteral(":/season_pictures/form1.json")) {}

void TForm1::RadioGroup1Click(TObject*) {
  // A picture that cannot be loaded raises an error: the error report shows it, the old picture stays.
  const int index = RadioGroup1->ItemIndex();
  if (const auto path = PicturePathFor(index)) {
    Image1->Picture()->LoadFromFile(app_shell::QtText(*path));
    Image1->SetPictureWords(app_shell::QtText(*SeasonNameFor(index)));
  }
}

}  // namespace season_pictures
