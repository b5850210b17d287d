// The batch review and what it calls: the import history with its priest
// memory, the batch checks, the record editor, the bulk formulas, and the
// review dialog itself (filters, selection, saving, a save that fails half way).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

#include "features/ocr/presentation/dialogs/batch_ocr_review_dialog.h"
#include "features/ocr/presentation/dialogs/bulk_formula_dialog.h"
#include "features/ocr/presentation/dialogs/inline_edit_record_dialog.h"
#include "features/ocr/data/parish_ocr_import_history_service.h"
#include "features/ocr/data/record_scan_service.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/sacraments/data/parish_record_mapper.h"
#include "platform/state/tasks.h"
#include "platform/storage/preferences.h"
#include "support/render_file.h"
#include "support/test_support.h"

namespace sarvel {
namespace {

namespace st = sarvel::test;
using History = ParishOcrImportHistoryService;

// Drives the batch review from its stored history up to the open dialog, with preferences kept in
// memory and a callback in place of the real store. This helper supplies records that need no
// checking unless a test alters them: empty arguments leave a field absent, the date is readable
// and the confidence is 0.95. The dialog tests open a window through the fixture, act on it by
// method or by named child widget, and await each save before looking at the result. A successful
// save ties the parts together: the selected records reach the callback, then the import and its
// priests enter the history.
ParishRecordDto person(const QString &act, const QString &first, const QString &last, double confidence = 0.95) {
  ParishRecordDto r;
  if (!act.isEmpty()) r.actNumber = act;
  if (!first.isEmpty()) r.firstName = first;
  if (!last.isEmpty()) r.lastName = last;
  r.dateOfSacrament = QStringLiteral("1950-03-12");
  r.confidence = confidence;
  return r;
}

// The condition is never true, so the event loop runs for the full 300 ms and pending layout and
// painting can finish before the picture is taken. The check covers the saving of the file; how it
// looks is left to the eye.
void reviewRenderLook(QWidget *w, const QString &name) {
  st::processEventsUntil([] { return false; }, 300);
  const QString out = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/png/ocr")).filePath(name);
  QDir().mkpath(QFileInfo(out).path());
  EXPECT_TRUE(sarvel::test::saveWidgetRender(w, out)) << out.toStdString();
}

// ---- import history ----

TEST(OcrImportHistory, RecordsSummariesNewestFirstAndKeepsFifty) {
  platform::storage::InMemoryPreferences prefs;
  std::vector<ParishRecordDto> five = {person("1/50", "Jan", "Nowak"), person("", "Anna", "Lis"), person("3/50", "", ""),
                                       person("", "", ""), person("", "", "")};
  five[0].priestOrBishop = QStringLiteral("  ks. Adam Nowicki ");
  st::await(History::recordImport(prefs, std::nullopt, "p1", five, "chrzest"));
  auto imports = History::getImportsForParish(prefs, "p1");
  ASSERT_EQ(imports.size(), 1u);
  // Three records are spelled out and the other two are counted as "(+2)". Without an act number
  // the name stands alone, and without a name the number keeps its colon. If no record has
  // anything to show, the summary is just the count, as tested below.
  EXPECT_EQ(imports[0].summary, QStringLiteral("1/50: Jan Nowak, Anna Lis, 3/50: (+2)"));
  EXPECT_EQ(imports[0].recordsCount, 5);
  EXPECT_TRUE(imports[0].id.startsWith(QStringLiteral("ocr_")) && imports[0].id.endsWith(QStringLiteral("_5")));
  ASSERT_TRUE(imports[0].recordsJson.has_value());
  EXPECT_TRUE(imports[0].recordsJson->contains(QStringLiteral("\"first_name\":\"Anna\"")));
  EXPECT_EQ(History::getRememberedPriests(prefs, "p1"), QStringList{QStringLiteral("ks. Adam Nowicki")});

  EXPECT_EQ(History::summaryOf({ParishRecordDto{}, ParishRecordDto{}}), QStringLiteral("2 pozycji"));

  // Together with the import above these make 51 for the parish, one over the limit. The list is
  // newest first, so number 49 is in front and the earlier import of five records is the one that
  // falls out.
  for (int i = 0; i < 50; ++i)
    st::await(History::recordImport(prefs, QStringLiteral("KRK"), "p1", {person(QString::number(i), "A", "B")}, "zgon"));
  st::await(History::recordImport(prefs, std::nullopt, "p2", {person("x", "C", "D")}, "slub"));
  imports = History::getImportsForParish(prefs, "p1");
  ASSERT_EQ(imports.size(), 50u) << "the 51st import pushes the oldest out";
  EXPECT_EQ(imports.front().summary, QStringLiteral("49: A B"));
  EXPECT_EQ(imports.front().parishCode, QStringLiteral("KRK"));
  EXPECT_EQ(imports.back().summary, QStringLiteral("0: A B"));
  EXPECT_EQ(History::getImportsForParish(prefs, "p2").size(), 1u) << "other parishes are untouched";
  EXPECT_TRUE(History::getImportsForParish(prefs, "  ").empty());
}

TEST(OcrImportHistory, RemembersThirtyPriestsWithoutRepeatsOrShortNames) {
  platform::storage::InMemoryPreferences prefs;
  st::await(History::rememberPriest(prefs, "p1", QStringLiteral(" ks")));
  EXPECT_TRUE(History::getRememberedPriests(prefs, "p1").isEmpty()) << "two characters are no name";
  for (int i = 0; i < 30; ++i) st::await(History::rememberPriest(prefs, "p1", QStringLiteral("ks. Nr %1").arg(i)));
  // Unlike the imports, this list runs from oldest to newest, and naming a known priest again does
  // not renew his place. So "ks. Nr 0" stays in front although it was named last, and it is the
  // one dropped when the 31st name arrives.
  st::await(History::rememberPriest(prefs, "p1", QStringLiteral("ks. Nr 0")));
  EXPECT_EQ(History::getRememberedPriests(prefs, "p1").front(), QStringLiteral("ks. Nr 0")) << "a known name does not move";
  st::await(History::rememberPriest(prefs, "p1", QStringLiteral("ks. Nr 30")));
  const QStringList priests = History::getRememberedPriests(prefs, "p1");
  ASSERT_EQ(priests.size(), 30);
  EXPECT_EQ(priests.front(), QStringLiteral("ks. Nr 1")) << "the 31st name pushes the oldest out";
  EXPECT_EQ(priests.back(), QStringLiteral("ks. Nr 30"));
}

TEST(OcrImportHistory, OverlappingUpdatesOfOneListLoseNothing) {
  platform::storage::InMemoryPreferences prefs;
  // QCoro tasks begin to run when they are called, so all five updates are under way before the
  // first is awaited. Adding to a list means reading it and writing it back; without taking turns
  // one update could overwrite another and fewer than five would be left.
  std::vector<QCoro::Task<>> running;
  for (int i = 0; i < 5; ++i)
    running.push_back(History::recordImport(prefs, std::nullopt, "p1", {person(QString::number(i), "A", "B")}, "chrzest"));
  for (auto &task : running) st::await(std::move(task));
  EXPECT_EQ(History::getImportsForParish(prefs, "p1").size(), 5u);
}

TEST(OcrImportHistory, ReadsStoredEntriesLeniently) {
  platform::storage::InMemoryPreferences prefs;
  // Four entries, two of them unreadable: one is no JSON, and the other has a number where the
  // parish id should be text, which costs the whole entry and not just that field. The first shows
  // the defaults for absent keys and a count written as 3.0 being read as 3.
  prefs.setValue(History::importsKey("p1"),
                 QStringList{QStringLiteral("{\"id\":\"a\",\"records_count\":3.0}"), QStringLiteral("not json"),
                             QStringLiteral("{\"id\":\"b\",\"parish_id\":5}"),
                             QStringLiteral("{\"id\":\"c\",\"imported_at\":\"2024-05-01T10:00:00Z\",\"is_human_verified\":false}")});
  const auto imports = History::getImportsForParish(prefs, "p1");
  ASSERT_EQ(imports.size(), 2u) << "the unreadable entries are skipped, the rest keep their order";
  EXPECT_EQ(imports[0].id, "a");
  EXPECT_EQ(imports[0].sacramentType, "chrzest");
  EXPECT_EQ(imports[0].recordsCount, 3);
  EXPECT_TRUE(imports[0].isHumanVerified);
  EXPECT_EQ(imports[1].importedAt, QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));
  EXPECT_FALSE(imports[1].isHumanVerified);
  const QString written = imports[1].toJsonText();
  EXPECT_FALSE(written.contains(QStringLiteral("records_json"))) << "absent optional keys are left out";
  EXPECT_EQ(ParishOcrImportSession::fromJsonText(written)->id, "c");
}

// ---- batch checks ----

QByteArray padded(const QByteArray &head, int size = 64) { return head + QByteArray(size - head.size(), 'x'); }

TEST(OcrBatchChecks, RefusesTheFirstFaultInOrder) {
  const QByteArray png = padded(QByteArray("\x89PNG\r\n\x1A\n", 8));
  const QByteArray jpeg = padded(QByteArray("\xFF\xD8\xFF"));
  const auto file = [](const QString &name, const QByteArray &bytes) { return PickedScanData{name, bytes, name, {}}; };
  EXPECT_EQ(validateScanBatch({}), QStringLiteral("Nie wybrano żadnych plików do przetworzenia."));
  std::vector<PickedScanData> fifty(50, file("a.png", png));
  EXPECT_EQ(validateScanBatch(fifty), std::nullopt);
  // The 51st file also has a forbidden extension, yet the message is about the number of files.
  // This fixes the order of the checks: the count comes before any single file.
  fifty.push_back(file("zly.exe", png));
  EXPECT_EQ(validateScanBatch(fifty), QStringLiteral("Możesz dodać maksymalnie 50 plików w jednej partii."));
  EXPECT_EQ(validateScanBatch({file("a.png", png), file("b.exe", png)}),
            QStringLiteral("Niedozwolone rozszerzenie pliku \"b.exe\". Dozwolone formaty: PDF, JPG, PNG, WEBP, HEIC."));
  EXPECT_EQ(validateScanBatch({file("a.png", png.left(31))}),
            QStringLiteral("Plik \"a.png\" jest uszkodzony lub pusty (mniej niż 32 bajty)."));
  EXPECT_EQ(validateScanBatch({file("a.png", png.left(32))}), std::nullopt);
  EXPECT_EQ(validateScanBatch({file("a.jpg", png)}),
            QStringLiteral("Plik \"a.jpg\" ma nieprawidłową sygnaturę binarną lub niezgodny format wewnętrzny."));
  // The length 8 must be given because the bytes begin with zeros, where a plain C string would
  // end at once. The literal is cut in two since "f" is a hex digit: written together, "\x18f"
  // would be read as one escape.
  EXPECT_EQ(validateScanBatch({file("a.jpeg", jpeg), file("b.heif", padded(QByteArray("\0\0\0\x18" "ftyp", 8)))}), std::nullopt);
  // 25 * 1024 * 1024 = 26214400 bytes, the largest size one file may have. A file of just that
  // size passes, and the same file with one more byte is refused.
  const QByteArray limit = padded(QByteArray("%PDF"), 26214400);
  EXPECT_EQ(validateScanBatch({file("a.pdf", limit)}), std::nullopt);
  EXPECT_EQ(validateScanBatch({file("a.pdf", limit + "x")}), QStringLiteral("Plik \"a.pdf\" przekracza dopuszczalny limit 25 MB."));
  // 150 MiB in all passes, a byte more does not, though every file passes on its own.
  std::vector<PickedScanData> full(5, file("a.pdf", limit));
  // Five files at the limit, one that is 32 bytes short and one of 32 bytes add up to 6 * 26214400
  // = 157286400, which is 150 MiB. Making the sixth just 31 bytes short goes over by a single byte
  // while each file stays within its own limit.
  full.push_back(file("b.pdf", limit.left(limit.size() - 32)));
  full.push_back(file("c.png", png.left(32)));
  EXPECT_EQ(validateScanBatch(full), std::nullopt);
  full[5] = file("b.pdf", limit.left(limit.size() - 31));
  EXPECT_EQ(validateScanBatch(full), QStringLiteral("Łączny rozmiar załączników przekracza bezpieczny limit 150 MB."));
}

TEST(OcrBatchChecks, NamesAreCleanedAndTheRawTextIsHeadedPerScan) {
  EXPECT_EQ(sanitizeScanFileName(QStringLiteral("a:b?.png")), QStringLiteral("a_b_.png"));
  EXPECT_EQ(sanitizeScanFileName(QStringLiteral("x/y\\\"<>|*.jpg")), QStringLiteral("x_y______.jpg"));
  EXPECT_EQ(sanitizeScanFileName(QString()), QStringLiteral("skan_strony.jpg"));
  const std::vector<PickedScanData> files = {{"", {}, "a.png", {}}, {"", {}, "b.png", {}}};
  // A scan without text gets no heading, but the numbering still counts it: the second file stays
  // 2/2 when the first gave nothing.
  EXPECT_EQ(combinedScanText(files, {QString(), QStringLiteral("X")}), QStringLiteral("=== [SKAN 2/2: b.png] ===\nX\n"));
  EXPECT_EQ(combinedScanText(files, {QStringLiteral("A"), QStringLiteral("B")}),
            QStringLiteral("=== [SKAN 1/2: a.png] ===\nA\n\n\n=== [SKAN 2/2: b.png] ===\nB\n"));
  EXPECT_EQ(combinedScanText(files, {QString(), QString()}), std::nullopt);
}

TEST(OcrBatchChecks, ARefusedStoreNamesWhatItStored) {
  ImportStats stats;
  stats.inserted = 2;
  stats.errors = 1;
  // The failed record stands between two stored ones, so the exception must carry positions in the
  // list, 0 and 2, and not just a count. The review dialog relies on such positions to drop what
  // was stored and keep the rest.
  stats.records = {{ImportedRecord::Outcome::inserted, "a", ""},
                   {ImportedRecord::Outcome::failed, "", ""},
                   {ImportedRecord::Outcome::inserted, "c", ""}};
  try {
    throwOnRefusedScans(stats);
    FAIL() << "a refusal must throw";
  } catch (const ScanSaveFailure &e) {
    EXPECT_EQ(e.storedPositions(), (QList<int>{0, 2}));
  }
  EXPECT_NO_THROW(throwOnRefusedScans(ImportStats{3, 0, 0, 0, 0, {}}));
}

// ---- record editor ----

TEST(OcrInlineEditor, ConfirmedRecordsAreVerifiedAndEmptiedFieldsKeepTheirValue) {
  ParishRecordDto r = person("7/51", "Jan", "Nowak", 0.4);
  r.causeOfDeath = QStringLiteral("Zawał serca");
  r.validationWarnings = {QStringLiteral("a"), QStringLiteral("b")};
  r.godparentsOrWitnesses = {QStringLiteral("A B"), QStringLiteral("C D")};
  InlineEditRecordDialog editor(r, QStringLiteral("ZGON"));
  EXPECT_EQ(InlineEditRecordDialog::layoutFor(QStringLiteral("ZGON")), QStringLiteral("zgon"));
  EXPECT_EQ(InlineEditRecordDialog::layoutFor(QStringLiteral("pierwsza_komunia")), QStringLiteral("komunia"));
  EXPECT_EQ(InlineEditRecordDialog::layoutFor(QStringLiteral("inne")), QStringLiteral("generic"));
  // An emptied text field does not erase the value: result() falls back to the one the record came
  // with. The list of godparents is different, as the end of the test shows: clearing its field
  // gives an empty list.
  editor.field("causeOfDeath")->clear();
  editor.field("lastName")->setText(QStringLiteral("  Nowakowski "));
  // The list is hidden in the funeral layout, but still read back.
  editor.field("godparentsOrWitnesses")->setText(QStringLiteral("X, , Y,Z"));
  const ParishRecordDto out = editor.result();
  EXPECT_EQ(out.causeOfDeath, QStringLiteral("Zawał serca"));
  EXPECT_EQ(out.lastName, QStringLiteral("Nowakowski"));
  EXPECT_EQ(out.godparentsOrWitnesses, (QStringList{"X", "Y", "Z"}));
  // Confirming in the editor counts as a check by a person, so the confidence goes from 0.4 to 1.0
  // and both earlier warnings are gone.
  EXPECT_DOUBLE_EQ(out.confidence, 1.0);
  EXPECT_TRUE(out.validationWarnings.isEmpty());
  editor.field("godparentsOrWitnesses")->clear();
  EXPECT_TRUE(editor.result().godparentsOrWitnesses.isEmpty());
}

// ---- bulk formulas ----

TEST(OcrBulkFormula, ChipsReplaceFieldsAndEmptyFieldsAreAbsent) {
  BulkFormulaDialog dialog(3, QStringLiteral("CHRZEST"), {QStringLiteral("ks. Adam Nowicki")});
  EXPECT_EQ(BulkFormulaDialog::presetFormulas("komunia").size(), 2);
  EXPECT_EQ(BulkFormulaDialog::presetFormulas("ofiary").size(), 4);
  EXPECT_EQ(BulkFormulaDialog::presetFormulas("intencja").size(), 4);
  EXPECT_EQ(BulkFormulaDialog::presetFormulas("rodzina").size(), 3);
  EXPECT_EQ(BulkFormulaDialog::presetFormulas("nic").size(), 2);
  const BulkFormulaResult none = dialog.result();
  EXPECT_FALSE(none.celebrant || none.parish || none.year || none.formula);
  dialog.celebrantField()->setText(QStringLiteral("typed"));
  dialog.findChild<QPushButton *>("bulkPriest_0")->click();
  dialog.formulaField()->setPlainText(QStringLiteral("typed"));
  // Two presets are clicked one after the other over typed text. A chip replaces what the field
  // holds, so the result is the second preset alone and not the three joined.
  dialog.findChild<QPushButton *>("bulkPreset_0")->click();
  dialog.findChild<QPushButton *>("bulkPreset_1")->click();
  dialog.yearField()->setText(QStringLiteral("   "));
  dialog.parishField()->setText(QStringLiteral(" św. Anny "));
  const BulkFormulaResult r = dialog.result();
  EXPECT_EQ(r.celebrant, QStringLiteral("ks. Adam Nowicki"));
  EXPECT_EQ(r.formula, QStringLiteral("Chrzest z ceremoniami uzupełniającymi"));
  EXPECT_FALSE(r.year.has_value());
  EXPECT_EQ(r.parish, QStringLiteral("św. Anny"));
  BulkFormulaDialog without(1, QStringLiteral("slub"), {});
  EXPECT_EQ(without.findChild<QWidget *>("bulkPriests"), nullptr);
}

TEST(OcrBulkFormula, TheYearFillsOnlyDatesWithoutOne) {
  const struct {
    const char *old;
    const char *expected;
  } cases[] = {{"12.05.", "12.05.1950"}, {"12.05", "12.05.1950"}, {"12.05.1950", "12.05.1950"},
               {"", "1950"},             {"1949-03-01", "1949-03-01"}};
  for (const auto &c : cases) {
    ParishRecordDto r;
    if (*c.old) r.dateOfSacrament = QString::fromUtf8(c.old);
    EXPECT_EQ(BatchOcrReviewDialog::applyBulkFormula(r, {std::nullopt, std::nullopt, QStringLiteral("1950"), std::nullopt})
                  .dateOfSacrament,
              QString::fromUtf8(c.expected))
        << c.old;
  }
  ParishRecordDto noted;
  noted.notes = QStringLiteral("stare");
  // The celebrant is written twice, into his own field and into the notes behind "Szafarz: ". Old
  // notes come first and the parts are joined by "; ". The dialog finds celebrants by that label
  // when it saves, as a later test shows.
  const ParishRecordDto out = BatchOcrReviewDialog::applyBulkFormula(
      noted, {QStringLiteral("ks. A"), QStringLiteral("Kraków"), std::nullopt, QStringLiteral("formuła")});
  EXPECT_EQ(out.notes, QStringLiteral("stare; Szafarz: ks. A; formuła"));
  EXPECT_EQ(out.priestOrBishop, QStringLiteral("ks. A"));
  EXPECT_EQ(out.placeOrParish, QStringLiteral("Kraków"));
}

// ---- the review dialog ----

class OcrReviewDialogTest : public ::testing::Test {
 protected:
  // The notification is reached through static functions and outlives a single dialog. Dismissing
  // it keeps a message of one test from being read by the next.
  void TearDown() override { SarvelToast::dismiss(); }
  std::unique_ptr<BatchOcrReviewDialog> open(std::vector<ParishRecordDto> records, QString code = QStringLiteral("chrzest")) {
    BatchReviewInputs in;
    in.registerCode = code;
    in.parishId = QStringLiteral("p1");
    in.parishName = QStringLiteral("Parafia św. Anny");
    in.parishCode = QStringLiteral("KRK-01");
    in.records = std::move(records);
    in.rawText = QStringLiteral("=== [SKAN 1/1: a.png] ===\nAkt 1\n");
    // The fixture and the inputs share one store, so a test can read the import history after the
    // dialog has written to it.
    in.preferences = prefs;
    in.onSave = [this](std::vector<ParishRecordDto> list) -> QCoro::Task<> {
      // The list is noted before the callback may fail, so saves counts failed attempts as well.
      // The test of a failed save expects two entries after one failure and one success.
      saves.push_back(list);
      // A negative failAfter means success. Otherwise the first failAfter records count as stored
      // and the rest as refused; with 2 and a list of three, positions 0 and 1 are reported. They
      // are positions in the list handed over, which is in selection order, not rows of the
      // dialog.
      if (failAfter >= 0) {
        QList<int> stored;
        for (int i = 0; i < std::min<int>(failAfter, int(list.size())); ++i) stored << i;
        throw ScanSaveFailure(QStringLiteral("dysk pełny"), stored);
      }
      co_return;
    };
    auto dialog = std::make_unique<BatchOcrReviewDialog>(in, [this](bool saved) { closedWith = saved; });
    dialog->resize(1080, 640);
    dialog->show();
    return dialog;
  }
  std::shared_ptr<platform::storage::InMemoryPreferences> prefs = std::make_shared<platform::storage::InMemoryPreferences>();
  std::vector<std::vector<ParishRecordDto>> saves;
  int failAfter = -1;
  // Stays without a value while the dialog has not reported back. That tells a dialog still open
  // after a failed save from one that closed with false.
  std::optional<bool> closedWith;
};

TEST_F(OcrReviewDialogTest, FiltersSearchAndSureSelection) {
  ParishRecordDto warned = person("2/50", "Anna", "Lis", 0.95);
  warned.validationWarnings = {QStringLiteral("data chrztu przed urodzeniem")};
  auto d = open({person("1/50", "Jan", "Nowak", 0.80), warned, person("3/50", "Ewa", "Kot", 0.5), person("4/50", "Ola", "Mak")});
  EXPECT_EQ(d->warningsCount(), 2) << "0.80 without warnings is sure; 0.95 with a warning and 0.5 need checking";
  EXPECT_EQ(d->findChild<QPushButton *>("scanReviewFilter1")->text(), QStringLiteral("⚠ Do weryfikacji (2)"));
  d->setFilter(BatchOcrReviewDialog::sure);
  EXPECT_EQ(d->visibleIndices(), (std::vector<int>{0, 3}));
  d->setFilter(BatchOcrReviewDialog::all);
  d->findChild<QLineEdit *>("scanReviewSearch")->setText(QStringLiteral("  LIS "));
  EXPECT_EQ(d->visibleIndices(), (std::vector<int>{1}));
  EXPECT_EQ(d->findChild<QTableWidget *>("scanReviewTable")->rowCount(), 1);
  d->setSearch(QString());
  d->selectHighConfidence();
  // This is stricter than the "sure" filter above. The record with 0.80 passes the filter but is
  // below 0.85, and the one with 0.95 is kept out by its warning, so just the last is left.
  EXPECT_EQ(d->selection(), (QList<int>{3})) << "only 0.85 and up without warnings";
  EXPECT_EQ(SarvelToast::activeNotification().value()->message,
            QStringLiteral("Zaznaczono 1 pozycji zweryfikowanych z wysoką pewnością (≥85%)."));
  // One record is selected at this point, so the first call fills the selection. With all of them
  // selected the next call empties it, which also switches the bulk button off.
  d->toggleAll();
  EXPECT_EQ(d->selection(), (QList<int>{0, 1, 2, 3}));
  EXPECT_TRUE(d->findChild<QCheckBox *>("scanReviewAll")->isChecked());
  d->toggleAll();
  EXPECT_TRUE(d->selection().isEmpty());
  EXPECT_FALSE(d->findChild<QAbstractButton *>("scanReviewBulk")->isEnabled());
}

TEST_F(OcrReviewDialogTest, RejectingKeepsTheSelectionOrderAndEmptyListSaysSo) {
  auto d = open({person("1", "A", "A"), person("2", "B", "B"), person("3", "C", "C"), person("4", "D", "D"), person("5", "E", "E")});
  d->toggleAll();  // clears
  for (int i : {0, 3, 4}) d->toggleSelected(i, true);
  // The deleted record was not selected itself, but the ones behind it move up. The selection
  // holds indices, so 3 and 4 must become 2 and 3, or it would point at the wrong records.
  d->deleteRecord(2);
  EXPECT_EQ(d->selection(), (QList<int>{0, 2, 3}));
  d->toggleSelected(0, false);
  d->toggleSelected(0, true);
  EXPECT_EQ(d->selection(), (QList<int>{2, 3, 0})) << "a record selected again goes last";
  while (!d->records().empty()) d->deleteRecord(0);
  auto *body = d->findChild<QStackedWidget *>("scanReviewBody");
  EXPECT_EQ(body->currentWidget()->objectName(), QStringLiteral("scanReviewEmpty"));
  EXPECT_FALSE(d->findChild<QCheckBox *>("scanReviewAll")->isChecked());
  st::await(d->handleSave());
  EXPECT_TRUE(saves.empty());
  EXPECT_EQ(SarvelToast::activeNotification().value()->message, QStringLiteral("Zaznacz co najmniej jedną pozycję do zapisania."));
}

TEST_F(OcrReviewDialogTest, SavingRecordsTheImportAndTheCelebrantsOfTheNotes) {
  ParishRecordDto noted = person("2/50", "Anna", "Lis");
  noted.notes = QStringLiteral("uwagi; Szafarz: ks. Piotr Mazur; inne");
  auto d = open({person("1/50", "Jan", "Nowak"), noted});
  // The dialog opens with all records selected, in order 0, 1. Taking out the first and putting it
  // back makes it 1, 0, so the entry 2/50 must reach the callback first.
  d->toggleSelected(0, false);
  d->toggleSelected(0, true);
  st::await(d->handleSave());
  ASSERT_EQ(saves.size(), 1u);
  ASSERT_EQ(saves[0].size(), 2u);
  EXPECT_EQ(saves[0][0].actNumber, QStringLiteral("2/50")) << "records are saved in selection order";
  EXPECT_EQ(closedWith, true);
  const auto imports = History::getImportsForParish(*prefs, "p1");
  ASSERT_EQ(imports.size(), 1u);
  EXPECT_EQ(imports[0].parishCode, QStringLiteral("KRK-01"));
  EXPECT_EQ(History::getRememberedPriests(*prefs, "p1"), QStringList{QStringLiteral("ks. Piotr Mazur")});
}

TEST_F(OcrReviewDialogTest, AFailedSaveKeepsOnlyTheRecordsNotStored) {
  auto d = open({person("1", "A", "A"), person("2", "B", "B"), person("3", "C", "C"), person("4", "D", "D")});
  d->toggleSelected(3, false);  // 0, 1, 2 selected; 3 not
  failAfter = 2;                // the store took 0 and 1, then failed
  // The failure does not come out of handleSave: the dialog catches it, shows its message and
  // stays open for another try. Records 0 and 1 are removed, so that saving again cannot store
  // them twice.
  st::await(d->handleSave());
  EXPECT_FALSE(closedWith.has_value());
  EXPECT_FALSE(d->isSaving());
  EXPECT_EQ(SarvelToast::activeNotification().value()->message, QStringLiteral("Błąd zapisu do księgi: dysk pełny"));
  ASSERT_EQ(d->records().size(), 2u) << "what was stored left the list";
  EXPECT_EQ(d->records()[0].actNumber, QStringLiteral("3"));
  EXPECT_EQ(d->records()[1].actNumber, QStringLiteral("4"));
  // The third record is now at index 0 and still selected. The fourth moved to index 1 and stays
  // out, as it was before the save.
  EXPECT_EQ(d->selection(), (QList<int>{0}));
  EXPECT_TRUE(History::getImportsForParish(*prefs, "p1").empty()) << "a failed save records no import";
  failAfter = -1;
  st::await(d->handleSave());
  ASSERT_EQ(saves.size(), 2u);
  ASSERT_EQ(saves[1].size(), 1u) << "no second copy of the stored records";
  EXPECT_EQ(saves[1][0].actNumber, QStringLiteral("3"));
}

TEST_F(OcrReviewDialogTest, AnUnreadableBaptismDateIsFlaggedAndNeverSavedAsToday) {
  ParishRecordDto unreadable = person("1", "Jan", "Nowak");
  unreadable.dateOfSacrament = QStringLiteral("w marcu");
  ParishRecordDto missing = person("2", "Anna", "Lis");
  missing.dateOfSacrament.reset();
  auto d = open({unreadable, missing, person("3", "Ewa", "Kot")});
  EXPECT_EQ(d->warningsCount(), 2);
  // All three records are selected and two of them have no usable date. The whole save is refused
  // before the callback is reached, so the good third record is not stored either. The positions
  // in the message count from 1.
  st::await(d->handleSave());
  EXPECT_TRUE(saves.empty());
  EXPECT_EQ(SarvelToast::activeNotification().value()->message,
            QStringLiteral("Uzupełnij datę sakramentu przed zapisem (pozycje: 1, 2)."));
  // The mapper leaves such a date empty rather than taking the current day.
  EXPECT_FALSE(ParishRecordMapper::toBaptism(unreadable, "p1").baptismDate().isValid());
  EXPECT_FALSE(ParishRecordMapper::toMarriage(missing, "p1").marriageDate.isValid());
  const Baptism read = ParishRecordMapper::toBaptism(person("3", "E", "K"), "p1");
  EXPECT_EQ(read.baptismDate().date(), QDate(1950, 3, 12));
  EXPECT_EQ(read.notes().value_or(QString()), QStringLiteral("Wczytano ze zdjęcia")) << "a scanned entry says where it came from";
  // A funeral's day of death serves as its date; with neither it is asked for too.
  ParishRecordDto died = missing;
  died.dateOfDeath = QStringLiteral("2024-05-14");
  auto funeral = open({missing, died}, QStringLiteral("zgon"));
  EXPECT_EQ(funeral->warningsCount(), 1);
}

TEST_F(OcrReviewDialogTest, CsvColumnsAndTheLook) {
  ParishRecordDto r = person("1/50", "Jan", "Nowak", 0.876);
  r.godparentsOrWitnesses = {QStringLiteral("Adam Wiśniewski"), QStringLiteral("Maria Zielińska")};
  r.validationWarnings = {QStringLiteral("a"), QStringLiteral("b")};
  r.notes = QStringLiteral("=SUMA(A1)");
  const auto rows = BatchOcrReviewDialog::csvRows({r});
  ASSERT_EQ(rows[0].size(), 26);
  EXPECT_EQ(rows[0][1].toString(), QStringLiteral("Rodzaj księgi"));
  EXPECT_EQ(rows[1][14].toString(), QStringLiteral("Adam Wiśniewski, Maria Zielińska"));
  EXPECT_EQ(rows[1][24].toString(), QStringLiteral("88%"));
  EXPECT_EQ(rows[1][25].toString(), QStringLiteral("a; b"));
  ParishRecordDto place = person("", "Anna", "Lis", 0.6);
  place.placeOrParish = QStringLiteral("Kraków");
  place.bookNumber = QStringLiteral("II");
  place.entryNumberInBook = QStringLiteral("3");
  place.motherName = QStringLiteral("Maria Lis");
  place.motherMaidenName = QStringLiteral("Kot");
  auto d = open({r, place, person("3/50", "Ewa", "Kot")});
  auto *table = d->findChild<QTableWidget *>("scanReviewTable");
  EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("Brak nr"));
  // The second line of the cell is put together from whatever is known. The book and the entry are
  // set but the page is not, so a dash takes its place.
  EXPECT_EQ(table->item(1, 2)->text(), QStringLiteral("Anna Lis\nKraków · Ks. II/str. - poz. 3"));
  EXPECT_EQ(table->item(1, 5)->text(), QStringLiteral("M: Maria Lis (z d. Kot)"));
  reviewRenderLook(d.get(), QStringLiteral("review_table.png"));
  d->setTableView(false);
  // The number in the widget's name is the index of the record, so 1 is the second one. The card
  // shows the name alone, without the place line of the table.
  EXPECT_EQ(d->findChild<QLabel *>("scanReviewCardName1")->text(), QStringLiteral("Anna Lis"));
  reviewRenderLook(d.get(), QStringLiteral("review_cards.png"));
}

}  // namespace
}  // namespace sarvel
