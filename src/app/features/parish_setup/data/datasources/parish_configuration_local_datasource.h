#pragma once

// The parish configuration in the local table parish_configurations: reads
// of one parish or of the signed-in user's latest, and whole-record writes
// that also queue the change in the sync outbox.

#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/sync/outbox_writer.h"
#include "features/parish_setup/domain/entities/parish_configuration.h"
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

class ParishConfigurationLocalDataSource {
 public:
  virtual ~ParishConfigurationLocalDataSource() = default;
  // The configuration of that parish, else (no or empty id) the signed-in
  // user's most recently updated one; none on any error.
  virtual QCoro::Task<std::optional<ParishConfiguration>> getParishConfiguration(
      std::optional<QString> parishId = std::nullopt) = 0;
  // Throws AppError "Błąd zapisu konfiguracji do bazy danych: ..." on failure.
  virtual QCoro::Task<> saveParishConfiguration(ParishConfiguration configuration) = 0;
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
  QCoro::Task<std::optional<QString>> getLogoPath() override;
  QCoro::Task<std::optional<QString>> getSignaturePath() override;

  static ParishConfiguration fromRow(const data::local::ParishConfigurationRow &row);
  static data::local::ParishConfigurationsCompanion toCompanion(const ParishConfiguration &configuration);
  // What the outbox carries for a write (no short name, no payment fields).
  static Json outboxPayload(const ParishConfiguration &configuration);

 private:
  std::optional<QString> signedInUserId() const;
  // The logo or signature reference of the configuration a plain read finds.
  QCoro::Task<std::optional<QString>> imageReference(const std::optional<QString> &(ParishConfiguration::*field)() const,
                                                     QString errorKind);

  std::shared_ptr<data::local::AppDatabase> database_;
  std::shared_ptr<platform::backend::SupabaseClient> client_;
  OutboxWriter outbox_;
};

}  // namespace sarvel
