#pragma once

// The parish mailing-list server (a Listmonk REST interface with basic
// authentication) and the one fallback sender of the application (the Resend
// e-mail API). Sending never throws: the result map tells "success" and
// either "data" or "error" (with "status", "provider" or "campaignId" where a
// call says so); reads give possibly empty lists, the health check a truth
// value. Nothing is logged, least of all the Authorization header.

#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "platform/json/json.h"
#include "platform/state/provider_container.h"

namespace sarvel::platform::storage {
class SecureStorage;
}

namespace sarvel {

class ListmonkService {
 public:
  static constexpr int kTimeoutMs = 10000;
  static constexpr int kReadTimeoutMs = 8000;
  static constexpr int kHealthTimeoutMs = 5000;
  static constexpr int kHybridTemplateId = 1;
  static constexpr int kPasskeyAddedTemplateId = 9;
  static constexpr int kPasskeyRemovedTemplateId = 10;
  static constexpr int kBackupRestoredTemplateId = 13;
  static constexpr int kPriestAddedTemplateId = 14;
  static constexpr int kPriestRemovedTemplateId = 15;
  static constexpr int kPastorChangedTemplateId = 16;
  static const char *const kNotConfigured;
  // Keychain entries asked for a secret the process environment lacks.
  static const char *const kPasswordKeychainKey;
  static const char *const kResendKeychainKey;

  struct Config {
    QString baseUrl;  // without its one trailing "/"
    QString username;
    QString password;
    int listId = 7;
  };
  // The settings of the mailing family; none when the address or the user
  // name is missing. The password comes from the process environment only
  // and may be empty (the keychain is asked at the first call).
  static std::optional<Config> configFromSettings();

  explicit ListmonkService(std::optional<Config> config,
                           std::shared_ptr<platform::storage::SecureStorage> keychain = {});
  virtual ~ListmonkService() = default;

  // A recipient the server does not know yet is subscribed once and the send repeated.
  virtual QCoro::Task<Json> sendTransactionalEmail(Json data, QString email, int templateId);
  virtual QCoro::Task<Json> subscribeUser(QString email);
  // Template 1 through the server, else one mail through the Resend API.
  virtual QCoro::Task<Json> sendHybridTransactionalEmail(QString html, QString subject, QString email);
  virtual QCoro::Task<Json> createAndSendCampaign(QString html, QString name, QString subject);
  virtual QCoro::Task<std::vector<QVariantMap>> getSubscribers();
  virtual QCoro::Task<std::vector<QVariantMap>> getCampaigns();
  // True when the server answers its health request with 200.
  virtual QCoro::Task<bool> checkHealth();

  // Every subscriber of the server as it answers them (pages of 500), or
  // none when any page cannot be read.
  virtual QCoro::Task<std::optional<std::vector<Json>>> listSubscribers();
  // The subscribers taken off the application's list ("unsubscribe") or put
  // back on it as confirmed ("add"); true when the server took the change.
  virtual QCoro::Task<bool> changeListMembership(std::vector<qint64> ids, QString action);
  // The subscriber and its data go from the server; an unknown one counts as gone.
  virtual QCoro::Task<bool> deleteSubscriber(qint64 id);
  int listId() const { return config_ ? config_->listId : 0; }

  QCoro::Task<Json> sendPasskeyAddedEmail(QString deviceName, QString parishName, QString email);
  QCoro::Task<Json> sendPasskeyRemovedEmail(QString deviceName, QString parishName, QString email);
  QCoro::Task<Json> sendParishBackupRestoredEmail(QString backupFile, QString operatorName, QString parishName,
                                                  QString email, QString restoreMode);
  QCoro::Task<Json> sendPriestAddedEmail(QString parishName, QString priestName, QString email);
  QCoro::Task<Json> sendPriestRemovedEmail(QString operatorName, QString parishName, QString priestName, QString email);
  QCoro::Task<Json> sendPastorChangedEmail(QString decreeNumber, QString newPastorEmail, QString newPastorName,
                                           QString parishName, QString previousPastorName, QString email);

  // The local time of a call, as the templates print it (ISO 8601 without a zone).
  static QString timestamp();
  // Address, user name and password all known (the keychain's answer included once asked).
  bool isConfigured() const;
  // Asks the keychain for a missing password once; then isConfigured().
  QCoro::Task<bool> ready();

  // The Resend API host; tests point it at a stand-in. Empty: RESEND_API_URL, else the hosted one.
  static void setResendAddress(QUrl address);
  static QUrl resendAddress();

 private:
  QCoro::Task<QString> resendKey();
  // The "results" of the list's first page, or none on any failure.
  QCoro::Task<std::vector<QVariantMap>> firstPage(QString path, int perPage);

  std::optional<Config> config_;
  std::shared_ptr<platform::storage::SecureStorage> keychain_;
  bool keychainAsked_ = false;
};

extern const platform::state::Provider<std::shared_ptr<ListmonkService>> listmonkServiceProvider;

}  // namespace sarvel
