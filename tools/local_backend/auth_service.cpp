/*
 * Serves the sign-up, sign-in, session and second-factor requests of a local auth service over a
 * PostgreSQL auth schema. handle() picks a handler by path and method and turns database and JSON
 * exceptions into error replies. The sign-in paths meet in newSession(), which signs an access
 * token for an existing auth.sessions row and pairs it with a refresh token, so that row must be
 * inserted first. Refresh tokens and flow codes are stored as hashes, and the text of a fresh
 * refresh token stays in memory for a short while to answer a repeated refresh. Failure times,
 * sign-up buckets, those remembered tokens and the dummy hash are shared between requests under
 * failuresMutex_.
 */
#include "auth_service.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

#include "jwt.h"

#include <qrencode.h>

#include <algorithm>
#include <cstring>

namespace sarvel::local_backend {

namespace {

// Puts the status both on the reply and in the body's "code", and the text under both "msg" and
// "error_description", so clients of either shape find what they read. For example
// refresh_token_not_found comes out with "error" set to invalid_grant, while weak_password is
// repeated there unchanged.
HttpReply authError(int status, const QString &errorCode, const QString &message) {
  Json body = Json::object();
  body["code"] = status;
  body["error_code"] = errorCode;
  body["msg"] = message;
  // The older GoTrue shape, which some clients still read.
  body["error"] = errorCode == QLatin1String("invalid_credentials") ||
                          errorCode == QLatin1String("refresh_token_already_used") ||
                          errorCode == QLatin1String("refresh_token_not_found")
                      ? "invalid_grant"
                      : errorCode.toStdString();
  body["error_description"] = message;
  return HttpReply::json(status, body);
}

// The aliases are the keys that userJson() and newSession() read, so a column renamed or dropped
// here must change there too. The list is spliced into SELECT as well as RETURNING clauses, which
// lets an UPDATE hand back the row it has just written without a second query.
const char *kUserColumns =
    "id::text AS id, email, phone, raw_user_meta_data AS user_metadata, raw_app_meta_data AS app_metadata, "
    "email_confirmed_at, phone_confirmed_at, confirmation_sent_at, last_sign_in_at, created_at, updated_at";

qint64 nowSeconds() { return QDateTime::currentSecsSinceEpoch(); }

// Failed sign-ins tolerated within the window before the guesser waits: per
// account from one address, and per address (one address trying many
// accounts). Each further failure doubles the wait, up to the window. The
// account itself is never locked: its owner signs in from another address.
constexpr int kAuthAccountFailures = 5;
constexpr int kAuthAddressFailures = 60;
constexpr qint64 kAuthFailureWindowMs = 300 * 1000;
// The wait after the last allowed failure; throttled() shifts it left once per further failure.
// For an account key 5 failures give 2 s, 6 give 4 s, 12 give 256 s, and 13 would give 512 s but
// are held at the 300 s window.
constexpr qint64 kAuthFirstWaitMs = 2000;
// Sign-ups per address, as the service's bucket of sign-ups and sign-ins:
// thirty at once, then one every ten seconds.
constexpr double kAuthSignUpBurst = 30;
// Works out at 0.0001 token per millisecond, which is one token in 10000 ms.
constexpr double kAuthSignUpRefillPerMs = 30.0 / (300 * 1000);
// A replayed refresh token within this time after its rotation gets the
// session's active token back (two tabs or a retry racing the rotation);
// later it ends the session.
constexpr qint64 kAuthRefreshReuseMs = 10 * 1000;

// Second factors, as the service's defaults have them.
constexpr qint64 kAuthTotpStepSeconds = 30;
// Used in three places that must agree: the clean-up of old challenges, the expires_at told to the
// client, and the liveness test in verifyFactor().
constexpr qint64 kAuthChallengeSeconds = 300;
// Unverified factors count towards this limit as well, because enrollFactor() counts the user's
// rows whatever their status.
constexpr int kAuthMaxFactors = 10;
// The position of a character is its 5-bit value: A is 0, Z is 25, 2 is 26 and 7 is 31. Encoding
// indexes the array and decoding searches it, so both directions depend on this order.
const char kAuthBase32[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

// The level is read from the presented token, not from auth.sessions. A session raised to aal2
// therefore shows the new level here once the client uses the token pair that verifyFactor()
// returns.
QString authSessionAal(const Caller &caller) { return json::stringOr(caller.claims, "aal"); }

// QUuid gives the null UUID for text it cannot parse, so malformed text and the all-zero UUID are
// both refused. Callers test ids with this before a ::uuid cast, which would otherwise raise a
// database error and end as a 500 instead of a 4xx reply.
bool authIsUuid(const QString &text) { return !QUuid::fromString(text).isNull(); }

// Whether any key or text of the value holds a NUL (the body's nesting is
// bounded before it gets here).
bool authHasNul(const Json &value) {
  // A std::string carries its own length, so find() also sees a NUL in the middle of the text,
  // where a C string function would stop.
  if (value.is_string()) return value.get_ref<const std::string &>().find('\0') != std::string::npos;
  if (value.is_object()) {
    // Iterators are used rather than a range loop because the keys have to be tested along with
    // the values.
    for (auto it = value.begin(); it != value.end(); ++it)
      if (it.key().find('\0') != std::string::npos || authHasNul(it.value())) return true;
  } else if (value.is_array()) {
    for (const auto &item : value)
      if (authHasNul(item)) return true;
  }
  // Numbers, booleans and null reach this point, as do containers in which nothing was found.
  return false;
}

// The provisioning address as an SVG picture (a data URL), as the service sends it.
QString authQrSvg(const QString &text) {
  // Version 0 lets the library choose the smallest symbol that holds the text, and the last
  // argument keeps upper and lower case apart. A null result gives an empty picture;
  // enrollFactor() still answers with the secret and the address, so enrolment can go on by hand.
  QRcode *code = QRcode_encodeString(text.toUtf8().constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
  if (!code) return {};
  const int n = code->width;
  // The view box is 8 modules wider than the code, leaving a margin of 4 on each side. With 21
  // modules the box is 29 wide: module 0 is drawn at 4 and module 20 at 24, ending at 25, 4 short
  // of the edge. The offset of 4 in the loop below must stay half of this 8.
  QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %1 %1\" "
                               "shape-rendering=\"crispEdges\"><rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>"
                               "<path fill=\"#000\" d=\"")
                    .arg(n + 8);
  // The data is one byte per module, row after row. The lowest bit is the colour, with 1 for dark;
  // the other bits describe the module's role in the symbol and have to be masked away. Each dark
  // module becomes a one by one square in a single path.
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (code->data[y * n + x] & 1) svg += QStringLiteral("M%1 %2h1v1h-1z").arg(x + 4).arg(y + 4);
  svg += QStringLiteral("\"/></svg>");
  QRcode_free(code);
  return QStringLiteral("data:image/svg+xml;utf-8,") + svg;
}

}  // namespace

// Collects bits from the left and emits a character for each 5 of them, without '=' padding. The
// byte 0x66 (01100110) gives 01100 = 12, 'M', and leaves 110, which is filled up to 11000 = 24,
// 'Y'. The 20-byte secrets of enrollFactor() are 160 bits and come out as exactly 32 characters.
QString AuthService::base32Encode(const QByteArray &bytes) {
  QString out;
  quint32 buffer = 0;
  int bits = 0;
  for (const char c : bytes) {
    // Bits already emitted stay in the upper part of the buffer and finally fall off the 32-bit
    // end. That does no harm, since at most 4 bits wait from the byte before and the mask of 31
    // picks out just the current 5.
    buffer = (buffer << 8) | static_cast<unsigned char>(c);
    bits += 8;
    while (bits >= 5) {
      bits -= 5;
      out.append(QLatin1Char(kAuthBase32[(buffer >> bits) & 31]));
    }
  }
  // One to four bits may remain; they are moved to the top of a 5-bit group with zeros below them.
  if (bits > 0) out.append(QLatin1Char(kAuthBase32[(buffer << (5 - bits)) & 31]));
  return out;
}

// The inverse of base32Encode(), and more lenient in its input: lower case is taken and a '=' ends
// the text. Any other character outside the alphabet, a space included, refuses the whole text.
// For "MY" the buffer becomes 12 * 32 + 24 = 408 with 10 bits; shifting off the spare 2 leaves 102
// = 0x66.
std::optional<QByteArray> AuthService::base32Decode(const QString &text) {
  QByteArray out;
  quint32 buffer = 0;
  int bits = 0;
  for (const QChar ch : text.toUpper()) {
    if (ch == u'=') break;
    // strchr() also matches the terminating NUL of the alphabet, which would pass as value 32,
    // hence the test for more than 0. The upper bound of 128 keeps the conversion to one char
    // exact.
    const char *pos = ch.unicode() > 0 && ch.unicode() < 128 ? std::strchr(kAuthBase32, ch.toLatin1()) : nullptr;
    if (!pos) return std::nullopt;
    buffer = (buffer << 5) | static_cast<quint32>(pos - kAuthBase32);
    bits += 5;
    if (bits >= 8) {
      bits -= 8;
      out.append(static_cast<char>((buffer >> bits) & 0xff));
    }
  }
  // Fewer than two characters never fill a byte, so "A" is refused like empty text. A caller that
  // gets a value thus holds a key of at least one byte. Bits left over at the end are dropped.
  if (out.isEmpty()) return std::nullopt;
  return out;
}

// The code for one time step: an HMAC-SHA1 of the step number, from which four bytes are picked
// and reduced to six decimal digits. verifyFactor() calls it for the current step and its
// neighbours.
QString AuthService::totpCode(const QByteArray &key, qint64 step) {
  QByteArray message(8, '\0');
  // The step goes in as eight bytes, most significant first. Byte 7 is shifted by 0 and byte 0 by
  // 56, so step 1 is seven zero bytes followed by a 1. Authenticator apps hash the same layout,
  // and another byte order would give codes that do not match theirs.
  for (int i = 7; i >= 0; --i) message[i] = static_cast<char>((static_cast<quint64>(step) >> (8 * (7 - i))) & 0xff);
  const QByteArray mac = QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha1);
  // The low four bits of the last byte give 0 to 15, so the four bytes read from there end at
  // index 18 at most, inside the 20 bytes of a SHA-1 result.
  const int offset = mac[19] & 0x0f;
  // The mask of 0x7f clears the top bit and leaves a 31-bit number. The casts through unsigned
  // char stop a byte of 0x80 or more from being sign-extended over the other bytes.
  const quint32 binary = ((static_cast<quint32>(static_cast<unsigned char>(mac[offset])) & 0x7f) << 24) |
                         (static_cast<quint32>(static_cast<unsigned char>(mac[offset + 1])) << 16) |
                         (static_cast<quint32>(static_cast<unsigned char>(mac[offset + 2])) << 8) |
                         static_cast<quint32>(static_cast<unsigned char>(mac[offset + 3]));
  // Leading zeros are kept: 1000042 leaves 42 and is written "000042". verifyFactor() indexes six
  // characters of this result, so the width must not vary.
  return QStringLiteral("%1").arg(binary % 1000000, 6, 10, QLatin1Char('0'));
}

// The key that encrypts factor secrets in the database, derived from the JWT secret under a fixed
// label so that the two are not the same value. Changing jwtSecret or the label makes the stored
// factors undecryptable. The hex form is plain ASCII and can go to the SQL functions as text.
QByteArray AuthService::factorKey() const {
  return QMessageAuthenticationCode::hash("sarvel-local-backend/mfa-factor-secret", settings_.jwtSecret,
                                          QCryptographicHash::Sha256)
      .toHex();
}

// Lists unverified factors too, with their status, and leaves the secret column out because the
// result goes to clients through userJson(). The id breaks ties between equal creation times,
// which keeps the order stable.
Json AuthService::factorsOf(const QString &userId) const {
  const Json rows = db_.connection().query(
      QStringLiteral("SELECT id::text AS id, coalesce(friendly_name, '') AS friendly_name, factor_type, status, "
                     "created_at, updated_at FROM auth.mfa_factors WHERE user_id = $1::uuid ORDER BY created_at, id"),
      {userId.toUtf8()});
  Json out = Json::array();
  for (const auto &row : rows) out.push_back(row);
  return out;
}

// Inserts the account and returns its id. Checking the password rules and looking for an existing
// account is the caller's part. Empty email or phone is stored as NULL, and the email in lower
// case, which the lookups by email rely on. The email is marked confirmed at once; signUp() takes
// that back when confirmation is required. Metadata that is not an object becomes {}.
QString AuthService::createUser(const QString &email, const QString &password, const Json &metadata,
                                const QString &phone) {
  const Json rows = db_.connection().query(
      QStringLiteral("INSERT INTO auth.users (email, phone, encrypted_password, raw_user_meta_data, "
                     "email_confirmed_at, phone_confirmed_at) VALUES (nullif(lower($1), ''), nullif($2, ''), "
                     "crypt($3, gen_salt('bf', %1)), coalesce($4::jsonb, '{}'), now(), "
                     "CASE WHEN nullif($2, '') IS NULL THEN NULL ELSE now() END) RETURNING id::text AS id")
          .arg(settings_.bcryptCost),
      {email.toUtf8(), phone.toUtf8(), password.toUtf8(),
       metadata.is_object() ? json::dumpUtf8(metadata) : QByteArray("{}")});
  return QString::fromStdString(rows[0]["id"].get<std::string>());
}

// Replaces the whole column and merges nothing, so the caller must pass the complete object.
void AuthService::setAppMetadata(const QString &userId, const Json &appMetadata) {
  db_.connection().exec(QStringLiteral("UPDATE auth.users SET raw_app_meta_data = $2::jsonb, updated_at = now() "
                                       "WHERE id = $1::uuid"),
                        {userId.toUtf8(), json::dumpUtf8(appMetadata)});
}

// An id that matches no row is not an error; text that is no UUID fails in the cast and raises a
// database error.
void AuthService::deleteUser(const QString &userId) {
  db_.connection().exec(QStringLiteral("DELETE FROM auth.users WHERE id = $1::uuid"), {userId.toUtf8()});
}

// The rule for accounts made by an administrator: eight characters that are not white space, with
// no demand on their kinds, unlike passwordRefusal(). "a b c d e f g" has 13 characters but 7
// visible ones and is refused. The upper limit counts UTF-8 bytes, so 40 letters of two bytes each
// are already too long. The message alone is returned and the caller chooses status and error
// code.
std::optional<QString> AuthService::adminPasswordRefusal(const QString &password) {
  if (password.toUtf8().size() > 72) return QStringLiteral("Password cannot be longer than 72 characters");
  int visible = 0;
  for (const QChar c : password)
    if (!c.isSpace()) ++visible;
  if (visible < 8) return QStringLiteral("Hasło musi mieć co najmniej 8 znaków innych niż spacje");
  return std::nullopt;
}

// Creates a confirmed account without opening a session for it. The role is tested before the body
// is parsed, so other callers learn nothing about what the body should hold. The insert and the
// metadata update are separate statements.
HttpReply AuthService::adminCreateUser(const HttpRequest &request, const Caller &caller) {
  if (caller.role != QLatin1String("service_role"))
    return authError(403, QStringLiteral("not_admin"), QStringLiteral("User not allowed"));
  const auto body = json::tryParse(request.body);
  if (!body || !body->is_object())
    return authError(400, QStringLiteral("bad_json"), QStringLiteral("Could not parse request body as JSON"));
  const QString email = json::stringOr(*body, "email").trimmed().toLower();
  const QString password = json::stringOr(*body, "password");
  if (!email.contains(QLatin1Char('@')))
    return authError(400, QStringLiteral("validation_failed"), QStringLiteral("Unable to validate email address: invalid format"));
  if (const auto refusal = adminPasswordRefusal(password))
    return authError(422, QStringLiteral("weak_password"), *refusal);
  const Json exists = db_.connection().query(QStringLiteral("SELECT 1 AS one FROM auth.users WHERE lower(email) = $1"),
                                             {email.toUtf8()});
  if (!exists.empty())
    return authError(422, QStringLiteral("email_exists"), QStringLiteral("A user with this email address has already been registered"));
  const QString id = createUser(email, password, body->value("user_metadata", Json::object()), {});
  // The caller's own entries are kept, but provider and providers are written after them and so
  // replace whatever was sent under those names.
  Json app = body->value("app_metadata", Json::object());
  // Assigning by key to a JSON array, string or number throws, so anything that is not an object
  // is dropped first.
  if (!app.is_object()) app = Json::object();
  app["provider"] = "email";
  app["providers"] = Json::array({"email"});
  setAppMetadata(id, app);
  // Read again after setAppMetadata(), so that the answer shows the metadata and the update time
  // as stored.
  const Json rows = db_.connection().query(
      QStringLiteral("SELECT %1 FROM auth.users WHERE id = $1::uuid").arg(QLatin1String(kUserColumns)), {id.toUtf8()});
  return HttpReply::json(200, userJson(rows[0]));
}

// The path comes without a leading slash. Handlers may let PgError and Json::exception escape: the
// first becomes a 500 and the second a 400 here, which is why most of them parse the body and read
// fields without a try block of their own.
HttpReply AuthService::handle(const HttpRequest &request, const QString &path, const Caller &caller) {
  try {
    // The database takes no NUL in text: refused here as a bad request.
    bool nul = false;
    for (const auto &kv : request.query) nul = nul || kv.first.contains(QChar(0)) || kv.second.contains(QChar(0));
    // A body that does not parse passes this test and is left to the handler, because some
    // requests, such as logout, need no body at all.
    if (const auto body = json::tryParse(request.body)) nul = nul || authHasNul(*body);
    if (nul) return authError(400, QStringLiteral("validation_failed"), QStringLiteral("Request fields must not contain NUL characters"));
    if (path == QLatin1String("signup") && request.method == "POST") return signUp(request);
    if (path == QLatin1String("token") && request.method == "POST") return token(request);
    if (path == QLatin1String("logout") && request.method == "POST") {
      const QString scope = request.queryValue(QStringLiteral("scope"));
      if (!scope.isEmpty() && scope != QLatin1String("global") && scope != QLatin1String("local") && scope != QLatin1String("others"))
        return authError(400, QStringLiteral("validation_failed"), QStringLiteral("Unsupported logout scope"));
      return logout(caller, scope.isEmpty() ? QStringLiteral("global") : scope);
    }
    if (path == QLatin1String("reauthenticate") && request.method == "GET") return reauthenticate(caller);
    // The prefix "factors" has 7 characters, so "factors/abc/verify" hands on "/abc/verify" and
    // plain "factors" hands on an empty string; factors() skips the empty pieces. The slash in the
    // prefix test keeps a path such as "factorsx" out.
    if (path == QLatin1String("factors") || path.startsWith(QLatin1String("factors/")))
      return factors(request, path.mid(7), caller);
    if (path == QLatin1String("user") && (request.method == "GET" || request.method == "PUT")) return user(request, caller);
    if (path == QLatin1String("recover") && request.method == "POST") return recover(request);
    if (path == QLatin1String("admin/users") && request.method == "POST") return adminCreateUser(request, caller);
    if (path == QLatin1String("authorize") && request.method == "GET") return authorize(request);
    if (path == QLatin1String("settings") && request.method == "GET")
      return HttpReply::json(200, Json{{"external", {{"email", true}, {"phone", true}}}, {"disable_signup", false},
                                       {"mailer_autoconfirm", settings_.mailerAutoconfirm}, {"phone_autoconfirm", true}});
    // A known path with a method that it does not serve ends here as well, as 404 and not 405.
    return authError(404, QStringLiteral("not_found"), QStringLiteral("Not found"));
  } catch (const PgError &e) {
    return authError(500, QStringLiteral("unexpected_failure"), e.message);
  } catch (const Json::exception &) {
    return authError(400, QStringLiteral("bad_json"), QStringLiteral("Could not parse request body as JSON"));
  }
}

// Turns a row selected with kUserColumns into the user object sent to clients. Each call also runs
// the query of factorsOf().
Json AuthService::userJson(const Json &row) const {
  Json u = Json::object();
  u["id"] = row["id"];
  u["aud"] = "authenticated";
  u["role"] = "authenticated";
  // A missing email or phone is sent as an empty string rather than null; the time fields below
  // keep their null.
  u["email"] = row["email"].is_null() ? Json("") : row["email"];
  u["phone"] = row["phone"].is_null() ? Json("") : row["phone"];
  u["email_confirmed_at"] = row["email_confirmed_at"];
  u["phone_confirmed_at"] = row["phone_confirmed_at"];
  // The email's confirmation time goes first and the phone's stands in when the email has none.
  u["confirmed_at"] = row["email_confirmed_at"].is_null() ? row["phone_confirmed_at"] : row["email_confirmed_at"];
  if (!row.value("confirmation_sent_at", Json()).is_null()) u["confirmation_sent_at"] = row["confirmation_sent_at"];
  u["last_sign_in_at"] = row["last_sign_in_at"];
  u["app_metadata"] = row["app_metadata"];
  u["user_metadata"] = row["user_metadata"];
  u["identities"] = Json::array();
  u["created_at"] = row["created_at"];
  u["updated_at"] = row["updated_at"];
  u["is_anonymous"] = false;
  // As the service: listed only when the user has any.
  if (row.contains("id") && row["id"].is_string()) {
    const Json factors = factorsOf(QString::fromStdString(row["id"].get<std::string>()));
    if (!factors.empty()) u["factors"] = factors;
  }
  return u;
}

// Returns the finished refusal, or nothing when the password is acceptable. The reasons list
// gathers each rule that fails, while the message names just the first one. "abc123" gets length,
// characters and pwned with the message about length; "Password1" passes the first two rules and
// is refused as pwned alone.
std::optional<HttpReply> AuthService::passwordRefusal(const QString &password) {
  // bcrypt reads 72 bytes: a longer password would be cut without notice.
  if (password.toUtf8().size() > 72)
    return authError(422, QStringLiteral("validation_failed"), QStringLiteral("Password cannot be longer than 72 characters"));
  Json weak = Json::object();
  weak["reasons"] = Json::array();
  // The length counts UTF-16 units, whereas the limit of 72 above counts UTF-8 bytes.
  if (password.size() < 8) weak["reasons"].push_back("length");
  bool upper = false, lower = false, digit = false;
  for (const QChar c : password) {
    // Only the ASCII letters and digits named in the message count; a letter such as 'Ł' satisfies
    // none of the three groups.
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) upper = true;
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) lower = true;
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digit = true;
  }
  if (!upper || !lower || !digit) weak["reasons"].push_back("characters");
  // The list below is in lower case, so the password is lowered for the comparison and "QWERTY" is
  // found too.
  const QString lowered = password.toLower();
  for (const char *common : {"password", "12345678", "qwerty", "abc123"})
    if (lowered.contains(QLatin1String(common))) {
      weak["reasons"].push_back("pwned");
      // One match is enough; without the break a password containing two of the words would list
      // the reason twice.
      break;
    }
  if (weak["reasons"].empty()) return std::nullopt;
  const QString message =
      password.size() < 8 ? QStringLiteral("Password should be at least 8 characters.")
      : (!upper || !lower || !digit)
          ? QStringLiteral("Password should contain at least one character of each: abcdefghijklmnopqrstuvwxyz, "
                           "ABCDEFGHIJKLMNOPQRSTUVWXYZ, 0123456789.")
          : QStringLiteral("Password is known to be weak and easy to guess, please choose a different one.");
  HttpReply r = authError(422, QStringLiteral("weak_password"), message);
  // authError() has already serialised its body, so the text is parsed again to add the
  // weak_password object and then written back.
  Json body = json::parse(r.body);
  body["weak_password"] = weak;
  r.body = json::dumpUtf8(body);
  return r;
}

