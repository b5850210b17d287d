#include "platform/storage/secure_storage.h"

#include <qcoro/qcorosignal.h>
#include <qt6keychain/keychain.h>

namespace sarvel::platform::storage {

KeychainSecureStorage::KeychainSecureStorage(QString service) : service_(std::move(service)) {}

QCoro::Task<std::optional<QString>> KeychainSecureStorage::read(QString key) {
  auto *job = new QKeychain::ReadPasswordJob(service_);
  job->setAutoDelete(true);
  job->setInsecureFallback(false);
  job->setKey(key);
  job->start();
  co_await qCoro(job, &QKeychain::Job::finished);
  if (job->error() == QKeychain::EntryNotFound) co_return std::nullopt;
  if (job->error() != QKeychain::NoError) throw SecureStorageError(job->errorString().toStdString());
  co_return job->textData();
}

QCoro::Task<> KeychainSecureStorage::write(QString key, QString value) {
  auto *job = new QKeychain::WritePasswordJob(service_);
  job->setAutoDelete(true);
  job->setInsecureFallback(false);
  job->setKey(key);
  job->setTextData(value);
  job->start();
  co_await qCoro(job, &QKeychain::Job::finished);
  if (job->error() != QKeychain::NoError) throw SecureStorageError(job->errorString().toStdString());
}

QCoro::Task<> KeychainSecureStorage::remove(QString key) {
  auto *job = new QKeychain::DeletePasswordJob(service_);
  job->setAutoDelete(true);
  job->setInsecureFallback(false);
  job->setKey(key);
  job->start();
  co_await qCoro(job, &QKeychain::Job::finished);
  if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
    throw SecureStorageError(job->errorString().toStdString());
}

QCoro::Task<std::optional<QString>> InMemorySecureStorage::read(QString key) {
  ++reads_;
  auto it = entries_.constFind(key);
  if (it == entries_.constEnd()) co_return std::nullopt;
  co_return *it;
}

QCoro::Task<> InMemorySecureStorage::write(QString key, QString value) {
  ++writes_;
  entries_.insert(key, value);
  co_return;
}

QCoro::Task<> InMemorySecureStorage::remove(QString key) {
  entries_.remove(key);
  co_return;
}

QCoro::Task<std::optional<QString>> FailingSecureStorage::read(QString key) {
  if (failReads_) throw SecureStorageError("keychain unavailable");
  co_return co_await backing_.read(key);
}

QCoro::Task<> FailingSecureStorage::write(QString key, QString value) {
  if (failWrites_) throw SecureStorageError("keychain refused the write");
  co_await backing_.write(key, value);
}

QCoro::Task<> FailingSecureStorage::remove(QString key) {
  if (failWrites_) throw SecureStorageError("keychain refused the removal");
  co_await backing_.remove(key);
}

}  // namespace sarvel::platform::storage
