// Speech capture: recogniser cycles joined into one transcript, restarts
// after a pause, the three-minute limit, errors, no microphone, a stop that
// keeps the last words, and real speech: recordings of PocketSphinx's own
// test data (whose words are known) recognised by PocketSphinx.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <QLineEdit>
#include <QPushButton>

#include "app/dictation/scripted_recognizer.h"
#include "features/dictation/presentation/inline_dictation_button.h"
#include "features/dictation/domain/dictation_parser_service.h"
#include "support/test_support.h"
#include <QCoreApplication>
#include "support/widget_input.h"
#include "support/render_file.h"
#include "core/widgets/feedback/sarvel_toast.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {

struct Heard {
  QStringList texts;
  QStringList statuses;
  QStringList errors;
  void start(const std::optional<QString> &lang = QStringLiteral("en")) {
    VoiceDictationService::startListening([this](const QString &t) { texts << t; },
                                          [this](const QString &s) { statuses << s; },
                                          [this](const QString &e) { errors << e; }, lang);
  }
};

}  // namespace

TEST(VoiceCapture, JoinsCyclesAndUtterancesIntoOneTranscript) {
  st::VirtualTime time;
  st::ScriptedSpeech speech;
  Heard h;
  h.start();
  auto &r = *speech.recognizer;
  EXPECT_EQ(h.statuses, QStringList({"listening"}));
  EXPECT_EQ(r.lastLocale, "en-US");
  EXPECT_EQ(r.lastOptions.pauseForMs, 45000);
  EXPECT_EQ(r.lastOptions.listenForMs, 180000);
  r.hear("jan");
  r.hear("jan kowalski");
  r.hear("urodzony");  // shorter, not a prefix: a new utterance
  EXPECT_EQ(h.texts.last(), "jan kowalski urodzony");
  const int before = h.texts.size();
  r.hear("urod");  // the hypothesis shrinks: not reported
  EXPECT_EQ(h.texts.size(), before);
  r.hear("urodzony", true);
  // 45 s of silence end the cycle; the transcript stays and a new cycle starts 150 ms later.
  r.endCycle("notListening");
  EXPECT_EQ(r.listens, 1);
  time.advance(149);
  EXPECT_EQ(r.listens, 1);
  time.advance(1);
  EXPECT_EQ(r.listens, 2);
  r.hear("piątego marca", true);
  EXPECT_EQ(h.texts.last(), QStringLiteral("jan kowalski urodzony piątego marca"));
  const int emitted = h.texts.size();
  VoiceDictationService::stopListening();
  EXPECT_EQ(h.texts.size(), emitted + 1) << "the final text once more";
  EXPECT_EQ(h.texts.last(), QStringLiteral("jan kowalski urodzony piątego marca"));
  EXPECT_EQ(h.statuses.last(), "stopped");
  time.advance(1000);
  EXPECT_EQ(r.listens, 2) << "no restart after a stop";
}

TEST(VoiceCapture, StopsAtTheLimitRetriesAFailingRecogniserAndReportsErrors) {
  st::VirtualTime time;
  {
    st::ScriptedSpeech speech;
    Heard h;
    h.start();
    speech.recognizer->hear("one two", true);
    speech.recognizer->onError("error_no_match", false);  // ends the cycle quietly
    EXPECT_TRUE(h.errors.isEmpty());
    time.advance(179999 - 0);
    EXPECT_FALSE(h.statuses.contains("stopped"));
    time.advance(1);
    EXPECT_EQ(h.statuses.last(), "stopped") << "three minutes";
    EXPECT_EQ(h.texts.last(), "one two");
  }
  {
    st::ScriptedSpeech speech([](st::ScriptedRecognizer &r) { r.failListen = true; });
    Heard h;
    h.start();
    EXPECT_EQ(speech.recognizer->listens, 1);
    time.advance(450);
    EXPECT_EQ(speech.recognizer->listens, 4) << "a failing recogniser is retried every 150 ms";
    VoiceDictationService::stopListening();
    EXPECT_TRUE(h.texts.isEmpty()) << "nothing heard, nothing emitted";
    EXPECT_EQ(h.statuses, QStringList({"stopped"}));
  }
  {
    st::ScriptedSpeech speech;
    Heard h;
    h.start();
    speech.recognizer->onError("error_permission_denied", true);
    EXPECT_EQ(h.errors.value(0), QStringLiteral("Brak uprawnień do mikrofonu. Zezwól aplikacji Sarvel na dostęp do "
                                                "mikrofonu w ustawieniach systemowych."));
    EXPECT_EQ(h.statuses.last(), "stopped");
    time.advance(1000);
    EXPECT_EQ(speech.recognizer->listens, 1);
  }
  {
    st::ScriptedSpeech speech([](st::ScriptedRecognizer &r) { r.available = false; });
    Heard h;
    h.start();
    EXPECT_EQ(h.errors.value(0), QStringLiteral("Rozpoznawanie mowy nie jest dostępne na tym urządzeniu lub brak "
                                                "uprawnień do mikrofonu."));
    EXPECT_EQ(h.statuses, QStringList({"stopped"}));
  }
}

