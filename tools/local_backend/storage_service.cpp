#include "storage_service.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

#include "jwt.h"

namespace sarvel::local_backend {

namespace {

HttpReply storageError(int status, const QString &error, const QString &message) {
  return HttpReply::json(status, Json{{"statusCode", std::to_string(status)}, {"error", error.toStdString()},
                                      {"message", message.toStdString()}});
}

const QRegularExpression kBucketName(QStringLiteral("^[a-z0-9][a-z0-9_.-]{0,62}$"));

bool writeFile(const QString &path, const QByteArray &data) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path + QStringLiteral(".part"));
  if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size()) return false;
  f.close();
  QFile::remove(path);
  return QFile::rename(path + QStringLiteral(".part"), path);
}

// The file part of a multipart/form-data body, or the body itself.
QByteArray uploadedBytes(const HttpRequest &request, QByteArray *contentType) {
  const QByteArray type = request.header("content-type");
  *contentType = type.isEmpty() ? QByteArray("application/octet-stream") : type;
  if (!type.startsWith("multipart/form-data")) return request.body;
  const int b = type.indexOf("boundary=");
  if (b < 0) return request.body;
  QByteArray boundary = type.mid(b + 9);
  if (boundary.startsWith('"')) boundary = boundary.mid(1, boundary.indexOf('"', 1) - 1);
  const QByteArray delimiter = "--" + boundary;
  const QByteArray &body = request.body;
  int pos = body.indexOf(delimiter);
  while (pos >= 0) {
    const int headerStart = pos + delimiter.size() + 2;
    const int headerEnd = body.indexOf("\r\n\r\n", headerStart);
    if (headerEnd < 0) break;
    const QByteArray headers = body.mid(headerStart, headerEnd - headerStart);
    const int next = body.indexOf("\r\n" + delimiter, headerEnd + 4);
    if (next < 0) break;
    if (headers.toLower().contains("filename=") || !headers.toLower().contains("name=\"cachecontrol\"")) {
      for (const QByteArray &line : headers.split('\n'))
        if (line.toLower().startsWith("content-type:")) *contentType = line.mid(13).trimmed();
      return body.mid(headerEnd + 4, next - headerEnd - 4);
    }
    pos = next + 2;
  }
  return request.body;
}

}  // namespace

StorageService::StorageService(Database &db, QString rootDir, QByteArray secret)
    : db_(db), root_(std::move(rootDir)), secret_(std::move(secret)) {
  QDir().mkpath(root_ + QStringLiteral("/parish-assets/objects"));
}

std::optional<QString> StorageService::safeObjectPath(const QString &path) {
  if (path.isEmpty() || path.size() > 1024) return std::nullopt;
  if (path.contains(QLatin1Char('\\')) || path.contains(QChar(0)) || path.startsWith(QLatin1Char('/')))
    return std::nullopt;
  const QStringList parts = path.split(QLatin1Char('/'));
  for (const QString &p : parts) {
    if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String("..")) return std::nullopt;
    if (p.endsWith(QLatin1String(".part"))) return std::nullopt;
  }
  return parts.join(QLatin1Char('/'));
}

bool StorageService::bucketExists(const QString &bucket) const {
  return kBucketName.match(bucket).hasMatch() && QFileInfo(root_ + QLatin1Char('/') + bucket).isDir();
}

bool StorageService::bucketIsPublic(const QString &bucket) const {
  return QFileInfo::exists(root_ + QLatin1Char('/') + bucket + QStringLiteral("/.public"));
}

QString StorageService::dataPath(const QString &bucket, const QString &object) const {
  return root_ + QLatin1Char('/') + bucket + QStringLiteral("/objects/") + object;
}

QString StorageService::metaPath(const QString &bucket, const QString &object) const {
  return root_ + QLatin1Char('/') + bucket + QStringLiteral("/meta/") + object + QStringLiteral(".json");
}

bool StorageService::mayWrite(const Caller &caller, const QString &bucket, const QString &object) const {
  if (caller.role == QLatin1String("service_role")) return true;
  if (caller.role != QLatin1String("authenticated")) return false;
  // A signed-in user writes new objects and replaces their own.
  QFile meta(metaPath(bucket, object));
  if (!meta.open(QIODevice::ReadOnly)) return true;
  const auto m = json::tryParse(meta.readAll());
  return m && json::stringOr(*m, "owner") == caller.userId();
}

