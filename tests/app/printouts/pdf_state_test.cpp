// The PDF state holder: copies with clear flags, the style presets, switches
// of language and style that overlap (only the last choice is kept, also
// across a new document), a failing switch, the save of a previewed document
// (refused outside preview, a cancelled dialog writing nothing, a failed
// write), the file names, and the reset at sign-out and at a parish switch.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <map>
#include <stdexcept>

#include "core/composition/feature_registry.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/printouts_contribution.h"
#include "core/parish/current_parish_provider.h"
#include "core/utils/file_dialogs.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "support/test_support.h"

using namespace sarvel;
namespace st = sarvel::test;
using platform::state::ProviderContainer;

namespace {

// The id also goes into the display name: "p1" gives "Parafia p1". Passing another id therefore
// yields a different parish, which the last test uses as a parish switch.
std::optional<CurrentParishInfo> stateTestParish(const QString &id) {
  return CurrentParishInfo{id, QStringLiteral("Parafia ") + id, std::nullopt, std::nullopt};
}

// Replaces the file dialogs with a preset answer and a record of the names suggested, so a test
// can tell a dialog that was cancelled from one that was not asked at all.
class StateTestDialogs : public FileDialogs {
 public:
  // Without a value it plays a cancelled dialog. A set value stays in force for later requests
  // until the test changes it.
  std::optional<QString> answer;
  QStringList asked;
  QCoro::Task<std::optional<QString>> pickOpenFile(QStringList) override { co_return std::nullopt; }
  QCoro::Task<std::optional<QString>> pickSavePath(QString name, QString, QStringList) override {
    asked << name;
    co_return std::optional<QString>(answer);
  }
};

// A document that is its language and style, laid out after the given wait.
struct StateTestDocument {
  // Wait per language in milliseconds; callback() uses 10 for a language that has no entry.
  std::map<QString, int> delayMs;
  QStringList asked;
  bool fail = false;
  // The lambda holds this, so the document has to outlive each layout still waiting in the event
  // loop. Its bytes name what was drawn: Latin in the minimalist style gives "la/minimalist".
  PdfDocumentCallback callback() {
    return [this](PrintDocumentContext c) -> QCoro::Task<QByteArray> {
      const QString key = c.language + QLatin1Char('/') + pdfStyleTypeName(c.style.type);
      // Recorded before the wait, so the list counts layouts that were started, including those
      // whose result is dropped later.
      asked << key;
      // count() comes first because operator[] would insert a zero entry for an unlisted language,
      // and that language would lose its 10 ms default.
      const int wait = delayMs.count(c.language) ? delayMs[c.language] : 10;
      co_await platform::system::delay(wait);
      // Read only after the wait, so the failure comes out of a suspended coroutine, as a late
      // error would, and the flag's value at that moment decides.
      if (fail) throw std::runtime_error("brak czcionki");
      co_return key.toUtf8();
    };
  }
};

class PdfStateTest : public ::testing::Test {
 protected:
  // Declared before the container, whose override reads it through this. Members are destroyed in
  // reverse order, so the provider outlives the container.
  const platform::state::StateProvider<std::optional<CurrentParishInfo>> parish{"stateTestParish", stateTestParish("p1")};
  ProviderContainer container{{currentParishProvider.overrideWith(
      [this](const platform::state::Ref &ref) { return ref.watch(parish); })}};
  StateTestDialogs dialogs;
  void SetUp() override { FileDialogs::setInstance(&dialogs); }
  // The instance is static and points at a member of this fixture, so it is cleared before the
  // fixture is destroyed.
  void TearDown() override { FileDialogs::setInstance(nullptr); }
  PdfGeneratorNotifier &pdf() { return container.notifier(pdfGeneratorNotifierProvider); }
  PdfGeneratorState state() { return container.read(pdfGeneratorNotifierProvider); }
  // True for success, error and idle alike, so it tells that a run has ended, not how. It also
  // holds before a run starts, which is why its user below checks the number of started layouts
  // too.
  bool settled() { return state().status != PdfGenerationStatus::generating; }
};

}  // namespace

