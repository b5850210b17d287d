#include "platform/backend/client_fixture.h"

#include <QDateTime>
#include <QMessageAuthenticationCode>

namespace sarvel::test {

void BackendClientTest::SetUp() {
  backend().clearFaults();
  backend().resetData();
}

void BackendClientTest::TearDown() { backend().clearFaults(); }

std::unique_ptr<platform::backend::SupabaseClient> BackendClientTest::newClient(
    std::shared_ptr<platform::backend::SessionStorage> storage, int timeoutMs) {
  platform::backend::SupabaseClientOptions options;
  options.sessionStorage = std::move(storage);
  options.storageKey = "sarvel.auth.session";
  options.requestTimeoutMs = timeoutMs;
  options.autoRefreshToken = false;
  options.realtimeTimeoutMs = 3000;
  return std::make_unique<platform::backend::SupabaseClient>(backend().url(), backend().anonKey(), options);
}

BackendClientTest::Member BackendClientTest::member(const QString &name, const QString &parishId) {
  Member m;
  m.email = name + QStringLiteral("@example.org");
  m.userId = backend().createUser(m.email, kPassword);
  if (!parishId.isEmpty()) backend().grantParish(m.userId, parishId);
  m.client = newClient();
  await(m.client->auth().signInWithPassword(m.email, kPassword));
  return m;
}

void BackendClientTest::makeParish(const QString &id) {
  backend().sql(QStringLiteral("INSERT INTO public.parishes (id, name) VALUES ('%1', 'Parafia %1')").arg(id));
}

QString BackendClientTest::signToken(const QString &userId, qint64 expiresInSeconds) {
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  const Json header = {{"alg", "HS256"}, {"typ", "JWT"}};
  const Json claims = {{"sub", userId.toStdString()}, {"role", "authenticated"}, {"aud", "authenticated"},
                       {"iat", now - 7200}, {"exp", now + expiresInSeconds}};
  const auto b64 = [](const QByteArray &b) {
    return b.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
  };
  const QByteArray body =
      b64(QByteArray::fromStdString(header.dump())) + '.' + b64(QByteArray::fromStdString(claims.dump()));
  const QByteArray signature =
      QMessageAuthenticationCode::hash(body, backend().jwtSecret().toUtf8(), QCryptographicHash::Sha256);
  return QString::fromLatin1(body + '.' + b64(signature));
}

}  // namespace sarvel::test
