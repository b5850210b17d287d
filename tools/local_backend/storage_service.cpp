/*
 * Serves buckets and objects over HTTP, with their rows in PostgreSQL and their bytes in files
 * under one root folder. handle() turns exceptions into replies around route(), which takes the
 * path apart, checks bucket name and object path, and picks the method for the request. Work that
 * depends on who asks runs through asCaller(), so that row security decides. Queries on the plain
 * connection do not know the caller, so access there rests on a public bucket, a signed token or a
 * role check. An upload writes its file inside the transaction; a removal deletes files after it.
 */
#include "storage_service.h"

#include <algorithm>
#include <cstdio>

#include <cmath>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QUuid>

#include "jwt.h"

namespace sarvel::local_backend {

namespace {

// The status goes out twice, as the HTTP status and as text in the body: 404 also becomes
// "statusCode": "404".
HttpReply storageError(int status, const QString &error, const QString &message) {
  return HttpReply::json(status, Json{{"statusCode", std::to_string(status)}, {"error", error.toStdString()},
                                      {"message", message.toStdString()}});
}

// A bucket's name becomes a folder in dataPath(), so the pattern admits no slash and no leading
// dot, which also rules out "..". bucketPublic() and buckets() test it before a name reaches SQL
// or the disk.
const QRegularExpression kBucketName(QStringLiteral("^[a-z0-9][a-z0-9_.-]{0,62}$"));

// Writes a neighbour file ending in .part, then renames it over the target. False means that the
// bytes did not get their final name; upload() then gives up the row too.
bool writeFile(const QString &path, const QByteArray &data) {
  // Object "a/b.png" needs the folder "a", which may not exist before the first upload into it.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path + QStringLiteral(".part"));
  if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size()) return false;
  // Closed before the rename so that buffered bytes are handed to the file first. std::rename
  // replaces an existing target on POSIX systems, where QFile::rename would refuse; PUT and upsert
  // depend on that.
  f.close();
  // Replaced in one step: a download at the same time reads the old bytes or the new.
  return std::rename(QFile::encodeName(path + QStringLiteral(".part")).constData(), QFile::encodeName(path).constData()) == 0;
}

// The file part of a multipart/form-data body, or the body itself.
QByteArray uploadedBytes(const HttpRequest &request, QByteArray *contentType) {
  const QByteArray type = request.header("content-type");
  *contentType = type.isEmpty() ? QByteArray("application/octet-stream") : type;
  // From here on the body is a multipart frame. The type set above stays unless the chosen part
  // names its own.
  if (!type.startsWith("multipart/form-data")) return request.body;
  const int b = type.indexOf("boundary=");
  if (b < 0) return request.body;
  QByteArray boundary = type.mid(b + 9);
  // The boundary may be quoted: for "abc" with its quotes the closing one is at index 4, so mid(1,
  // 3) leaves abc.
  if (boundary.startsWith('"')) boundary = boundary.mid(1, boundary.indexOf('"', 1) - 1);
  const QByteArray delimiter = "--" + boundary;
  const QByteArray &body = request.body;
  int pos = body.indexOf(delimiter);
  while (pos >= 0) {
    // The 2 skips the line break after the delimiter. With boundary X the delimiter --X is 3 bytes
    // long, so at pos 0 the part's headers start at 5.
    const int headerStart = pos + delimiter.size() + 2;
    const int headerEnd = body.indexOf("\r\n\r\n", headerStart);
    // The closing delimiter has no header block after it, so the search normally ends here once
    // the parts are used up.
    if (headerEnd < 0) break;
    const QByteArray headers = body.mid(headerStart, headerEnd - headerStart);
    const int next = body.indexOf("\r\n" + delimiter, headerEnd + 4);
    if (next < 0) break;
    // A cacheControl form field that precedes the file is passed over. The first other part is
    // taken as the file, whether or not it carries a file name.
    if (headers.toLower().contains("filename=") || !headers.toLower().contains("name=\"cachecontrol\"")) {
      // "content-type:" is 13 characters long; trimming also drops the carriage return that
      // splitting at line feeds leaves behind.
      for (const QByteArray &line : headers.split('\n'))
        if (line.toLower().startsWith("content-type:")) *contentType = line.mid(13).trimmed();
      // The line break before the next delimiter belongs to the frame, so the file ends at next,
      // without it.
      return body.mid(headerEnd + 4, next - headerEnd - 4);
    }
    // Steps over that line break, so that pos is again at the start of a delimiter.
    pos = next + 2;
  }
  // No usable part was found: the body is stored as it came.
  return request.body;
}

// A member of a parsed body that must be an object; null when the body is not
// one or lacks the member (a const lookup of a missing key is not defined).
const Json *memberOf(const std::optional<Json> &body, const char *key) {
  // The result points into body and is valid only as long as body lives. A member that is present
  // but JSON null gives a non-null pointer to a null value, so callers test for that separately.
  if (!body || !body->is_object()) return nullptr;
  const auto it = body->find(key);
  return it == body->end() ? nullptr : &*it;
}

// Types a browser may show in place: pictures that run nothing, and plain
// data. Everything else (HTML, SVG, XML, scripts) is handed over as a file.
bool shownInline(const QByteArray &contentType) {
  // Parameters do not count: "Text/Plain; charset=utf-8" is looked up as "text/plain".
  const QByteArray type = contentType.split(';').first().trimmed().toLower();
  static const QSet<QByteArray> inlineTypes = {"image/png",  "image/jpeg", "image/gif", "image/webp",      "image/bmp",
                                               "image/avif", "text/plain", "text/csv",  "application/json", "application/octet-stream"};
  return inlineTypes.contains(type);
}

// A PostgreSQL array literal of texts.
QByteArray textArray(const QStringList &items) {
  QStringList quoted;
  for (QString item : items) {
    // Backslashes are doubled before quotes are escaped; the other way round, the backslash added
    // for a quote would be doubled as well. The item a"b ends up as "a\"b" between the braces.
    item.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    item.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    quoted.append(QLatin1Char('"') + item + QLatin1Char('"'));
  }
  return (QLatin1Char('{') + quoted.join(QLatin1Char(',')) + QLatin1Char('}')).toUtf8();
}

}  // namespace

