#pragma once

// Whether another account has already registered a parish chosen from the
// directory: the back end's claim function, else a look-up of its
// configurations by name and city. Never fails: an unreachable back end
// lets the parish be taken.

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/json/json.h"
#include "platform/state/provider_container.h"

namespace sarvel {
namespace platform::backend {
class SupabaseClient;
}

struct ParishClaimStatus {
  bool isClaimed = false;
  bool isOwnParish = false;
  std::optional<QString> parishName;
  std::optional<QString> city;
  std::optional<QDateTime> claimedAt;

  static ParishClaimStatus available() { return {}; }
  static ParishClaimStatus claimed(std::optional<QString> city, std::optional<QString> parishName) {
    return {.isClaimed = true, .isOwnParish = false, .parishName = std::move(parishName), .city = std::move(city)};
  }
  static ParishClaimStatus fromJson(const Json &object);
  // Another account holds it: the user may not take it.
  bool blocks() const { return isClaimed && !isOwnParish; }
  bool operator==(const ParishClaimStatus &) const = default;
};

class ParishClaimService {
 public:
  explicit ParishClaimService(std::shared_ptr<platform::backend::SupabaseClient> client) : client_(std::move(client)) {}
  virtual ~ParishClaimService() = default;
  virtual QCoro::Task<ParishClaimStatus> checkClaimStatus(QString name, QString city, QString directoryId);

 private:
  std::shared_ptr<platform::backend::SupabaseClient> client_;
};

extern const platform::state::Provider<std::shared_ptr<ParishClaimService>> parishClaimServiceProvider;

}  // namespace sarvel
