// The data-quality report held by its notifier, and the repair dialog driven
// as a user drives it: filters, a single repair, a typed value, fix-all.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/dashboard/data_quality_fixture.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/motion/motion.h"
#include "features/backup/data/quick_backup_service.h"
#include "core/parish/current_parish_provider.h"
#include "core/theme/app_theme.h"
#include "data/local/app_database_provider.h"
#include "features/data_quality/presentation/providers/data_quality_providers.h"
#include "features/data_quality/presentation/widgets/data_quality_repair_dialog.h"
#include "features/data_sync/domain/services/improved_sync_service.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "support/render_file.h"
#include "support/widget_input.h"

using namespace sarvel;
using namespace sarvel::test;
using platform::state::ProviderContainer;

namespace {

class QuietSetup : public ParishSetupNotifier {
 public:
  QCoro::Task<ParishSetupState> build() override { co_return ParishSetupState{}; }
};

class CountingSync : public ImprovedSyncService {
 public:
  int pushes = 0;
  QCoro::Task<qint64> processOutbox(bool) override {
    ++pushes;
    co_return 0;
  }
};

class RepairFixture : public ::testing::Test {
 protected:
  DataQualityDatabase local;
  std::shared_ptr<CountingSync> sync = std::make_shared<CountingSync>();
  std::unique_ptr<ProviderContainer> container;

  void SetUp() override {
    motion::setReduceMotion(true);
    local.add("families", {{"id", QStringLiteral("f1")}, {"family_name", QStringLiteral("kowalscy")},
                           {"address_city", QStringLiteral("Krakow")}, {"address_postal_code", QStringLiteral("31000")}});
    local.add("families", {{"id", QStringLiteral("f2")}, {"family_name", QStringLiteral("Nowakowie")},
                           {"address_city", QStringLiteral("warszaa")}});
    local.baptism("b1", "12/2024", "Jan", "Kowalski");
    local.baptism("b2", "12/2024", "Piotr", "Nowak", localSeconds(2024, 5, 5),
                  {{"birth_certificate_number", QStringLiteral("")}, {"act_number_clash", qint64(1)}});
  }
  void TearDown() override {
    container.reset();
    motion::setReduceMotion(std::nullopt);
  }
  void start(bool backups = true) {
    container = std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        appDatabaseProvider.overrideWithValue(local.db),
        currentParishProvider.overrideWithValue(CurrentParishInfo{QStringLiteral("p1"), QStringLiteral("Parafia"), {}, {}}),
        parishSetupNotifierProvider.overrideWith([] { return std::make_shared<QuietSetup>(); }),
        improvedSyncServiceProvider.overrideWithValue(std::static_pointer_cast<ImprovedSyncService>(sync)),
        quickBackupServiceProvider.overrideWithValue(backups ? std::make_shared<QuickBackupService>(local.db)
                                                             : std::shared_ptr<QuickBackupService>())});
  }
  DataQualityNotifier &notifier() { return container->notifier(dataQualityReportProvider); }
  platform::state::AsyncValue<DataQualityReport> state() { return container->read(dataQualityReportProvider); }
  bool settled() {
    return processEventsUntil([&] { return !state().isLoading(); }, 5000);
  }
};

