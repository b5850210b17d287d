/*
 * Drives the settings page the way a user does and checks what each entry leads to. Most cases
 * start the whole application through ShellHarness, go to /settings, find widgets by object name
 * and click them, then read the outcome from the router, the recorded hook calls, the providers or
 * the locale store. Dialogs open and close through the event loop, so a step waits until the
 * dialog can be found, and again until it is gone, before the next entry is clicked. The last case
 * builds the page on its own to measure its layout at two widths.
 */
#include <gtest/gtest.h>

#include <QCheckBox>

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include "support/widget_input.h"

#include "core/theme/theme_providers.h"
#include "features/settings/presentation/dialogs/account_settings_content.h"
#include "features/settings/presentation/dialogs/priests_management_dialog.h"
#include "features/settings/presentation/providers/notification_settings_providers.h"
#include "features/settings/presentation/pages/settings_page.h"
#include "features/settings/presentation/widgets/backup_management_section.h"
#include "shell_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Scrolls the entry into view and clicks it, as a user would.
void clickEntry(QWidget *page, const QString &name) {
  // A missing entry ends only this helper, not the calling test, because ASSERT_NE returns from
  // the function it stands in. The name is printed so that the failure tells which entry was not
  // found.
  auto *button = page->findChild<QPushButton *>(name);
  ASSERT_NE(button, nullptr) << name.toStdString();
  page->findChild<QScrollArea *>("settingsScroll")->ensureWidgetVisible(button);
  button->click();
}

// The titles come in object tree order, so comparing the whole list checks the order of the
// entries as well as their wording.
QStringList entryTitles(QWidget *page) {
  QStringList out;
  for (auto *label : page->findChildren<QLabel *>("settingsEntryTitle")) out << label->text();
  return out;
}

}  // namespace

TEST(SettingsPage, ItsEntriesLeadToTheirScreensAndTheMassScheduleDialog) {
  ShellHarness h;
  h.start();
  h.router().go("/settings");
  h.settle();
  auto *page = h.find<SettingsPage>("settingsPage");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(entryTitles(page), (QStringList{"Dane parafii", "Duszpasterze", "Godziny Mszy", "Logo parafii", "Podpis cyfrowy",
                                            "KIODO i prywatność", "Kopie zapasowe", "Wgrane skany ksiąg",
                                            "Dziennik zdarzeń", "Pamięć podręczna", "Ustawienia konta",
                                            "Bezpieczeństwo i logowanie", "Powiadomienia push", "Powiadomienia",
                                            "Paleta komend",
                                            "Pełna lista skrótów klawiszowych", "Drukuj ściągawkę skrótów"}));
  h.render("settings_page");
  clickEntry(page, "settingsEntry_palette");
  // The harness replaces the spotlight hook with one that notes its name. Comparing the whole list
  // also shows that no other recorded hook has run since the start.
  EXPECT_EQ(h.calls, QStringList{"spotlight"});

  // The mass schedule opens its management dialog over the settings.
  clickEntry(page, "settingsEntry_masses");
  ASSERT_TRUE(processEventsUntil([&] { return h.find<QWidget>("massesManagementDialog") != nullptr; }, 3000));
  // The dialog lies over the page and is no route of its own, so the location must not move.
  EXPECT_EQ(h.router().location(), "/settings");
  h.render("settings_masses_dialog");
  h.find<QAbstractButton>("massesManagementClose")->click();
  // findChild returns hidden widgets too, so null means the dialog has left the object tree, not
  // merely that it is out of sight.
  ASSERT_TRUE(processEventsUntil([&] { return h.find<QWidget>("massesManagementDialog") == nullptr; }, 3000));

  clickEntry(page, "settingsEntry_audit");
  // The result of this wait is left unchecked on purpose of the next line: after a timeout the
  // comparison there prints the location actually reached.
  processEventsUntil([&] { return h.router().location() == "/settings/audit-logs"; }, 3000);
  EXPECT_EQ(h.router().location(), "/settings/audit-logs");

  h.router().go("/settings");
  h.settle();
  // Going to the audit logs and back may have replaced the page, so the old pointer must not be
  // used again.
  page = h.find<SettingsPage>("settingsPage");
  clickEntry(page, "settingsEntry_backups");
  ASSERT_TRUE(processEventsUntil([&] { return h.find<BackupManagementSection>("backupManagementSection") != nullptr; }, 3000));
  // The section can be there before its list has been read, so the empty text gets a wait of its
  // own, 5 s instead of 3.
  ASSERT_TRUE(processEventsUntil([&] { return h.find<QLabel>("backupListEmpty") != nullptr; }, 5000));
  EXPECT_EQ(h.find<QLabel>("backupListEmpty")->text(), "Brak utworzonych kopii zapasowych");
  h.render("settings_backups_dialog");
  TestInput::mouseClick(h.find<QPushButton>("settingsDialogClose"), Qt::LeftButton);
  ASSERT_TRUE(processEventsUntil([&] { return h.find<BackupManagementSection>("backupManagementSection") == nullptr; }, 3000));
}

