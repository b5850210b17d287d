// The newsletter recipients at size: 10,000 addresses taken from the families
// register, the recipients tab's filter per keystroke (the list function and
// the whole tab with its capped rows), the CSV copy of the list, and the
// bulletin's HTML made once and personalised for 1,000 addresses. Target:
// a keystroke within one 16 ms frame.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include "bench_loop.h"
#include "core/services/platform/platform_providers.h"
#include "features/families/domain/entities/family.h"
#include "features/marketing/data/marketing_backend_service.h"
#include "features/marketing/presentation/providers/marketing_hub_provider.h"
#include "features/marketing/presentation/widgets/marketing_subscribers_tab.h"
#include "features/parish_setup/presentation/providers/parish_context_providers.h"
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

void BM_RecipientsTabPerKeystroke10000(benchmark::State &state) {
  auto c = marketingBenchContainer(10000);
  MarketingSubscribersTab tab(*c);
  tab.resize(1200, 900);
  tab.show();
  QCoreApplication::processEvents();
  const QStringList queries = {QStringLiteral("n"), QStringLiteral("no"), QStringLiteral("nowak1"), QStringLiteral("nowak12"),
                               QStringLiteral("nowak123"), QString()};
  int i = 0;
  for (auto _ : state) {
    tab.searchField()->setText(queries[i++ % queries.size()]);
    QCoreApplication::processEvents();
  }
  state.counters["rows"] = tab.shownRows();
}
BENCHMARK(BM_RecipientsTabPerKeystroke10000)->Unit(benchmark::kMillisecond)->Iterations(30);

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