// Returns how many milliseconds the caller still has to wait, 0 when it may go on. It counts
// nothing itself; recordFailure() does that once an attempt has failed. With 7 failures on an
// account key the delay is 2000 << 2 = 8000 ms, and if the last failure was 3000 ms ago the answer
// is 5000.
qint64 AuthService::throttled(const QStringList &keys) {
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  std::lock_guard lock(failuresMutex_);
  qint64 wait = 0;
  for (const QString &key : keys) {
    auto it = failures_.find(key);
    if (it == failures_.end()) continue;
    // Times outside the window are dropped first, so the size of the list is the number of
    // failures that still count.
    it->erase(std::remove_if(it->begin(), it->end(), [now](qint64 t) { return t <= now - kAuthFailureWindowMs; }),
              it->end());
    // The prefix decides the limit: "ip:" keys get the higher one, while the "a:" keys of the
    // password grant and the "mfa:" keys of verifyFactor() get the account limit. A new kind of
    // key falls under the account limit unless it is added here.
    const int allowed = key.startsWith(QLatin1String("ip:")) ? kAuthAddressFailures : kAuthAccountFailures;
    if (it->isEmpty() || it->size() < allowed) continue;
    // The cap keeps the shift small however long the list grows. 2000 << 16 is 131072000 ms, far
    // above the window that limits the delay anyway.
    const int over = std::min<int>(int(it->size()) - allowed, 16);
    const qint64 delay = std::min(kAuthFailureWindowMs, kAuthFirstWaitMs << over);
    // Times are appended in order, so last() is the latest failure. The longest wait among the
    // keys wins, and a delay that has already run out gives a negative number, which the maximum
    // ignores.
    wait = std::max(wait, it->last() + delay - now);
  }
  return std::max<qint64>(wait, 0);
}

