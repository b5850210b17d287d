#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include "core/theme/theme_providers.h"
#include "features/settings/presentation/pages/settings_page.h"
#include "features/settings/presentation/widgets/backup_management_section.h"
#include "shell_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Scrolls the entry into view and clicks it, as a user would.
void clickEntry(QWidget *page, const QString &name) {
  auto *button = page->findChild<QPushButton *>(name);
  ASSERT_NE(button, nullptr) << name.toStdString();
  page->findChild<QScrollArea *>("settingsScroll")->ensureWidgetVisible(button);
  button->click();
}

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
  clickEntry(page, "settingsEntry_palette");
  EXPECT_EQ(h.calls, QStringList{"spotlight"});

  clickEntry(page, "settingsEntry_masses");
  processEventsUntil([&] { return h.router().location() == "/settings/masses"; }, 3000);
  EXPECT_EQ(h.router().location(), "/settings/masses");

  h.router().go("/settings");
  h.settle();
  page = h.find<SettingsPage>("settingsPage");
  clickEntry(page, "settingsEntry_audit");
  processEventsUntil([&] { return h.router().location() == "/settings/audit-logs"; }, 3000);
  EXPECT_EQ(h.router().location(), "/settings/audit-logs");

  h.router().go("/settings");
  h.settle();
  page = h.find<SettingsPage>("settingsPage");
  clickEntry(page, "settingsEntry_backups");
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
  clickEntry(page, "themeOption_dark");
  h.settle();
  EXPECT_EQ(h.container().read(themeNotifierProvider), ThemeMode::dark);
  h.container().notifier(themeNotifierProvider).setTheme(ThemeMode::system);

  clickEntry(page, "languageOption_en");
  h.settle();
  processEventsUntil([&] { return entryTitles(h.find<SettingsPage>("settingsPage")).value(0) == "Parish Data"; }, 2000);
  page = h.find<SettingsPage>("settingsPage");
  EXPECT_EQ(entryTitles(page).value(0), "Parish Data");
  EXPECT_EQ(h.store().value, QString("en"));
  EXPECT_TRUE(page->findChild<QPushButton *>("languageOption_en")->isChecked());
  h.render("settings_page_en");
  clickEntry(page, "languageOption_system");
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