// The secret both signs and checks download addresses, so addresses handed out earlier stop
// working when the service is started with another one.
StorageService::StorageService(Database &db, QString rootDir, QByteArray secret)
    : db_(db), root_(std::move(rootDir)), secret_(std::move(secret)) {
  QDir().mkpath(root_);
}

// Decides which object names may exist at all: upload, download, signing, removal and list
// prefixes all pass through here before dataPath() or SQL sees them. An accepted path comes back
// unchanged.
std::optional<QString> StorageService::safeObjectPath(const QString &path) {
  if (path.isEmpty() || path.size() > 1024) return std::nullopt;
  // A backslash separates folders on Windows, and a null character would end a C path early.
  if (path.contains(QLatin1Char('\\')) || path.contains(QChar(0)) || path.startsWith(QLatin1Char('/')))
    return std::nullopt;
  const QStringList parts = path.split(QLatin1Char('/'));
  for (const QString &p : parts) {
    // Empty parts are refused too, so "a//b" and "a/" fail along with "a/../b". A name such as
    // "..a" is an ordinary one and passes.
    if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String("..")) return std::nullopt;
    // The ending is reserved for the temporary files of writeFile(); without this an object
    // "x.part" would share its file with an upload of "x". It holds for folder names as well.
    if (p.endsWith(QLatin1String(".part"))) return std::nullopt;
  }
  return parts.join(QLatin1Char('/'));
}

// route() calls this first for object requests, so a bucket name that fails the pattern is
// answered like an unknown bucket and goes no further. The lookup takes no caller and gives the
// same answer to everyone.
std::optional<bool> StorageService::bucketPublic(const QString &bucket) const {
  if (!kBucketName.match(bucket).hasMatch()) return std::nullopt;
  const Json rows = db_.connection().query(QStringLiteral("SELECT public FROM storage.buckets WHERE id = $1"),
                                           {bucket.toUtf8()});
  if (rows.empty()) return std::nullopt;
  return rows[0]["public"].get<bool>();
}

