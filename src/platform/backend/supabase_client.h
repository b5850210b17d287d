#pragma once

// The client of the hosted back end: REST tables and remote procedures,
// authentication, realtime, storage and server functions, over one address
// and anonymous key. Knows nothing of what the tables hold.

#include <QObject>
#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>

#include "platform/backend/auth_client.h"
#include "platform/backend/functions_client.h"
#include "platform/backend/postgrest_client.h"
#include "platform/backend/realtime_channel.h"
#include "platform/backend/realtime_client.h"
#include "platform/backend/session_storage.h"
#include "platform/backend/storage_client.h"

namespace sarvel::platform::backend {

struct SupabaseClientOptions {
  std::shared_ptr<SessionStorage> sessionStorage;  // none: kept in memory for this run
  // The application's key of the persisted session; empty: the session is
  // kept in memory for this run and never stored.
  QString storageKey;
  int requestTimeoutMs = 15000;
  bool autoRefreshToken = true;
  int realtimeHeartbeatMs = 25000;
  int realtimeTimeoutMs = 10000;
};

class SupabaseClient : public QObject {
  Q_OBJECT
 public:
  SupabaseClient(QString url, QString anonKey, SupabaseClientOptions options = {}, QObject *parent = nullptr);
  ~SupabaseClient() override;

  // Restores a persisted session; call once before use.
  QCoro::Task<> initialize();

  PostgrestQuery from(const QString &table) { return rest_->from(table); }
  PostgrestQuery rpc(const QString &name, Json arguments = Json::object()) {
    return rest_->rpc(name, std::move(arguments));
  }
  PostgrestClient &rest() { return *rest_; }
  AuthClient &auth() { return *auth_; }
  StorageClient &storage() { return *storage_; }
  FunctionsClient &functions() { return *functions_; }
  RealtimeClient &realtime() { return *realtime_; }
  RealtimeChannel *channel(const QString &name, const RealtimeChannelOptions &options = {}) {
    return realtime_->channel(name, options);
  }

  const QString &url() const { return url_; }
  const QString &anonKey() const { return anonKey_; }
  const SupabaseClientOptions &options() const { return options_; }

 private:
  void decorate(HttpRequest &request) const;

  QString url_;
  QString anonKey_;
  SupabaseClientOptions options_;
  std::unique_ptr<HttpClient> http_;
  AuthClient *auth_;
  RealtimeClient *realtime_;
  std::unique_ptr<PostgrestClient> rest_;
  std::unique_ptr<StorageClient> storage_;
  std::unique_ptr<FunctionsClient> functions_;
};

}  // namespace sarvel::platform::backend
