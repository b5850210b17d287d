#pragma once

// The password container of a parish backup: a signature line, salt, iv and
// an HMAC-SHA-256 tag over salt, iv and the AES-256-CBC ciphertext. Keys come
// from PBKDF2-HMAC-SHA256 (10,000 iterations, 64 bytes: encryption, then MAC).

#include <QByteArray>
#include <QString>
#include <exception>

namespace sarvel {

class ParishBackupPasswordRequiredException : public std::exception {
 public:
  ParishBackupPasswordRequiredException();
  const QString &message() const { return message_; }
  const char *what() const noexcept override { return utf8_.constData(); }

 private:
  QString message_;
  QByteArray utf8_;
};

class ParishBackupInvalidPasswordException : public std::exception {
 public:
  ParishBackupInvalidPasswordException();
  const QString &message() const { return message_; }
  const char *what() const noexcept override { return utf8_.constData(); }

 private:
  QString message_;
  QByteArray utf8_;
};

class ParishEncryptedBackup {
 public:
  static constexpr int kSaltBytes = 16;
  static constexpr int kIvBytes = 16;
  static constexpr int kTagBytes = 32;
  // The container records no round count, so a reader cannot tell another
  // count: raising it would leave every older backup unreadable.
  static constexpr int kIterations = 10000;

  static const QByteArray &magicBytes();
  static bool isEncrypted(const QByteArray &bytes);
  // Begins with the signature, whatever follows (a cut container too).
  static bool looksEncrypted(const QByteArray &bytes);
  // Begins with the signature but holds no whole header and cipher blocks.
  static bool isCut(const QByteArray &bytes);
  // A file cut short or broken where a password cannot be at fault.
  static QString damagedText();
  // Unchanged bytes when the password is blank.
  static QByteArray encrypt(const QString &password, const QByteArray &bytes);
  // The same with a given salt and iv (the random ones of encrypt come from here).
  static QByteArray encryptWith(const QString &password, const QByteArray &bytes, const QByteArray &salt,
                                const QByteArray &iv);
  // Unchanged bytes when they are no container; AppError(damagedText()) for
  // a container cut short of its header or of a whole block.
  static QByteArray decrypt(const QByteArray &bytes, const QString &password);
  static QByteArray deriveKeys(const QString &password, const QByteArray &salt);
  static QByteArray computeHmac(const QByteArray &key, const QByteArray &data);
};

}  // namespace sarvel
