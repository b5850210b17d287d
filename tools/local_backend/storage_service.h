#pragma once

// "/storage/v1": buckets and objects as rows of storage.buckets and
// storage.objects, whose row security (the migrations' rules) decides who
// reads, writes and removes what; the bytes live in files on disk. Upload,
// download, listing, removal and signed addresses that expire. Object paths
// are checked so that no request leaves its bucket.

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
  HttpReply route(const HttpRequest &request, const QString &path, const Caller &caller);
  HttpReply upload(const HttpRequest &request, const QString &bucket, const QString &object, const Caller &caller);
  // row: the object's row when the caller's read was checked already.
  HttpReply download(const QString &bucket, const QString &object, const std::optional<Json> &row);
  HttpReply sign(const HttpRequest &request, const QString &bucket, const QString &object, const Caller &caller);
  HttpReply signedDownload(const HttpRequest &request, const QString &bucket, const QString &object);
  HttpReply removeMany(const HttpRequest &request, const QString &bucket, const Caller &caller);
  HttpReply list(const HttpRequest &request, const QString &bucket, const Caller &caller);
  HttpReply buckets(const HttpRequest &request, const QString &rest, const Caller &caller);

  // Whether the bucket is public; nullopt when there is no such bucket.
  std::optional<bool> bucketPublic(const QString &bucket) const;
  QString dataPath(const QString &bucket, const QString &object) const;
  std::optional<Json> visibleObject(const Caller &caller, const QString &bucket, const QString &object);

  Database &db_;
  QString root_;
  QByteArray secret_;
};

}  // namespace sarvel::local_backend