// Joins without checking: bucket must have passed the name pattern and object safeObjectPath().
// Root "/r", bucket "photos" and object "a/b.png" give "/r/photos/objects/a/b.png".
QString StorageService::dataPath(const QString &bucket, const QString &object) const {
  return root_ + QLatin1Char('/') + bucket + QStringLiteral("/objects/") + object;
}

// The object's row as the caller sees it under the bucket's rules.
std::optional<Json> StorageService::visibleObject(const Caller &caller, const QString &bucket, const QString &object) {
  const Json rows = db_.asCaller(caller, [&](PgConnection &db) {
    return db.query(QStringLiteral("SELECT id::text AS id, metadata FROM storage.objects WHERE bucket_id = $1 AND name = $2"),
                    {bucket.toUtf8(), object.toUtf8()});
  });
  // An object that is missing and one that the rules hide look the same from here, and callers
  // answer both as not found.
  if (rows.empty()) return std::nullopt;
  return rows[0];
}

// The one entry point. Nothing thrown by the methods below leaves it; each exception becomes a
// JSON error. Json::exception derives from std::exception, so its handler must stay ahead of the
// general one or malformed input would be reported as a 500.
HttpReply StorageService::handle(const HttpRequest &request, const QString &path, const Caller &caller) {
  try {
    return route(request, path, caller);
  } catch (const PgError &e) {
    // 42501 is PostgreSQL's code for insufficient privilege, which a row security violation raises
    // too.
    if (e.code == QLatin1String("42501"))
      return storageError(403, QStringLiteral("Unauthorized"), QStringLiteral("new row violates row-level security policy"));
    return storageError(500, QStringLiteral("internal"), e.message);
  } catch (const Json::exception &) {
    // A member of the wrong type that a check above missed is still the client's.
    return storageError(400, QStringLiteral("InvalidRequest"), QStringLiteral("Invalid request body"));
  } catch (const std::exception &e) {
    return storageError(500, QStringLiteral("internal"), QString::fromUtf8(e.what()));
  } catch (...) {
    return storageError(500, QStringLiteral("internal"), QStringLiteral("internal error"));
  }
}

HttpReply StorageService::route(const HttpRequest &request, const QString &path, const Caller &caller) {
  // mid(6) drops the word "bucket" and leaves either nothing or "/" and the id, which is the form
  // buckets() expects.
  if (path == QLatin1String("bucket") || path.startsWith(QLatin1String("bucket/")))
    return buckets(request, path.mid(6), caller);
  if (!path.startsWith(QLatin1String("object/"))) return storageError(404, QStringLiteral("not_found"), QStringLiteral("Not found"));
  QString rest = path.mid(7);
  QString mode;
  // An optional first word selects the mode: "sign/photos/a/b.png" gives mode "sign" and leaves
  // "photos/a/b.png". Without one the mode stays empty, and "authenticated" is then handled just
  // like that.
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
  const std::optional<bool> isPublic = bucketPublic(bucket);
  if (!isPublic) return storageError(404, QStringLiteral("Bucket not found"), QStringLiteral("Bucket not found"));
  // Listing comes before the slash check because its address ends at the bucket; the folder to
  // list is in the request body.
  if (mode == QLatin1String("list")) return list(request, bucket, caller);
  if (slash < 0) {
    // A DELETE on the bare bucket address removes the objects named in the body, not the bucket.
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
    // A private bucket gives the same answer here as a missing object.
    if (!*isPublic) return storageError(400, QStringLiteral("not_found"), QStringLiteral("Object not found"));
    return download(bucket, *object, std::nullopt);
  }
  if (request.method == "GET" || request.method == "HEAD") {
    // In a public bucket the row rules are not asked for reads. In a private one the caller must
    // see the row, which is then passed on to spare download() a second query.
    if (*isPublic) return download(bucket, *object, std::nullopt);
    const auto row = visibleObject(caller, bucket, *object);
    if (!row) return storageError(400, QStringLiteral("not_found"), QStringLiteral("Object not found"));
    return download(bucket, *object, row);
  }
  if (request.method == "POST" || request.method == "PUT") return upload(request, bucket, *object, caller);
  if (request.method == "DELETE") {
    // A single removal is recast as a list of one, so that both kinds go through the same rules
    // and the same file handling. The body is written as JSON from the checked path.
    HttpRequest r = request;
    r.body = json::dumpUtf8(Json{{"prefixes", Json::array({object->toStdString()})}});
    return removeMany(r, bucket, caller);
  }
  return storageError(405, QStringLiteral("method_not_allowed"), QStringLiteral("Method not allowed"));
}

