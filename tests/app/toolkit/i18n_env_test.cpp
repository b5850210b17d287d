/*
 * Pins the texts and small rules behind the import dialog: language choice and fallback, plural
 * forms, register names, progress phases and the summary head. Two further groups cover the office
 * texts with their Polish counts and the test-mode switch with backgroundRun, whose start order
 * against a zero timer matters. Most cases are direct calls with literal results, so a changed
 * wording or plural rule shows up here first.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "toolkit_test_util.h"
#include "core/utils/test_environment.h"
#include "features/csv_import/import_dialog_i18n.h"
#include "features/csv_import/universal_import_handler.h"
#include "l10n/office_texts.h"
#include "support/test_support.h"

using namespace sarvel;
using I = ImportDialogI18n;

TEST(ImportDialogI18n, LanguageCodesAndFallback) {
  EXPECT_EQ(I::langOf(QLocale(QLocale::Polish, QLocale::Poland)), "pl");
  EXPECT_EQ(I::langOf(QLocale(QLocale::German, QLocale::Germany)), "de");
  // Codes without texts of their own share the Polish wording; "es" and "uk" must read exactly as
  // "pl" does.
  for (const char *code : {"pl", "es", "uk"}) EXPECT_EQ(I::summaryTitle(code), "Podsumowanie importu") << code;
  EXPECT_EQ(I::summaryTitle("de"), "Zusammenfassung des Imports");
  // A code without any catalogue still reads Polish with its plural forms.
  EXPECT_EQ(I::updatedDuplicatesSuccess("es", 2), QString::fromUtf8("Pomyślnie zaktualizowano 2 istniejące rekordy."));
  EXPECT_EQ(I::recordCounter("it", 3, 10), "3 / 10 rec.");
  EXPECT_EQ(I::recordCounter("de", 3, 10), QString::fromUtf8("3 / 10 Datensätze"));
  // The arguments are saved, total and percent; the percent is printed as given, so 15 of 31
  // appears with the 48 passed in.
  EXPECT_EQ(I::savingProgress("pl", 15, 31, 48), QString::fromUtf8("Zapisano 15 z 31 rekordów (48%)..."));
  EXPECT_EQ(I::savingProgress("de", 15, 31, 48), QString::fromUtf8("15 von 31 Datensätzen gespeichert (48%)..."));
  EXPECT_EQ(I::updatedDuplicatesSuccess("de", 1), QString::fromUtf8("1 bestehender Datensatz erfolgreich aktualisiert."));
  EXPECT_EQ(I::processingComplete("en", 100), "All records successfully processed (100%).");
  EXPECT_EQ(I::updatedDuplicatesSuccess("fr", 5), QString::fromUtf8("5 enregistrements existants mis à jour avec succès."));
  // The French text keeps a space before the colon, which a pattern shared between languages would
  // lose.
  EXPECT_EQ(I::duplicatesUpdateError("fr", "E"), QString::fromUtf8("Erreur lors de la mise à jour des doublons : E"));
  EXPECT_EQ(I::duplicatesDesc1("pl", 12, 3),
            QString::fromUtf8("Nowe rekordy (12) zostały dodane. Rekordy o istniejących numerach aktów (3) pozostawiono "
                              "bez zmian."));
  EXPECT_EQ(I::duplicatesDetected("en", 1234), "Duplicates detected (1234)") << "no digit grouping";
}

TEST(ImportDialogI18n, RegisterNames) {
  // Register names arrive as inflected Polish labels, sometimes inside a longer phrase, and are
  // matched by a part of the text: "wpisów pogrzebów" still gives Funerals.
  EXPECT_EQ(I::localizeEntityLang("en", "I Komunii"), "First Communions");
  EXPECT_EQ(I::localizeEntityLang("en", QString::fromUtf8("wpisów pogrzebów")), "Funerals");
  EXPECT_EQ(I::localizeEntityLang("de", QString::fromUtf8("małżeństw")), "Trauungen");
  // The handler's own text follows the same fallback: German has its own, "uk" reads Polish.
  EXPECT_EQ(UniversalImportHandler::startingText("de"), "Import wird gestartet...");
  EXPECT_EQ(UniversalImportHandler::startingText("uk"), "Rozpoczynanie importu...");
  EXPECT_EQ(I::localizeEntityLang("fr", QString::fromUtf8("małżeństw")), "Mariages");
  EXPECT_EQ(I::localizeEntityLang("en", "bapt confirm"), "Baptisms") << "the first register that matches wins";
  EXPECT_EQ(I::localizeEntityLang("it", "Intencji"), "Intencji") << "unknown names stay as they came";
  // An unknown register name goes into the title unchanged, so the sentence mixes English with the
  // name as it came.
  EXPECT_EQ(I::importProgressTitle("en", "intencji"), "Importing intencji");
  EXPECT_EQ(I::registerLabel("pl", QString::fromUtf8("chrztów")), QString::fromUtf8("Rejestr: chrztów"));
  // With nothing imported the text just says the operation has ended; claiming that all items were
  // stored would be wrong for a count of 0.
  EXPECT_EQ(I::successAll("pl", 0), QString::fromUtf8("Operacja importu zakończona."));
  EXPECT_TRUE(I::successAll("pl", 1).startsWith("Wszystkie pozycje"));
}

TEST(ImportDialogI18n, CountsTakeTheirLanguagesPluralForms) {
  const struct {
    int count;
    // Polish needs three forms after a bare number (1 rekord, 2 rekordy, 5 rekordów) but two after
    // "z", where 1 takes rekordu and the larger totals rekordów. Hence the separate saving
    // columns.
    const char *plUpdated, *enUpdated, *plSaving, *enSaving;
  } cases[] = {
      {1, "Pomyślnie zaktualizowano 1 istniejący rekord.", "Successfully updated 1 existing record.",
       "Zapisano 1 z 1 rekordu (100%)...", "Saved 1 of 1 record (100%)..."},
      {2, "Pomyślnie zaktualizowano 2 istniejące rekordy.", "Successfully updated 2 existing records.",
       "Zapisano 1 z 2 rekordów (100%)...", "Saved 1 of 2 records (100%)..."},
      {5, "Pomyślnie zaktualizowano 5 istniejących rekordów.", "Successfully updated 5 existing records.",
       "Zapisano 1 z 5 rekordów (100%)...", "Saved 1 of 5 records (100%)..."},
      {12, "Pomyślnie zaktualizowano 12 istniejących rekordów.", "Successfully updated 12 existing records.",
       "Zapisano 1 z 12 rekordów (100%)...", "Saved 1 of 12 records (100%)..."},
      {22, "Pomyślnie zaktualizowano 22 istniejące rekordy.", "Successfully updated 22 existing records.",
       "Zapisano 1 z 22 rekordów (100%)...", "Saved 1 of 22 records (100%)..."},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(I::updatedDuplicatesSuccess("pl", c.count), QString::fromUtf8(c.plUpdated)) << c.count;
    EXPECT_EQ(I::updatedDuplicatesSuccess("en", c.count), QString::fromUtf8(c.enUpdated)) << c.count;
    // The saved count stays 1 while the total varies, which proves that the noun agrees with the
    // total and not with the first number.
    EXPECT_EQ(I::savingProgress("pl", 1, c.count, 100), QString::fromUtf8(c.plSaving)) << c.count;
    EXPECT_EQ(I::savingProgress("en", 1, c.count, 100), QString::fromUtf8(c.enSaving)) << c.count;
  }
  EXPECT_EQ(I::updatedDuplicatesSuccess("fr", 1), QString::fromUtf8("1 enregistrement existant mis à jour avec succès."));
  // The act number is given with blanks around it and must be trimmed before it goes into the
  // sentence.
  EXPECT_EQ(I::skippedReason("en", {.outcome = ImportedRecord::Outcome::skippedDeletedNumber, .actNumber = " 12/2024 "}),
            "Act 12/2024: matches a deleted record (same act number)");
}

TEST(OfficeTexts, EntriesTakeThePolishFormOfTheirCount) {
  const struct {
    int count;
    // The form wpisy belongs to counts ending in 2 to 4, except those ending in 12 to 14: 22 and
    // 104 take it, 12 and 112 do not. The singular is for exactly 1, so 21 gives wpisów.
    const char *word;
  } cases[] = {{0, "wpisów"}, {1, "wpis"},  {2, "wpisy"},   {4, "wpisy"},   {5, "wpisów"},  {11, "wpisów"},
               {12, "wpisów"}, {14, "wpisów"}, {21, "wpisów"}, {22, "wpisy"}, {104, "wpisy"}, {112, "wpisów"}};
  for (const auto &c : cases) EXPECT_EQ(office_texts::entriesWord(c.count), QString::fromUtf8(c.word)) << c.count;
  EXPECT_EQ(office_texts::listSubtitle(QString::fromUtf8("Lista małżeństw"), 3), QString::fromUtf8("Lista małżeństw (3 wpisy)"));
  EXPECT_EQ(office_texts::chancery("pl"), "Kancelaria");
  EXPECT_EQ(office_texts::chancery("it"), "Cancelleria");
}

TEST(TestEnvironment, OnlyTheHarnessMarkTurnsItOn) {
  EXPECT_TRUE(isTestEnvironment()) << "the shared test main marks the run";
  {
    // The override lasts as long as this object; leaving the block restores the mark that the next
    // expectation reads.
    ScopedTestEnvironmentOverride off(false);
    EXPECT_FALSE(isTestEnvironment());
  }
  EXPECT_TRUE(isTestEnvironment());
}

TEST(TestEnvironment, BackgroundRunStartsAfterTheCurrentStepBeforeTimers) {
  QStringList order;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&] { order << "timer"; });
  // Started before backgroundRun on purpose: the task must still come first, although the timer is
  // already due.
  timer.start(0);
  backgroundRun([&]() -> QCoro::Task<> {
    order << "task";
    // The exception must end inside backgroundRun. The co_return after it is not reached, but it
    // makes the lambda a coroutine; without it the throw would happen in a plain call.
    throw std::runtime_error("ignored");
    co_return;
  });
  EXPECT_TRUE(order.isEmpty()) << "not started when backgroundRun returns";
  // Waits for both entries, so the order is compared after timer and task have run, or after the
  // time limit.
  test::processEventsUntil([&] { return order.size() == 2; }, 2000);
  EXPECT_EQ(order, (QStringList{"task", "timer"}));
}

#include "features/csv_import/import_dialog_model.h"

TEST(ImportDialogModel, PhasesPercentagesAndSummaryHead) {
  using P = ImportProgressView;
  // Processed equals total here too, as in the finished case below, so an unknown total has to be
  // tested first or the dialog would open as done.
  EXPECT_EQ(P::phase(0, 0), P::Phase::reading);
  EXPECT_EQ(P::phase(250, 250), P::Phase::done);
  EXPECT_EQ(P::phase(3, 250), P::Phase::inserting);
  // A total of 0 gives 0.0 instead of a division by zero.
  EXPECT_EQ(P::progressOf(5, 0), 0.0);
  EXPECT_EQ(P::percent(0.3333), 33);
  // Progress above 1 is capped, so neither the label nor the bar can pass 100%.
  EXPECT_EQ(P::percent(1.2), 100);
  EXPECT_EQ(P::barValue(1.2), 1.0);
  EXPECT_EQ(ImportSummaryView::head({12, 0, 3, 0}), ImportSummaryView::Head::errors);
  EXPECT_TRUE(ImportSummaryView::dismissibleOutside({12, 0, 3, 0}));
  // The fourth count outranks the third: {12, 0, 3, 0} is headed as errors, but {0, 0, 1, 5} as
  // duplicates despite its 1 in the third place.
  EXPECT_EQ(ImportSummaryView::head({0, 0, 1, 5}), ImportSummaryView::Head::duplicates);
  EXPECT_FALSE(ImportSummaryView::dismissibleOutside({0, 0, 0, 5}));
  const auto e = DatabaseErrorHandler::parse(QString("Connection refused"));
  // The log joins the register label, the translated title and message, and the untranslated error
  // text as its last line.
  EXPECT_EQ(importDiagnosticLog(QString::fromUtf8("chrztów"), e),
            QString::fromUtf8("Sarvel Import Assistant Diagnostic Log\nRejestr: chrztów\nBłąd: Praca w trybie lokalnym "
                              "(offline)\nKomunikat: ") + e.message + "\nSzczegóły: Connection refused");
}
