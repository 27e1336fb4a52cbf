// The picture viewer built from its description, driven by real clicks on the offscreen platform. Each test
// works in a fresh working directory with picture files that it makes itself.

#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>

#include "app_shell/testing/accessible_events.h"
#include "app_shell/testing/modal_boxes.h"
#include "app_shell/testing/window_test.h"
#include "app_shell/text/qt_text.h"
#include "season_pictures/form1.h"
#include "season_pictures/season_table.h"

using app_shell::testing::AccessibleEvents;
using app_shell::testing::Click;
using app_shell::testing::ModalBoxes;
using season_pictures::TForm1;

namespace {

// The season's picture file as the season table names it (its test holds the names).
QString PicturePath(int season) {
  const std::string_view path = season_pictures::kPicturePaths[static_cast<std::size_t>(season)];
  return app_shell::QtText(path);
}

const QString kWinter = PicturePath(0);
const QSize kBoxSize(393, 257);

// Every pixel tells where it is and which season it stands for, so that a grab shows whether the picture
// was drawn unscaled from the top-left corner.
QColor FixturePixel(int season, int x, int y) { return QColor(x % 256, y % 256, 30 + 50 * season); }

QImage Fixture(int season, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) image.setPixelColor(x, y, FixturePixel(season, x, y));
  return image;
}

bool PutPicture(const QString& path, int season, QSize size = kBoxSize) {
  return Fixture(season, size).save(path, "BMP");
}

// A bitmap header claiming the size, followed by `rows` bytes of pixel data (for coded rows, the size the
// header states).
QByteArray Bitmap(QSize claimed, int bitCount, int compression, const QByteArray& rows) {
  const int colours = bitCount <= 8 ? 2 : 0;
  QByteArray bytes(54 + 4 * colours, '\0');
  auto put = [&](int at, quint32 value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put(2, static_cast<quint32>(bytes.size() + rows.size()));
  put(10, static_cast<quint32>(bytes.size()));
  put(14, 40);
  put(18, static_cast<quint32>(claimed.width()));
  put(22, static_cast<quint32>(claimed.height()));
  put(26, 1 | static_cast<quint32>(bitCount) << 16);  // one plane, then the bits of a pixel
  put(30, static_cast<quint32>(compression));
  if (compression != 0) put(34, static_cast<quint32>(rows.size()));
  put(46, static_cast<quint32>(colours));
  return bytes + rows;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// What can be wrong with ris/зима.bmp.
enum class Damage {
  MissingFolder,
  MissingFile,
  CapitalisedName,
  Unreadable,
  EmptyFile,
  TruncatedBitmap,
  TruncatedRunLengthCoded,
  PngNamedBmp,
  Directory,
  Fifo,
  HugeHeader,
  HugeRunLengthCoded,
  HugeFile,
  EndlessFile,
};

bool Apply(Damage damage) {
  switch (damage) {
    case Damage::MissingFolder:
      return QDir().rename("ris", "ris.away");
    case Damage::MissingFile:
      return QFile::remove(kWinter);
    case Damage::CapitalisedName:
      return QFile::rename(kWinter, "ris/Зима.bmp");
    case Damage::Unreadable:
      return QFile::setPermissions(kWinter, {});
    case Damage::EmptyFile:
      return WriteFile(kWinter, {});
    case Damage::TruncatedBitmap:
      return QFile::resize(kWinter, QFileInfo(kWinter).size() / 2);
    case Damage::TruncatedRunLengthCoded:
      // Two rows of ten pixels of colour 1, each row ended, then the end of the bitmap; cut in the first.
      return WriteFile(kWinter,
                       Bitmap({10, 2}, 8, 1, QByteArray("\x0A\x01\x00\x00\x0A\x01\x00\x00\x00\x01", 10))) &&
             QFile::resize(kWinter, QFileInfo(kWinter).size() - 8);
    case Damage::PngNamedBmp:
      return Fixture(0, kBoxSize).save(kWinter, "PNG");
    case Damage::Directory:
      return QFile::remove(kWinter) && QDir().mkdir(kWinter);
    case Damage::Fifo:
      return QFile::remove(kWinter) && ::mkfifo(QFile::encodeName(kWinter).constData(), 0600) == 0;
    case Damage::HugeHeader:
      return WriteFile(kWinter, Bitmap({60000, 60000}, 24, 0, {}));
    case Damage::HugeRunLengthCoded:
      // Ten pixels of colour 1, then the end of the bitmap.
      return WriteFile(kWinter, Bitmap({60000, 60000}, 8, 1, QByteArray("\x0A\x01\x00\x01", 4)));
    case Damage::HugeFile:
      // All its rows are there (zeros, sparse on disk): 300 MB.
      return WriteFile(kWinter, Bitmap({10000, 10000}, 24, 0, {})) &&
             QFile::resize(kWinter, 54 + 300'000'000);
    case Damage::EndlessFile:
      // A regular file whose size reads 0 and whose reading goes on for hundreds of gigabytes.
      return QFile::remove(kWinter) && QFile::link("/proc/self/pagemap", kWinter);
  }
  return false;
}

// While it lives, this thread reaches files as the user nobody would, as a pupil does: root's right to read
// any file whatever its mode goes with the file-system user id 0 (the kernel drops it when that id changes,
// and gives it back when it returns). Nothing changes for a test not run as root.
class AsUnprivilegedUser {
 public:
  AsUnprivilegedUser() {
    if (::geteuid() != 0) return;
    const passwd* nobody = ::getpwnam("nobody");
    uid_ = nobody ? nobody->pw_uid : 65534;
    ::setfsuid(uid_);
    dropped_ = true;
  }
  ~AsUnprivilegedUser() {
    if (dropped_) ::setfsuid(0);
  }
  AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
  AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;

  // Whether the thread now reaches files as an unprivileged user.
  bool Holds() const {
    if (::geteuid() != 0) return true;
    return dropped_ && static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1))) == uid_;
  }

 private:
  uid_t uid_ = 0;
  bool dropped_ = false;
};