// Checks run from cheap to costly and all come before the transaction: role, content type, then
// size. Inside it the row is written first, so row security has agreed before a byte reaches the
// disk.
HttpReply StorageService::upload(const HttpRequest &request, const QString &bucket, const QString &object,
                                 const Caller &caller) {
  if (caller.role == QLatin1String("anon"))
    return storageError(403, QStringLiteral("Unauthorized"), QStringLiteral("new row violates row-level security policy"));
  // POST creates (x-upsert: true replaces); PUT replaces an existing object only.
  const bool update = request.method == "PUT";
  // Read for POST only; a PUT takes the UPDATE branch whatever this header says.
  const bool upsert = request.header("x-upsert").toLower() == "true";
  QByteArray contentType;
  const QByteArray data = uploadedBytes(request, &contentType);
  // The type is sent back as a header of every download: no control characters.
  for (const char c : contentType)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
      return storageError(400, QStringLiteral("InvalidMimeType"), QStringLiteral("invalid mime type"));
  // The bucket's own limit, as the service applies it, before anything is stored.
  const Json limit = db_.connection().query(QStringLiteral("SELECT file_size_limit FROM storage.buckets WHERE id = $1"),
                                            {bucket.toUtf8()});
  // A bucket whose limit is NULL or absent accepts any size here. A file exactly as large as the
  // limit passes.
  if (!limit.empty() && limit[0].contains("file_size_limit") && limit[0]["file_size_limit"].is_number_integer() &&
      data.size() > limit[0]["file_size_limit"].get<qint64>())
    return storageError(413, QStringLiteral("Payload too large"), QStringLiteral("The object exceeded the maximum allowed size"));
  const Json metadata = Json{{"mimetype", contentType.toStdString()}, {"size", data.size()},
                             {"cacheControl", request.header("cache-control").toStdString()}};
  // The service role has no user to own the object. The empty text becomes NULL through nullif($3,
  // '') in both statements, which also keeps the uuid cast from failing on it.
  const QByteArray owner = caller.role == QLatin1String("service_role") ? QByteArray() : caller.userId().toUtf8();
  const std::vector<PgParam> params = {bucket.toUtf8(), object.toUtf8(), owner, json::dumpUtf8(metadata)};
  QString sql;
  if (update) {
    sql = QStringLiteral("UPDATE storage.objects SET owner = nullif($3, '')::uuid, owner_id = nullif($3, ''), "
                         "metadata = $4::jsonb, updated_at = now() WHERE bucket_id = $1 AND name = $2 RETURNING id::text AS id");
  } else {
    sql = QStringLiteral("INSERT INTO storage.objects (bucket_id, name, owner, owner_id, metadata) "
                         "VALUES ($1, $2, nullif($3, '')::uuid, nullif($3, ''), $4::jsonb)");
    // Without this clause a second POST to the same name breaks the unique key and ends as the 409
    // below.
    if (upsert)
      sql += QStringLiteral(" ON CONFLICT (bucket_id, name) DO UPDATE SET owner = EXCLUDED.owner, owner_id = EXCLUDED.owner_id, "
                            "metadata = EXCLUDED.metadata, updated_at = now()");
    sql += QStringLiteral(" RETURNING id::text AS id");
  }
  // The row and the bytes change together: a failed file write rolls the row back.
  struct Out {
    QString id;
    bool written = false;
  };
  Out out;
  try {
    out = db_.asCaller(caller, [&](PgConnection &db) {
      const Json rows = db.query(sql, params);
      Out o;
      // No row came back, as when a PUT names an object that is missing or hidden from the caller.
      // Nothing is written, and the empty id becomes "not found" after the transaction.
      if (rows.empty()) return o;
      o.id = QString::fromStdString(rows[0]["id"].get<std::string>());
      o.written = writeFile(dataPath(bucket, object), data);
      // Throwing is what makes the transaction fail. None of the handlers below takes this code,
      // so it is rethrown and handle() answers 500 with this message.
      if (!o.written) throw PgError{QStringLiteral("58030"), QStringLiteral("could not store the object"), {}, {}};
      return o;
    });
  } catch (const PgError &e) {
    // 23505 is PostgreSQL's unique violation.
    if (e.code == QLatin1String("23505")) return storageError(409, QStringLiteral("Duplicate"), QStringLiteral("The resource already exists"));
    if (e.code == QLatin1String("42501"))
      return storageError(403, QStringLiteral("Unauthorized"), QStringLiteral("new row violates row-level security policy"));
    // A bound of the bucket's rules (the backups a parish keeps): its own words.
    if (e.code == QLatin1String("53400")) return storageError(413, QStringLiteral("Quota exceeded"), e.message);
    throw;
  }
  if (out.id.isEmpty()) return storageError(400, QStringLiteral("not_found"), QStringLiteral("Object not found"));
  return HttpReply::json(200, Json{{"Key", (bucket + QLatin1Char('/') + object).toStdString()}, {"Id", out.id.toStdString()}});
}

