#pragma once

// The one routine behind the CSV import of every register: find the parish,
// show progress, take a safety copy, store the records in batches sized by
// the file, start a synchronisation, show the summary with the choice to
// overwrite duplicates, and report errors. Never throws to the page. The end
// hands over the records stored and, apart, those the import created (for
// its undo). A store that does not tell each record's outcome creates none
// as far as the undo knows.

#include <QString>
#include <cmath>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/error/exceptions.h"
#include "core/utils/test_environment.h"
#include "features/csv_import/import_dialog_i18n.h"
#include "platform/state/value_notifier.h"
#include "platform/system/time_source.h"

namespace sarvel {

enum class ImportSummaryAction { close, keepExisting, overwriteDuplicates };

struct ImportProgress {
  int saved = 0;
  int total = 0;
  std::optional<QString> message;
  friend bool operator==(const ImportProgress &, const ImportProgress &) = default;
};

// What the handler needs of the application around it; the page's context
// and the providers supply these.
struct ImportHandlerEnv {
  // The page is still on screen.
  std::function<bool()> mounted = [] { return true; };
  QString language = QStringLiteral("pl");
  // The test-mode flag of the shell (always false).
  bool testMode = false;
  // Current parish, selected parish, the setup state's configuration, in this order.
  std::function<std::optional<QString>()> currentParishId, selectedParishId, setupParishId;
  // The identifier of the first local parish configuration.
  std::function<QCoro::Task<std::optional<QString>>()> firstConfigurationId;
  std::function<QCoro::Task<>(QString)> createSafetyCopy;
  std::function<void()> startFullSync;
  std::function<void(platform::state::ValueNotifier<ImportProgress> &)> openProgress;
  std::function<void()> closeProgress;
  std::function<QCoro::Task<ImportSummaryAction>(QString, ImportStats)> showSummary;
  std::function<void(QString, ImportStats)> showShortSummary;
  std::function<QCoro::Task<>(QString entityLabel, std::exception_ptr error)> showImportError;
  std::function<void(QString)> toastError;
  std::function<void(QString, qint64)> toastSuccess;
};

class UniversalImportHandler {
 public:
  static int batchSize(int total) {
    if (total <= 10) return std::max(total, 1);
    if (total <= 30) return 5;
    if (total <= 150) return 15;
    if (total <= 500) return 35;
    if (total <= 1500) return 60;
    return 100;
  }
  static QString noParishText(const QString &lang);
  static QString startingText(const QString &lang);
  static QString syncingText(const QString &lang);
  static bool isCancellation(const QString &errorText);