// One failed attempt is entered under each of its keys, so a wrong password counts for the account
// from that address and for the address as a whole.
void AuthService::recordFailure(const QStringList &keys) {
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  std::lock_guard lock(failuresMutex_);
  // Made-up accounts must not grow the table without end: what lies outside
  // the window goes once the table is large.
  if (failures_.size() > 10000)
    for (auto it = failures_.begin(); it != failures_.end();)
      it = it->isEmpty() || it->last() <= now - kAuthFailureWindowMs ? failures_.erase(it) : std::next(it);
  for (const QString &key : keys) failures_[key].append(now);
}

// A token bucket per address that starts full. Thirty calls in a row pass and the next is refused;
// 10 s later there is one token again. A refused call costs no token.
bool AuthService::signUpAllowed(const QString &address) {
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  std::lock_guard lock(failuresMutex_);
  // A bucket that would be full again by now is the same as a new one, so removing it changes no
  // answer.
  if (signUpBuckets_.size() > 10000)
    for (auto b = signUpBuckets_.begin(); b != signUpBuckets_.end();)
      b = b->tokens + double(now - b->at) * kAuthSignUpRefillPerMs >= kAuthSignUpBurst ? signUpBuckets_.erase(b) : std::next(b);
  auto it = signUpBuckets_.find(address);
  if (it == signUpBuckets_.end()) it = signUpBuckets_.insert(address, {kAuthSignUpBurst, now});
  it->tokens = std::min(kAuthSignUpBurst, it->tokens + double(now - it->at) * kAuthSignUpRefillPerMs);
  // The time moves on together with the refill, even for a refused call; otherwise the same
  // seconds would be credited twice. Fractions are kept: 4 s after an empty bucket it holds 0.4
  // token.
  it->at = now;
  if (it->tokens < 1) return false;
  it->tokens -= 1;
  return true;
}

