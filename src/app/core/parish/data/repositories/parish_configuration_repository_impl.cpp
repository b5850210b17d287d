#include "core/parish/data/repositories/parish_configuration_repository_impl.h"

#include "core/error/exceptions.h"
#include "core/parish/parish_asset_service.h"
#include "core/utils/test_environment.h"
#include "core/parish/data/datasources/parish_configuration_local_datasource.h"
#include "core/parish/data/datasources/parish_configuration_remote_datasource.h"
#include "platform/system/time_source.h"

namespace sarvel {

using Local = std::shared_ptr<ParishConfigurationLocalDataSource>;
using Remote = std::shared_ptr<ParishConfigurationRemoteDataSource>;

namespace {

QCoro::Task<> storeSynced(Local local, ParishConfiguration configuration) {
  auto writing = local->saveParishConfiguration(configuration.copyWith({.isSynced = true}));
  co_await writing;
}

// Stores the record as synchronised only while the local row is still the
// version the caller started from: a change made meanwhile is newer and wins.
QCoro::Task<> storeSyncedUnlessChanged(Local local, ParishConfiguration startedFrom, ParishConfiguration record) {
  auto storing = local->saveSyncedUnlessChanged(std::move(startedFrom), std::move(record));
  co_await storing;
}

// Both as the local table holds them: whole seconds in UTC, the country
// filled in, an empty module map as none; the update time is left out, since
// the back end stamps its own on every write. A read-back that only differs
// in these is the same version.
ParishConfiguration reconcileStoredForm(const ParishConfiguration &c) {
  const auto seconds = [](const QDateTime &t) {
    return t.isValid() ? QDateTime::fromSecsSinceEpoch(t.toSecsSinceEpoch(), Qt::UTC) : t;
  };
  std::optional<ParishConfiguration::Modules> modules = c.modulesEnabled();
  if (modules && modules->isEmpty()) modules.reset();
  return c.copyWith({.addressCountry = std::optional<QString>(c.addressCountry().value_or(QStringLiteral("Polska"))),
                     .modulesEnabled = modules,
                     .createdAt = seconds(c.createdAt()),
                     .updatedAt = QDateTime(),
                     .isSynced = true});
}

// What the back end never receives stays as this device has it: the short
// name, and an image kept only on this device (its upload failed).
ParishConfiguration reconcileWithLocalOnly(const ParishConfiguration &remote, const ParishConfiguration &local) {
  const auto deviceFile = [](const std::optional<QString> &path) {
    return path && ParishAssetService::classify(*path) == ParishAssetService::ReferenceKind::localFile;
  };
  ParishConfiguration merged = remote;
  if (!remote.shortName()) merged = merged.copyWith({.shortName = local.shortName()});
  if (!remote.logoPath() && deviceFile(local.logoPath())) merged = merged.copyWith({.logoPath = local.logoPath()});
  if (!remote.signaturePath() && deviceFile(local.signaturePath()))
    merged = merged.copyWith({.signaturePath = local.signaturePath()});
  return merged;
}

QCoro::Task<> reconcile(Local local, Remote remote, ParishConfiguration l) {
  try {
    auto fetching = remote->getParishConfiguration();
    const std::optional<ParishConfiguration> r = co_await fetching;
    const bool remoteHasModules = r && r->modulesEnabled() && !r->modulesEnabled()->isEmpty();
    const bool localHasModules = l.modulesEnabled() && !l.modulesEnabled()->isEmpty();
    if (!r || !l.isSynced()) {
      auto sending = remote->upsertParishConfiguration(l);
      co_await sending;
      auto storing = storeSyncedUnlessChanged(local, l, l);
      co_await storing;
    } else if (!remoteHasModules && localHasModules) {
      const ParishConfiguration merged = r->copyWith(
          {.modulesEnabled = l.modulesEnabled(), .updatedAt = platform::system::nowUtc().toUTC(), .isSynced = false});
      auto sending = remote->upsertParishConfiguration(merged);
      co_await sending;
      auto storing = storeSyncedUnlessChanged(local, l, merged);
      co_await storing;
    } else if (const ParishConfiguration taken = reconcileWithLocalOnly(*r, l);
               !(reconcileStoredForm(taken) == reconcileStoredForm(l))) {
      // Storing queues the row for upload again: only a version that differs
      // is stored, or every read would write the configuration back.
      auto storing = storeSyncedUnlessChanged(local, l, taken);
      co_await storing;
    }
  } catch (...) {
    // Ends here; the next read starts another one.
  }
}

QCoro::Task<> writeThenTryRemote(Local local, Remote remote, ParishConfiguration configuration, QString failurePrefix) {
  std::exception_ptr failure;
  std::optional<ParishConfiguration> written;
  try {
    // The stored version as the local table gives it back, read before any
    // other write: an edit made while the back end answers is newer and must
    // stay unsynchronised.
    auto writing = local->saveAndReadBack(configuration.copyWith({.isSynced = false}));
    written = co_await writing;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) throw AppError(failurePrefix + describeError(failure));
  try {
    auto sending = remote->upsertParishConfiguration(configuration);
    co_await sending;
    if (!written) co_return;
    auto storing = storeSyncedUnlessChanged(local, *written, configuration);
    co_await storing;
  } catch (...) {
    // Offline, refused or timed out: the outbox entry and the push send it later.
  }
}

}  // namespace

ParishConfigurationRepositoryImpl::ParishConfigurationRepositoryImpl(Local local, Remote remote)
    : local_(std::move(local)), remote_(std::move(remote)) {}

QCoro::Task<std::optional<ParishConfiguration>> ParishConfigurationRepositoryImpl::getParishConfiguration(
    std::optional<QString> parishId) {
  return read(std::move(parishId), false);
}

QCoro::Task<std::optional<ParishConfiguration>> ParishConfigurationRepositoryImpl::findParishConfiguration(
    std::optional<QString> parishId) {
  return read(std::move(parishId), true);
}

QCoro::Task<std::optional<ParishConfiguration>> ParishConfigurationRepositoryImpl::read(std::optional<QString> parishId,
                                                                                       bool unreadRaises) {
  auto local = local_;
  auto remote = remote_;
  std::optional<ParishConfiguration> found;
  try {
    auto reading = local->getParishConfiguration(parishId);
    found = co_await reading;
  } catch (...) {
  }
  if (found) {
    const ParishConfiguration l = *found;
    backgroundRun([local, remote, l]() -> QCoro::Task<> { return reconcile(local, remote, l); });
    co_return found;
  }

  std::optional<ParishConfiguration> r;
  std::exception_ptr unread;
  try {
    auto fetching = remote->getParishConfiguration();
    r = co_await fetching;
  } catch (...) {
    unread = std::current_exception();
  }
  if (unread && unreadRaises) std::rethrow_exception(unread);
  if (!r) co_return std::nullopt;
  try {
    // A pending local change of that parish is not replaced by the fetched copy.
    auto checking = local->getParishConfiguration(r->id());
    const auto stored = co_await checking;
    if (!stored || stored->isSynced()) {
      auto storing = storeSynced(local, *r);
      co_await storing;
    }
  } catch (...) {
  }
  co_return r;
}

QCoro::Task<> ParishConfigurationRepositoryImpl::createParishConfiguration(ParishConfiguration configuration) {
  auto running = writeThenTryRemote(local_, remote_, std::move(configuration),
                                    QStringLiteral("Błąd podczas lokalnego zapisu konfiguracji: "));
  co_await running;
}

QCoro::Task<> ParishConfigurationRepositoryImpl::updateParishConfiguration(ParishConfiguration configuration) {
  auto running = writeThenTryRemote(local_, remote_, std::move(configuration),
                                    QStringLiteral("Błąd zapisu do lokalnej bazy danych: "));
  co_await running;
}

QCoro::Task<bool> ParishConfigurationRepositoryImpl::pushUnsyncedConfiguration() {
  auto local = local_;
  auto remote = remote_;
  try {
    auto reading = local->getParishConfiguration();
    const auto configuration = co_await reading;
    if (!configuration || configuration->isSynced()) co_return false;
    auto sending = remote->upsertParishConfiguration(*configuration);
    co_await sending;
    auto storing = storeSyncedUnlessChanged(local, *configuration, *configuration);
    co_await storing;
    co_return true;
  } catch (...) {
    co_return false;
  }
}

}  // namespace sarvel
