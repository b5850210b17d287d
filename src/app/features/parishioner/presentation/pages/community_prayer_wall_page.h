#pragma once

// The prayer wall of the home parish: every request with its prayer mark,
// and the dialog that posts a new one.

#include <QWidget>

#include "platform/state/provider_container.h"

class QLabel;
class QVBoxLayout;

namespace sarvel {

class CommunityPrayerWallPage : public QWidget {
  Q_OBJECT
 public:
  explicit CommunityPrayerWallPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);

  void openAddDialog();
  // The last notice shown to the user (toasts are silent under tests).
  const QString &lastNotice() const { return lastNotice_; }

 private:
  void rebuild();

  platform::state::ProviderContainer &container_;
  QLabel *heading_ = nullptr;
  QLabel *parishLine_ = nullptr;
  QVBoxLayout *list_ = nullptr;
  platform::state::ProviderSubscription wallSub_;
  platform::state::ProviderSubscription parishSub_;
  QString lastNotice_;
};

}  // namespace sarvel
