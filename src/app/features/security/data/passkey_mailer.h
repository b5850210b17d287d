#pragma once

// What the passkey records need of the mailing-list server: the two
// transactional notices sent when a record is added or removed. Sending never
// throws; the result map tells "success" and, on failure, "error".

#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>

#include "features/mailing/data/listmonk_service.h"
#include "platform/json/json.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class PasskeyMailer {
 public:
  virtual ~PasskeyMailer() = default;
  virtual QCoro::Task<Json> sendPasskeyAddedEmail(QString deviceName, QString parishName, QString email) = 0;
  virtual QCoro::Task<Json> sendPasskeyRemovedEmail(QString deviceName, QString parishName, QString email) = 0;
};

// The transactional send of the mailing-list server named by the settings.
class ListmonkPasskeyMailer : public PasskeyMailer {
 public:
  static constexpr int kAddedTemplateId = 9;
  static constexpr int kRemovedTemplateId = 10;

  using Config = ListmonkService::Config;
  // Unconfigured when the user name or the password is missing.
  static std::optional<Config> configFromSettings() { return ListmonkService::configFromSettings(); }

  explicit ListmonkPasskeyMailer(std::optional<Config> config);
  QCoro::Task<Json> sendPasskeyAddedEmail(QString deviceName, QString parishName, QString email) override;
  QCoro::Task<Json> sendPasskeyRemovedEmail(QString deviceName, QString parishName, QString email) override;

 private:
  ListmonkService service_;
};

extern const platform::state::Provider<std::shared_ptr<PasskeyMailer>> passkeyMailerProvider;

}  // namespace sarvel
