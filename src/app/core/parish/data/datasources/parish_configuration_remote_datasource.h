#pragma once

// The parish configuration in the back-end table parish_configurations: the
// signed-in user's latest configuration, and the upsert of one. Inline images
// travel as Base64 with their media type; files of this computer stay here.

#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/parish/domain/entities/parish_configuration.h"
#include "platform/json/json.h"

namespace sarvel {
namespace platform::backend {
class SupabaseClient;
}
class PostgrestApi;

class ParishConfigurationRemoteDataSource {
 public:
  virtual ~ParishConfigurationRemoteDataSource() = default;
  // None when nobody is signed in or nothing is found; raises when the back
  // end could not be read.
  virtual QCoro::Task<std::optional<ParishConfiguration>> getParishConfiguration() = 0;
  // Sent with the signed-in user as owner; skipped (no error) without one.
  virtual QCoro::Task<> upsertParishConfiguration(ParishConfiguration configuration) = 0;
};

class ParishConfigurationRemoteDataSourceImpl : public ParishConfigurationRemoteDataSource {
 public:
  ParishConfigurationRemoteDataSourceImpl(std::shared_ptr<PostgrestApi> api,
                                          std::shared_ptr<platform::backend::SupabaseClient> client);

  QCoro::Task<std::optional<ParishConfiguration>> getParishConfiguration() override;
  QCoro::Task<> upsertParishConfiguration(ParishConfiguration configuration) override;

  static ParishConfiguration fromRemoteRow(const Json &row);
  // The row as sent: inline images split, local file paths left out (each
  // with its diagnostic line). The owner is the caller's business.
  static Json remoteRow(const ParishConfiguration &configuration);

  static inline const QString kPermissionDenied =
      QStringLiteral("Błąd uprawnień: Użytkownik nie ma prawa do modyfikacji konfiguracji.");

 private:
  std::shared_ptr<PostgrestApi> api_;
  std::shared_ptr<platform::backend::SupabaseClient> client_;
};

}  // namespace sarvel
