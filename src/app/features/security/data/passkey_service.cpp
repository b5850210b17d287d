/*
 * Keeps each user's passkey records as one JSON list in secure storage, and reads, adds and
 * removes them. Every change reads the full list, alters it in memory and writes it back whole.
 * Only after the write has succeeded is the notice mail started, and its outcome goes to the log,
 * not to the caller. The providers at the end join the service to the storage, the biometric check
 * and the mailer.
 */
#include "features/security/data/passkey_service.h"

#include "l10n/generated/app_localizations.h"

#include <stdexcept>

#include "core/services/platform/platform_providers.h"
#include "features/security/data/biometric_auth_service.h"
#include "features/security/data/passkey_mailer.h"
#include "platform/crypto/crypto.h"
#include "platform/storage/secure_storage.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {
namespace {

using platform::system::printLine;

// An unbiased draw from 0 to bound - 1 of the secure random source.
quint32 randomBelow(quint32 bound) {
  // Taking a plain remainder would favour small results, so draws from the incomplete last stretch
  // are thrown away. For a bound of 9999 the remainder of 2^32 is 6835, the limit is 4294960461,
  // and draws from there up are repeated. The bound must not be zero.
  const quint64 range = quint64(1) << 32;
  const quint64 limit = range - (range % bound);
  for (;;) {
    const QByteArray b = platform::crypto::secureRandomBytes(4);
    quint32 v = 0;
    // Joins the four bytes with the first as the highest. The cast stops a negative char from
    // filling the upper bits.
    for (char c : b) v = (v << 8) | static_cast<unsigned char>(c);
    if (v < limit) return v % bound;
  }
}

// Fire and forget: the mail never holds up or fails the change of the records.
void sendInBackground(QCoro::Task<Json> task, QString failurePrefix) {
  // The lambda captures nothing and takes the task and prefix by value, so both live in the
  // coroutine frame after this function has returned.
  auto runner = [](QCoro::Task<Json> t, QString prefix) -> QCoro::Task<> {
    try {
      const Json result = co_await std::move(t);
      // A result without "success" counts as a failure.
      if (!result.value("success", false)) printLine(prefix + json::stringOr(result, "error"));
    } catch (const std::exception &e) {
      // Nobody awaits the runner, so an exception has to be handled here to be seen at all.
      printLine(prefix + QString::fromUtf8(e.what()));
    }
  };
  runner(std::move(task), std::move(failurePrefix));
}

}  // namespace

PasskeyService::PasskeyService(std::shared_ptr<platform::storage::SecureStorage> store,
                               std::shared_ptr<BiometricAuthService> biometrics, std::shared_ptr<PasskeyMailer> mailer)
    : store_(std::move(store)), biometrics_(std::move(biometrics)), mailer_(std::move(mailer)) {}

// User 42 gets "passkeys_42". Another prefix would leave the entries already stored unread.
QString PasskeyService::storageKey(const QString &userId) { return QStringLiteral("passkeys_") + userId; }

QCoro::Task<QList<PasskeyModel>> PasskeyService::getPasskeys(QString userId) {
  // The coroutine's own share keeps the store alive while the read is suspended.
  auto store = store_;
  try {
    auto pending = store->read(storageKey(userId));
    const auto entry = co_await pending;
    // No entry and an empty one both mean that the user has no passkeys yet.
    if (!entry || entry->isEmpty()) co_return QList<PasskeyModel>{};
    co_return PasskeyModel::decodeList(*entry);
  } catch (const std::exception &e) {
    printLine(QStringLiteral("Błąd pobierania kluczy Passkey: ") + QString::fromUtf8(e.what()));
  }
  co_return QList<PasskeyModel>{};
}

