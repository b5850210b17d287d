// The operators' console overview at 100, 1,000 and 5,000 parishes against
// the local back end: the procedure's own time inside PostgreSQL (server),
// the whole call (procedure, transport, reading) with the cache cleared, and
// the client's reading of the answer alone.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/superadmin/domain/services/superadmin_service.h"
#include "platform/backend/supabase_client.h"
#include "support/local_backend_fixture.h"

using namespace sarvel;

namespace {

// Blocks until the task ends by running an event loop inside the call, which lets the benchmark
// time asynchronous calls as straight-line code. It needs the QCoreApplication that main makes
// first.
template <typename T>
T run(QCoro::Task<T> &&task) {
  return QCoro::waitFor(std::move(task));
}

// Replaces the data with a set that grows in step with the parish count: 100 parishes bring 1,000
// baptisms, 100 snapshots and 20 incidents, 5,000 bring 50,000, 5,000 and 1,000. The later inserts
// build the same 'p1', 'p2' ids as the first, so the two must change together.
void seed(test::LocalBackend &backend, int parishes) {
  backend.resetData();
  // Every seventh parish has a NULL diocese, 14 of the first 100, so the answer mixes missing and
  // present values.
  backend.sql(QStringLiteral(
                  "INSERT INTO public.parish_configurations (id, name, diocese, address_city) "
                  "SELECT 'p' || g, 'Parafia ' || g, CASE WHEN g % 7 = 0 THEN NULL ELSE 'Diecezja Kielecka' END, 'Kielce' "
                  "FROM generate_series(1, %1) g")
                  .arg(parishes));
  // Ten baptisms, a snapshot and every fifth parish an open incident.
  backend.sql(QStringLiteral("INSERT INTO public.baptisms (id, parish_id, baptized_first_name) "
                             "SELECT 'b' || g || '_' || k, 'p' || g, 'Jan' FROM generate_series(1, %1) g, generate_series(1, 10) k")
                  .arg(parishes));
  backend.sql(QStringLiteral("INSERT INTO public.parish_daily_backups (id, parish_id, status) "
                             "SELECT 's' || g, 'p' || g, 'completed' FROM generate_series(1, %1) g")
                  .arg(parishes));
  backend.sql(QStringLiteral("INSERT INTO public.system_incidents (id, parish_id, title) "
                             "SELECT 'i' || g, 'p' || g, 'Alarm' FROM generate_series(1, %1) g WHERE g % 5 = 0")
                  .arg(parishes));
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty; of five
// times, index 5 / 2 = 2 is the third smallest, so one slow first run does not move the result.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  auto &backend = test::LocalBackend::shared();
  std::printf("%-9s %16s %14s %14s %10s\n", "parishes", "server ms (med)", "call ms (med)", "read ms (med)", "answer KB");
  for (int parishes : {100, 1000, 5000}) {
    seed(backend, parishes);
    // The procedure timed where it runs, under the operator's claims.
    backend.sql(QStringLiteral(
        "CREATE OR REPLACE FUNCTION public.bench_overview_ms(claims text) RETURNS double precision LANGUAGE plpgsql AS $$ "
        "DECLARE t0 timestamptz; r jsonb; BEGIN PERFORM set_config('request.jwt.claims', claims, true); "
        "t0 := clock_timestamp(); r := public.get_superadmin_parish_overview(); "
        "IF jsonb_typeof(r) IS DISTINCT FROM 'array' THEN RAISE EXCEPTION 'no list'; END IF; "
        "RETURN extract(epoch FROM clock_timestamp() - t0) * 1000; END $$"));
    const QString id = backend.createUser(QStringLiteral("op@sarvel.example"), QStringLiteral("bench password 1"));
    // The role is merged into the metadata, keeping its other keys. This has to come before the
    // sign-in below, because a token carries the claims as they stood when it was issued.
    backend.sql(QStringLiteral("UPDATE auth.users SET raw_app_meta_data = raw_app_meta_data || '{\"role\":\"superadmin\"}' "
                               "WHERE id = '%1'")
                    .arg(id));
    platform::backend::SupabaseClientOptions options;
    options.autoRefreshToken = false;
    // Two minutes, so that a slow answer at 5,000 parishes is measured rather than cut off.
    options.requestTimeoutMs = 120000;
    auto client = std::make_shared<platform::backend::SupabaseClient>(backend.url(), backend.anonKey(), options);
    run(client->auth().signInWithPassword(QStringLiteral("op@sarvel.example"), QStringLiteral("bench password 1")));
    SuperadminService::Options so;
    so.operatorEmails = [] { return std::optional<QString>(); };
    SuperadminService service(client, so);

    std::vector<double> calls;
    for (int i = 0; i < 5; ++i) {
      // Cleared on each pass and before the clock starts, so all five calls are made without the
      // cache and the clearing is not timed.
      service.clearParishesCache();
      QElapsedTimer t;
      t.start();
      const auto list = run(service.getParishesOverview());
      calls.push_back(t.nsecsElapsed() / 1e6);
      // A wrong count is only reported, on stderr and apart from the table; its time still enters
      // the median.
      if (list.size() != parishes) std::fprintf(stderr, "expected %d parishes, got %lld\n", parishes, qlonglong(list.size()));
    }

    // The same user id and role as the signed-in operator, since the timing function is given its
    // claims as text and not through a token.
    const QString claims = QString::fromStdString(
        Json{{"sub", id.toStdString()}, {"role", "authenticated"}, {"email", "op@sarvel.example"},
             {"app_metadata", Json{{"role", "superadmin"}}}}
            .dump());
    std::vector<double> server;
    for (int i = 0; i < 5; ++i) {
      // The function takes its times from clock_timestamp(), which moves on within a transaction
      // where now() stands still, so transport is left out of the result.
      const Json r = backend.sql(QStringLiteral("SELECT public.bench_overview_ms('%1') AS ms").arg(claims));
      const Json &ms = r.at(0).at("ms");
      // The number is accepted either as JSON text or as a JSON number.
      server.push_back(ms.is_string() ? std::stod(ms.get<std::string>()) : ms.get<double>());
    }

    // The answer as the procedure gives it, read again and again.
    auto query = client->rpc(QStringLiteral("get_superadmin_parish_overview"), Json::object());
    const Json answer = run(query.execute()).data;
    // The size of the parsed answer written out again without spacing, not of the bytes received.
    const double kb = answer.dump().size() / 1024.0;
    std::vector<double> reads;
    for (int i = 0; i < 5; ++i) {
      QElapsedTimer t;
      t.start();
      QList<SuperadminParishOverview> list;
      // Room is made once, so the list's regrowth does not add to the reading time.
      list.reserve(qsizetype(answer.size()));
      for (const Json &p : answer) list.append(SuperadminParishOverview::fromJson(p));
      reads.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("%-9d %16.1f %14.1f %14.2f %10.0f\n", parishes, median(server), median(calls), median(reads), kb);
    std::fflush(stdout);
  }
  // Dropped only after the last size, as each turn of the loop defines the function again and
  // calls it.
  backend.sql(QStringLiteral("DROP FUNCTION public.bench_overview_ms(text)"));
  return 0;
}
