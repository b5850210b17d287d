#pragma once

// The bytes behind a stored logo or signature reference: a process-wide
// memory cache, inline data addresses, bare Base64, local files, the
// per-scope image cache, the storage bucket and web addresses.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace sarvel {

class ParishAssetService {
 public:
  static inline const QString kBucket = QStringLiteral("parish-assets");

  // What a logo or signature reference (a synchronised value anyone in the
  // parish can set) may make the application read. Only storage paths under
  // "logos/" or "signatures/", inline data, files inside the application's own
  // folders and addresses of the configured back end are followed.
  enum class ReferenceKind { refused, storagePath, inlineData, localFile, backendAddress };
  static ReferenceKind classify(const QString &reference);

  // Only the memory cache, inline forms and existing local files; never waits.
  static std::optional<QByteArray> getCachedBytes(const QString &reference);
  static void setMemoryCache(const QString &reference, const QByteArray &bytes);
  // Every source in turn; none when all fail (failures are logged, never thrown).
  static QCoro::Task<std::optional<QByteArray>> resolveAssetBytes(QString reference);

  // The folder of cached logos or signatures, for a database scope or for none.
  static QString cacheFolder(const QString &kind, const std::optional<QString> &scope);
  static void clearMemoryCache();

  // What else keeps images made from these bytes (the printouts) is told
  // here: with the trimmed reference after `invalidateCache`, with none after
  // `clearAllCaches`. One slot for the process; what it throws is swallowed.
  using InvalidationHook = std::function<void(const std::optional<QString> &reference)>;
  static void setInvalidationHook(InvalidationHook hook);
  // A logo or signature changed under this reference.
  static void invalidateCache(const QString &reference);
  // Every reference may have changed (a change from another device, a parish switch).
  static void clearAllCaches();
};

}  // namespace sarvel
