#pragma once

// Scripted stand-ins of the two mail services on local ports: the
// mailing-list server's REST interface (basic authentication; /tx,
// /subscribers, /campaigns, /campaigns/<id>/status, /health) and the Resend
// e-mail API (POST /emails with a Bearer key). Each checks every request as
// the service documents it and keeps what it found wrong in problems().

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

#include "platform/json/json.h"
#include "support/scripted_http_server.h"

namespace sarvel::test {

class ListmonkStandIn {
 public:
  ListmonkStandIn(QString user, QString password);

  // The REST base address, ".../api".
  QUrl apiUrl() const;
  const QList<ScriptedRequest> &requests() const { return server_->requests(); }
  QList<ScriptedRequest> requestsTo(const QByteArray &method, const QString &path) const;
  const QStringList &problems() const { return problems_; }

  // Every answer 503 (a server that is down).
  bool down = false;
  // Requests to this path (after /api) answered 500.
  QString refuse;
  // Transactional mails to addresses outside this set are refused with 400 "subscriber not found".
  QSet<QString> knownSubscribers;
  bool acceptAllRecipients = true;
  Json serverSubscribers = Json::array();
  Json serverCampaigns = Json::array();
  int createCampaignStatus = 200;
  bool createCampaignWithoutId = false;
  int startCampaignStatus = 200;
  int nextCampaignId = 41;
  // Subscribers that POST /subscribers adds are kept in serverSubscribers
  // (ids from here on), on the list `listId` as confirmed.
  int nextSubscriberId = 501;
  int listId = 7;
  // Who each started campaign reached: the list's enabled members not unsubscribed.
  QList<QStringList> campaignAudiences;
  QStringList audienceOfList() const;

 private:
  ScriptedResponse handle(const ScriptedRequest &request);
  QString user_;
  QString password_;
  QStringList problems_;
  std::unique_ptr<ScriptedHttpServer> server_;
};

class ResendStandIn {
 public:
  explicit ResendStandIn(QString key);
  QUrl url() const { return server_->url(); }
  const QList<ScriptedRequest> &requests() const { return server_->requests(); }
  const QStringList &problems() const { return problems_; }
  int status = 200;
  // Answers for the next requests, first to last; then `status`.
  QList<int> script;
  // Requests are kept and never answered (an API that hangs).
  bool hold = false;

 private:
  ScriptedResponse handle(const ScriptedRequest &request);
  QString key_;
  QStringList problems_;
  std::unique_ptr<ScriptedHttpServer> server_;
};

// Sets process environment variables for its lifetime, restoring the previous values.
class EnvironmentOverride {
 public:
  EnvironmentOverride(std::initializer_list<std::pair<const char *, QString>> values);
  ~EnvironmentOverride();
  EnvironmentOverride(const EnvironmentOverride &) = delete;
  EnvironmentOverride &operator=(const EnvironmentOverride &) = delete;

 private:
  struct Saved {
    QByteArray name;
    bool had;
    QByteArray value;
  };
  QList<Saved> saved_;
};

}  // namespace sarvel::test