QCoro::Task<PasskeyModel> PasskeyService::registerPasskey(QString name, QString parishName, QString type,
                                                          QString email, QString userId) {
  auto store = store_;
  auto biometrics = biometrics_;
  auto mailer = mailer_;
  if (co_await biometrics->canCheckBiometrics()) {
    auto prompt = biometrics->authenticate(QCoreApplication::translate("PasskeyService", "Autoryzuj dodanie nowego klucza Passkey do Kancelarii Sarvel"));
    // A false answer to the prompt throws before anything is created or written, so a cancelled
    // request leaves the stored list as it was.
    if (!co_await prompt)
      throw std::runtime_error(QCoreApplication::translate("PasskeyService", "Autoryzacja biometryczna anulowana przez użytkownika")
                                   .toStdString());
  }
  PasskeyModel record;
  // 32 random bytes become 44 characters of URL-safe Base64, the closing "=" included.
  record.credentialId =
      QString::fromLatin1(platform::crypto::secureRandomBytes(32).toBase64(QByteArray::Base64UrlEncoding));
  // One clock reading serves both the id and the creation time, so the two agree.
  const QDateTime now = platform::system::nowUtc();
  // A clock of 1700000000000 ms and a draw of 42 give "pk_1700000000000_42". The draw runs from 0
  // to 9998 and is not padded.
  record.id = QStringLiteral("pk_%1_%2").arg(now.toMSecsSinceEpoch()).arg(randomBelow(9999));
  const QString trimmed = name.trimmed();
  record.name = trimmed.isEmpty() ? kDefaultName : trimmed;
  record.createdAt = now.toLocalTime();
  record.type = type;

  // Read after the prompt and not before, so that records stored while the prompt was open are in
  // the list that is written back.
  auto current = getPasskeys(userId);
  QList<PasskeyModel> records = co_await current;
  records.append(record);
  auto write = store->write(storageKey(userId), PasskeyModel::encodeList(records));
  co_await write;

  // A failed write throws above and so sends no mail. An empty address or a null mailer skips the
  // mail but keeps the record.
  if (!email.isEmpty() && mailer)
    sendInBackground(mailer->sendPasskeyAddedEmail(record.name, parishName, email),
                     QStringLiteral("Błąd wysyłki powiadomienia o dodaniu Passkey: "));
  co_return record;
}

QCoro::Task<> PasskeyService::removePasskey(QString parishName, QString passkeyId, QString email, QString userId) {
  auto store = store_;
  auto mailer = mailer_;
  auto current = getPasskeys(userId);
  const QList<PasskeyModel> records = co_await current;
  // Holds the first match, whose name the mail needs once the record is gone from the list.
  // Further records with the same id are dropped too.
  std::optional<PasskeyModel> removed;
  QList<PasskeyModel> kept;
  for (const auto &r : records) {
    if (r.id == passkeyId) {
      if (!removed) removed = r;
    } else {
      kept.append(r);
    }
  }
  // Written even when no id matched; the records are then the same and no mail follows.
  auto write = store->write(storageKey(userId), PasskeyModel::encodeList(kept));
  co_await write;
  if (removed && !email.isEmpty() && mailer)
    sendInBackground(mailer->sendPasskeyRemovedEmail(removed->name, parishName, email),
                     QStringLiteral("Błąd wysyłki powiadomienia o usunięciu Passkey: "));
}

const platform::state::Provider<std::shared_ptr<platform::storage::SecureStorage>> passkeyStorageProvider(
    "passkeyStorageProvider", [](const platform::state::Ref &ref) { return ref.watch(secureStorageProvider); });

const platform::state::Provider<std::shared_ptr<PasskeyService>> passkeyServiceProvider(
    "passkeyServiceProvider", [](const platform::state::Ref &ref) {
      return std::make_shared<PasskeyService>(ref.watch(passkeyStorageProvider), ref.watch(biometricAuthServiceProvider),
                                              ref.watch(passkeyMailerProvider));
    });

// One provider per user id, so the lists of two users are held apart.
const platform::state::Family<platform::state::FutureProvider<QList<PasskeyModel>>, QString> userPasskeysProvider =
    platform::state::futureProviderFamily<QList<PasskeyModel>, QString>(
        "userPasskeysProvider", [](platform::state::Ref ref, QString userId) -> QCoro::Task<QList<PasskeyModel>> {
          auto service = ref.watch(passkeyServiceProvider);
          co_return co_await service->getPasskeys(userId);
        });

}  // namespace sarvel
