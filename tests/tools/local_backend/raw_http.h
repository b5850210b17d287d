#pragma once

// Plain requests to the local back end for its own tests, answered
// synchronously on the test's event loop.

#include <QByteArray>
#include <QDateTime>
#include <QEventLoop>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPair>
#include <QTimer>
#include <QUrl>

#include "auth_service.h"
#include "platform/json/json.h"
#include "support/local_backend_fixture.h"

namespace sarvel::test {

struct RawReply {
  int status = 0;
  QByteArray body;
  QList<QPair<QByteArray, QByteArray>> headers;
  QNetworkReply::NetworkError error = QNetworkReply::NoError;
  Json json() const { return json::tryParse(body).value_or(Json()); }
  QByteArray header(const QByteArray &name) const {
    for (const auto &h : headers)
      if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
    return {};
  }
};

class RawHttp {
 public:
  // token: the bearer (a user's access token); the API key is the anon key unless given.
  explicit RawHttp(QString token = {}, QString apikey = {})
      : token_(std::move(token)), apikey_(apikey.isEmpty() ? LocalBackend::shared().anonKey() : std::move(apikey)) {}

  RawReply send(const QByteArray &method, const QString &path, const QByteArray &body = {},
                const QList<QPair<QByteArray, QByteArray>> &headers = {}, int timeoutMs = 10000) {
    QNetworkRequest request(QUrl(LocalBackend::shared().url() + path));
    request.setRawHeader("apikey", apikey_.toLatin1());
    if (!token_.isEmpty()) request.setRawHeader("Authorization", "Bearer " + token_.toLatin1());
    request.setRawHeader("Content-Type", "application/json");
    for (const auto &h : headers) request.setRawHeader(h.first, h.second);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply *reply = manager_.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    RawReply out;
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.body = reply->readAll();
    out.error = reply->error();
    for (const auto &h : reply->rawHeaderPairs()) out.headers.append(h);
    // Qt may finish a reply cut short by a closed connection without an
    // error; short of its Content-Length, it is one.
    bool lengthGiven = false;
    const qint64 promised = out.header("Content-Length").toLongLong(&lengthGiven);
    if (out.error == QNetworkReply::NoError && lengthGiven && method != "HEAD" && out.body.size() < promised)
      out.error = QNetworkReply::RemoteHostClosedError;
    reply->deleteLater();
    return out;
  }
  RawReply get(const QString &path, const QList<QPair<QByteArray, QByteArray>> &headers = {}) {
    return send("GET", path, {}, headers);
  }
  RawReply post(const QString &path, const Json &body, const QList<QPair<QByteArray, QByteArray>> &headers = {}) {
    return send("POST", path, json::dumpUtf8(body), headers);
  }

 private:
  QNetworkAccessManager manager_;
  QString token_;
  QString apikey_;
};

// Signs in through the auth API and returns the session JSON.
inline Json signIn(const QString &email, const QString &password) {
  RawHttp http;
  return http.post(QStringLiteral("/auth/v1/token?grant_type=password"),
                   Json{{"email", email.toStdString()}, {"password", password.toStdString()}})
      .json();
}

// A fresh user with a granted parish (and its parish row); returns the access token.
inline QString userWithParish(const QString &email, const QString &parishId) {
  auto &backend = LocalBackend::shared();
  const QString id = backend.createUser(email, QStringLiteral("secret-pass"));
  backend.grantParish(id, parishId);
  backend.sql(QStringLiteral("INSERT INTO public.parishes (id, name) VALUES ('%1', 'Parafia %1') ON CONFLICT DO NOTHING").arg(parishId));
  return QString::fromStdString(signIn(email, QStringLiteral("secret-pass"))["access_token"].get<std::string>());
}

// Signs in, sets up a TOTP factor and passes it: the access token of a
// session at aal2.
inline QString aal2Token(const QString &email, const QString &password = QStringLiteral("secret-pass")) {
  RawHttp http(QString::fromStdString(signIn(email, password).value("access_token", "")));
  const Json factor = http.post(QStringLiteral("/auth/v1/factors"), Json{{"factor_type", "totp"}, {"friendly_name", "Sarvel"}}).json();
  const QString id = QString::fromStdString(factor.value("id", ""));
  const auto secret = local_backend::AuthService::base32Decode(QString::fromStdString(factor["totp"].value("secret", "")));
  const Json challenge = http.post(QStringLiteral("/auth/v1/factors/%1/challenge").arg(id), Json::object()).json();
  const QString code = local_backend::AuthService::totpCode(secret.value_or(QByteArray()), QDateTime::currentSecsSinceEpoch() / 30);
  return QString::fromStdString(http.post(QStringLiteral("/auth/v1/factors/%1/verify").arg(id),
                                          Json{{"challenge_id", challenge.value("id", "")}, {"code", code.toStdString()}})
                                    .json()
                                    .value("access_token", ""));
}

}  // namespace sarvel::test
