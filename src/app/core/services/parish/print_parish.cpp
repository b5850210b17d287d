/*
 * Gathers what a printed header needs from a parish: the image bytes, a loader for the parish
 * itself, and the address line.
 */
#include "core/services/parish/print_parish.h"

#include "core/composition/feature_registry.h"
#include "core/services/parish/parish_asset_service.h"

namespace sarvel {

// The images are read one after the other. One that is unset or cannot be found stays empty, and
// the other is still loaded.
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

const platform::state::Provider<PrintParishLoader> printParishProvider(
    "printParishProvider", [](const platform::state::Ref &ref) -> PrintParishLoader {
      if (const auto &hook = appFeatures().hooks().printParish) return hook(ref);
      // Without a hook, callers still get a loader they can await; it yields no parish.
      return []() -> QCoro::Task<std::optional<PrintParish>> { co_return std::nullopt; };
    });

QString printedParishAddress(const PrintParish &parish) {
  const QString street = parish.street.value_or(QString());
  const QString city = parish.city.value_or(QString());
  // The parts as the header prints them; the composed address when none is given apart.
  if (street.isEmpty() && city.isEmpty()) return parish.address;
  // Reached when a street or a city is given; a postal code alone is not enough and leaves the
  // composed address. "Mill Lane 4", "Ely" and "12345" give "Mill Lane 4 Ely 12345".
  return street + QLatin1Char(' ') + city + QLatin1Char(' ') + parish.postalCode.value_or(QString());
}

}  // namespace sarvel