TEST(PdfStateValues, CopyWithClearFlagsStatusTextsAndStylePresets) {
  PdfGeneratorState s;
  EXPECT_EQ(s.selectedStyle, PdfStyle::modern());
  EXPECT_FALSE(s.isPreviewMode);
  EXPECT_EQ(s.documentLanguage, "pl");
  s = s.copyWith({.pdfBytes = QByteArray("x"), .errorMessage = QStringLiteral("e"), .generatedFilePath = QStringLiteral("/a"),
                  .progress = 0.5, .progressMessage = QStringLiteral("m")});
  // Only the title is given, so the bytes and the error have to carry over from s.
  const PdfGeneratorState kept = s.copyWith({.title = QStringLiteral("T")});
  EXPECT_EQ(kept.pdfBytes, "x");
  EXPECT_EQ(kept.errorMessage, QStringLiteral("e"));
  EXPECT_EQ(kept.title, "T");
  // A clear flag wins over a value given for the same field.
  const PdfGeneratorState cleared =
      s.copyWith({.pdfBytes = QByteArray("y"), .errorMessage = QStringLiteral("f"), .clearBytes = true,
                  .clearErrorMessage = true, .clearGeneratedFilePath = true, .clearProgress = true,
                  .clearProgressMessage = true});
  EXPECT_TRUE(cleared.pdfBytes.isEmpty());
  // Tests presence, not value: a progress of 0.0 would still count as set and fail this line.
  EXPECT_FALSE(cleared.errorMessage || cleared.generatedFilePath || cleared.progress);
  EXPECT_TRUE(cleared.progressMessage.isEmpty());
  EXPECT_EQ(pdfGenerationStatusText(PdfGenerationStatus::generating), "PdfGenerationStatus.generating");

  struct Case {
    const char *text;
    PdfStyleType type;
  };
  // English and Polish names are both accepted and upper case is no obstacle. An unknown name such
  // as "gotycki" falls back to modern instead of failing.
  for (const Case &c : {Case{"classic", PdfStyleType::classic}, Case{"KLASYCZNY", PdfStyleType::classic},
                        Case{"Minimalistyczny", PdfStyleType::minimalist}, Case{"nowoczesny", PdfStyleType::modern},
                        Case{"gotycki", PdfStyleType::modern}, Case{"", PdfStyleType::modern}})
    EXPECT_EQ(PdfStyle::fromString(c.text).type, c.type) << c.text;
  EXPECT_EQ(PdfStyle::classic().marginLeft, 25);
  EXPECT_EQ(PdfStyle::minimalist().primaryColor, "#000000");
  EXPECT_NE(PdfStyle::classic(), PdfStyle::modern());
  EXPECT_NE(qHash(PdfStyle::classic()), qHash(PdfStyle::modern()));
  // This text carries the type's name as a prefix, unlike pdfStyleTypeName(), whose bare name
  // appears in the keys of StateTestDocument.
  EXPECT_EQ(pdfStyleTypeText(PdfStyleType::classic), "PdfStyleType.classic");
}

TEST(PdfStateValues, FileNamesComeFromTheSlugAndTheDateStamp) {
  const QDate day(2024, 3, 5);
  struct Case {
    std::optional<QString> title;
    const char *expected;
  };
  // The stem is a fixed one picked by the kind of book, not a slug of the title: "Lista Chrztów"
  // gives "ksiega_chrztow" although it starts with another word. A title that matches no kind, or
  // no title, gives "dokument".
  const std::vector<Case> books = {
      {QStringLiteral("Księga Małżeństw"), "ksiega_malzenstw_2024-03-05"},
      {QStringLiteral("Lista Chrztów"), "ksiega_chrztow_2024-03-05"},
      {QStringLiteral("księga bierzmowania"), "ksiega_bierzmowania_2024-03-05"},
      {QStringLiteral("Księga Pogrzebów"), "ksiega_pogrzebow_2024-03-05"},
      {QStringLiteral("Księga ochrzczonych"), "dokument_2024-03-05"},
      {std::nullopt, "dokument_2024-03-05"},
  };
  for (const auto &c : books) EXPECT_EQ(PdfGeneratorNotifier::generateFileName(c.title, day), c.expected) << c.expected;
  // The generic variant does slug the title itself. Polish letters lose their marks and a run of
  // spaces and punctuation becomes one underscore, so "Łąki / Żółć: 2" turns into "laki_zolc_2".
  EXPECT_EQ(PdfGeneratorNotifier::generateGenericFileName(QStringLiteral("Zizovoruz Pogrzebów"), day),
            "zizovoruz_pogrzebow_2024-03-05");
  EXPECT_EQ(PdfGeneratorNotifier::generateGenericFileName(QStringLiteral("Łąki / Żółć: 2"), day),
            "laki_zolc_2_2024-03-05");
  EXPECT_EQ(PdfGeneratorNotifier::dateStamp(QDate(987, 1, 9)), "987-01-09") << "the year is not padded";
}

