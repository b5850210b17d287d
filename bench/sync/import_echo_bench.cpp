// The receiving desk while another desk's import echoes to it: desk A holds
// 1,351 funerals, keeps the register's live list open on the back end's
// realtime stream (the live feed into its store) and watches its local list,
// as the register's page does; then 200 funerals arrive on the back end in
// one transaction, as another desk's import pushed in one upsert does (rows
// in the shape that desk sends). Per round and at most: the longest stretch
// of the interface thread's own CPU time between two ticks of a 5 ms timer,
// from the import until desk A stores and lists the last of them, with the
// deliveries its live feed stored and the lists its watch was given.
//
// build/bench/bench_import_echo [rounds] [held]   (default 5 rounds, 1,351 held)

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <qcoro/qcorotask.h>

#include "app/funeral_data/funeral_test_data.h"
#include "core/registers/register_local_store.h"
#include "core/registers/register_remote.h"
#include "core/registers/register_repository.h"
#include "core/registers/register_repository_kit.h"
#include "data/local/app_database.h"
#include "data/local/database_folders.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "features/sacraments/funerals/data/datasources/funeral_register.h"
#include "features/sacraments/funerals/data/datasources/funeral_remote_datasource.h"
#include "platform/json/json.h"
#include "support/local_backend_fixture.h"
#include "tools/local_backend/raw_http.h"

using namespace sarvel;

namespace {

constexpr int kImported = 200;

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// The longest stretch of the thread's own CPU time between two 5 ms ticks.
class StretchMeter {
 public:
  StretchMeter() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const double now = threadCpuMs();
      longest_ = std::max(longest_, now - last_);
      last_ = now;
    });
    timer_.start();
    last_ = threadCpuMs();
  }
  // The bench's own blocking calls (the back end's SQL) are no work of the desk.
  void restart() {
    last_ = threadCpuMs();
    longest_ = 0;
  }
  double longestMs() const { return longest_; }

 private:
  QTimer timer_;
  double last_ = 0, longest_ = 0;
};

template <typename Condition>
bool spinUntil(Condition done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// Funerals as another desk's upsert names them.
Json importedRows(int from, int count) {
  Json rows = Json::array();
  for (int i = from; i < from + count; ++i) {
    Funeral f = test::sampleFuneral(test::funeralId(QStringLiteral("echo-%1").arg(i)), QStringLiteral("bench"),
                                    QStringLiteral("%1/2026").arg(i));
    f.deceasedLastName = QStringLiteral("Nowak %1").arg(i);
    Json row = FuneralRemoteRegister::remoteRow(f, QStringLiteral("deskB"));
    row["revision"] = 1;
    rows.push_back(std::move(row));
  }
  return rows;
}

// Another desk's push of its import: one request, one transaction.
bool arriveAtOnce(test::RawHttp &deskB, int from, int count) {
  const auto reply = deskB.post(QStringLiteral("/rest/v1/funerals"), importedRows(from, count),
                                {{"Prefer", "return=minimal"}});
  if (reply.status / 100 == 2) return true;
  std::fprintf(stderr, "the import was refused: %d %s\n", reply.status, reply.body.constData());
  return false;
}

}  // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
  const int kHeld = argc > 2 ? std::max(1, atoi(argv[2])) : 1351;
  QTemporaryDir folder;
  data::local::setDocumentsFolderOverride(folder.path());
  auto &backend = test::LocalBackend::shared();
  backend.resetData();
  backend.sql("INSERT INTO public.parishes (id, name) VALUES ('bench', 'Parafia')");
  backend.sql("INSERT INTO public.parish_configurations (id, name) VALUES ('bench', 'Parafia')");
  const QString user = backend.createUser("echo@example.org", "bench password 1");
  backend.grantParish(user, "bench");
  test::RawHttp deskB(test::userWithParish(QStringLiteral("deskb@example.org"), QStringLiteral("bench")));
  platform::backend::SupabaseClientOptions options;
  options.autoRefreshToken = false;
  auto client = std::make_shared<platform::backend::SupabaseClient>(backend.url(), backend.anonKey(), options);
  QCoro::waitFor(client->auth().signInWithPassword("echo@example.org", "bench password 1"));
  auto api = std::make_shared<SupabasePostgrestApi>(client.get(), []() -> QCoro::Task<QString> { co_return "deskA"; }, 120000);

  // Desk A's register, held on the back end and on the desk.
  for (int from = 0; from < kHeld; from += 1000)
    if (!arriveAtOnce(deskB, from, std::min(1000, kHeld - from))) return 1;
  auto db = data::local::openAppDatabase(QStringLiteral("deskA"));
  using Store = registers::RegisterLocalStore<FuneralRegister>;
  using Remote = registers::RegisterRemote<FuneralRemoteRegister>;
  using Feed = registers::RegisterLiveFeed<Store, Remote, Funeral>;
  auto store = std::make_shared<Store>(db);
  auto remote = std::make_shared<Remote>(api, client.get(), nullptr);
  int deliveries = 0;
  Feed::Hooks hooks;
  hooks.fetch = [](Remote &r, QString parish) { return r.fetch(parish); };
  hooks.watch = [](Remote &r, QString parish) { return r.watch(parish); };
  hooks.store = [&deliveries](Store &s, std::vector<Funeral> copies) -> QCoro::Task<> {
    ++deliveries;
    auto storing = s.import(registers::withSynced(std::move(copies), true), registers::ImportMode::Received);
    co_await storing;
  };
  Feed::refresh(hooks, store, remote, QStringLiteral("bench"));
  std::size_t listed = 0;
  int lists = 0;
  auto watching = store->watch(QStringLiteral("bench")).listen([&](const std::vector<Funeral> &records) {
    listed = records.size();
    ++lists;
  });
  if (!spinUntil([&] { return listed == std::size_t(kHeld); }, 120000)) {
    std::fprintf(stderr, "desk A did not take the register down (%zu of %d)\n", listed, kHeld);
    return 1;
  }
  spinUntil([] { return false; }, 1000);  // the stream joined and quiet

  StretchMeter meter;
  std::vector<double> stretches;
  std::printf("desk A holds %d funerals; another desk's import of %d arrives at once, %d rounds\n", kHeld, kImported,
              rounds);
  for (int round = 0; round < rounds; ++round) {
    const std::size_t expected = listed + kImported;
    deliveries = 0;
    lists = 0;
    meter.restart();
    QElapsedTimer clock;
    clock.start();
    if (!arriveAtOnce(deskB, kHeld + round * kImported, kImported)) return 1;
    const bool all = spinUntil([&] { return listed == expected; }, 60000);
    const qint64 tookMs = clock.elapsed();
    spinUntil([] { return false; }, 300);  // what follows the last one belongs to the round too
    stretches.push_back(meter.longestMs());
    std::printf("round %d: longest stretch %.1f ms, %d deliveries stored, %d lists, all listed after %lld ms%s\n",
                round + 1, meter.longestMs(), deliveries, lists, static_cast<long long>(tookMs),
                all ? "" : " (not all arrived)");
  }
  std::sort(stretches.begin(), stretches.end());
  std::printf("longest stretch of desk A's interface thread: median %.1f ms, at most %.1f ms (frame 16 ms, bound 100 ms)\n",
              stretches[stretches.size() / 2], stretches.back());
  watching.cancel();
  Feed::close();
  QCoro::waitFor(db->close());
  return 0;
}
