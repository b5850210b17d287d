#pragma once

// The chip that shows the current parish in the side menu. The parish
// subsystem adds the switch dialog behind it.

#include <QPushButton>

class QLabel;

#include "platform/state/widget_ref.h"

namespace sarvel {

class LiquidParishSelector : public QPushButton {
  Q_OBJECT
 public:
  explicit LiquidParishSelector(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  // The chip's text for a parish's short name and name.
  static QString chipText(const std::optional<QString> &shortName, const QString &name, bool hasParish);
  // Whether the chip offers a swap: the assigned parishes arrived and are two or more.
  bool offersSwap() const { return offersSwap_; }

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void refresh();
  // A name wider than the chip ends in an ellipsis (the whole name is the tooltip).
  void showFitted();
  platform::state::WidgetRef ref_;
  QString full_;
  QLabel *trailing_ = nullptr;
  bool offersSwap_ = false;
};

}  // namespace sarvel
