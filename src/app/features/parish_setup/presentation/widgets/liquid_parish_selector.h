#pragma once

// The chip that shows the current parish in the side menu. The parish
// subsystem adds the switch dialog behind it.

#include <QPushButton>

#include "platform/state/widget_ref.h"

namespace sarvel {

class LiquidParishSelector : public QPushButton {
  Q_OBJECT
 public:
  explicit LiquidParishSelector(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  // The chip's text for a parish's short name and name.
  static QString chipText(const std::optional<QString> &shortName, const QString &name, bool hasParish);

 private:
  void refresh();
  platform::state::WidgetRef ref_;
};

}  // namespace sarvel
