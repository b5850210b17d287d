/*
 * Checks the values and rules behind the application's look and wording: theme tokens and
 * palettes, the chosen theme and language, text lookup, page measures, feedback messages and
 * sacrament visuals. Most cases call the functions directly, while those about a user's choice go
 * through a provider container and compare what it reads with what the store holds. The current
 * theme, the installed localisation and the shell hooks outlive a single case, so a case that
 * changes one puts it back before it ends. Expected texts are Polish unless a case installs
 * another language first.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <cmath>

#include "core/services/platform/platform_providers.h"
#include "core/theme/app_theme.h"
#include "platform/storage/preferences.h"
#include "core/composition/feedback.h"
#include "core/widgets/layout/glass_container.h"
#include "core/widgets/layout/responsive.h"
#include "core/widgets/visuals/sacrament_visuals.h"
#include "l10n/generated/app_localizations.h"
#include "shell_fixture.h"
#include "support/applied_theme.h"
#include "support/contrast.h"

using namespace sarvel;
using namespace sarvel::test;

TEST(Tokens, LightValuesAndInterpolation) {
  const SarvelTokens a = SarvelTokens::light();
  EXPECT_EQ(a.navy.rgba(), 0xFF102C57u);
  // The alpha is kept in 8 bits, so 0.55 becomes 140.25 and rounds to 140.
  EXPECT_EQ(a.glassMedium.alpha(), qRound(0.55 * 255));
  EXPECT_EQ(a.radiusMd, 16);
  // A copy with three fields changed makes each blend traceable: the radius goes from 16 to 20, so
  // halfway must give 18.
  SarvelTokens b = a;
  b.radiusMd = 20;
  b.navy = Qt::white;
  b.shadowLg = {};
  EXPECT_EQ(a.lerp(&b, 0).radiusMd, 16);
  EXPECT_EQ(a.lerp(&b, 1).radiusMd, 20);
  EXPECT_EQ(a.lerp(&b, 0.5).radiusMd, 18);
  EXPECT_EQ(a.lerp(&b, 1).navy, QColor(Qt::white));
  EXPECT_EQ(a.lerp(&b, 1).shadowLg[0].color.alpha(), 0);  // a missing shadow fades out
  // A null target leaves the tokens at their own values even halfway.
  EXPECT_EQ(a.lerp(nullptr, 0.5).radiusMd, 16);          // another kind of extension
  EXPECT_EQ(SarvelTokens::durationFast, 100);
  EXPECT_EQ(SarvelTokens::durationLong, 30000);
  // The tolerance accepts 0.8 to 1.0 at half time, so the curve has to do most of its travel
  // early; a linear one would give 0.5 and fail.
  EXPECT_NEAR(SarvelTokens::curveStandard().valueForProgress(0.5), 0.9, 0.1);

  AppTheme bare = lightTheme();
  bare.tokens.reset();
  // The capture starts before the lookup because the fallback line is written during that call.
  LogCapture log;
  EXPECT_EQ(tokensOf(bare).radiusLg, 20);
  EXPECT_TRUE(log.contains("SarvelTokens not found in theme, falling back to light()"));
}

TEST(Themes, PaletteAndStyleSheet) {
  const AppTheme light = lightTheme();
  const AppTheme dark = darkTheme();
  // The values read as alpha, red, green, blue, so the leading FF means fully opaque.
  EXPECT_EQ(light.scheme.primary.rgba(), 0xFF102C57u);
  EXPECT_EQ(dark.scheme.primary.rgba(), 0xFFDAC0A3u);
  EXPECT_EQ(dark.scheme.surface.rgba(), 0xFF0A1A33u);
  EXPECT_EQ(light.titleMedium.size, 20);
  EXPECT_EQ(dark.titleMedium.size, 18);
  EXPECT_TRUE(dark.tokens.has_value());  // the light set in both
  EXPECT_EQ(paletteFor(dark).color(QPalette::Window).rgba(), 0xFF0A1A33u);
  // The style sheet writes colours in decimal: 0x10, 0x2C and 0x57 of the light primary become 16,
  // 44 and 87, with the alpha on the 0 to 255 scale.
  EXPECT_TRUE(styleSheetFor(light).contains("rgba(16,44,87,255)"));
  EXPECT_FALSE(appFontFamily().isEmpty());
}

// Under the application's style sheet every tab reads, chosen or not, in both themes (the palette's button
// colour alone drew them black on navy).
TEST(Themes, TabsAreReadableChosenOrNot) {
  for (const AppTheme &theme : {lightTheme(), darkTheme()}) {
    // Declared before the tab widget, so the widget is destroyed first and never outlives the look
    // it was drawn with.
    const ScopedAppTheme look(theme);
    QTabWidget tabs;
    tabs.addTab(new QWidget, QStringLiteral("Requested intentions"));
    tabs.addTab(new QWidget, QStringLiteral("Office certificates"));
    tabs.resize(600, 200);
    tabs.show();
    // Lets the pending layout and paint work of the shown widget run before it is grabbed.
    QCoreApplication::processEvents();
    const QImage shot = tabs.grab().toImage();
    QTabBar *bar = tabs.tabBar();
    // The first tab added is the current one, so the two passes cover a chosen and an unchosen
    // tab. A tab's rectangle is in the bar's coordinates and has to be mapped to the tab widget,
    // which is what the image shows.
    for (int i = 0; i < bar->count(); ++i)
      EXPECT_GT(contrastInside(shot, QRect(bar->mapTo(&tabs, bar->tabRect(i).topLeft()), bar->tabRect(i).size())), 3.0)
          << theme.scheme.primary.name().toStdString() << " tab " << i;
  }
}

TEST(Themes, GlassContainerBlurThreshold) {
  // Set before the containers are built, since the fill checked below is the dark theme's surface
  // colour at half opacity.
  setCurrentTheme(darkTheme());
  GlassContainer still(new QLabel("x"), 16, 0.5, 0.5, {}, {});
  // Differs from the container above in the third argument alone, apart from its label: 0.5 draws
  // without a blur, 0.6 with one.
  GlassContainer blurred(new QLabel("y"), 16, 0.6, 0.5, {}, {});
  EXPECT_FALSE(still.usesBackdropBlur());
  EXPECT_TRUE(blurred.usesBackdropBlur());
  EXPECT_EQ(still.fillColor(), withOpacity(QColor::fromRgba(0xFF0A1A33), 0.5));
  QWidget host;
  host.resize(200, 100);
  auto *glass = new GlassContainer(new QLabel("z"), 12, 12, 0.5, QMargins(8, 8, 8, 8), {}, &host);
  glass->setGeometry(10, 10, 150, 60);
  EXPECT_FALSE(host.grab().isNull());  // drawing over a blurred backdrop does not recurse
  // The current theme is shared by the whole process, so the light one is put back for later
  // cases.
  setCurrentTheme(lightTheme());
}

TEST(AppearanceState, ThemeModeAndLocaleStore) {
  ShellOptions o;
  o.storedLanguage = QString();  // an empty stored value counts as no choice
  ShellHarness h(o);
  // Opened after the harness is built, so finding the initialisation line shows that the notifier
  // is created by the read that follows.
  LogCapture log;
  EXPECT_EQ(h.container().read(themeNotifierProvider), ThemeMode::system);
  EXPECT_TRUE(log.contains("ThemeNotifier: Initialized with mode: system"));
  h.container().notifier(themeNotifierProvider).setTheme(ThemeMode::dark);
  EXPECT_TRUE(log.contains("ThemeNotifier: Attempting to set theme to: dark"));
  EXPECT_TRUE(log.contains("ThemeNotifier: Theme set to: dark"));
  h.container().drainDeferred();
  EXPECT_EQ(h.container().read(localeNotifierProvider), std::nullopt);
  h.container().notifier(localeNotifierProvider).setLocale(QStringLiteral("pl_PL"));
  // The region is dropped before storing: "pl_PL" is kept as "pl".
  EXPECT_EQ(h.store().value, QStringLiteral("pl"));
  // Clearing the choice removes the stored value instead of writing an empty one.
  h.container().notifier(localeNotifierProvider).setLocale(std::nullopt);
  EXPECT_EQ(h.store().value, std::nullopt);
  // A failing store keeps the choice for the run.
  h.store().failing = true;
  h.container().notifier(localeNotifierProvider).setLocale(QStringLiteral("fr"));
  EXPECT_EQ(h.container().read(localeNotifierProvider), QStringLiteral("fr"));
  EXPECT_EQ(fontScaleOptionText(h.container().read(fontScaleNotifierProvider)), "FontScaleOption.normal");
  // "iw" is the old code for Hebrew and is turned into the current "he".
  EXPECT_EQ(canonicalLanguageCode("iw"), "he");
}

TEST(Localisation, TablesLookupAndFallback) {
  EXPECT_EQ(lookupAppLocalizations("fr")->administrationCategory(), "ADMINISTRATION");
  // A region suffix does not matter to the lookup: "it_IT" finds the Italian table.
  EXPECT_EQ(lookupAppLocalizations("it_IT")->logout(), "Disconnetti");
  EXPECT_EQ(lookupAppLocalizations("pl_PL")->accountsManagement(), "Zarządzanie kontami");
  EXPECT_EQ(lookupAppLocalizations("en")->finances(), "Finances & Offerings");
  // The lookup throws for a language without a table and does not fall back, so a caller with an
  // unchecked code has to resolve it or ask isSupportedLocale first.
  EXPECT_THROW(lookupAppLocalizations("de"), std::invalid_argument);
  EXPECT_TRUE(isSupportedLocale("pl_PL"));
  EXPECT_FALSE(isSupportedLocale("es"));

  EXPECT_EQ(resolveInterfaceLanguage(std::nullopt, {"de-DE"}), "en");
  // The system's languages are tried in order: Spanish has no table and is passed over, Polish is
  // taken. If none fits, as with German alone, the result is English.
  EXPECT_EQ(resolveInterfaceLanguage(std::nullopt, {"es-ES", "pl-PL"}), "pl");
  EXPECT_EQ(resolveInterfaceLanguage(std::nullopt, {"pl-PL"}), "pl");
  // An explicit choice that is not supported leads to English, not on to the system's Polish.
  EXPECT_EQ(resolveInterfaceLanguage(QStringLiteral("de"), {"pl-PL"}), "en");
  EXPECT_EQ(resolveInterfaceLanguage(QStringLiteral("it"), {"pl-PL"}), "it");

  // No localisation installed: Polish texts.
  AppLocalizations::install(nullptr);
  EXPECT_EQ(l10n().dashboard(), "Pulpit");
  // translate() returns its source text when no translator has an entry for it, and the source
  // texts are Polish.
  EXPECT_EQ(QCoreApplication::translate("SettingsPage", "Ustawienia"), "Ustawienia");
  // Each class reads its own catalogue, whatever the interface shows.
  EXPECT_EQ(AppLocalizationsFr().administrationCategory(), "ADMINISTRATION");
  EXPECT_EQ(AppLocalizationsIt().help(), "Aiuto");
  EXPECT_EQ(AppLocalizationsEn().finances(), "Finances & Offerings");
}

TEST(Responsive, ClassesPaddingAndLimits) {
  // The values sit on the edges of the classes: mobile ends below 600, tablet runs from 600 to
  // below 960, and desktop starts at 960.
  EXPECT_TRUE(isMobile(599.0));
  EXPECT_TRUE(isTablet(600.0));
  EXPECT_TRUE(isTablet(959.0));
  EXPECT_TRUE(isDesktop(960.0));
  // The second argument raises the top padding and the third the bottom, but neither is simply
  // added: with 40 the top is 36, where it is 6 at zero.
  EXPECT_EQ(responsivePagePadding(599, 40, 0).top(), 36);
  EXPECT_EQ(responsivePagePadding(599, 0, 0).top(), 6);
  EXPECT_EQ(responsivePagePadding(599, 0, 30).bottom(), 24);
  EXPECT_EQ(responsivePagePadding(700), QMarginsF(14, 18, 14, 12));
  EXPECT_EQ(responsivePagePadding(1000), QMarginsF(18, 20, 18, 16));
  EXPECT_EQ(responsivePagePadding(1280), QMarginsF(24, 24, 24, 16));
  // The limit grows in steps: 1919 still gives 1480 and 1920 gives 1600. At 1280 the limit of 1380
  // is wider than the width passed in, and below that infinity stands for no limit.
  EXPECT_EQ(maxContentWidth(1920), 1600);
  EXPECT_EQ(maxContentWidth(1919), 1480);
  EXPECT_EQ(maxContentWidth(1280), 1380);
  EXPECT_TRUE(std::isinf(maxContentWidth(1279)));
}

// A counted export in Polish (1 / 2-4 / 5+, 12-14 in the third form, 22-24 in
// the second) and in English; a register's singular word counts as its plural.
TEST(Feedback, CountedExportsTakeTheFormsOfTheirCount) {
  // One row: the noun as a register passes it, the count, and the counted phrase expected in
  // Polish and in English.
  struct Case {
    const char *what;
    int n;
    const char *pl, *en;
  };
  // The last row has no counted form of its own noun, so a word for entries is counted instead: 3
  // gives "3 wpisy I Komunii".
  const Case cases[] = {
      {"rodzin", 1, "1 rodzinę", "1 household"},         {"rodzin", 2, "2 rodziny", "2 households"},
      {"rodzin", 5, "5 rodzin", "5 households"},          {"rodzin", 12, "12 rodzin", "12 households"},
      {"rodzin", 22, "22 rodziny", "22 households"},      {"pogrzebu", 1, "1 pogrzeb", "1 funeral"},
      {"pogrzebów", 3, "3 pogrzeby", "3 funerals"},       {"pogrzebów", 14, "14 pogrzebów", "14 funerals"},
      {"małżeństw", 24, "24 małżeństwa", "24 marriages"}, {"chrztu", 1, "1 chrzest", "1 baptism"},
      {"intencji", 2, "2 intencje", "2 intentions"},      {"intencji", 25, "25 intencji", "25 intentions"},
      {"I Komunii", 3, "3 wpisy I Komunii", "3 First Communion entries"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.n));
    EXPECT_EQ(exportSuccessMessage(QString::fromUtf8(c.what), "/a.csv", c.n)->text,
              QStringLiteral("Pomyślnie wyeksportowano %1 do: /a.csv").arg(QString::fromUtf8(c.pl)));
  }
  // The same Polish nouns go in again; only the installed language differs, so the noun works as a
  // key and not as the text shown.
  AppLocalizations::install(lookupAppLocalizations("en"));
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.n));
    EXPECT_EQ(exportSuccessMessage(QString::fromUtf8(c.what), "/a.csv", c.n)->text,
              QStringLiteral("Exported %1 to: /a.csv").arg(QString::fromUtf8(c.en)));
  }
  AppLocalizations::install(nullptr);
}

TEST(Feedback, MessagesAndSilenceRules) {
  resetShellHooks();
  // A noun without counted forms keeps the count apart from it.
  EXPECT_EQ(exportSuccessMessage("ofiar", "/tmp/a.csv", 12)->text, "Pomyślnie wyeksportowano ofiar (12) do: /tmp/a.csv");
  EXPECT_EQ(exportSuccessMessage("ofiar", "/tmp/a.csv")->text, "Pomyślnie wyeksportowano ofiar do: /tmp/a.csv");
  EXPECT_EQ(exportSuccessMessage("ofiar", "/tmp/a.csv")->durationMs, 4000);
  // A blank path or the literal text "null" means that no file was written, so there is no message
  // at all.
  EXPECT_FALSE(exportSuccessMessage("ofiar", "   "));
  EXPECT_FALSE(exportSuccessMessage("ofiar", "null"));
  // A cancelled export is not reported as an error. It is recognised from the error's text, in any
  // letter case, in English and in Polish, and also when no file was chosen.
  EXPECT_FALSE(exportErrorMessage("ofiar", "Operation CANCELLED"));
  EXPECT_FALSE(exportErrorMessage("ofiar", "Zapis anulowany przez użytkownika"));
  EXPECT_FALSE(exportErrorMessage("ofiar", "Nie wybrano pliku"));
  shellHooks().friendlyErrorMessage = [](const QString &e, const QString &label) { return label + "/" + e; };
  EXPECT_EQ(exportErrorMessage("ofiar", "disk full")->text, "Błąd eksportu ofiar: ofiar/disk full");
  // Only the first three numbers reach the text, as new, updated and errors; the fourth, 9, must
  // not appear.
  const FeedbackMessage s = importSummaryMessage("chrztów", {3, 2, 1, 9});
  EXPECT_EQ(s.text, "Zaimportowano chrztów: nowe 3, zaktualizowane 2, błędy 1.");
  EXPECT_EQ(s.durationMs, 5000);
  // A noun of the catalogues (a Polish source) follows the interface, with the frame around it.
  EXPECT_EQ(exportSuccessMessage("rodzin", "/a.csv", 2)->text,
            "Pomyślnie wyeksportowano 2 rodziny do: /a.csv");
  AppLocalizations::install(lookupAppLocalizations("en"));
  EXPECT_EQ(exportSuccessMessage("rodzin", "/a.csv", 2)->text, "Exported 2 households to: /a.csv");
  // The label handed to the hook is translated as well, which is why "households" appears twice.
  EXPECT_EQ(exportErrorMessage("rodzin", "disk full")->text,
            "Export error of households: households/disk full");
  EXPECT_EQ(importSummaryMessage("rodzin", {1, 0, 0, 0}).text,
            "Imported households: new 1, updated 0, errors 0.");
  AppLocalizations::install(nullptr);
  EXPECT_TRUE(importErrorIsCancellation("User cancelled"));
  EXPECT_TRUE(importErrorIsCancellation("Nie wybrano pliku CSV"));
  EXPECT_FALSE(importErrorIsCancellation("bad column"));
  // In the test environment nothing is shown.
  int toasts = 0;
  // Counts the calls that get as far as the toast hook; zero shows that the messages stop before
  // it.
  shellHooks().showToast = [&](ToastKind, const QString &, int) { ++toasts; };
  showInfoSuccess(nullptr, "x");
  showExportSuccess(nullptr, "ofiar", "/a");
  EXPECT_EQ(toasts, 0);
  // The hook above holds a reference to a local variable, so it has to be removed before this case
  // returns.
  resetShellHooks();
}

TEST(SacramentVisuals, KeywordRules) {
  using SV = SacramentVisuals;
  // One label with the colour and icon expected for it. The label with both a wedding and a
  // funeral word shows that the rules have an order, in which marriage wins; the padded capitals
  // show that case and outer spaces are ignored; "Inne" matches no keyword and gets the defaults.
  struct Case {
    QString label;
    QColor color;
    AppIcon icon;
  } cases[] = {
      {"Chrzest", SV::navy, AppIcon::waterDrop},
      {"Baptism", SV::navy, AppIcon::waterDrop},
      {"Bierzmowanie", SV::gold, AppIcon::fireDepartment},
      {"Confirmation", SV::gold, AppIcon::fireDepartment},
      {"Ślub", SV::deepBlue, AppIcon::favoriteBorder},
      {"Marriage", SV::deepBlue, AppIcon::favoriteBorder},
      {"ślub i pogrzeb", SV::deepBlue, AppIcon::favoriteBorder},
      {"Księga zmarłych", SV::slate, AppIcon::church},
      {"I Komunia Święta", SV::gold, AppIcon::circleOutline},
      {"  RODZINY  ", SV::gold, AppIcon::familyRestroom},
      {"Intencje", SV::gold, AppIcon::calendarMonth},
      {"Inne", SV::navy, AppIcon::folder},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(SV::getColor(c.label), c.color) << c.label.toStdString();
    EXPECT_EQ(SV::getIcon(c.label), c.icon) << c.label.toStdString();
  }
  // The border follows a rule of its own and need not repeat the label's colour: "Inne" is navy
  // with a deep blue border.
  EXPECT_EQ(SV::badgeBorder("Inne"), SV::deepBlue);
  EXPECT_EQ(SV::badgeBorder("Pogrzeb"), SV::gold);
  // The caller owns the returned widget. First Communion gets a widget of its own here instead of
  // the plain icon, told apart by its object name.
  std::unique_ptr<QWidget> ihs(SV::getIconWidget("I Komunia Święta", 12));
  EXPECT_EQ(ihs->objectName(), "ihsIcon");
  EXPECT_EQ(ihs->accessibleName(), "I Komunia Święta (IHS)");
  std::unique_ptr<QWidget> drop(SV::getIconWidget("Chrzest", 12));
  EXPECT_EQ(drop->objectName(), "sacramentIcon");
  std::unique_ptr<QWidget> badge(SV::buildBadge("Chrzest", true));
  EXPECT_EQ(badge->findChild<QLabel *>("sacramentBadgeText")->text(), "Chrzest");
}

TEST(AppearanceState, LanguageKeptInThePreferenceStore) {
  // Shared with the container and kept beyond it, so the value written inside the block can be
  // read after that container is gone.
  auto prefs = std::make_shared<platform::storage::InMemoryPreferences>();
  prefs->setString("app_user_locale_code", "it");
  {
    ProviderContainer c({preferencesProvider.overrideWithValue(prefs)});
    EXPECT_EQ(c.read(localeNotifierProvider), std::nullopt);  // the stored choice arrives a step later
    c.drainDeferred();
    EXPECT_EQ(c.read(localeNotifierProvider), QStringLiteral("it"));
    c.notifier(localeNotifierProvider).setLocale(QStringLiteral("en"));
  }
  EXPECT_EQ(prefs->getString("app_user_locale_code"), QStringLiteral("en"));
  auto failing = std::make_shared<platform::storage::FailingPreferences>();
  ProviderContainer c({preferencesProvider.overrideWithValue(failing)});
  c.drainDeferred();
  EXPECT_EQ(c.read(localeNotifierProvider), std::nullopt);
  // The store fails here, yet the choice still holds in memory for as long as the container lives.
  c.notifier(localeNotifierProvider).setLocale(QStringLiteral("fr"));
  EXPECT_EQ(c.read(localeNotifierProvider), QStringLiteral("fr"));
}