HttpReply StorageService::handle(const HttpRequest &request, const QString &path, const Caller &caller) {
  if (path == QLatin1String("bucket") || path.startsWith(QLatin1String("bucket/")))
    return buckets(request, path.mid(6), caller);
  if (!path.startsWith(QLatin1String("object/"))) return storageError(404, QStringLiteral("not_found"), QStringLiteral("Not found"));
  QString rest = path.mid(7);
  QString mode;
  for (const QString &m : {QStringLiteral("sign/"), QStringLiteral("public/"), QStringLiteral("authenticated/"),
                           QStringLiteral("list/")}) {
    if (rest.startsWith(m)) {
      mode = m.chopped(1);
      rest = rest.mid(m.size());
      break;
    }
  }
  const int slash = rest.indexOf(QLatin1Char('/'));
  const QString bucket = slash < 0 ? rest : rest.left(slash);
  if (!bucketExists(bucket)) return storageError(404, QStringLiteral("Bucket not found"), QStringLiteral("Bucket not found"));
  if (mode == QLatin1String("list")) return list(request, bucket, caller);
  if (slash < 0) {
    if (request.method == "DELETE") return removeMany(request, bucket, caller);
    return storageError(400, QStringLiteral("InvalidKey"), QStringLiteral("Invalid key"));
  }
  const auto object = safeObjectPath(rest.mid(slash + 1));
  if (!object) return storageError(400, QStringLiteral("InvalidKey"), QStringLiteral("Invalid key: ") + rest.mid(slash + 1));
  if (mode == QLatin1String("sign")) {
    if (request.method == "POST") return sign(request, bucket, *object, caller);
    if (request.method == "GET" || request.method == "HEAD") return signedDownload(request, bucket, *object);
  }
  if (mode == QLatin1String("public")) {
    if (!bucketIsPublic(bucket)) return storageError(400, QStringLiteral("not_found"), QStringLiteral("Object not found"));
    return download(bucket, *object);
  }
  if (request.method == "GET" || request.method == "HEAD") {
    if (caller.role == QLatin1String("anon") && !bucketIsPublic(bucket))
      return storageError(400, QStringLiteral("not_found"), QStringLiteral("Object not found"));
    return download(bucket, *object);
  }
  if (request.method == "POST" || request.method == "PUT") return upload(request, bucket, *object, caller);
  if (request.method == "DELETE") {
    HttpRequest r = request;
    r.body = json::dumpUtf8(Json{{"prefixes", Json::array({object->toStdString()})}});
    return removeMany(r, bucket, caller);
  }
  return storageError(405, QStringLiteral("method_not_allowed"), QStringLiteral("Method not allowed"));
}

HttpReply StorageService::upload(const HttpRequest &request, const QString &bucket, const QString &object,
                                 const Caller &caller) {
  if (!mayWrite(caller, bucket, object))
    return storageError(403, QStringLiteral("Unauthorized"), QStringLiteral("new row violates row-level security policy"));
  const bool upsert = request.header("x-upsert").toLower() == "true";
  const QString file = dataPath(bucket, object);
  if (QFileInfo::exists(file) && !upsert && request.method == "POST")
    return storageError(409, QStringLiteral("Duplicate"), QStringLiteral("The resource already exists"));
  QByteArray contentType;
  const QByteArray data = uploadedBytes(request, &contentType);
  const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  if (!writeFile(file, data) ||
      !writeFile(metaPath(bucket, object),
                 json::dumpUtf8(Json{{"id", id.toStdString()}, {"owner", caller.userId().toStdString()},
                                     {"content_type", contentType.toStdString()}, {"size", data.size()},
                                     {"updated_at", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString()}})))
    return storageError(500, QStringLiteral("internal"), QStringLiteral("could not store the object"));
  return HttpReply::json(200, Json{{"Key", (bucket + QLatin1Char('/') + object).toStdString()}, {"Id", id.toStdString()}});
}

HttpReply StorageService::download(const QString &bucket, const QString &object) {
  QFile f(dataPath(bucket, object));
  if (!f.open(QIODevice::ReadOnly)) return storageError(400, QStringLiteral("not_found"), QStringLiteral("Object not found"));
  HttpReply r;
  r.body = f.readAll();
  QByteArray type = "application/octet-stream";
  QFile meta(metaPath(bucket, object));
  if (meta.open(QIODevice::ReadOnly))
    if (auto m = json::tryParse(meta.readAll())) type = json::stringOr(*m, "content_type", QString::fromLatin1(type)).toUtf8();
  r.headers.append({"Content-Type", type});
  return r;
}

HttpReply StorageService::sign(const HttpRequest &request, const QString &bucket, const QString &object, const Caller &caller) {
  if (caller.role == QLatin1String("anon")) return storageError(400, QStringLiteral("not_found"), QStringLiteral("Object not found"));
  if (!QFileInfo::exists(dataPath(bucket, object)))
    return storageError(400, QStringLiteral("not_found"), QStringLiteral("Object not found"));
  const Json body = json::tryParse(request.body).value_or(Json::object());
  const qint64 expiresIn = body.value("expiresIn", 60);
  if (expiresIn <= 0) return storageError(400, QStringLiteral("InvalidRequest"), QStringLiteral("expiresIn must be positive"));
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  const QByteArray token = jwt::sign(Json{{"url", (bucket + QLatin1Char('/') + object).toStdString()}, {"iat", now},
                                          {"exp", now + expiresIn}},
                                     secret_);
  const QString url = QStringLiteral("/object/sign/%1/%2?token=%3")
                          .arg(bucket, QString::fromUtf8(QUrl::toPercentEncoding(object, "/")), QString::fromLatin1(token));
  return HttpReply::json(200, Json{{"signedURL", url.toStdString()}, {"signedUrl", url.toStdString()}});
}