// Sends the whole file from memory. With row empty no rules are applied here, so the caller must
// already have settled access, by the public flag or a verified token.
HttpReply StorageService::download(const QString &bucket, const QString &object, const std::optional<Json> &row) {
  QFile f(dataPath(bucket, object));
  // Both halves must be there: a row without its file and a file without its row are each answered
  // as not found.
  if (!f.open(QIODevice::ReadOnly)) return storageError(400, QStringLiteral("not_found"), QStringLiteral("Object not found"));
  HttpReply r;
  r.body = f.readAll();
  QByteArray type = "application/octet-stream";
  std::optional<Json> meta = row;
  if (!meta) {
    const Json rows = db_.connection().query(
        QStringLiteral("SELECT metadata FROM storage.objects WHERE bucket_id = $1 AND name = $2"), {bucket.toUtf8(), object.toUtf8()});
    if (rows.empty()) return storageError(400, QStringLiteral("not_found"), QStringLiteral("Object not found"));
    meta = rows[0];
  }
  if (meta->contains("metadata") && (*meta)["metadata"].is_object())
    type = json::stringOr((*meta)["metadata"], "mimetype", QString::fromLatin1(type)).toUtf8();
  r.headers.append({"Content-Type", type});
  // Stored bytes are whatever an uploader sent: a browser opening a download
  // neither guesses another type nor runs what it holds.
  r.setHeader("X-Content-Type-Options", "nosniff");
  r.setHeader("Content-Security-Policy", "default-src 'none'; img-src 'self' data:; style-src 'unsafe-inline'; sandbox");
  // The sandbox policy above covers what a browser opens in place; types outside the inline list
  // are offered for saving instead.
  if (!shownInline(type)) r.setHeader("Content-Disposition", "attachment");
  return r;
}

