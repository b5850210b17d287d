// The summary's link to the product's public site: its host in the text and
// the address it opens follow the application address setting.

#include <QDesktopServices>
#include <QPushButton>
#include <QUrl>

#include "app/parish_wizard/parish_wizard_fixture.h"
#include "core/config/settings.h"
#include "features/parish_setup/presentation/widgets/steps/summary_step.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Takes the addresses the desktop would open.
class SummaryStepOpenedUrls : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl &url) { opened << url; }
};

struct SummaryStepTest : ParishWizardFixture {
  SummaryStepOpenedUrls urls;
  void SetUp() override {
    ParishWizardFixture::SetUp();
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &urls, "open");
  }
  void TearDown() override {
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // The settings are one instance shared by the whole process, so an address left in it would
    // reach the tests that run later.
    LoadedSettings::instance().clear();
    ParishWizardFixture::TearDown();
  }
};

}  // namespace

TEST_F(SummaryStepTest, TheProductLinkNamesAndOpensTheApplicationAddressSetting) {
  startWizardAccount();
  seedConfiguration("p-s", "Parafia", kWizardUser.id, 1000);
  ASSERT_TRUE(processEventsUntil([&] { return container->read(parishConfigurationProvider).has_value(); }, 5000));
  struct Case {
    const char *setting;  // nullptr: no setting
    QString host;
    QUrl url;
  };
  const Case cases[] = {
      {"APP_URL=https://parafie.example.org/oferta\n", QStringLiteral("parafie.example.org"),
       QUrl(QStringLiteral("https://parafie.example.org/oferta"))},
      {"APP_URL=   \n", QStringLiteral("sarvel.app"), QUrl(QStringLiteral("https://sarvel.app"))},
      {nullptr, QStringLiteral("sarvel.app"), QUrl(QStringLiteral("https://sarvel.app"))},
  };
  for (const Case &c : cases) {
    // Each case starts from empty settings. Without this the last case, which loads nothing, would
    // still see the blank APP_URL of the case before it.
    LoadedSettings::instance().clear();
    if (c.setting) {
      const QByteArray file(c.setting);
      // The reader ignores the path and returns the case's bytes, so no .env file on disk is
      // involved.
      LoadedSettings::instance().load(".env", [file](const QString &) { return std::optional<QByteArray>(file); });
    }
    urls.opened.clear();
    SummaryStep step(*container);
    step.resize(800, 900);
    step.show();
    QPushButton *link = nullptr;
    // The predicate also assigns `link`, so the pointer is set once the wait succeeds.
    ASSERT_TRUE(processEventsUntil([&] { return (link = step.findChild<QPushButton *>("summaryLink")) != nullptr; }, 5000));
    EXPECT_EQ(link->text(), QStringLiteral("Więcej informacji o wdrożeniach i ofercie na ") + c.host + QStringLiteral(" ↗"));
    link->click();
    EXPECT_EQ(urls.opened, QList<QUrl>{c.url}) << c.host.toStdString();
  }
}

#include "summary_step_test.moc"
