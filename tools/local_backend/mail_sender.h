#pragma once

// The back end's mail worker: queued mail (booking confirmations, support
// notices) goes out through the Resend e-mail API. Each pass claims the due
// mails, posts each one, and marks it sent, queued again for a later attempt
// (network failures, 429 and 5xx answers) or failed (any other refusal, or
// the last attempt). The recipient, the sender's name and the reply address
// are the database's. The key comes from the environment and is never logged.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <mutex>

#include "http_types.h"

namespace sarvel::local_backend {

class Database;

struct MailSenderSettings {
  QUrl apiUrl;  // the API's base address; "/emails" is added
  QByteArray key;
  QString from;
  int timeoutMs = 10000;

  bool configured() const { return apiUrl.isValid() && !key.isEmpty() && !from.isEmpty(); }
  // The sender of one mail: the configured address under the name the mail
  // names (its parish), or the configured sender as it stands.
  QString fromFor(const QString &name) const;
  // RESEND_API_KEY, RESEND_FROM_EMAIL and RESEND_API_URL (default https://api.resend.com).
  static MailSenderSettings fromEnvironment();
};

class MailSender {
 public:
  explicit MailSender(Database &db) : db_(db) {}
  void configure(MailSenderSettings settings);
  bool configured() const;

  // One pass on the calling thread, which must hold no database lease (the
  // pass leases a connection for each statement only); answers {"sent",
  // "retrying", "failed"} counts.
  Json runOnce();

 private:
  struct Outcome {
    bool sent = false;
    bool retry = false;
    QString error;
    QString providerId;
  };
  Outcome post(const MailSenderSettings &settings, const Json &mail);

  Database &db_;
  mutable std::mutex mutex_;
  MailSenderSettings settings_;
  std::mutex passMutex_;
};

}  // namespace sarvel::local_backend
