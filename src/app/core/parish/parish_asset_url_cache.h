#pragma once

// Signed, time-limited addresses of the parish's logo and signature objects
// in the storage bucket, and the signing of a logo path.

#include <QDateTime>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

namespace sarvel {

class ParishAssetUrlCache {
 public:
  static std::optional<QString> lookup(const QString &path);
  static void store(const QString &path, const QString &url, const QDateTime &expiresAtUtc);
  static void clearAll();
};

inline constexpr int kSignedLogoUrlSeconds = 3600;

// A signed address for "logos/..." and "parish-assets/logos/..." paths; none otherwise or on failure.
QCoro::Task<std::optional<QString>> signedLogoUrl(QString path);
// The same for "signatures/..." and "parish-assets/signatures/...".
QCoro::Task<std::optional<QString>> signedSignatureUrl(QString path);

}  // namespace sarvel
