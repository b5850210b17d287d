#pragma once

// The parish mailing-list server: transactional notices by template id and
// the server's health. Sending never throws; the result map tells "success"
// and, on failure, "error" (and "status" for an HTTP refusal).

#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/json/json.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class ListmonkService {
 public:
  static constexpr int kTimeoutMs = 10000;
  static constexpr int kHealthTimeoutMs = 5000;
  static constexpr int kBackupRestoredTemplateId = 13;
  static constexpr int kPriestAddedTemplateId = 14;
  static constexpr int kPriestRemovedTemplateId = 15;
  static constexpr int kPastorChangedTemplateId = 16;

  struct Config {
    QString baseUrl;
    QString username;
    QString password;
    int listId = 0;
  };
  // Unconfigured when the user name or the password is missing.
  static std::optional<Config> configFromSettings();

  explicit ListmonkService(std::optional<Config> config);
  virtual ~ListmonkService() = default;

  // A recipient the server does not know yet is subscribed once and the send repeated.
  virtual QCoro::Task<Json> sendTransactionalEmail(Json data, QString email, int templateId);
  // True when the server answers its health request with 200.
  virtual QCoro::Task<bool> checkHealth();

  QCoro::Task<Json> sendParishBackupRestoredEmail(QString backupFile, QString operatorName, QString parishName,
                                                  QString email, QString restoreMode);
  QCoro::Task<Json> sendPriestAddedEmail(QString parishName, QString priestName, QString email);
  QCoro::Task<Json> sendPriestRemovedEmail(QString operatorName, QString parishName, QString priestName, QString email);
  QCoro::Task<Json> sendPastorChangedEmail(QString decreeNumber, QString newPastorEmail, QString newPastorName,
                                           QString parishName, QString previousPastorName, QString email);

  // The local time of a call, as the templates print it (ISO 8601 without a zone).
  static QString timestamp();
  bool isConfigured() const { return config_.has_value(); }

 private:
  std::optional<Config> config_;
};

extern const platform::state::Provider<std::shared_ptr<ListmonkService>> listmonkServiceProvider;

}  // namespace sarvel
