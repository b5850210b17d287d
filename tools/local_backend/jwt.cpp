/*
 * Signs and checks compact HS256 tokens, with the encoding, hashing and random-text helpers around
 * them. Signing joins the encoded header and claims with a dot and appends the HMAC of that text;
 * verifying recomputes the HMAC and looks at expiry only once it matches. Nothing is kept between
 * calls: secret and current time come in as arguments.
 */
#include "jwt.h"

#include <QCryptographicHash>
#include <QList>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace sarvel::local_backend::jwt {

QByteArray base64Url(const QByteArray &data) {
  return data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QByteArray hmacSha256(const QByteArray &key, const QByteArray &data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  HMAC(EVP_sha256(), key.constData(), int(key.size()),
       reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()), out, &len);
  // The explicit length keeps zero bytes inside the binary digest.
  return QByteArray(reinterpret_cast<const char *>(out), int(len));
}

QByteArray sha256Hex(const QByteArray &data) {
  return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// The count is of random bytes, not characters: 32 bytes give 43 characters of text.
QByteArray randomToken(int bytes) {
  QByteArray buf(bytes, Qt::Uninitialized);
  RAND_bytes(reinterpret_cast<unsigned char *>(buf.data()), bytes);
  return base64Url(buf);
}

QByteArray sign(const Json &claims, const QByteArray &secret) {
  const QByteArray header = base64Url(R"({"alg":"HS256","typ":"JWT"})");
  const QByteArray payload = base64Url(json::dumpUtf8(claims));
  const QByteArray input = header + '.' + payload;
  return input + '.' + base64Url(hmacSha256(secret, input));
}

Verified verify(const QByteArray &token, const QByteArray &secret, qint64 nowSeconds) {
  Verified v;
  const QList<QByteArray> parts = token.split('.');
  // Early returns leave the default Malformed and no claims.
  if (parts.size() != 3) return v;
  const auto header = json::tryParse(QByteArray::fromBase64(parts[0], QByteArray::Base64UrlEncoding));
  // Every member is read by its type: a header is outside input until the
  // signature is checked, and a number, null or list is simply not HS256.
  if (!header || !header->is_object()) return v;
  const auto alg = header->find("alg");
  if (alg == header->end() || !alg->is_string() || alg->get<std::string>() != "HS256") return v;
  const auto claims = json::tryParse(QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding));
  if (!claims || !claims->is_object()) return v;
  // Computed over the encoded text as received, since dumping the parsed JSON again could change
  // its bytes.
  const QByteArray expected = hmacSha256(secret, parts[0] + '.' + parts[1]);
  const QByteArray given = QByteArray::fromBase64(parts[2], QByteArray::Base64UrlEncoding);
  // Sizes must match first, as the constant-time compare reads that many bytes from both.
  if (given.size() != expected.size() ||
      CRYPTO_memcmp(given.constData(), expected.constData(), size_t(given.size())) != 0) {
    v.check = Check::BadSignature;
    return v;
  }
  // Set before the expiry test, so an Expired result still carries its claims.
  v.claims = *claims;
  const auto exp = claims->find("exp");
  // The expiry second itself is too late: exp 1000 passes at 999 and fails at 1000.
  if (exp != claims->end() && exp->is_number() && exp->get<double>() <= double(nowSeconds)) {
    v.check = Check::Expired;
    return v;
  }
  v.check = Check::Valid;
  return v;
}

}  // namespace sarvel::local_backend::jwt
