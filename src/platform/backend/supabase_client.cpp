/*
 * Builds the clients of the back end around one address and key. Auth, tables, storage and
 * functions share a single HttpClient; the last three also receive decorate as their hook for
 * request headers. Realtime stands apart and gets its token through the authStateChanged
 * connection instead.
 */
#include "platform/backend/supabase_client.h"

namespace sarvel::platform::backend {

SupabaseClient::SupabaseClient(QString url, QString anonKey, SupabaseClientOptions options, QObject *parent)
    : QObject(parent), url_(std::move(url)), anonKey_(std::move(anonKey)), options_(std::move(options)) {
  while (url_.endsWith(QLatin1Char('/'))) url_.chop(1);
  // Must precede the copy into authOptions, so that auth and options() share the same store.
  if (!options_.sessionStorage) options_.sessionStorage = std::make_shared<InMemorySessionStorage>();
  http_ = std::make_unique<HttpClient>();
  AuthClient::Options authOptions;
  authOptions.storage = options_.sessionStorage;
  authOptions.storageKey = options_.storageKey;
  authOptions.autoRefreshToken = options_.autoRefreshToken;
  authOptions.timeoutMs = options_.requestTimeoutMs;
  auth_ = new AuthClient(http_.get(), url_, anonKey_, authOptions, this);
  RealtimeClient::Options rtOptions;
  rtOptions.heartbeatMs = options_.realtimeHeartbeatMs;
  rtOptions.timeoutMs = options_.realtimeTimeoutMs;
  realtime_ = new RealtimeClient(url_, anonKey_, rtOptions, this);
  auto decorator = [this](HttpRequest &r) { decorate(r); };
  rest_ = std::make_unique<PostgrestClient>(http_.get(), url_ + QStringLiteral("/rest/v1"), decorator,
                                            options_.requestTimeoutMs);
  storage_ = std::make_unique<StorageClient>(http_.get(), url_, decorator, options_.requestTimeoutMs);
  functions_ = std::make_unique<FunctionsClient>(http_.get(), url_, decorator, options_.requestTimeoutMs);

  // Realtime joins carry the user's token; a new or ended session changes it.
  connect(auth_, &AuthClient::authStateChanged, this, [this](const AuthState &state) {
    // A state without a session passes an empty token, so the ended session's token is dropped.
    realtime_->setAuth(state.session ? state.session->accessToken : QString());
  });
}

SupabaseClient::~SupabaseClient() {
  // Deleted while the other members still exist; left as a child, it would go only in the QObject
  // destructor, after them.
  delete realtime_;
  realtime_ = nullptr;
}

QCoro::Task<> SupabaseClient::initialize() { return auth_->initialize(); }

void SupabaseClient::decorate(HttpRequest &request) const {
  request.setHeader("apikey", anonKey_.toUtf8());
  // Read anew for each request, so a refreshed token is used without rebuilding the clients.
  request.setHeader("Authorization", "Bearer " + auth_->bearerToken().toUtf8());
  request.setHeader("X-Client-Info", "sarvel-cpp/2");
}

}  // namespace sarvel::platform::backend