// What the process has read from files so far, all its threads together.
qint64 BytesRead() {
  QFile io("/proc/self/io");
  if (!io.open(QIODevice::ReadOnly)) return -1;
  return QString::fromLatin1(io.readAll())
      .section(QLatin1Char('\n'), 0, 0)
      .section(QLatin1Char(' '), 1)
      .toLongLong();
}

long PeakMemoryKilobytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The error report for a file that cannot be opened, under the working directory at the time of asking.
QString CannotOpen(const QString& relativePath, const QString& reason) {
  return QStringLiteral("Cannot open file \"%1\". %2.")
      .arg(QDir::current().absoluteFilePath(relativePath), reason);
}

}  // namespace

Q_DECLARE_METATYPE(Damage)

class SeasonWindowTest : public QObject {
  Q_OBJECT

  QString startDirectory;
  std::unique_ptr<QTemporaryDir> workDirectory;
  std::unique_ptr<TForm1> form;
  QImage blank;  // the image box before anything was loaded

  void Pick(int season) { Click(form->RadioGroup1->Item(season)); }
  QImage Shown() const { return form->Image1->grab().toImage(); }

  bool PutAllSeasons() {
    for (int season = 0; season < 4; ++season)
      if (!PutPicture(PicturePath(season), season)) return false;
    return true;
  }

  // Whether the image box shows the fixture of the season, as it was put (at kBoxSize).
  bool ShowsSeason(int season) const {
    const QImage shot = Shown();
    return shot.pixelColor(0, 0) == FixturePixel(season, 0, 0) &&
           shot.pixelColor(300, 200) == FixturePixel(season, 300, 200);
  }

 private slots:
  void initTestCase() {
    app_shell::testing::PrepareDesktop();
    startDirectory = QDir::currentPath();
    // The first error report of a run takes its time to build (its font, its icon); the tests time later
    // ones.
    QTemporaryDir noPictures;
    QVERIFY(QDir::setCurrent(noPictures.path()));
    const auto first = app_shell::CreateLoadedForm<TForm1>();
    QVERIFY(app_shell::testing::ShowAndActivate(*first));
    ModalBoxes boxes;
    Click(first->RadioGroup1->Item(0));
    QCOMPARE(boxes.Seen().size(), size_t(1));
    QVERIFY(QDir::setCurrent(startDirectory));
  }

  void init() {
    workDirectory = std::make_unique<QTemporaryDir>();
    QVERIFY(workDirectory->isValid());
    QVERIFY(QDir::setCurrent(workDirectory->path()));
    QVERIFY(QDir().mkdir("ris"));
    form = app_shell::CreateLoadedForm<TForm1>();
    QVERIFY(app_shell::testing::ShowAndActivate(*form));
    blank = Shown();
  }

  void cleanup() {
    form.reset();
    QDir::setCurrent(startDirectory);
    workDirectory.reset();
  }

