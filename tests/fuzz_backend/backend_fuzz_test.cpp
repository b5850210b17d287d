/*
 * Drives the shared local back end with random and systematically altered input and fails on a
 * missing answer or a status of 500 or more. The first test draws everything from one generator:
 * HTTP requests, then messages on open sockets, then socket handshakes, while a timer on the same
 * thread polls the health route. The second draws nothing at random; it expands a table of
 * well-formed function bodies into variants and sends them all under three identities. Both tests
 * work on the one back end from LocalBackend::shared(), so each begins with resetData() and then
 * creates the users and rows its last checks rely on.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QWebSocket>
#include <iostream>
#include <map>
#include <random>

#include "jwt.h"
#include "tools/local_backend/raw_http.h"
#include "tools/local_backend/realtime_socket.h"

// A bounded, seeded run of malformed requests and socket messages against a
// running local back end: every request gets an answer below 500, the health
// route answers within a second all the while, and the server is alive at
// the end.
namespace sarvel::test {
namespace {

constexpr int kFuzzRequests = 2500;
// Split evenly over the six socket rounds below, 250 messages each; a total that six does not
// divide would send fewer than this number.
constexpr int kFuzzSocketMessages = 1500;
constexpr qint64 kFuzzHealthLimitMs = 1000;

// Each method draws from the same rng_, so adding, removing or reordering a draw changes
// everything generated after it. The standard fixes the output of mt19937 but leaves the
// distribution's mapping to the library, so a seed need not give the same input with another
// standard library.
class BackendFuzzGen {
 public:
  explicit BackendFuzzGen(quint32 seed) : rng_(seed) {}
  // Gives 0 to n - 1. Zero is caught first because n - 1 would wrap to 4294967295 and the draw
  // would cover the whole 32-bit range.
  quint32 pick(quint32 n) { return n == 0 ? 0 : std::uniform_int_distribution<quint32>(0, n - 1)(rng_); }
  // N is deduced from the array, so a braced list at the call works as well as a named table. The
  // returned pointer outlives such a temporary list because the entries are string literals.
  template <size_t N>
  const char *oneOf(const char *const (&items)[N]) { return items[pick(N)]; }

  // A JSON-ish value: often well formed, of any type; sometimes broken.
  std::string value(int depth = 0) {
    static const char *const keys[] = {"email", "password", "phone", "refresh_token", "data", "id", "parish_id", "notes",
                                       "table", "recordId", "patch", "code", "challenge_id", "factor_type", "nonce",
                                       "expiresIn", "prefixes", "auth_code", "code_verifier", "topic", "event", "payload",
                                       "ref", "join_ref", "config", "access_token", "private", "postgres_changes",
                                       "broadcast", "presence", "self", "key", "filter", "p_table", "p_id", "seconds",
                                       "action", "metadata", "role", "name", "user_id", "parishId", "to", "subject",
                                       "body", "createdAt", "session_id", "content", "incident_id", "diocese", "parish_ids"};
    // Ends the recursion: up to depth 3 the draw is 0 to 9, where 7 makes an array and 8 and 9 an
    // object, but from depth 4 on it is 0 to 6, which holds only the cases that do not call
    // value() again.
    switch (pick(depth > 3 ? 7 : 10)) {
      case 0: return std::to_string(int(pick(200000)) - 100000);
      case 1: return "\"" + text() + "\"";
      case 2: return pick(2) ? "true" : "false";
      case 3: return "null";
      // Literals at the edges of the format: a number too large for a double, negative zero, one
      // more than the largest signed 64-bit integer, an escaped NUL and half of a surrogate pair.
      case 4: return oneOf({"1e999", "-0", "1.5", "9223372036854775808", "\"\\u0000\"", "\"\\ud800\"", "\"\""});
      // The case that is broken by construction: brackets and a quote are opened and not closed,
      // as in [[{"pa. Placed inside an array or object it breaks the whole document around it.
      case 5: return std::string(pick(4), '[') + std::string(pick(3), '{') + "\"" + text();
      case 6: return "\"" + std::string(pick(300), 'x') + "\"";
      case 7: return "[" + value(depth + 1) + "," + value(depth + 1) + "]";
      default: {
        std::string o = "{";
        const int n = int(pick(5));
        // Keys are drawn with repetition, so one object can carry the same key twice. The comma
        // goes before each member but the first, which keeps the object's own syntax valid.
        for (int i = 0; i < n; ++i) o += std::string(i ? "," : "") + "\"" + oneOf(keys) + "\":" + value(depth + 1);
        return o + "}";
      }
    }
  }
  // Joins zero to three words. The escapes are already in JSON form (a backslash followed by a
  // quote, for example), so the result can stand between quotes without ending the string early;
  // an unescaped quote or lone backslash added here would break that.
  std::string text() {
    static const char *const words[] = {"a", "pa", "b1", "x@example.org", "Haslo-123", "\\u0000", "\\\"", "*", "%", "(",
                                        ")", ",", "'", ";--", "realtime:x", "parish_pa_sync_broadcast", "doc:baptisms:b1",
                                        "phx_join", "broadcast", "heartbeat", "phoenix", "eq.", "in.(a,b)", "\\\\", " ",
                                        "zażółć", "logos/pa/x.png", "create-account", "get-overview", "resolve-incident",
                                        "assign-parishes-to-diocese", "editor"};
    std::string t;
    const int n = int(pick(4));
    for (int i = 0; i < n; ++i) t += oneOf(words);
    return t;
  }
  // A query string of the REST dialect's pieces.
  QString query() {
    // The percent sequences are already encoded and go into the query as they stand, so %00,
    // %0D%0A and the incomplete UTF-8 byte %FF are left for the server to decode. Up to 13 pieces
    // are joined without regard to grammar.
    static const char *const parts[] = {"id", "notes", "parish_id", "eq.", "neq.", "in.(", ")", "(", ",", "%22", "%5C", "not.",
                                        "or=(", "and(", "is.null", "is.x", "like.*", "select=", "order=", "limit=", "&", "=",
                                        "campaign_milestones(", "fundraising_campaigns(", ":", "::text", "::x", "!inner",
                                        "%00", "%0D%0A", "offset=-1", "columns=", "on_conflict=", "*", ".desc", ".nullsfirst",
                                        "%2B", "+", "grant_type=", "password", "refresh_token", "pkce", "scope=", "global",
                                        "provider=", "code_challenge=", "redirect_to=", "%FF", "apikey="};
    QString q;
    const int n = int(pick(14));
    for (int p = 0; p < n; ++p) q += QString::fromUtf8(oneOf(parts));
    return q;
  }
  QString path() {
    static const char *const paths[] = {
        "/rest/v1/baptisms", "/rest/v1/fundraising_campaigns", "/rest/v1/parish_configurations", "/rest/v1/no_such",
        "/rest/v1/rpc/existing_parish", "/rest/v1/rpc/acquire_lock", "/rest/v1/rpc/nothing", "/rest/v1/baptisms/x",
        "/auth/v1/signup", "/auth/v1/token", "/auth/v1/logout", "/auth/v1/user", "/auth/v1/recover", "/auth/v1/settings",
        "/auth/v1/authorize", "/auth/v1/reauthenticate", "/auth/v1/factors", "/auth/v1/factors/x/verify",
        "/auth/v1/factors/00000000-0000-0000-0000-000000000000/challenge", "/functions/v1/acquireLock",
        "/functions/v1/applyPatch", "/functions/v1/mfaRecover", "/functions/v1/provision_user_db",
        "/functions/v1/refreshLock", "/functions/v1/releaseLock", "/functions/v1/sendIntentionConfirmation",
        "/functions/v1/admin-tenant-backup", "/functions/v1/send_support_email", "/functions/v1/agent-session-start",
        "/functions/v1/agent-message", "/functions/v1/agent-clear-history", "/functions/v1/outgoingEmailStatus",
        "/functions/v1/unknown", "/realtime/v1/websocket", "/_test/clear", "/_test/fail", "/nowhere", "/rest/v1/",
        "/storage/v1/object/parish-assets/logos/pa/x.png", "/storage/v1/object/sign/parish-assets/logos/pa/x.png",
        "/storage/v1/object/list/parish-assets", "/storage/v1/object/parish-assets", "/storage/v1/bucket",
        "/storage/v1/object/sarvel-backups/pa/backup.sarvelbak", "/storage/v1/object/list/sarvel-backups",
        "/storage/v1/object/sign/sarvel-backups/pa/backup.sarvelbak", "/storage/v1/object/../x", "/storage/v1/object/nobucket/x"};
    // Half of the time one of the back end's own tables or procedures.
    if (!routes_.isEmpty() && pick(2)) return routes_[int(pick(quint32(routes_.size())))];
    return QString::fromUtf8(oneOf(paths));
  }
  // Every table and procedure that the REST interface serves.
  void addRoutes(const QStringList &routes) { routes_ = routes; }
  // No HEAD: the test client, sending it as a custom verb, waits for a body.
  QByteArray method() { return oneOf({"GET", "POST", "POST", "PATCH", "DELETE", "PUT", "OPTIONS"}); }
  // A token of any shape: garbage, a header or claims of the wrong types,
  // signed with the real secret or not.
  QByteArray key(const QString &anon, const QString &user) {
    static const char *const headers[] = {R"({"alg":"HS256"})", R"({"alg":5})", R"({"alg":null})", R"({"alg":["HS256"]})",
                                          R"([1])", R"({})", "not json"};
    static const char *const claims[] = {R"({"role":"anon"})", R"({"role":5})", R"({"role":"authenticated","sub":[1]})",
                                         R"({"role":"authenticated","session_id":{"a":1}})", R"({"exp":"soon"})",
                                         R"({"role":"service_role","exp":1})", R"("x")", R"({"role":"postgres"})"};
    // Cases 4 and 5 both fall to the default, so a third of the keys are forged tokens, and half
    // of those carry a valid signature. The valid ones matter because a signature check would
    // otherwise turn away the wrongly typed claims before they are read.
    switch (pick(6)) {
      case 0: return anon.toLatin1();
      case 1: return user.toLatin1();
      case 2: return QByteArray::fromStdString(text());
      case 3: return {};
      default: {
        // A JWT is signed over the encoded header and claims joined by a dot, so the HMAC must be
        // taken over exactly this text and not over the raw JSON.
        const QByteArray input = local_backend::jwt::base64Url(oneOf(headers)) + '.' + local_backend::jwt::base64Url(oneOf(claims));
        const QByteArray signature = pick(2) ? local_backend::jwt::hmacSha256(LocalBackend::shared().jwtSecret().toUtf8(), input)
                                             : QByteArray("sig");
        return input + '.' + local_backend::jwt::base64Url(signature);
      }
    }
  }

 private:
  std::mt19937 rng_;
  QStringList routes_;
};

// Asks the health route every 100 ms on a connection of its own and keeps
// the slowest answer; one still unanswered counts with its age.
class HealthWatch {
 public:
  HealthWatch() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { probe(); });
    // The timer fires only while this thread processes events. Code that blocks without doing so
    // delays the probes and the handling of their answers, and the measured time grows with it.
    timer_.start(100);
  }
  // The age of a pending request is added here because the last tick may be up to 100 ms old, and
  // a request that hangs would otherwise be missing from the result.
  qint64 slowest() const { return std::max(slowest_, pending_ ? clock_.elapsed() : 0); }
  int failures = 0;
  int probes = 0;

 private:
  void probe() {
    // At most one request is in flight, which is why a single clock is enough. If an answer takes
    // 250 ms, the ticks at 100 and 200 ms only raise the maximum, the finished handler records
    // 250, and the next tick asks again.
    if (pending_) {
      slowest_ = std::max(slowest_, clock_.elapsed());
      return;
    }
    QNetworkRequest request(QUrl(LocalBackend::shared().url() + QStringLiteral("/api/health")));
    // A stalled request is aborted after five seconds. It then finishes without a status code,
    // which reads as 0 below and counts as a failure, and polling can go on.
    request.setTransferTimeout(5000);
    pending_ = manager_.get(request);
    clock_.start();
    ++probes;
    QObject::connect(pending_, &QNetworkReply::finished, pending_, [this, reply = pending_] {
      slowest_ = std::max(slowest_, clock_.elapsed());
      if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) ++failures;
      // The reply is emitting the signal being handled, so it must not be deleted directly here;
      // deleteLater() waits until control is back in the event loop.
      reply->deleteLater();
      pending_ = nullptr;
    });
  }
  QNetworkAccessManager manager_;
  QTimer timer_;
  QElapsedTimer clock_;
  QNetworkReply *pending_ = nullptr;
  qint64 slowest_ = 0;
};

TEST(BackendFuzz, MalformedRequestsAndMessagesGetAnswersBelow500AndHealthStaysQuick) {
  auto &backend = LocalBackend::shared();
  backend.resetData();
  const QString user = userWithParish(QStringLiteral("fuzz@example.org"), QStringLiteral("pa"));
  // This row is the reference for the last check of the test, so a failure to store it ends the
  // test at once.
  ASSERT_EQ(RawHttp(user).post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "b1"}, {"parish_id", "pa"}}).status, 201);
  BackendFuzzGen gen(3701);
  QStringList routes;
  // Lists the tables, views and partitioned tables of the public schema and the functions a
  // signed-in user may execute. UNION drops the duplicate names of overloaded functions, and the
  // ordering keeps the list stable, since the generator picks routes by index.
  for (const auto &row : backend.sql(QStringLiteral(
           "SELECT '/rest/v1/' || c.relname AS path FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
           "WHERE n.nspname = 'public' AND c.relkind IN ('r', 'v', 'p') "
           "UNION SELECT DISTINCT '/rest/v1/rpc/' || p.proname FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
           "WHERE n.nspname = 'public' AND has_function_privilege('authenticated', p.oid, 'EXECUTE') ORDER BY 1")))
    routes.append(QString::fromStdString(row["path"].get<std::string>()));
  // Without this check a catalogue query that found little would leave the run passing while it
  // covered only a few real routes.
  ASSERT_GT(routes.size(), 50);
  gen.addRoutes(routes);
  // Created after the setup, so only the fuzz run itself is measured.
  HealthWatch health;
  QElapsedTimer clock;
  clock.start();

  std::map<int, int> statuses;
  int serverErrors = 0;
  for (int i = 0; i < kFuzzRequests; ++i) {
    // Clients send the anon key as the API key; the bearer varies more.
    const QByteArray apikey = gen.pick(5) ? backend.anonKey().toLatin1() : gen.key(backend.anonKey(), user);
    // Half of the requests draw no bearer, and a drawn key can be empty too; in both cases the
    // Authorization header is left out rather than sent with an empty token.
    const QByteArray bearer = gen.pick(2) ? gen.key(backend.anonKey(), user) : QByteArray();
    QList<QPair<QByteArray, QByteArray>> headers;
    const auto header = [&headers](const char *name, const QByteArray &value) { headers.append(qMakePair(QByteArray(name), value)); };
    if (!bearer.isEmpty()) header("Authorization", "Bearer " + bearer);
    if (gen.pick(4) == 0)
      header("Prefer", gen.oneOf({"return=representation", "count=exact", "resolution=merge-duplicates", "missing=default",
                                  "return=x,count=y"}));
    // Covers a normal range, a reversed one, two that hold no numbers and one whose start does not
    // fit in 64 bits.
    if (gen.pick(6) == 0) header("Range", gen.oneOf({"0-1", "5-2", "x-y", "-", "999999999999999999999-1"}));
    if (gen.pick(6) == 0) header("Accept", "application/vnd.pgrst.object+json");
    const QByteArray method = gen.method();
    const QString path = gen.path() + (gen.pick(3) ? QStringLiteral("?") + gen.query() : QString());
    const QByteArray body = gen.pick(4) ? QByteArray::fromStdString(gen.value()) : QByteArray();
    RawHttp http(QString(), apikey.isEmpty() ? QStringLiteral("-") : QString::fromLatin1(apikey));
    const RawReply r = http.send(method, path, body, headers);
    ++statuses[r.status];
    // Status 0 is treated as no answer at all and fails like a 5xx. Refusals in the 4xx range are
    // expected here and only appear in the printed tally.
    if (r.status == 0 || r.status >= 500) {
      ++serverErrors;
      ADD_FAILURE() << method.toStdString() << ' ' << path.toStdString() << " body " << body.left(200).toStdString() << " -> "
                    << r.status << ' ' << r.body.left(300).toStdString();
      // ADD_FAILURE() does not stop the test, so the loop ends itself at the eleventh error; a
      // back end that has gone down would otherwise fill the log with one failure per remaining
      // request.
      if (serverErrors > 10) break;
    }
    // The guards reset the throttles now and then, so that the run keeps
    // reaching the routes behind them.
    if (i % 500 == 499) backend.clearFaults();
  }

  // The run may have signed the user out: a new session for what follows.
  const QString fresh = QString::fromStdString(signIn(QStringLiteral("fuzz@example.org"), QStringLiteral("secret-pass"))["access_token"].get<std::string>());
  int socketMessages = 0;
  for (int round = 0; round < 6 && socketMessages < kFuzzSocketMessages; ++round) {
    // The protocol flag alternates by round while the join below happens in rounds 0 and 3, so
    // each setting of the flag gets one joined socket and two that never joined.
    const bool v2 = round % 2 == 1;
    Socket socket(v2);
    if (round % 3 == 0) socket.join(QStringLiteral("realtime:fuzz"), Json::object(), fresh);
    for (int i = 0; i < kFuzzSocketMessages / 6; ++i, ++socketMessages) {
      switch (gen.pick(4)) {
        case 0: {
          // Half of the frames start with the byte 3 and the rest with a random byte. Six bytes
          // from 0 to 11 follow, small enough that any of them read as a length often fits within
          // the text appended after them.
          QByteArray frame(1, char(gen.pick(2) ? 3 : gen.pick(256)));
          for (int b = 0; b < 6; ++b) frame.append(char(gen.pick(12)));
          frame.append(QByteArray::fromStdString(gen.text() + gen.value()));
          socket.sendBinary(frame);
          break;
        }
        case 1:
          // Keeps the five-element array shape of Phoenix messages, with a real topic in third
          // place, so the random parts are met as join reference, reference, event and payload and
          // not just as a malformed message.
          socket.sendRaw(QString::fromStdString("[" + gen.value() + "," + gen.value() + ",\"realtime:fuzz\"," + gen.value() + "," +
                                                gen.value() + "]"));
          break;
        default: socket.sendRaw(QString::fromStdString(gen.value())); break;
      }
      // Qt writes to the socket and fires timers from the event loop, so without these turns the
      // messages would pile up and the health probes would stop for the whole round.
      if (i % 50 == 0) QCoreApplication::processEvents();
    }
    socket.send(QStringLiteral("phoenix"), QStringLiteral("heartbeat"), Json::object());
    // After the random messages a proper heartbeat shows whether the server still speaks on this
    // socket. If no reply comes within ten seconds, any other message already received is accepted
    // as a sign of life.
    EXPECT_TRUE(socket.next(QStringLiteral("phx_reply"), 10000) || !socket.messages.empty()) << "round " << round;
  }
  // Sockets opened with keys of every shape.
  for (int i = 0; i < 30; ++i) {
    QWebSocket ws;
    QUrl url(backend.url());
    url.setScheme(QStringLiteral("ws"));
    url.setPath(QStringLiteral("/realtime/v1/websocket"));
    // A key may be free text containing an ampersand or a percent sign, so it is percent-encoded
    // to stay one value and leave the version parameter intact.
    url.setQuery(QStringLiteral("apikey=") + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(gen.key(backend.anonKey(), user)))) +
                 QStringLiteral("&vsn=") + QString::fromLatin1(gen.oneOf({"1.0.0", "2.0.0", "3", ""})));
    ws.open(url);
    // A refused handshake is as good an outcome as an accepted one, so the wait ends on either
    // state. The two-second limit keeps 30 silent handshakes to about a minute.
    processEventsUntil([&] { return ws.state() == QAbstractSocket::ConnectedState || ws.state() == QAbstractSocket::UnconnectedState; },
                       2000);
    ws.sendTextMessage(QString::fromStdString(gen.value()));
    ws.close();
  }
  // The condition is never true, so this runs events for the full 300 ms and gives closing sockets
  // and a pending health request time to finish.
  processEventsUntil([&] { return false; }, 300);

  std::cout << "backend fuzz: " << kFuzzRequests << " requests, " << socketMessages << " socket messages in " << clock.elapsed()
            << " ms; statuses";
  for (const auto &[status, count] : statuses) std::cout << ' ' << status << ':' << count;
  std::cout << "; slowest health " << health.slowest() << " ms of " << health.probes << "\n";
  EXPECT_EQ(serverErrors, 0);
  // Guards the two checks that follow: with no probes sent there would be no failures and a
  // slowest time of 0, and both would pass without having measured anything.
  EXPECT_GT(health.probes, 10);
  EXPECT_EQ(health.failures, 0);
  EXPECT_LT(health.slowest(), kFuzzHealthLimitMs);
  EXPECT_EQ(RawHttp().get(QStringLiteral("/api/health")).status, 200);
  // Exactly the row stored at the start must be visible to the new session, so a row lost, added
  // or given another id during the run fails here.
  EXPECT_EQ(RawHttp(fresh).get(QStringLiteral("/rest/v1/baptisms?select=id")).json(), Json::parse(R"([{"id":"b1"}])"));
}

// Members of every JSON type in place of each member of a well-formed body of
// every server function (and bodies that are no object at all), sent by the
// office of another parish, by an operator and with the anonymous key. Every
// request is answered below 500, and what the office sent changed nothing of
// the data an operator's actions change.
struct FunctionBody {
  // The last segment of the function's path. It is not unique in the table: a function with
  // several actions has one entry for each.
  const char *function;
  Json body;
};

// Folds the watched data into one row that can be compared as a whole. The lists are ordered
// inside string_agg because their order is otherwise unspecified, and coalesce keeps a parish
// without a diocese in the list, since joining text with NULL gives NULL and string_agg skips it.
Json functionFuzzState() {
  return LocalBackend::shared().sql(QStringLiteral(
      "SELECT (SELECT count(*) FROM auth.users) AS users, (SELECT count(*) FROM parish_daily_backups) AS backups, "
      "(SELECT string_agg(user_id || ':' || parish_id || ':' || permission_level, ',' ORDER BY user_id, parish_id) "
      "   FROM user_parish_permissions) AS grants, "
      "(SELECT string_agg(id || ':' || coalesce(diocese, ''), ',' ORDER BY id) FROM parish_configurations) AS parishes, "
      "(SELECT count(*) FROM system_incidents WHERE resolved) AS resolved"));
}

TEST(BackendFuzz, EveryFunctionTakesMembersOfEveryTypeWithoutAServerError) {
  auto &backend = LocalBackend::shared();
  backend.resetData();
  // This user belongs to 'pa' while the bodies that change data name 'pb', which makes every such
  // request a reach into another parish.
  const QString office = userWithParish(QStringLiteral("office@example.org"), QStringLiteral("pa"));
  const QString officeId = QString::fromStdString(backend.sql(QStringLiteral(
      "SELECT id::text AS id FROM auth.users WHERE email = 'office@example.org'"))[0]["id"].get<std::string>());
  backend.sql(QStringLiteral("INSERT INTO public.parish_configurations (id, name) VALUES ('pb', 'Parafia B') ON CONFLICT DO NOTHING"));
  backend.sql(QStringLiteral("INSERT INTO public.system_incidents (parish_id, severity, title) VALUES ('pb', 'info', 'x')"));
  const QString operatorId = backend.createUser(QStringLiteral("op@sarvel.example"), QStringLiteral("secret-pass"));
  backend.sql(QStringLiteral("INSERT INTO public.operators (user_id) VALUES ('%1')").arg(operatorId));
  const QString operatorToken = aal2Token(QStringLiteral("op@sarvel.example"));
  // Read before the table is built because the incident's id is part of one body; with a made-up
  // id the operator's request could not resolve anything.
  const QString incident = QString::fromStdString(
      backend.sql(QStringLiteral("SELECT id::text AS id FROM system_incidents LIMIT 1"))[0]["id"].get<std::string>());

  // A braced list becomes a JSON object only when each element is a pair starting with a string,
  // so {"pb"} is an array of one parish id. Every entry must be valid for an operator or the
  // office, because each variant changes just one member of it.
  const std::vector<FunctionBody> bodies = {
      {"acquireLock", {{"table", "baptisms"}, {"recordId", "b1"}}},
      {"refreshLock", {{"table", "baptisms"}, {"recordId", "b1"}}},
      {"releaseLock", {{"table", "baptisms"}, {"recordId", "b1"}}},
      {"applyPatch", {{"table", "baptisms"}, {"recordId", "b1"}, {"patch", {{"notes", "x"}}}}},
      {"provision_user_db", {{"user_id", officeId.toStdString()}}},
      {"sendIntentionConfirmation",
       {{"parishId", "pb"}, {"intentionId", "i1"}, {"to", "a@example.org"}, {"subject", "s"}, {"body", "b"}}},
      {"mfaRecover", {{"code", "ABCD-EFGH"}}},
      {"admin-tenant-backup",
       {{"action", "create-account"}, {"email", "made@example.org"}, {"password", "Haslo-1234"}, {"role", "pastor"},
        {"name", "Nowe Konto"}, {"metadata", {{"parish_id", "pb"}, {"diocese", "Diecezja"}}}}},
      {"admin-tenant-backup", {{"action", "assign-parishes-to-diocese"}, {"diocese", "Diecezja"}, {"parish_ids", {"pb"}}}},
      {"admin-tenant-backup", {{"action", "resolve-incident"}, {"incident_id", incident.toStdString()}}},
      {"admin-tenant-backup", {{"action", "get-parish-backups"}, {"parish_id", "pb"}}},
      {"send_support_email", {{"subject", "s"}, {"createdAt", "2026-01-01T00:00:00Z"}}},
      {"agent-session-start", Json::object()},
      {"agent-message", {{"session_id", "s1"}, {"content", "Ile intencji?"}, {"language", "pl"}}},
      {"agent-clear-history", Json::object()},
      {"outgoingEmailStatus", {{"id", "00000000-0000-0000-0000-000000000000"}}},
  };
  // The string with a NUL is built with its length, as a plain literal would end at the NUL. The
  // 20000-letter string is repeated in the diocese check at the end of the test, so the two
  // lengths must change together.
  const std::vector<Json> shapes = {nullptr, true, 0, -1.5, 1e300, "", std::string("a\0b", 3), std::string(20000, 'x'),
                                    Json::array(), Json::array({1, "a", nullptr}), Json::object(),
                                    Json{{"a", Json{{"b", Json::array()}}}}};
  // Sent as raw bytes and not through the JSON writer, since several of them are not valid JSON.
  // The last nests arrays 100 deep.
  const std::vector<QByteArray> wholeBodies = {"", "null", "[]", "5", "\"x\"", "{", "[{}]", "{\"action\":",
                                               QByteArray(100, '[') + QByteArray(100, ']')};
  // Each body, and each member (a nested object's members too) missing or of every shape.
  std::vector<Json> variants;
  // Runs parallel to the variants: entry i names the function that variant i goes to, so each push
  // to one list needs a push to the other.
  std::vector<const char *> functions;
  for (const auto &[function, body] : bodies) {
    variants.push_back(body);
    functions.push_back(function);
    // For a body with two plain members this gives 1 + 2 * (1 + 12) = 27 variants. The loop reads
    // the table's body and alters copies, because changing the object being iterated would
    // invalidate the iteration.
    for (const auto &[key, value] : body.items()) {
      Json without = body;
      without.erase(key);
      variants.push_back(without);
      functions.push_back(function);
      for (const Json &shape : shapes) {
        Json changed = body;
        changed[key] = shape;
        variants.push_back(changed);
        functions.push_back(function);
      }
      // Only object members are opened, and only one level down. The patch of applyPatch, with its
      // single member, adds 12 shapes and one removal to that body's 40 variants.
      if (!value.is_object()) continue;
      for (const auto &[inner, _] : value.items()) {
        for (const Json &shape : shapes) {
          Json changed = body;
          changed[key][inner] = shape;
          variants.push_back(changed);
          functions.push_back(function);
        }
        Json without = body;
        without[key].erase(inner);
        variants.push_back(without);
        functions.push_back(function);
      }
    }
  }

  int requests = 0;
  int serverErrors = 0;
  const auto run = [&](const QString &token) {
    RawHttp http(token);
    const auto check = [&](const char *function, const QByteArray &body) {
      const RawReply r = http.send("POST", QStringLiteral("/functions/v1/") + QLatin1String(function), body);
      ++requests;
      if (r.status == 0 || r.status >= 500) {
        ++serverErrors;
        ADD_FAILURE() << function << " body " << body.left(200).toStdString() << " -> " << r.status << ' '
                      << r.body.left(300).toStdString();
      }
    };
    // The error count is shared by all three runs, so once more than ten errors are seen the
    // remaining variants are skipped in the later runs too.
    for (std::size_t i = 0; i < variants.size() && serverErrors <= 10; ++i) check(functions[i], json::dumpUtf8(variants[i]));
    for (const auto &[function, _] : bodies)
      for (const QByteArray &body : wholeBodies) check(function, body);
    // Leaves the next identity to start with the throttles reset, so its requests reach the
    // functions and are not answered by limits this run used up.
    backend.clearFaults();
  };
  // Taken after the last setup statement; anything inserted later would look like a change made by
  // the requests.
  const Json before = functionFuzzState();
  run(office);
  run(QString());
  EXPECT_EQ(functionFuzzState(), before) << "the office of another parish or the anonymous key changed operators' data";
  // Runs after the comparison because an operator's requests are meant to change this data. Many
  // variants repeat the same e-mail address, so the count of exactly 1 below also shows that no
  // second account was made for it.
  run(operatorToken);
  // The operator's well-formed bodies did reach their actions.
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT count(*) AS n FROM auth.users WHERE email = 'made@example.org'"))[0]["n"], 1);
  // Only members given as text were stored as text; no other shape's JSON text.
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT count(*) AS n FROM parish_configurations WHERE diocese IS NOT NULL "
                                       "AND diocese NOT IN ('Diecezja', repeat('x', 20000))"))[0]["n"], 0);
  // One incident was inserted and its own id was sent, so the count shows that the operator's
  // request took effect.
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT count(*) AS n FROM system_incidents WHERE resolved"))[0]["n"], 1);

  std::cout << "function fuzz: " << requests << " requests over " << bodies.size() << " bodies\n";
  EXPECT_EQ(serverErrors, 0);
  EXPECT_EQ(RawHttp().get(QStringLiteral("/api/health")).status, 200);
}

}  // namespace
}  // namespace sarvel::test
