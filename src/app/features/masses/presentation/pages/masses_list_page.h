/*
 * Keeps a copy of the latest rows delivered by a database watch for one parish and redraws its
 * content from that copy. Provider listeners decide which parish is watched, and the destructor
 * cancels the watch.
 */
#pragma once

// The active rows of the parish's mass schedule as tiles, each with a menu
// to edit, switch off or delete it.

#include <QPointer>
#include <QWidget>
#include <vector>

#include "data/local/tables/mass_schedules_table.h"
#include "platform/sql/database.h"
#include "platform/state/provider_container.h"

class QStackedWidget;
class QVBoxLayout;

namespace sarvel {

class LiquidHoverExpandButton;

class MassesListPage : public QWidget {
  Q_OBJECT
 public:
  explicit MassesListPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~MassesListPage() override;

  const std::vector<data::local::MassSchedule> &shownRows() const { return rows_; }
  bool hasResult() const { return loaded_; }

 private:
  void follow();
  void showRows(const std::vector<data::local::MassSchedule> &rows);
  void rebuild();
  QCoro::Task<> openAddMassDialog();
  QCoro::Task<> openEditMassDialog(QString id);
  QCoro::Task<> disableRow(QString id);
  QCoro::Task<> deleteRow(QString id);
  QWidget *tileFor(const data::local::MassSchedule &row);

  // Held by reference, so the container must outlive the page.
  platform::state::ProviderContainer &container_;
  QString parishId_;
  bool hydrating_ = false;
  // Tells an empty result from no result yet: false from a change of parish until the first rows
  // arrive, even if there are none.
  bool loaded_ = false;
  std::vector<data::local::MassSchedule> rows_;
  platform::sql::WatchSubscription watch_;
  std::vector<platform::state::ProviderSubscription> listens_;
  LiquidHoverExpandButton *add_;
  QWidget *content_;
  QVBoxLayout *contentLayout_;
};

}  // namespace sarvel
