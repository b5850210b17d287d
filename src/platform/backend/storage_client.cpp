/*
 * Turns bucket operations into HTTP requests under /storage/v1 and their answers into values or a
 * thrown StorageError. A StorageBucket checks its paths and builds the request, then
 * StorageClient::send adds the time limit and decoration and rejects failing statuses, so code
 * after a co_await sees successful answers only. A bucket holds a plain pointer to its client,
 * which must therefore outlive it. The coroutines copy what they need from the bucket into locals
 * before suspending, because the bucket can be a temporary that is gone when they resume.
 */
#include "platform/backend/storage_client.h"

#include <QRegularExpression>
#include <cctype>

#include "platform/backend/backend_error.h"
#include "platform/json/json.h"

namespace sarvel::platform::backend {
namespace {

// Takes the first non-empty of the three members when the body is a JSON object, otherwise the
// trimmed body text. An empty body with status 503 ends as "Storage request failed with status
// 503".
StorageError storageErrorFrom(const HttpResponse &response) {
  QString message;
  if (auto body = json::tryParse(response.body); body && body->is_object()) {
    for (const char *key : {"message", "error", "msg"}) {
      message = json::stringOr(*body, key);
      if (!message.isEmpty()) break;
    }
  } else {
    message = QString::fromUtf8(response.body).trimmed();
  }
  if (message.isEmpty()) message = QStringLiteral("Storage request failed with status %1").arg(response.status);
  return StorageError(message, response.status);
}

}  // namespace

QByteArray StorageBucket::encodeUri(const QString &address) {
  // Like the web's encodeURI: reserved delimiters and existing escapes stay.
  static const QByteArray kept = ";,/?:@&=+$-_.!~*'()#";
  QByteArray out;
  const QByteArray utf8 = address.toUtf8();
  for (int i = 0; i < utf8.size(); ++i) {
    const uchar c = uchar(utf8[i]);
    // A percent sign stays only when two hex digits follow, so "a%20b" is unchanged while "50%
    // off" becomes "50%25%20off". The length test comes first and keeps both lookaheads inside the
    // array.
    const bool escape = c == '%' && i + 2 < utf8.size() && isxdigit(uchar(utf8[i + 1])) && isxdigit(uchar(utf8[i + 2]));
    if (escape || isalnum(c) || (c < 0x80 && kept.contains(char(c)))) {
      out += char(c);
    } else {
      out += '%';
      // Works on UTF-8 bytes, so "é" gives "%C3%A9"; the padding turns a one-digit value such as
      // 0x0A into "%0A".
      out += QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
    }
  }
  return out;
}

StorageClient::StorageClient(HttpClient *http, QString url, std::function<void(HttpRequest &)> decorate,
                             int timeoutMs)
    : http_(http), baseUrl_(url + QStringLiteral("/storage/v1")), decorate_(std::move(decorate)), timeoutMs_(timeoutMs) {}

StorageBucket StorageClient::from(const QString &bucket) { return StorageBucket(this, bucket); }

QCoro::Task<HttpResponse> StorageClient::send(HttpRequest request) {
  // A negative limit means the client's default, which is why the bucket methods set -1. Zero is
  // passed on as it is.
  if (request.timeoutMs < 0) request.timeoutMs = timeoutMs_;
  if (decorate_) decorate_(request);
  HttpClient *http = http_;
  HttpResponse response = co_await http->send(std::move(request));
  if (!response.ok()) throw storageErrorFrom(response);
  co_return response;
}

// The name goes into addresses without encoding, hence the narrow pattern: "my-bucket.1" passes,
// while "a/b", ".hidden" and an empty name throw. The check reads bucket_ because the parameter
// has already been moved from.
StorageBucket::StorageBucket(StorageClient *client, QString bucket) : client_(client), bucket_(std::move(bucket)) {
  static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]*$"));
  if (!name.match(bucket_).hasMatch()) throw StorageError(QStringLiteral("Invalid bucket name: ") + bucket_);
}

// Splits before encoding so that the slashes stay separators: "docs/a b.pdf" becomes
// "docs/a%20b.pdf". A leading, trailing or doubled slash makes an empty segment and throws, as
// does an empty path. Callers pass raw paths, since an escape would be encoded again, "%20" to
// "%2520".
QString StorageBucket::encodePath(const QString &path) {
  const QStringList segments = path.split(QLatin1Char('/'));
  QStringList encoded;
  for (const auto &s : segments) {
    if (s.isEmpty() || s == QLatin1String(".") || s == QLatin1String("..") || s.contains(QLatin1Char('\\')))
      throw StorageError(QStringLiteral("Invalid object path: ") + path);
    encoded << QString::fromLatin1(QUrl::toPercentEncoding(s));
  }
  return encoded.join(QLatin1Char('/'));
}

// kind is empty or brings its own trailing slash, as in "public/". The result is already encoded,
// so callers parse it with QUrl::fromEncoded.
QString StorageBucket::objectUrl(const QString &kind, const QString &path) const {
  return client_->baseUrl() + QStringLiteral("/object/") + kind + bucket_ + QLatin1Char('/') + encodePath(path);
}