// Supplies the hash that a sign-in to an unknown account is checked against. It is made by the
// database once and kept until bcryptCost changes, since a hash of another cost would take a
// different time. The function takes failuresMutex_ itself and holds it during the query, so it is
// called with the mutex free.
QByteArray AuthService::dummyHash() {
  std::lock_guard lock(failuresMutex_);
  if (dummyHashCost_ != settings_.bcryptCost || dummyHash_.isEmpty()) {
    dummyHash_ = QByteArray::fromStdString(
        db_.connection()
            .query(QStringLiteral("SELECT crypt(gen_random_uuid()::text, gen_salt('bf', %1)) AS h").arg(settings_.bcryptCost))[0]["h"]
            .get<std::string>());
    dummyHashCost_ = settings_.bcryptCost;
  }
  return dummyHash_;
}

// Keeps the new refresh token in clear text for a few seconds under the hash of the one it
// replaced. The database has just its hash, from which the token could not be handed out again.
// Entries past the interval are removed on each call, which bounds the table by the recent
// rotations.
void AuthService::rememberChild(const QByteArray &parentHash, const QByteArray &child) {
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  std::lock_guard lock(failuresMutex_);
  for (auto it = children_.begin(); it != children_.end();)
    it = it->at <= now - kAuthRefreshReuseMs ? children_.erase(it) : std::next(it);
  children_.insert(parentHash, {child, now});
}

// Gives the token that replaced the presented one, or an empty value when none is remembered, the
// interval is over, or the replacement has itself been revoked since. newSession() takes an empty
// value as a request to issue a new token.
QByteArray AuthService::activeChild(const QByteArray &parentHash) {
  QByteArray child;
  {
    // The inner block releases the mutex before the database is asked, so other requests do not
    // wait for that query.
    std::lock_guard lock(failuresMutex_);
    const auto it = children_.constFind(parentHash);
    // The age is tested here too, because old entries are removed only when another token is
    // remembered.
    if (it != children_.constEnd() && it->at > QDateTime::currentMSecsSinceEpoch() - kAuthRefreshReuseMs) child = it->token;
  }
  if (child.isEmpty()) return {};
  const bool live = !db_.connection()
                         .query(QStringLiteral("SELECT 1 FROM auth.refresh_tokens WHERE token_hash = $1 AND NOT revoked"),
                                {jwt::sha256Hex(child)})
                         .empty();
  return live ? child : QByteArray();
}

// Retry-After is in whole seconds and rounded up, so a client that obeys it does not come back too
// early: 1500 ms gives 2. With 0, as from signUp(), the header is left out.
HttpReply AuthService::rateLimited(qint64 waitMs) {
  HttpReply reply = authError(429, QStringLiteral("over_request_rate_limit"), QStringLiteral("Request rate limit reached"));
  if (waitMs > 0) reply.setHeader("Retry-After", QByteArray::number((waitMs + 999) / 1000));
  return reply;
}

// Deletes the sessions that match the condition and reports their ids to the sessionsEnded_
// callback. The condition is spliced into the statement as it stands, so it must be fixed text,
// with values passed through params.
void AuthService::endSessions(const QString &where, const std::vector<PgParam> &params) {
  const Json ended = db_.connection().query(QStringLiteral("DELETE FROM auth.sessions WHERE %1 RETURNING id::text AS id").arg(where),
                                            params);
  QStringList ids;
  for (const auto &row : ended) ids.append(json::stringOr(row, "id"));
  // The callback may be unset, and it is not called when no session matched.
  if (!ids.isEmpty() && sessionsEnded_) sessionsEnded_(ids);
}

// Builds the token answer for an existing session. An empty parentHash means a new chain of
// refresh tokens, as after sign-in; a filled one links the new token to the one it replaces. If
// activeRefresh is given, it is returned as it is and no row is inserted. The access token is
// newly signed in either case.
Json AuthService::newSession(const Json &userRow, const QString &sessionId, const QByteArray &parentHash,
                             const QByteArray &activeRefresh) {
  const qint64 now = nowSeconds();
  const qint64 exp = now + settings_.jwtExpirySeconds;
  Json claims = Json::object();
  claims["aud"] = "authenticated";
  claims["exp"] = exp;
  claims["iat"] = now;
  claims["iss"] = "sarvel-local-backend/auth/v1";
  claims["sub"] = userRow["id"];
  claims["email"] = userRow["email"].is_null() ? Json("") : userRow["email"];
  claims["phone"] = userRow["phone"].is_null() ? Json("") : userRow["phone"];
  claims["app_metadata"] = userRow["app_metadata"];
  claims["user_metadata"] = userRow["user_metadata"];
  claims["role"] = "authenticated";
  // The level and methods are the session's: a refresh keeps what a verified factor gave it.
  const Json level = db_.connection().query(
      QStringLiteral("SELECT aal, amr, extract(epoch FROM created_at)::bigint AS created FROM auth.sessions WHERE id = $1::uuid"),
      {sessionId.toUtf8()});
  Json amr = Json::array();
  // The values for a session whose row is no longer found: level aal1 and an empty list of
  // methods.
  QString aal = QStringLiteral("aal1");
  if (!level.empty()) {
    aal = json::stringOr(level[0], "aal");
    if (level[0]["amr"].is_array())
      for (const auto &entry : level[0]["amr"]) amr.push_back(entry);
    // The password entry is appended to the stored methods and dated with the session's creation.
    // After a verified factor the claim therefore lists totp first and password second.
    amr.push_back(Json{{"method", "password"}, {"timestamp", level[0].value("created", now)}});
  }
  claims["aal"] = aal.toStdString();
  claims["amr"] = amr;
  claims["session_id"] = sessionId;
  claims["is_anonymous"] = false;
  QByteArray refresh = activeRefresh;
  if (refresh.isEmpty()) {
    refresh = jwt::randomToken(24);
    db_.connection().exec(QStringLiteral("INSERT INTO auth.refresh_tokens (token_hash, session_id, parent_hash) "
                                         "VALUES ($1, $2::uuid, nullif($3, ''))"),
                          {jwt::sha256Hex(refresh), sessionId.toUtf8(), parentHash});
    // Needed for a later replay: without this entry activeChild() could not return the same token
    // to a second tab that sends the old one.
    if (!parentHash.isEmpty()) rememberChild(parentHash, refresh);
  }
  Json session = Json::object();
  session["access_token"] = QString::fromLatin1(jwt::sign(claims, settings_.jwtSecret));
  session["token_type"] = "bearer";
  session["expires_in"] = settings_.jwtExpirySeconds;
  session["expires_at"] = exp;
  session["refresh_token"] = QString::fromLatin1(refresh);
  session["user"] = userJson(userRow);
  return session;
}

// Checks the input, creates the account, and then either answers with an unconfirmed user or signs
// the new user in at once.
HttpReply AuthService::signUp(const HttpRequest &request) {
  // The token is taken before the body is looked at, so malformed or refused sign-ups use up the
  // allowance as well.
  if (!signUpAllowed(request.remoteAddress)) return rateLimited(0);
  const Json body = json::parse(request.body);
  const QString email = json::stringOr(body, "email").trimmed().toLower();
  const QString phone = json::stringOr(body, "phone").trimmed();
  const QString password = json::stringOr(body, "password");
  if (email.isEmpty() && phone.isEmpty())
    return authError(422, QStringLiteral("validation_failed"), QStringLiteral("Signup requires a valid email or phone"));
  if (!email.isEmpty() && (!email.contains(QLatin1Char('@')) || email.startsWith(QLatin1Char('@'))))
    return authError(400, QStringLiteral("email_address_invalid"), QStringLiteral("Unable to validate email address: invalid format"));
  if (auto refusal = passwordRefusal(password)) return *refusal;
  // nullif turns an empty field into NULL, which equals nothing, so a sign-up without a phone does
  // not collide with other accounts that have none.
  const Json existing = db_.connection().query(
      QStringLiteral("SELECT 1 FROM auth.users WHERE (email = nullif($1, '')) OR (phone = nullif($2, ''))"),
      {email.toUtf8(), phone.toUtf8()});
  if (!existing.empty())
    return authError(422, QStringLiteral("user_already_exists"), QStringLiteral("User already registered"));
  const Json metadata = body.contains("data") && body["data"].is_object() ? body["data"] : Json::object();
  const QString id = createUser(email, password, metadata, phone);
  // This applies to sign-ups with an email; a sign-up by phone alone goes on to a session whatever
  // mailerAutoconfirm says. The answer here is the bare user object with no tokens.
  if (!settings_.mailerAutoconfirm && !email.isEmpty()) {
    // The link is not mailed here; tests confirm through the test control.
    const Json pending = db_.connection().query(
        QStringLiteral("UPDATE auth.users SET email_confirmed_at = NULL, confirmation_sent_at = now() "
                       "WHERE id = $1::uuid RETURNING %1").arg(QLatin1String(kUserColumns)),
        {id.toUtf8()})[0];
    return HttpReply::json(200, userJson(pending));
  }
  const Json row = db_.connection().query(
      QStringLiteral("UPDATE auth.users SET last_sign_in_at = now() WHERE id = $1::uuid RETURNING %1").arg(QLatin1String(kUserColumns)),
      {id.toUtf8()})[0];
  const Json s = db_.connection().query(QStringLiteral("INSERT INTO auth.sessions (user_id) VALUES ($1::uuid) RETURNING id::text AS id"),
                                        {id.toUtf8()})[0];
  return HttpReply::json(200, newSession(row, QString::fromStdString(s["id"].get<std::string>())));
}