TEST(VoiceCapture, ChoosesTheLocaleByCodeOrName) {
  st::VirtualTime time;
  struct Case {
    std::optional<QString> lang;
    std::vector<platform::system::SpeechLocale> installed;
    const char *expected;
  } cases[] = {
      {QStringLiteral("it"), {{"it-IT", "Italiano"}, {"en-US", "English"}}, "it-IT"},
      {QStringLiteral("it"), {{"en-US", "English"}}, "it_IT"},
      {std::nullopt, {{"xx", "Polski (Polska)"}}, "xx"},
      {QStringLiteral("fr"), {}, "fr_FR"},
  };
  for (const auto &c : cases) {
    st::ScriptedSpeech speech([&](st::ScriptedRecognizer &r) { r.installed = c.installed; });
    Heard h;
    h.start(c.lang);
    EXPECT_EQ(speech.recognizer->lastLocale, QString::fromLatin1(c.expected));
    VoiceDictationService::stopListening();
  }
}

namespace {

// A recording of PocketSphinx's test data (16 kHz mono), empty when the package is missing.
QString recording(const char *name) {
  const QString path = QStringLiteral("/usr/share/pocketsphinx/test/data/librivox/") + QLatin1String(name) + ".wav";
  return QFile::exists(path) ? path : QString();
}

// What PocketSphinx hears of a recording, through the capture service.
QString heardFrom(const QString &wav) {
  VoiceDictationService::resetForTests();
  platform::system::setSpeechInputFile(wav);
  Heard h;
  h.start();
  st::processEventsUntil([&] { return h.statuses.size() >= 2; }, 60000);
  VoiceDictationService::stopListening();
  platform::system::setSpeechInputFile({});
  VoiceDictationService::resetForTests();
  return h.texts.isEmpty() ? QString() : h.texts.last();
}

}  // namespace

// Read speech whose words are known: the recogniser hears them (as the
// generic US model does, a word or two misheard, which the test data's own
// match file shows too).
TEST(VoiceCapture, RecognisesTheWordsOfKnownRecordings) {
  const QString young = recording("sense_and_sensibility_01_austen_64kb-0880");
  const QString married = recording("sense_and_sensibility_01_austen_64kb-0920");
  if (young.isEmpty() || married.isEmpty()) GTEST_SKIP() << "pocketsphinx-testdata is needed";
  platform::system::setSpeechInputFile(young);
  if (!VoiceDictationService::hasModelFor("en")) {
    platform::system::setSpeechInputFile({});
    GTEST_SKIP() << "no PocketSphinx model installed";
  }
  // "he was not an ill disposed young man"
  const QString first = heardFrom(young);
  EXPECT_TRUE(first.startsWith(QStringLiteral("he was not an "))) << first.toStdString();
  EXPECT_TRUE(first.endsWith(QStringLiteral(" young man"))) << first.toStdString();
  // "had he married a more amiable woman he might have been made still more respectable than he was"
  const QString second = heardFrom(married);
  EXPECT_TRUE(second.startsWith(QStringLiteral("had he married a more amiable woman he might have been made still more respectable")))
      << second.toStdString();
}

// The whole road: a recording through the engine and the button into a
// person form's fields ("and mister john dashwood had then leisure ...").
TEST(VoiceCapture, AnEnglishRecordingFillsTheFieldsItNames) {
  const QString wav = recording("sense_and_sensibility_01_austen_64kb-0870");
  if (wav.isEmpty()) GTEST_SKIP() << "pocketsphinx-testdata is needed";
  QLocale::setDefault(QLocale(QLocale::English));
  VoiceDictationService::resetForTests();
  platform::system::setSpeechInputFile(wav);
  if (!VoiceDictationService::hasModelFor("en")) {
    platform::system::setSpeechInputFile({});
    QLocale::setDefault(QLocale(QLocale::Polish));
    GTEST_SKIP() << "no PocketSphinx model installed";
  }
  QWidget window;
  std::vector<DictationFields> maps;
  InlineDictationButton::Params p;
  p.formType = QStringLiteral("person");
  p.onFields = [&](const DictationFields &f) { maps.push_back(f); };
  auto *button = new InlineDictationButton(p, &window);
  window.show();
  button->button()->click();
  // The file plays to its end (the cycle's last status), then the stop processes what was heard.
  ASSERT_TRUE(st::processEventsUntil([&] { return button->transcript()->text().contains(QStringLiteral("his power")); }, 60000))
      << button->transcript()->text().toStdString();
  const QString heard = button->transcript()->text();
  button->stopButton()->click();
  platform::system::setSpeechInputFile({});
  QLocale::setDefault(QLocale(QLocale::Polish));
  EXPECT_TRUE(heard.startsWith(QStringLiteral("and mr john "))) << heard.toStdString();
  EXPECT_TRUE(heard.contains(QStringLiteral("at leisure to consider how much there might be"))) << heard.toStdString();
  ASSERT_FALSE(maps.empty());
  EXPECT_EQ(maps.back().value("first_name").toString(), QStringLiteral("John"));
  // The surname is the word the engine heard after "john" (the generic model mishears "Dashwood").
  const QString surname = heard.section(QLatin1Char(' '), 3, 3);
  EXPECT_EQ(maps.back().value("last_name").toString().toLower(), surname);
  delete button;
  VoiceDictationService::resetForTests();
}