HttpReply StorageService::signedDownload(const HttpRequest &request, const QString &bucket, const QString &object) {
  const QByteArray token = request.queryValue(QStringLiteral("token")).toUtf8();
  const auto v = jwt::verify(token, secret_, QDateTime::currentSecsSinceEpoch());
  if (v.check == jwt::Check::Expired) return storageError(400, QStringLiteral("InvalidJWT"), QStringLiteral("jwt expired"));
  if (v.check != jwt::Check::Valid || json::stringOr(v.claims, "url") != bucket + QLatin1Char('/') + object)
    return storageError(400, QStringLiteral("InvalidJWT"), QStringLiteral("invalid signature"));
  return download(bucket, object);
}

HttpReply StorageService::removeMany(const HttpRequest &request, const QString &bucket, const Caller &caller) {
  const auto body = json::tryParse(request.body);
  if (!body || !body->is_object() || !(*body)["prefixes"].is_array())
    return storageError(400, QStringLiteral("InvalidRequest"), QStringLiteral("prefixes is required"));
  Json removed = Json::array();
  for (const auto &p : (*body)["prefixes"]) {
    if (!p.is_string()) continue;
    const auto object = safeObjectPath(QString::fromStdString(p.get<std::string>()));
    if (!object || !QFileInfo::exists(dataPath(bucket, *object)) || !mayWrite(caller, bucket, *object)) continue;
    QFile::remove(dataPath(bucket, *object));
    QFile::remove(metaPath(bucket, *object));
    removed.push_back(Json{{"name", object->toStdString()}, {"bucket_id", bucket.toStdString()}});
  }
  return HttpReply::json(200, removed);
}

HttpReply StorageService::list(const HttpRequest &request, const QString &bucket, const Caller &caller) {
  if (caller.role == QLatin1String("anon")) return HttpReply::json(200, Json::array());
  const Json body = json::tryParse(request.body).value_or(Json::object());
  QString prefix = json::stringOr(body, "prefix");
  while (prefix.endsWith(QLatin1Char('/'))) prefix.chop(1);
  if (!prefix.isEmpty() && !safeObjectPath(prefix)) return storageError(400, QStringLiteral("InvalidKey"), QStringLiteral("Invalid prefix"));
  const QString base = root_ + QLatin1Char('/') + bucket + QStringLiteral("/objects") + (prefix.isEmpty() ? QString() : QLatin1Char('/') + prefix);
  Json out = Json::array();
  QDir dir(base);
  for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    if (info.fileName().endsWith(QLatin1String(".part"))) continue;
    Json entry = Json{{"name", info.fileName().toStdString()}};
    entry["id"] = info.isDir() ? Json(nullptr) : Json(info.fileName().toStdString());
    entry["metadata"] = info.isDir() ? Json(nullptr) : Json{{"size", info.size()}};
    out.push_back(entry);
  }
  return HttpReply::json(200, out);
}

HttpReply StorageService::buckets(const HttpRequest &request, const QString &rest, const Caller &caller) {
  if (request.method == "GET") {
    Json out = Json::array();
    for (const QString &name : QDir(root_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
      out.push_back(Json{{"id", name.toStdString()}, {"name", name.toStdString()}, {"public", bucketIsPublic(name)}});
    return HttpReply::json(200, out);
  }
  if (request.method == "POST" && rest.isEmpty()) {
    if (caller.role != QLatin1String("service_role"))
      return storageError(403, QStringLiteral("Unauthorized"), QStringLiteral("new row violates row-level security policy"));
    const Json body = json::tryParse(request.body).value_or(Json::object());
    const QString name = json::stringOr(body, "name", json::stringOr(body, "id"));
    if (!kBucketName.match(name).hasMatch()) return storageError(400, QStringLiteral("InvalidBucketName"), QStringLiteral("Invalid bucket name"));
    QDir().mkpath(root_ + QLatin1Char('/') + name + QStringLiteral("/objects"));
    if (body.value("public", false)) QFile(root_ + QLatin1Char('/') + name + QStringLiteral("/.public")).open(QIODevice::WriteOnly);
    return HttpReply::json(200, Json{{"name", name.toStdString()}});
  }
  return storageError(405, QStringLiteral("method_not_allowed"), QStringLiteral("Method not allowed"));
}

}  // namespace sarvel::local_backend
