/*
 * Wraps backup bytes in a password container and opens it again. The container is a magic line,
 * salt, IV, tag and ciphertext, in that order; encryptWith writes this layout and decrypt cuts it
 * back by the same offsets, so the two must change together. Both derive the same 64 key bytes
 * from the password and the stored salt. Bytes without the magic pass through decrypt unchanged,
 * so callers can hand it plain archives too.
 */
#include "features/backup/data/parish_encrypted_backup.h"

#include "core/error/exceptions.h"
#include "platform/crypto/crypto.h"
#include "platform/crypto/kdf.h"

namespace sarvel {

namespace crypto = platform::crypto;

namespace {
// 21 is the length of the magic line, its newline included; it must follow any change to
// magicBytes(), or decrypt would start the ciphertext at the wrong byte.
constexpr int kEncryptedHeaderBytes = 21 + ParishEncryptedBackup::kSaltBytes + ParishEncryptedBackup::kIvBytes +
                                      ParishEncryptedBackup::kTagBytes;
}  // namespace

// utf8_ is built from message_, so message_ has to be declared first in the class.
ParishBackupPasswordRequiredException::ParishBackupPasswordRequiredException()
    : message_(QStringLiteral("Kopia zapasowa jest zabezpieczona szyfrowaniem AES-256. Wprowadź hasło, aby ją przywrócić.")),
      utf8_(message_.toUtf8()) {}

ParishBackupInvalidPasswordException::ParishBackupInvalidPasswordException()
    : message_(QStringLiteral("Wprowadzone hasło odszyfrowania kopii zapasowej jest nieprawidłowe.")),
      utf8_(message_.toUtf8()) {}

QString ParishEncryptedBackup::damagedText() {
  return QStringLiteral("Plik kopii zapasowej jest uszkodzony lub niekompletny (np. przerwane pobieranie lub kopiowanie). "
                        "Użyj innej kopii.");
}

bool ParishEncryptedBackup::looksEncrypted(const QByteArray &bytes) { return bytes.startsWith(magicBytes()); }

// CBC ciphertext here is whole 16-byte blocks, at least one: 32 bytes after the header pass, 40 or
// 0 count as cut. Bytes without the magic are never cut.
bool ParishEncryptedBackup::isCut(const QByteArray &bytes) {
  if (!looksEncrypted(bytes)) return false;
  const qsizetype cipher = bytes.size() - kEncryptedHeaderBytes;
  return cipher <= 0 || cipher % 16 != 0;
}

const QByteArray &ParishEncryptedBackup::magicBytes() {
  static const QByteArray magic = QByteArrayLiteral("SARVEL_ENC_BACKUP_V1\n");
  return magic;
}

bool ParishEncryptedBackup::isEncrypted(const QByteArray &bytes) {
  return bytes.size() >= magicBytes().size() + 64 && bytes.startsWith(magicBytes());
}

QByteArray ParishEncryptedBackup::deriveKeys(const QString &password, const QByteArray &salt) {
  return crypto::pbkdf2Sha256(password.toUtf8(), salt, kIterations, 64);
}

QByteArray ParishEncryptedBackup::computeHmac(const QByteArray &key, const QByteArray &data) {
  return crypto::hmac(crypto::HashAlgorithm::sha256, key, data);
}

// A blank password means no container: the bytes come back as they were. Otherwise a fresh salt
// and IV make each result differ, even for equal input.
QByteArray ParishEncryptedBackup::encrypt(const QString &password, const QByteArray &bytes) {
  if (password.trimmed().isEmpty()) return bytes;
  const QByteArray salt = crypto::secureRandomBytes(kSaltBytes);
  const QByteArray iv = crypto::secureRandomBytes(kIvBytes);
  return encryptWith(password, bytes, salt, iv);
}

QByteArray ParishEncryptedBackup::encryptWith(const QString &password, const QByteArray &bytes, const QByteArray &salt,
                                              const QByteArray &iv) {
  // The first 32 bytes are the AES key, the other 32 the HMAC key. The password is used untrimmed,
  // so outer spaces count.
  const QByteArray keys = deriveKeys(password, salt);
  const QByteArray cipher = crypto::aesCbcEncryptWithIv(keys.left(32), iv, bytes);
  const QByteArray tag = computeHmac(keys.mid(32), salt + iv + cipher);
  return magicBytes() + salt + iv + tag + cipher;
}

QByteArray ParishEncryptedBackup::decrypt(const QByteArray &bytes, const QString &password) {
  // A container cut short of its header or of a whole cipher block cannot be
  // any password's: that much of a damaged file the container itself tells.
  if (isCut(bytes)) throw AppError(damagedText());
  // Runs after isCut, since a magic line with too little behind it would otherwise be returned as
  // a plain archive.
  if (!isEncrypted(bytes)) return bytes;
  if (password.trimmed().isEmpty()) throw ParishBackupPasswordRequiredException();
  const int at = int(magicBytes().size());
  const QByteArray salt = bytes.mid(at, kSaltBytes);
  const QByteArray iv = bytes.mid(at + kSaltBytes, kIvBytes);
  const QByteArray stored = bytes.mid(at + kSaltBytes + kIvBytes, kTagBytes);
  const QByteArray cipher = bytes.mid(kEncryptedHeaderBytes);
  const QByteArray keys = deriveKeys(password, salt);
  // The tag cannot tell a wrong password from bytes changed inside a
  // complete file: both are reported as the password.
  if (!crypto::constantTimeEquals(computeHmac(keys.mid(32), salt + iv + cipher), stored))
    throw ParishBackupInvalidPasswordException();
  try {
    return crypto::aesCbcDecrypt(keys.left(32), iv + cipher);
  } catch (const std::exception &) {
    // The tag matched, so the password is right: the content is broken.
    throw AppError(damagedText());
  }
}

}  // namespace sarvel
