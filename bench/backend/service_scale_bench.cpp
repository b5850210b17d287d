// One parish's desk at a service of hundreds of parishes against the same
// parish alone in a database. Two local back ends: the service (by default
// 500 parishes, 1,000 users, 50,000 sessions, 2,000,000 baptisms, 500,000
// marriages and 1,000,000 intentions, the rows of all parishes interleaved in
// time) and the desk's parish alone with the same rows of its own. The desk
// makes every request of a sync round in both, turn about: the session check,
// the check that its parish exists, its memberships and own configuration,
// a pushed chunk of edits and one of new rows, deletion marks, the pull of
// every synchronised table since the round began, the parish rows and the
// configurations, and a first pull of its baptisms page by page. Prints the
// median of each in both and their ratio; exits 1 when one is above 1.5.
// Before them, the statements behind the requests whose cost the row rules
// decide (the live-session check among them) are timed inside PostgreSQL,
// with their plans, where the client's own costs do not cover them.
//
//   bench_service_scale [--parishes N] [--scale F] [--sessions N] [--rounds N] [--shared-buffers SIZE]
//                       [--random-page-cost X]
//
// --scale multiplies the register rows (0.1 for a quick look). Both clusters
// get the same shared_buffers (1GB by default), so that the service's working
// set stays in memory as it does on a hosted project, and the same
// random_page_cost when one is given (PostgreSQL's 4 otherwise; SSD-backed
// hosts often plan with 1.1).

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "core/sync/sync_tables.h"
#include "platform/backend/supabase_client.h"
#include "support/local_backend_fixture.h"

using namespace sarvel;

