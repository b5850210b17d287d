/*
 * Reads the parish's logo and then its signature, skipping a path that is unset or empty.
 */
#include "core/printouts/print_parish.h"

#include "core/services/parish/parish_asset_service.h"

namespace sarvel {

// Taken by value, so the coroutine holds its own copy of the paths while it is suspended.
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

}  // namespace sarvel
