/*
 * Gives a signed address for a stored parish image and reuses it while enough of its life remains.
 * Both public functions fix the folder and pass on to signedParishImageUrl, which checks the path,
 * asks the process-wide cache and only then has the storage client sign the object. A refused
 * path, an absent client or a failed signing ends in none and leaves the cache as it was.
 */
#include "core/parish/parish_asset_url_cache.h"

#include <QHash>

#include "core/providers/supabase_provider.h"
#include "platform/backend/supabase_client.h"
#include "core/parish/parish_asset_service.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {
namespace {

struct SignedEntry {
  QString url;
  QDateTime expiresAt;
};
QHash<QString, SignedEntry> &signedUrls() {
  static QHash<QString, SignedEntry> cache;
  return cache;
}

}  // namespace

std::optional<QString> ParishAssetUrlCache::lookup(const QString &path) {
  auto it = signedUrls().constFind(path);
  if (it == signedUrls().cend()) return std::nullopt;
  // Handed out only while it has a minute left.
  if (it->expiresAt <= platform::system::nowUtc().addSecs(60)) return std::nullopt;
  return it->url;
}

void ParishAssetUrlCache::store(const QString &path, const QString &url, const QDateTime &expiresAtUtc) {
  signedUrls().insert(path, SignedEntry{url, expiresAtUtc});
}

void ParishAssetUrlCache::clearAll() { signedUrls().clear(); }

QCoro::Task<std::optional<QString>> signedParishImageUrl(QString path, QString folder) {
  // The slash belongs to the test: without it "logosx/a.png" would count as lying in "logos".
  const QString bare = folder + QLatin1Char('/');
  const QString prefixed = ParishAssetService::kBucket + QLatin1Char('/') + bare;
  if (!path.startsWith(bare) && !path.startsWith(prefixed)) co_return std::nullopt;
  if (auto cached = ParishAssetUrlCache::lookup(path)) co_return cached;
  try {
    auto client = currentSupabaseClient();
    if (!client) co_return std::nullopt;
    // Signing takes the name inside the bucket, so the 13 characters of "parish-assets" and the
    // slash are cut: "parish-assets/logos/a.png" becomes "logos/a.png".
    const QString object = path.startsWith(prefixed) ? path.mid(ParishAssetService::kBucket.size() + 1) : path;
    auto signing = client->storage().from(ParishAssetService::kBucket).createSignedUrl(object, kSignedLogoUrlSeconds);
    const QUrl url = co_await signing;
    if (!url.isValid() || url.isEmpty()) co_return std::nullopt;
    // Kept under the path as the caller wrote it, so the short and the prefixed spelling have
    // separate entries. Of the 3600 seconds, lookup holds back 60, which leaves 3540 seconds of
    // reuse.
    ParishAssetUrlCache::store(path, url.toString(), platform::system::nowUtc().addSecs(kSignedLogoUrlSeconds));
    co_return url.toString();
  } catch (const std::exception &e) {
    platform::system::printLine(QStringLiteral("Parish image signed address failed: ") + QString::fromUtf8(e.what()));
    co_return std::nullopt;
  }
}

QCoro::Task<std::optional<QString>> signedLogoUrl(QString path) {
  return signedParishImageUrl(std::move(path), QStringLiteral("logos"));
}

QCoro::Task<std::optional<QString>> signedSignatureUrl(QString path) {
  return signedParishImageUrl(std::move(path), QStringLiteral("signatures"));
}

}  // namespace sarvel