// Serves three grants: password opens a session, refresh_token continues one, and pkce is passed
// on to pkceGrant().
HttpReply AuthService::token(const HttpRequest &request) {
  const QString grant = request.queryValue(QStringLiteral("grant_type"));
  const Json body = json::parse(request.body);
  if (grant == QLatin1String("password")) {
    // Trimmed and lowered just as in signUp(), because the query below compares with the stored
    // lower-case value directly.
    const QString email = json::stringOr(body, "email").trimmed().toLower();
    const QString phone = json::stringOr(body, "phone").trimmed();
    const QString password = json::stringOr(body, "password");
    if ((email.isEmpty() && phone.isEmpty()) || password.isEmpty())
      return authError(400, QStringLiteral("validation_failed"), QStringLiteral("missing email or phone"));
    // The guesser is throttled, not the account: the keys name the account
    // as tried from this address, and the address.
    const QStringList keys = {QStringLiteral("a:") + (email.isEmpty() ? phone : email) + QLatin1Char('|') + request.remoteAddress,
                              QStringLiteral("ip:") + request.remoteAddress};
    // While throttled even the right password is refused from this address:
    // guessing must not go on.
    if (const qint64 wait = throttled(keys)) return rateLimited(wait);
    // An unknown account costs one hash as well, against a dummy of the same
    // cost: the time of the answer does not tell whether the account exists.
    const Json checked = db_.connection().query(
        QStringLiteral("SELECT u.id::text AS id, coalesce(crypt($3, coalesce(u.encrypted_password, $4)) = u.encrypted_password, "
                       "false) AS ok FROM (SELECT 1) AS one LEFT JOIN LATERAL (SELECT id, encrypted_password "
                       "FROM auth.users WHERE (nullif($1, '') IS NOT NULL AND email = $1) OR "
                       "(nullif($2, '') IS NOT NULL AND phone = $2) ORDER BY id LIMIT 1) AS u ON true"),
        {email.toUtf8(), phone.toUtf8(), password.toUtf8(), dummyHash()});
    // The one-row table on the left of the join makes the query return a row even for an unknown
    // account, with a null id and ok false. That is why the content is tested and not merely
    // whether a row came back.
    const bool matched = !checked.empty() && checked[0]["ok"].is_boolean() && checked[0]["ok"].get<bool>() &&
                         checked[0]["id"].is_string();
    const Json rows = matched ? db_.connection().query(
                                    QStringLiteral("UPDATE auth.users SET last_sign_in_at = now() WHERE id = $1::uuid RETURNING %1")
                                        .arg(QLatin1String(kUserColumns)),
                                    {QByteArray::fromStdString(checked[0]["id"].get<std::string>())})
                              : Json::array();
    // Also true when the account was deleted between the check and the update; it is then answered
    // like a wrong password.
    if (rows.empty()) {
      recordFailure(keys);
      return authError(400, QStringLiteral("invalid_credentials"), QStringLiteral("Invalid login credentials"));
    }
    {
      // Success clears the account's key only. The address keeps its failures, so one known
      // password does not reset the count for attempts on other accounts from there.
      std::lock_guard lock(failuresMutex_);
      failures_.remove(keys[0]);
    }
    // Tested after the password, so the state of the address is told just to someone who knows the
    // password. A sign-in by phone skips this.
    if (!email.isEmpty() && rows[0]["email_confirmed_at"].is_null())
      return authError(400, QStringLiteral("email_not_confirmed"), QStringLiteral("Email not confirmed"));
    const Json s = db_.connection().query(QStringLiteral("INSERT INTO auth.sessions (user_id) VALUES ($1::uuid) RETURNING id::text AS id"),
                                          {QString::fromStdString(rows[0]["id"].get<std::string>()).toUtf8()})[0];
    return HttpReply::json(200, newSession(rows[0], QString::fromStdString(s["id"].get<std::string>())));
  }
  if (grant == QLatin1String("refresh_token")) {
    const QString refresh = json::stringOr(body, "refresh_token");
    if (refresh.isEmpty())
      return authError(400, QStringLiteral("refresh_token_not_found"), QStringLiteral("Invalid Refresh Token: Refresh Token Not Found"));
    // Rotation: the presented token is spent (claimed at once, so two
    // requests cannot both rotate it). A spent token presented again within
    // the reuse interval gets the session's active token back; later it
    // means the token was copied, and the whole session ends.
    const QByteArray hash = jwt::sha256Hex(refresh.toUtf8());
    // The update matches a token that is not yet revoked, and the row count tells who won: of two
    // simultaneous requests with one token, one sees a changed row and the other sees none.
    const bool rotated = db_.connection().exec(QStringLiteral("UPDATE auth.refresh_tokens SET revoked = true, revoked_at = now() "
                                                              "WHERE token_hash = $1 AND NOT revoked"),
                                               {hash}) > 0;
    // Runs after the update, so it finds the token whether this request or an earlier one spent
    // it. Tokens revoked by verifyFactor() get no revoked_at there; the comparison is then NULL,
    // coalesce makes it false, and presenting such a token ends the session.
    const Json found = db_.connection().query(
        QStringLiteral("SELECT session_id::text AS session_id, "
                       "coalesce(revoked_at > now() - make_interval(secs => $2::double precision), false) AS reusable "
                       "FROM auth.refresh_tokens WHERE token_hash = $1"),
        {hash, QByteArray::number(double(kAuthRefreshReuseMs) / 1000)});
    if (found.empty() || !found[0]["session_id"].is_string())
      return authError(400, QStringLiteral("refresh_token_not_found"), QStringLiteral("Invalid Refresh Token: Refresh Token Not Found"));
    const QString sessionId = QString::fromStdString(found[0]["session_id"].get<std::string>());
    // Stays empty after a normal rotation, and newSession() then issues the next token with this
    // one as its parent.
    QByteArray active;
    if (!rotated) {
      if (!found[0].value("reusable", false)) {
        // The whole session goes, not only this token, so the holder of the newer token has to
        // sign in again as well.
        endSessions(QStringLiteral("id = $1::uuid"), {sessionId.toUtf8()});
        return authError(400, QStringLiteral("refresh_token_already_used"), QStringLiteral("Invalid Refresh Token: Already Used"));
      }
      // This can come back empty, for example after a restart, since the tokens are remembered in
      // memory. The session then still gets a new refresh token.
      active = activeChild(hash);
    }
    const Json rows = db_.connection().query(
        QStringLiteral("SELECT %1 FROM auth.users WHERE id = (SELECT user_id FROM auth.sessions WHERE id = $1::uuid)")
            .arg(QLatin1String(kUserColumns)),
        {sessionId.toUtf8()});
    // The session or its user no longer exists although the token row was found.
    if (rows.empty())
      return authError(400, QStringLiteral("refresh_token_not_found"), QStringLiteral("Invalid Refresh Token: Refresh Token Not Found"));
    return HttpReply::json(200, newSession(rows[0], sessionId, hash, active));
  }
  if (grant == QLatin1String("pkce")) return pkceGrant(body);
  return authError(400, QStringLiteral("unsupported_grant_type"), QStringLiteral("unsupported_grant_type"));
}

// The PKCE authorisation-code flow. No provider can be reached here: the
// provider's consent is taken as given for the identity that the test control
// set, and the browser goes straight back to redirect_to with the code.
HttpReply AuthService::authorize(const HttpRequest &request) {
  // A provider counts as enabled when oauthIdentities_ has an entry for it; the entry is the email
  // that pkceGrant() will sign in.
  const QString provider = request.queryValue(QStringLiteral("provider"));
  const QString redirectTo = request.queryValue(QStringLiteral("redirect_to"));
  const QString challenge = request.queryValue(QStringLiteral("code_challenge"));
  // Lowered before it is stored, so "S256" is accepted and pkceGrant() can compare with "s256"
  // alone.
  QString method = request.queryValue(QStringLiteral("code_challenge_method")).toLower();
  if (!oauthIdentities_.contains(provider))
    return authError(400, QStringLiteral("validation_failed"), QStringLiteral("Unsupported provider: provider is not enabled"));
  if (challenge.isEmpty())
    return authError(400, QStringLiteral("validation_failed"), QStringLiteral("PKCE flow requires code_challenge"));
  if (method.isEmpty()) method = QStringLiteral("plain");
  if (method != QLatin1String("s256") && method != QLatin1String("plain"))
    return authError(400, QStringLiteral("validation_failed"), QStringLiteral("Code challenge method not supported"));
  const QUrl target(redirectTo);
  if (!target.isValid() || target.scheme().isEmpty())
    return authError(400, QStringLiteral("validation_failed"), QStringLiteral("redirect_to is required"));
  // The code goes to the browser in clear text while the database gets its hash; pkceGrant()
  // hashes the code it receives to find the row again.
  const QByteArray code = QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1();
  db_.connection().exec(QStringLiteral("INSERT INTO auth.flow_state (auth_code_hash, provider, email, code_challenge, code_challenge_method) "
                                       "VALUES ($1, $2, $3, $4, $5)"),
                        {jwt::sha256Hex(code), provider.toUtf8(), oauthIdentities_.value(provider).toUtf8(), challenge.toUtf8(),
                         method.toUtf8()});
  // The query is built from the target's own, so parameters already in redirect_to survive: a
  // target ending in ?next=1 goes back as ?next=1&code= followed by the code.
  QUrl back = target;
  QUrlQuery query(back);
  query.addQueryItem(QStringLiteral("code"), QString::fromLatin1(code));
  back.setQuery(query);
  HttpReply reply = HttpReply::empty(302);
  reply.setHeader("Location", back.toEncoded());
  return reply;
}

