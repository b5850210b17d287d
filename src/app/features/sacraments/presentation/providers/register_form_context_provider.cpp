/*
 * Gathers what a new register entry starts with: the parish's texts and priests, and a proposed
 * act number. The context loader reads the current parish, then its configuration, then its
 * priests; its wrapper turns a thrown error into an empty context. The act number path is
 * separate: it takes a register's own reading function, collects the parish's numbers and derives
 * the proposal from them.
 */
#include "features/sacraments/presentation/providers/register_form_context_provider.h"

#include "core/providers/repository_providers.h"
#include "core/parish/parish_providers.h"
#include "core/providers/test_mode_provider.h"
#include "core/parish/current_parish_provider.h"
#include "core/utils/sacrament_number_utils.h"
#include "core/utils/test_environment.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/parish/data/repositories/parish_configuration_repository_impl.h"
#include "core/parish/data/repositories/priest_repository_impl.h"

namespace sarvel {

using platform::state::Ref;

const platform::state::Provider<RegisterFormContextLoader> registerFormContextProvider(
    "registerFormContextProvider", [](const Ref &ref) -> RegisterFormContextLoader {
      auto &container = ref.container();
      return [&container]() -> QCoro::Task<registers::RegisterFormContext> {
        registers::RegisterFormContext out;
        const auto parish = container.read(currentParishProvider);
        if (!parish || parish->id.isEmpty()) co_return out;
        const QString parishId = parish->id;
        auto configurations = container.read(parishConfigurationRepositoryProvider);
        auto reading = configurations->getParishConfiguration(parishId);
        const std::optional<ParishConfiguration> config = co_await reading;
        // A missing configuration is not an error here: the name then comes from the current
        // parish, the diocese stays empty and the parish text is formed from the name alone.
        out.parishName = config ? config->name() : parish->name;
        if (config) out.diocese = config->diocese().value_or(QString());
        if (config)
          out.parishText = registers::MinisterChoice::formatParish(
              config->name(), config->addressStreet().value_or(QString()),
              config->addressPostalCode().value_or(QString()), config->addressCity().value_or(QString()));
        else
          out.parishText = registers::MinisterChoice::formatParish(parish->name, QString(), QString(), QString());
        auto priests = container.read(priestRepositoryProvider);
        auto listing = priests->listPriests(parishId);
        const std::vector<Priest> list = co_await listing;
        for (const auto &p : list) {
          // Deleted priests are still part of the listing and are dropped here, so the form does
          // not offer them.
          if (p.isDeleted()) continue;
          out.priests.push_back({p.id(), p.firstName(), p.lastName(), p.title(), p.isMain()});
        }
        co_return out;
      };
    });

QCoro::Task<registers::RegisterFormContext> loadRegisterFormContext(platform::state::ProviderContainer &container) {
  // The loader stays in a local variable because its coroutine uses the captures stored in it; a
  // temporary would be destroyed before the awaited load finishes.
  RegisterFormContextLoader loader = container.read(registerFormContextProvider);
  registers::RegisterFormContext context;
  // The context is assigned when the whole load succeeds. If the priests' listing throws, the
  // parish name already read is lost too and the form gets the empty context.
  try {
    auto loading = loader();
    context = co_await loading;
  } catch (...) {
  }
  co_return context;
}

// No value means that nothing is to be proposed; an empty list means that no numbers are known. An
// unknown parish and a failed reading both end as the empty list.
QCoro::Task<std::optional<QStringList>> readRegisterActNumbers(platform::state::ProviderContainer &container,
                                                               RegisterActNumbers read) {
  if (isTestEnvironment() || container.read(testModeProvider)) co_return std::nullopt;
  const QString parishId = container.read(activeParishIdProvider).value_or(QString());
  QStringList numbers;
  if (!parishId.isEmpty()) {
    auto reading = read(parishId);
    const Result<QStringList> stored = co_await reading;
    if (stored.isSuccess()) numbers = stored.value();
  }
  co_return numbers;
}

QCoro::Task<QString> proposeRegisterActNumber(platform::state::ProviderContainer &container, RegisterActNumbers read) {
  auto reading = readRegisterActNumbers(container, std::move(read));
  const std::optional<QStringList> numbers = co_await reading;
  // An empty text is returned just for the no-value case. An empty list still goes on to
  // suggestNextNumber, so a parish without entries gets a proposal.
  if (!numbers) co_return QString();
  co_return SacramentNumberUtils::suggestNextNumber(*numbers);
}

}  // namespace sarvel
