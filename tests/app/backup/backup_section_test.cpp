#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include "support/widget_input.h"
#include <deque>

#include "features/backup/data/parish_backup_archive.h"
#include "features/backup/data/parish_encrypted_backup.h"
#include "core/utils/file_dialogs.h"
#include "features/settings/presentation/widgets/backup_management_section.h"
#include "backup_fixture.h"
#include "support/applied_theme.h"
#include "support/contrast.h"
#include "support/render_file.h"
#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include "core/theme/app_theme.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Answers the section's questions in order and notes each one.
class ScriptedPrompts : public BackupSectionPrompts {
 public:
  // Entries read "kind:detail", and tests compare them literally, so both the order of the
  // questions and their wording are checked.
  QStringList asked;
  std::deque<std::optional<QString>> passwords;
  std::optional<ParishBackupRestoreMode> mode = ParishBackupRestoreMode::upsert;
  bool replace = false;
  std::optional<std::pair<QString, QByteArray>> file;

  QCoro::Task<std::optional<QString>> createPassword(QWidget *) override {
    asked << "create";
    co_return next();
  }
  QCoro::Task<std::optional<QString>> password(QWidget *, QString message, QString title) override {
    asked << "password:" + title + ":" + message;
    co_return next();
  }
  QCoro::Task<std::optional<ParishBackupRestoreMode>> restoreMode(QWidget *, QString, QString title) override {
    asked << "mode:" + title;
    co_return std::optional<ParishBackupRestoreMode>(mode);
  }
  QCoro::Task<bool> replaceClashing(QWidget *, std::vector<ParishBackupClash> clashes) override {
    asked << "clash:" + QString::number(clashes.size());
    co_return replace;
  }
  QCoro::Task<bool> confirmDelete(QWidget *, QString name) override {
    asked << "delete:" + name;
    co_return true;
  }
  QCoro::Task<std::optional<std::pair<QString, QByteArray>>> openZip(QWidget *) override {
    asked << "open";
    // A copy: g++ 12 moves a member named in co_return.
    co_return std::optional<std::pair<QString, QByteArray>>(file);
  }

 private:
  // Uses up one answer per question. With the queue empty it gives nullopt, so a question the test
  // did not plan for gets no password.
  std::optional<QString> next() {
    if (passwords.empty()) return std::nullopt;
    auto p = passwords.front();
    passwords.pop_front();
    return p;
  }
};

// Plays the save dialog: `path` is the chosen file, nullopt a cancelled dialog, and `asked` counts
// the times it was opened. Files to restore do not come from here but from the prompts' openZip().
class SaveTo : public FileDialogs {
 public:
  std::optional<QString> path;
  int asked = 0;
  QCoro::Task<std::optional<QString>> pickOpenFile(QStringList) override { co_return std::nullopt; }
  QCoro::Task<std::optional<QString>> pickSavePath(QString, QString, QStringList) override {
    ++asked;
    co_return path;
  }
};

class BackupSectionTest : public ::testing::Test {
 protected:
  RealDatabase real;
  // With null as the second argument, creating a backup reports that the cloud is unavailable and
  // the copy stays on this device until the session ends. Such copies would reach the next test if
  // the run cache were not cleared.
  std::shared_ptr<ParishBackupServiceImpl> service = std::make_shared<ParishBackupServiceImpl>(real.db, nullptr);
  platform::state::ProviderContainer container{
      {parishBackupServiceProvider.overrideWithValue(std::static_pointer_cast<ParishBackupService>(service))}};
  ScriptedPrompts prompts;
  SaveTo saver;
  std::unique_ptr<BackupManagementSection> section;