TEST(SettingsPage, TheParishAccountAndNotificationEntriesOpenTheirDialogs) {
  ShellHarness h;
  h.start();
  h.router().go("/settings");
  h.settle();
  auto *page = h.find<SettingsPage>("settingsPage");
  ASSERT_NE(page, nullptr);
  // Each row names the entry to click, the widget that proves the dialog is open and the button
  // that closes it. The logo and signature dialogs share one close button name, so the first must
  // be gone before the second opens, or the lookup could hit the wrong button.
  const struct {
    const char *entry, *dialog, *close;
  } dialogs[] = {{"settingsEntry_priests", "priestsManagementDialog", "priestsClose"},
                 {"settingsEntry_logo", "parishLogoDialog", "parishImageDialogClose"},
                 {"settingsEntry_signature", "parishSignatureDialog", "parishImageDialogClose"},
                 {"settingsEntry_kiodo", "kiodoDialog", "kiodoClose"},
                 {"settingsEntry_accountSettings", "accountSettingsContent", "settingsDialogClose"},
                 {"settingsEntry_notifications", "notificationSettingsDialog", "notificationCloseButton"}};
  for (const auto &d : dialogs) {
    SCOPED_TRACE(d.entry);
    clickEntry(h.find<SettingsPage>("settingsPage"), d.entry);
    ASSERT_TRUE(processEventsUntil([&] { return h.find<QWidget>(d.dialog) != nullptr; }, 3000));
    // The picture takes the dialog's object name. Rendering also settles the application first, so
    // the close button is pressed on a settled dialog.
    h.render(QString::fromLatin1(d.dialog));
    h.find<QPushButton>(d.close)->click();
    ASSERT_TRUE(processEventsUntil([&] { return h.find<QWidget>(d.dialog) == nullptr; }, 3000));
  }

  // This computer has no push service: the push row says so, its switch is off and a tap changes
  // nothing; the delivery row names the way chosen.
  const bool before = h.container().read(notificationSettingsProvider);
  auto *push = h.find<QPushButton>("settingsEntry_push");
  ASSERT_NE(push, nullptr);
  EXPECT_EQ(push->findChild<QLabel *>("settingsEntrySubtitle")->text(),
            "Niedostępne na tym komputerze: powiadomienia push działają w aplikacji na telefonie.");
  auto *pushSwitch = push->findChild<QCheckBox *>("pushSwitch");
  ASSERT_NE(pushSwitch, nullptr);
  EXPECT_FALSE(pushSwitch->isChecked());
  EXPECT_FALSE(pushSwitch->isEnabled());
  clickEntry(h.find<SettingsPage>("settingsPage"), "settingsEntry_push");
  h.settle();
  // Compared with the value read before the tap, so the check holds whichever way the setting
  // started.
  EXPECT_EQ(h.container().read(notificationSettingsProvider), before);
  await(h.container().notifier(notificationDeliverySettingsProvider).setDispatchMode(NotificationDispatchMode::customServer));
  EXPECT_TRUE(processEventsUntil([&] {
    // The row is looked up afresh on each poll and may be absent for a moment; a null row or
    // subtitle just means polling again.
    auto *row = h.find<QPushButton>("settingsEntry_notifications");
    auto *sub = row ? row->findChild<QLabel *>("settingsEntrySubtitle") : nullptr;
    return sub && sub->text() == "Aktywna: Własny serwer SMTP i bramka SMS API";
  }, 3000));
  // Both settings are put back at the end: push to the value read earlier, the delivery mode to
  // sarvelCloud.
  await(h.container().notifier(notificationSettingsProvider).toggle(before));
  await(h.container().notifier(notificationDeliverySettingsProvider).setDispatchMode(NotificationDispatchMode::sarvelCloud));
}

TEST(SettingsPage, ThemeAndLanguageAreChosenOnThePage) {
  ShellHarness h;
  h.start();
  h.router().go("/settings");
  h.settle();
  auto *page = h.find<SettingsPage>("settingsPage");
  ASSERT_NE(page, nullptr);
  // The harness stores "pl" as the language unless told otherwise, which is why this option starts
  // out checked.
  EXPECT_TRUE(page->findChild<QPushButton *>("languageOption_pl")->isChecked());
  clickEntry(page, "themeOption_dark");
  h.settle();
  EXPECT_EQ(h.container().read(themeNotifierProvider), ThemeMode::dark);
  h.container().notifier(themeNotifierProvider).setTheme(ThemeMode::system);

  clickEntry(page, "languageOption_en");
  h.settle();
  // value(0) gives an empty string for an empty list, so a page without titles yet only prolongs
  // the wait.
  processEventsUntil([&] { return entryTitles(h.find<SettingsPage>("settingsPage")).value(0) == "Parish Data"; }, 2000);
  page = h.find<SettingsPage>("settingsPage");
  EXPECT_EQ(entryTitles(page).value(0), "Parish Data");
  EXPECT_EQ(h.store().value, QString("en"));
  EXPECT_TRUE(page->findChild<QPushButton *>("languageOption_en")->isChecked());
  h.render("settings_page_en");
  clickEntry(page, "languageOption_system");
  h.settle();
  // Following the system is kept as no stored value at all, not as a code of its own, so the store
  // must be empty again after "en".
  EXPECT_EQ(h.store().value, std::nullopt);
}

TEST(SettingsPage, NarrowWindowsStackThemeAboveLanguage) {
  ShellHarness h;
  for (int width : {599, 600}) {
    // Built straight on the container without h.start(), so there is no application window and
    // settle() only drains the container and the event loop. The page is destroyed at the end of
    // each round, before the container it uses.
    SettingsPage page(h.container());
    page.resize(width, 1400);
    page.show();
    h.settle();
    // The condition is never true, so this simply runs the event loop for 30 ms to let the layout
    // take effect.
    processEventsUntil([] { return false; }, 30);
    auto *theme = page.findChild<QWidget *>("themeSection");
    auto *language = page.findChild<QWidget *>("languageSection");
    ASSERT_TRUE(theme && language);
    // Both top left corners are mapped into page coordinates, since positions relative to
    // different parents could not be compared.
    const QPoint t = theme->mapTo(&page, QPoint()), l = language->mapTo(&page, QPoint());
    // 600 is the first width with two columns: at 599 the sections share x and theme has the
    // smaller y, at 600 they share y and height and theme has the smaller x.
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
