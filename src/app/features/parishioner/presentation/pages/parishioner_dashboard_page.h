#pragma once

// What a parishioner sees at "/": the visited parish, today's liturgy, the
// parish's next Mass, four quick actions, the first two requests of the
// prayer wall and a thought for the day.

#include <QWidget>
#include <optional>
#include <vector>

#include "features/parishioner/domain/services/parishioner_request_service.h"
#include "platform/state/provider_container.h"

class QGridLayout;
class QLabel;
class QVBoxLayout;

namespace sarvel {

class ParishionerDashboardPage : public QWidget {
  Q_OBJECT
 public:
  explicit ParishionerDashboardPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);

  // Two columns below 600 of grid width, else four.
  static int gridColumnsFor(int gridWidth) { return gridWidth < 600 ? 2 : 4; }
  static int sideMarginFor(int windowWidth) { return windowWidth < 700 ? 16 : 28; }
  int gridColumns() const { return columns_; }
  // The schedule the Mass card shows (tests give it; the page loads it).
  void setMassSchedule(std::vector<ParishMassScheduleEntry> schedule);
  const QString &lastNotice() const { return lastNotice_; }

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void rebuild();
  void rebuildMassCard();
  void rebuildPrayers();
  void layOutGrid();
  void go(const QString &location);
  void loadSchedule();

  platform::state::ProviderContainer &container_;
  QVBoxLayout *column_ = nullptr;
  QLabel *parishName_ = nullptr;
  QLabel *parishPlace_ = nullptr;
  QLabel *visitedChip_ = nullptr;
  QLabel *date_ = nullptr;
  QLabel *colour_ = nullptr;
  QLabel *dayTitle_ = nullptr;
  QLabel *gospelReference_ = nullptr;
  QLabel *gospelText_ = nullptr;
  QLabel *massTime_ = nullptr;
  QLabel *massCountdown_ = nullptr;
  QLabel *confessionTime_ = nullptr;
  QLabel *confessionNote_ = nullptr;
  QLabel *quote_ = nullptr;
  QLabel *quoteAuthor_ = nullptr;
  QWidget *grid_ = nullptr;
  QGridLayout *gridLayout_ = nullptr;
  std::vector<QWidget *> actions_;
  QVBoxLayout *prayers_ = nullptr;
  int columns_ = 4;
  std::optional<std::vector<ParishMassScheduleEntry>> schedule_;
  bool scheduleFailed_ = false;
  QString lastNotice_;
  platform::state::ProviderSubscription wallSub_;
  platform::state::ProviderSubscription parishSub_;
  platform::state::ProviderSubscription liturgySub_;
};

}  // namespace sarvel
