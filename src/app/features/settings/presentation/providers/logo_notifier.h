#pragma once

// The parish logo as the interface reads it: the stored reference of the
// current parish, and signed addresses for logos kept in the storage bucket.

#include <QDateTime>
#include <QHash>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/services/parish/parish_asset_url_cache.h"
#include "platform/state/provider_container.h"

namespace sarvel {

struct LogoState {
  std::optional<QString> logoPath;
  bool isLoading = false;
  std::optional<QString> error;
  bool operator==(const LogoState &) const = default;
};

class LogoNotifier : public platform::state::Notifier<LogoState> {
 public:
  static constexpr int kSignedUrlSeconds = kSignedLogoUrlSeconds;
  LogoState build() override;
  // A signed address for "logos/..." and "parish-assets/logos/..." paths; none otherwise or on failure.
  static QCoro::Task<std::optional<QString>> signedUrlForLogoPath(QString path);
};

extern const platform::state::NotifierProvider<LogoNotifier> logoNotifierProvider;

}  // namespace sarvel
