#pragma once

// The state behind the intentions calendar: the dated masses of the shown
// month (stored and from the schedule), the live intentions of that month,
// the focused and selected days, and the undoable deletion; beside it the
// paid filter, the search text, the test-message slot and the id of the
// intention saved last.

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/domain/import_record.h"
#include "features/intentions/domain/entities/intention.h"
#include "features/masses/domain/entities/mass.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class IntentionRepository;

// No value equality: every new state redraws the page.
struct IntentionCalendarState {
  enum class Kind { initial, loading, loaded, error };
  Kind kind = Kind::initial;
  std::vector<Intention> intentions;  // the watched month's, unfiltered
  std::vector<Mass> masses;           // stored and generated, by day then time
  QDateTime focusedDay;
  QDateTime selectedDay;
  QString message;  // of the error state

  bool isLoaded() const { return kind == Kind::loaded; }
  IntentionCalendarState copyWith(const QDateTime &focused, std::optional<QDateTime> selected = std::nullopt) const;
};

enum class PaidFilter { all, paid, unpaid };

class IntentionCalendarStateNotifier : public platform::state::Notifier<IntentionCalendarState>,
                                       public std::enable_shared_from_this<IntentionCalendarStateNotifier> {
 public:
  ~IntentionCalendarStateNotifier() override;
  IntentionCalendarState build() override;

  QCoro::Task<> loadInitialData();
  QCoro::Task<> fetchMassesAndIntentions(QDateTime day);
  void onPageChanged(QDateTime focusedDay);
  void onDaySelected(QDateTime selectedDay, QDateTime focusedDay, bool forceRefresh = false);
  QCoro::Task<> refreshData();
  QCoro::Task<> undoableDeleteIntention(QString id);
  QCoro::Task<ImportStats> addMultiple(std::vector<Intention> intentions, bool overwriteDuplicates = false);
  void registerUndoableImportIntentions(std::vector<Intention> intentions);

  // The merge of stored and generated masses: one per date, time and parish
  // (a generated one replaces a stored one in its place), by day then time.
  static std::vector<Mass> mergeMasses(const std::vector<Mass> &stored, const std::vector<Mass> &generated);

 private:
  // The watched month's masses read again, shown with the intentions as they are.
  QCoro::Task<> reloadMasses(QDate month);

  struct Shared;
  std::shared_ptr<Shared> shared_;
};

extern const platform::state::NotifierProvider<IntentionCalendarStateNotifier> intentionCalendarStateProvider;
extern const platform::state::NotifierProvider<IntentionCalendarStateNotifier> intentionsCalendarNotifierProvider;
extern const platform::state::StateProvider<PaidFilter> paidFilterProvider;
extern const platform::state::StateProvider<QString> intentionsSearchQueryProvider;
extern const platform::state::StateProvider<std::optional<QString>> intentionsTestMessageProvider;
extern const platform::state::StateProvider<std::optional<QString>> lastSavedIntentionIdProvider;

// The repository the intention screens use (the shared one unless overridden).
extern const platform::state::Provider<std::shared_ptr<IntentionRepository>> intentionScreenRepositoryProvider;

// The month's intentions after the paid filter and the trimmed, lower-case search.
std::vector<Intention> filteredIntentions(PaidFilter filter, const std::vector<Intention> &intentions,
                                          const QString &search);

// Adds and updates through the repository; a failure is thrown with its message.
class CreateIntention {
 public:
  explicit CreateIntention(std::shared_ptr<IntentionRepository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<> call(Intention intention) const;

 private:
  std::shared_ptr<IntentionRepository> repository_;
};
class UpdateIntention {
 public:
  explicit UpdateIntention(std::shared_ptr<IntentionRepository> repository) : repository_(std::move(repository)) {}
  QCoro::Task<> call(Intention intention) const;

 private:
  std::shared_ptr<IntentionRepository> repository_;
};

}  // namespace sarvel
