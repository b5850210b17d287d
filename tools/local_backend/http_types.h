#pragma once

// Requests and answers as the local back end's services see them.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include "platform/json/json.h"

namespace sarvel::local_backend {

struct HttpRequest {
  QByteArray method;  // upper case
  QString path;       // decoded path
  QList<QPair<QString, QString>> query;  // decoded, in order; '+' reads as a space
  QHash<QByteArray, QByteArray> headers;  // lower-case names
  QByteArray body;
  QString remoteAddress;  // the peer's address, for per-address limits

  QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
  QString queryValue(const QString &key) const {
    for (const auto &kv : query)
      if (kv.first == key) return kv.second;
    return {};
  }
  bool hasQuery(const QString &key) const {
    for (const auto &kv : query)
      if (kv.first == key) return true;
    return false;
  }
};

struct HttpReply {
  int status = 200;
  QList<QPair<QByteArray, QByteArray>> headers;
  QByteArray body;
  bool drop = false;  // close the connection without an answer

  static HttpReply json(int status, const Json &value) {
    HttpReply r;
    r.status = status;
    r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json; charset=utf-8")));
    r.body = json::dumpUtf8(value);
    return r;
  }
  static HttpReply empty(int status) {
    HttpReply r;
    r.status = status;
    return r;
  }
  void setHeader(const QByteArray &name, const QByteArray &value) {
    for (auto &h : headers)
      if (h.first.compare(name, Qt::CaseInsensitive) == 0) {
        h.second = value;
        return;
      }
    headers.append(qMakePair(name, value));
  }
};

// Who is calling: the role and claims of a verified token.
struct Caller {
  QString role;  // anon, authenticated or service_role
  Json claims = Json::object();
  QString userId() const { return json::stringOr(claims, "sub"); }
};

}  // namespace sarvel::local_backend
