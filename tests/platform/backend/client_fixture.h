#pragma once

// A fresh data set and signed-in clients of the local back end for each test.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QMessageAuthenticationCode>
#include <QUuid>
#include <exception>
#include <memory>
#include <optional>

#include "platform/backend/supabase_client.h"
#include "support/local_backend_fixture.h"
#include "support/test_support.h"

namespace sarvel::test {

class BackendClientTest : public ::testing::Test {
 protected:
  static LocalBackend &backend() { return LocalBackend::shared(); }

  void SetUp() override {
    backend().clearFaults();
    backend().resetData();
  }
  void TearDown() override { backend().clearFaults(); }

  std::unique_ptr<platform::backend::SupabaseClient> newClient(
      std::shared_ptr<platform::backend::SessionStorage> storage = {}, int timeoutMs = 5000) {
    platform::backend::SupabaseClientOptions options;
    options.sessionStorage = std::move(storage);
    options.storageKey = "sarvel.auth.session";
    options.requestTimeoutMs = timeoutMs;
    options.autoRefreshToken = false;
    options.realtimeTimeoutMs = 3000;
    return std::make_unique<platform::backend::SupabaseClient>(backend().url(), backend().anonKey(), options);
  }

  // A confirmed user granted the parish, signed in on a new client.
  struct Member {
    QString userId;
    QString email;
    std::unique_ptr<platform::backend::SupabaseClient> client;
  };
  Member member(const QString &name, const QString &parishId) {
    Member m;
    m.email = name + QStringLiteral("@example.org");
    m.userId = backend().createUser(m.email, kPassword);
    if (!parishId.isEmpty()) backend().grantParish(m.userId, parishId);
    m.client = newClient();
    await(m.client->auth().signInWithPassword(m.email, kPassword));
    return m;
  }

  // Parish rows made by the superuser, so that grants can point at them.
  void makeParish(const QString &id) {
    backend().sql(QStringLiteral("INSERT INTO public.parishes (id, name) VALUES ('%1', 'Parafia %1')").arg(id));
  }

  // An HS256 access token of the user, expiring at now + expiresInSeconds.
  static QString signToken(const QString &userId, qint64 expiresInSeconds) {
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const Json header = {{"alg", "HS256"}, {"typ", "JWT"}};
    const Json claims = {{"sub", userId.toStdString()}, {"role", "authenticated"}, {"aud", "authenticated"},
                         {"iat", now - 7200}, {"exp", now + expiresInSeconds}};
    const auto b64 = [](const QByteArray &b) {
      return b.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    const QByteArray body = b64(QByteArray::fromStdString(header.dump())) + '.' +
                            b64(QByteArray::fromStdString(claims.dump()));
    const QByteArray signature =
        QMessageAuthenticationCode::hash(body, backend().jwtSecret().toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(body + '.' + b64(signature));
  }

  static inline const QString kPassword = QStringLiteral("Correct horse battery 7");
};

}  // namespace sarvel::test
