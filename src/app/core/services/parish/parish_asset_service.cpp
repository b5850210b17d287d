/*
 * Turns a logo or signature reference into image bytes. It tries the cheapest source first:
 * memory, inline base64 or a local file, then the cache folders on disk, then the storage bucket
 * or a web address. What is found is put in the memory cache under the trimmed reference, so the
 * next lookup ends at the first step.
 */
#include "core/services/parish/parish_asset_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>
#include <qcoro/qcoronetworkreply.h>

#include "core/providers/supabase_provider.h"
#include "core/services/security/user_scope_controller.h"
#include "core/theme/widget_metrics.h"
#include "platform/storage/app_folders.h"
#include "platform/system/log.h"

namespace sarvel {
namespace {

// Shared by the whole process and not locked, so its users must stay on one thread.
QHash<QString, QByteArray> &memoryCache() {
  static QHash<QString, QByteArray> cache;
  return cache;
}

bool isRemoteReference(const QString &r) {
  return r.startsWith(QLatin1String("http")) || r.startsWith(QLatin1String("logos/")) ||
         r.startsWith(QLatin1String("signatures/")) || r.startsWith(QLatin1String("parish-assets/"));
}

// Decoding is strict: one invalid character gives no result rather than damaged bytes. That also
// sorts out long file paths, since a path ending in ".png" fails on the dot and getCachedBytes()
// then reads it as a file.
std::optional<QByteArray> decodeInline(const QString &r) {
  if (r.startsWith(QLatin1String("data:"))) {
    const int comma = r.indexOf(QLatin1Char(','));
    if (comma < 0) return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(r.mid(comma + 1).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return *decoded;
  }
  if (r.size() > widget_metrics::kBase64LogoMinLength && !isRemoteReference(r)) {
    auto decoded = QByteArray::fromBase64Encoding(r.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return *decoded;
  }
  return std::nullopt;
}

std::optional<QByteArray> readFile(const QString &path) {
  QFileInfo info(path);
  if (!info.exists() || !info.isFile()) return std::nullopt;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  return f.readAll();
}

// Names the cache subfolder; whatever does not mention signatures is filed under logos.
QString kindOf(const QString &r) {
  return r.contains(QLatin1String("signatures/")) ? QStringLiteral("signatures") : QStringLiteral("logos");
}

// The object path inside the bucket.
QString objectPath(const QString &r) {
  const QString prefix = ParishAssetService::kBucket + QLatin1Char('/');
  return r.startsWith(prefix) ? r.mid(prefix.size()) : r;
}

std::optional<QByteArray> nonEmpty(std::optional<QByteArray> b) {
  if (b && !b->isEmpty()) return b;
  return std::nullopt;
}

}  // namespace

// Answers without waiting on the network: a remote reference is found only if its bytes are
// already in memory. Misses are not remembered, so a file that appears later is picked up.
std::optional<QByteArray> ParishAssetService::getCachedBytes(const QString &reference) {
  const QString r = reference.trimmed();
  if (r.isEmpty()) return std::nullopt;
  try {
    if (auto it = memoryCache().constFind(r); it != memoryCache().cend()) return *it;
    auto bytes = decodeInline(r);
    if (!bytes && !isRemoteReference(r)) bytes = readFile(r);
    if (!bytes) return std::nullopt;
    memoryCache().insert(r, *bytes);
    return bytes;
  } catch (...) {
    return std::nullopt;
  }
}

void ParishAssetService::setMemoryCache(const QString &reference, const QByteArray &bytes) {
  memoryCache().insert(reference.trimmed(), bytes);
}

void ParishAssetService::clearMemoryCache() { memoryCache().clear(); }

// With kind "logos" and scope "abc" the path ends in "/parish_assets/abc/logos"; without a scope
// it ends in "/parish_assets/logos".
QString ParishAssetService::cacheFolder(const QString &kind, const std::optional<QString> &scope) {
  QString path = platform::storage::AppFolders::supportPath() + QStringLiteral("/parish_assets");
  if (scope) path += QLatin1Char('/') + *scope;
  return path + QLatin1Char('/') + kind;
}

// The reference is taken by value because the coroutine may outlive the caller's string.
QCoro::Task<std::optional<QByteArray>> ParishAssetService::resolveAssetBytes(QString reference) {
  const QString r = reference.trimmed();
  if (r.isEmpty()) co_return std::nullopt;
  // Empty bytes count as a miss here, so the later sources still get their turn.
  if (auto hit = nonEmpty(getCachedBytes(r))) co_return hit;

  const QString kind = kindOf(r);
  const QString fileName = QFileInfo(r).fileName();
  // Read before any await, so a download is filed under the scope that was current at the call,
  // even if the user changes meanwhile.
  const QString scope = UserScopeController::instance().databaseScope();
  const bool storagePath = r.startsWith(QLatin1String("logos/")) || r.startsWith(QLatin1String("signatures/")) ||
                           r.startsWith(kBucket + QLatin1Char('/'));
  // Inline data can contain slashes, so its last segment is not a file name.
  if (!fileName.isEmpty() && !r.startsWith(QLatin1String("data:"))) {
    // The folder of the current scope wins over the shared one without a scope.
    const QStringList folders{cacheFolder(kind, scope), cacheFolder(kind, std::nullopt)};
    for (const QString &folder : folders) {
      if (auto bytes = nonEmpty(readFile(folder + QLatin1Char('/') + fileName))) {
        setMemoryCache(r, *bytes);
        co_return bytes;
      }
    }
  }

  if (storagePath) {
    try {
      if (auto client = currentSupabaseClient()) {
        auto download = client->storage().from(kBucket).download(objectPath(r));
        QByteArray bytes = co_await download;
        if (!bytes.isEmpty()) {
          const QString folder = cacheFolder(kind, scope);
          // The disk copy is optional: if the folder or file cannot be opened, the bytes still go
          // to memory and to the caller.
          if (platform::storage::AppFolders::ensurePrivateFolder(folder) && !fileName.isEmpty()) {
            QFile f(folder + QLatin1Char('/') + fileName);
            if (f.open(QIODevice::WriteOnly)) f.write(bytes);
          }
          setMemoryCache(r, bytes);
          co_return bytes;
        }
      }
    } catch (const std::exception &e) {
      // The failure is only printed; a storage path matches no web prefix below, so the caller
      // gets no value.
      platform::system::printLine(QStringLiteral("Parish asset download failed: ") + QString::fromUtf8(e.what()));
    }
  }

  if (r.startsWith(QLatin1String("http://")) || r.startsWith(QLatin1String("https://"))) {
    // Lives in the coroutine frame, because the manager must exist until its reply has finished.
    QNetworkAccessManager nam;
    QNetworkRequest request{QUrl(r)};
    request.setTransferTimeout(30000);
    QNetworkReply *reply = nam.get(request);
    co_await reply;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray bytes = reply->readAll();
    reply->deleteLater();
    // Web images are kept in memory only, not in the cache folders. When no HTTP answer came, the
    // status attribute is missing and reads as 0, so the message below says "HTTP 0".
    if (status == 200 && !bytes.isEmpty()) {
      setMemoryCache(r, bytes);
      co_return bytes;
    }
    platform::system::printLine(QStringLiteral("Parish asset fetch failed: HTTP ") + QString::number(status));
  }
  co_return std::nullopt;
}

}  // namespace sarvel
