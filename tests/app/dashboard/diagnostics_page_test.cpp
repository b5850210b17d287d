// The diagnostics page's own cards: the simulated integration run and its
// report, the fixed diagnostic report, the marriage certificate save test
// and the drawn test images; and the guard that keeps the page to operators.

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QTabWidget>

#include "app/dashboard/data_quality_fixture.h"
#include "app_routes.h"
#include "core/providers/repository_providers.h"
#include "features/sacraments/marriages/marriage_providers.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "features/printouts/presentation/widgets/quick_asset_test_widget.h"
#include "features/sacraments/marriages/data/datasources/marriage_local_datasource_impl.h"
#include "features/sacraments/marriages/data/datasources/marriage_remote_datasource.h"
#include "features/sacraments/marriages/data/repositories/marriage_repository_impl.h"
#include "features/testing/presentation/pages/cross_platform_test_page.h"
#include "features/testing/presentation/widgets/marriage_certificate_test_widget.h"
#include "features/testing/test_cross_platform_integration.h"

using namespace sarvel;
using namespace sarvel::test;
using platform::state::ProviderContainer;

namespace {

TEST(IntegrationTest, TheRunTakesItsFixedWaitsAndTheReportListsItsSectionsInOrder) {
  // The waits of the run are measured on this clock, so they pass only when the loop below moves
  // it and the durations come out exact.
  VirtualTime time;
  auto running = CrossPlatformIntegrationTest::runAllTests();
  std::optional<Json> results;
  // A lambda coroutine reaches its captures through the closure object, so the lambda is kept in a
  // named variable that outlives the task. Calling a temporary lambda here would leave the
  // coroutine with dangling references after its first suspension.
  auto collect = [&]() -> QCoro::Task<> { results = co_await running; };
  auto task = collect();
  // Each turn moves the clock by 100 ms and then lets the event loop resume the coroutine. The 40
  // turns allow 4000 ms, which leaves room above the expected 3200 and still ends the loop if the
  // run never finishes.
  for (int i = 0; i < 40 && !results; ++i) {
    time.advance(100);
    QCoreApplication::processEvents();
  }
  ASSERT_TRUE(results);
  EXPECT_EQ((*results)["summary"]["totalDuration"], 3200);
  EXPECT_EQ((*results)["realtimeSync"]["totalDuration"], 900);
  EXPECT_EQ((*results)["documentConsistency"]["platformsTested"], 5);
  const QString report = CrossPlatformIntegrationTest::generateTextReport(*results);
  EXPECT_TRUE(report.contains("- Czas wykonania: 3200ms\n"));
  EXPECT_TRUE(report.contains("- Całkowity czas: 900ms\n"));
  EXPECT_TRUE(report.contains("- Średni czas rundy: 300.0ms\n"));
  EXPECT_LT(report.indexOf("Zgoda na pogrzeb poza parafią"), report.indexOf("Certyfikat pogrzebowy"));
  EXPECT_LT(report.indexOf("PODSUMOWANIE:"), report.indexOf("KONFIGURACJA PARAFII:"));

  Json partial = *results;
  // A section that is absent from the results must be left out of the report, heading included,
  // while the closing recommendations are still printed in full.
  partial.erase("realtimeSync");
  const QString shorter = CrossPlatformIntegrationTest::generateTextReport(partial);
  EXPECT_FALSE(shorter.contains("SYNCHRONIZACJA REALTIME:"));
  EXPECT_TRUE(shorter.endsWith("ZALECENIA:\n- Monitorować synchronizację w czasie rzeczywistym\n"
                               "- Regularnie testować generowanie dokumentów\n"
                               "- Weryfikować spójność danych między urządzeniami\n- Testować na różnych platformach\n"));
}

TEST(DiagnosticsPage, TheDiagnosticReportHasItsTwentyFourLines) {
  const QString report = CrossPlatformTestPage::diagnosticReport();
  EXPECT_TRUE(report.endsWith(u'\n'));
  const QStringList lines = report.split(u'\n');
  ASSERT_EQ(lines.size(), 25);  // 24 lines, each ended by a line feed
  EXPECT_EQ(lines[1], QString(42, u'='));
  EXPECT_TRUE(lines[3].startsWith("Data: "));
  EXPECT_EQ(lines[23], "- Weryfikować spójność danych między urządzeniami");
}

TEST(DiagnosticsPage, APlainUserIsSentToTheSettingsAndAnOperatorStays) {
  // The user is signed in and has two-factor sign-in off, so neither of those can cause a
  // redirect. Only the superadmin flag changes between the two decisions, and nullopt means that
  // the requested page is kept.
  GuardInput in;
  in.auth = AuthState::data(std::optional<User>(User{QStringLiteral("u1"), QStringLiteral("a@b.pl")}));
  in.twoFactor = TwoFactorState::off;
  in.superadmin = false;
  EXPECT_EQ(redirectDecision(in, "/settings/cross-platform-test"), std::optional<QString>("/settings"));
  in.superadmin = true;
  EXPECT_EQ(redirectDecision(in, "/settings/cross-platform-test"), std::nullopt);
}

TEST(DiagnosticsPage, TheTestImagesAreDrawnInTheirSizesAndColours) {
  const QImage logo = QImage::fromData(QuickAssetTestWidget::testLogoPng(), "PNG");
  const QImage signature = QImage::fromData(QuickAssetTestWidget::testSignaturePng(), "PNG");
  EXPECT_EQ(logo.size(), QSize(200, 200));
  EXPECT_EQ(signature.size(), QSize(300, 100));
  // PNG is lossless, so the colour near the corner can be compared exactly. The point (5, 5)
  // stands for the background, clear of whatever is drawn further in.
  EXPECT_EQ(logo.pixelColor(5, 5), QColor(0xF4, 0x43, 0x36));
  EXPECT_EQ(signature.pixelColor(5, 5), QColor(0x21, 0x96, 0xF3));
  EXPECT_TRUE(QuickAssetTestWidget::dataUrl("x").startsWith("data:image/png;base64,"));
}

class SetupWith : public ParishSetupNotifier {
 public:
  // With nullopt the state is built without any parish configuration; with an id it gets the
  // default configuration under that id. The card can thus be tested in both situations without
  // running the real setup.
  explicit SetupWith(std::optional<QString> parish) : parish_(std::move(parish)) {}
  QCoro::Task<ParishSetupState> build() override {
    ParishSetupState s;
    if (parish_) s.parishConfiguration = ParishSetupNotifier::createDefaultParishConfiguration().copyWith({.id = *parish_});
    co_return s;
  }

