// Upsert of 10,000 rows in chunks of 500 and select of 10,000 rows in pages
// of 500 through the client, each beside COPY of the same rows in the same run.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <qcoro/qcorotask.h>

#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "support/local_backend_fixture.h"

using namespace sarvel;

namespace {

constexpr int kRows = 10000;

QCoro::Task<QString> deviceId() { co_return QStringLiteral("bench-device"); }

// Runs a nested event loop until the task finishes and hands back its result, so the calls in main
// go strictly one after another. Needs the QCoreApplication to exist.
template <typename T>
T run(QCoro::Task<T> &&task) {
  return QCoro::waitFor(std::move(task));
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  auto &backend = test::LocalBackend::shared();
  // Starts from clean data, because the exit code compares the number of rows read with kRows.
  backend.resetData();
  backend.sql("INSERT INTO public.parishes (id, name) VALUES ('bench', 'Parafia')");
  const QString user = backend.createUser("bench@example.org", "bench password 1");
  backend.grantParish(user, "bench");

  platform::backend::SupabaseClientOptions options;
  // Keeps a background token refresh from falling into a timed section.
  options.autoRefreshToken = false;
  platform::backend::SupabaseClient client(backend.url(), backend.anonKey(), options);
  run(client.auth().signInWithPassword("bench@example.org", "bench password 1"));
  SupabasePostgrestApi api(&client, deviceId, 60000);

  // Built before the clock starts, so making the rows is not measured. The index is padded to six
  // digits (42 gives b000042), which makes text order equal numeric order.
  std::vector<Json> rows;
  rows.reserve(kRows);
  for (int i = 0; i < kRows; ++i)
    rows.push_back(Json{{"id", QStringLiteral("b%1").arg(i, 6, 10, QLatin1Char('0')).toStdString()},
                        {"parish_id", "bench"}, {"first_name", "Jan"}, {"last_name", "Kowalski"},
                        {"title", "ks."}, {"is_main", false}, {"revision", 1}});

  QElapsedTimer clock;
  clock.start();
  const UpsertReport report = run(api.upsert("priests", rows));
  const qint64 upsertMs = clock.elapsed();
  // Only reported: the run goes on, and the exit code depends on the rows read back.
  if (!report.complete()) std::fprintf(stderr, "upsert incomplete\n");

  SelectOptions select;
  select.parishId = "bench";
  clock.restart();
  const auto read = run(api.select("priests", select));
  const qint64 selectMs = clock.elapsed();

  // The same rows through COPY on the database server itself.
  const QString file = QStringLiteral("/tmp/sarvel-bench-priests-%1.csv").arg(QCoreApplication::applicationPid());
  // The server itself writes and reads this file, so the path is one on its machine. The process
  // id in the name keeps two runs apart.
  clock.restart();
  backend.sql(QStringLiteral("COPY (SELECT * FROM public.priests WHERE parish_id = 'bench' ORDER BY updated_at, id) "
                             "TO '%1' WITH (FORMAT csv)").arg(file));
  const qint64 copyOutMs = clock.elapsed();
  // Empties the table so that COPY FROM does not meet the same rows again; the clock restarts
  // afterwards, leaving the deletion out of the time.
  backend.sql("DELETE FROM public.priests");
  clock.restart();
  backend.sql(QStringLiteral("COPY public.priests FROM '%1' WITH (FORMAT csv)").arg(file));
  const qint64 copyInMs = clock.elapsed();
  QFile::remove(file);

  std::printf("rows %d (read back %zu)\n", kRows, read.size());
  std::printf("client upsert, chunks of 500: %lld ms\n", static_cast<long long>(upsertMs));
  std::printf("COPY FROM of the same rows:   %lld ms\n", static_cast<long long>(copyInMs));
  std::printf("client select, pages of 500:  %lld ms\n", static_cast<long long>(selectMs));
  std::printf("COPY TO of the same rows:     %lld ms\n", static_cast<long long>(copyOutMs));
  // Fails the run when the select returned more or fewer rows than were sent, as its time would
  // then not be for the same work.
  return read.size() == size_t(kRows) ? 0 : 1;
}
