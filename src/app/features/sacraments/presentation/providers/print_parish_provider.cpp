// The printouts' view of the current parish, from its stored configuration.

#include "core/printouts/print_parish.h"

#include "core/providers/repository_providers.h"
#include "core/services/parish/current_parish_provider.h"
#include "features/parish_setup/data/repositories/parish_configuration_repository_impl.h"

namespace sarvel {

namespace {

// Joins the parts that are present, so no stray comma or space is left: "Długa 5", "00-001" and
// "Miasto" give "Długa 5, 00-001 Miasto"; without a street the result is "00-001 Miasto", and with
// nothing filled in it is empty.
QString printParishAddress(const ParishConfiguration &c) {
  const QString street = c.addressStreet().value_or(QString()).trimmed();
  const QString city = (c.addressPostalCode().value_or(QString()).trimmed() + QLatin1Char(' ') +
                        c.addressCity().value_or(QString()).trimmed())
                           .trimmed();
  if (street.isEmpty()) return city;
  if (city.isEmpty()) return street;
  return street + QStringLiteral(", ") + city;
}

}  // namespace

const platform::state::Provider<PrintParishLoader> printParishProvider(
    "printParishProvider", [](const platform::state::Ref &ref) -> PrintParishLoader {
      auto &container = ref.container();
      // The parish is read on each call of the loader, so a later call sees a parish changed
      // meanwhile. The coroutine reaches the container through the lambda's capture, so the caller
      // must keep the loader object alive until the task has finished.
      return [&container]() -> QCoro::Task<std::optional<PrintParish>> {
        const auto parish = container.read(currentParishProvider);
        if (!parish || parish->id.isEmpty()) co_return std::nullopt;
        auto configurations = container.read(parishConfigurationRepositoryProvider);
        auto reading = configurations->getParishConfiguration(parish->id);
        const std::optional<ParishConfiguration> config = co_await reading;
        // Without a stored configuration there is no print parish at all; the current parish's own
        // name is not used in its place.
        if (!config) co_return std::nullopt;
        PrintParish out;
        out.id = config->id();
        out.name = config->name();
        out.address = printParishAddress(*config);
        out.logoPath = config->logoPath();
        out.signaturePath = config->signaturePath();
        co_return out;
      };
    });

}  // namespace sarvel