// Exchanges the code of authorize() for a session: takes the stored flow, checks the verifier,
// finds or creates the account by email, and signs it in.
HttpReply AuthService::pkceGrant(const Json &body) {
  const QByteArray code = json::stringOr(body, "auth_code").toUtf8();
  const QByteArray verifier = json::stringOr(body, "code_verifier").toUtf8();
  if (code.isEmpty() || verifier.isEmpty())
    return authError(400, QStringLiteral("validation_failed"), QStringLiteral("invalid request: both auth code and code verifier should be non-empty"));
  // One use: the flow is gone whatever the verifier says.
  const Json flows = db_.connection().query(
      QStringLiteral("DELETE FROM auth.flow_state WHERE auth_code_hash = $1 AND created_at > now() - interval '5 minutes' "
                     "RETURNING provider, email, code_challenge, code_challenge_method"),
      {jwt::sha256Hex(code)});
  // An unknown code, one already used and one older than five minutes look the same here.
  if (flows.empty())
    return authError(404, QStringLiteral("flow_state_not_found"), QStringLiteral("invalid flow state, no valid flow state found"));
  const Json &flow = flows[0];
  const QByteArray challenge = json::stringOr(flow, "code_challenge").toUtf8();
  // With s256 the client stored a digest of its verifier, so the verifier is hashed and encoded
  // the same way before the comparison; with plain the two texts must be equal as they are.
  const QByteArray expected = json::stringOr(flow, "code_challenge_method") == QLatin1String("s256")
                                  ? jwt::base64Url(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256))
                                  : verifier;
  if (expected != challenge)
    return authError(400, QStringLiteral("bad_code_verifier"), QStringLiteral("code challenge does not match previously saved code verifier"));
  const QString email = json::stringOr(flow, "email");
  const QString provider = json::stringOr(flow, "provider");
  // The account is matched by email, so someone who registered with a password and the same
  // address gets the existing account.
  Json rows = db_.connection().query(QStringLiteral("SELECT id::text AS id FROM auth.users WHERE email = lower($1)"), {email.toUtf8()});
  if (rows.empty()) {
    // A provider account has no password of ours: a random one nobody knows.
    createUser(email, QUuid::createUuid().toString() + QUuid::createUuid().toString(), Json::object(), {});
  }
  // coalesce keeps an earlier confirmation time. By this point the account exists on both paths,
  // whether found or just created, so the first row can be taken.
  const Json user = db_.connection().query(
      QStringLiteral("UPDATE auth.users SET last_sign_in_at = now(), email_confirmed_at = coalesce(email_confirmed_at, now()), "
                     "raw_app_meta_data = jsonb_build_object('provider', $2::text, 'providers', jsonb_build_array($2::text)) "
                     "WHERE email = lower($1) RETURNING %1").arg(QLatin1String(kUserColumns)),
      {email.toUtf8(), provider.toUtf8()})[0];
  const Json s = db_.connection().query(QStringLiteral("INSERT INTO auth.sessions (user_id) VALUES ($1::uuid) RETURNING id::text AS id"),
                                        {QString::fromStdString(user["id"].get<std::string>()).toUtf8()})[0];
  return HttpReply::json(200, newSession(user, QString::fromStdString(s["id"].get<std::string>())));
}

// As the service: "global" (the default) ends every session of the user,
// "local" this one, "others" all but this one.
HttpReply AuthService::logout(const Caller &caller, const QString &scope) {
  if (caller.role != QLatin1String("authenticated"))
    return authError(401, QStringLiteral("no_authorization"), QStringLiteral("This endpoint requires a valid Bearer token"));
  // The claim may be empty. The conditions below turn empty text into NULL before the cast, which
  // would otherwise raise an error.
  const QByteArray session = json::stringOr(caller.claims, "session_id").toUtf8();
  // Ending the user's other sessions is the verified sessions' right: a
  // session that has not passed the second factor ends only itself.
  if (scope != QLatin1String("local") && belowSecondFactor(caller)) {
    endSessions(QStringLiteral("id = nullif($1, '')::uuid"), {session});
    return authError(403, QStringLiteral("insufficient_aal"),
                     QStringLiteral("AAL2 required to sign out other sessions; this session has ended"));
  }
  // With "others", IS DISTINCT FROM treats NULL as an ordinary value: without a session id in the
  // token every session of the user ends, where a plain <> would match none. With "local" a
  // missing id ends nothing.
  if (scope == QLatin1String("local"))
    endSessions(QStringLiteral("id = nullif($1, '')::uuid"), {session});
  else if (scope == QLatin1String("others"))
    endSessions(QStringLiteral("user_id = $1::uuid AND id IS DISTINCT FROM nullif($2, '')::uuid"), {caller.userId().toUtf8(), session});
  else
    endSessions(QStringLiteral("user_id = $1::uuid"), {caller.userId().toUtf8()});
  // The answer is the same when no session was left to end.
  return HttpReply::empty(204);
}

// A session that has not passed the second factor of a user who has a
// verified one.
bool AuthService::belowSecondFactor(const Caller &caller) {
  // The claim is tested first, so a session at aal2 costs no query. An enrolled factor that is
  // still unverified does not raise the requirement.
  return authSessionAal(caller) != QLatin1String("aal2") &&
         !db_.connection()
              .query(QStringLiteral("SELECT 1 FROM auth.mfa_factors WHERE user_id = $1::uuid AND status = 'verified'"),
                     {caller.userId().toUtf8()})
              .empty();
}

// The nonce that a password change must present; the service sends it by
// e-mail, here it is only recorded.
HttpReply AuthService::reauthenticate(const Caller &caller) {
  if (caller.role != QLatin1String("authenticated"))
    return authError(401, QStringLiteral("no_authorization"), QStringLiteral("This endpoint requires a valid Bearer token"));
  // bounded(900000) gives 0 to 899999, so the nonce lies between 100000 and 999999 and has six
  // digits without leading zeros.
  const QByteArray nonce = QByteArray::number(100000 + QRandomGenerator::system()->bounded(900000));
  // One row per user: asking again replaces the nonce and restarts its time, and the earlier nonce
  // stops working.
  db_.connection().exec(QStringLiteral("INSERT INTO auth.reauthentication_requests (user_id, nonce) VALUES ($1::uuid, $2) "
                                       "ON CONFLICT (user_id) DO UPDATE SET nonce = EXCLUDED.nonce, requested_at = now()"),
                        {caller.userId().toUtf8(), nonce});
  return HttpReply::json(200, Json::object());
}

