// The build's form generator: the control fields it writes for a description, and a description the
// loader would refuse stopping the build with the loader's message and no header left behind.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct GeneratorRun {
  int exitCode;
  QString errors;
  QString header;  // empty when none was written
};

GeneratorRun Generate(const QByteArray& description) {
  QTemporaryDir dir;
  const QString descriptionPath = dir.filePath(QStringLiteral("form1.json"));
  const QString headerPath = dir.filePath(QStringLiteral("form1_controls.h"));
  QFile file(descriptionPath);
  if (!file.open(QIODevice::WriteOnly) || file.write(description) != description.size()) qFatal("fixture");
  file.close();
  QProcess generator;
  generator.start(QStringLiteral(FORM_GENERATOR),
                  {QStringLiteral("controls"), descriptionPath, QStringLiteral("TForm1"),
                   QStringLiteral("some_program"), headerPath});
  if (!generator.waitForFinished()) qFatal("form_generator did not finish");
  QFile header(headerPath);
  return {generator.exitCode(), QString::fromUtf8(generator.readAllStandardError()),
          header.open(QIODevice::ReadOnly) ? QString::fromUtf8(header.readAll()) : QString()};
}

}  // namespace

class FormGeneratorTest : public QObject {
  Q_OBJECT

 private slots:
  void fieldsAndLookupsFollowTheDescription() {
    const GeneratorRun run = Generate(R"({"class": "TForm1", "name": "Form1", "controls": [
        {"kind": "TListBox", "name": "ListBox1"}, {"kind": "TLabel", "name": "Label2"},
        {"kind": "TLabel", "name": "Label1"}]})");
    QCOMPARE(run.exitCode, 0);
    const QString header = run.header;
    QVERIFY2(header.contains(QLatin1String("namespace some_program {")), qPrintable(header));
    QVERIFY(header.contains(QLatin1String("class TForm1Controls : public app_shell::TForm {")));
    // Each kind's header once, whatever the number of its controls.
    QCOMPARE(header.count(QLatin1String("#include \"app_shell/controls/label.h\"")), 1);
    QVERIFY(header.contains(QLatin1String("#include \"app_shell/controls/list_box.h\"")));
    // Fields and lookups in description order, each typed as its kind.
    const QStringList inOrder{"app_shell::TListBox* ListBox1 = nullptr;",
                              "app_shell::TLabel* Label2 = nullptr;",
                              "app_shell::TLabel* Label1 = nullptr;",
                              "ListBox1 = Control<app_shell::TListBox>(\"ListBox1\");",
                              "Label2 = Control<app_shell::TLabel>(\"Label2\");",
                              "Label1 = Control<app_shell::TLabel>(\"Label1\");"};
    qsizetype from = 0;
    for (const QString& line : inOrder) {
      from = header.indexOf(line, from);
      QVERIFY2(from >= 0, qPrintable(line));
    }
    // The form creates the described kinds, each once, and no other.
    QCOMPARE(header.count(QLatin1String("return new app_shell::TLabel(this);")), 1);
    QCOMPARE(header.count(QLatin1String("return new app_shell::")), 2);
    QVERIFY(header.contains(
        QLatin1String("if (kind == QLatin1String(\"TListBox\")) return new app_shell::TListBox(this);")));
  }

  void refusedDescriptionsStopTheBuild_data() {
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QString>("message");
    QTest::newRow("not JSON") << QByteArray(R"({"class": )") << QStringLiteral("not valid JSON");
    QTest::newRow("unknown kind")
        << QByteArray(
               R"({"class": "TForm1", "name": "Form1", "controls": [{"kind": "TMemo", "name": "Memo1"}]})")
        << QStringLiteral(
               "form TForm1, controls[0] \"Memo1\": unknown kind \"TMemo\"; known "
               "kinds: TBitBtn, TButton");
    QTest::newRow("another form's description")
        << QByteArray(R"({"class": "TForm2", "name": "Form1"})")
        << QStringLiteral("\"class\": describes TForm2, but is loaded into TForm1");
    QTest::newRow("name not an identifier")
        << QByteArray(
               R"({"class": "TForm1", "name": "Form1", "controls": [{"kind": "TLabel", "name": "A 1"}]})")
        << QStringLiteral("a control name must be an identifier");
  }
  void refusedDescriptionsStopTheBuild() {
    QFETCH(QByteArray, description);
    QFETCH(QString, message);
    const GeneratorRun run = Generate(description);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(QLatin1String("form1.json: form TForm1, ")), qPrintable(run.errors));
    QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
    QVERIFY2(run.header.isEmpty(), "a header was written");
  }
};

QTEST_GUILESS_MAIN(FormGeneratorTest)
#include "form_generator_test.moc"
