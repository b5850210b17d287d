// The book of offerings at size: a parish of 100,000 gifts over two years.
// After the first load, the month's list and its three totals (the month's
// sum, by category, by payment method) recomputed as the page's providers do
// it, against one 16 ms frame ("frame_ratio" = wall time / 16 ms); and one
// realtime emission of 10,000 gifts (one of them changed) stored while the
// interface thread keeps ticking, its longest pause "ui_stall_ms" (target 16),
// alone and with the page open ("ui_cpu_ms": the interface thread's own CPU
// time for it).

#include <QLabel>
#include <QTemporaryDir>
#include <QTableWidget>

#include "bench_loop.h"
#include "core/parish/current_parish_provider.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "data/local/database_folders.h"
#include "features/offerings/data/datasources/offering_local_datasource.h"
#include "features/offerings/data/datasources/offering_remote_datasource.h"
#include "features/offerings/data/repositories/offering_repository_impl.h"
#include "features/offerings/presentation/pages/offerings_page.h"
#include "features/offerings/presentation/providers/offering_providers.h"
#include "platform/state/provider_future.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"

using namespace sarvel;

namespace {

using bench::threadCpuMs;

template <typename T>
T offeringsBenchRun(QCoro::Task<T> task, double *stallMs = nullptr) {
  return bench::runOnLoop(std::move(task), stallMs);
}
void offeringsBenchRun(QCoro::Task<> task, double *stallMs = nullptr) { bench::runOnLoop(std::move(task), stallMs); }

class OfferingsBenchRemote : public OfferingRemoteDatasource {
 public:
  QCoro::Task<> upsertOffering(OfferingEntity) override { co_return; }
  QCoro::Task<> deleteOffering(QString, qint64) override { co_return; }
  platform::state::Stream<std::vector<OfferingEntity>> watchOfferings(QString) override { return {}; }
  platform::state::Stream<std::vector<OfferingCategoryEntity>> watchCategories(QString) override { return {}; }
};

struct OfferingsBenchBook {
  QTemporaryDir dir;
  std::shared_ptr<data::local::AppDatabase> db;
  std::shared_ptr<OfferingLocalDatasourceImpl> local;
  std::vector<OfferingEntity> gifts;