HttpReply AuthService::user(const HttpRequest &request, const Caller &caller) {
  if (caller.role != QLatin1String("authenticated"))
    return authError(401, QStringLiteral("no_authorization"), QStringLiteral("This endpoint requires a valid Bearer token"));
  // An access token remains valid by its signature until it expires, even after logout. Looking up
  // the session row makes an ended session count at once.
  const Json session = db_.connection().query(QStringLiteral("SELECT 1 FROM auth.sessions WHERE id = nullif($1, '')::uuid"),
                                              {json::stringOr(caller.claims, "session_id").toUtf8()});
  if (session.empty())
    return authError(403, QStringLiteral("session_not_found"), QStringLiteral("Session from session_id claim in JWT does not exist"));
  if (request.method == "PUT") {
    const Json body = json::parse(request.body);
    if (!body.is_object()) return authError(400, QStringLiteral("bad_json"), QStringLiteral("Could not parse request body as JSON"));
    const QString password = json::stringOr(body, "password");
    // The sign-in details change only from a session that passed the second
    // factor: a password alone must not lock the owner out of the account.
    if ((body.contains("password") || body.contains("email") || body.contains("phone")) && belowSecondFactor(caller))
      return authError(403, QStringLiteral("insufficient_aal"), QStringLiteral("AAL2 required to change the email or password"));
    // The order matters: the rules for the new password and the comparison with the old one come
    // before the nonce, so a refused password does not use the nonce up.
    if (body.contains("password")) {
      if (auto refusal = passwordRefusal(password)) return *refusal;
      // As the hosted service: the password in use is no new password.
      const Json same = db_.connection().query(
          QStringLiteral("SELECT 1 AS same FROM auth.users WHERE id = $1::uuid AND encrypted_password IS NOT NULL "
                         "AND encrypted_password = crypt($2, encrypted_password)"),
          {caller.userId().toUtf8(), password.toUtf8()});
      if (!same.empty())
        return authError(422, QStringLiteral("same_password"),
                         QStringLiteral("New password should be different from the old password."));
      // As the hosted service with its secure password change on: a session
      // signed in within 24 hours changes the password at once; an older one
      // needs the nonce of a fresh reauthentication, used once. Either way
      // the user's other sessions end.
      const Json recent = db_.connection().query(
          QStringLiteral("SELECT 1 AS ok FROM auth.sessions WHERE id = nullif($1, '')::uuid AND created_at > now() - interval '24 hours'"),
          {json::stringOr(caller.claims, "session_id").toUtf8()});
      if (recent.empty()) {
        const QByteArray nonce = json::stringOr(body, "nonce").toUtf8();
        if (nonce.isEmpty())
          return authError(400, QStringLiteral("reauthentication_needed"), QStringLiteral("Password update requires reauthentication"));
        // Deleting and checking in one statement makes the nonce good for a single change, even if
        // two requests bring it together.
        const Json used = db_.connection().query(
            QStringLiteral("DELETE FROM auth.reauthentication_requests WHERE user_id = $1::uuid AND nonce = $2 "
                           "AND requested_at > now() - interval '5 minutes' RETURNING 1 AS ok"),
            {caller.userId().toUtf8(), nonce});
        if (used.empty())
          return authError(400, QStringLiteral("reauthentication_not_valid"), QStringLiteral("Requires reauthentication"));
      }
    }
    // An empty $2 means that no password was sent and keeps the old hash; an empty password in the
    // body was refused above. The || merges the top-level keys: {"a":1,"b":2} with {"b":3} gives
    // {"a":1,"b":3}.
    db_.connection().exec(
        QStringLiteral("UPDATE auth.users SET encrypted_password = CASE WHEN $2 = '' THEN encrypted_password "
                       "ELSE crypt($2, gen_salt('bf', %1)) END, raw_user_meta_data = raw_user_meta_data || coalesce($3::jsonb, '{}'), "
                       "updated_at = now() WHERE id = $1::uuid")
            .arg(settings_.bcryptCost),
        {caller.userId().toUtf8(), password.toUtf8(),
         body.contains("data") && body["data"].is_object() ? json::dumpUtf8(body["data"]) : QByteArray("{}")});
    // Comes after the update, so the other sessions end once the new password is in place. The
    // session that made the change stays.
    if (body.contains("password"))
      endSessions(QStringLiteral("user_id = $1::uuid AND id IS DISTINCT FROM nullif($2, '')::uuid"),
                  {caller.userId().toUtf8(), json::stringOr(caller.claims, "session_id").toUtf8()});
  }
  // GET and PUT meet here, so a PUT answers with the row as it is after the change.
  const Json rows = db_.connection().query(
      QStringLiteral("SELECT %1 FROM auth.users WHERE id = $1::uuid").arg(QLatin1String(kUserColumns)), {caller.userId().toUtf8()});
  if (rows.empty()) return authError(404, QStringLiteral("user_not_found"), QStringLiteral("User not found"));
  return HttpReply::json(200, userJson(rows[0]));
}

HttpReply AuthService::factors(const HttpRequest &request, const QString &rest, const Caller &caller) {
  if (caller.role != QLatin1String("authenticated"))
    return authError(401, QStringLiteral("no_authorization"), QStringLiteral("This endpoint requires a valid Bearer token"));
  // The rest begins with a slash; skipping empty parts turns "/abc/verify" into "abc" and
  // "verify", and an empty rest into no parts at all.
  const QStringList parts = rest.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  if (parts.isEmpty() && request.method == "POST") return enrollFactor(request, caller);
  if (parts.isEmpty() || parts.size() > 2) return authError(404, QStringLiteral("not_found"), QStringLiteral("Not found"));
  // Checked once here for the three handlers below, which cast the id to uuid in their queries.
  if (!authIsUuid(parts[0])) return authError(404, QStringLiteral("mfa_factor_not_found"), QStringLiteral("Factor not found"));
  if (parts.size() == 1 && request.method == "DELETE") return unenrollFactor(parts[0], caller);
  if (parts.size() == 2 && parts[1] == QLatin1String("challenge") && request.method == "POST")
    return challengeFactor(parts[0], caller);
  if (parts.size() == 2 && parts[1] == QLatin1String("verify") && request.method == "POST")
    return verifyFactor(request, parts[0], caller);
  return authError(404, QStringLiteral("not_found"), QStringLiteral("Not found"));
}

// Stores a new secret and returns it for the authenticator app. The factor protects nothing yet:
// it becomes verified when verifyFactor() accepts a first code.
HttpReply AuthService::enrollFactor(const HttpRequest &request, const Caller &caller) {
  const Json body = json::parse(request.body.isEmpty() ? QByteArray("{}") : request.body);
  if (!body.is_object()) return authError(400, QStringLiteral("bad_json"), QStringLiteral("Could not parse request body as JSON"));
  if (json::stringOr(body, "factor_type") != QLatin1String("totp"))
    return authError(422, QStringLiteral("validation_failed"), QStringLiteral("Factor type must be totp"));
  const QString friendlyName = json::stringOr(body, "friendly_name").trimmed();
  QString issuer = json::stringOr(body, "issuer").trimmed();
  if (issuer.isEmpty()) issuer = QStringLiteral("localhost");
  const QString userId = caller.userId();
  // One query feeds three checks: a name already in use, a verified factor that calls for aal2,
  // and the number of factors.
  const Json existing = db_.connection().query(
      QStringLiteral("SELECT status, coalesce(friendly_name, '') AS friendly_name FROM auth.mfa_factors WHERE user_id = $1::uuid"),
      {userId.toUtf8()});
  bool verified = false;
  for (const auto &f : existing) {
    if (json::stringOr(f, "status") == QLatin1String("verified")) verified = true;
    if (!friendlyName.isEmpty() && json::stringOr(f, "friendly_name") == friendlyName)
      return authError(422, QStringLiteral("mfa_factor_name_conflict"),
                       QStringLiteral("A factor with the friendly name \"%1\" for this user already exists").arg(friendlyName));
  }
  // A second factor of an account that has one is added from a session that passed it.
  if (verified && authSessionAal(caller) != QLatin1String("aal2"))
    return authError(403, QStringLiteral("insufficient_aal"), QStringLiteral("AAL2 required to enroll a new factor"));
  if (static_cast<int>(existing.size()) >= kAuthMaxFactors)
    return authError(422, QStringLiteral("too_many_enrolled_mfa_factors"),
                     QStringLiteral("Maximum number of enrolled factors reached, unenroll to continue"));
  // 20 bytes filled as five 32-bit words from the system generator. The length must remain a
  // multiple of 4, or the last bytes would stay zero.
  QByteArray raw(20, '\0');
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(raw.data()), raw.size() / 4);
  const QString secret = base32Encode(raw);
  // The base32 text is what gets encrypted, and the result is stored as base64. verifyFactor()
  // undoes the steps in reverse: base64, decryption, then base32Decode() to the key bytes.
  const Json row = db_.connection().query(
      QStringLiteral("INSERT INTO auth.mfa_factors (user_id, friendly_name, secret) VALUES ($1::uuid, nullif($2, ''), "
                     "encode(pgp_sym_encrypt($3, $4), 'base64')) RETURNING id::text AS id"),
      {userId.toUtf8(), friendlyName.toUtf8(), secret.toUtf8(), factorKey()})[0];
  QString account = json::stringOr(caller.claims, "email");
  if (account.isEmpty()) account = json::stringOr(caller.claims, "phone");
  // Issuer and account are encoded separately, so a colon inside either cannot be mistaken for the
  // separator; '@' is left readable.
  const QString label = QString::fromLatin1(QUrl::toPercentEncoding(issuer)) + QLatin1Char(':') +
                        QString::fromLatin1(QUrl::toPercentEncoding(account, "@"));
  // The algorithm, digits and period tell the app how to compute codes. They must match totpCode()
  // and kAuthTotpStepSeconds, or the codes it shows will not be accepted.
  const QString uri = QStringLiteral("otpauth://totp/") + label + QStringLiteral("?algorithm=SHA1&digits=6&issuer=") +
                      QString::fromLatin1(QUrl::toPercentEncoding(issuer)) + QStringLiteral("&period=30&secret=") + secret;
  // The client has to take the secret from this answer, since factorsOf() does not list it later.
  Json answer = Json::object();
  answer["id"] = row["id"];
  answer["type"] = "totp";
  answer["friendly_name"] = friendlyName.toStdString();
  answer["totp"] = Json{{"qr_code", authQrSvg(uri).toStdString()}, {"secret", secret.toStdString()}, {"uri", uri.toStdString()}};
  return HttpReply::json(200, answer);
}

// The user id is part of the condition, so another user's factor is answered as not found.
HttpReply AuthService::challengeFactor(const QString &factorId, const Caller &caller) {
  const Json factor = db_.connection().query(
      QStringLiteral("SELECT 1 FROM auth.mfa_factors WHERE id = $1::uuid AND user_id = $2::uuid"),
      {factorId.toUtf8(), caller.userId().toUtf8()});
  if (factor.empty()) return authError(404, QStringLiteral("mfa_factor_not_found"), QStringLiteral("Factor not found"));
  // Clears the factor's expired challenges whenever a new one is made, so abandoned ones do not
  // pile up.
  db_.connection().exec(QStringLiteral("DELETE FROM auth.mfa_challenges WHERE factor_id = $1::uuid AND created_at < now() - "
                                       "make_interval(secs => $2::int)"),
                        {factorId.toUtf8(), QByteArray::number(kAuthChallengeSeconds)});
  // The creation time comes from the database clock, the same one that verifyFactor() tests
  // against. A challenge created at second 1000 is announced as expiring at 1300.
  const Json row = db_.connection().query(
      QStringLiteral("INSERT INTO auth.mfa_challenges (factor_id) VALUES ($1::uuid) "
                     "RETURNING id::text AS id, extract(epoch FROM created_at)::bigint AS created"),
      {factorId.toUtf8()})[0];
  return HttpReply::json(200, Json{{"id", row["id"]}, {"type", "totp"},
                                   {"expires_at", row["created"].get<qint64>() + kAuthChallengeSeconds}});
}

