#pragma once

// The parish configuration being set up or edited, with its priests and the
// wizard step; loaded per database scope (a default one is made for a new
// account) and saved, after which it becomes the current parish.

#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/parish/domain/entities/parish_configuration.h"
#include "core/parish/domain/entities/priest.h"
#include "platform/state/provider_container.h"
#include "platform/system/time_source.h"

namespace sarvel {

class GetParishConfiguration;
class SaveParishConfiguration;
class ListPriests;

inline constexpr char kParishSetupCompletedPrefix[] = "parish_setup_completed_";
inline constexpr char kParishSetupSkippedPrefix[] = "parish_setup_skipped_";

struct ParishSetupState {
  std::optional<ParishConfiguration> parishConfiguration;
  std::vector<Priest> priests;
  bool isLoading = false;
  std::optional<QString> error;
  int currentStep = 0;
  bool operator==(const ParishSetupState &) const = default;
};

class ParishSetupNotifier : public platform::state::AsyncNotifier<ParishSetupState>,
                            public std::enable_shared_from_this<ParishSetupNotifier> {
 public:
  QCoro::Task<ParishSetupState> build() override;
  // Loads the state again; a failure becomes the error state, never a throw.
  virtual QCoro::Task<> reload();
  void nextStep();
  void previousStep();
  void setStep(int step);
  // Replaces the configuration in memory (keeping the id); nothing is saved.
  void updateParishConfiguration(const ParishConfiguration &configuration);
  // Sets the path in memory and saves 400 ms after the last change.
  void updateLogoPath(std::optional<QString> path);
  void updateSignaturePath(std::optional<QString> path);
  // Validates and saves; failures end in the state.
  QCoro::Task<> saveParishConfiguration();

  // The configuration of a new account (empty name, all modules on).
  static ParishConfiguration createDefaultParishConfiguration();

 protected:
  virtual QCoro::Task<ParishSetupState> loadInitialData();

 private:
  void initUseCases();
  bool validateConfigurationBeforeSave(const ParishConfiguration &configuration);
  std::optional<ParishSetupState> currentValue() const;
  QCoro::Task<> ensureParishMirror(ParishConfiguration configuration);
  int stepFor(const ParishConfiguration &configuration) const;

  std::shared_ptr<GetParishConfiguration> get_;
  std::shared_ptr<SaveParishConfiguration> save_;
  std::shared_ptr<ListPriests> listPriests_;
  bool live() const { return container_ && !alive_.expired(); }
  platform::state::ProviderContainer *container_ = nullptr;
  std::weak_ptr<bool> alive_;
  bool loading_ = false;
  platform::system::Timer logoTimer_;
  platform::system::Timer signatureTimer_;
};

extern const platform::state::AsyncNotifierProvider<ParishSetupNotifier> parishSetupNotifierProvider;

}  // namespace sarvel
