#pragma once

// The last step of the setup wizard: a read-only review of the parish data,
// its logo and signature, its priests and its standing mass times.

#include <QWidget>

#include "platform/sql/database.h"
#include "platform/state/widget_ref.h"

class QVBoxLayout;

namespace sarvel {

// The placeholder of the masses step for a parish without mass times.
class MassesEmptyState : public QWidget {
 public:
  explicit MassesEmptyState(QWidget *parent = nullptr);
};

class SummaryStep : public QWidget {
 public:
  explicit SummaryStep(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~SummaryStep() override;

  // Cards side by side above this width.
  static constexpr int kTwoColumnWidth = 500;

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void rebuild();
  void watchSchedules();
  void loadPriests();

  platform::state::WidgetRef ref_;
  QVBoxLayout *body_ = nullptr;
  QVBoxLayout *schedules_ = nullptr;
  platform::sql::WatchSubscription scheduleWatch_;
  QString watchedParish_;
  std::vector<std::pair<QString, QString>> scheduleRows_;  // time, days
  bool schedulesLoaded_ = false;
  bool twoColumns_ = false;
  bool rebuilding_ = false;
};

}  // namespace sarvel