// A stop in the middle of an utterance: the engine hands over what it heard
// up to the stop, before stop() returns, and the capture keeps it.
TEST(VoiceCapture, AStopKeepsTheWordsOfTheUtteranceItCutsShort) {
  const QString wav = recording("sense_and_sensibility_01_austen_64kb-0870");
  if (wav.isEmpty()) GTEST_SKIP() << "pocketsphinx-testdata is needed";
  auto engine = platform::system::makePlatformSpeechRecognizer();
  if (!engine->initialize([](const QString &, bool) {}, [](const QString &) {})) GTEST_SKIP() << "no PocketSphinx model";
  platform::system::setSpeechInputFile(wav);
  QStringList partials, finals;
  platform::system::SpeechListenOptions options;
  options.localeId = QStringLiteral("en-US");
  engine->listen(options, [&](const platform::system::SpeechResult &r) { (r.finalResult ? finals : partials) << r.recognizedWords; });
  // Stopped at the first words shown: whatever the engine heard by then (the
  // cut utterance, or the whole sentence already decoded) is handed over.
  ASSERT_TRUE(st::processEventsUntil([&] { return !partials.isEmpty(); }, 60000));
  ASSERT_TRUE(finals.isEmpty());
  engine->stop();
  platform::system::setSpeechInputFile({});
  ASSERT_EQ(finals.size(), 1) << "the cut utterance's words arrive within stop()";
  EXPECT_FALSE(finals[0].trimmed().isEmpty()) << partials.last().toStdString();

  // The capture takes a final that arrives while it stops.
  st::ScriptedSpeech speech;
  speech.recognizer->finalOnStop = QStringLiteral("john smith was born");
  Heard h;
  h.start();
  speech.recognizer->hear(QStringLiteral("john smith"));
  VoiceDictationService::stopListening();
  ASSERT_FALSE(h.texts.isEmpty());
  EXPECT_EQ(h.texts.last(), QStringLiteral("john smith was born"));
}

// No microphone (no audio server): the dictation says so once, stops trying,
// and the box takes typed text that fills the form.
TEST(VoiceCapture, WithoutAMicrophoneTheUserIsToldAndTypesInstead) {
  if (!platform::system::makePlatformSpeechRecognizer()->initialize([](const QString &, bool) {}, [](const QString &) {}))
    GTEST_SKIP() << "no PocketSphinx model";
  const QByteArray previous = qgetenv("PULSE_SERVER");
  qputenv("PULSE_SERVER", "unix:/nonexistent/sarvel-no-audio");
  platform::system::setSpeechInputFile({});
  QLocale::setDefault(QLocale(QLocale::English));
  VoiceDictationService::resetForTests();
  QWidget window;
  window.resize(520, 420);
  std::vector<DictationFields> maps;
  InlineDictationButton::Params p;
  p.formType = QStringLiteral("person");
  p.onFields = [&](const DictationFields &f) { maps.push_back(f); };
  auto *button = new InlineDictationButton(p, &window);
  button->resize(500, 400);
  window.show();
  button->button()->click();
  ASSERT_TRUE(st::processEventsUntil([&] {
    const auto n = SarvelToast::activeNotification().value();
    return n && n->message.startsWith(QStringLiteral("No microphone is available"));
  }, 10000));
  EXPECT_FALSE(button->transcript()->isReadOnly()) << "the box takes typing";
  const QString png = QCoreApplication::applicationDirPath() + QStringLiteral("/png/dictation");
  QDir().mkpath(png);
  EXPECT_TRUE(st::saveWidgetRender(&window, png + QStringLiteral("/no_microphone.png")));
  TestInput::keyClicks(button->transcript(), QStringLiteral("John Smith"));
  button->stopButton()->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return !maps.empty(); }, 10000));
  EXPECT_EQ(maps.back().value("first_name").toString(), QStringLiteral("John"));
  EXPECT_EQ(maps.back().value("last_name").toString(), QStringLiteral("Smith"));
  SarvelToast::dismiss();
  delete button;
  VoiceDictationService::resetForTests();
  QLocale::setDefault(QLocale(QLocale::Polish));
  if (previous.isEmpty()) qunsetenv("PULSE_SERVER");
  else qputenv("PULSE_SERVER", previous);
}
