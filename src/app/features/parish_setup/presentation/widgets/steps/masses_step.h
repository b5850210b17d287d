#pragma once

// The masses step: the standing mass times of the current parish, live from
// the local table, with switching off and on, deleting, and the mass form
// for adding and editing.

#include <QWidget>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "data/local/tables/mass_schedules_table.h"
#include "platform/sql/database.h"
#include "platform/state/widget_ref.h"

class QLabel;
class QVBoxLayout;

namespace sarvel {

namespace data::local {
class AppDatabase;
}

// The writes of the step on one schedule: each goes through the record's
// synchronised shape (unsynchronised, next revision, outbox entry), so
// other devices see it; a deletion is a soft one.
struct MassScheduleWrites {
  static QCoro::Task<> setEnabled(std::shared_ptr<data::local::AppDatabase> database, QString id, bool enabled);
  static QCoro::Task<> remove(std::shared_ptr<data::local::AppDatabase> database, QString id);
};

class MassScheduleTile : public QWidget {
 public:
  MassScheduleTile(platform::state::ProviderContainer &container, data::local::MassSchedule schedule,
                   QWidget *parent = nullptr);
  static QString title(const data::local::MassSchedule &schedule);
  static QString subtitle(const data::local::MassSchedule &schedule);
  const data::local::MassSchedule &schedule() const { return schedule_; }
  // The menu's actions, as its entries run them.
  void edit();
  void toggle();
  void remove();

 private:
  platform::state::ProviderContainer &container_;
  data::local::MassSchedule schedule_;
};

class MassesStep : public QWidget {
 public:
  // Opens the mass form for a new time (no id) or an existing one; true when it saved.
  using MassFormOpener = std::function<QCoro::Task<bool>(QWidget *context, std::optional<QString> scheduleId)>;
  static void setMassFormOpener(MassFormOpener opener);
  // Without an opener set, the masses feature's own form.
  static QCoro::Task<bool> openMassForm(QWidget *context, platform::state::ProviderContainer &container,
                                        std::optional<QString> scheduleId);

  explicit MassesStep(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~MassesStep() override;

  int rowCount() const { return int(rows_.size()); }

 private:
  void rebuild();
  void watchRows();

  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  QVBoxLayout *list_ = nullptr;
  platform::sql::WatchSubscription watch_;
  QString watchedParish_;
  std::vector<data::local::MassSchedule> rows_;
  bool loaded_ = false;
};

}  // namespace sarvel
