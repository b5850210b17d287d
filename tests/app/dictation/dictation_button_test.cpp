// The dictation button as a user meets it: start, live partial results,
// the countdown, Escape, stop and process, the result panel and undo, on a
// fake clock and a scripted recogniser; its look rendered to PNG.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "support/widget_input.h"
#include <QVBoxLayout>

#include "app/dictation/scripted_recognizer.h"
#include "core/config/settings.h"
#include "core/registers/ui/ai_field_highlight.h"
#include "features/dictation/data/dictation_model_client.h"
#include "features/dictation/domain/dictation_parser_service.h"
#include "features/dictation/presentation/inline_dictation_button.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "support/render_file.h"
#include "support/test_support.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {

// Stores the model's answer callbacks instead of calling them, so a parse stays open until the
// test calls an entry of answers itself. Calls to both services land in the same list in call
// order, and the request is ignored, since these tests only steer when an answer arrives.
struct ButtonHeldModels : DictationModelClient {
  std::vector<Answer> answers;
  void callGemini(const DictationModelRequest &, Answer a) override { answers.push_back(std::move(a)); }
  void callOpenRouter(const DictationModelRequest &, Answer a) override { answers.push_back(std::move(a)); }
};

// One button in a real window, with what it reports to its owner recorded: each field map in maps,
// the undo calls counted in undos. Both callbacks capture this, so a harness must stay where it
// was built and not be copied or moved. The raw button pointer needs no delete, as the window is
// its Qt parent and destroys it.
struct ButtonHarness {
  QWidget window;
  InlineDictationButton *button = nullptr;
  std::vector<DictationFields> maps;
  int undos = 0;
  explicit ButtonHarness(const QString &type = QStringLiteral("baptism")) {
    auto *layout = new QVBoxLayout(&window);
    InlineDictationButton::Params p;
    p.formType = type;
    p.onFields = [this](const DictationFields &f) { maps.push_back(f); };
    p.onUndo = [this] { ++undos; };
    p.label = QStringLiteral("Dyktuj treść aktu");
    button = new InlineDictationButton(p, &window);
    layout->addWidget(button);
    window.resize(640, 260);
    // A child widget reports isVisible() only when its window is shown too; without this the
    // visibility checks in the tests would be false throughout.
    window.show();
  }
  // Text of the notification now showing, or an empty string when there is none, so a missing
  // toast fails a comparison instead of reading through an empty value.
  QString toast() const {
    const auto n = SarvelToast::activeNotification().value();
    return n ? n->message : QString();
  }
};

// Sets the default locale for one scope. The destructor goes to Polish, a fixed choice and not the
// locale found before, so a test without a Locale of its own, such as the typed one below, can
// expect Polish texts.
struct Locale {
  explicit Locale(QLocale::Language l) { QLocale::setDefault(QLocale(l)); }
  ~Locale() { QLocale::setDefault(QLocale(QLocale::Polish)); }
};

// Saves a picture below the test program's own directory, so the working directory does not
// matter. mkpath also succeeds when the directory exists already, and a failed save marks the test
// as failed but lets it run on.
void renderTo(QWidget &w, const QString &name) {
  const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/png/dictation");
  QDir().mkpath(dir);
  EXPECT_TRUE(sarvel::test::saveWidgetRender(&w, dir + QLatin1Char('/') + name));
}

}  // namespace