TEST_F(RepairFixture, TheReportFollowsChangesAfterAPauseAndAFixIsCopiedPushedAndRescanned) {
  start();
  auto keep = container->listen(dataQualityReportProvider, [](const auto &, const auto &) {});
  ASSERT_TRUE(settled());
  const auto first = state().requireValue();
  EXPECT_EQ(idsOf(first), QStringList({"family_city_f1", "family_postal_f1", "family_name_f1", "family_city_f2",
                                       "baptism_dup_num_b2", "baptism_usc_b2"}));
  // A change of a watched table: the rescan waits 1.5 s after the last one.
  local.exec("UPDATE families SET family_name = 'Kowalscy' WHERE id = 'f1'");
  processEventsUntil([] { return false; }, 300);
  EXPECT_EQ(state().requireValue(), first);
  local.time.advance(DataQualityNotifier::kRescanDelayMs);
  ASSERT_TRUE(processEventsUntil([&] { return state().valueOrNull() && !findIssue(*state().valueOrNull(), "family_name_f1"); }));

  const auto city = *findIssue(state().requireValue(), "family_city_f1");
  EXPECT_TRUE(await(notifier().applySingleFix(city)));
  EXPECT_EQ(local.value("SELECT address_city FROM families WHERE id = 'f1'"), "Kraków");
  EXPECT_FALSE(findIssue(state().requireValue(), "family_city_f1"));
  EXPECT_EQ(sync->pushes, 1);
  EXPECT_GE(QDir(QuickBackupService::backupFolder(local.db->scope())).entryList(QDir::Files).size(), 1);

  // Nothing auto-fixable: 0, yet a copy, a push and a rescan.
  EXPECT_EQ(await(notifier().applyAllAutoFixes({})), 0);
  EXPECT_EQ(sync->pushes, 2);
}

TEST_F(RepairFixture, AFixWithoutASafetyCopyStillWritesAndAFailingFixBecomesTheErrorState) {
  start(false);
  auto keep = container->listen(dataQualityReportProvider, [](const auto &, const auto &) {});
  ASSERT_TRUE(settled());
  const auto postal = *findIssue(state().requireValue(), "family_postal_f1");
  EXPECT_TRUE(await(notifier().applySingleFix(postal)));
  EXPECT_EQ(local.value("SELECT address_postal_code FROM families WHERE id = 'f1'"), "31-000");
  local.exec("CREATE TRIGGER refuse BEFORE UPDATE ON families BEGIN SELECT RAISE(ABORT, 'refused'); END");
  const auto name = *findIssue(state().requireValue(), "family_name_f1");
  EXPECT_ANY_THROW(await(notifier().applySingleFix(name)));
  EXPECT_TRUE(state().hasError());
}

TEST_F(RepairFixture, AFindingOfTheParishBeforeASwitchIsNotRepairedInTheNextOne) {
  auto chosen = std::make_shared<QString>(QStringLiteral("p1"));
  container = std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
      appDatabaseProvider.overrideWithValue(local.db),
      currentParishProvider.overrideWith([chosen](const platform::state::Ref &) {
        return std::optional<CurrentParishInfo>(CurrentParishInfo{*chosen, QStringLiteral("Parafia"), {}, {}});
      }),
      parishSetupNotifierProvider.overrideWith([] { return std::make_shared<QuietSetup>(); }),
      improvedSyncServiceProvider.overrideWithValue(std::static_pointer_cast<ImprovedSyncService>(sync)),
      quickBackupServiceProvider.overrideWithValue(std::make_shared<QuickBackupService>(local.db))});
  auto keep = container->listen(dataQualityReportProvider, [](const auto &, const auto &) {});
  ASSERT_TRUE(settled());
  const auto city = *findIssue(state().requireValue(), "family_city_f1");
  // The office switches to another parish while the repair dialog still shows the first one's findings.
  *chosen = QStringLiteral("p2");
  container->invalidate(currentParishProvider);
  ASSERT_TRUE(settled());
  EXPECT_FALSE(findIssue(state().requireValue(), "family_city_f1")) << "the report is the new parish's";
  EXPECT_THROW(await(notifier().applySingleFix(city)), DataQualityFixRefused);
  EXPECT_EQ(local.value("SELECT address_city FROM families WHERE id = 'f1'"), "Krakow");
  EXPECT_EQ(sync->pushes, 0);
}

QList<LiquidHoverExpandButton *> buttons(QWidget *w, const QString &name) {
  return w->findChildren<LiquidHoverExpandButton *>(name);
}

