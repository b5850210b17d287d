#pragma once

// Every schedule row of the parish, active or suspended, with a filter, a
// switch to suspend or reactivate a row, editing and deletion.

#include <QPointer>
#include <QWidget>
#include <qcoro/qcorotask.h>
#include <vector>

#include "data/local/tables/mass_schedules_table.h"
#include "platform/sql/database.h"
#include "platform/state/provider_container.h"

class QButtonGroup;
class QVBoxLayout;

namespace sarvel {

enum class MassFilter { all, sundays, weekdays };

class MassesManagementDialog : public QWidget {
  Q_OBJECT
 public:
  explicit MassesManagementDialog(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~MassesManagementDialog() override;

  MassFilter filter() const { return filter_; }
  void setFilter(MassFilter filter);
  // The rows shown under the current filter.
  std::vector<data::local::MassSchedule> shownRows() const;
  bool hasResult() const { return loaded_; }

 private:
  void showRows(const std::vector<data::local::MassSchedule> &rows);
  void rebuild();
  QWidget *cardFor(const data::local::MassSchedule &row);
  QCoro::Task<> toggleEnabled(QString id, bool current);
  QCoro::Task<> confirmDelete(QString id, QString time);
  QCoro::Task<> openEditMassDialog(QString id);
  QCoro::Task<> openAddMassDialog();

  platform::state::ProviderContainer &container_;
  QString parishId_;
  MassFilter filter_ = MassFilter::all;
  bool loaded_ = false;
  std::vector<data::local::MassSchedule> rows_;
  platform::sql::WatchSubscription watch_;
  QVBoxLayout *listLayout_ = nullptr;
  QButtonGroup *segments_ = nullptr;
};

// Shows the dialog over the context and completes when it closes.
QCoro::Task<> showMassesManagementDialog(QWidget *context, platform::state::ProviderContainer &container);

}  // namespace sarvel