  void SetUp() override {
    ParishBackupServiceImpl::clearRunCache();
    FileDialogs::setInstance(&saver);
    // The parish row comes first because the baptisms that tests insert later carry its id in
    // parish_id.
    insertBackupRow(real, backupTableInfo("parishes"), kBackupParish, "a", 0);
    section = std::make_unique<BackupManagementSection>(container);
    section->setPrompts(&prompts);
    section->resize(640, 420);
    section->show();
  }
  void TearDown() override {
    // The section goes first, while the prompts and the saver it was given still exist. The
    // FileDialogs pointer is then taken back before the saver is destroyed with the fixture.
    section.reset();
    FileDialogs::setInstance(nullptr);
    BackupManagementSection::setRestoredMailSender({});
    ParishBackupServiceImpl::clearRunCache();
  }
  void run(QCoro::Task<> task) { await(std::move(task)); }
  QStringList tileNames() {
    QStringList out;
    for (auto *l : section->findChildren<QLabel *>("backupTileName")) out << l->text();
    return out;
  }
  void settleList() {
    // A reload keeps the previous list while it runs: wait for its end.
    processEventsUntil([&] { return !container.read(sharedParishBackupsProvider).isLoading(); }, 3000);
    // This condition is never true, so the call simply handles events for its whole time limit and
    // lets the tiles be rebuilt from the list that has just arrived.
    processEventsUntil([] { return false; }, 20);
  }
};

}  // namespace

