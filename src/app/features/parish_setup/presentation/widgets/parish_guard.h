#pragma once

// Wraps the pages of a signed-in user and shows them unchanged. While it
// lives it keeps the user's background services alive and runs the parish
// guard's logic: the setup wizard for a parish not yet set up, provisioning,
// the start-up synchronisation and the application's return to the front.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/state/widget_ref.h"

namespace sarvel {

class ParishGuardLogic;
struct ParishGuardEnvironment;

class ParishGuard : public QWidget {
 public:
  // Opens the setup wizard of the guard's container over the given window
  // and resolves when it closes.
  using WizardPresenter = std::function<QCoro::Task<>(platform::state::ProviderContainer &container, QWidget *window)>;

  // wizardDelayMs: the wait before the setup wizard opens (by default
  // kParishGuardWizardDelayMs of parish_guard_logic.h).
  ParishGuard(platform::state::ProviderContainer &container, QWidget *child, QWidget *parent = nullptr,
              std::optional<qint64> wizardDelayMs = std::nullopt);
  ~ParishGuard() override;

  // The wizard the guard opens; until one is set the guard never opens it.
  static void setWizardPresenter(WizardPresenter presenter);
  // What the guard reads and starts, from the providers of this container.
  static ParishGuardEnvironment environmentFor(platform::state::ProviderContainer &container,
                                               std::function<QWidget *()> window);

  ParishGuardLogic &logic() { return *logic_; }

 private:
  platform::state::WidgetRef ref_;
  std::unique_ptr<ParishGuardLogic> logic_;
};

}  // namespace sarvel