namespace {

// The sessions are a total, shared out over two users a parish: 50,000 over 1,000 users gives each
// 50. The scale multiplies only baptisms, marriages and intentions.
struct Settings {
  int parishes = 500;
  double scale = 1.0;
  int sessions = 50000;
  int rounds = 21;
  QString sharedBuffers = QStringLiteral("1GB");
  double randomPageCost = 0;  // 0: the server's own
};

// Blocks the caller until the coroutine ends while Qt events go on being handled, so it needs the
// QCoreApplication that main creates first. This lets each request be timed as a plain call.
template <typename T>
T run(QCoro::Task<T> &&task) {
  return QCoro::waitFor(std::move(task));
}

QCoro::Task<QString> benchDevice() { co_return QStringLiteral("bench-desk"); }

constexpr char kDeskEmail[] = "desk@bench.example";
constexpr char kDeskPassword[] = "bench password 1";

// The rows of every parish, or of the desk's parish only. Triggers are off
// while seeding, so that the rows keep their own times, spread over years and
// interleaved across parishes as a service's rows are.
constexpr char kSeed[] = R"sql(
SET LOCAL session_replication_role = replica;
INSERT INTO public.parishes (id, name, city, created_at, updated_at)
  SELECT 'parish-' || p, 'Parafia ' || p, 'Miasto ' || p, timestamptz '2020-06-01' + make_interval(hours => p),
         timestamptz '2020-07-01' + make_interval(hours => p)
  FROM generate_series(1, :parishes) p WHERE :keep_parish;
INSERT INTO auth.users (id, email, encrypted_password, email_confirmed_at)
  SELECT md5('user-' || p || '-' || r)::uuid, 'u' || p || '-' || r || '@bench.example', 'x', now()
  FROM generate_series(1, :parishes) p, generate_series(1, 2) r WHERE :keep_parish AND NOT (p = :desk AND r = 1);
INSERT INTO public.user_parish_permissions (user_id, parish_id, permission_level)
  SELECT md5('user-' || p || '-' || r)::uuid::text, 'parish-' || p, CASE r WHEN 1 THEN 'owner' ELSE 'viewer' END
  FROM generate_series(1, :parishes) p, generate_series(1, 2) r WHERE :keep_parish AND NOT (p = :desk AND r = 1);
INSERT INTO auth.sessions (user_id, created_at)
  SELECT md5('user-' || p || '-' || r)::uuid, now() - make_interval(mins => s)
  FROM generate_series(1, :parishes) p, generate_series(1, 2) r, generate_series(1, :sessions_per_user) s
  WHERE :keep_parish AND NOT (p = :desk AND r = 1);
INSERT INTO public.parish_configurations (id, user_id, name, short_name, parish_code, diocese, deanery, address_street,
    address_city, address_postal_code, address_country, phone_number, email, website, modules_enabled_json,
    pdf_style_preference, created_at, updated_at)
  SELECT 'parish-' || p, CASE WHEN p = :desk THEN :desk_user ELSE md5('user-' || p || '-1')::uuid::text END,
         'Parafia pw. św. Wojciecha nr ' || p, 'Św. Wojciech ' || p, 'P' || lpad(p::text, 5, '0'), 'Diecezja Kielecka',
         'Dekanat ' || (p % 40), 'ul. Kościelna ' || p, 'Miasto ' || p, '25-' || lpad((p % 1000)::text, 3, '0'),
         'Polska', '+48 41 000 ' || lpad((p % 10000)::text, 4, '0'), 'parafia' || p || '@bench.example',
         'https://parafia' || p || '.bench.example', '{"intentions":true,"offerings":true,"families":true}', 'classic',
         timestamptz '2020-06-01' + make_interval(hours => p), timestamptz '2020-07-01' + make_interval(hours => p)
  FROM generate_series(1, :parishes) p WHERE :keep_parish;
INSERT INTO public.priests (id, parish_id, first_name, last_name, title, is_main, created_at, updated_at, revision)
  SELECT 'priest-' || p || '-' || n, 'parish-' || p, 'Jan', 'Kapłan ' || n, 'ks.', n = 1,
         timestamptz '2020-07-01' + make_interval(hours => p), timestamptz '2020-07-01' + make_interval(hours => p, mins => n), 1
  FROM generate_series(1, :parishes) p, generate_series(1, 3) n WHERE :keep_parish;
INSERT INTO public.intention_types (id, parish_id, name, created_at, updated_at, revision)
  SELECT 'itype-' || p || '-' || n, 'parish-' || p, 'Rodzaj ' || n,
         timestamptz '2020-07-01' + make_interval(hours => p), timestamptz '2020-07-01' + make_interval(hours => p, mins => n), 1
  FROM generate_series(1, :parishes) p, generate_series(1, 4) n WHERE :keep_parish;
INSERT INTO public.baptisms (id, parish_id, baptism_number, baptized_first_name, baptized_last_name, baptism_date,
    birth_date, birth_place, father_first_name, father_last_name, mother_first_name, mother_last_name,
    mother_maiden_name, godfather_first_name, godfather_last_name, godmother_first_name, godmother_last_name,
    place_of_baptism, minister, created_at, updated_at, revision)
  SELECT 'b-' || g, 'parish-' || (1 + g % :parishes), (1 + g / :parishes % 300) || '/' || (1990 + g % 35), 'Jan',
         'Kowalski ' || (g % 997), date '1990-01-01' + (g % 12000), date '1990-01-01' + (g % 12000) - 40, 'Kielce',
         'Piotr', 'Kowalski', 'Anna', 'Kowalska', 'Nowak', 'Marek', 'Wiśniewski', 'Ewa', 'Zielińska',
         'Kościół parafialny', 'ks. Jan Kapłan', ts, ts, 1
  FROM generate_series(1, :baptisms) g, LATERAL (SELECT timestamptz '2021-01-01' + make_interval(secs => g * 40) AS ts) t
  WHERE :keep_row;
INSERT INTO public.marriages (id, parish_id, certificate_number, husband_first_name, husband_last_name, husband_birth_date,
    wife_first_name, wife_last_name, wife_birth_date, marriage_date, date_of_marriage, place_of_marriage, minister,
    given_by, groom_witness, bride_witness, created_at, updated_at, revision)
  SELECT 'm-' || g, 'parish-' || (1 + g % :parishes), (1 + g / :parishes % 300) || '/' || (1990 + g % 35), 'Piotr',
         'Nowak ' || (g % 991), date '1970-01-01' + (g % 9000), 'Maria', 'Lis ' || (g % 983), date '1972-01-01' + (g % 9000),
         d, d, 'Kościół parafialny', 'ks. Jan Kapłan', 'ks. Jan Kapłan', 'Tomasz Wrona', 'Ewa Sowa', ts, ts, 1
  FROM generate_series(1, :marriages) g,
       LATERAL (SELECT timestamptz '2021-01-01' + make_interval(secs => g * 160) AS ts,
                       timestamptz '1995-01-01' + make_interval(days => g % 10000) AS d) t
  WHERE :keep_row;
INSERT INTO public.intentions (id, parish_id, intention_type_id, priest_id, intention_date, intention_date_time, time,
    intention_time, description, content, ordered_by, amount, is_paid, is_recorded, created_at, updated_at, revision)
  SELECT 'i-' || g, 'parish-' || (1 + g % :parishes), 'itype-' || (1 + g % :parishes) || '-1',
         'priest-' || (1 + g % :parishes) || '-1', d, d, '07:00', '07:00', 'Za śp. Jana ' || (g % 977),
         'Za śp. Jana ' || (g % 977), 'Rodzina', 50, true, true, ts, ts, 1
  FROM generate_series(1, :intentions) g,
       LATERAL (SELECT timestamptz '2021-01-01' + make_interval(secs => g * 80) AS ts,
                       timestamptz '2021-01-01' + make_interval(days => g % 1500, hours => 7) AS d) t
  WHERE :keep_row;
)sql";

// These are vacuumed and analysed one by one after the seed, so that the planner has row
// statistics for both databases before anything is timed. A table added to the seed belongs here
// too.
const QStringList kSeededTables = {QStringLiteral("parishes"),        QStringLiteral("parish_configurations"),
                                   QStringLiteral("user_parish_permissions"), QStringLiteral("priests"),
                                   QStringLiteral("intention_types"), QStringLiteral("baptisms"),
                                   QStringLiteral("marriages"),       QStringLiteral("intentions")};

