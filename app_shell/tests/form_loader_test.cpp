// The strict form loader: every kind builds, and a broken description stops with a message that names
// the place.

#include <QTest>

#include "app_shell/controls/bit_btn.h"
#include "app_shell/controls/control_kinds.h"
#include "app_shell/controls/label.h"
#include "app_shell/controls/list_box.h"
#include "app_shell/controls/radio_group.h"
#include "app_shell/controls/scroll_bar.h"
#include "app_shell/forms/form_loader.h"
#include "app_shell/testing/window_test.h"
#include "app_shell/tests/test_form.h"

using namespace app_shell;
using app_shell::testing::TestForm;

namespace {

// A description of one control of the kind, with the properties and events given as JSON members.
QByteArray OneControl(const QString& kind, const QString& properties, const QString& events = QString()) {
  return QStringLiteral(R"({"class": "TestForm", "name": "Form1", "controls": [
      {"kind": "%1", "name": "Control1", "properties": {%2}, "events": {%3}}]})")
      .arg(kind, properties, events)
      .toUtf8();
}

QString LoadError(const QByteArray& description) {
  TestForm form;
  try {
    ApplyFormDescription(form, description, QStringLiteral("broken.json"));
  } catch (const FormDescriptionError& error) {
    return QString::fromUtf8(error.what());
  }
  return QString();
}

}  // namespace

class FormLoaderTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { app_shell::testing::PrepareDesktop(); }

  void everyKindBuilds() {
    auto form = CreateLoadedForm<TestForm>();
    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form->Caption(), QStringLiteral("Все виды"));
    QCOMPARE(form->calls, QStringList{QStringLiteral("FormCreate(Form1)")});
    QStringList built;
    for (QObject* child : form->children()) {
      if (child->isWidgetType() && !built.contains(KindName(*child))) built.append(KindName(*child));
    }
    // The fixture holds every registered kind.
    for (const ControlKind& kind : ControlKinds())
      QVERIFY2(built.contains(QLatin1String(kind.name)), kind.name);
  }

  void propertiesReachTheControls() {
    auto form = CreateLoadedForm<TestForm>();
    auto* bar = form->findChild<TScrollBar*>(QStringLiteral("ScrollBar1"));
    // Position is applied after the range, whatever order the keys come in.
    QCOMPARE(bar->Position(), 122);
    QCOMPARE(bar->Max(), 255);
    QCOMPARE(bar->orientation(), Qt::Vertical);
    QCOMPARE(bar->geometry(), QRect(470, 8, 16, 121));
    auto* group = form->findChild<TRadioGroup*>(QStringLiteral("RadioGroup2"));
    QVERIFY(!group->isEnabled());
    QCOMPARE(group->Items(), QStringList({"x", "y"}));
    QCOMPARE(group->ItemIndex(), -1);
    QCOMPARE(form->findChild<TBitBtn*>(QStringLiteral("BitBtn1"))->Caption(), QStringLiteral("&Close"));
    QCOMPARE(form->findChild<TBitBtn*>(QStringLiteral("BitBtn2"))->Caption(), QStringLiteral("Выход"));
    QCOMPARE(form->findChild<TListBox*>(QStringLiteral("ListBox1"))->ItemIndex(), -1);
    QCOMPARE(form->font().pixelSize(), 11);
    // A hint shows unless ShowHint is false.
    QCOMPARE(form->findChild<QWidget*>(QStringLiteral("Panel1"))->toolTip(), QStringLiteral("Подсказка"));
    QCOMPARE(form->findChild<QWidget*>(QStringLiteral("AutoLabel"))->toolTip(), QString());
  }

  void brokenDescriptions_data() {
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QStringList>("mentions");
    QTest::newRow("not JSON") << QByteArray("{\"class\": ") << QStringList{"broken.json", "not valid JSON"};
    QTest::newRow("other form class")
        << QByteArray(R"({"class": "TForm2", "name": "Form1"})") << QStringList{"TForm2", "TestForm"};
    QTest::newRow("unknown top-level key")
        << QByteArray(R"({"class": "TestForm", "name": "Form1", "colour": 1})")
        << QStringList{"unknown key \"colour\""};
    QTest::newRow("unknown kind") << OneControl("TMemo", "")
                                  << QStringList{"controls[0] \"Control1\"", "unknown kind \"TMemo\""};
    QTest::newRow("unknown property")
        << OneControl("TLabel", R"("Colour": "clRed")")
        << QStringList{"\"Control1\"", "property \"Colour\"", "unknown property of TLabel"};
    QTest::newRow("Qt's own property")
        << OneControl("TLabel", R"("text": "x")") << QStringList{"property \"text\"", "unknown property"};
    QTest::newRow("wrong value type") << OneControl("TLabel", R"("Caption": 5)")
                                      << QStringList{"property \"Caption\"", "expected a string"};
    QTest::newRow("fractional integer")
        << OneControl("TLabel", R"("Left": 1.5)") << QStringList{"property \"Left\"", "expected an integer"};
    QTest::newRow("unknown enum value")
        << OneControl("TLabel", R"("Alignment": "taMiddle")")
        << QStringList{"property \"Alignment\"", "unknown value \"taMiddle\""};
    QTest::newRow("unknown colour") << OneControl("TPanel", R"("Color": "clPurple")")
                                    << QStringList{"unknown colour \"clPurple\""};
    QTest::newRow("colour past white") << OneControl("TPanel", R"("Color": 16777216)")
                                       << QStringList{"property \"Color\"", "a value 0..0xFFFFFF"};
    QTest::newRow("items not strings") << OneControl("TListBox", R"("Items": ["a", 2])")
                                       << QStringList{"property \"Items\"", "expected a string"};
    QTest::newRow("FocusControl naming no control")
        << OneControl("TLabel", R"("FocusControl": "ListBox9")")
        << QStringList{"broken.json", "controls[0] \"Control1\", property \"FocusControl\"",
                       "no control \"ListBox9\""};
    QTest::newRow("FocusControl naming the form")
        << OneControl("TLabel", R"("FocusControl": "Form1")") << QStringList{"\"Form1\" is the form"};
    QTest::newRow("FocusControl naming a label")
        << OneControl("TLabel", R"("FocusControl": "Control1")")
        << QStringList{"\"Control1\" is a TLabel, which cannot hold the input focus"};
    QTest::newRow("FocusControl not a name") << OneControl("TLabel", R"("FocusControl": 4)")
                                             << QStringList{"property \"FocusControl\"", "expected a string"};
    QTest::newRow("FocusControl of a button") << OneControl("TButton", R"("FocusControl": "Control1")")
                                              << QStringList{"unknown property of TButton"};
    QTest::newRow("unknown event") << OneControl("TLabel", "", R"("OnClick": "Clicked")")
                                   << QStringList{"event \"OnClick\"", "unknown event"};
    QTest::newRow("missing handler") << OneControl("TButton", "", R"("OnClick": "Button1Click")")
                                     << QStringList{"event \"OnClick\"", "no handler \"Button1Click\""};
    QTest::newRow("handler without sender") << OneControl("TButton", "", R"("OnClick": "TakesNothing")")
                                            << QStringList{"TakesNothing", "does not fit", "TObject* Sender"};
    QTest::newRow("handler returning a value") << OneControl("TButton", "", R"("OnClick": "ReturnsValue")")
                                               << QStringList{"ReturnsValue", "does not fit"};
    QTest::newRow("notify handler for a key press")
        << OneControl("TListBox", "", R"("OnKeyPress": "Clicked")")
        << QStringList{"Clicked", "char16_t& Key"};
    QTest::newRow("duplicate name") << QByteArray(R"({"class": "TestForm", "name": "Form1", "controls": [
             {"kind": "TLabel", "name": "A"}, {"kind": "TButton", "name": "A"}]})")
                                    << QStringList{"controls[1] \"A\"", "second control of this name"};
    QTest::newRow("unknown control key")
        << QByteArray(
               R"({"class": "TestForm", "name": "Form1", "controls": [{"kind": "TLabel", "name": "A", "caption": "x"}]})")
        << QStringList{"controls[0]", "unknown key \"caption\""};
    QTest::newRow("name starting with a digit")
        << QByteArray(
               R"({"class": "TestForm", "name": "Form1", "controls": [{"kind": "TLabel", "name": "1A"}]})")
        << QStringList{"controls[0] \"1A\"", "identifier"};
    QTest::newRow("name with a space")
        << QByteArray(
               R"({"class": "TestForm", "name": "Form1", "controls": [{"kind": "TLabel", "name": "A 1"}]})")
        << QStringList{"\"A 1\"", "identifier"};
    QTest::newRow("name ending in a newline")
        << QByteArray(
               R"({"class": "TestForm", "name": "Form1", "controls": [{"kind": "TLabel", "name": "A\n"}]})")
        << QStringList{"identifier"};
    QTest::newRow("name with a Cyrillic letter")
        << QByteArray(
               R"({"class": "TestForm", "name": "Form1", "controls": [{"kind": "TLabel", "name": "Метка1"}]})")
        << QStringList{"identifier"};
    QTest::newRow("duplicate tab order") << QByteArray(R"({"class": "TestForm", "name": "Form1", "controls": [
             {"kind": "TButton", "name": "A", "properties": {"TabOrder": 0}},
             {"kind": "TButton", "name": "B", "properties": {"TabOrder": 0}}]})")
                                         << QStringList{"\"B\"", "TabOrder 0 is given twice"};
    QTest::newRow("unknown window property")
        << QByteArray(R"({"class": "TestForm", "name": "Form1", "properties": {"BorderStyle": "bsNone"}})")
        << QStringList{"window property \"BorderStyle\"", "unknown property"};
    QTest::newRow("other density")
        << QByteArray(R"({"class": "TestForm", "name": "Form1", "properties": {"PixelsPerInch": 120}})")
        << QStringList{"window property \"PixelsPerInch\": PixelsPerInch must be 96, the layout basis"};
    QTest::newRow("other text height")
        << QByteArray(R"({"class": "TestForm", "name": "Form1", "properties": {"TextHeight": 16}})")
        << QStringList{"window property \"TextHeight\": TextHeight must be 13, the layout basis"};
    QTest::newRow("unknown font style")
        << QByteArray(
               R"({"class": "TestForm", "name": "Form1", "properties": {"Font": {"Style": ["fsWide"]}}})")
        << QStringList{"Font", "Style", "fsWide"};
    QTest::newRow("unknown window event")
        << QByteArray(R"({"class": "TestForm", "name": "Form1", "events": {"OnPaint": "Clicked"}})")
        << QStringList{"window, event \"OnPaint\"", "unknown event"};
  }
  void brokenDescriptions() {
    QFETCH(QByteArray, description);
    QFETCH(QStringList, mentions);
    const QString message = LoadError(description);
    QVERIFY2(!message.isEmpty(), "the description was accepted");
    QVERIFY2(message.contains(QLatin1String("form TestForm")) || message.contains(QLatin1String("TestForm")),
             qPrintable(message));
    for (const QString& mention : mentions) QVERIFY2(message.contains(mention), qPrintable(message));
  }

  void kindTheFormDoesNotBuild() {
    // A program's form builds only its description's kinds; any other stops the start with the place.
    class BuildsLabelsOnly : public TestForm {
     public:
      TControl* CreateControl(const QString& kind) override {
        return kind == QLatin1String("TLabel") ? new TLabel(this) : nullptr;
      }
    };
    BuildsLabelsOnly labels;
    ApplyFormDescription(labels, OneControl("TLabel", ""), QStringLiteral("labels.json"));
    try {
      BuildsLabelsOnly list;
      ApplyFormDescription(list, OneControl("TListBox", ""), QStringLiteral("list.json"));
      QFAIL("loaded");
    } catch (const FormDescriptionError& error) {
      QVERIFY2(
          QString::fromUtf8(error.what())
              .contains(QLatin1String("list.json: form TestForm, controls[0] \"Control1\": TestForm does "
                                      "not build controls of kind TListBox")),
          error.what());
    }
  }

  void typedLookupNamesTheControl() {
    // The form class asks for controls the description lacks or gives as another kind.
    class NeedsControls : public TestForm {
     public:
      void FindControls() override { Control<TListBox>(wanted); }
      const char* wanted = "Missing";
    };
    NeedsControls missing;
    QVERIFY_THROWS_EXCEPTION(FormDescriptionError, LoadForm(missing));
    try {
      NeedsControls wrongKind;
      wrongKind.wanted = "AutoLabel";
      LoadForm(wrongKind);
      QFAIL("loaded");
    } catch (const FormDescriptionError& error) {
      QVERIFY2(QString::fromUtf8(error.what())
                   .contains(QLatin1String("\"AutoLabel\" is a TLabel, not a TListBox")),
               error.what());
    }
  }
};

QTEST_MAIN(FormLoaderTest)
#include "form_loader_test.moc"
