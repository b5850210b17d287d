/*
 * Runs UniversalImportHandler::importData from loading to summary with fake callbacks in place of
 * the store and the dialogs. run() hands the handler a loader, a parish setter, a batch store and
 * a completion callback, then advances virtual time until the task is ready. The callbacks write
 * what they see into the fixture's lists, and dialogEnv() adds the dialog and sync hooks that log
 * to events. The tests then compare those lists, so the order of entries in events is the order in
 * which the handler called the hooks.
 */
#include "toolkit_test_util.h"

#include <gtest/gtest.h>

#include "features/csv_import/universal_import_handler.h"

using namespace sarvel;

namespace {

// n identifies a record in the expectations; parish starts empty, so a value seen in the store
// came from the parish setter.
struct Rec {
  int n = 0;
  QString parish;
};

class ImportHandlerTest : public ::testing::Test {
 protected:
  test::VirtualTime time;
  // One list of n values per stored batch. A batch that throws is not added, so the size is also
  // the index of the next batch.
  std::vector<std::vector<int>> batches;
  std::vector<bool> overwriteFlags;
  QStringList events;
  QStringList parishes;
  // Zero-based index of the batch that throws; -1 matches none, because it is compared with a
  // size.
  int failOnBatch = -1;
  // Must not exceed the size of the smallest batch, or the inserted count below turns negative.
  int duplicatesPerBatch = 0;
  // Stays empty until the completion callback runs, which tells "not called" from "called with no
  // records".
  std::optional<std::vector<Rec>> imported;
  // What the run says it created (for the undo).
  std::vector<int> created;

  static std::vector<Rec> records(int count) {
    std::vector<Rec> out;
    for (int i = 0; i < count; ++i) out.push_back({i, {}});
    return out;
  }

  // Starts the import and runs virtual time until it finishes.
  void run(ImportHandlerEnv env, std::function<QCoro::Task<std::vector<Rec>>()> load) {
    auto task = UniversalImportHandler::importData<Rec>(
        std::move(env), QString::fromUtf8("chrztów"), std::move(load),
        [](const Rec &r, const QString &p) {
          Rec c = r;
          c.parish = p;
          return c;
        },
        [this](std::vector<Rec> batch, bool overwrite) -> QCoro::Task<ImportStats> {
          // Throws before recording, so a failed batch leaves no trace in batches, parishes or
          // overwriteFlags.
          if (static_cast<int>(batches.size()) == failOnBatch) throw AppError("UNIQUE constraint failed");
          std::vector<int> ns;
          for (const auto &r : batch) {
            ns.push_back(r.n);
            parishes << r.parish;
          }
          batches.push_back(ns);
          overwriteFlags.push_back(overwrite);
          // The last records of each batch are the duplicates.
          ImportStats stats{static_cast<int>(batch.size()) - duplicatesPerBatch, 0, 0, duplicatesPerBatch};
          // For 5 records and 1 duplicate, inserted is 4: k 0 to 3 count as inserted and k 4 as
          // duplicate. With overwrite set, each record is reported as inserted.
          for (std::size_t k = 0; k < batch.size(); ++k)
            stats.records.push_back({overwrite || int(k) < stats.inserted ? ImportedRecord::Outcome::inserted
                                                                           : ImportedRecord::Outcome::duplicate,
                                     QString::number(batch[k].n), QString()});
          co_return stats;
        },
        [this](const std::vector<Rec> &stored, const std::vector<Rec> &made) {
          imported = stored;
          for (const auto &r : made) created.push_back(r.n);
        });
    // The bound of 2000 steps turns an import that hangs into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 2000 && !task.isReady(); ++i) time.advance(5);
    ASSERT_TRUE(task.isReady());
  }

  ImportHandlerEnv dialogEnv() {
    ImportHandlerEnv env;
    env.language = "en";
    env.currentParishId = [] { return std::optional<QString>("parish-1"); };
    env.createSafetyCopy = [this](QString reason) -> QCoro::Task<> {
      events << "copy:" + reason;
      throw AppError("disk full");  // a failing copy does not stop the import
      // Not reached, but it makes the lambda a coroutine, so the error arrives through the
      // returned task and not from the call itself.
      co_return;
    };
    env.startFullSync = [this] { events << "sync"; };
    env.openProgress = [this](platform::state::ValueNotifier<ImportProgress> &p) {
      events << "open";
      p.addListener([this, &p] { progress << p.value().message.value_or(""); });
    };
    env.closeProgress = [this] { events << "close"; };
    env.showSummary = [this](QString, ImportStats s) -> QCoro::Task<ImportSummaryAction> {
      events << QString("summary:%1/%2").arg(s.inserted).arg(s.duplicates);
      co_return summaryChoice;
    };
    env.showImportError = [this](QString label, std::exception_ptr e) -> QCoro::Task<> {
      events << "error:" + describeError(e);
      co_return;
    };
    env.toastSuccess = [this](QString text, qint64 ms) { events << QString("ok:%1:%2").arg(text).arg(ms); };
    env.toastError = [this](QString text) { events << "toast-error:" + text; };
    return env;
  }
  QStringList progress;
  // Read when the summary is shown, so a test may set it before or after it calls dialogEnv().
  ImportSummaryAction summaryChoice = ImportSummaryAction::keepExisting;
};

// Takes the vector by value so that the coroutine frame owns it; a reference to the caller's
// temporary could dangle.
QCoro::Task<std::vector<Rec>> give(std::vector<Rec> r) { co_return r; }

}  // namespace

