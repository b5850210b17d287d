/*
 * Checks that interface texts, looked up by their Polish source and a context, come out in the
 * right language and plural form. There are two ways in: catalogueOf() answers in the language it
 * is given, while QCoreApplication::translate() and pickDescribed() follow the language last
 * passed to AppLocalizations::install(). That installed language is shared by the whole process,
 * so the fixture sets Polish before and after each test. The remaining tests cover live switching
 * and the fallback for language codes that have no catalogue.
 */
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
  // Several tests end with English or French installed; without this reset, later tests in the
  // same process would start in that language.
  void TearDown() override { AppLocalizations::install(lookupAppLocalizations("pl")); }
};

// Counts the language changes Qt sends a widget.
class LanguageWatcher : public QWidget {
 public:
  // Grows for the widget's whole life, so a test compares it with an earlier reading.
  int changes = 0;

 protected:
  // Passing the event on keeps QWidget's own handling of this and other changes.
  void changeEvent(QEvent *e) override {
    if (e->type() == QEvent::LanguageChange) ++changes;
    QWidget::changeEvent(e);
  }
};

// One takes the singular; numbers ending in 2 to 4 take the second form unless they end in 12 to
// 14; the others take the third. So 22 and 122 read "osoby", but 12 and 112 read "osób".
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
  // 13 ends in 3 yet belongs to the 12 to 14 exception, so it takes the third form.
  EXPECT_EQ(QCoreApplication::translate("ParishWebsiteSyncCard", "%n transakcji", nullptr, 13), QString::fromUtf8("13 transakcji"));
}

TEST_F(InterfaceCataloguesTest, PolishCountsOfTheScreens) {
  const Catalogue polish = catalogueOf(UiLang::Pl);
  // The source text is the lookup key down to its punctuation, as in "%n osób).". For "%n lat" the
  // forms are different words (rok, lata, lat), so they have to come from the catalogue and not
  // from a changed ending.
  const struct {
    const char *context, *source;
    int n;
    const char *shown;
  } cases[] = {
      {"RegisterListPage", "Usunięto %n rekordów.", 1, "Usunięto 1 rekord."},
      {"RegisterListPage", "Usunięto %n rekordów.", 3, "Usunięto 3 rekordy."},
      {"RegisterListPage", "Usunięto %n rekordów.", 12, "Usunięto 12 rekordów."},
      {"RegisterListPage", "Usunięto %n rekordów.", 23, "Usunięto 23 rekordy."},
      {"RegisterListPage", "Czy na pewno chcesz usunąć %n rekordów?", 5, "Czy na pewno chcesz usunąć 5 rekordów?"},
      {"FuneralPreviewDialog", "%n lat", 1, "1 rok"},
      {"FuneralPreviewDialog", "%n lat", 22, "22 lata"},
      {"FuneralPreviewDialog", "%n lat", 85, "85 lat"},
      {"DashboardSections", "%n wpisów", 2, "2 wpisy"},
      {"FamilyEditDialog", "%n osób).", 1, "1 osoba)."},
  };
  for (const auto &c : cases)
    EXPECT_EQ(polish.translate(c.context, c.source, nullptr, c.n), QString::fromUtf8(c.shown)) << c.source << c.n;
}

TEST_F(InterfaceCataloguesTest, EnglishCountsTakeSingularAndPlural) {
  // Polish is still installed here: the English answers come from the catalogue object alone, with
  // the Polish texts as keys.
  const Catalogue english = catalogueOf(UiLang::En);
  EXPECT_EQ(english.translate("RegisterListPage", "Usunięto %n rekordów.", nullptr, 1), QStringLiteral("Deleted 1 record."));
  EXPECT_EQ(english.translate("RegisterListPage", "Usunięto %n rekordów.", nullptr, 3), QStringLiteral("Deleted 3 records."));
  EXPECT_EQ(english.translate("FuneralPreviewDialog", "%n lat", nullptr, 1), QStringLiteral("1 year"));
  // From here the application-wide lookup answers in English as well.
  AppLocalizations::install(lookupAppLocalizations("en"));
  EXPECT_EQ(QCoreApplication::translate("ParishWebsiteSyncCard", "%n transakcji", nullptr, 1), QStringLiteral("1 transaction"));
  EXPECT_EQ(QCoreApplication::translate("ParishWebsiteSyncCard", "%n transakcji", nullptr, 2), QStringLiteral("2 transactions"));
  // Zero takes the plural in English.
  EXPECT_EQ(QCoreApplication::translate("ParishWebsiteSyncCard", "%n transakcji", nullptr, 0), QStringLiteral("0 transactions"));
  EXPECT_EQ(catalogueOf(UiLang::En).translate("AiInsightsEngine", "%n osób", nullptr, 1), QStringLiteral("1 person"));
}

