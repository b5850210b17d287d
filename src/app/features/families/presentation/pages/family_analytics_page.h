#pragma once

// "/families/analytics": four summary cards and the charts of the age
// structure, the growth of the register and the functions in the families.

#include <QWidget>

#include "platform/state/widget_ref.h"

class QScrollArea;

namespace sarvel {

struct FamilyAnalyticsData;

class FamilyAnalyticsPage : public QWidget {
  Q_OBJECT
 public:
  explicit FamilyAnalyticsPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  // "loading", "error" or "data".
  QString shownState() const { return shownState_; }

 private:
  void rebuild();
  QWidget *buildData(const FamilyAnalyticsData &data);

  platform::state::WidgetRef ref_;
  QScrollArea *scroll_;
  QString shownState_;
  bool queued_ = false;
};

}  // namespace sarvel
