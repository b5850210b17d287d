#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/theme/theme_providers.h"
#include "features/settings/presentation/pages/settings_page.h"
#include "features/settings/presentation/widgets/backup_management_section.h"
#include "shell_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

QStringList entryTitles(QWidget *page) {
  QStringList out;
  for (auto *label : page->findChildren<QLabel *>("settingsEntryTitle")) out << label->text();
  return out;
}

}  // namespace

TEST(SettingsPage, ItsEntriesLeadToTheirScreensAndTheMassSchedule) {
  ShellHarness h;
  h.start();
  h.router().go("/settings");
  h.settle();
  auto *page = h.find<SettingsPage>("settingsPage");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(entryTitles(page), (QStringList{"Dane parafii", "Duszpasterze", "Godziny Mszy", "Logo parafii", "Podpis cyfrowy",
                                            "KIODO i prywatność", "Kopie zapasowe", "Wgrane skany ksiąg",
                                            "Dziennik zdarzeń", "Pamięć podręczna", "Ustawienia konta",
                                            "Bezpieczeństwo i logowanie", "Paleta komend",
                                            "Pełna lista skrótów klawiszowych", "Drukuj ściągawkę skrótów"}));
  h.render("settings_page");

  QTest::mouseClick(page->findChild<QPushButton *>("settingsEntry_palette"), Qt::LeftButton);
  EXPECT_EQ(h.calls, QStringList{"spotlight"});

  QTest::mouseClick(page->findChild<QPushButton *>("settingsEntry_masses"), Qt::LeftButton);
  h.settle();
  EXPECT_EQ(h.router().location(), "/settings/masses");

  h.router().go("/settings");
  h.settle();
  page = h.find<SettingsPage>("settingsPage");
  QTest::mouseClick(page->findChild<QPushButton *>("settingsEntry_audit"), Qt::LeftButton);
  h.settle();
  EXPECT_EQ(h.router().location(), "/settings/audit-logs");

  h.router().go("/settings");
  h.settle();
  page = h.find<SettingsPage>("settingsPage");
  QTest::mouseClick(page->findChild<QPushButton *>("settingsEntry_backups"), Qt::LeftButton);
  ASSERT_TRUE(processEventsUntil([&] { return h.find<BackupManagementSection>("backupManagementSection") != nullptr; }, 3000));
  ASSERT_TRUE(processEventsUntil([&] { return h.find<QLabel>("backupListEmpty") != nullptr; }, 5000));
  EXPECT_EQ(h.find<QLabel>("backupListEmpty")->text(), "Brak utworzonych kopii zapasowych");
  h.render("settings_backups_dialog");
  QTest::mouseClick(h.find<QPushButton>("settingsDialogClose"), Qt::LeftButton);
  ASSERT_TRUE(processEventsUntil([&] { return h.find<BackupManagementSection>("backupManagementSection") == nullptr; }, 3000));
}

TEST(SettingsPage, ThemeAndLanguageAreChosenOnThePage) {
  ShellHarness h;
  h.start();
  h.router().go("/settings");
  h.settle();
  auto *page = h.find<SettingsPage>("settingsPage");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->findChild<QPushButton *>("languageOption_pl")->isChecked());
  QTest::mouseClick(page->findChild<QPushButton *>("themeOption_dark"), Qt::LeftButton);
  h.settle();
  EXPECT_EQ(h.container().read(themeNotifierProvider), ThemeMode::dark);
  h.container().notifier(themeNotifierProvider).setTheme(ThemeMode::system);

  QTest::mouseClick(page->findChild<QPushButton *>("languageOption_en"), Qt::LeftButton);
  h.settle();
  processEventsUntil([&] { return entryTitles(h.find<SettingsPage>("settingsPage")).value(0) == "Parish Data"; }, 2000);
  page = h.find<SettingsPage>("settingsPage");
  EXPECT_EQ(entryTitles(page).value(0), "Parish Data");
  EXPECT_EQ(h.store().value, QString("en"));
  EXPECT_TRUE(page->findChild<QPushButton *>("languageOption_en")->isChecked());
  h.render("settings_page_en");
  QTest::mouseClick(page->findChild<QPushButton *>("languageOption_system"), Qt::LeftButton);
  h.settle();
  EXPECT_EQ(h.store().value, std::nullopt);
}

TEST(SettingsPage, NarrowWindowsStackThemeAboveLanguage) {
  ShellHarness h;
  for (int width : {599, 600}) {
    SettingsPage page(h.container());
    page.resize(width, 1400);
    page.show();
    h.settle();
    processEventsUntil([] { return false; }, 30);
    auto *theme = page.findChild<QWidget *>("themeSection");
    auto *language = page.findChild<QWidget *>("languageSection");
    ASSERT_TRUE(theme && language);
    const QPoint t = theme->mapTo(&page, QPoint()), l = language->mapTo(&page, QPoint());
    if (width < 600) {
      EXPECT_LT(t.y(), l.y()) << width;
      EXPECT_EQ(t.x(), l.x());
    } else {
      EXPECT_EQ(t.y(), l.y()) << width;
      EXPECT_LT(t.x(), l.x());
      EXPECT_EQ(theme->height(), language->height());
    }
  }
}
