#pragma once

// File storage of the back end: upload, download and signed addresses of
// objects in buckets. Object paths are checked here as well as on the server.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <vector>
#include <qcoro/qcorotask.h>

#include "platform/backend/http_client.h"

namespace sarvel::platform::backend {

struct UploadOptions {
  QString contentType = QStringLiteral("application/octet-stream");
  bool upsert = false;
  QString cacheControl = QStringLiteral("3600");
};

class StorageBucket;

// One entry of a folder listing: an object (with its metadata) or a folder (no id).
struct StorageObjectInfo {
  QString name;
  QString id;
  QByteArray metadataJson;  // the "metadata" member as JSON text, "null" for a folder
};

struct ListOptions {
  int limit = 100;
  int offset = 0;
  QString sortColumn = QStringLiteral("name");
  bool descending = false;
};

class StorageClient {
 public:
  StorageClient(HttpClient *http, QString url, std::function<void(HttpRequest &)> decorate, int timeoutMs);
  StorageBucket from(const QString &bucket);

  // Internal to buckets.
  QCoro::Task<HttpResponse> send(HttpRequest request);
  const QString &baseUrl() const { return baseUrl_; }
  int timeoutMs() const { return timeoutMs_; }

 private:
  HttpClient *http_;
  QString baseUrl_;
  std::function<void(HttpRequest &)> decorate_;
  int timeoutMs_;
};

class StorageBucket {
 public:
  StorageBucket(StorageClient *client, QString bucket);

  // Returns the object's key ("bucket/path").
  QCoro::Task<QString> upload(const QString &path, QByteArray data, UploadOptions options = {});
  QCoro::Task<QByteArray> download(const QString &path);
  QCoro::Task<> remove(const QStringList &paths);
  // The entries one level below prefix.
  QCoro::Task<std::vector<StorageObjectInfo>> list(const QString &prefix, ListOptions options = {});
  // A full address that works without authorisation until it expires.
  QCoro::Task<QUrl> createSignedUrl(const QString &path, int expiresInSeconds);
  QUrl publicUrl(const QString &path) const;

  // Percent-encoded object path; throws StorageError for empty, "." or ".." segments.
  static QString encodePath(const QString &path);
  // An address encoded once, as the web's encodeURI does.
  static QByteArray encodeUri(const QString &address);

 private:
  QString objectUrl(const QString &kind, const QString &path) const;
  StorageClient *client_;
  QString bucket_;
};

}  // namespace sarvel::platform::backend