TEST_F(PdfStateTest, ASetWithoutCallbackRemovesTheCallbackAndClearsTheError) {
  StateTestDocument doc;
  pdf().setPdfDocument("pl/modern", "Jan", "Świadectwo", "pl", doc.callback(), true);
  EXPECT_TRUE(pdf().canRestyle());
  EXPECT_TRUE(static_cast<bool>(pdf().regenerateCallback()));
  pdf().setError("stary błąd");
  // These bytes come without a callback, so the certificate's callback has to go. If it stayed,
  // the next language switch would replace the list with the certificate.
  pdf().setPdfBytes("lista", "s", "Lista");
  EXPECT_FALSE(state().errorMessage.has_value());
  EXPECT_EQ(state().status, PdfGenerationStatus::success);
  EXPECT_FALSE(pdf().regenerateCallback());
  const PdfGeneratorState before = state();
  // With no callback nothing can be laid out again. The language stays "pl" because the held bytes
  // do not change, while the style below is still remembered.
  st::await(pdf().setDocumentLanguage("la"));
  st::await(pdf().setDocumentStyle(PdfStyle::classic()));
  EXPECT_EQ(state().pdfBytes, before.pdfBytes);
  EXPECT_EQ(state().documentLanguage, "pl");
  EXPECT_EQ(state().selectedStyle, PdfStyle::classic()) << "the choice is kept for the next document";
  EXPECT_TRUE(doc.asked.isEmpty());
}

TEST_F(PdfStateTest, OnlyTheLastChoiceIsShownWhenSwitchesOverlap) {
  StateTestDocument doc;
  // English needs 300 ms and Latin 20, so the layout started first finishes last and the results
  // arrive in the opposite order to the choices.
  doc.delayMs = {{"en", 300}, {"la", 20}, {"fr", 20}};
  pdf().setPdfDocument("pl/modern", "Jan", "Świadectwo", "pl", doc.callback(), true);
  // English is slow, Latin chosen after it is fast: English's late result is dropped.
  platform::state::detach(pdf().setDocumentLanguage("en"));
  // detach() starts a switch without waiting for it, so both run at once; awaiting the first would
  // remove the overlap.
  platform::state::detach(pdf().setDocumentLanguage("la"));
  ASSERT_TRUE(st::processEventsUntil([&] { return doc.asked.size() == 2 && settled(); }));
  // The condition never holds, so this simply runs the event loop for 400 ms, past English's 300.
  // Ending earlier would miss a late result that overwrites the Latin one.
  st::processEventsUntil([] { return false; }, 400);
  EXPECT_EQ(state().pdfBytes, "la/modern");
  EXPECT_EQ(state().documentLanguage, "la");
  EXPECT_EQ(state().status, PdfGenerationStatus::success);

  // A style switch lays the document out in its current language.
  st::await(pdf().setDocumentStyle(PdfStyle::minimalist()));
  EXPECT_EQ(state().pdfBytes, "la/minimalist");

  // A new document while a switch of the previous one runs: the switch never lands on it.
  platform::state::detach(pdf().setDocumentLanguage("en"));
  // English is still waiting out its 300 ms here. Its result must be dropped, and the status must
  // not be left at generating by the abandoned switch.
  pdf().setPdfBytes("inny dokument", "Anna", "Lista");
  st::processEventsUntil([] { return false; }, 400);
  EXPECT_EQ(state().pdfBytes, "inny dokument");
  EXPECT_EQ(state().status, PdfGenerationStatus::success);
}

TEST_F(PdfStateTest, AFailedSwitchKeepsThePreviousBytesAndTheNewLanguage) {
  StateTestDocument doc;
  pdf().setPdfDocument("pl/modern", "Jan", "Świadectwo", "pl", doc.callback(), true);
  // Set after the ready document is in place, so the switch is the only thing that fails.
  doc.fail = true;
  st::await(pdf().setDocumentLanguage("la"));
  EXPECT_EQ(state().status, PdfGenerationStatus::error);
  // After a failed switch the bytes are still Polish while the language already says "la". Code
  // reading the state must not take the language as that of the bytes while the status is error.
  EXPECT_EQ(state().pdfBytes, "pl/modern");
  EXPECT_EQ(state().documentLanguage, "la");
  EXPECT_EQ(state().errorMessage.value_or(""), QStringLiteral("Błąd zmiany języka dokumentu: brak czcionki"));
  doc.fail = false;
  st::await(pdf().setDocumentLanguage("en"));
  EXPECT_EQ(state().pdfBytes, "en/modern") << "the callback stays stored";
  EXPECT_FALSE(state().errorMessage.has_value());
}