TEST_F(InterfaceCataloguesTest, SwitchingTheLanguageRetranslatesWithoutRestart) {
  // A widget without a parent is top-level, and Qt notifies those of a language change even when
  // they are not shown.
  LanguageWatcher watcher;
  // SetUp leaves Polish installed, and Polish comes last here, so each step is a real change of
  // language.
  const struct {
    const char *code, *settings;
  } steps[] = {{"fr", "Paramètres"}, {"it", "Impostazioni"}, {"en", "Settings"}, {"pl", "Ustawienia"}};
  int before = watcher.changes;
  for (const auto &s : steps) {
    AppLocalizations::install(lookupAppLocalizations(QString::fromLatin1(s.code)));
    // Qt posts this event to widgets instead of delivering it at once. No event loop runs in the
    // test, so the queue is emptied by hand before the count is read.
    QCoreApplication::sendPostedEvents(&watcher, QEvent::LanguageChange);
    EXPECT_EQ(QCoreApplication::translate("SettingsPage", "Ustawienia"), QString::fromUtf8(s.settings)) << s.code;
    // Asks for at least one new event per switch and leaves the exact number open.
    EXPECT_GT(watcher.changes, before) << s.code;
    before = watcher.changes;
    EXPECT_EQ(interfaceCatalogueLanguage(), QString::fromLatin1(s.code));
  }
}

TEST_F(InterfaceCataloguesTest, ALanguageOfTheCallersOwnIgnoresTheInterfaceLanguage) {
  // With English installed, a lookup that wrongly followed the interface would answer "Settings"
  // below.
  AppLocalizations::install(lookupAppLocalizations("en"));
  EXPECT_EQ(catalogueOf(UiLang::It).translate("SettingsPage", "Ustawienia"), QStringLiteral("Impostazioni"));
  EXPECT_EQ(catalogueOf(UiLang::Pl).translate("SettingsPage", "Ustawienia"), QStringLiteral("Ustawienia"));
  // A text no catalogue holds reads as its source.
  EXPECT_EQ(catalogueOf(UiLang::Fr).translate("SettingsPage", "Tekst spoza katalogu"), QStringLiteral("Tekst spoza katalogu"));
  for (const char *code : {"en", "fr", "it", "pl"}) EXPECT_TRUE(catalogueLanguages().contains(QLatin1String(code))) << code;
}

TEST_F(InterfaceCataloguesTest, ALanguageIsItsCatalogue) {
  // A code with a catalogue is a language of its own; any other falls back by the rule.
  EXPECT_EQ(byLanguageCode("it"), UiLang::It);
  // The two lookups differ for a code without a catalogue: "de" gives Polish here and English from
  // byLocalizationClass().
  EXPECT_EQ(byLanguageCode("de"), UiLang::Pl);
  EXPECT_EQ(byLocalizationClass("fr"), UiLang::Fr);
  EXPECT_EQ(byLocalizationClass("de"), UiLang::En);
  // Every language the settings offer has a catalogue.
  for (const auto &l : interfaceLanguages()) EXPECT_TRUE(hasInterfaceCatalogue(QString::fromLatin1(l.code))) << l.code;
  // The region part does not matter: "it_IT" is accepted because Italian has a catalogue.
  EXPECT_TRUE(isSupportedLocale("it_IT"));
  EXPECT_FALSE(isSupportedLocale("de"));
}

TEST_F(InterfaceCataloguesTest, DescribedTextsAndRecordKindLabelsFollowTheInterface) {
  // A table's text (DescribedTexts) and a record kind's label (RecordKinds).
  EXPECT_EQ(pickDescribed(QString::fromUtf8("Uzupełniono z dyktowania")), QString::fromUtf8("Uzupełniono z dyktowania"));
  // pickDescribed() takes no language, so the same call that returned Polish above now has to
  // return French.
  AppLocalizations::install(lookupAppLocalizations("fr"));
  EXPECT_EQ(pickDescribed(QString::fromUtf8("Uzupełniono z dyktowania")), QString::fromUtf8("Rempli par la dictée"));
  EXPECT_EQ(pickDescribed(QString::fromUtf8("Przyczyna zgonu")), QString::fromUtf8("Cause du décès"));
  // A text of no catalogue (a name typed by the office) stands as it is.
  EXPECT_EQ(pickDescribed(QStringLiteral("Kowalski")), QStringLiteral("Kowalski"));
}

}  // namespace
