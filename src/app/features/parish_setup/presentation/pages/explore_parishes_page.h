/*
 * Keeps the filters, the loaded entries and the loading flags in one value, ExploreParishesState,
 * which the notifier replaces and the page draws from. The page starts the notifier's tasks and
 * learns of their outcome through ref_, not from the tasks themselves. The home parish is held by
 * the page alone.
 */
#pragma once

// The browser of the directory of Polish parishes: search, a diocese
// filter, pages of 20 and a home parish of the page's own.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/parish/domain/entities/polish_parish_directory_entry.h"
#include "platform/state/widget_ref.h"
#include "platform/system/time_source.h"

class QLabel;
class QLineEdit;
class QVBoxLayout;
class QHBoxLayout;

namespace sarvel {

struct ExploreParishesState {
  std::vector<PolishParishDirectoryEntry> parishes;
  // True from the start, so the page shows a placeholder rather than "nothing found" before the
  // first fetch.
  bool isLoading = true;
  bool isLoadingMore = false;
  bool hasMore = true;
  QString query;
  std::optional<QString> selectedDiocese;
  std::optional<QString> error;

  // The fields to replace; an empty optional keeps the old value unless noted otherwise.
  struct Changes {
    std::optional<std::vector<PolishParishDirectoryEntry>> parishes;
    std::optional<bool> isLoading, isLoadingMore, hasMore;
    std::optional<QString> query;
    std::optional<QString> selectedDiocese;
    std::optional<QString> error;  // always taken: none when omitted
    bool clearDiocese = false;
  };
  ExploreParishesState copyWith(Changes changes) const;
  bool operator==(const ExploreParishesState &) const = default;
};

// Must be owned by a shared_ptr, since its tasks call shared_from_this to stay alive while
// suspended.
class ExploreParishesNotifier : public platform::state::Notifier<ExploreParishesState>,
                                public std::enable_shared_from_this<ExploreParishesNotifier> {
 public:
  static const QStringList &dioceses();

  ExploreParishesState build() override;
  QCoro::Task<> search(QString query);
  QCoro::Task<> selectDiocese(std::optional<QString> diocese);
  QCoro::Task<> loadMore();
  QCoro::Task<> refresh();

 private:
  QCoro::Task<> fetchInitial();
  platform::state::ProviderContainer *container_ = nullptr;
  // Expires with the container, after which a resumed task must not touch the state.
  std::weak_ptr<bool> alive_;
  // Number of the latest first-page fetch.
  int generation_ = 0;
};

extern const platform::state::NotifierProvider<ExploreParishesNotifier> exploreParishesNotifierProvider;

class ExploreParishesPage : public QWidget {
 public:
  static constexpr qint64 kSearchDebounceMs = 300;
  explicit ExploreParishesPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~ExploreParishesPage() override;

  const PolishParishDirectoryEntry &homeParish() const { return home_; }
  static QString addressLine(const PolishParishDirectoryEntry &entry);
  void switchActiveParish(const PolishParishDirectoryEntry &entry);

 private:
  void onSearchChanged(const QString &text);
  void rebuild();
  QWidget *buildCard(const PolishParishDirectoryEntry &entry, QWidget *parent);

  // Held by reference, so the container must outlive the page.
  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  PolishParishDirectoryEntry home_;
  QLineEdit *search_ = nullptr;
  platform::system::Timer debounce_;
  QLabel *homeName_ = nullptr;
  QLabel *homeAddress_ = nullptr;
  QLabel *resultsLine_ = nullptr;
  // Emptied and refilled by rebuild, as is results_, so pointers to their widgets must not be
  // kept.
  QHBoxLayout *chips_ = nullptr;
  QVBoxLayout *results_ = nullptr;
};

}  // namespace sarvel