 private:
  std::optional<QString> parish_;
};

TEST(MarriageCertificateTest, WithoutAParishNothingIsWritten) {
  DataQualityDatabase local;
  ProviderContainer container(
      {parishSetupNotifierProvider.overrideWith([] { return std::make_shared<SetupWith>(std::nullopt); })});
  // Reading the provider starts the asynchronous build. The wait that follows makes sure that the
  // card meets a finished setup without a parish, not one that is still loading.
  container.read(parishSetupNotifierProvider);
  processEventsUntil([&] { return container.read(parishSetupNotifierProvider).hasValue(); });
  MarriageCertificateTestWidget card(container);
  await(card.testMarriageSave(false));
  EXPECT_EQ(card.errorText(),
            std::optional<QString>("Nieoczekiwany błąd: Exception: Brak ID parafii! Ukończ konfigurację parafii przed testem."));
  // The refusal has to leave the card ready for another try: an error, no result text and no test
  // marked as running.
  EXPECT_FALSE(card.resultText());
  EXPECT_FALSE(card.testing());
}

// The back end of the register: it takes every send and holds nothing.
class AcceptingMarriageRemote : public MarriageRemoteDatasource {
 public:
  // The empty answer means that a marriage read back in the test below can only have come from the
  // local database.
  QCoro::Task<std::vector<Marriage>> fetchMarriages(QString) override { co_return std::vector<Marriage>{}; }
  // The stream never emits a list and its subscription has nothing to release, so no update from
  // the remote side can interfere with the saved row.
  platform::state::Stream<std::vector<Marriage>> watchMarriages(QString) override {
    return platform::state::Stream<std::vector<Marriage>>([](auto, auto) { return platform::state::Subscription([] {}); });
  }
  QCoro::Task<> addMarriage(Marriage) override { co_return; }
  QCoro::Task<> updateMarriage(Marriage) override { co_return; }
  QCoro::Task<> deleteMarriage(QString, QString, qint64) override { co_return; }
  QCoro::Task<> addMultipleMarriages(std::vector<Marriage>) override { co_return; }
  QCoro::Task<> deleteMultipleMarriages(QStringList, QList<qint64>) override { co_return; }
  QCoro::Task<UpsertReport> upsertRows(std::vector<Json>) override { co_return UpsertReport{}; }
};

TEST(MarriageCertificateTest, TheSavedNumberIsReadBackAndASecondRunWithItIsRefused) {
  DataQualityDatabase local;
  // The repository and its local data source are the real ones on the test database; only the
  // remote side is replaced. The uniqueness of act numbers is therefore tested against real
  // storage.
  auto repository = std::make_shared<MarriageRepositoryImpl>(std::make_shared<MarriageLocalDatasourceImpl>(local.db),
                                                             std::make_shared<AcceptingMarriageRemote>());
  ProviderContainer container(
      {parishSetupNotifierProvider.overrideWith([] { return std::make_shared<SetupWith>(QStringLiteral("p1")); }),
       marriageRepositoryProvider.overrideWithValue(repository)});
  container.read(parishSetupNotifierProvider);
  processEventsUntil([&] { return container.read(parishSetupNotifierProvider).hasValue(); });
  MarriageCertificateTestWidget card(container);
  await(card.testMarriageSave(false));
  ASSERT_FALSE(card.errorText()) << card.errorText()->toStdString();
  // The read-back comes two seconds after the save.
  local.time.advance(1999);
  // The condition never holds, so events are processed until the limit of 50 is used up. A
  // read-back that came too early would have its chance to run before the next line looks for it.
  // One more millisecond then completes the 2000.
  processEventsUntil([] { return false; }, 50);
  EXPECT_FALSE(card.resultText()->contains("WERYFIKACJA"));
  local.time.advance(1);
  ASSERT_TRUE(processEventsUntil([&] { return card.resultText()->contains("WERYFIKACJA"); }));
  EXPECT_TRUE(card.resultText()->endsWith(" ✅ WSZYSTKO SIĘ ZGADZA\nNumer świadectwa: ✅ \"TEST-12345\""));

  // The register keeps act numbers unique: the same number again is refused, and said so.
  await(card.testMarriageSave(false));
  // The first row is still in the same database, so the second save meets its own number again.
  // The earlier success text must be gone, or the card would show a result and a refusal together.
  ASSERT_TRUE(card.errorText());
  EXPECT_TRUE(card.errorText()->startsWith("Zapis odrzucony: "));
  EXPECT_FALSE(card.resultText());
}

}  // namespace
