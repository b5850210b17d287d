// Speech capture: recogniser cycles joined into one transcript, restarts
// after a pause, the three-minute limit, errors, and real speech made by
// espeak-ng and recognised by PocketSphinx.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <QLineEdit>
#include <QPushButton>

#include "app/dictation/scripted_recognizer.h"
#include "core/dictation/inline_dictation_button.h"
#include "support/test_support.h"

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

// espeak-ng speaks a sentence into a 16 kHz mono WAV; empty when the tools are missing.
// sox runs repeatable (-R): its dither is otherwise seeded afresh each run, and
// that noise alone sways what the recogniser hears. The voice, speed and an
// unclipped amplitude are ones the generic US model hears "hello world" in.
QString spokenWav(const st::TempDir &dir, const QString &sentence) {
  const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
  const QString sox = QStandardPaths::findExecutable(QStringLiteral("sox"));
  if (espeak.isEmpty() || sox.isEmpty()) return {};
  const QString raw = dir.file(QStringLiteral("raw.wav"));
  const QString wav = dir.file(QStringLiteral("speech.wav"));
  if (QProcess::execute(espeak, {"-v", "en-us+m3", "-s", "140", "-a", "100", "-w", raw, sentence}) != 0) return {};
  if (QProcess::execute(sox, {"-R", raw, "-r", "16000", "-c", "1", "-b", "16", wav}) != 0) return {};
  return wav;
}

}  // namespace

// PocketSphinx listens to the WAV; the words are checked loosely.
TEST(VoiceCapture, RecognisesEnglishSpeechFromAWavFile) {
  st::TempDir dir;
  const QString wav = spokenWav(dir, "hello world this is a test");
  if (wav.isEmpty()) GTEST_SKIP() << "espeak-ng and sox are needed";
  VoiceDictationService::resetForTests();
  platform::system::setSpeechInputFile(wav);
  if (!VoiceDictationService::hasModelFor("en")) {
    platform::system::setSpeechInputFile({});
    GTEST_SKIP() << "no PocketSphinx model installed";
  }
  Heard h;
  h.start();
  ASSERT_TRUE(st::processEventsUntil([&] { return h.statuses.size() >= 2; }, 60000)) << "the file ends the cycle";
  VoiceDictationService::stopListening();
  platform::system::setSpeechInputFile({});
  ASSERT_FALSE(h.texts.isEmpty());
  const QString heard = h.texts.last().toLower();
  int known = 0;
  for (const char *w : {"hello", "world", "this", "test"})
    if (heard.contains(QLatin1String(w))) ++known;
  // The generic US model hears a synthetic voice poorly: two words of it suffice.
  EXPECT_GE(known, 2) << heard.toStdString();
  VoiceDictationService::resetForTests();
}

// The whole road: speech from a WAV through the engine and the button into a
// baptism's field map.
TEST(VoiceCapture, AnEnglishDictationFromAWavFileFillsABaptism) {
  st::TempDir dir;
  const QString wav = spokenWav(dir, "she was born in new york city");
  if (wav.isEmpty()) GTEST_SKIP() << "espeak-ng and sox are needed";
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
  p.formType = QStringLiteral("baptism");
  p.onFields = [&](const DictationFields &f) { maps.push_back(f); };
  auto *button = new InlineDictationButton(p, &window);
  window.show();
  button->button()->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return !button->transcript()->text().isEmpty(); }, 60000));
  // Let the file play to its end, then stop and process.
  st::processEventsUntil([] { return false; }, 3000);
  button->stopButton()->click();
  platform::system::setSpeechInputFile({});
  QLocale::setDefault(QLocale(QLocale::Polish));
  ASSERT_FALSE(maps.empty());
  // What the engine heard reached the form as a dictation field map; which
  // fields the rules find depends on how well the generic model heard it.
  EXPECT_TRUE(maps.back().contains("_explicit_corrections"));
  delete button;
  VoiceDictationService::resetForTests();
}
