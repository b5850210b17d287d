/*
 * Turns a parish image reference into bytes, whether it is inline data, a local file, a storage
 * path or an address at the back end. Each reference is classified first, and a refused one is
 * neither opened nor fetched. Lookups go from the process-wide memory cache to the disk folders
 * and then to the network, and bytes found on the way are put into memory under the trimmed
 * reference. Invalidation drops memory entries and then tells a single registered hook.
 */
#include "core/parish/parish_asset_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>
#include <qcoro/qcoronetworkreply.h>

#include "core/config/settings.h"
#include "core/providers/supabase_provider.h"
#include "platform/backend/supabase_client.h"
#include "core/services/security/user_scope_controller.h"
#include "core/theme/widget_metrics.h"
#include "platform/storage/app_folders.h"
#include "platform/system/log.h"

namespace sarvel {
namespace {

QHash<QString, QByteArray> &memoryCache() {
  static QHash<QString, QByteArray> cache;
  return cache;
}

ParishAssetService::InvalidationHook &assetInvalidationHook() {
  static ParishAssetService::InvalidationHook hook;
  return hook;
}

// Passes one reference, or nullopt when everything was cleared. An exception from the hook is
// swallowed and logged, so the caller's invalidation still completes.
void assetCallInvalidationHook(const std::optional<QString> &reference) {
  const auto &hook = assetInvalidationHook();
  if (!hook) return;
  try {
    hook(reference);
  } catch (...) {
    platform::system::printLine(QStringLiteral("[ParishAsset] the invalidation hook failed"));
  }
}

// A coarse test by prefix: a name such as "http.png" counts as remote too, and classify then
// refuses it because it is no object path.
bool isRemoteReference(const QString &r) {
  return r.startsWith(QLatin1String("http")) || r.startsWith(QLatin1String("logos/")) ||
         r.startsWith(QLatin1String("signatures/")) || r.startsWith(QLatin1String("parish-assets/"));
}

// Accepts a logos or signatures path with or without the bucket in front. Escapes, queries and
// backslashes are refused, and so are empty or dot segments: "logos/a.png" passes, "logos//a.png"
// and "logos/../a.png" do not.
bool isObjectPath(const QString &r) {
  QString path = r;
  const QString bucket = ParishAssetService::kBucket + QLatin1Char('/');
  if (path.startsWith(bucket)) path = path.mid(bucket.size());
  if (!path.startsWith(QLatin1String("logos/")) && !path.startsWith(QLatin1String("signatures/"))) return false;
  if (path.contains(QLatin1Char('\\')) || path.contains(QLatin1Char('%')) || path.contains(QLatin1Char('?')) ||
      path.contains(QLatin1Char('#')))
    return false;
  const QStringList segments = path.split(QLatin1Char('/'));
  for (const QString &segment : segments)
    if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String("..")) return false;
  return segments.size() >= 2;
}

// The configured back end: the client's address, else the settings'.
QUrl backendAddress() {
  if (auto client = currentSupabaseClient()) return QUrl(client->url());
  return QUrl(resolve(QStringLiteral("SUPABASE_URL")).value_or(QString()));
}

// The host must equal the back end's, ignoring case, and an address carrying user info is turned
// down. With a plain-http back end on port 8000, an http reference to the same host on port 9000
// fails the last comparison.
bool isBackendAddress(const QString &r) {
  const QUrl url(r, QUrl::StrictMode);
  const QUrl backend = backendAddress();
  if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || backend.host().isEmpty()) return false;
  if (url.host().compare(backend.host(), Qt::CaseInsensitive) != 0) return false;
  if (url.scheme() == QLatin1String("https")) return true;
  // A plain-http back end (a local one) only at its own address.
  return url.scheme() == backend.scheme() && url.port() == backend.port();
}

// Canonical paths resolve links and "..", and are empty for something that does not exist, which
// counts as outside. The added slash keeps a sibling apart: "/opt/app" does not contain
// "/opt/application/x".
bool isInsideFolder(const QString &file, const QString &folder) {
  const QString root = QFileInfo(folder).canonicalFilePath();
  const QString path = QFileInfo(file).canonicalFilePath();
  return !root.isEmpty() && !path.isEmpty() && path.startsWith(root + QLatin1Char('/'));
}

bool isOwnLocalFile(const QString &r) {
  if (r.contains(QLatin1String("://"))) return false;
  const QFileInfo info(r);
  if (!info.isAbsolute() || !info.isFile()) return false;
  return isInsideFolder(r, QCoreApplication::applicationDirPath()) ||
         isInsideFolder(r, platform::storage::AppFolders::supportPath());
}

// For "data:" text the part after the first comma is decoded as Base64, so
// "data:image/png;base64,QUJD" gives "ABC". Without a comma, or with a character outside the
// alphabet, there is no result.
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

// Searches anywhere in the text, so that a bucket prefix or a full address still matches; whatever
// does not mention signatures is filed under logos.
QString kindOf(const QString &r) {
  return r.contains(QLatin1String("signatures/")) ? QStringLiteral("signatures") : QStringLiteral("logos");
}

// The object path inside the bucket.
QString objectPath(const QString &r) {
  const QString prefix = ParishAssetService::kBucket + QLatin1Char('/');
  return r.startsWith(prefix) ? r.mid(prefix.size()) : r;
}

// Treats empty bytes as missing, so that a lookup moves on to its next source.
std::optional<QByteArray> nonEmpty(std::optional<QByteArray> b) {
  if (b && !b->isEmpty()) return b;
  return std::nullopt;
}

}  // namespace