  void opensAsDescribed() {
    QCOMPARE(form->Image1->geometry(), QRect(QPoint(40, 168), kBoxSize));
    QCOMPARE(form->RadioGroup1->Caption(), QStringLiteral("Время года"));
    QCOMPARE(form->RadioGroup1->Items(), QStringList({"Зима", "Весна ", "Лето", "Осень"}));
    QCOMPARE(form->RadioGroup1->ItemIndex(), -1);
    QVERIFY(form->Image1->Picture()->Image().isNull());
    // Nothing selected: the first season has the focus, unselected.
    QCOMPARE(QApplication::focusWidget(), form->RadioGroup1->Item(0));
    QVERIFY(!form->RadioGroup1->Item(0)->isChecked());
  }

  void firstSeasonPickedBySpace() {
    QVERIFY(PutPicture(PicturePath(0), 0));
    QTest::qWait(20);
    QCOMPARE(Shown(), blank);  // the focus alone loads nothing
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(form->RadioGroup1->ItemIndex(), 0);
    QCOMPARE(Shown().pixelColor(0, 0), FixturePixel(0, 0, 0));
  }

  void accessibleToggleShowsASeason() {
    QVERIFY(PutAllSeasons());
    QAccessible::queryAccessibleInterface(form->RadioGroup1->Item(2))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    QTRY_VERIFY(ShowsSeason(2));
    QCOMPARE(form->RadioGroup1->ItemIndex(), 2);
  }

  void eachSeasonShowsItsPictureUnscaledAtTheTopLeft() {
    // Larger than the box (clipped), smaller (the rest of the box stays empty), as large, narrower.
    const QList<QSize> sizes{{500, 300}, {120, 80}, kBoxSize, {200, 257}};
    for (int season = 0; season < 4; ++season)
      QVERIFY(PutPicture(PicturePath(season), season, sizes[season]));
    QVERIFY(PutPicture("ris/Весна .bmp", 3));  // the item's text with its space names no file
    ModalBoxes boxes;
    for (int season : {0, 1, 2, 3, 0}) {
      Pick(season);
      const QString place = QStringLiteral("season %1").arg(season);
      QVERIFY2(boxes.Seen().empty(), qPrintable(boxes.Seen().empty() ? place : boxes.Seen()[0].text));
      QCOMPARE(form->Image1->Picture()->Image().size(), sizes[season]);
      const QImage shot = Shown();
      const int right = qMin(sizes[season].width(), kBoxSize.width()) - 1;
      const int bottom = qMin(sizes[season].height(), kBoxSize.height()) - 1;
      QVERIFY2(shot.pixelColor(0, 0) == FixturePixel(season, 0, 0), qPrintable(place));
      QVERIFY2(shot.pixelColor(right, bottom) == FixturePixel(season, right, bottom), qPrintable(place));
      // Nothing of the picture before shows beside a smaller one.
      if (right + 1 < kBoxSize.width())
        QVERIFY2(shot.pixelColor(right + 1, 0) == blank.pixelColor(right + 1, 0), qPrintable(place));
      if (bottom + 1 < kBoxSize.height())
        QVERIFY2(shot.pixelColor(0, bottom + 1) == blank.pixelColor(0, bottom + 1), qPrintable(place));
    }
  }

