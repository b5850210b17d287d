/*
 * Sends the two passkey notices through the mailing-list service. Both use the same set of fields
 * and differ only in the template number; the service reports the outcome in a result map.
 */
#include "features/security/data/passkey_mailer.h"

namespace sarvel {

ListmonkPasskeyMailer::ListmonkPasskeyMailer(std::optional<Config> config) : service_(std::move(config)) {}

namespace {
// The field names are what the mail templates read, so a rename must be made in both places. The
// time is that of the call, not of delivery.
Json passkeyNoticeData(const QString &deviceName, const QString &parishName) {
  Json data = Json::object();
  data["device_name"] = deviceName;
  data["parish_name"] = parishName;
  data["timestamp"] = ListmonkService::timestamp();
  return data;
}
}  // namespace

// The service's task runs on its own: its arguments are its own copies.
QCoro::Task<Json> ListmonkPasskeyMailer::sendPasskeyAddedEmail(QString deviceName, QString parishName, QString email) {
  // Not a coroutine itself: the fields are built during this call, and the service's own task is
  // handed back.
  return service_.sendTransactionalEmail(passkeyNoticeData(deviceName, parishName), std::move(email), kAddedTemplateId);
}

QCoro::Task<Json> ListmonkPasskeyMailer::sendPasskeyRemovedEmail(QString deviceName, QString parishName,
                                                                 QString email) {
  return service_.sendTransactionalEmail(passkeyNoticeData(deviceName, parishName), std::move(email), kRemovedTemplateId);
}

const platform::state::Provider<std::shared_ptr<PasskeyMailer>> passkeyMailerProvider(
    "passkeyMailerProvider", [](const platform::state::Ref &) -> std::shared_ptr<PasskeyMailer> {
      return std::make_shared<ListmonkPasskeyMailer>(ListmonkPasskeyMailer::configFromSettings());
    });

}  // namespace sarvel