// Checks a code against a factor and raises the session to aal2. The steps go from the throttle
// through factor and challenge to the code, and the session is changed after the code has been
// taken.
HttpReply AuthService::verifyFactor(const HttpRequest &request, const QString &factorId, const Caller &caller) {
  const Json body = json::parse(request.body.isEmpty() ? QByteArray("{}") : request.body);
  if (!body.is_object()) return authError(400, QStringLiteral("bad_json"), QStringLiteral("Could not parse request body as JSON"));
  const QString challengeId = json::stringOr(body, "challenge_id");
  const QString code = json::stringOr(body, "code").trimmed();
  if (!authIsUuid(challengeId))
    return authError(422, QStringLiteral("validation_failed"), QStringLiteral("challenge_id must be a valid challenge"));
  const QString userId = caller.userId();
  const QString sessionId = json::stringOr(caller.claims, "session_id");
  if (!authIsUuid(sessionId))
    return authError(403, QStringLiteral("session_not_found"), QStringLiteral("Session from session_id claim in JWT does not exist"));
  // The key holds the user and no address, so failures from different addresses add up, under the
  // account limit of throttled().
  const QStringList keys = {QStringLiteral("mfa:") + userId};
  // Placed before the challenge is deleted, so a throttled request does not use it up.
  if (const qint64 wait = throttled(keys)) return rateLimited(wait);
  const Json factor = db_.connection().query(
      QStringLiteral("SELECT pgp_sym_decrypt(decode(secret, 'base64'), $3) AS secret FROM auth.mfa_factors "
                     "WHERE id = $1::uuid AND user_id = $2::uuid"),
      {factorId.toUtf8(), userId.toUtf8(), factorKey()});
  if (factor.empty()) return authError(404, QStringLiteral("mfa_factor_not_found"), QStringLiteral("Factor not found"));
  // The challenge is deleted whether or not the code turns out right, so a wrong code needs a new
  // challenge. An expired one is removed as well and reported by the live flag; that case is not
  // counted as a failure.
  const Json challenge = db_.connection().query(
      QStringLiteral("DELETE FROM auth.mfa_challenges WHERE id = $1::uuid AND factor_id = $2::uuid "
                     "RETURNING created_at > now() - make_interval(secs => $3::int) AS live"),
      {challengeId.toUtf8(), factorId.toUtf8(), QByteArray::number(kAuthChallengeSeconds)});
  if (challenge.empty())
    return authError(404, QStringLiteral("mfa_challenge_not_found"), QStringLiteral("Challenge not found"));
  if (!challenge[0].value("live", false))
    return authError(422, QStringLiteral("mfa_challenge_expired"),
                     QStringLiteral("MFA challenge %1 has expired, verify against another challenge or create a new challenge.")
                         .arg(challengeId));
  const auto key = base32Decode(json::stringOr(factor[0], "secret"));
  std::optional<qint64> step;
  // The number of whole 30-second steps since the epoch: second 1000000 falls in step 33333.
  const qint64 now = nowSeconds() / kAuthTotpStepSeconds;
  // The length test comes first because the loop reads six characters of the code without further
  // checks.
  if (key && code.size() == 6) {
    // The neighbouring steps allow for a clock that is up to one step off in either direction. The
    // current step is tried first and keeps precedence, because a later match does not replace it.
    for (const qint64 candidate : {now, now - 1, now + 1}) {
      const QByteArray expected = totpCode(*key, candidate).toLatin1();
      // Compared in full, whatever the first difference.
      int diff = 0;
      for (int i = 0; i < 6; ++i) diff |= expected[i] ^ code.toLatin1()[i];
      if (diff == 0 && !step) step = candidate;
    }
  }
  // A code is taken once: its step must be later than the last accepted one.
  const Json taken = step ? db_.connection().query(
                                QStringLiteral("UPDATE auth.mfa_factors f SET last_used_step = $2::bigint, status = 'verified', "
                                               "updated_at = now() FROM (SELECT id, status AS was FROM auth.mfa_factors "
                                               "WHERE id = $1::uuid FOR UPDATE) p WHERE f.id = p.id AND "
                                               "(f.last_used_step IS NULL OR f.last_used_step < $2::bigint) RETURNING p.was"),
                                {factorId.toUtf8(), QByteArray::number(*step)})
                          : Json::array();
  // Empty when no step matched, and also when the step is not later than the last one used: after
  // step 100 was accepted, codes of steps 99 and 100 are refused and counted as failures.
  // Otherwise the row carries the status from before the update, which tells a first verification
  // from a later one.
  if (taken.empty()) {
    recordFailure(keys);
    return authError(422, QStringLiteral("mfa_verification_failed"), QStringLiteral("Invalid TOTP code entered"));
  }
  {
    std::lock_guard lock(failuresMutex_);
    failures_.remove(keys[0]);
  }
  // The method list is replaced by totp alone, and newSession() adds the password entry when it
  // builds the claims. The stored level is what later refreshes read, so this must be done before
  // newSession() is called below.
  db_.connection().exec(
      QStringLiteral("UPDATE auth.sessions SET aal = 'aal2', factor_id = $2::uuid, amr = jsonb_build_array(jsonb_build_object("
                     "'method', 'totp', 'timestamp', extract(epoch FROM now())::bigint)) WHERE id = $1::uuid"),
      {sessionId.toUtf8(), factorId.toUtf8()});
  // The tokens of the session's lower level are spent; a new pair carries aal2.
  db_.connection().exec(QStringLiteral("UPDATE auth.refresh_tokens SET revoked = true WHERE session_id = $1::uuid"),
                        {sessionId.toUtf8()});
  // A factor verified for the first time ends the user's other sessions.
  if (json::stringOr(taken[0], "was") == QLatin1String("unverified"))
    endSessions(QStringLiteral("user_id = $1::uuid AND id <> $2::uuid"), {userId.toUtf8(), sessionId.toUtf8()});
  const Json rows = db_.connection().query(
      QStringLiteral("SELECT %1 FROM auth.users WHERE id = $1::uuid").arg(QLatin1String(kUserColumns)), {userId.toUtf8()});
  if (rows.empty()) return authError(404, QStringLiteral("user_not_found"), QStringLiteral("User not found"));
  // No parent is passed, so the session starts a new chain of refresh tokens after the old ones
  // were revoked.
  return HttpReply::json(200, newSession(rows[0], sessionId));
}

HttpReply AuthService::unenrollFactor(const QString &factorId, const Caller &caller) {
  const Json factor = db_.connection().query(
      QStringLiteral("SELECT status FROM auth.mfa_factors WHERE id = $1::uuid AND user_id = $2::uuid"),
      {factorId.toUtf8(), caller.userId().toUtf8()});
  if (factor.empty()) return authError(404, QStringLiteral("mfa_factor_not_found"), QStringLiteral("Factor not found"));
  // An unverified factor may be removed at any level, which lets a user abandon an enrolment that
  // was never completed.
  if (json::stringOr(factor[0], "status") == QLatin1String("verified") && authSessionAal(caller) != QLatin1String("aal2"))
    return authError(403, QStringLiteral("insufficient_aal"), QStringLiteral("AAL2 required to unenroll verified factor"));
  db_.connection().exec(QStringLiteral("DELETE FROM auth.mfa_factors WHERE id = $1::uuid"), {factorId.toUtf8()});
  // Sessions that gained aal2 through this factor fall back to aal1. Their method list is emptied,
  // so the next refresh reports the password entry alone.
  db_.connection().exec(QStringLiteral("UPDATE auth.sessions SET aal = 'aal1', factor_id = NULL, amr = '[]'::jsonb "
                                       "WHERE factor_id = $1::uuid"),
                        {factorId.toUtf8()});
  return HttpReply::json(200, Json{{"id", factorId.toStdString()}});
}

// True means that an account with this address exists, even if it was confirmed before; coalesce
// then keeps the earlier time.
bool AuthService::confirmEmail(const QString &email) {
  return db_.connection().exec(QStringLiteral("UPDATE auth.users SET email_confirmed_at = coalesce(email_confirmed_at, now()) "
                                              "WHERE email = lower($1)"),
                               {email.trimmed().toUtf8()}) > 0;
}

// For an address without an account the sub-select yields NULL and the request is stored without a
// user.
HttpReply AuthService::recover(const HttpRequest &request) {
  const Json body = json::parse(request.body);
  const QString email = json::stringOr(body, "email").trimmed().toLower();
  if (email.isEmpty()) return authError(422, QStringLiteral("validation_failed"), QStringLiteral("Password recovery requires an email"));
  // Recorded whether or not the address has an account, and answered alike.
  db_.connection().exec(QStringLiteral("INSERT INTO auth.recovery_requests (email, user_id) "
                                       "VALUES ($1, (SELECT id FROM auth.users WHERE email = $1))"),
                        {email.toUtf8()});
  return HttpReply::json(200, Json::object());
}

}  // namespace sarvel::local_backend