  void badFileIsReportedAndThePictureStays_data() {
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QString>(
        "reason");  // the system's reason for a file that cannot be opened; "" if invalid
    QTest::newRow("missing folder") << Damage::MissingFolder << SystemReason(ENOENT);
    QTest::newRow("missing file") << Damage::MissingFile << SystemReason(ENOENT);
    QTest::newRow("only Зима.bmp, with a capital") << Damage::CapitalisedName << SystemReason(ENOENT);
    QTest::newRow("unreadable file") << Damage::Unreadable << SystemReason(EACCES);
    QTest::newRow("directory") << Damage::Directory << SystemReason(EISDIR);
    QTest::newRow("FIFO, never blocks") << Damage::Fifo << QStringLiteral("Not a regular file");
    QTest::newRow("empty file") << Damage::EmptyFile << QString();
    QTest::newRow("truncated bitmap") << Damage::TruncatedBitmap << QString();
    QTest::newRow("truncated run-length coded bitmap") << Damage::TruncatedRunLengthCoded << QString();
    QTest::newRow("PNG named .bmp") << Damage::PngNamedBmp << QString();
    QTest::newRow("header claims 60000 x 60000") << Damage::HugeHeader << QString();
    QTest::newRow("run-length coded, claims 60000 x 60000") << Damage::HugeRunLengthCoded << QString();
    QTest::newRow("10000 x 10000 with all its rows, 300 MB") << Damage::HugeFile << QString();
    QTest::newRow("endless: a link to /proc/self/pagemap") << Damage::EndlessFile << QString();
  }
  void badFileIsReportedAndThePictureStays() {
    QFETCH(Damage, damage);
    QFETCH(QString, reason);
    QVERIFY(PutAllSeasons());
    ModalBoxes boxes;
    Pick(1);
    QVERIFY(ShowsSeason(1));
    QVERIFY(Apply(damage));

    bool pictureStayedBehindTheReport = false;
    QElapsedTimer sincePicked;
    qint64 untilTheReport = -1;
    boxes.whileOpen = [&] {
      if (untilTheReport < 0) untilTheReport = sincePicked.elapsed();
      pictureStayedBehindTheReport = ShowsSeason(1);
    };
    const long peakBefore = PeakMemoryKilobytes();
    const qint64 readBefore = BytesRead();
    QVERIFY(readBefore >= 0);
    sincePicked.start();
    if (damage == Damage::Unreadable) {
      // Run as root, the pick is made without root's rights, in folders anyone may pass through: the
      // file's own mode is what refuses it.
      const auto passable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther;
      QVERIFY(QFile::setPermissions(".", passable) && QFile::setPermissions("ris", passable));
      const AsUnprivilegedUser pupil;
      QVERIFY(pupil.Holds());
      QVERIFY(QFileInfo::exists(kWinter));
      Pick(0);
    } else {
      Pick(0);
    }
    QVERIFY2(PeakMemoryKilobytes() - peakBefore < 64 * 1024, "the bad file took memory by its size");
    // The largest picture here is a 400 KB one; whatever is read besides, a box's icon and the like, is
    // small.
    QVERIFY2(BytesRead() - readBefore < 4 * 1024 * 1024,
             qPrintable(QStringLiteral("%1 bytes read").arg(BytesRead() - readBefore)));
    QVERIFY2(untilTheReport >= 0 && untilTheReport < 250,
             qPrintable(QStringLiteral("the report came after %1 ms").arg(untilTheReport)));
    QCOMPARE(boxes.Seen().size(), size_t(1));
    QCOMPARE(boxes.Seen()[0].text,
             reason.isEmpty() ? QStringLiteral("Bitmap image is not valid.") : CannotOpen(kWinter, reason));
    QCOMPARE(boxes.Seen()[0].icon, QMessageBox::Critical);
    QVERIFY(pictureStayedBehindTheReport);
    QVERIFY(ShowsSeason(1));
    QCOMPARE(form->RadioGroup1->ItemIndex(), 0);

    Pick(0);  // the selected item again: no event, no retry
    QCOMPARE(boxes.Seen().size(), size_t(1));
    if (damage == Damage::MissingFolder) QVERIFY(QDir().rename("ris.away", "ris"));
    Pick(2);
    QCOMPARE(boxes.Seen().size(), size_t(1));
    QVERIFY(ShowsSeason(2));
  }

  // A picture file is read only as far as its headers say the pixels reach: what follows is not the
  // picture's.
  void bytesAfterThePictureAreNotRead() {
    QVERIFY(PutPicture(kWinter, 0));
    const qint64 pictureSize = QFileInfo(kWinter).size();
    QVERIFY(QFile::resize(kWinter, pictureSize + 100'000'000));  // zeros, sparse on disk
    ModalBoxes boxes;
    const qint64 readBefore = BytesRead();
    Pick(0);
    QVERIFY(boxes.Seen().empty());
    QVERIFY(ShowsSeason(0));
    const qint64 read = BytesRead() - readBefore;
    QVERIFY2(read < pictureSize + 1024 * 1024, qPrintable(QStringLiteral("%1 bytes read").arg(read)));
  }