// Members are destroyed in reverse order: the api goes before the client it holds a raw pointer
// to, and the client before its back end. Keep that order. Since all three are held by pointer,
// moving a Desk leaves their addresses as they were.
struct Desk {
  std::unique_ptr<test::LocalBackend> backend;
  std::unique_ptr<platform::backend::SupabaseClient> client;
  std::unique_ptr<SupabasePostgrestApi> api;
  QString userId;
  QString claims;     // of the desk's access token, as the server sets them
  QString sessionId;
};

// Makes an SQL string literal by doubling the single quotes: O'Neil becomes 'O''Neil'.
// Backslashes, which JSON text may hold, pass unchanged, which is right while
// standard_conforming_strings is on, as it is by default.
QString sqlText(const QString &text) {
  QString quoted = text;
  quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
  return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// Builds one of the two databases and signs the desk in. The alone flag only filters the generated
// rows and never renumbers them, so the desk's parish has the same ids, contents and row times in
// both. Only the desk's user id and session are each server's own.
Desk open(const Settings &s, bool alone, int desk, qint64 sessionsPerUser) {
  Desk d;
  d.backend = test::LocalBackend::startOwn({QStringLiteral("--pg-shared-buffers"), s.sharedBuffers});
  // The desk's user must exist before the seed runs, as the seed writes this id into the parish's
  // configuration. The seed leaves out user 1 of the desk's parish, whose place this account
  // takes.
  d.userId = d.backend->createUser(QString::fromLatin1(kDeskEmail), QString::fromLatin1(kDeskPassword));
  const QString deskParish = QStringLiteral("parish-%1").arg(desk);
  QString sql = QString::fromLatin1(kSeed);
  sql.replace(QStringLiteral(":keep_parish"), alone ? QStringLiteral("p = %1").arg(desk) : QStringLiteral("true"));
  // Rows are dealt to the parishes in turn by g modulo their number. With 500 parishes and desk
  // 167 the filter keeps g = 166, 666, 1166 and so on, which are the very rows the service gives
  // to that parish.
  sql.replace(QStringLiteral(":keep_row"),
              alone ? QStringLiteral("1 + g % %1 = %2").arg(s.parishes).arg(desk) : QStringLiteral("true"));
  sql.replace(QStringLiteral(":parishes"), QString::number(s.parishes));
  // This must come before the replacement of :desk, which is also the beginning of :desk_user and
  // would leave a number followed by _user in the script.
  sql.replace(QStringLiteral(":desk_user"), QStringLiteral("'%1'").arg(d.userId));
  sql.replace(QStringLiteral(":desk"), QString::number(desk));
  sql.replace(QStringLiteral(":sessions_per_user"), QString::number(sessionsPerUser));
  // The product is cut to a whole number. deskBaptisms repeats this sum to know which ids exist,
  // so the two must change together.
  sql.replace(QStringLiteral(":baptisms"), QString::number(qint64(2000000 * s.scale)));
  sql.replace(QStringLiteral(":marriages"), QString::number(qint64(500000 * s.scale)));
  sql.replace(QStringLiteral(":intentions"), QString::number(qint64(1000000 * s.scale)));
  // SET LOCAL at the head of the seed lasts only until its transaction ends, so the whole script
  // has to run as one transaction for the triggers to stay off.
  d.backend->sql(sql);
  // The seed wrote no permission row for the desk's user, so its right to the parish comes from
  // here.
  d.backend->grantParish(d.userId, deskParish);
  // PostgreSQL refuses VACUUM inside a transaction block, so each is sent by itself. It also sets
  // the visibility map, which index-only scans depend on.
  for (const QString &t : kSeededTables) d.backend->sql(QStringLiteral("VACUUM (ANALYZE) public.") + t);
  d.backend->sql(QStringLiteral("VACUUM (ANALYZE) auth.sessions"));
  d.backend->sql(QStringLiteral("VACUUM (ANALYZE) auth.users"));
  if (s.randomPageCost > 0) {
    // ALTER SYSTEM only writes the setting to the server's configuration; the reload after it puts
    // it into force. It cannot run in a transaction block either, hence two separate calls.
    d.backend->sql(QStringLiteral("ALTER SYSTEM SET random_page_cost = %1").arg(s.randomPageCost));
    d.backend->sql(QStringLiteral("SELECT pg_reload_conf()"));
  }

  platform::backend::SupabaseClientOptions options;
  // Without automatic refresh no token request falls among the timed ones, and the claims copied
  // below remain those of the token in use.
  options.autoRefreshToken = false;
  options.requestTimeoutMs = 120000;
  d.client = std::make_unique<platform::backend::SupabaseClient>(d.backend->url(), d.backend->anonKey(), options);
  run(d.client->auth().signInWithPassword(QString::fromLatin1(kDeskEmail), QString::fromLatin1(kDeskPassword)));
  d.api = std::make_unique<SupabasePostgrestApi>(d.client.get(), benchDevice, 120000);
  // A JWT is three parts joined by dots, and the middle one holds the claims as base64url without
  // padding. They are kept so that databaseMs can set them by hand, as its statements do not pass
  // through the API.
  const QList<QByteArray> parts = d.client->auth().currentSession()->accessToken.toLatin1().split('.');
  const auto claims = json::tryParse(QByteArray::fromBase64(parts.value(1), QByteArray::Base64UrlEncoding |
                                                                               QByteArray::OmitTrailingEquals));
  if (claims) {
    d.claims = QString::fromUtf8(json::dumpUtf8(*claims));
    d.sessionId = QString::fromStdString(claims->value("session_id", std::string()));
  }
  return d;
}

// The desk's baptism ids (the same in both databases), in the order generated.
QStringList deskBaptisms(const Settings &s, int desk) {
  QStringList ids;
  const qint64 total = qint64(2000000 * s.scale);
  // Parish number desk owns the g whose remainder is desk - 1. With the defaults that is 166, 666
  // and so on up to 1,999,666, or 4,000 ids. For desk 1 the first g is 0, which is skipped because
  // the seed counts from 1. Creation times rise with g, so the list runs from oldest to newest.
  for (qint64 g = desk - 1; g <= total; g += s.parishes)
    if (g >= 1) ids << QStringLiteral("b-%1").arg(g);
  return ids;
}

// Builds the same row for both databases from the same arguments, so neither gets more to write.
// The caller's n varies the number and the last name within a chunk, and each row has the same set
// of keys, which upsertStatement relies on.
Json baptismRow(const QString &id, const QString &parish, qint64 revision, int n) {
  return Json{{"id", id.toStdString()},
              {"parish_id", parish.toStdString()},
              {"baptism_number", QStringLiteral("%1/2026").arg(n).toStdString()},
              {"baptized_first_name", "Jan"},
              {"baptized_last_name", QStringLiteral("Poprawiony %1").arg(n).toStdString()},
              {"baptism_date", "2026-03-01T10:00:00.000Z"},
              {"birth_date", "2026-01-20T00:00:00.000Z"},
              {"birth_place", "Kielce"},
              {"father_first_name", "Piotr"},
              {"father_last_name", "Kowalski"},
              {"mother_first_name", "Anna"},
              {"mother_last_name", "Kowalska"},
              {"mother_maiden_name", "Nowak"},
              {"godfather_first_name", "Marek"},
              {"godfather_last_name", "Wiśniewski"},
              {"godmother_first_name", "Ewa"},
              {"godmother_last_name", "Zielińska"},
              {"place_of_baptism", "Kościół parafialny"},
              {"minister", "ks. Jan Kapłan"},
              {"is_deleted", false},
              {"revision", revision}};
}

// The plan's node types and index names, depth first.
void planNodes(const Json &node, QStringList &out) {
  if (!node.is_object()) return;
  QString name = QString::fromStdString(node.value("Node Type", std::string()));
  // An index is named beside its node, as in "Index Scan using some_index", so the printed plan
  // shows which index served the statement.
  if (node.contains("Index Name")) name += QStringLiteral(" using ") + QString::fromStdString(node["Index Name"].get<std::string>());
  out << name;
  if (node.contains("Plans"))
    for (const Json &child : node["Plans"]) planNodes(child, out);
}

// The database's own time of a statement (planning and execution, as EXPLAIN
// ANALYZE counts them, triggers included), under the desk's role and claims
// as the server runs it, in a transaction rolled back.
double databaseMs(Desk &d, const QString &statement, bool asDesk, QStringList *nodes = nullptr) {
  QString script = QStringLiteral("BEGIN; ");
  // The third argument of set_config, true, confines both settings to this transaction, so the
  // rollback also gives the connection its former role back. Statements not run as the desk keep
  // the role of the back end's own connection.
  if (asDesk)
    script += QStringLiteral("SELECT set_config('role', 'authenticated', true), set_config('request.jwt.claims', %1, true); ")
                  .arg(sqlText(d.claims));
  // EXPLAIN ANALYZE really executes the statement, so without the rollback an upsert timed once
  // would find its rows already stored the next time. TIMING OFF spares the clock readings at each
  // plan node, while the total execution time is still measured.
  script += QStringLiteral("EXPLAIN (ANALYZE, TIMING OFF, FORMAT JSON) ") + statement + QStringLiteral("; ROLLBACK;");
  // The script holds several statements, and the code counts on getting back the rows of EXPLAIN,
  // not those of the set_config before it.
  const Json rows = d.backend->sql(script);
  Json plan = rows.at(0).at("QUERY PLAN");
  // The plan may arrive as JSON or as text holding JSON; both end up as the array that EXPLAIN
  // gives, with one object for the statement.
  if (plan.is_string()) plan = json::tryParse(QString::fromStdString(plan.get<std::string>())).value_or(Json());
  const Json &top = plan.at(0);
  if (nodes) planNodes(top.at("Plan"), *nodes);
  return top.value("Planning Time", 0.0) + top.value("Execution Time", 0.0);
}

// Takes a copy, so sorting leaves the caller's samples in order. An even number of samples gives
// the mean of the middle two: 1, 2, 4 and 10 give 3. No samples give 0, which the callers turn
// into a ratio of 0.
double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Holds the counted samples of one label in milliseconds, one from each database per counted
// round. The number of requests stays 1 except for the paged first pull, which sets it from the
// rows it received.
struct Timing {
  std::vector<double> service, alone;
  int requests = 1;
};

bool parseArgs(const QStringList &args, Settings &s) {
  for (int i = 1; i < args.size(); ++i) {
    const QString a = args[i];
    // An option standing last has no value; it gets an empty one here and is refused below, as is
    // an unknown name or a number that does not parse.
    const QString v = i + 1 < args.size() ? args[i + 1] : QString();
    bool ok = true;
    if (a == QLatin1String("--parishes")) s.parishes = v.toInt(&ok);
    else if (a == QLatin1String("--scale")) s.scale = v.toDouble(&ok);
    else if (a == QLatin1String("--sessions")) s.sessions = v.toInt(&ok);
    else if (a == QLatin1String("--rounds")) s.rounds = v.toInt(&ok);
    else if (a == QLatin1String("--shared-buffers")) s.sharedBuffers = v;
    else if (a == QLatin1String("--random-page-cost")) s.randomPageCost = v.toDouble(&ok);
    else return false;
    if (!ok || v.isEmpty()) return false;
    ++i;
  }
  // At least two parishes are needed for the service to hold more than the desk's own. At least
  // two rounds are needed because the first request round is not counted, so a single one would
  // leave every median empty.
  return s.parishes >= 2 && s.scale > 0 && s.rounds >= 2 && s.sessions >= 0 && s.randomPageCost >= 0;
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  Settings s;
  if (!parseArgs(app.arguments(), s)) {
    std::fprintf(stderr, "usage: bench_service_scale [--parishes N] [--scale F] [--sessions N] [--rounds N] "
                         "[--shared-buffers SIZE] [--random-page-cost X]\n");
    return 2;
  }
  // A third of the way in: 500 parishes give desk 167. The smallest number allowed, 2, gives desk
  // 1, so the result is always a parish that the seed creates.
  const int desk = 1 + s.parishes / 3;
  const QString deskParish = QStringLiteral("parish-%1").arg(desk);
  // Whole-number division, with at least one session for each seeded user even when --sessions is
  // 0 or less than the number of users.
  const qint64 sessionsPerUser = std::max<qint64>(1, s.sessions / (2 * s.parishes));

  QElapsedTimer loading;
  loading.start();
  Desk service = open(s, false, desk, sessionsPerUser);
  const qint64 serviceLoadMs = loading.restart();
  // Both servers run side by side from here to the end, so the rounds can alternate between them
  // under the same conditions of the machine.
  Desk alone = open(s, true, desk, sessionsPerUser);
  const qint64 aloneLoadMs = loading.elapsed();
  const auto count = [](Desk &d, const QString &what) {
    return d.backend->sql(QStringLiteral("SELECT count(*) AS n FROM ") + what)[0]["n"].get<qint64>();
  };
  std::printf("service: %lld parishes, %lld users, %lld sessions, %lld baptisms, %lld marriages, %lld intentions (%.0f s)\n",
              qlonglong(count(service, "public.parishes")), qlonglong(count(service, "auth.users")),
              qlonglong(count(service, "auth.sessions")), qlonglong(count(service, "public.baptisms")),
              qlonglong(count(service, "public.marriages")), qlonglong(count(service, "public.intentions")),
              serviceLoadMs / 1000.0);
  std::printf("alone:   %lld parish, %lld users, %lld sessions, %lld baptisms, %lld marriages, %lld intentions (%.0f s)\n",
              qlonglong(count(alone, "public.parishes")), qlonglong(count(alone, "auth.users")),
              qlonglong(count(alone, "auth.sessions")), qlonglong(count(alone, "public.baptisms")),
              qlonglong(count(alone, "public.marriages")), qlonglong(count(alone, "public.intentions")),
              aloneLoadMs / 1000.0);
  std::printf("desk: %s, shared_buffers %s, random_page_cost %s, %d rounds (the first not counted)\n\n",
              qPrintable(deskParish), qPrintable(s.sharedBuffers),
              s.randomPageCost > 0 ? qPrintable(QString::number(s.randomPageCost)) : "4 (default)", s.rounds);
  // When the output goes to a pipe or a file it is buffered, and the sizes would otherwise not
  // appear until much later.
  std::fflush(stdout);

  const QStringList baptisms = deskBaptisms(s, desk);
  // Labels in the order first measured, for printing; the map alone would sort them by name.
  std::vector<QString> order;
  std::map<QString, Timing> timings;
  // Runs one request (or one call of several) on a desk and notes its time.
  const auto measure = [&](const QString &label, bool counted, Desk &d, bool isService, const std::function<void(Desk &)> &call) {
    // The label is noted before the call, and this order matters: the first pull writes into
    // timings under its own label, so a check made afterwards would find it there and never list
    // it.
    if (timings.find(label) == timings.end()) order.push_back(label);
    QElapsedTimer t;
    t.start();
    call(d);
    const double ms = t.nsecsElapsed() / 1e6;
    // The time covers the whole call, including building rows and reading the answer, and that
    // share is the same for both desks. Rounds not counted still create the entry but add no
    // sample.
    Timing &timing = timings[label];
    if (counted) (isService ? timing.service : timing.alone).push_back(ms);
  };

  QDateTime lastRoundStart;
  for (int round = 0; round < s.rounds; ++round) {
    const bool counted = round > 0;
    // One second of slack keeps rows stamped at the very start of the round within the pull. Rows
    // from the last second of the round before may come along too.
    const QDateTime roundStart = QDateTime::currentDateTimeUtc().addSecs(-1);
    lastRoundStart = roundStart;
    // The product is taken first, then the remainder. With 4,000 ids the chunks begin at 0, 100,
    // 200 and so on, wrapping at 3,800, so 100 ids always follow the start. Indexing counts on the
    // desk having at least 100 baptisms.
    const int editFrom = round * 100 % std::max(1, int(baptisms.size()) - 200);
    // Marks are taken from the end of the list backwards: 3,980 to 3,999 in round 0, then 3,960 to
    // 3,979. With the defaults they stop at 3,580, while the edits reach 2,099, so no row is both
    // edited and marked.
    const int markFrom = std::max(0, int(baptisms.size()) - 20 * (round + 1));
    // Turn about, so that neither database always goes first.
    std::vector<std::pair<Desk *, bool>> desks = {{&service, true}, {&alone, false}};
    // Only the pairs change places. The flag travels with its pointer, so each sample still lands
    // under the right database.
    if (round % 2) std::swap(desks[0], desks[1]);
    const auto each = [&](const QString &label, const std::function<void(Desk &)> &call) {
      for (auto &[d, isService] : desks) measure(label, counted, *d, isService, call);
    };

    // The steps from here on depend on their order: the pushes and deletion marks come before the
    // pulls, so that the pulls since the round began have this round's changes to fetch.
    each(QStringLiteral("parish exists (parishes by id)"), [&](Desk &d) {
      auto q = d.client->from(QStringLiteral("parishes"));
      q.select(QStringLiteral("id")).eq(QStringLiteral("id"), deskParish.toStdString()).limit(1);
      run(q.execute());
    });
    // The user id is taken from the desk being measured, because each server gave the account its
    // own.
    each(QStringLiteral("own memberships"), [](Desk &d) {
      auto q = d.client->from(QStringLiteral("user_parish_permissions"));
      q.select(QStringLiteral("parish_id")).eq(QStringLiteral("user_id"), d.userId.toStdString());
      run(q.execute());
    });
    each(QStringLiteral("own configuration"), [&](Desk &d) {
      auto q = d.client->from(QStringLiteral("parish_configurations"));
      q.select()
          .eq(QStringLiteral("user_id"), d.userId.toStdString())
          .in(QStringLiteral("id"), QStringList{deskParish})
          .eq(QStringLiteral("is_deleted"), false)
          .order(QStringLiteral("updated_at"), platform::backend::OrderOptions{false, std::nullopt})
          .limit(1);
      run(q.execute());
    });
    each(QStringLiteral("push: 100 edited baptisms"), [&](Desk &d) {
      std::vector<Json> rows;
      for (int i = 0; i < 100; ++i) rows.push_back(baptismRow(baptisms[editFrom + i], deskParish, 100 + round, i));
      // A chunk that is not wholly accepted is reported, but its time is still kept among the
      // samples.
      if (!run(d.api->upsert(QStringLiteral("baptisms"), std::move(rows))).complete()) std::fprintf(stderr, "edits refused\n");
    });
    // The round is part of the id, as in new-3-7, so these stay inserts in every round and never
    // meet the seeded ids, which begin with b-.
    each(QStringLiteral("push: 100 new baptisms"), [&](Desk &d) {
      std::vector<Json> rows;
      for (int i = 0; i < 100; ++i)
        rows.push_back(baptismRow(QStringLiteral("new-%1-%2").arg(round).arg(i), deskParish, 1, i));
      if (!run(d.api->upsert(QStringLiteral("baptisms"), std::move(rows))).complete()) std::fprintf(stderr, "new rows refused\n");
    });
    each(QStringLiteral("deletion marks: 20 baptisms"), [&](Desk &d) {
      run(d.api->deleteByIds(QStringLiteral("baptisms"), baptisms.mid(markFrom, 20)));
    });
    for (const QString &table : sync::syncedTablesInSchemaOrder()) {
      SelectOptions options;
      options.parishId = deskParish;
      options.isParishes = sync::isParishTable(table);
      options.updatedAfter = roundStart;
      const QString label = table == QLatin1String("parish_configurations")
                                ? QStringLiteral("pull parish_configurations (all readable)")
                                : QStringLiteral("pull %1 since the round began").arg(table);
      each(label, [&](Desk &d) { run(d.api->select(table, options)); });
    }
    // With no updatedAfter the pull starts from the parish's oldest row. It grows as the run goes
    // on, since each round has added 100 baptisms, but equally in both databases.
    each(QStringLiteral("first pull of baptisms, all pages"), [&](Desk &d) {
      SelectOptions options;
      options.parishId = deskParish;
      const auto rows = run(d.api->select(QStringLiteral("baptisms"), options));
      // Worked out from the rows, taking pages of 500: 4,100 rows give 9. Each call overwrites it,
      // so the table shows the number for the last round.
      timings[QStringLiteral("first pull of baptisms, all pages")].requests = int(rows.size() / 500 + 1);
    });
  }

  // The statements behind the requests whose cost the row rules decide, timed
  // where they run. The page key of a later page is the desk's 2,000th row.
  const auto pageKey = [&](Desk &d) {
    // The time is fetched as text so that its microseconds survive the trip into the next
    // statement. The desk needs at least 2,000 baptisms: at scale 0.1 it has 400 seeded ones, and
    // 21 rounds push 2,100 more.
    return d.backend->sql(QStringLiteral("SELECT updated_at::text AS t, id FROM public.baptisms WHERE parish_id = %1 "
                                         "ORDER BY updated_at, id OFFSET 1999 LIMIT 1")
                              .arg(sqlText(deskParish)))
        .at(0);
  };
  // The upsert of a pushed chunk: edits of stored rows, or rows new to the back end.
  const auto upsertStatement = [&](bool edits) {
    Json rows = Json::array();
    for (int i = 0; i < 100; ++i) {
      // Edits start a quarter of the way into the list, at 1,000 to 1,099 of 4,000. The new ids
      // remain new in every round because databaseMs rolls the insert back.
      const QString id = edits ? baptisms[i + baptisms.size() / 4] : QStringLiteral("bench-new-%1").arg(i);
      rows.push_back(SupabasePostgrestApi::prepareRowForUpsert(QStringLiteral("baptisms"), baptismRow(id, deskParish, 10000, i),
                                                               QStringLiteral("bench-desk")));
    }
    QStringList cols, sets;
    // The columns are read from the first row and stand for all 100. The id is the conflict key,
    // so it is inserted but left out of the SET list.
    for (auto it = rows[0].begin(); it != rows[0].end(); ++it) {
      const QString c = QStringLiteral("\"%1\"").arg(QString::fromStdString(it.key()));
      cols << c;
      if (it.key() != "id") sets << QStringLiteral("%1 = EXCLUDED.%1").arg(c);
    }
    // Passing the three texts to one arg call replaces the markers in a single pass, so a percent
    // sign inside the JSON is not taken for a marker. Columns not listed keep their defaults on
    // insert and their stored values on update.
    return QStringLiteral("WITH b AS (INSERT INTO public.baptisms (%1) SELECT %1 FROM jsonb_populate_recordset(NULL::public.baptisms, "
                          "%2::jsonb) ON CONFLICT (\"id\") DO UPDATE SET %3 RETURNING *) SELECT id, updated_at FROM b")
        .arg(cols.join(QStringLiteral(", ")), sqlText(QString::fromUtf8(json::dumpUtf8(rows))), sets.join(QStringLiteral(", ")));
  };
  // The text is made by a function because some statements differ between the desks, such as those
  // holding a session id or a page key.
  struct Statement {
    QString label;
    bool asDesk;
    std::function<QString(Desk &)> sql;
  };
  const std::vector<Statement> statements = {
      {QStringLiteral("live session, front check (by uuid)"), false,
       [](Desk &d) { return QStringLiteral("SELECT 1 FROM auth.sessions WHERE id = %1::uuid").arg(sqlText(d.sessionId)); }},
      {QStringLiteral("live session, the API's pre-request hook"), true,
       [](Desk &) { return QStringLiteral("SELECT public.require_live_session()"); }},
      {QStringLiteral("parish_configurations, all readable"), true,
       [](Desk &) { return QStringLiteral("SELECT * FROM public.parish_configurations"); }},
      {QStringLiteral("parishes changed since a day ago"), true,
       [](Desk &) {
         return QStringLiteral("SELECT * FROM public.parishes WHERE updated_at > now() - interval '1 day' "
                               "ORDER BY updated_at ASC NULLS LAST, id ASC NULLS LAST LIMIT 500");
       }},
      {QStringLiteral("baptisms, first page"), true,
       [&](Desk &) {
         return QStringLiteral("SELECT * FROM public.baptisms WHERE parish_id = %1 "
                               "ORDER BY updated_at ASC NULLS LAST, id ASC NULLS LAST LIMIT 500")
             .arg(sqlText(deskParish));
       }},
      {QStringLiteral("baptisms, a later page"), true,
       [&](Desk &d) {
         const Json key = pageKey(d);
         const QString t = sqlText(QString::fromStdString(key["t"].get<std::string>()));
         // The page continues after the key (t, id). The first comparison bounds the range by
         // time, and the second settles ties: a row with the same time is kept only if its id is
         // greater, so the key row itself is not repeated.
         return QStringLiteral("SELECT * FROM public.baptisms WHERE parish_id = %1 AND updated_at >= %2 "
                               "AND (updated_at > %2 OR id > %3) ORDER BY updated_at ASC NULLS LAST, id ASC NULLS LAST LIMIT 500")
             .arg(sqlText(deskParish), t, sqlText(QString::fromStdString(key["id"].get<std::string>())));
       }},
      {QStringLiteral("baptisms changed since the last round began"), true,
       [&](Desk &) {
         // The round's start is in UTC and is written with a Z, so the server's own time zone does
         // not shift it.
         return QStringLiteral("SELECT * FROM public.baptisms WHERE parish_id = %1 AND updated_at > %2 "
                               "ORDER BY updated_at ASC NULLS LAST, id ASC NULLS LAST LIMIT 500")
             .arg(sqlText(deskParish), sqlText(lastRoundStart.toString(Qt::ISODateWithMs)));
       }},
      {QStringLiteral("upsert of 100 edited baptisms"), true, [&](Desk &) { return upsertStatement(true); }},
      {QStringLiteral("upsert of 100 new baptisms"), true, [&](Desk &) { return upsertStatement(false); }},
      {QStringLiteral("deletion marks of 20 baptisms"), true,
       [&](Desk &) {
         QStringList ids;
         // From the middle of the list, 2,000 to 2,019 of 4,000, away from the rows at the end
         // that the request rounds have already marked.
         for (int i = 0; i < 20; ++i) ids << sqlText(baptisms[i + baptisms.size() / 2]);
         return QStringLiteral("UPDATE public.baptisms SET is_deleted = true, updated_at = now(), updated_by = 'bench-desk' "
                               "WHERE id IN (%1)")
             .arg(ids.join(QStringLiteral(", ")));
       }},
  };
  std::printf("%-56s %12s %10s %7s  %s\n", "statement in the database", "service ms", "alone ms", "ratio", "plan (service)");
  // This verdict is printed at the end but does not enter the exit code, which rests on the
  // requests alone.
  bool databaseWithin = true;
  for (const Statement &st : statements) {
    std::vector<double> inService, inAlone;
    QStringList nodes;
    // One round more than asked for, as round 0 only warms the caches: 21 rounds give 21 samples
    // here, while the request rounds above give 20.
    for (int round = 0; round <= s.rounds; ++round) {
      const bool counted = round > 0;
      // The plan is collected once, from the service in the first counted round; collecting it
      // each time would append the same nodes again. The statement's text is built before its
      // timing begins, so looking up a page key costs nothing here.
      const double a = databaseMs(service, st.sql(service), st.asDesk, round == 1 ? &nodes : nullptr);
      const double b = databaseMs(alone, st.sql(alone), st.asDesk);
      if (counted) {
        inService.push_back(a);
        inAlone.push_back(b);
      }
    }
    const double a = median(inService), b = median(inAlone);
    const double ratio = b > 0 ? a / b : 0;
    databaseWithin = databaseWithin && ratio <= 1.5;
    // Repeated names are dropped, keeping the first of each, and then at most four are printed, so
    // this is a summary from the top of the plan and not its full shape.
    nodes.removeDuplicates();
    std::printf("%-56s %12.3f %10.3f %7.2f%s  %s\n", qPrintable(st.label), a, b, ratio, ratio > 1.5 ? "  over 1.5" : "",
                qPrintable(nodes.mid(0, 4).join(QStringLiteral(" > "))));
  }
  std::printf("\n");

  bool within = true;
  std::printf("%-56s %8s %12s %10s %7s\n", "request (each after the live-session check)", "requests", "service ms",
              "alone ms", "ratio");
  for (const QString &label : order) {
    const Timing &t = timings[label];
    const double a = median(t.service), b = median(t.alone);
    const double ratio = b > 0 ? a / b : 0;
    // The limit itself passes: 12 ms against 8 ms is exactly 1.5 and is not over.
    const bool over = ratio > 1.5;
    within = within && !over;
    std::printf("%-56s %8d %12.2f %10.2f %7.2f%s\n", qPrintable(label), t.requests, a, b, ratio, over ? "  over 1.5" : "");
  }
  std::printf("\n%s\n", within ? "every request within 1.5x of the parish alone" : "some request above 1.5x");
  std::printf("%s\n", databaseWithin ? "every statement within 1.5x of the parish alone"
                                      : "some statement above 1.5x in the database");
  return within ? 0 : 1;
}
