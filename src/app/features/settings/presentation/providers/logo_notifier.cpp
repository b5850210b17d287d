#include "features/settings/presentation/providers/logo_notifier.h"

#include "core/services/parish/current_parish_provider.h"
#include "core/services/parish/parish_asset_service.h"

namespace sarvel {

LogoState LogoNotifier::build() {
  LogoState s;
  if (const auto parish = ref().watch(currentParishProvider); parish && parish->logoPath &&
                                                              !parish->logoPath->trimmed().isEmpty())
    s.logoPath = parish->logoPath;
  return s;
}

QCoro::Task<std::optional<QString>> LogoNotifier::signedUrlForLogoPath(QString path) {
  return signedLogoUrl(std::move(path));
}

const platform::state::NotifierProvider<LogoNotifier> logoNotifierProvider("logoNotifierProvider");

}  // namespace sarvel
