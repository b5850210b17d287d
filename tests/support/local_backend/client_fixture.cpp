/*
 * Prepares the back end around each client test and makes what the tests need: clients, signed-in
 * members, parishes, hand-signed tokens and a passed second factor. Members and parishes are
 * written straight to the back end, while sign-in and the second factor go through the real client
 * and are awaited.
 */
#include "platform/backend/client_fixture.h"

#include <QDateTime>
#include <QMessageAuthenticationCode>

namespace sarvel::test {

void BackendClientTest::SetUp() {
  backend().clearFaults();
  backend().resetData();
}

// A fault set for more requests than the test made would otherwise stay armed.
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

// The user must exist before the grant, which needs its id. An empty parishId leaves the member
// without a parish permission.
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
  // Issue time lies two hours back so that a negative lifetime still gives a well-ordered token:
  // -60 yields one issued 7200 s ago and expired for a minute.
  const Json claims = {{"sub", userId.toStdString()}, {"role", "authenticated"}, {"aud", "authenticated"},
                       {"iat", now - 7200}, {"exp", now + expiresInSeconds}};
  const auto b64 = [](const QByteArray &b) {
    return b.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
  };
  // The signature covers the encoded text, dot included, so this exact body must be the one
  // returned.
  const QByteArray body =
      b64(QByteArray::fromStdString(header.dump())) + '.' + b64(QByteArray::fromStdString(claims.dump()));
  const QByteArray signature =
      QMessageAuthenticationCode::hash(body, backend().jwtSecret().toUtf8(), QCryptographicHash::Sha256);
  return QString::fromLatin1(body + '.' + b64(signature));
}

void passSecondFactor(platform::backend::SupabaseClient &client) {
  const platform::backend::MfaEnrollment factor = await(client.auth().mfaEnroll(QStringLiteral("Sarvel")));
  // RFC 4648 base32 and RFC 6238 (SHA-1, six digits, 30 s), for the current step.
  QByteArray key;
  quint32 buffer = 0;
  int bits = 0;
  for (const QChar c : factor.secret) {
    const int v = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ234567").indexOf(c.toUpper());
    // Characters outside the alphabet, such as padding, carry no bits.
    if (v < 0) continue;
    buffer = (buffer << 5) | quint32(v);
    bits += 5;
    // At most 12 bits are pending here, so older ones may fall off the top of the buffer. "MY"
    // gives 12 and 24, together 408 in 10 bits; shifted right by 2 that is 102, the byte 'f'.
    if (bits >= 8) {
      key.append(char((buffer >> (bits - 8)) & 0xff));
      bits -= 8;
    }
  }
  const quint64 step = quint64(QDateTime::currentSecsSinceEpoch() / 30);
  QByteArray counter(8, '\0');
  // Big-endian: the lowest byte goes last.
  for (int i = 0; i < 8; ++i) counter[7 - i] = char((step >> (8 * i)) & 0xff);
  const QByteArray mac = QMessageAuthenticationCode::hash(counter, key, QCryptographicHash::Sha1);
  // The offset is at most 15, so the four bytes read end by index 18 of the 20-byte hash.
  const int offset = mac[19] & 0x0f;
  const quint32 binary = (quint32(mac[offset] & 0x7f) << 24) | (quint32(quint8(mac[offset + 1])) << 16) |
                         (quint32(quint8(mac[offset + 2])) << 8) | quint32(quint8(mac[offset + 3]));
  // Leading zeros belong to the code: 1000042 becomes "000042".
  const QString code = QStringLiteral("%1").arg(binary % 1000000, 6, 10, QLatin1Char('0'));
  await(client.auth().mfaChallengeAndVerify(factor.id, code));
}

}  // namespace sarvel::test