TEST_F(BackupSectionTest, CreatingSavesAtOnceAndListsTheBackup) {
  settleList();
  ASSERT_NE(section->findChild<QLabel *>("backupListEmpty"), nullptr);
  prompts.passwords = {QString("   ")};
  TempDir out;
  saver.path = out.file("kopia.zip");
  run(section->createBackup());
  EXPECT_EQ(section->lastMessage(),
            "Kopia zapasowa utworzona pomyślnie ✓ Chmura niedostępna: kopia jest tylko na tym urządzeniu do końca sesji.");
  EXPECT_EQ(saver.asked, 1);
  QFile saved(out.file("kopia.zip"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_FALSE(ParishEncryptedBackup::isEncrypted(saved.readAll())) << "a blank password makes a plain ZIP";
  settleList();
  const QStringList names = tileNames();
  ASSERT_EQ(names.size(), 1);
  EXPECT_TRUE(names[0].startsWith("sarvel_backup_parish-1_"));
  const QString details = section->findChild<QLabel *>("backupTileDetails")->text();
  EXPECT_TRUE(details.endsWith(" KB")) << details.toStdString();
  const QString png = backupRenderPath("backup_section.png");
  ASSERT_TRUE(saveWidgetRender(section.get(), png));

  // A cancelled save is no download.
  saver.path.reset();
  auto items = await(service->listBackups());
  // The dialog opens, so the count rises to 2, but with no path chosen the success message must
  // not appear.
  run(section->download(items[0]));
  EXPECT_EQ(saver.asked, 2);
  EXPECT_NE(section->lastMessage(), "Pobrano kopię ✓");
  saver.path = out.file("again.zip");
  run(section->download(items[0]));
  EXPECT_EQ(section->lastMessage(), "Pobrano kopię ✓");

  run(section->remove(items[0]));
  EXPECT_EQ(prompts.asked.last(), "delete:" + items[0].fileName());
  EXPECT_EQ(section->lastMessage(), "Kopia usunięta");
  settleList();
  EXPECT_TRUE(tileNames().isEmpty());
}

TEST_F(BackupSectionTest, AnEncryptedFileAsksThePasswordFirstAndAnEmptyOneRestoresNothing) {
  prompts.passwords = {QString("sekret")};
  // Declining to save the file does not undo the backup: it is still listed by the service, and
  // its bytes serve below as the file to restore.
  saver.path = std::nullopt;
  run(section->createBackup());
  EXPECT_TRUE(section->lastMessage().startsWith("Zaszyfrowana kopia (AES-256) utworzona pomyślnie ✓"));
  const auto item = await(service->listBackups())[0];
  prompts.file = std::make_pair(QString("kopia.zip"), *item.bytes);
  prompts.asked.clear();
  prompts.passwords = {QString("")};
  run(section->restoreFromFile());
  // The questions are open, password, mode. An empty password does not stop the dialogs; the
  // restore itself refuses it, after the mode has been chosen.
  ASSERT_EQ(prompts.asked.size(), 3);
  EXPECT_EQ(prompts.asked[1], "password:Zaszyfrowana kopia zapasowa:Plik \"kopia.zip\" jest zabezpieczony szyfrowaniem "
                              "AES-256. Wprowadź hasło, aby go odszyfrować:");
  EXPECT_EQ(prompts.asked[2], "mode:Przywracanie z pliku ZIP");
  EXPECT_EQ(section->lastMessage(), "Błąd przywracania z pliku: Kopia zapasowa jest zabezpieczona szyfrowaniem AES-256. "
                                    "Wprowadź hasło, aby ją przywrócić.");

  // The right password restores; no mail went, so none is announced.
  prompts.passwords = {QString("sekret")};
  run(section->restoreFromFile());
  EXPECT_EQ(section->lastMessage(), "Przywrócono kopię z pliku pomyślnie ✓");

  // With a mail sent the note is there.
  BackupManagementSection::setRestoredMailSender([](BackupRestoredMail) -> QCoro::Task<bool> { co_return true; });
  prompts.passwords = {QString("sekret")};
  run(section->restoreFromFile());
  EXPECT_EQ(section->lastMessage(), "Przywrócono kopię z pliku pomyślnie ✓") << "no signed-in address, no mail";
}

TEST_F(BackupSectionTest, APlainFileAsksNoPasswordAndAClashIsAskedAbout) {
  insertBackupRow(real, backupTableInfo("baptisms"), "b1", "a", 0, {{"baptism_number", QString("1/2024")}});
  prompts.passwords = {QString()};
  run(section->createBackup());
  const auto item = await(service->listBackups())[0];
  // Sets up one clash. The backup holds b1 with 1/2024; b1 now becomes 9/2024 and the new b2 takes
  // 1/2024, so writing b1 back would collide with b2. The UPDATE has no WHERE and must run while
  // b1 is the only baptism.
  await(real.db->customStatement("UPDATE baptisms SET baptism_number = '9/2024'"));
  insertBackupRow(real, backupTableInfo("baptisms"), "b2", "a", 1, {{"baptism_number", QString("1/2024")}});
  prompts.asked.clear();
  prompts.replace = false;
  run(section->restore(item));
  EXPECT_EQ(prompts.asked, (QStringList{"mode:Przywracanie kopii", "clash:1"}));
  EXPECT_TRUE(section->lastMessage().startsWith("Nie udało się przywrócić kopii: 1 rekordów kopii zastąpiłoby"))
      << section->lastMessage().toStdString();
  // Declining the replacement leaves both baptisms in place; the accepted one at the end removes
  // b2 and gives b1 its number back.
  EXPECT_EQ(real.count("baptisms"), 2);

  // The restore shows how far it is while it runs, and hides that at its end.
  auto *bar = section->findChild<QProgressBar *>("backupRestoreProgressBar");
  ASSERT_NE(bar, nullptr);
  QStringList shown;
  // Collects the label's text at each move of the bar. For the last entry to show the final count,
  // the section has to write the label before it moves the bar.
  QObject::connect(bar, &QProgressBar::valueChanged, bar, [&] {
    shown << section->findChild<QLabel *>("backupRestoreProgressText")->text();
    if (shown.size() == 1) saveWidgetRender(section.get(), backupRenderPath("restore_progress.png"));
  });
  prompts.replace = true;
  run(section->restore(item));
  EXPECT_EQ(section->lastMessage(), "Przywrócono kopię ✓");
  ASSERT_FALSE(shown.isEmpty());
  // The expected total comes from the backup's own manifest. The two sync modules are left out
  // because the progress does not count their rows.
  const qint64 total = [&] {
    qint64 n = 0;
    for (const auto &m : ParishBackupZip::read(*item.bytes).manifest.modules)
      if (m.key != "sync_outbox" && m.key != "sync_timestamps") n += m.count;
    return n;
  }();
  // arg() fills both %1 places with the same number, so the last text must say that all records
  // are written.
  EXPECT_EQ(shown.last(), QString("Przywracanie kopii: zapisano %1 z %1 rekordów…").arg(total));
  EXPECT_FALSE(section->findChild<QWidget *>("backupRestoreProgress")->isVisible());
  EXPECT_EQ(real.column("SELECT id || ':' || baptism_number FROM baptisms"), QStringList{"b1:1/2024"});
}

TEST(BackupSectionSizes, KilobytesBelowAMegabyte) {
  // The unit is chosen from the bytes before rounding: 1048575 is one byte short of a megabyte and
  // so shows as 1024 KB, not 1.0 MB. Kilobytes round to the nearest whole number, 500 bytes to 0,
  // and megabytes keep one decimal.
  struct Case {
    qint64 bytes;
    const char *text;
  } cases[] = {{500, "0 KB"}, {524288, "512 KB"}, {1048575, "1024 KB"}, {1572864, "1.5 MB"}};
  for (const auto &c : cases) EXPECT_EQ(BackupManagementSection::formatSize(c.bytes), c.text) << c.bytes;
}

// The section's own dialogs under the application's look, driven by their
// widgets: the new password is typed twice, and the restore modes are cards
// whose whole text shows in every language.
class BackupDialogsTest : public ::testing::Test {
 protected:
  VirtualTime time;
  QWidget window;
  void SetUp() override {
    window.resize(900, 700);
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
  }
  // The default locale belongs to the whole process, and the restore mode test leaves it at
  // French.
  void TearDown() override { QLocale::setDefault(QLocale(QStringLiteral("pl"))); }
  // Returns the first visible widget of that name, or null. Pending deferred deletions are carried
  // out first, so a dialog that was closed with deleteLater() is no longer found.
  template <typename T = QWidget>
  T *find(const char *name) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (T *w : window.findChildren<T *>(name))
      if (w->isVisible()) return w;
    return nullptr;
  }
  void closeDown() {
    time.advance(400);
    settleEvents();
  }
};

TEST_F(BackupDialogsTest, ANewPasswordIsTypedTwiceAndEqual) {
  const ScopedAppTheme look(lightTheme());
  // The outer optional tells whether the dialog has answered at all, the inner one is its answer,
  // which may itself be empty.
  std::optional<std::optional<QString>> answer;
  // The coroutine reads its captures through the lambda object, so the lambda needs a name that
  // lives until the answer is in. The call returns once the dialog waits for input, and the test
  // goes on as the user.
  auto run = [&]() -> QCoro::Task<> { answer = co_await BackupSectionPrompts::dialogs().createPassword(&window); };
  auto running = run();
  time.advance(400);
  settleEvents();
  auto *first = find<QLineEdit>("backupPasswordField");
  auto *again = find<QLineEdit>("backupPasswordRepeat");
  auto *ok = find<QPushButton>("backupDialogConfirm");
  ASSERT_TRUE(first && again && ok);
  EXPECT_EQ(again->echoMode(), QLineEdit::Password);
  TestInput::keyClicks(first, "Tajne1");
  TestInput::keyClicks(again, "Tajne2");
  EXPECT_FALSE(ok->isEnabled());
  EXPECT_TRUE(find<QLabel>("backupPasswordMismatch"));
  // Return must not get round the disabled button.
  TestInput::keyClick(again, Qt::Key_Return);
  settleEvents();
  EXPECT_FALSE(answer.has_value()) << "a mismatch is never taken";
  ASSERT_TRUE(saveWidgetRender(&window, backupRenderPath("create_password_mismatch.png")));
  again->selectAll();
  TestInput::keyClick(again, Qt::Key_Backspace);
  // The trailing space is deliberate: the repeat still counts as equal, and the answer below is
  // "Tajne1" without it.
  TestInput::keyClicks(again, "Tajne1 ");
  EXPECT_TRUE(ok->isEnabled());
  EXPECT_FALSE(find<QLabel>("backupPasswordMismatch"));
  ok->click();
  // The answer comes through the event loop and need not be there when click() returns.
  ASSERT_TRUE(processEventsUntil([&] { return answer.has_value(); }, 2000));
  EXPECT_EQ(*answer, std::optional<QString>("Tajne1"));
  closeDown();
}

TEST_F(BackupDialogsTest, TheRestoreModesShowTheirWholeTextReadably) {
  const ScopedAppTheme look(lightTheme());
  // The application font is shared by the process, so it is put back at the end. The cards are
  // measured in the theme's own font, since the font decides how their text wraps.
  const QFont plainFont = QApplication::font();
  QApplication::setFont(appFont(lightTheme().bodyMedium));
  for (const char *lang : {"pl", "en", "it", "fr"}) {
    SCOPED_TRACE(lang);
    QLocale::setDefault(QLocale(QString::fromLatin1(lang)));
    std::optional<std::optional<ParishBackupRestoreMode>> answer;
    auto run = [&]() -> QCoro::Task<> {
      answer = co_await BackupSectionPrompts::dialogs().restoreMode(&window, "Wybierz tryb.", "Przywracanie");
    };
    auto running = run();
    time.advance(400);
    settleEvents();
    auto *replace = find<QPushButton>("restoreReplaceCard");
    ASSERT_TRUE(replace && find<QPushButton>("restoreMergeCard"));
    const QImage shot = window.grab().toImage();
    for (const char *name : {"restoreMergeCard", "restoreReplaceCard"}) {
      auto *card = find<QPushButton>(name);
      for (auto *label : card->findChildren<QLabel *>()) {
        // Every line of its text fits inside the card, none cut.
        const QRect inCard(label->mapTo(card, QPoint(0, 0)), label->size());
        EXPECT_TRUE(card->rect().contains(inCard)) << name << ": " << label->text().toStdString();
        // heightForWidth() is the height the text needs once wrapped to the label's width. If it
        // needs 60 pixels and the label has 40, the last line is cut and this fails.
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
        // The picture shows the whole window, so the label's place is worked out again in window
        // coordinates before its contrast is measured.
        const QRect onWindow(label->mapTo(&window, QPoint(0, 0)), label->size());
        EXPECT_GE(contrastInside(shot, onWindow), 4.5) << name << ": " << label->text().toStdString();
      }
    }
    if (QString::fromLatin1(lang) == "pl") {
      ASSERT_TRUE(saveWidgetRender(&window, backupRenderPath("restore_mode_dialog.png")));
      // findChildren() lists the labels in child order, so title, description and note must be
      // added to the card in this sequence.
      QStringList texts;
      for (auto *label : replace->findChildren<QLabel *>()) texts << label->text();
      EXPECT_EQ(texts, (QStringList{"Zastąp wszystko",
                                    "Czyste przywrócenie. Usuwa obecne dane parafii i zastępuje je dokładnie zawartością kopii.",
                                    "Serwer i pozostałe urządzenia parafii przyjmą zawartość kopii przy najbliższej "
                                    "synchronizacji; rekordy dodane po jej utworzeniu zostaną usunięte wszędzie."}));
    }
    TestInput::mouseClick(replace, Qt::LeftButton, {}, replace->rect().center());
    ASSERT_TRUE(processEventsUntil([&] { return answer.has_value(); }, 2000));
    EXPECT_EQ(*answer, std::optional<ParishBackupRestoreMode>(ParishBackupRestoreMode::replaceAll));
    closeDown();
    // The dialog must be gone before the next language, or find() could return the cards of the
    // old one.
    ASSERT_FALSE(find("restoreModeDialog"));
  }
  QApplication::setFont(plainFont);
}