TEST_F(ImportHandlerTest, BatchSizesByFileLength) {
  // The pairs stand on both sides of each step, such as 10 and 11 or 1500 and 1501, so a shifted
  // limit shows.
  const std::pair<int, int> sizes[] = {{1, 1}, {10, 10}, {11, 5}, {30, 5}, {31, 15}, {150, 15}, {151, 35},
                                       {500, 35}, {501, 60}, {1500, 60}, {1501, 100}};
  for (auto [n, s] : sizes) EXPECT_EQ(UniversalImportHandler::batchSize(n), s) << n;
  run(ImportHandlerEnv{}, [] { return give(records(7)); });
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].size(), 7u);
  // The list grows across runs and has to be emptied before the next count.
  batches.clear();
  run(ImportHandlerEnv{}, [] { return give(records(31)); });
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ(batches[0].size(), 15u);
  // 31 records in batches of 15 give 0 to 14, 15 to 29 and a last batch holding just 30.
  EXPECT_EQ(batches[2], std::vector<int>{30});
  EXPECT_TRUE(parishes.contains("test_parish")) << "in the test environment the parish defaults to test_parish";
  ASSERT_TRUE(imported);
  EXPECT_EQ(imported->size(), 31u);
}

TEST_F(ImportHandlerTest, CancellingTheFileChoiceIsSilent) {
  // Turns the test environment off for this scope, so the handler takes the path with dialogs and
  // a real parish lookup.
  ScopedTestEnvironmentOverride outside(false);
  run(dialogEnv(), []() -> QCoro::Task<std::vector<Rec>> {
    // An AppError with this text ends the run with no dialog, while the other AppErrors below are
    // reported.
    throw AppError("Nie wybrano pliku");
    co_return {};
  });
  EXPECT_TRUE(events.isEmpty());
  EXPECT_FALSE(imported);
}

TEST_F(ImportHandlerTest, WithoutAParishNothingIsStored) {
  ScopedTestEnvironmentOverride outside(false);
  auto env = dialogEnv();
  env.currentParishId = {};
  // Without a current parish the first configuration is the fallback; here that is missing too, so
  // the run stops before progress opens.
  env.firstConfigurationId = []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; };
  run(env, [] { return give(records(3)); });
  EXPECT_EQ(events, QStringList{"error:No active parish. Please sign in or complete parish configuration."});
  EXPECT_TRUE(batches.empty());
}

TEST_F(ImportHandlerTest, ProgressSummaryAndOverwriteRerun) {
  ScopedTestEnvironmentOverride outside(false);
  // 12 records go in batches of 5, 5 and 2, whose last records are 4, 9 and 11: 9 inserted and 3
  // duplicates in the summary.
  duplicatesPerBatch = 1;
  summaryChoice = ImportSummaryAction::overwriteDuplicates;
  run(dialogEnv(), [] { return give(records(12)); });
  EXPECT_EQ(events, (QStringList{"open", "copy:pre_import", "sync", "close", "summary:9/3",
                                 "ok:Successfully updated 3 existing records.:4000"}));
  // 5 of 12 is 41.7%, shown as 42, and 10 of 12 is 83.3%, shown as 83. The overwrite pass adds no
  // messages.
  EXPECT_EQ(progress, (QStringList{"Saved 5 of 12 records (42%)...", "Saved 10 of 12 records (83%)...",
                                   "All records successfully processed (100%).", "Synchronizing in background..."}));
  // Only the duplicates are written again: a record stored by the first pass is never stored twice.
  ASSERT_EQ(batches.size(), 4u);
  EXPECT_EQ(batches[3], (std::vector<int>{4, 9, 11}));
  EXPECT_EQ(overwriteFlags, (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(parishes.first(), "parish-1");
  ASSERT_TRUE(imported);
  EXPECT_EQ(imported->size(), 12u) << "the first pass's records";
  // Only the records the store inserted in the first pass are the import's own: not the duplicates it met.
  EXPECT_EQ(created, (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8, 10})) << "not the duplicates 4, 9 and 11";
}

TEST_F(ImportHandlerTest, AFailingBatchKeepsEarlierBatchesAndReports) {
  ScopedTestEnvironmentOverride outside(false);
  // The second batch, records 5 to 9, throws; the third is not tried, and neither sync nor summary
  // follows.
  failOnBatch = 1;
  run(dialogEnv(), [] { return give(records(12)); });
  EXPECT_EQ(batches.size(), 1u) << "the first batch stays stored";
  EXPECT_EQ(events, (QStringList{"open", "copy:pre_import", "close", "error:UNIQUE constraint failed"}));
  EXPECT_FALSE(imported) << "the list and the history are not told";
}