// Hands out an address that opens one object without a login until it expires. The caller must be
// able to read the object now; signedDownload() does not ask the row rules again.
HttpReply StorageService::sign(const HttpRequest &request, const QString &bucket, const QString &object, const Caller &caller) {
  if (!visibleObject(caller, bucket, object) || !QFileInfo::exists(dataPath(bucket, object)))
    return storageError(400, QStringLiteral("not_found"), QStringLiteral("Object not found"));
  // An empty body counts as an empty object, which leaves the 60 seconds below in force.
  const std::optional<Json> body = request.body.trimmed().isEmpty() ? std::optional<Json>(Json::object())
                                                                     : json::tryParse(request.body);
  qint64 expiresIn = 60;
  if (const Json *found = memberOf(body, "expiresIn")) {
    const Json &given = *found;
    // Whole numbers written as floats pass: 3600.0 is accepted, 3600.5 is refused.
    if (!given.is_number_integer() && !(given.is_number_float() && given.get<double>() == std::floor(given.get<double>())))
      return storageError(400, QStringLiteral("InvalidRequest"), QStringLiteral("expiresIn must be a positive integer"));
    // The range is tested as a double before the cast to qint64, so a huge value such as 1e30 is
    // refused rather than converted. 31536000, exactly 365 days, still passes.
    const double seconds = given.get<double>();
    // Beyond a year the expiry overflows nothing here but means nothing either.
    if (seconds <= 0 || seconds > 365.0 * 24 * 3600)
      return storageError(400, QStringLiteral("InvalidRequest"), QStringLiteral("expiresIn must be a positive integer"));
    expiresIn = qint64(seconds);
  } else if (!body || !body->is_object()) {
    // memberOf() also gives null for a body that is not an object or does not parse. That is an
    // error, while an object without the member keeps the default.
    return storageError(400, QStringLiteral("InvalidRequest"), QStringLiteral("expiresIn must be a positive integer"));
  }
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  // The url claim ties the token to one object; signedDownload() compares it with the path
  // requested.
  const QByteArray token = jwt::sign(Json{{"url", (bucket + QLatin1Char('/') + object).toStdString()}, {"iat", now},
                                          {"exp", now + expiresIn}},
                                     secret_);
  // As the service: the path is not encoded here, its clients encode the address once.
  const QString url = QStringLiteral("/object/sign/%1/%2?token=%3").arg(bucket, object, QString::fromLatin1(token));
  return HttpReply::json(200, Json{{"signedURL", url.toStdString()}});
}

// Works without a Caller: the token alone grants the read, even for a private bucket.
HttpReply StorageService::signedDownload(const HttpRequest &request, const QString &bucket, const QString &object) {
  const QByteArray token = request.queryValue(QStringLiteral("token")).toUtf8();
  const auto v = jwt::verify(token, secret_, QDateTime::currentSecsSinceEpoch());
  if (v.check == jwt::Check::Expired) return storageError(400, QStringLiteral("InvalidJWT"), QStringLiteral("jwt expired"));
  // A token for "photos/a.png" is refused on "photos/b.png". Bucket names hold no slash, so the
  // joined text stands for just one pair of bucket and object.
  if (v.check != jwt::Check::Valid || json::stringOr(v.claims, "url") != bucket + QLatin1Char('/') + object)
    return storageError(400, QStringLiteral("InvalidJWT"), QStringLiteral("invalid signature"));
  return download(bucket, object, std::nullopt);
}

// Serves both the list form and the single DELETE that route() rewrites. The answer holds just the
// rows that were deleted; names that are missing or protected are simply absent from it.
HttpReply StorageService::removeMany(const HttpRequest &request, const QString &bucket, const Caller &caller) {
  const auto body = json::tryParse(request.body);
  const Json *prefixes = memberOf(body, "prefixes");
  if (!prefixes || !prefixes->is_array())
    return storageError(400, QStringLiteral("InvalidRequest"), QStringLiteral("prefixes is required"));
  QStringList names;
  // Entries that are not texts or not acceptable paths are skipped without an error. If none
  // remains, the answer is an empty list and the database is not asked.
  for (const auto &p : *prefixes)
    if (p.is_string())
      if (const auto object = safeObjectPath(QString::fromStdString(p.get<std::string>()))) names.append(*object);
  Json removed = Json::array();
  if (names.isEmpty()) return HttpReply::json(200, removed);
  // Only the rows the caller may remove go; their files follow after the commit.
  const Json rows = db_.asCaller(caller, [&](PgConnection &db) {
    // Despite the member's name, entries match whole names: "a" does not remove "a/b.png". A name
    // given twice still deletes and reports its row once.
    return db.query(QStringLiteral("DELETE FROM storage.objects WHERE bucket_id = $1 AND name = ANY($2::text[]) "
                                   "RETURNING name, bucket_id, id::text AS id"),
                    {bucket.toUtf8(), textArray(names)});
  });
  for (const auto &row : rows) {
    // Deleting the bytes last means that a failed transaction leaves them in place. The name
    // equals one of the checked names, so it fits dataPath().
    QFile::remove(dataPath(bucket, QString::fromStdString(row["name"].get<std::string>())));
    removed.push_back(row);
  }
  return HttpReply::json(200, removed);
}

