// The random-event run of one program (the one its <program>/tests/random_events.cpp names). The seed is new
// on every run and printed; RANDOM_EVENTS_SEED replays a run, RANDOM_EVENTS_COUNT sets how many events it
// sends.

#include <QRegularExpression>
#include <QTest>
#include <random>

#include "app_shell/testing/window_test.h"
#include "tests/random_events/random_run.h"

namespace {

constexpr int kDefaultEvents = 3000;

std::uint64_t Seed() {
  bool given = false;
  const std::uint64_t seed = qEnvironmentVariable("RANDOM_EVENTS_SEED").toULongLong(&given);
  if (given) return seed;
  std::random_device device;
  return std::uint64_t{device()} << 32 | device();
}

// The offscreen platform says this each time it shows a message box: nothing of ours.
const QString kPlatformNote = QStringLiteral("This plugin does not support propagateSizeHints()");
QtMessageHandler testLogHandler = nullptr;

void LeaveOutThePlatformNote(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message != kPlatformNote) testLogHandler(type, context, message);
}

int EventCount() {
  bool given = false;
  const int count = qEnvironmentVariableIntValue("RANDOM_EVENTS_COUNT", &given);
  return given ? count : kDefaultEvents;
}

}  // namespace

class RandomEventsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    app_shell::testing::PrepareDesktop();
    testLogHandler = qInstallMessageHandler(LeaveOutThePlatformNote);
  }

  void windowKeepsToItsRules() {
    // Whatever Qt warns of while the run goes on fails it, such as a focus or a geometry that Qt refuses.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    const random_events::Program program = random_events::ProgramUnderTest();
    const std::uint64_t seed = Seed();
    const int events = EventCount();
    qInfo("%s: %d random events, RANDOM_EVENTS_SEED=%llu", program.name, events,
          static_cast<unsigned long long>(seed));
    const QString failure = random_events::RunRandomEvents(program, seed, events);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
  }
};

QTEST_MAIN(RandomEventsTest)
#include "random_events_test.moc"