TEST(InlineDictationButton, CaptionsByFormTypeAndLanguage) {
  struct Case {
    // An empty label or the bare "Dyktuj" gives the caption of the form type in the asked
    // language: marriage with "it" becomes "Detta atto di matrimonio". A label of its own, like
    // "Mów", is kept even when the language is "en", and an unknown type falls back to the general
    // caption.
    const char *type, *label, *lang, *expected;
  } cases[] = {
      {"baptism", "Dyktuj treść aktu chrztu", "pl", "Dyktuj treść aktu chrztu"},
      {"funeral", "", "en", "Dictate funeral record"},
      {"marriage", "Dyktuj", "it", "Detta atto di matrimonio"},
      {"intention", "Dyktuj", "pl", "Dyktuj intencję mszalną"},
      {"offering", "", "fr", "Dicter l'offrande ou don"},
      {"parishioner", "Dyktuj dane członka rodziny", "pl", "Dyktuj dane członka rodziny"},
      {"parishioner", "", "en", "Dictate family member details"},
      {"first_communion", "", "pl", "Dyktuj treść aktu I Komunii Świętej"},
      {"unknown", "", "pl", "Dyktuj treść aktu"},
      {"family", "", "en", "Dictate family or person profile"},
      {"baptism", "Mów", "en", "Mów"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(InlineDictationButton::labelFor(c.type, QString::fromUtf8(c.label), c.lang), QString::fromUtf8(c.expected))
        << c.type;
  // Whole seconds as two-digit minutes and seconds: 180 is 3 * 60 + 0, 59 stays below a minute.
  EXPECT_EQ(InlineDictationButton::formatTimer(180), "03:00");
  EXPECT_EQ(InlineDictationButton::formatTimer(59), "00:59");
}

TEST(InlineDictationButton, SpeechFillsTheFormLiveThenStopsAtTheCountdown) {
  Locale english(QLocale::English);
  // The fake clock and the scripted recogniser stand before the harness is built, so the button
  // works with them from its first call.
  st::VirtualTime time;
  st::ScriptedSpeech speech;
  ButtonHarness h;
  EXPECT_FALSE(h.button->typesInstead());
  EXPECT_TRUE(h.button->button()->toolTip().isEmpty());
  h.button->button()->click();
  EXPECT_TRUE(h.button->isListening());
  EXPECT_FALSE(h.button->button()->isVisible());
  EXPECT_TRUE(h.button->stopButton()->isVisible());
  EXPECT_EQ(h.button->remaining()->text(), "Remaining: 03:00");
  speech.recognizer->hear("baptism of John Smith");
  EXPECT_EQ(h.button->transcript()->text(), "baptism of John Smith");
  // Fatal on failure, because the next check indexes maps[0].
  ASSERT_EQ(h.maps.size(), 1u) << "the rules' map at once";
  EXPECT_EQ(h.maps[0].value("first_name").toString(), "John");
  speech.recognizer->hear("baptism of John");  // a late, shorter partial
  EXPECT_EQ(h.button->transcript()->text(), "baptism of John Smith");
  // 180 - 5 = 175 seconds remain, which is 2 * 60 + 55.
  time.advance(5000);
  EXPECT_EQ(h.button->remaining()->text(), "Remaining: 02:55");
  renderTo(h.window, "button_listening.png");
  // 5 + 174 = 179 seconds have now passed, so one is left and listening goes on; the further
  // second below ends it without a click on stop.
  time.advance(174000);
  EXPECT_TRUE(h.button->isListening()) << "one second shows";
  time.advance(1000);
  EXPECT_FALSE(h.button->isListening()) << "ended at the tick where one second remained";
  EXPECT_FALSE(speech.recognizer->isListening());
  // One map came from the live partial, and the stop adds an instant and a final one, hence at
  // least three.
  ASSERT_GE(h.maps.size(), 3u) << "instant and final maps of the stop";
  EXPECT_TRUE(h.button->resultText()->isVisible());
  // The number shown is the size of the last map, so alternative keys for the same value count as
  // well.
  EXPECT_EQ(h.button->resultText()->text(),
            QStringLiteral("Populated %1 fields from dictation").arg(h.maps.back().size()));
  renderTo(h.window, "button_result.png");
  // Undo tells the owner once through onUndo, hides the result line and shows a toast. The harness
  // only counts the call; putting old form values back is up to the real owner.
  h.button->undoButton()->click();
  EXPECT_EQ(h.undos, 1);
  EXPECT_FALSE(h.button->resultText()->isVisible());
  EXPECT_EQ(h.toast(), "Dictated form fields population undone.");
  // The notification is reached through static functions and does not belong to this harness, so
  // it is taken down before another test reads toast().
  SarvelToast::dismiss();
}

TEST(InlineDictationButton, EscapeCancelsNothingSpokenWarnsAndStaleFinalsAreDropped) {
  Locale english(QLocale::English);
  st::VirtualTime time;
  st::ScriptedSpeech speech;
  auto held = std::make_shared<ButtonHeldModels>();
  // The model client is set for the whole process, so the one in place is kept and put back at the
  // end.
  const auto previous = DictationParserService::modelClient();
  DictationParserService::setModelClient(held);
  // With no key set the parser asks no model, and there would be no held answer to deliver late.
  qputenv("GEMINI_API_KEY", "k");
  ButtonHarness h;
  // Escape while idle changes nothing; while listening it cancels.
  TestInput::keyClick(&h.window, Qt::Key_Escape);
  EXPECT_FALSE(h.button->isListening());
  h.button->startListening();
  speech.recognizer->hear("John Smith");
  // Escape goes to the transcript field this time, not to the window. The spoken name is thrown
  // away: no processing starts and the line is empty again.
  TestInput::keyClick(h.button->transcript(), Qt::Key_Escape);
  EXPECT_FALSE(h.button->isListening());
  EXPECT_FALSE(h.button->isProcessing());
  EXPECT_TRUE(h.button->transcript()->text().isEmpty());
  // A stop with nothing heard.
  h.button->startListening();
  h.button->stopButton()->click();
  EXPECT_EQ(h.toast(), "No voice detected. Please try dictating again.");
  SarvelToast::dismiss();
  // Two fields and the corrections: the instant line counts three entries.
  h.maps.clear();
  h.button->startListening();
  speech.recognizer->hear("offering 50 from Anna");
  h.button->stopButton()->click();
  EXPECT_TRUE(h.button->isProcessing());
  EXPECT_TRUE(h.button->status()->text().startsWith(QStringLiteral("⚡ Instantly populated ")));
  // One answer for the whole test so far: neither the cancelled dictation nor the one without
  // speech asked the model.
  ASSERT_EQ(held->answers.size(), 1u);
  // A new dictation starts before the model answers: that answer is stale.
  h.button->startListening();
  // Counted after the new start, so only a map caused by the old answer could change the number.
  const std::size_t before = h.maps.size();
  held->answers[0](QVariantMap{{"first_name", "Late"}});
  EXPECT_EQ(h.maps.size(), before) << "the earlier parse's final map does not reach the form";
  EXPECT_TRUE(h.button->isListening());
  // Ends the running dictation before the key and the model client it might use are taken back.
  h.button->cancelListening();
  qunsetenv("GEMINI_API_KEY");
  DictationParserService::setModelClient(previous);
}

TEST(InlineDictationButton, TypedTextStandsInWhereNoSpeechModelExists) {
  st::VirtualTime time;
  st::ScriptedSpeech speech;  // US English only; the interface speaks Polish
  // No English locale is set here, so the button looks for Polish speech, finds only English and
  // switches to typing.
  ButtonHarness h;
  EXPECT_TRUE(h.button->typesInstead());
  EXPECT_TRUE(h.button->button()->toolTip().contains(QStringLiteral("Brak modelu mowy")));
  h.button->button()->click();
  EXPECT_FALSE(speech.recognizer->isListening()) << "the microphone is not used";
  // Each key changes the transcript, and the changed text is parsed as a spoken partial would be;
  // only the last map matters, as the earlier ones saw half the number.
  TestInput::keyClicks(h.button->transcript(), QStringLiteral("numer aktu 7/2024"));
  ASSERT_FALSE(h.maps.empty()) << "typing fills the form live";
  EXPECT_EQ(h.maps.back().value("act_number").toString(), "7/2024");
  // Return ends a typed dictation as the stop button ends a spoken one, and the final map must
  // still hold the typed number.
  TestInput::keyClick(h.button->transcript(), Qt::Key_Return);
  EXPECT_FALSE(h.button->isListening());
  EXPECT_EQ(h.maps.back().value("act_number").toString(), "7/2024");
  EXPECT_EQ(h.button->resultText()->text(), QStringLiteral("Uzupełniono %1 pól z dyktowania").arg(h.maps.back().size()));
}