TEST_F(PdfStateTest, SavingAPreviewedDocument) {
  st::TempDir dir;
  pdf().setPdfBytes("%PDF-ksiega", "Podgląd", "Księga Małżeństw");
  st::await(pdf().confirmPreviewAndSave());
  // Bytes are held at this point, so it is the preview mode alone that decides about the refusal.
  EXPECT_EQ(state().status, PdfGenerationStatus::error);
  EXPECT_EQ(state().errorMessage.value_or(""), QStringLiteral("Brak danych PDF do zapisania"));
  EXPECT_TRUE(dialogs.asked.isEmpty()) << "outside preview mode nothing is asked or written";

  pdf().enablePreviewMode();
  pdf().setPdfBytes("%PDF-ksiega", "Podgląd", "Księga Małżeństw");
  EXPECT_TRUE(state().isPreviewMode) << "a new document keeps the mode";
  // Cancelled: nothing is written anywhere and the preview stays.
  dialogs.answer.reset();
  st::await(pdf().confirmPreviewAndSave());
  ASSERT_EQ(dialogs.asked.size(), 1);
  // Pins the whole suggestion but only the shape of its digits, as the moment of the run varies.
  // "ksiega_malzenstw_2024-03-05_20240305_101500.pdf" would match.
  EXPECT_TRUE(QRegularExpression("^ksiega_malzenstw_\\d{4}-\\d\\d-\\d\\d_\\d{8}_\\d{6}\\.pdf$")
                  .match(dialogs.asked[0])
                  .hasMatch())
      << dialogs.asked[0].toStdString();
  EXPECT_TRUE(state().isPreviewMode);
  EXPECT_FALSE(state().generatedFilePath.has_value());
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Guards against a cancelled dialog falling back to the suggested name in the documents folder.
  EXPECT_FALSE(QFileInfo::exists(QDir(documents).filePath(dialogs.asked[0])));

  // A write that fails.
  dialogs.answer = QDir(dir.path()).filePath(QStringLiteral("brak/folderu/ksiega.pdf"));
  // The folders "brak/folderu" do not exist in the temporary directory, so the file cannot be
  // created there.
  st::await(pdf().confirmPreviewAndSave());
  EXPECT_EQ(state().status, PdfGenerationStatus::error);
  EXPECT_TRUE(state().errorMessage.value_or("").startsWith(
      QStringLiteral("Błąd zapisu pliku: PdfGeneratorException: Nie można zapisać pliku PDF: ")))
      << state().errorMessage.value_or("").toStdString();
  // Mode and bytes survive the failure, which lets the next save below go ahead with another path
  // and no new document.
  EXPECT_TRUE(state().isPreviewMode);
  EXPECT_EQ(state().pdfBytes, "%PDF-ksiega");

  // Exactly the chosen path.
  const QString target = QDir(dir.path()).filePath(QStringLiteral("księga.pdf"));
  // The Polish letter in the file name would reveal a slug applied to the chosen path; slugging
  // belongs to the suggested name only.
  dialogs.answer = target;
  st::await(pdf().confirmPreviewAndSave());
  EXPECT_EQ(state().status, PdfGenerationStatus::success);
  EXPECT_EQ(state().generatedFilePath.value_or(""), target);
  EXPECT_FALSE(state().isPreviewMode);
  QFile saved(target);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), "%PDF-ksiega");
}

TEST_F(PdfStateTest, AParishSwitchAndASignOutEmptyTheHolder) {
  StateTestDocument doc;
  doc.delayMs = {{"la", 200}};
  pdf().setPdfDocument("pl/modern", "Jan", "Świadectwo", "pl", doc.callback(), true);
  pdf().enablePreviewMode();
  // A switch still running for the first parish's document.
  platform::state::detach(pdf().setDocumentLanguage("la"));
  // The holder is read right after this without running the event loop, so the reset has to show
  // at the next read, while the Latin layout is still waiting.
  container.notifier(parish).set(stateTestParish("p2"));
  EXPECT_TRUE(state().pdfBytes.isEmpty());
  EXPECT_EQ(state().status, PdfGenerationStatus::idle);
  EXPECT_FALSE(state().isPreviewMode);
  EXPECT_FALSE(pdf().regenerateCallback());
  // 300 ms is past Latin's 200, so the layout for the first parish has finished and had its chance
  // to write.
  st::processEventsUntil([] { return false; }, 300);
  EXPECT_TRUE(state().pdfBytes.isEmpty()) << "the earlier parish's document came back";

  // The same parish again (a renamed one) keeps the document.
  pdf().setPdfDocument("pl/modern", "Jan", "Świadectwo", "pl", doc.callback(), true);
  // The info differs but its id is still "p2". Only a change of id counts as a switch, so a rename
  // must not cost the user the open document.
  container.notifier(parish).set(CurrentParishInfo{"p2", QStringLiteral("Nowa nazwa"), std::nullopt, std::nullopt});
  EXPECT_EQ(state().pdfBytes, "pl/modern");

  FeatureRegistry registry;
  // The reset goes through the registry, so this also fails when the printouts feature stops
  // registering its part of the sign-out.
  registerPrintouts(registry);
  registry.resetUserBoundState(container);
  EXPECT_TRUE(state().pdfBytes.isEmpty());
  EXPECT_FALSE(pdf().regenerateCallback()) << "the next user cannot lay out the last user's record";
}
