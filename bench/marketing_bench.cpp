// The newsletter recipients at size: 10,000 addresses taken from the families
// register, the recipients tab's filter per keystroke (the list function, and
// the whole tab with its layout and repaint), a page of scrolling through the
// tab, the CSV copy of the list, and the bulletin's HTML made once and
// personalised for 1,000 addresses. Target: a keystroke within one 16 ms frame.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "bench_loop.h"
#include "core/services/platform/platform_providers.h"
#include "features/families/domain/entities/family.h"
#include "features/marketing/data/marketing_backend_service.h"
#include "features/marketing/presentation/providers/marketing_hub_provider.h"
#include "features/marketing/presentation/widgets/marketing_subscribers_tab.h"
#include "core/parish/providers/parish_context_providers.h"
#include "platform/state/provider_container.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secure_storage.h"

using namespace sarvel;

namespace {

std::unique_ptr<platform::state::ProviderContainer> marketingBenchContainer(int addresses) {
  auto prefs = std::make_shared<platform::storage::InMemoryPreferences>();
  auto keychain = std::make_shared<platform::storage::InMemorySecureStorage>();
  auto c = std::make_unique<platform::state::ProviderContainer>(std::vector<platform::state::Override>{
      preferencesProvider.overrideWithValue(std::static_pointer_cast<platform::storage::Preferences>(prefs)),
      secureStorageProvider.overrideWithValue(std::static_pointer_cast<platform::storage::SecureStorage>(keychain)),
      parishConfigurationProvider.overrideWith(
          [](const platform::state::Ref &) { return std::optional<ParishConfiguration>(); })});
  std::vector<Family> families;
  families.reserve(addresses);
  for (int i = 0; i < addresses; ++i) {
    Family f;
    f.id = QString::number(i);
    f.familyName = QStringLiteral("Nowak%1").arg(i);
    f.notes = QStringLiteral("kontakt: nowak%1@poczta.pl").arg(i);
    families.push_back(std::move(f));
  }
  c->read(marketingHubProvider);
  c->drainDeferred();
  c->notifier(marketingHubProvider).importFromParishioners(families);
  return c;
}

void BM_RecipientFilterPerKeystroke10000(benchmark::State &state) {
  auto c = marketingBenchContainer(10000);
  const auto all = c->read(marketingHubProvider).subscribers;
  int i = 0;
  for (auto _ : state) {
    const QString query = QStringLiteral("nowak%1").arg(i++ % 1000);
    benchmark::DoNotOptimize(MarketingSubscribersTab::filtered(all, query, QStringLiteral("all")));
  }
}
BENCHMARK(BM_RecipientFilterPerKeystroke10000)->Unit(benchmark::kMillisecond)->Iterations(50);

// Counts the paints of the tab's widgets, to show that a measured keystroke
// includes the repaint of what it changed.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget *under) : under_(under) { qApp->installEventFilter(this); }
  ~PaintCounter() override { qApp->removeEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::Paint && o->isWidgetType() && (o == under_ || under_->isAncestorOf(static_cast<QWidget *>(o))))
      ++paints;
    return false;
  }

 private:
  QWidget *under_;
};

// One step as the user meets it: the change itself (the filter and the rows
// it binds), then the posted events it caused, round after round, until none
// is left: the layout requests and the repaints of the window they and the
// change asked for. Gives the interface thread's CPU time from the change to
// its settled frame. What timers do later (the search field's clear button
// fading in or out) runs before the next step, counted in `afterMs`.
struct Step {
  double frameMs = 0;
  double afterMs = 0;
  int framePaints = 0;
};
Step step(const PaintCounter &counter, const std::function<void()> &act) {
  Step out;
  const int paintsBefore = counter.paints;
  const double before = bench::threadCpuMs();
  act();
  for (int round = 0; round < 8; ++round) QCoreApplication::sendPostedEvents();
  out.frameMs = bench::threadCpuMs() - before;
  out.framePaints = counter.paints - paintsBefore;
  bool quiet = false;
  QTimer::singleShot(40, [&quiet] { quiet = true; });
  while (!quiet) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  out.afterMs = bench::threadCpuMs() - before - out.frameMs;
  return out;
}

void reportSteps(benchmark::State &state, const char *name, std::vector<double> ms, int paints) {
  std::sort(ms.begin(), ms.end());
  const double p50 = ms[ms.size() / 2], p95 = ms[ms.size() * 95 / 100], worst = ms.back();
  state.counters["p50_ms"] = p50;
  state.counters["p95_ms"] = p95;
  state.counters["max_ms"] = worst;
  state.counters["paints_per_frame"] = double(paints) / double(ms.size());
  std::printf("%-44s steps %4zu  p50 %6.2f ms  p95 %6.2f ms  max %6.2f ms\n", name, ms.size(), p50, p95, worst);
}

