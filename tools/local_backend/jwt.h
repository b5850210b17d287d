#pragma once

// HS256 JSON Web Tokens signed with the secret given at start.

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/json/json.h"

namespace sarvel::local_backend::jwt {

QByteArray base64Url(const QByteArray &data);
QByteArray sign(const Json &claims, const QByteArray &secret);

enum class Check { Valid, Malformed, BadSignature, Expired };
struct Verified {
  Check check = Check::Malformed;
  Json claims;
};
// Verifies the signature and the expiry ("exp", seconds) against nowSeconds.
Verified verify(const QByteArray &token, const QByteArray &secret, qint64 nowSeconds);

QByteArray hmacSha256(const QByteArray &key, const QByteArray &data);
QByteArray sha256Hex(const QByteArray &data);
QByteArray randomToken(int bytes);

}  // namespace sarvel::local_backend::jwt