  // What a screen reader knows of the picture: its season and its file, never what it shows.
  void theImageIsNamedByItsSeasonAndEachNewOneIsAnnounced() {
    QAccessibleInterface* image = QAccessible::queryAccessibleInterface(form->Image1);
    QCOMPARE(image->role(), QAccessible::Graphic);
    QCOMPARE(image->text(QAccessible::Name), QStringLiteral("Картинки нет"));
    QVERIFY(PutAllSeasons());
    AccessibleEvents events;
    const QStringList seasons{"Зима, файл ris/зима.bmp", "Весна, файл ris/Весна.bmp",
                              "Лето, файл ris/Лето.bmp", "Осень, файл ris/Осень.bmp"};
    QStringList announced;
    for (int season = 0; season < 4; ++season) {
      Pick(season);
      QCOMPARE(image->text(QAccessible::Name), seasons[season]);
      QTRY_COMPARE(events.Announcements().size(), size_t(season + 1));
      announced.append(events.Announcements().back().name);
    }
    QCOMPARE(announced.first(), QStringLiteral("Новая картинка: Зима, файл ris/зима.bmp"));
    QCOMPARE(announced.last(), QStringLiteral("Новая картинка: Осень, файл ris/Осень.bmp"));
  }

  // Before the error report, so that a screen reader speaks it first.
  void aFailedLoadAnnouncesThatThePictureStayed_data() {
    QTest::addColumn<bool>("winterShown");
    QTest::addColumn<QString>("announced");
    QTest::newRow("a picture shown") << true << "Картинка не сменилась: Зима, файл ris/зима.bmp";
    QTest::newRow("none yet") << false << "Картинка не сменилась: Картинки нет";
  }
  void aFailedLoadAnnouncesThatThePictureStayed() {
    QFETCH(bool, winterShown);
    QFETCH(QString, announced);
    QVERIFY(PutPicture(PicturePath(0), 0));
    if (winterShown) Pick(0);
    QTest::qWait(20);
    AccessibleEvents events;
    ModalBoxes boxes;
    std::vector<QString> beforeTheBox;
    boxes.whileOpen = [&] {
      for (const auto& seen : events.Announcements()) beforeTheBox.push_back(seen.name);
    };
    Pick(2);  // no picture of summer
    QCOMPARE(boxes.Seen().size(), size_t(1));
    QCOMPARE(beforeTheBox, std::vector<QString>{announced});
    QCOMPARE(QAccessible::queryAccessibleInterface(form->Image1)->text(QAccessible::Name),
             announced.section(QStringLiteral(": "), 1));
  }

  void startedFromAnotherDirectoryEveryPickReportsTheMissingFile() {
    QVERIFY(PutAllSeasons());
    QVERIFY(QDir().mkdir("elsewhere"));
    QVERIFY(QDir::setCurrent("elsewhere"));
    ModalBoxes boxes;
    QStringList expected;
    for (int season = 0; season < 4; ++season) {
      Pick(season);
      expected.append(CannotOpen(PicturePath(season), SystemReason(ENOENT)));
    }
    QStringList reported;
    for (const auto& box : boxes.Seen()) reported.append(box.text);
    QCOMPARE(reported, expected);
    QVERIFY(form->Image1->Picture()->Image().isNull());
    QCOMPARE(Shown(), blank);
  }

  void shippedPicturesShowFourDifferentSeasons() {
    QVERIFY(QDir::setCurrent(QStringLiteral(SHIPPED_PICTURES_DIR)));
    ModalBoxes boxes;
    QList<QColor> averages;
    for (int season = 0; season < 4; ++season) {
      Pick(season);
      QVERIFY2(boxes.Seen().empty(), qPrintable(boxes.Seen().empty() ? QString() : boxes.Seen()[0].text));
      const QImage& picture = form->Image1->Picture()->Image();
      QVERIFY(picture.width() >= kBoxSize.width() && picture.height() >= kBoxSize.height());
      // A painting fills the box, not a flat colour.
      const QImage shot = Shown();
      QCOMPARE(shot.pixelColor(kBoxSize.width() - 1, kBoxSize.height() - 1),
               picture.pixelColor(kBoxSize.width() - 1, kBoxSize.height() - 1));
      QSet<QRgb> colours;
      for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4) colours.insert(shot.pixel(x, y));
      QVERIFY(colours.size() > 200);
      averages.append(
          QColor::fromRgb(shot.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixel(0, 0)));
    }
    for (int a = 0; a < 4; ++a) {
      for (int b = a + 1; b < 4; ++b) {
        const int distance = qAbs(averages[a].red() - averages[b].red()) +
                             qAbs(averages[a].green() - averages[b].green()) +
                             qAbs(averages[a].blue() - averages[b].blue());
        QVERIFY2(distance > 40, qPrintable(QStringLiteral("seasons %1 and %2 look alike").arg(a).arg(b)));
      }
    }
  }
};

QTEST_MAIN(SeasonWindowTest)
#include "season_window_test.moc"
