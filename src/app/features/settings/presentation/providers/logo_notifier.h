#pragma once

// The parish logo as the interface reads it: the stored reference of the
// current parish, and signed addresses for logos kept in the storage bucket.

#include <QDateTime>
#include <QHash>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"

namespace sarvel {

struct LogoState {
  std::optional<QString> logoPath;
  bool isLoading = false;
  std::optional<QString> error;
  bool operator==(const LogoState &) const = default;
};

// Signed, time-limited addresses of the parish's logo and signature objects.
class ParishAssetUrlCache {
 public:
  static std::optional<QString> lookup(const QString &path);
  static void store(const QString &path, const QString &url, const QDateTime &expiresAtUtc);
  static void clearAll();
};

class LogoNotifier : public platform::state::Notifier<LogoState> {
 public:
  static constexpr int kSignedUrlSeconds = 3600;
  LogoState build() override;
  // A signed address for "logos/..." and "parish-assets/logos/..." paths; none otherwise or on failure.
  static QCoro::Task<std::optional<QString>> signedUrlForLogoPath(QString path);
};

extern const platform::state::NotifierProvider<LogoNotifier> logoNotifierProvider;

}  // namespace sarvel