// Folders exist only as parts of object names. They are worked out from the rows here, which is
// why sorting direction and paging are applied afterwards and not in the SQL.
HttpReply StorageService::list(const HttpRequest &request, const QString &bucket, const Caller &caller) {
  const std::optional<Json> body = request.body.trimmed().isEmpty() ? std::optional<Json>(Json::object())
                                                                     : json::tryParse(request.body);
  if (!body || !body->is_object()) return storageError(400, QStringLiteral("InvalidRequest"), QStringLiteral("Invalid request body"));
  const Json *given = memberOf(body, "prefix");
  if (given && !given->is_string() && !given->is_null())
    return storageError(400, QStringLiteral("InvalidKey"), QStringLiteral("Invalid prefix"));
  // A null prefix counts as none. Trailing slashes are dropped, so "a" and "a/" list the same
  // folder and "/" lists the top of the bucket.
  QString prefix = given && given->is_string() ? QString::fromStdString(given->get<std::string>()) : QString();
  while (prefix.endsWith(QLatin1Char('/'))) prefix.chop(1);
  if (!prefix.isEmpty() && !safeObjectPath(prefix)) return storageError(400, QStringLiteral("InvalidKey"), QStringLiteral("Invalid prefix"));
  // The slash goes back on so that prefix "a" matches "a/x.png" but not "ab.png".
  const QString base = prefix.isEmpty() ? QString() : prefix + QLatin1Char('/');
  // One level below the prefix: objects, and folders as entries without an id.
  const Json rows = db_.asCaller(caller, [&](PgConnection &db) {
    // left() compares the text literally, where LIKE would read % and _ in a folder name as
    // wildcards. An empty base matches each name in the bucket.
    return db.query(QStringLiteral("SELECT name, id::text AS id, metadata, created_at, updated_at FROM storage.objects "
                                   "WHERE bucket_id = $1 AND left(name, length($2)) = $2 ORDER BY name"),
                    {bucket.toUtf8(), base.toUtf8()});
  });
  Json out = Json::array();
  QSet<QString> folders;
  for (const auto &row : rows) {
    // With base "a/", the rows "a/b/1.png", "a/b/2.png" and "a/x.png" leave "b/1.png", "b/2.png"
    // and "x.png", which become one folder "b" and one object "x.png".
    const QString rest = QString::fromStdString(row["name"].get<std::string>()).mid(base.size());
    const int slash = rest.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
      const QString folder = rest.left(slash);
      // Many objects can lie in one folder; the set lets its entry appear once, at the first of
      // them.
      if (folders.contains(folder)) continue;
      folders.insert(folder);
      out.push_back(Json{{"name", folder.toStdString()}, {"id", nullptr}, {"metadata", nullptr}});
      continue;
    }
    // Objects keep the whole row, with the name cut down to the part below the prefix.
    Json entry = row;
    entry["name"] = rest.toStdString();
    out.push_back(entry);
  }
  // The service's paging: sortBy {column "name", order "asc"|"desc"}, then offset and limit.
  const Json *sortBy = memberOf(body, "sortBy");
  // Rows arrive ascending by name, so descending is a plain reversal. The column is not read, and
  // other values of order leave the list as it is.
  if (sortBy && sortBy->is_object() && sortBy->contains("order") && (*sortBy)["order"].is_string() &&
      QString::fromStdString((*sortBy)["order"].get<std::string>()).compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0)
    std::reverse(out.begin(), out.end());
  const Json *offsetGiven = memberOf(body, "offset");
  const Json *limitGiven = memberOf(body, "limit");
  // Negative numbers, fractions and texts are not unsigned, so they fall back to the defaults 0
  // and 100.
  const std::size_t offset = offsetGiven && offsetGiven->is_number_unsigned() ? offsetGiven->get<std::size_t>() : 0;
  const std::size_t limit = limitGiven && limitGiven->is_number_unsigned() ? limitGiven->get<std::size_t>() : 100;
  Json page = Json::array();
  // Counts entries after the folders are folded: offset 1 and limit 2 over four entries give the
  // second and third. An offset past the end gives an empty page.
  for (std::size_t i = offset; i < out.size() && page.size() < limit; ++i) page.push_back(out[i]);
  return HttpReply::json(200, page);
}

