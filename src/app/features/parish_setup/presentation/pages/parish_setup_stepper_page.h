#pragma once

// The parish settings page: the details, mass times and priests of the
// setup wizard in three tabs with one save button.

#include <QWidget>

#include "platform/state/widget_ref.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace sarvel {

class ParishDetailsStep;

class ParishSetupStepperPage : public QWidget {
 public:
  explicit ParishSetupStepperPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~ParishSetupStepperPage() override;

  void save();

 private:
  void rebuild();

  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  QLabel *status_ = nullptr;
  QLabel *banner_ = nullptr;
  QTabBar *tabs_ = nullptr;
  QStackedWidget *stack_ = nullptr;
  ParishDetailsStep *details_ = nullptr;
  QPushButton *save_ = nullptr;
};

}  // namespace sarvel