// The order of the tests matters. Local files come before bare Base64 because a path can consist
// of Base64 characters alone, and the length limit keeps short words from being taken for encoded
// data.
ParishAssetService::ReferenceKind ParishAssetService::classify(const QString &reference) {
  const QString r = reference.trimmed();
  if (r.isEmpty()) return ReferenceKind::refused;
  if (r.startsWith(QLatin1String("data:"))) return ReferenceKind::inlineData;
  if (r.startsWith(QLatin1String("http://")) || r.startsWith(QLatin1String("https://")))
    return isBackendAddress(r) ? ReferenceKind::backendAddress : ReferenceKind::refused;
  if (isRemoteReference(r)) return isObjectPath(r) ? ReferenceKind::storagePath : ReferenceKind::refused;
  if (isOwnLocalFile(r)) return ReferenceKind::localFile;
  // Bare Base64 is only ever decoded, never opened or fetched.
  if (r.size() > widget_metrics::kBase64LogoMinLength &&
      QByteArray::fromBase64Encoding(r.toLatin1(), QByteArray::AbortOnBase64DecodingErrors))
    return ReferenceKind::inlineData;
  return ReferenceKind::refused;
}

// Answers without waiting for the network: a storage path or back-end address is found here only
// if its bytes are already in memory. A local file is read once and then served from memory until
// its entry is removed or replaced.
std::optional<QByteArray> ParishAssetService::getCachedBytes(const QString &reference) {
  const QString r = reference.trimmed();
  if (r.isEmpty()) return std::nullopt;
  try {
    if (auto it = memoryCache().constFind(r); it != memoryCache().cend()) return *it;
    const ReferenceKind kind = classify(r);
    std::optional<QByteArray> bytes;
    if (kind == ReferenceKind::inlineData) bytes = decodeInline(r);
    if (kind == ReferenceKind::localFile) bytes = readFile(r);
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

// There is one hook at a time; a new one replaces the last, and an empty one turns notification
// off.
void ParishAssetService::setInvalidationHook(InvalidationHook hook) { assetInvalidationHook() = std::move(hook); }

void ParishAssetService::invalidateCache(const QString &reference) {
  const QString r = reference.trimmed();
  if (r.isEmpty()) return;
  // Removed before the hook runs, so a listener that asks again at once does not get the old
  // memory entry.
  memoryCache().remove(r);
  assetCallInvalidationHook(r);
}

void ParishAssetService::clearAllCaches() {
  memoryCache().clear();
  assetCallInvalidationHook(std::nullopt);
}

// With scope "s1" and kind "logos" the folder ends in "parish_assets/s1/logos"; without a scope it
// is "parish_assets/logos".
QString ParishAssetService::cacheFolder(const QString &kind, const std::optional<QString> &scope) {
  QString path = platform::storage::AppFolders::supportPath() + QStringLiteral("/parish_assets");
  if (scope) path += QLatin1Char('/') + *scope;
  return path + QLatin1Char('/') + kind;
}

QCoro::Task<std::optional<QByteArray>> ParishAssetService::resolveAssetBytes(QString reference) {
  const QString r = reference.trimmed();
  if (r.isEmpty()) co_return std::nullopt;
  if (auto hit = nonEmpty(getCachedBytes(r))) co_return hit;
  const ReferenceKind referenceKind = classify(r);
  // Inline data and local files had their chance in getCachedBytes above, so only the two remote
  // kinds have anywhere left to look.
  if (referenceKind != ReferenceKind::storagePath && referenceKind != ReferenceKind::backendAddress) {
    if (referenceKind == ReferenceKind::refused)
      platform::system::printLine(QStringLiteral("Parish asset reference not followed: only storage paths, inline "
                                                 "data, the application's files and the back end are read"));
    co_return std::nullopt;
  }

  const QString kind = kindOf(r);
  const QString fileName = QFileInfo(r).fileName();
  // Read before any await, so a download is stored in the folder of the scope that was current
  // when the request began.
  const QString scope = UserScopeController::instance().databaseScope();
  const bool storagePath = referenceKind == ReferenceKind::storagePath;
  if (!fileName.isEmpty() && !r.startsWith(QLatin1String("data:"))) {
    // The scoped folder is tried first, then the one shared by all scopes. Downloads below are
    // written to the scoped folder only.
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
          // QFile does not create folders, so this must come before the open. If the folder or
          // file cannot be made, the bytes are still cached in memory and returned.
          if (platform::storage::AppFolders::ensurePrivateFolder(folder) && !fileName.isEmpty()) {
            QFile f(folder + QLatin1Char('/') + fileName);
            if (f.open(QIODevice::WriteOnly)) f.write(bytes);
          }
          setMemoryCache(r, bytes);
          co_return bytes;
        }
      }
    } catch (const std::exception &e) {
      platform::system::printLine(QStringLiteral("Parish asset download failed: ") + QString::fromUtf8(e.what()));
    }
  }

  if (referenceKind == ReferenceKind::backendAddress) {
    // Lives in the coroutine frame and owns the reply, so it must outlast the await. Bytes fetched
    // this way go to memory and are not written to disk.
    QNetworkAccessManager nam;
    QNetworkRequest request{QUrl(r)};
    request.setTransferTimeout(30000);
    QNetworkReply *reply = nam.get(request);
    co_await reply;
    // Without an HTTP answer, as after the 30-second timeout, the attribute is unset and reads as
    // 0, which ends in the log line below.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray bytes = reply->readAll();
    reply->deleteLater();
    if (status == 200 && !bytes.isEmpty()) {
      setMemoryCache(r, bytes);
      co_return bytes;
    }
    platform::system::printLine(QStringLiteral("Parish asset fetch failed: HTTP ") + QString::number(status));
  }
  co_return std::nullopt;
}

}  // namespace sarvel