TEST_F(RepairFixture, TheDialogFiltersRepairsOneByOneAndAllSafeOnesAtOnce) {
  start();
  auto keep = container->listen(dataQualityReportProvider, [](const auto &, const auto &) {});
  ASSERT_TRUE(settled());
  DataQualityRepairDialog dialog(*container);
  dialog.resize(1000, 900);
  dialog.QDialog::show();
  ASSERT_TRUE(dialog.findChild<QWidget *>("findingsView"));
  auto *summary = dialog.findChild<QLabel *>("summaryLine");
  EXPECT_TRUE(summary->text().contains("Widoczne sugestie: 6 (z 6)")) << summary->text().toStdString();
  // What the assistant's button sends is said before it is pressed.
  auto *sends = dialog.findChild<QLabel *>("assistantSendsNote");
  ASSERT_NE(sends, nullptr);
  EXPECT_TRUE(sends->isVisible());
  EXPECT_TRUE(sends->text().contains("bez numerów domów") && sends->text().contains("nigdy telefonów"))
      << sends->text().toStdString();
  EXPECT_TRUE(dialog.findChild<QWidget *>("assistantButton")->toolTip().contains("Telefony, adresy e-mail"));
  const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("data_quality_repair_dialog.png");
  qApp->setStyleSheet(styleSheetFor(currentTheme()));
  saveWidgetRender(&dialog, path);
  qApp->setStyleSheet(QString());

  // The duplicate shows both acts and is never in the safe batch.
  auto *dup = dialog.findChild<QWidget *>("issueCard_baptism_dup_num_b2");
  ASSERT_TRUE(dup);
  EXPECT_TRUE(dup->findChild<QLabel *>("issueRelated"));
  EXPECT_TRUE(dup->findChild<LiquidHoverExpandButton *>("issueManual"));
  // A town typed carelessly is capitalised, not guessed into another town.
  EXPECT_EQ(findIssue(state().requireValue(), "family_city_f2")->currentSuggestion, "Warszaa");

  // Filters: the safe fixes only, then one category; "Wszystkie" clears both.
  dialog.findChild<QPushButton *>("chipAutoFix")->click();
  EXPECT_EQ(dialog.visibleIssues().size(), 4);
  dialog.findChild<QPushButton *>("chipCategory1")->click();  // addresses
  EXPECT_EQ(idsOf({0, 0, dialog.visibleIssues()}), QStringList({"family_postal_f1"}));
  dialog.findChild<QPushButton *>("chipAll")->click();
  EXPECT_FALSE(dialog.autoFixOnly());
  EXPECT_FALSE(dialog.selectedCategory());
  EXPECT_EQ(dialog.visibleIssues().size(), 6);

  // One repair: green, then gone from the list until a fresh scan.
  auto *card = dialog.findChild<QWidget *>("issueCard_family_name_f1");
  ASSERT_TRUE(card);
  auto *autoFix = card->findChild<LiquidHoverExpandButton *>("issueAutoFix");
  EXPECT_EQ(autoFix->look(false).fill, QColor(0x05, 0x96, 0x69));  // green, not the navy primary
  autoFix->click();
  ASSERT_TRUE(processEventsUntil([&] { return dialog.fixedIds().contains("family_name_f1"); }));
  auto *fixedCard = dialog.findChild<QWidget *>("issueCard_family_name_f1");
  ASSERT_TRUE(fixedCard);
  EXPECT_TRUE(fixedCard->findChild<QLabel *>("issueFixed"));
  local.time.advance(DataQualityRepairDialog::kFixedShownMs + DataQualityRepairDialog::kCollapseMs);
  ASSERT_TRUE(processEventsUntil([&] { return dialog.hiddenIds().contains("family_name_f1"); }));
  EXPECT_EQ(local.value("SELECT family_name FROM families WHERE id = 'f1'"), "Kowalscy");

  // The bulk repair: only what the office ticked, of the visible safe ones.
  auto fixAll = buttons(&dialog, "fixAllButton");
  ASSERT_EQ(fixAll.size(), 1);
  EXPECT_EQ(fixAll[0]->text(), "Napraw zaznaczone (0)");
  EXPECT_FALSE(fixAll[0]->isEnabled()) << "nothing ticked, nothing to apply";
  auto *postalCard = dialog.findChild<QWidget *>("issueCard_family_postal_f1");
  ASSERT_TRUE(postalCard);
  auto *tick = postalCard->findChild<QCheckBox *>("issueTick");
  ASSERT_TRUE(tick);
  TestInput::mouseClick(tick, Qt::LeftButton);
  EXPECT_EQ(fixAll[0]->text(), "Napraw zaznaczone (1)");
  TestInput::mouseClick(fixAll[0], Qt::LeftButton);
  ASSERT_TRUE(processEventsUntil([&] { return !dialog.isApplyingAll() && !dialog.lastSnackBar().isEmpty(); }));
  EXPECT_EQ(dialog.lastSnackBar(), "🎉 Pomyślnie uporządkowano 1 rekordów w lokalnej bazie danych!");
  EXPECT_EQ(local.value("SELECT address_postal_code FROM families WHERE id = 'f1'"), "31-000");
  EXPECT_EQ(local.value("SELECT address_city FROM families WHERE id = 'f1'"), "Krakow") << "not ticked, not changed";

  // Ticking every visible one, then the repair of those.
  ASSERT_TRUE(processEventsUntil([&] { return dialog.findChild<LiquidHoverExpandButton *>("tickAllButton") != nullptr; }));
  TestInput::mouseClick(dialog.findChild<LiquidHoverExpandButton *>("tickAllButton"), Qt::LeftButton);
  ASSERT_TRUE(processEventsUntil([&] {
    const auto b = buttons(&dialog, "fixAllButton");
    return b.size() == 1 && b[0]->isEnabled();
  }));
  fixAll = buttons(&dialog, "fixAllButton");
  fixAll[0]->click();
  ASSERT_TRUE(processEventsUntil([&] { return local.value("SELECT address_city FROM families WHERE id = 'f1'") == "Kraków"; }));
  ASSERT_TRUE(processEventsUntil([&] { return !dialog.isApplyingAll(); }));
  ASSERT_TRUE(processEventsUntil([&] { return local.value("SELECT address_city FROM families WHERE id = 'f2'") == "Warszaa"; }));
  EXPECT_EQ(local.value("SELECT is_deleted FROM baptisms WHERE id = 'b2'"), "0");
  EXPECT_TRUE(dialog.findChild<QLabel *>("allAppliedText"));
}