QCoro::Task<QString> StorageBucket::upload(const QString &path, QByteArray data, UploadOptions options) {
  HttpRequest r;
  // The service's PUT replaces an existing object only; an upsert is a POST with x-upsert.
  r.method = "POST";
  r.url = QUrl::fromEncoded(objectUrl(QString(), path).toUtf8());
  r.timeoutMs = -1;
  r.body = std::move(data);
  r.setHeader("Content-Type", options.contentType.toUtf8());
  r.setHeader("Cache-Control", "max-age=" + options.cacheControl.toUtf8());
  r.setHeader("x-upsert", options.upsert ? "true" : "false");
  StorageClient *client = client_;
  // Uses the raw path, not the encoded one, and is returned when the answer carries no "Key".
  const QString fallbackKey = bucket_ + QLatin1Char('/') + path;
  const HttpResponse response = co_await client->send(std::move(r));
  if (auto body = json::tryParse(response.body); body && body->is_object()) {
    const QString key = json::stringOr(*body, "Key");
    if (!key.isEmpty()) co_return key;
  }
  co_return fallbackKey;
}

QCoro::Task<QByteArray> StorageBucket::download(const QString &path) {
  HttpRequest r;
  r.method = "GET";
  r.url = QUrl::fromEncoded(objectUrl(QStringLiteral("authenticated/"), path).toUtf8());
  r.timeoutMs = -1;
  StorageClient *client = client_;
  const HttpResponse response = co_await client->send(std::move(r));
  co_return response.body;
}

QCoro::Task<> StorageBucket::remove(const QStringList &paths) {
  Json prefixes = Json::array();
  for (const auto &p : paths) {
    // Called only for its exception; the encoded result is dropped because the JSON body carries
    // raw paths. One invalid path stops the whole removal before a request is sent.
    encodePath(p);
    prefixes.push_back(p.toStdString());
  }
  HttpRequest r;
  r.method = "DELETE";
  r.url = QUrl(client_->baseUrl() + QStringLiteral("/object/") + bucket_);
  r.timeoutMs = -1;
  r.body = QByteArray::fromStdString(Json{{"prefixes", prefixes}}.dump());
  r.setHeader("Content-Type", "application/json");
  StorageClient *client = client_;
  co_await client->send(std::move(r));
}

QCoro::Task<std::vector<StorageObjectInfo>> StorageBucket::list(const QString &prefix, ListOptions options) {
  // An empty prefix lists the top of the bucket and must skip the check, which would throw on it.
  // A prefix with a trailing slash, such as "docs/", is refused.
  if (!prefix.isEmpty()) encodePath(prefix);
  Json body = Json::object();
  body["prefix"] = prefix.toStdString();
  body["limit"] = options.limit;
  body["offset"] = options.offset;
  body["sortBy"] = Json{{"column", options.sortColumn.toStdString()}, {"order", options.descending ? "desc" : "asc"}};
  HttpRequest r;
  r.method = "POST";
  r.url = QUrl(client_->baseUrl() + QStringLiteral("/object/list/") + bucket_);
  r.timeoutMs = -1;
  r.body = json::dumpUtf8(body);
  r.setHeader("Content-Type", "application/json");
  StorageClient *client = client_;
  const HttpResponse response = co_await client->send(std::move(r));
  const auto parsed = json::tryParse(response.body);
  // send has already thrown for failing statuses, so this covers a successful answer of the wrong
  // shape. An empty array is valid and gives an empty result.
  if (!parsed || !parsed->is_array()) throw StorageError(QStringLiteral("Storage answered a listing that is not a list"), 200);
  std::vector<StorageObjectInfo> out;
  for (const auto &item : *parsed) {
    if (!item.is_object()) continue;
    StorageObjectInfo info;
    info.name = json::stringOr(item, "name");
    // A missing or null id becomes an empty string, which is how callers tell a folder from an
    // object.
    info.id = item.contains("id") && item["id"].is_string() ? QString::fromStdString(item["id"].get<std::string>()) : QString();
    info.metadataJson = item.contains("metadata") ? json::dumpUtf8(item["metadata"]) : QByteArray("null");
    out.push_back(std::move(info));
  }
  co_return out;
}

QCoro::Task<QUrl> StorageBucket::createSignedUrl(const QString &path, int expiresInSeconds) {
  HttpRequest r;
  r.method = "POST";
  r.url = QUrl::fromEncoded(objectUrl(QStringLiteral("sign/"), path).toUtf8());
  r.timeoutMs = -1;
  r.body = QByteArray::fromStdString(Json{{"expiresIn", expiresInSeconds}}.dump());
  r.setHeader("Content-Type", "application/json");
  StorageClient *client = client_;
  const QString base = client_->baseUrl();
  const HttpResponse response = co_await client->send(std::move(r));
  const auto body = json::tryParse(response.body);
  QString signedPath = body && body->is_object() ? json::stringOr(*body, "signedURL") : QString();
  // The answer may spell the member either way; "signedURL" wins when both are filled.
  if (signedPath.isEmpty() && body && body->is_object()) signedPath = json::stringOr(*body, "signedUrl");
  if (signedPath.isEmpty()) throw StorageError(QStringLiteral("Storage answered without a signed address"), 200);
  // The service answers the object path as it is, not encoded; it is
  // encoded once here, keeping the address's own delimiters and escapes.
  if (!signedPath.startsWith(QLatin1String("http://")) && !signedPath.startsWith(QLatin1String("https://"))) {
    // A relative answer is placed under the storage base: "object/sign/b/a b.png?token=x" gains a
    // slash and the base, and the encoding below changes only the space, to "%20".
    if (!signedPath.startsWith(QLatin1Char('/'))) signedPath.prepend(QLatin1Char('/'));
    signedPath.prepend(base);
  }
  co_return QUrl::fromEncoded(encodeUri(signedPath));
}

// Builds the address without a request, so it does not show that the object exists. Not being a
// coroutine, it throws for an invalid path at the call itself.
QUrl StorageBucket::publicUrl(const QString &path) const {
  return QUrl::fromEncoded(objectUrl(QStringLiteral("public/"), path).toUtf8());
}

}  // namespace sarvel::platform::backend