// The tab over 10,000 addresses at a desktop size, shown and painted once.
struct ShownTab {
  std::unique_ptr<platform::state::ProviderContainer> container = marketingBenchContainer(10000);
  MarketingSubscribersTab tab{*container};
  PaintCounter counter{&tab};
  ShownTab() {
    tab.resize(1200, 900);
    tab.show();
    step(counter, [] {});
  }
};

// Typing "nowakNNN" a letter at a time, then clearing the field: the clear
// after the narrowest search brings the whole list back at once.
void BM_RecipientsTabPerKeystroke10000(benchmark::State &state) {
  ShownTab shown;
  auto &tab = shown.tab;
  const auto &counter = shown.counter;
  std::vector<double> frames, clears, after;
  int cycle = 0, paints = 0;
  for (auto _ : state) {
    const QString word = QStringLiteral("nowak%1").arg(100 + (cycle++ * 37) % 900);
    for (int n = 1; n <= word.size(); ++n) {
      const Step s = step(counter, [&] { tab.searchField()->setText(word.left(n)); });
      frames.push_back(s.frameMs);
      after.push_back(s.afterMs);
      paints += s.framePaints;
    }
    const Step s = step(counter, [&] { tab.searchField()->clear(); });
    frames.push_back(s.frameMs);
    after.push_back(s.afterMs);
    clears.push_back(s.frameMs);
    paints += s.framePaints;
    state.SetIterationTime(s.frameMs / 1e3);
  }
  state.counters["rows"] = tab.shownRows();
  reportSteps(state, "recipients tab, every keystroke's frame", frames, paints);
  std::sort(clears.begin(), clears.end());
  state.counters["clear_p50_ms"] = clears[clears.size() / 2];
  state.counters["clear_max_ms"] = clears.back();
  std::printf("%-44s steps %4zu  p50 %6.2f ms  max %6.2f ms\n", "recipients tab, the clear after a search", clears.size(),
              clears[clears.size() / 2], clears.back());
  std::sort(after.begin(), after.end());
  std::printf("%-44s steps %4zu  p50 %6.2f ms  max %6.2f ms\n", "recipients tab, work after a keystroke's frame",
              after.size(), after[after.size() / 2], after.back());
}
BENCHMARK(BM_RecipientsTabPerKeystroke10000)->Unit(benchmark::kMillisecond)->Iterations(15)->UseManualTime();

// The whole list scrolled through a page at a time, then back to the top.
void BM_RecipientsTabScroll10000(benchmark::State &state) {
  ShownTab shown;
  const auto &counter = shown.counter;
  auto *bar = shown.tab.findChild<QScrollArea *>(QStringLiteral("subscribersScroll"))->verticalScrollBar();
  std::vector<double> ms;
  int paints = 0;
  auto scrollTo = [&](int value) {
    const Step s = step(counter, [&] { bar->setValue(value); });
    ms.push_back(s.frameMs);
    paints += s.framePaints;
  };
  for (auto _ : state) {
    const int steps = std::min(200, bar->maximum() / std::max(1, bar->pageStep()) + 1);
    for (int i = 0; i < steps; ++i) scrollTo(bar->value() + bar->pageStep());
    scrollTo(0);
    state.SetIterationTime(ms.back() / 1e3);
  }
  state.counters["range_px"] = bar->maximum();
  reportSteps(state, "recipients tab, a page of scrolling's frame", ms, paints);
}
BENCHMARK(BM_RecipientsTabScroll10000)->Unit(benchmark::kMillisecond)->Iterations(2)->UseManualTime();

void BM_RecipientsCsv10000(benchmark::State &state) {
  auto c = marketingBenchContainer(10000);
  const auto all = c->read(marketingHubProvider).subscribers;
  for (auto _ : state) benchmark::DoNotOptimize(MarketingSubscribersTab::csvText(all));
}
BENCHMARK(BM_RecipientsCsv10000)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_BulletinPersonalisedFor1000(benchmark::State &state) {
  MarketingCampaign draft;
  draft.title = QStringLiteral("Zbiórka <na> ogrzewanie");
  draft.subject = QStringLiteral("Ogrzewanie & plebania");
  draft.content = QStringLiteral("Drodzy Parafianie,\nprosimy o wsparcie.\n").repeated(200);
  draft.goalAmount = 15000;
  draft.currentAmount = 4000;
  for (auto _ : state) {
    const QString html = MarketingBackendService::generateEmailHtml(draft, QStringLiteral("Gniezno"),
                                                                    QStringLiteral("PL 00"), QStringLiteral("Parafia"));
    for (int i = 0; i < 1000; ++i)
      benchmark::DoNotOptimize(MarketingBackendService::personalised(html, QStringLiteral("osoba%1@parafia.pl").arg(i)));
  }
}
BENCHMARK(BM_BulletinPersonalisedFor1000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char **argv) { return sarvel::bench::offscreenMain(argc, argv); }
