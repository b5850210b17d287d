#pragma once

// One tab page of the dashboard's recent activity: the latest three entries
// of one register, placeholder rows while they load, a short text when there
// are none or loading failed. It stays alive while its tab is hidden.

#include <QWidget>
#include <functional>

#include "features/sacraments/domain/entities/sacrament_info.h"
#include "features/sacraments/domain/entities/sacrament_type.h"
#include "platform/state/provider_container.h"

class QVBoxLayout;

namespace sarvel {

class RecentSacramentListView : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kShown = 3;
  static constexpr int kRowGap = 6;
  // The row of one entry (the dashboard's own, with its buttons); a plain
  // title and date row without one.
  using RowFactory = std::function<QWidget *(const SacramentInfo &entry, const QString &dateFormat)>;

  RecentSacramentListView(platform::state::ProviderContainer &container, SacramentType type, RowFactory rows = {},
                          QWidget *parent = nullptr);
  SacramentType type() const { return type_; }
  // The key of the state shown: "<type>_loading", "_error", "_empty" or "_data".
  QString stateKey() const { return stateKey_; }

 private:
  void show(const platform::state::AsyncValue<QList<SacramentInfo>> &value);
  void clear();

  platform::state::ProviderContainer &container_;
  SacramentType type_;
  RowFactory rows_;
  QVBoxLayout *layout_ = nullptr;
  QString stateKey_;
  platform::state::ProviderSubscription subscription_;
};

}  // namespace sarvel