// rest is empty or starts with a slash. GET with an empty rest or a lone "/" lists the buckets;
// creating one needs rest to be empty.
HttpReply StorageService::buckets(const HttpRequest &request, const QString &rest, const Caller &caller) {
  if (request.method == "GET" && rest.size() > 1) {
    // One bucket, as the caller may see it under the buckets' rules; an
    // unknown one (or one hidden from the caller) as the service answers it.
    const QString id = rest.mid(1);
    // An id that fails the pattern cannot name a bucket, so it gets the empty result without a
    // query.
    const Json rows = !kBucketName.match(id).hasMatch() ? Json::array() : db_.asCaller(caller, [&](PgConnection &db) {
      return db.query(QStringLiteral("SELECT id, name, coalesce(owner::text, '') AS owner, public, file_size_limit, "
                                     "allowed_mime_types, created_at, updated_at FROM storage.buckets WHERE id = $1"),
                      {id.toUtf8()});
    });
    // Built by hand because the HTTP status, 400, differs from the 404 in the body; storageError()
    // would make them equal.
    if (rows.empty())
      return HttpReply::json(400, Json{{"statusCode", "404"}, {"error", "Bucket not found"}, {"message", "Bucket not found"}});
    return HttpReply::json(200, rows[0]);
  }
  if (request.method == "GET") {
    const Json rows = db_.asCaller(caller, [&](PgConnection &db) {
      return db.query(QStringLiteral("SELECT id, name, public, created_at, updated_at FROM storage.buckets ORDER BY id"));
    });
    return HttpReply::json(200, rows);
  }
  if (request.method == "POST" && rest.isEmpty()) {
    // The insert below uses the plain connection, not asCaller(), so this check is what limits
    // creation to the service role.
    if (caller.role != QLatin1String("service_role"))
      return storageError(403, QStringLiteral("Unauthorized"), QStringLiteral("new row violates row-level security policy"));
    const std::optional<Json> body = json::tryParse(request.body);
    const Json *given = memberOf(body, "name");
    // The name wins over the id; the id is used when the name is absent or null. The result is
    // stored as both.
    if (!given || given->is_null()) given = memberOf(body, "id");
    if (!given || !given->is_string())
      return storageError(400, QStringLiteral("InvalidBucketName"), QStringLiteral("Invalid bucket name"));
    const QString name = QString::fromStdString(given->get<std::string>());
    if (!kBucketName.match(name).hasMatch()) return storageError(400, QStringLiteral("InvalidBucketName"), QStringLiteral("Invalid bucket name"));
    const Json *publicFlag = memberOf(body, "public");
    if (publicFlag && !publicFlag->is_boolean() && !publicFlag->is_null())
      return storageError(400, QStringLiteral("InvalidRequest"), QStringLiteral("public must be a boolean"));
    // An absent or null flag makes a private bucket.
    const bool isPublic = publicFlag && publicFlag->is_boolean() && publicFlag->get<bool>();
    const long n = db_.connection().exec(
        QStringLiteral("INSERT INTO storage.buckets (id, name, public) VALUES ($1, $1, $2::boolean) ON CONFLICT (id) DO NOTHING"),
        {name.toUtf8(), QByteArray(isPublic ? "true" : "false")});
    // ON CONFLICT DO NOTHING reports an existing bucket as zero rows, not as an error, and leaves
    // that bucket unchanged.
    if (n == 0) return storageError(409, QStringLiteral("Duplicate"), QStringLiteral("The resource already exists"));
    return HttpReply::json(200, Json{{"name", name.toStdString()}});
  }
  return storageError(405, QStringLiteral("method_not_allowed"), QStringLiteral("Method not allowed"));
}

}  // namespace sarvel::local_backend
