/*
 * Creates and checks the second factor held on this device: time-based one-time codes and
 * single-use backup codes. A sign-in check asks the attempt limit, takes the user's mutex, tries
 * the code against the stored secret and, when no time step matches, against the hashed backup
 * codes; the outcome feeds the attempt limit. Secrets and hashes live in the keychain, while
 * mutexes, failure counts and last used steps live in memory and start empty with a new service
 * object. The helpers that read, write and consume backup codes take no lock, so their callers
 * must hold the user's mutex.
 */
#include "features/security/data/two_factor_auth_service.h"

#include <QUrl>
#include <cstring>

#include "core/services/platform/platform_providers.h"
#include "platform/crypto/crypto.h"
#include "platform/crypto/kdf.h"
#include "platform/storage/secure_storage.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {
namespace {

// A letter's position is its 5-bit value: A is 0, Z is 25, 2 is 26 and 7 is 31. The order must
// stay as it is, since base32Decode takes the value from the position.
const char kBase32[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
const char kBackupAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Unbiased draws: random bytes outside a whole multiple of the alphabet are dropped.
QString randomText(int length, const char *alphabet, int alphabetSize) {
  QString out;
  // For 36 characters the limit is 252, so bytes 252 to 255 are dropped and each character has 7
  // byte values. For 32 characters it is 256 and nothing is dropped.
  const int limit = 256 - (256 % alphabetSize);
  while (out.size() < length) {
    // Twice the needed bytes are drawn; if too many were dropped, the outer loop draws again.
    const QByteArray batch = platform::crypto::secureRandomBytes(length * 2);
    for (char c : batch) {
      const int v = static_cast<unsigned char>(c);
      if (v >= limit) continue;
      out.append(QLatin1Char(alphabet[v % alphabetSize]));
      if (out.size() == length) break;
    }
  }
  return out;
}

// Collects 5 bits per letter and emits a byte once 8 are there: two letters give one byte with 2
// bits left over. Leftover bits at the end are discarded.
QByteArray base32Decode(const QString &text) {
  QByteArray out;
  quint32 buffer = 0;
  int bits = 0;
  for (QChar ch : text.toUpper()) {
    if (ch == u'=') break;
    const char *pos = std::strchr(kBase32, ch.toLatin1());
    // The zero test is needed because strchr also finds the terminating zero of the alphabet, and
    // toLatin1 gives 0 for characters outside Latin-1. Spaces are rejected here too.
    if (ch.unicode() > 127 || ch.toLatin1() == 0 || !pos) throw std::invalid_argument("secret is not valid base32");
    buffer = (buffer << 5) | static_cast<quint32>(pos - kBase32);
    bits += 5;
    if (bits >= 8) {
      bits -= 8;
      out.append(static_cast<char>((buffer >> bits) & 0xff));
    }
  }
  // A single letter carries 5 bits, makes no byte and so ends here like an empty text.
  if (out.isEmpty()) throw std::invalid_argument("secret is empty");
  return out;
}

QString cleanCode(const QString &code) {
  QString c = code.trimmed();
  c.remove(u' ');
  return c;
}

const QString kBackupHashTag = QStringLiteral("pbkdf2-sha256");
constexpr int kBackupSaltBytes = 16;

// Storing and checking both go through this form, so "ab12 cd34" and "AB12CD34" give the same
// hash. Changing it would make stored hashes unmatchable.
QString backupForm(const QString &code) { return cleanCode(code).toUpper(); }

QByteArray hashBackupCode(const QString &code, const QByteArray &salt, int iterations) {
  return platform::crypto::pbkdf2Sha256(backupForm(code).toUtf8(), salt, iterations);
}

}  // namespace

TwoFactorThrottledError::TwoFactorThrottledError(int secondsLeft)
    : std::runtime_error("too many wrong codes; try again in " + std::to_string(secondsLeft) + " s"),
      secondsLeft_(secondsLeft) {}

TwoFactorAuthService::TwoFactorAuthService(std::shared_ptr<platform::storage::SecureStorage> storage)
    : storage_(std::move(storage)) {}

// 32 letters of 5 bits make 160 bits, which base32Decode turns into a 20-byte key.
QString TwoFactorAuthService::generateSecret() { return randomText(32, kBase32, 32); }

// The colon between issuer and account stays literal while both parts are encoded, so "my account"
// becomes my%20account and a colon in the name cannot split the label.
QString TwoFactorAuthService::generateQRCodeUrl(const QString &secret, const QString &accountName) {
  const QByteArray issuer = QUrl::toPercentEncoding(QStringLiteral("Sarvel"));
  return QStringLiteral("otpauth://totp/") + QString::fromLatin1(issuer) + QStringLiteral(":") +
         QString::fromLatin1(QUrl::toPercentEncoding(accountName)) + QStringLiteral("?secret=") + secret +
         QStringLiteral("&issuer=") + QString::fromLatin1(issuer);
}

QStringList TwoFactorAuthService::generateBackupCodes() {
  QStringList codes;
  for (int i = 0; i < 10; ++i) codes << randomText(8, kBackupAlphabet, 36);
  return codes;
}

QString TwoFactorAuthService::generateTOTP(const QString &secret, qint64 epochMs) {
  const QByteArray key = base32Decode(secret);
  // Integer division makes the step: 59999 ms falls in step 1 and 60000 ms in step 2.
  const quint64 counter = static_cast<quint64>(epochMs / 1000 / 30);
  QByteArray message(8, '\0');
  // The counter is written big-endian, with its lowest byte in message[7].
  for (int i = 7; i >= 0; --i) message[i] = static_cast<char>((counter >> (8 * (7 - i))) & 0xff);
  const QByteArray mac = platform::crypto::hmac(platform::crypto::HashAlgorithm::sha1, key, message);
  // SHA-1 gives 20 bytes and the offset is 0 to 15, so offset + 3 is at most 18 and stays inside.
  // The 0x7f below clears the sign bit.
  const int offset = mac[19] & 0x0f;
  const quint32 binary = ((static_cast<quint32>(mac[offset]) & 0x7f) << 24) |
                         ((static_cast<quint32>(mac[offset + 1]) & 0xff) << 16) |
                         ((static_cast<quint32>(mac[offset + 2]) & 0xff) << 8) |
                         (static_cast<quint32>(mac[offset + 3]) & 0xff);
  // Leading zeros are part of the code: a remainder of 42 becomes 000042.
  return QStringLiteral("%1").arg(binary % 1000000, 6, 10, QLatin1Char('0'));
}

QString TwoFactorAuthService::generateTOTP(const QString &secret) const {
  return generateTOTP(secret, platform::system::nowUtc().toMSecsSinceEpoch());
}

// Neither counts the attempt nor marks the step as used; verifyCodeForUser does both.
bool TwoFactorAuthService::verifyTOTP(const QString &secret, const QString &code) const {
  return matchingStep(secret, code).has_value();
}

platform::system::AsyncMutex &TwoFactorAuthService::mutexFor(const QString &userId) {
  // The map holds pointers, so when it grows, a mutex that a suspended call has locked stays at
  // its address.
  auto &m = mutexes_[userId];
  if (!m) m = std::make_shared<platform::system::AsyncMutex>();
  return *m;
}

std::optional<qint64> TwoFactorAuthService::matchingStep(const QString &secret, const QString &code) const {
  try {
    const qint64 now = platform::system::nowUtc().toMSecsSinceEpoch();
    // At 60000 ms the steps tried are 2, 1 and 3. The step that matched is returned, not the
    // current one, because the replay check compares steps.
    for (qint64 shift : {0LL, -30000LL, 30000LL}) {
      if (platform::crypto::constantTimeEquals(generateTOTP(secret, now + shift).toLatin1(), code.toLatin1()))
        return (now + shift) / 1000 / 30;
    }
  } catch (...) {
  }
  return std::nullopt;
}

QCoro::Task<> TwoFactorAuthService::saveSecret(QString userId, QString secret) {
  if (userId.isEmpty() || userId == QLatin1String(kFallbackUserId))
    throw std::invalid_argument("second-factor set-up needs a signed-in account");
  {
    auto lock = co_await mutexFor(userId).lock();
    co_await storage_->write(QLatin1String(kSecretPrefix) + userId, secret);
    // Steps used with the old secret say nothing about the new one; kept, they could refuse its
    // first code.
    lastUsedStep_.remove(userId);
  }
}

QCoro::Task<std::optional<QString>> TwoFactorAuthService::getSecret(QString userId) {
  return storage_->read(QLatin1String(kSecretPrefix) + userId);
}

QCoro::Task<bool> TwoFactorAuthService::is2FAEnabled(QString userId) {
  const auto secret = co_await getSecret(userId);
  co_return secret.has_value() && !secret->isEmpty();
}

QCoro::Task<> TwoFactorAuthService::deleteSecret(QString userId) {
  {
    auto lock = co_await mutexFor(userId).lock();
    co_await storage_->remove(QLatin1String(kSecretPrefix) + userId);
    co_await storage_->remove(QLatin1String(kBackupPrefix) + userId);
  }
}

QCoro::Task<TwoFactorAuthService::BackupSet> TwoFactorAuthService::readBackupSet(const QString &userId) {
  const auto entry = co_await storage_->read(QLatin1String(kBackupPrefix) + userId);
  BackupSet set;
  if (!entry || entry->isEmpty()) co_return set;
  // The stored form is tag$iterations$salt$hash,hash. Base64 contains neither $ nor a comma, so
  // the splits are unambiguous.
  const QStringList parts = entry->split(u'$');
  if (parts.size() == 4 && parts[0] == kBackupHashTag) {
    set.iterations = parts[1].toInt();
    set.salt = QByteArray::fromBase64(parts[2].toLatin1());
    for (const QString &h : parts[3].split(u',', Qt::SkipEmptyParts)) set.hashes << QByteArray::fromBase64(h.toLatin1());
    // toInt gives 0 for a text that is no number, which is caught here together with an empty
    // salt.
    if (set.iterations <= 0 || set.salt.isEmpty()) throw std::runtime_error("stored backup codes are damaged");
    co_return set;
  }
  // Plain codes of an older version: hashed here, rewritten by the caller.
  set.wasPlain = true;
  set.salt = platform::crypto::secureRandomBytes(kBackupSaltBytes);
  for (const QString &piece : entry->split(u',')) {
    if (!backupForm(piece).isEmpty()) set.hashes << hashBackupCode(piece, set.salt, set.iterations);
  }
  co_return set;
}

QCoro::Task<> TwoFactorAuthService::writeBackupSet(const QString &userId, const BackupSet &set) {
  // With no hashes left an empty text is written, which readBackupSet takes as a set without
  // codes.
  QString entry;
  if (!set.hashes.isEmpty()) {
    QStringList hashes;
    for (const auto &h : set.hashes) hashes << QString::fromLatin1(h.toBase64());
    entry = kBackupHashTag + u'$' + QString::number(set.iterations) + u'$' + QString::fromLatin1(set.salt.toBase64()) +
            u'$' + hashes.join(u',');
  }
  co_await storage_->write(QLatin1String(kBackupPrefix) + userId, entry);
}

QCoro::Task<> TwoFactorAuthService::saveBackupCodes(QString userId, QStringList codes) {
  auto lock = co_await mutexFor(userId).lock();
  BackupSet set;
  // One salt serves the whole set, so checking a code needs a single PBKDF2 run, compared with
  // each stored hash.
  set.salt = platform::crypto::secureRandomBytes(kBackupSaltBytes);
  for (const QString &code : codes)
    if (!backupForm(code).isEmpty()) set.hashes << hashBackupCode(code, set.salt, set.iterations);
  co_await writeBackupSet(userId, set);
}

QCoro::Task<int> TwoFactorAuthService::remainingBackupCodes(QString userId) {
  auto lock = co_await mutexFor(userId).lock();
  const BackupSet set = co_await readBackupSet(userId);
  co_return static_cast<int>(set.hashes.size());
}

QCoro::Task<> TwoFactorAuthService::migrateBackupCodes(QString userId) {
  auto lock = co_await mutexFor(userId).lock();
  const BackupSet set = co_await readBackupSet(userId);
  if (set.wasPlain) co_await writeBackupSet(userId, set);
}

// The caller holds the user's mutex, so no other call can read the set between this read and the
// write that drops the code.
QCoro::Task<bool> TwoFactorAuthService::consumeBackupCode(const QString &userId, const QString &code) {
  BackupSet set = co_await readBackupSet(userId);
  if (set.wasPlain) co_await writeBackupSet(userId, set);  // no plain code stays behind
  if (backupForm(code).isEmpty() || set.hashes.isEmpty()) co_return false;
  const QByteArray wanted = hashBackupCode(code, set.salt, set.iterations);
  qsizetype index = -1;
  // The comparison stands before the index test, so every hash is compared even after a match.
  for (qsizetype i = 0; i < set.hashes.size(); ++i)
    if (platform::crypto::constantTimeEquals(set.hashes[i], wanted) && index < 0) index = i;
  if (index < 0) co_return false;
  set.hashes.removeAt(index);
  // Written before true is returned: if the write throws, the code is not accepted.
  co_await writeBackupSet(userId, set);
  co_return true;
}

QCoro::Task<bool> TwoFactorAuthService::verifyAndConsumeBackupCode(QString userId, QString code) {
  auto lock = co_await mutexFor(userId).lock();
  co_return co_await consumeBackupCode(userId, code);
}

QCoro::Task<bool> TwoFactorAuthService::verifyCodeForUser(QString userId, QString code) {
  if (const int wait = secondsUntilNextAttempt(userId); wait > 0) throw TwoFactorThrottledError(wait);
  auto lock = co_await mutexFor(userId).lock();
  const QString cleaned = cleanCode(code);
  const auto secret = co_await storage_->read(QLatin1String(kSecretPrefix) + userId);
  bool accepted = false;
  // Anything but six characters skips the time check and is tried as a backup code.
  const std::optional<qint64> step =
      secret && !secret->isEmpty() && cleaned.size() == 6 ? matchingStep(*secret, cleaned) : std::nullopt;
  if (step) {
    // A code seen once (or one older than the last used) is not accepted again.
    const auto last = lastUsedStep_.constFind(userId);
    // After step 100 was used, codes of steps 99 and 100 are refused and 101 passes. A refused
    // repeat counts as a failure and is not tried as a backup code.
    accepted = last == lastUsedStep_.constEnd() || *step > *last;
    if (accepted) lastUsedStep_.insert(userId, *step);
  } else {
    accepted = co_await consumeBackupCode(userId, cleaned);
  }
  recordResult(userId, accepted);
  co_return accepted;
}

void TwoFactorAuthService::recordResult(const QString &userId, bool accepted) {
  Attempts &a = attempts_[userId];
  if (accepted) {
    a = Attempts{};
    return;
  }
  ++a.failures;
  if (a.failures >= kFreeAttempts) {
    // The fifth failure in a row waits 30 s, the sixth 60 s, the seventh 120 s. The cap of 12
    // doublings holds the wait at 122880 s, about 34 hours.
    const int doublings = std::min(a.failures - kFreeAttempts, 12);
    // Monotonic time keeps a change of the system clock from shortening the wait.
    a.lockedUntilMs = platform::system::timeSource().monotonicMs() + (kFirstWaitMs << doublings);
  }
}

int TwoFactorAuthService::secondsUntilNextAttempt(const QString &userId) const {
  const auto it = attempts_.constFind(userId);
  if (it == attempts_.constEnd()) return 0;
  const qint64 left = it->lockedUntilMs - platform::system::timeSource().monotonicMs();
  // Rounded up, so 1 ms left reports 1 s and 1001 ms reports 2 s; 0 means that the wait is over.
  return left > 0 ? static_cast<int>((left + 999) / 1000) : 0;
}

const platform::state::Provider<std::shared_ptr<TwoFactorAuthService>> twoFactorAuthServiceProvider(
    "twoFactorAuthServiceProvider", [](const platform::state::Ref &ref) {
      return std::make_shared<TwoFactorAuthService>(ref.watch(secureStorageProvider));
    });

}  // namespace sarvel