TEST_F(RepairFixture, ATypedValueIsValidatedSavedAndOnlyAfterARealWriteShownAsFixed) {
  start();
  auto keep = container->listen(dataQualityReportProvider, [](const auto &, const auto &) {});
  ASSERT_TRUE(settled());
  DataQualityRepairDialog dialog(*container);
  dialog.resize(1000, 900);
  dialog.QDialog::show();
  const auto usc = *findIssue(state().requireValue(), "baptism_usc_b2");
  DataQualityManualEntryDialog entry(usc, &dialog);
  EXPECT_FALSE(entry.isMultiline());
  auto *field = entry.findChild<QLineEdit *>("entryField");
  EXPECT_EQ(field->text(), QString());
  entry.applyTemplate("A");
  entry.findChild<QPushButton *>("template2")->click();  // "USC/"
  EXPECT_EQ(field->text(), "USC/");
  field->setText("   ");
  entry.findChild<QPushButton *>("entrySave")->click();
  EXPECT_EQ(entry.findChild<QLabel *>("entryError")->text(), "Proszę podać wartość lub anulować");
  EXPECT_EQ(entry.result(), 0);
  field->setText("  USC/KRK/7/2024 ");
  entry.findChild<QPushButton *>("entrySave")->click();
  EXPECT_EQ(entry.value(), "USC/KRK/7/2024");

  dialog.manualFix(usc, entry.value());
  ASSERT_TRUE(processEventsUntil([&] { return dialog.fixedIds().contains("baptism_usc_b2"); }));
  EXPECT_EQ(local.value("SELECT birth_certificate_number FROM baptisms WHERE id = 'b2'"), "USC/KRK/7/2024");
  EXPECT_EQ(dialog.lastSnackBar(), "✅ Uzupełniono: Numer aktu USC → USC/KRK/7/2024");

  // A duplicate act's entry starts from the stored number, never the finding's
  // label, and refuses what the form would refuse (its removal is asked in words).
  const auto dup = *findIssue(state().requireValue(), "baptism_dup_num_b2");
  DataQualityManualEntryDialog actEntry(dup, &dialog);
  auto *act = actEntry.findChild<QLineEdit *>("entryField");
  EXPECT_EQ(act->text().trimmed(), local.value("SELECT trim(baptism_number) FROM baptisms WHERE id = 'b2'"));
  EXPECT_FALSE(act->text().contains("Akt #"));
  act->setText("Akt #12/2024 (Piotr Nowak)");
  TestInput::keyClick(act, Qt::Key_Return);
  EXPECT_EQ(actEntry.result(), 0) << "Enter does not take it";
  EXPECT_EQ(actEntry.findChild<QLabel *>("entryError")->text(),
            "Numer aktu może zawierać tylko cyfry, litery, myślniki i ukośniki");
  const QString numberBefore = local.value("SELECT baptism_number FROM baptisms WHERE id = 'b2'");
  dialog.manualFix(dup, "Akt #12/2024 (Piotr Nowak)");
  settleEvents();
  EXPECT_EQ(local.value("SELECT baptism_number FROM baptisms WHERE id = 'b2'"), numberBefore);
  EXPECT_FALSE(dialog.fixedIds().contains("baptism_dup_num_b2")) << "never \"Naprawiono!\"";
  // Enter on the entry as it opens gives the number the other act holds: refused in the field, nothing written.
  act->setText(dup.originalValue.value_or(QString()).trimmed().toLower() + " ");
  TestInput::keyClick(act, Qt::Key_Return);
  EXPECT_EQ(actEntry.result(), 0) << "the other act's number is not this act's repair";
  EXPECT_EQ(actEntry.findChild<QLabel *>("entryError")->text(),
            "Ten numer ma już inny akt w księdze. Wpisz nowy numer tego aktu.");
  dialog.manualFix(dup, dup.originalValue.value_or(QString()).trimmed());
  settleEvents();
  EXPECT_EQ(local.value("SELECT baptism_number FROM baptisms WHERE id = 'b2'"), numberBefore);
  EXPECT_EQ(dialog.lastSnackBar(), "Ten numer ma już inny akt w księdze. Wpisz nowy numer tego aktu.");
  act->setText("14/2024");
  TestInput::keyClick(act, Qt::Key_Return);
  EXPECT_EQ(actEntry.value(), "14/2024");

  // A record gone since the scan: nothing written, never "Naprawiono!".
  local.exec("DELETE FROM baptisms WHERE id = 'b2'");
  dialog.manualFix(dup, "14/2024");
  ASSERT_TRUE(processEventsUntil([&] { return dialog.lastSnackBar().startsWith("Wpis nie istnieje"); }));
  EXPECT_FALSE(dialog.fixedIds().contains("baptism_dup_num_b2"));

  // A multi-line field takes a template on a line of its own.
  DataQualityIssue note = usc;
  note.fieldKey = "priest_notes";
  DataQualityManualEntryDialog notes(note, &dialog);
  EXPECT_TRUE(notes.isMultiline());
  notes.setText("A");
  notes.applyTemplate("Wysłano zawiadomienie do parafii chrztu");
  EXPECT_EQ(notes.text(), "A\nWysłano zawiadomienie do parafii chrztu");
  const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("data_quality_manual_entry.png");
  notes.resize(560, 420);
  notes.show();
  saveWidgetRender(&notes, path);
}

TEST_F(RepairFixture, AnEmptyParishShowsTheCleanView) {
  local.exec("DELETE FROM families");
  local.exec("DELETE FROM baptisms");
  start();
  auto keep = container->listen(dataQualityReportProvider, [](const auto &, const auto &) {});
  ASSERT_TRUE(settled());
  DataQualityRepairDialog dialog(*container);
  dialog.QDialog::show();
  EXPECT_TRUE(dialog.findChild<QWidget *>("cleanView"));
}

}  // namespace
