#include "core/providers/repository_providers.h"

#include <optional>

#include "data/local/app_database_provider.h"
#include "features/parish_setup/presentation/providers/parish_setup_provider.h"
#include "features/sacraments/data/repositories/sacrament_repository_impl.h"

namespace sarvel {

namespace {

using platform::state::Ref;

// The identifier of the configuration in the set-up state; none while it is
// loading without an earlier value or holds no configuration.
std::optional<QString> setupParishIdOf(const platform::state::AsyncValue<ParishSetupState> &state) {
  const auto &value = state.valueOrNull();
  if (!value || !value->parishConfiguration) return std::nullopt;
  return value->parishConfiguration->id;
}

// Calls clear whenever the set-up parish changes, without rebuilding the
// provider that asked; the listen ends with that provider's build.
void onSetupParishChange(const Ref &ref, std::function<void()> clear) {
  ref.listen(parishSetupNotifierProvider,
             [clear = std::move(clear)](const auto &previous, const auto &next) {
               const auto before = previous ? setupParishIdOf(*previous) : std::nullopt;
               if (before != setupParishIdOf(next)) clear();
             });
}

}  // namespace

const platform::state::Provider<std::shared_ptr<SacramentRepositoryImpl>> sacramentRepositoryProvider(
    "sacramentRepositoryProvider", [](const Ref &ref) {
      auto repository = std::make_shared<SacramentRepositoryImpl>(ref.watch(appDatabaseProvider));
      std::weak_ptr<SacramentRepositoryImpl> weak = repository;
      onSetupParishChange(ref, [weak] {
        if (auto r = weak.lock()) r->clearCachedParishId();
      });
      return repository;
    });

}  // namespace sarvel
