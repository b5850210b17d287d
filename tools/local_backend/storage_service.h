#pragma once

// "/storage/v1": buckets as folders on disk, upload, download, listing,
// removal and signed addresses that expire. Object paths are checked so that
// no request leaves its bucket.

#include <QByteArray>
#include <QString>
#include <optional>

#include "database.h"
#include "http_types.h"

namespace sarvel::local_backend {

class StorageService {
 public:
  StorageService(Database &db, QString rootDir, QByteArray secret);

  HttpReply handle(const HttpRequest &request, const QString &path, const Caller &caller);

  // "a/b.png" inside the bucket, or nullopt when the path is unsafe.
  static std::optional<QString> safeObjectPath(const QString &path);

 private:
  HttpReply upload(const HttpRequest &request, const QString &bucket, const QString &object, const Caller &caller);
  HttpReply download(const QString &bucket, const QString &object);
  HttpReply sign(const HttpRequest &request, const QString &bucket, const QString &object, const Caller &caller);
  HttpReply signedDownload(const HttpRequest &request, const QString &bucket, const QString &object);
  HttpReply removeMany(const HttpRequest &request, const QString &bucket, const Caller &caller);
  HttpReply list(const HttpRequest &request, const QString &bucket, const Caller &caller);
  HttpReply buckets(const HttpRequest &request, const QString &rest, const Caller &caller);

  bool bucketExists(const QString &bucket) const;
  bool bucketIsPublic(const QString &bucket) const;
  QString dataPath(const QString &bucket, const QString &object) const;
  QString metaPath(const QString &bucket, const QString &object) const;
  bool mayWrite(const Caller &caller, const QString &bucket, const QString &object) const;

  Database &db_;
  QString root_;
  QByteArray secret_;
};

}  // namespace sarvel::local_backend
