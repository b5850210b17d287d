#pragma once

// The parish configuration in the local table parish_configurations: reads
// of one parish or of the signed-in user's latest, and whole-record writes
// that also queue the change in the sync outbox.

#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/sync/outbox_writer.h"
#include "core/parish/domain/entities/parish_configuration.h"
#include "platform/json/json.h"

namespace sarvel {
namespace data::local {
class AppDatabase;
struct ParishConfigurationRow;
struct ParishConfigurationsCompanion;
}  // namespace data::local
namespace platform::backend {
class SupabaseClient;
}
namespace platform::system {
class AsyncMutex;
}

class ParishConfigurationLocalDataSource {
 public:
  virtual ~ParishConfigurationLocalDataSource() = default;
  // The configuration of that parish, else (no or empty id) the signed-in
  // user's most recently updated one; none on any error.
  virtual QCoro::Task<std::optional<ParishConfiguration>> getParishConfiguration(
      std::optional<QString> parishId = std::nullopt) = 0;
  // Throws AppError "Błąd zapisu konfiguracji do bazy danych: ..." on failure.
  virtual QCoro::Task<> saveParishConfiguration(ParishConfiguration configuration) = 0;
  // Writes the configuration and gives it back as the table now holds it,
  // with no other write of the table's data source in between. Throws as the
  // save does.
  virtual QCoro::Task<std::optional<ParishConfiguration>> saveAndReadBack(ParishConfiguration configuration) = 0;
  // Stores record as synchronised only while the stored row of its id still
  // equals startedFrom, checked and written with no other write in between:
  // an edit made meanwhile is newer and stays. True when it was stored.
  virtual QCoro::Task<bool> saveSyncedUnlessChanged(ParishConfiguration startedFrom, ParishConfiguration record) = 0;
  virtual QCoro::Task<std::optional<QString>> getLogoPath() = 0;
  virtual QCoro::Task<std::optional<QString>> getSignaturePath() = 0;
};

class ParishConfigurationLocalDataSourceImpl : public ParishConfigurationLocalDataSource {
 public:
  // The signed-in user comes from the given client, else from the
  // process-wide one; without a client nobody is signed in.
  explicit ParishConfigurationLocalDataSourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                                  std::shared_ptr<platform::backend::SupabaseClient> client = {});

  QCoro::Task<std::optional<ParishConfiguration>> getParishConfiguration(
      std::optional<QString> parishId = std::nullopt) override;
  QCoro::Task<> saveParishConfiguration(ParishConfiguration configuration) override;
  QCoro::Task<std::optional<ParishConfiguration>> saveAndReadBack(ParishConfiguration configuration) override;
  QCoro::Task<bool> saveSyncedUnlessChanged(ParishConfiguration startedFrom, ParishConfiguration record) override;
  QCoro::Task<std::optional<QString>> getLogoPath() override;
  QCoro::Task<std::optional<QString>> getSignaturePath() override;

  // The logo and signature references of the configuration: each write
  // saves the whole configuration unsynchronised (so it travels through the
  // outbox) and then stamps or clears the image's media type. inProgress is
  // the configuration the user is setting up (ensureConfigExists).
  QCoro::Task<> saveLogoPath(QString path, std::optional<ParishConfiguration> inProgress = std::nullopt);
  QCoro::Task<> removeLogo(std::optional<ParishConfiguration> inProgress = std::nullopt);
  QCoro::Task<> saveSignaturePath(QString path, std::optional<ParishConfiguration> inProgress = std::nullopt);
  QCoro::Task<> removeSignature(std::optional<ParishConfiguration> inProgress = std::nullopt);
  // The configuration to write an image into: the local one, else the
  // signed-in user's newest on the back end, else inProgress (the one the
  // user is setting up), else a new one. A back end that could not be asked
  // is not an empty one: without inProgress it throws AppError and stores
  // nothing, since a new configuration under the account's parish id would
  // be sent over the one the back end may hold.
  QCoro::Task<ParishConfiguration> ensureConfigExists(std::optional<ParishConfiguration> inProgress = std::nullopt);
  // A back-end row; throws when a text column holds another type.
  static ParishConfiguration mapRemoteRowToConfig(const Json &row);
  // The media type stored beside an image reference.
  static QString imageMimeType(const QString &path);

  static ParishConfiguration fromRow(const data::local::ParishConfigurationRow &row);
  static data::local::ParishConfigurationsCompanion toCompanion(const ParishConfiguration &configuration);
  // What the outbox carries for a write (no short name, no payment fields).
  static Json outboxPayload(const ParishConfiguration &configuration);

 private:
  std::optional<QString> signedInUserId() const;
  // The logo or signature reference of the configuration a plain read finds.
  QCoro::Task<std::optional<QString>> imageReference(const std::optional<QString> &(ParishConfiguration::*field)() const,
                                                     QString errorKind);

  QCoro::Task<> storeImage(bool logo, std::optional<QString> path, std::optional<ParishConfiguration> inProgress);
  // The save without the write lock, for callers that hold it.
  QCoro::Task<> saveLocked(ParishConfiguration configuration);

  std::shared_ptr<data::local::AppDatabase> database_;
  std::shared_ptr<platform::backend::SupabaseClient> client_;
  OutboxWriter outbox_;
  // Shared by every data source of the same database, so that a check and
  // the write it decides are never split by another write of the table.
  std::shared_ptr<platform::system::AsyncMutex> writes_;
};

}  // namespace sarvel
