#include "features/security/data/passkey_mailer.h"

namespace sarvel {

ListmonkPasskeyMailer::ListmonkPasskeyMailer(std::optional<Config> config) : service_(std::move(config)) {}

QCoro::Task<Json> ListmonkPasskeyMailer::sendPasskeyAddedEmail(QString deviceName, QString parishName, QString email) {
  Json data = {{"device_name", deviceName}, {"parish_name", parishName}, {"timestamp", ListmonkService::timestamp()}};
  co_return co_await service_.sendTransactionalEmail(std::move(data), email, kAddedTemplateId);
}

QCoro::Task<Json> ListmonkPasskeyMailer::sendPasskeyRemovedEmail(QString deviceName, QString parishName,
                                                                 QString email) {
  Json data = {{"device_name", deviceName}, {"parish_name", parishName}, {"timestamp", ListmonkService::timestamp()}};
  co_return co_await service_.sendTransactionalEmail(std::move(data), email, kRemovedTemplateId);
}

const platform::state::Provider<std::shared_ptr<PasskeyMailer>> passkeyMailerProvider(
    "passkeyMailerProvider", [](const platform::state::Ref &) -> std::shared_ptr<PasskeyMailer> {
      return std::make_shared<ListmonkPasskeyMailer>(ListmonkPasskeyMailer::configFromSettings());
    });

}  // namespace sarvel