  template <typename T>
  static QCoro::Task<> importData(ImportHandlerEnv env, QString entityLabel,
                                  std::function<QCoro::Task<std::vector<T>>()> loadItems,
                                  std::function<T(const T &, const QString &)> assignParish,
                                  std::function<QCoro::Task<ImportStats>(std::vector<T>, bool)> importBatch,
                                  std::function<void(const std::vector<T> &, const std::vector<T> &)> onImported = {}) {
    const bool testMode = env.testMode || isTestEnvironment();
    const QString lang = env.mounted() ? env.language : QStringLiteral("pl");
    std::exception_ptr failure;
    std::vector<T> items;
    try {
      items = co_await loadItems();
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) {
      if (!isCancellation(describeError(failure))) co_await errorPath(env, entityLabel, failure);
      co_return;
    }
    if (!env.mounted() || items.empty()) co_return;

    std::optional<QString> parishId;
    // A named array: g++ 12 mishandles braced temporaries inside coroutines.
    const std::function<std::optional<QString>()> sources[] = {env.currentParishId, env.selectedParishId,
                                                                env.setupParishId};
    for (const auto &source : sources) {
      if (parishId && !parishId->isEmpty()) break;
      if (source) parishId = source();
    }
    if ((!parishId || parishId->isEmpty()) && !testMode && env.firstConfigurationId) {
      try {
        parishId = co_await env.firstConfigurationId();
      } catch (...) {
      }
    }
    if (!parishId || parishId->isEmpty()) {
      if (!testMode) {
        if (env.mounted() && env.showImportError)
          co_await env.showImportError(entityLabel, std::make_exception_ptr(AppError(noParishText(lang))));
        co_return;
      }
      parishId = QStringLiteral("test_parish");
    }

    const int n = static_cast<int>(items.size());
    const int s = batchSize(n);
    auto progress = std::make_shared<platform::state::ValueNotifier<ImportProgress>>(
        ImportProgress{0, n, startingText(lang)});
    const bool dialogOpen = !testMode && env.mounted() && env.openProgress;
    if (dialogOpen) env.openProgress(*progress);
    if (!testMode && env.createSafetyCopy) {
      try {
        co_await env.createSafetyCopy(QStringLiteral("pre_import"));
      } catch (...) {
      }
    }

    ImportStats totals;
    std::vector<T> stored;
    // What this import created (the store says so record by record), under
    // the id it was stored with: an undo takes back these and nothing the
    // parish held before, duplicates included.
    std::vector<T> created;
    // The records kept as duplicates: the only ones an overwrite writes again.
    std::vector<int> duplicateItems;
    int saved = 0;
    try {
      for (int start = 0; start < n; start += s) {
        std::vector<T> batch;
        for (int i = start; i < std::min(n, start + s); ++i) batch.push_back(assignParish(items[i], *parishId));
        const ImportStats batchStats = co_await importBatch(batch, false);
        if (batchStats.records.size() == batch.size()) {
          for (std::size_t k = 0; k < batch.size(); ++k) {
            const ImportedRecord &outcome = batchStats.records[k];
            if (outcome.outcome == ImportedRecord::Outcome::duplicate) duplicateItems.push_back(start + int(k));
            if (outcome.outcome == ImportedRecord::Outcome::inserted) {
              T made = batch[k];
              if constexpr (requires { made.id = outcome.id; })
                if (!outcome.id.isEmpty()) made.id = outcome.id;
              created.push_back(std::move(made));
            }
          }
        } else if (batchStats.duplicates > 0) {
          // A store that does not tell each record's outcome: the whole batch again.
          for (int i = start; i < start + int(batch.size()); ++i) duplicateItems.push_back(i);
        }
        totals += batchStats;
        stored.insert(stored.end(), batch.begin(), batch.end());
        saved += static_cast<int>(batch.size());
        const int percent = static_cast<int>(std::floor(saved * 100.0 / n + 0.5));
        const QString message = saved < n ? ImportDialogI18n::savingProgress(lang, saved, n, percent)
                                          : ImportDialogI18n::processingComplete(lang, percent);
        progress->setValue({saved, n, message});
        co_await platform::system::delay(15);
      }
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) {
      if (dialogOpen && env.mounted() && env.closeProgress) env.closeProgress();
      co_await errorPath(env, entityLabel, failure);
      co_return;
    }

    if (!testMode) {
      progress->setValue({n, n, syncingText(lang)});
      if (env.startFullSync) {
        try {
          env.startFullSync();
        } catch (...) {
        }
      }
    }
    std::optional<ImportSummaryAction> choice;
    if (!testMode && env.mounted()) {
      co_await platform::system::delay(300);
      if (env.closeProgress) env.closeProgress();
      if (env.showSummary) choice = co_await env.showSummary(entityLabel, totals);
    } else if (testMode && env.mounted() && env.showShortSummary) {
      env.showShortSummary(entityLabel, totals);
    }

    if (choice == ImportSummaryAction::overwriteDuplicates && totals.duplicates > 0) {
      bool ok = true;
      const int again = int(duplicateItems.size());
      for (int start = 0; start < again && ok; start += s) {
        std::vector<T> batch;
        for (int k = start; k < std::min(again, start + s); ++k)
          batch.push_back(assignParish(items[duplicateItems[k]], *parishId));
        std::exception_ptr rerunError;
        try {
          co_await importBatch(batch, true);
        } catch (...) {
          rerunError = std::current_exception();
        }
        if (rerunError) {
          ok = false;
          if (env.mounted() && env.toastError)
            env.toastError(ImportDialogI18n::duplicatesUpdateError(lang, describeError(rerunError)));
        }
      }
      if (ok && env.mounted()) {
        try {
          if (env.toastSuccess) env.toastSuccess(ImportDialogI18n::updatedDuplicatesSuccess(lang, totals.duplicates), 4000);
        } catch (...) {
          if (env.toastError) env.toastError(ImportDialogI18n::duplicatesUpdateError(lang, describeError(std::current_exception())));
        }
      }
    }
    if (onImported) onImported(stored, created);
  }

 private:
  static QCoro::Task<> errorPath(const ImportHandlerEnv &env, QString entityLabel, std::exception_ptr error) {
    const QString lower = describeError(error).toLower();
    if (!env.mounted() || lower.contains(QStringLiteral("nie wybrano pliku")) || lower.contains(QStringLiteral("user cancelled")))
      co_return;
    if (env.showImportError) co_await env.showImportError(entityLabel, error);
  }
};

}  // namespace sarvel
