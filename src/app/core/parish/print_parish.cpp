/*
 * Collects what a printout needs from the current parish in two separate steps. The loader from
 * printParishProvider reads the stored configuration and copies it into a PrintParish, with the
 * image references still unread; loadPrintParishImages then turns those references into bytes. The
 * address exists in two forms, one composed here while loading and one that printedParishAddress
 * joins from the separate parts.
 */
#include "core/parish/print_parish.h"

#include "core/parish/current_parish_provider.h"
#include "core/parish/data/repositories/parish_configuration_repository_impl.h"
#include "core/parish/parish_asset_service.h"
#include "core/providers/repository_providers.h"
#include "core/parish/parish_providers.h"

namespace sarvel {

// Takes the parish by value, so the coroutine owns the references while it waits. The signature is
// read after the logo has finished, and a failed logo does not stop it.
QCoro::Task<PrintParishImages> loadPrintParishImages(PrintParish parish) {
  PrintParishImages out;
  if (parish.logoPath && !parish.logoPath->isEmpty()) {
    auto reading = ParishAssetService::resolveAssetBytes(*parish.logoPath);
    out.logo = co_await reading;
  }
  if (parish.signaturePath && !parish.signaturePath->isEmpty()) {
    auto reading = ParishAssetService::resolveAssetBytes(*parish.signaturePath);
    out.signature = co_await reading;
  }
  co_return out;
}

namespace {

// Street "S 1", code "00-000" and city "C" give "S 1, 00-000 C". The outer trim removes the
// joining space when the code or the city is missing, so the comma appears only between two
// non-empty halves.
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

// Provides a function instead of a value: each call reads the parish and its configuration anew,
// so a parish switch needs no new loader. The container is captured by reference and must outlive
// the calls.
const platform::state::Provider<PrintParishLoader> printParishProvider(
    "printParishProvider", [](const platform::state::Ref &ref) -> PrintParishLoader {
      auto &container = ref.container();
      return [&container]() -> QCoro::Task<std::optional<PrintParish>> {
        const auto parish = container.read(currentParishProvider);
        if (!parish || parish->id.isEmpty()) co_return std::nullopt;
        // The local copy of the shared pointer keeps the repository alive during the wait, even if
        // its provider lets go of it.
        auto configurations = container.read(parishConfigurationRepositoryProvider);
        auto reading = configurations->getParishConfiguration(parish->id);
        const std::optional<ParishConfiguration> config = co_await reading;
        if (!config) co_return std::nullopt;
        PrintParish out;
        out.id = config->id();
        out.name = config->name();
        out.address = printParishAddress(*config);
        out.logoPath = config->logoPath();
        out.signaturePath = config->signaturePath();
        out.street = config->addressStreet();
        out.postalCode = config->addressPostalCode();
        out.city = config->addressCity();
        out.phone = config->phoneNumber();
        out.email = config->email();
        out.website = config->website();
        out.stylePreference = config->pdfStylePreference();
        out.diocese = config->diocese();
        co_return out;
      };
    });

QString printedParishAddress(const PrintParish &parish) {
  const QString street = parish.street.value_or(QString());
  const QString city = parish.city.value_or(QString());
  // The parts as the header prints them; the composed address when none is given apart.
  if (street.isEmpty() && city.isEmpty()) return parish.address;
  return street + QLatin1Char(' ') + city + QLatin1Char(' ') + parish.postalCode.value_or(QString());
}

}  // namespace sarvel