  explicit OfferingsBenchBook(int count) {
    data::local::setDocumentsFolderOverride(dir.path());
    db = data::local::openAppDatabase(QStringLiteral("bench"));
    offeringsBenchRun(db->customStatement(QStringLiteral(
        "INSERT INTO parishes (id, name, city, postal_code, created_at, updated_at) VALUES ('p1', 'P', 'C', '00-000', 0, 0)")));
    local = std::make_shared<OfferingLocalDatasourceImpl>(db);
    offeringsBenchRun(local->ensureSystemCategories(QStringLiteral("p1")));
    const auto categories = offeringsBenchRun(local->getCategories(QStringLiteral("p1")));
    const char *methods[] = {"cash", "transfer", "blik", "stripe", "other"};
    const QDateTime now = platform::system::nowUtc();
    gifts.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
      OfferingEntity o;
      o.id = QStringLiteral("00000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0'));
      o.parishId = QStringLiteral("p1");
      o.categoryId = categories[std::size_t(i) % categories.size()].id;
      o.amount = 10 + i % 200;
      o.currency = QStringLiteral("PLN");
      o.paymentMethod = QLatin1String(methods[i % 5]);
      // Spread over the last two years, today included.
      o.offeringDate = now.addSecs(-qint64(i % 730) * 86400 - i % 3600);
      o.donorName = QStringLiteral("Ofiarodawca %1").arg(i % 900);
      o.description = QStringLiteral("Ofiara %1").arg(i);
      o.createdAt = o.updatedAt = now.addDays(-800);
      o.isSynced = true;
      gifts.push_back(o);
    }
    offeringsBenchRun(local->storeReceived(gifts, QStringLiteral("p1")));
  }
};

// The page's providers over the book, with a back end that takes everything.
std::unique_ptr<platform::state::ProviderContainer> offeringsBenchContainer(const OfferingsBenchBook &book) {
  OfferingRepositoryImpl::Options options;
  options.followBackend = false;
  auto repository = std::make_shared<OfferingRepositoryImpl>(
      book.db, std::make_shared<OfferingsBenchRemote>(), [] { return std::optional<QString>(QStringLiteral("p1")); },
      options);
  return std::make_unique<platform::state::ProviderContainer>(std::vector<platform::state::Override>{
      appDatabaseProvider.overrideWithValue(book.db),
      currentParishProvider.overrideWithValue(std::optional<CurrentParishInfo>(CurrentParishInfo{"p1", "P", {}, {}})),
      offeringRepositoryProvider.overrideWithValue(repository)});
}

// The month's list and its three totals, after the first load, as the page recomputes them.
void BM_MonthListAndTotalsOf100000Gifts(benchmark::State &state) {
  OfferingsBenchBook book(100000);
  auto held = offeringsBenchContainer(book);
  platform::state::ProviderContainer &container = *held;
  // The providers are watched, as the open page watches them.
  auto keep = [&container] {
    std::vector<platform::state::ProviderSubscription> subs;
    subs.push_back(container.listen(offeringsListProvider, [](const auto &, const auto &) {}));
    subs.push_back(container.listen(offeringsTotalProvider, [](const auto &, const auto &) {}));
    subs.push_back(container.listen(offeringsByCategoryProvider, [](const auto &, const auto &) {}));
    subs.push_back(container.listen(offeringsByPaymentMethodProvider, [](const auto &, const auto &) {}));
    return subs;
  }();
  const auto load = [&container]() -> QCoro::Task<std::size_t> {
    using platform::state::futureValue;
    auto list = futureValue(container, offeringsListProvider);
    const auto offerings = co_await list;
    auto total = futureValue(container, offeringsTotalProvider);
    co_await total;
    auto byCategory = futureValue(container, offeringsByCategoryProvider);
    co_await byCategory;
    auto byMethod = futureValue(container, offeringsByPaymentMethodProvider);
    co_await byMethod;
    co_return offerings.size();
  };
  const std::size_t month = offeringsBenchRun(load());  // the first load
  double worstMs = 0, worstCpu = 0, worstStall = 0, worstBusy = 0;
  for (auto _ : state) {
    QElapsedTimer wall;
    wall.start();
    const double cpu = threadCpuMs();
    double stall = 0, busy = 0;
    const auto again = [&container, &load] {
      invalidateOfferingFigures(container);
      return load();
    };
    if (bench::runMadeOnLoop(again, &stall, &busy) != month) state.SkipWithError("the month changed");
    worstMs = std::max(worstMs, wall.nsecsElapsed() / 1e6);
    worstCpu = std::max(worstCpu, threadCpuMs() - cpu);
    worstStall = std::max(worstStall, stall);
    worstBusy = std::max(worstBusy, busy);
  }
  state.counters["month_rows"] = double(month);
  state.counters["worst_ms"] = worstMs;
  state.counters["frame_ratio"] = worstMs / 16.0;
  state.counters["ui_cpu_ms"] = worstCpu;
  state.counters["ui_busy_ms"] = worstBusy;
  state.counters["ui_stall_ms"] = worstStall;
}
BENCHMARK(BM_MonthListAndTotalsOf100000Gifts)->Unit(benchmark::kMillisecond)->Iterations(10);

// One realtime emission of the parish's 10,000 gifts, one of them changed.
void BM_RealtimeEmissionOf10000Gifts(benchmark::State &state) {
  OfferingsBenchBook book(10000);
  double worst = 0, worstCpu = 0, worstBusy = 0;
  int round = 0;
  for (auto _ : state) {
    book.gifts[5].donorName = QStringLiteral("Zmiana %1").arg(++round);
    book.gifts[5].updatedAt = book.gifts[5].updatedAt.addSecs(1);
    double stall = 0, busy = 0;
    const double cpu = threadCpuMs();
    bench::runMadeOnLoop([&book] { return book.local->storeReceived(book.gifts, QStringLiteral("p1")); }, &stall, &busy);
    worstCpu = std::max(worstCpu, threadCpuMs() - cpu);
    worst = std::max(worst, stall);
    worstBusy = std::max(worstBusy, busy);
  }
  state.counters["ui_stall_ms"] = worst;
  state.counters["ui_busy_ms"] = worstBusy;
  state.counters["ui_cpu_ms"] = worstCpu;
  // The same loop with nothing to do: the pauses the machine itself causes.
  const double idleWorst = bench::runLoopUntil([] { return false; }, 2000).stallMs;
  state.counters["idle_stall_ms"] = idleWorst;
}
BENCHMARK(BM_RealtimeEmissionOf10000Gifts)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same emission with the book open at its month: the page's providers
// follow it and the page redraws. From the delivery until the page shows the
// changed gift: the interface thread's CPU time and the loop's longest pause.
void BM_RealtimeEmissionWithTheBookOpen(benchmark::State &state) {
  OfferingsBenchBook book(10000);
  auto held = offeringsBenchContainer(book);
  platform::state::ProviderContainer &container = *held;
  OfferingsPage page(container);
  page.resize(1280, 800);
  page.show();
  auto *table = page.findChild<QTableWidget *>(QStringLiteral("offeringsTable"));
  const auto shows = [table](const QString &donor) {
    for (int r = 0; r < table->rowCount(); ++r)
      if (table->item(r, 1) && table->item(r, 1)->text() == donor) return true;
    return false;
  };
  // Gift 5 is of today: the month's book shows it.
  bench::runLoopUntil([&] { return shows(*book.gifts[5].donorName); });
  bench::runLoopUntil([] { return false; }, 200);
  double worstCpu = 0, worstStall = 0, worstBusy = 0;
  int round = 0;
  for (auto _ : state) {
    book.gifts[5].donorName = QStringLiteral("Zmiana %1").arg(++round);
    book.gifts[5].updatedAt = book.gifts[5].updatedAt.addSecs(1);
    const QString donor = *book.gifts[5].donorName;
    const double cpu = threadCpuMs();
    double stall = 0, busy = 0;
    bench::runMadeOnLoop([&book] { return book.local->storeReceived(book.gifts, QStringLiteral("p1")); }, &stall, &busy);
    const auto shown = bench::runLoopUntil([&] { return shows(donor); }, 10000);
    // The totals that follow the book.
    const auto settled = bench::runLoopUntil([] { return false; }, 100);
    worstCpu = std::max(worstCpu, threadCpuMs() - cpu);
    worstStall = std::max({worstStall, stall, shown.stallMs, settled.stallMs});
    worstBusy = std::max({worstBusy, busy, shown.busyMs, settled.busyMs});
    if (shown.timedOut) state.SkipWithError("the change never showed");
  }
  state.counters["book_rows"] = double(table->rowCount());
  state.counters["ui_cpu_ms"] = worstCpu;
  state.counters["ui_busy_ms"] = worstBusy;
  state.counters["ui_stall_ms"] = worstStall;
}
BENCHMARK(BM_RealtimeEmissionWithTheBookOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char **argv) { return sarvel::bench::offscreenMain(argc, argv); }
