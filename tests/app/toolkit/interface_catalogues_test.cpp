#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "l10n/catalogues.h"
#include "l10n/generated/app_localizations.h"

using namespace sarvel;

namespace {

struct InterfaceCataloguesTest : ::testing::Test {
  // As the start does.
  void SetUp() override { AppLocalizations::install(lookupAppLocalizations("pl")); }
  void TearDown() override { AppLocalizations::install(lookupAppLocalizations("pl")); }
};

// Counts the language changes Qt sends a widget.
class LanguageWatcher : public QWidget {
 public:
  int changes = 0;

 protected:
  void changeEvent(QEvent *e) override {
    if (e->type() == QEvent::LanguageChange) ++changes;
    QWidget::changeEvent(e);
  }
};

TEST_F(InterfaceCataloguesTest, PolishCountsTakeTheirThreeForms) {
  const struct {
    int n;
    const char *shown;
  } cases[] = {{1, "1 osoba"},   {2, "2 osoby"},   {4, "4 osoby"},   {5, "5 osób"},    {0, "0 osób"},
               {11, "11 osób"},  {12, "12 osób"},  {14, "14 osób"},  {21, "21 osób"},  {22, "22 osoby"},
               {24, "24 osoby"}, {25, "25 osób"},  {112, "112 osób"}, {122, "122 osoby"}};
  const Catalogue polish = catalogueOf(UiLang::Pl);
  for (const auto &c : cases)
    EXPECT_EQ(polish.translate("AiInsightsEngine", "%n osób", nullptr, c.n), QString::fromUtf8(c.shown)) << c.n;
  // The same text in the interface language, Polish installed.
  EXPECT_EQ(QCoreApplication::translate("ParishWebsiteSyncCard", "%n transakcji", nullptr, 1), QString::fromUtf8("1 transakcja"));
  EXPECT_EQ(QCoreApplication::translate("ParishWebsiteSyncCard", "%n transakcji", nullptr, 3), QString::fromUtf8("3 transakcje"));
  EXPECT_EQ(QCoreApplication::translate("ParishWebsiteSyncCard", "%n transakcji", nullptr, 13), QString::fromUtf8("13 transakcji"));
}

TEST_F(InterfaceCataloguesTest, EnglishCountsTakeSingularAndPlural) {
  AppLocalizations::install(lookupAppLocalizations("en"));
  EXPECT_EQ(QCoreApplication::translate("ParishWebsiteSyncCard", "%n transakcji", nullptr, 1), QStringLiteral("1 transaction"));
  EXPECT_EQ(QCoreApplication::translate("ParishWebsiteSyncCard", "%n transakcji", nullptr, 2), QStringLiteral("2 transactions"));
  EXPECT_EQ(QCoreApplication::translate("ParishWebsiteSyncCard", "%n transakcji", nullptr, 0), QStringLiteral("0 transactions"));
  EXPECT_EQ(catalogueOf(UiLang::En).translate("AiInsightsEngine", "%n osób", nullptr, 1), QStringLiteral("1 person"));
}

TEST_F(InterfaceCataloguesTest, SwitchingTheLanguageRetranslatesWithoutRestart) {
  LanguageWatcher watcher;
  const struct {
    const char *code, *settings;
  } steps[] = {{"fr", "Paramètres"}, {"it", "Impostazioni"}, {"en", "Settings"}, {"pl", "Ustawienia"}};
  int before = watcher.changes;
  for (const auto &s : steps) {
    AppLocalizations::install(lookupAppLocalizations(QString::fromLatin1(s.code)));
    QCoreApplication::sendPostedEvents(&watcher, QEvent::LanguageChange);
    EXPECT_EQ(QCoreApplication::translate("SettingsPage", "Ustawienia"), QString::fromUtf8(s.settings)) << s.code;
    EXPECT_GT(watcher.changes, before) << s.code;
    before = watcher.changes;
    EXPECT_EQ(interfaceCatalogueLanguage(), QString::fromLatin1(s.code));
  }
}

TEST_F(InterfaceCataloguesTest, ALanguageOfTheCallersOwnIgnoresTheInterfaceLanguage) {
  AppLocalizations::install(lookupAppLocalizations("en"));
  EXPECT_EQ(catalogueOf(UiLang::It).translate("SettingsPage", "Ustawienia"), QStringLiteral("Impostazioni"));
  EXPECT_EQ(catalogueOf(UiLang::Pl).translate("SettingsPage", "Ustawienia"), QStringLiteral("Ustawienia"));
  // A text no catalogue holds reads as its source.
  EXPECT_EQ(catalogueOf(UiLang::Fr).translate("SettingsPage", "Tekst spoza katalogu"), QStringLiteral("Tekst spoza katalogu"));
  EXPECT_EQ(catalogueLanguages(), (QStringList{"en", "fr", "it", "pl"}));
}

}  // namespace
