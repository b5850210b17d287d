// The scan archive's window: counts, filters and sort, filing by hand, the
// download behind re-authentication (the signed-in user's credential only,
// compared in constant time, a wait after five failures), the audit entry,
// the cards and the lightbox; and the archive's folder and file names.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/widgets/dialogs/modal_route.h"
#include "features/ocr/data/parish_ocr_import_history_service.h"
#include "features/ocr/data/uploaded_scans_history_service.h"
#include "core/parish/current_parish_provider.h"
#include "core/utils/file_dialogs.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/audit_logs/domain/repositories/audit_log_repository.h"
#include "features/audit_logs/presentation/providers/audit_log_providers.h"
#include "features/ocr/presentation/dialogs/scan_download_auth_dialog.h"
#include "features/ocr/presentation/dialogs/uploaded_scans_archive_dialog.h"
#include "features/ocr/presentation/widgets/scan_card.h"
#include "platform/backend/backend_error.h"
#include "platform/state/provider_container.h"
#include "platform/state/tasks.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secure_storage.h"
#include "support/render_file.h"
#include "support/scan_files.h"
#include "support/test_support.h"

namespace sarvel {
namespace {

namespace st = sarvel::test;

// One fixture page is the content of most scans filed below, so a test can check what it reads
// back against a fresh call of this function.
QByteArray pngBytes() { return st::scanFileBytes(QStringLiteral("akt.png")); }

// Lets the event loop run for a full 300 ms, since the predicate is never true, so that pending
// layout and animations can settle before the picture is taken. The picture goes under png/ocr
// beside the test binary. Only the saving is checked; nothing compares the look itself.
void archiveRenderLook(QWidget *w, const QString &name) {
  st::processEventsUntil([] { return false; }, 300);
  const QString out = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/png/ocr")).filePath(name);
  QDir().mkpath(QFileInfo(out).path());
  EXPECT_TRUE(sarvel::test::saveWidgetRender(w, out)) << out.toStdString();
}

// Stands in for the audit log. The reading methods answer empty, and logCustomEvent keeps the
// action name and the metadata for the test to inspect.
class RecordingAudit : public AuditLogRepository {
 public:
  QCoro::Task<std::vector<AuditLogEntry>> getLogs(AuditLogQuery, int, int) const override { co_return {}; }
  QCoro::Task<int> getTotalCount(AuditLogQuery) const override { co_return 0; }
  QCoro::Task<std::vector<AuditLogEntry>> getRecordHistory(QString, QString, int) const override { co_return {}; }
  // Grows by one name per logged event. The download test also polls it to learn that a detached
  // download has got as far as its audit entry.
  QStringList actions;
  Json lastMetadata;
  QCoro::Task<> logCustomEvent(QString action, QString, Json metadata, QString, std::optional<QString>,
                               std::optional<Json>) const override {
    // The interface declares this method const, so the recording has to cast that away. This is
    // defined behaviour only because the fixture creates the object as non-const; a const
    // RecordingAudit must not be logged to.
    const_cast<RecordingAudit *>(this)->actions << action;
    const_cast<RecordingAudit *>(this)->lastMetadata = metadata;
    co_return;
  }
};

// Plays the system's file dialogs: the test sets the answers beforehand and nothing opens on the
// screen. An empty savePath stands for a user who cancels the save dialog.
class ArchiveDialogs : public FileDialogs {
 public:
  QStringList paths;
  QString savePath;
  QStringList offered;
  QCoro::Task<std::optional<QString>> pickOpenFile(QStringList) override { co_return std::nullopt; }
  QCoro::Task<QStringList> pickOpenFiles(QStringList) override { co_return QStringList(paths); }
  QCoro::Task<std::optional<QString>> pickSavePath(QString, QString, QStringList extensions) override {
    // Noted before the cancel check, so the offered extensions can be inspected even when no path
    // is returned.
    offered = extensions;
    if (savePath.isEmpty()) co_return std::nullopt;
    co_return QString(savePath);
  }
};

// Credentials of the test: who is signed in, what the back end says, what the keychain holds.
struct FakeCredentials {
  // No value means that nobody is signed in.
  std::optional<QString> email = QStringLiteral("proboszcz@parafia.pl");
  // Four outcomes of a sign-in. The two refusals throw an AuthError, which is an answer from the
  // back end, while unreachable throws a plain runtime_error, which is no answer. Unreachable is
  // the default, so a test that sets nothing exercises the offline comparison with the stored
  // password.
  enum class Answer { accepts, refusesInvalid, refusesOther, unreachable } answer = Answer::unreachable;
  QString acceptedPassword = QStringLiteral("tajne");
  std::optional<QString> stored = QStringLiteral("tajne");
  // The stored password counts only while this owner matches the session's email, so tests change
  // one of the two to break the match.
  std::optional<QString> storedOwner = QStringLiteral("proboszcz@parafia.pl");
  // Counts the attempts to reach the back end, so a test can prove that a try was turned away
  // before any contact.
  int signIns = 0;
  bool biometrics = false;
  // The callbacks capture this object and read its fields when they are called. A test may
  // therefore change the answer after the dialog is built, and this object has to outlive each
  // dialog that holds the callbacks.
  ScanDownloadCredentials make() {
    ScanDownloadCredentials c;
    c.sessionEmail = [this] { return email; };
    c.signIn = [this](QString, QString password) -> QCoro::Task<bool> {
      ++signIns;
      if (answer == Answer::accepts && password == acceptedPassword) co_return true;
      // With accepts set, a password other than acceptedPassword ends here too, in the same
      // refusal a real mismatch gives.
      if (answer == Answer::refusesInvalid || answer == Answer::accepts)
        throw platform::backend::AuthError(QStringLiteral("Invalid login credentials"), 400);
      if (answer == Answer::refusesOther) throw platform::backend::AuthError(QStringLiteral("Email not confirmed"), 400);
      throw std::runtime_error("connection refused");
    };
    c.storedPassword = [this]() -> QCoro::Task<std::pair<std::optional<QString>, std::optional<QString>>> {
      co_return std::make_pair(stored, storedOwner);
    };
    c.biometricsAvailable = [this]() -> QCoro::Task<bool> { co_return biometrics; };
    // Approves at once. The tests here look only at whether the biometric button is visible and
    // never press it.
    c.biometricCheck = [](QString) -> QCoro::Task<bool> { co_return true; };
    return c;
  }
};

class ScanAuthTest : public ::testing::Test {
 protected:
  // The failure count belongs to the dialog class and not to one dialog, so it outlives each
  // window. Clearing it on both sides keeps wrong passwords of one test from making another test
  // wait.
  void SetUp() override { ScanDownloadAuthDialog::forgetFailures(); }
  void TearDown() override { ScanDownloadAuthDialog::forgetFailures(); }
  // Makes one complete attempt with a new dialog: fill the field, run the check to its end, copy
  // the message before the dialog is destroyed. The result is whether the success callback ran, so
  // proven has to be reset first or an earlier success would be reported again.
  bool tryPassword(const QString &password) {
    proven = false;
    auto dialog = std::make_unique<ScanDownloadAuthDialog>(record, creds.make(), [this] { proven = true; }, [] {});
    dialog->passwordField()->setText(password);
    st::await(dialog->authenticateWithPassword());
    error = dialog->errorText();
    return proven;
  }
  UploadedScanRecord record;
  FakeCredentials creds;
  bool proven = false;
  QString error;
};

TEST_F(ScanAuthTest, TheBackEndDecidesWhenItAnswers) {
  EXPECT_FALSE(tryPassword(QString()));
  EXPECT_EQ(error, QStringLiteral("Wprowadź hasło swojego konta."));
  EXPECT_EQ(creds.signIns, 0) << "an empty field contacts nothing";
  // The steps from here use one password, so only the back end's answer differs. After the refusal
  // below the stored password would still match, which shows that the offline comparison is not
  // used once the back end has spoken.
  creds.answer = FakeCredentials::Answer::accepts;
  EXPECT_TRUE(tryPassword(QStringLiteral("tajne")));
  creds.answer = FakeCredentials::Answer::refusesInvalid;
  EXPECT_FALSE(tryPassword(QStringLiteral("tajne"))) << "a refusal is final: the stored password is not asked";
  EXPECT_EQ(error, QStringLiteral("Niepoprawne hasło konta. Dostęp zablokowany."));
  // A refusal for another reason is shown with the back end's own text behind a fixed prefix, not
  // as a wrong password.
  creds.answer = FakeCredentials::Answer::refusesOther;
  EXPECT_FALSE(tryPassword(QStringLiteral("x")));
  EXPECT_EQ(error, QStringLiteral("Błąd uwierzytelnienia: Email not confirmed"));
}

TEST_F(ScanAuthTest, OfflineOnlyTheSignedInUsersStoredPasswordCounts) {
  // The back end is unreachable by default, so the stored password decides. The next try differs
  // only in its capital letter and must fail.
  EXPECT_TRUE(tryPassword(QStringLiteral("tajne")));
  EXPECT_FALSE(tryPassword(QStringLiteral("Tajne")));
  EXPECT_EQ(error, QStringLiteral("Niepoprawne hasło. Podaj prawidłowe hasło, aby pobrać skan."));
  creds.storedOwner = QStringLiteral("wikary@parafia.pl");
  EXPECT_FALSE(tryPassword(QStringLiteral("tajne"))) << "another user's stored password proves nothing";
  // The owner is put back before the session is removed, so the missing session is the only cause
  // left for the next failure. This test makes three wrong tries, below the five that start the
  // wait.
  creds.storedOwner = QStringLiteral("proboszcz@parafia.pl");
  creds.email.reset();
  EXPECT_FALSE(tryPassword(QStringLiteral("tajne"))) << "without a session nobody can be proven";
  EXPECT_EQ(error, QStringLiteral("Niepoprawne hasło. Podaj prawidłowe hasło, aby pobrać skan."));
}

TEST_F(ScanAuthTest, FiveFailuresMakeTheNextTryWait) {
  // The clock is under the test's control, so the waiting time passes without the test really
  // waiting.
  st::VirtualTime time;
  // Each round builds a new dialog, so the five failures add up across windows and reopening the
  // dialog does not start the count again.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(tryPassword(QStringLiteral("zle")));
  const int asked = creds.signIns;
  EXPECT_FALSE(tryPassword(QStringLiteral("tajne"))) << "even the right password waits";
  EXPECT_TRUE(error.startsWith(QStringLiteral("Zbyt wiele nieudanych prób."))) << error.toStdString();
  EXPECT_EQ(creds.signIns, asked) << "nothing is asked while waiting";
  // One millisecond past thirty seconds. The same password that was turned away a moment ago is
  // now checked and accepted.
  time.advance(30001);
  EXPECT_TRUE(tryPassword(QStringLiteral("tajne")));
  EXPECT_FALSE(tryPassword(QStringLiteral("zle"))) << "a success starts the count again";
  EXPECT_FALSE(error.startsWith(QStringLiteral("Zbyt wiele")));
}

TEST_F(ScanAuthTest, TheBiometricButtonShowsOnlyWhereThereIsOne) {
  creds.biometrics = true;
  ScanDownloadAuthDialog with(record, creds.make(), [] {}, [] {});
  with.show();
  auto *button = with.findChild<QPushButton *>("scanAuthBiometric");
  // The availability answer comes from a coroutine, so the button, present but hidden at first,
  // appears only after the event loop has run.
  ASSERT_TRUE(st::processEventsUntil([&] { return button->isVisible(); }));
  creds.biometrics = false;
  ScanDownloadAuthDialog without(record, creds.make(), [] {}, [] {});
  without.show();
  // Nothing signals that a button will stay hidden, so the loop runs for 50 ms to give the answer
  // time to arrive. Without this pause the check would pass merely because nothing had been
  // answered yet.
  st::processEventsUntil([] { return false; }, 50);
  EXPECT_FALSE(without.findChild<QPushButton *>("scanAuthBiometric")->isVisible());
}

class ArchiveDialogTest : public ::testing::Test {
 protected:
  // Replaces the file dialogs, the current parish and the audit log, while the archive service is
  // the one the container builds. Parish p1 is emptied here and again in TearDown, because the
  // counts and list positions checked below assume that it holds only the test's own scans.
  void SetUp() override {
    FileDialogs::setInstance(&dialogs);
    container = std::make_unique<platform::state::ProviderContainer>(std::vector<platform::state::Override>{
        currentParishProvider.overrideWithValue(
            std::optional<CurrentParishInfo>(CurrentParishInfo{"p1", "Parafia św. Anny", std::nullopt, std::nullopt})),
        auditLogRepositoryProvider.overrideWithValue(std::static_pointer_cast<AuditLogRepository>(audit))});
    archive = container->read(uploadedScansHistoryServiceProvider);
    archive->clearAllScans("p1");
  }
  void TearDown() override {
    archive->clearAllScans("p1");
    // The registered pointer refers to a member of this fixture, so it has to be withdrawn before
    // the fixture is destroyed. The toast is global as well and would otherwise still be active in
    // the next test.
    FileDialogs::setInstance(nullptr);
    SarvelToast::dismiss();
  }
  // Files one scan for p1 straight through the service, without the window. The defaults pair PNG
  // bytes with the type image/jpeg, the same pairing that an upload by hand produces, and the
  // preview test relies on that mismatch.
  UploadedScanRecord file(const QString &name, const QString &code, ScanUploadMode mode, int count,
                          const QByteArray &bytes = pngBytes(), const QString &mime = QStringLiteral("image/jpeg")) {
    return st::await(archive->recordScan(bytes, name, mime, "p1", count, code, std::nullopt, mode));
  }
  // The credentials are replaced before the window is shown, so no download can ask the real ones.
  // The fixed size keeps the renders comparable. The window refers to the container, so the caller
  // must drop it before the fixture goes.
  std::unique_ptr<UploadedScansArchiveDialog> open() {
    auto d = std::make_unique<UploadedScansArchiveDialog>(*container);
    d->setCredentials(creds.make());
    d->resize(1000, 680);
    d->show();
    return d;
  }
  ArchiveDialogs dialogs;
  std::shared_ptr<RecordingAudit> audit = std::make_shared<RecordingAudit>();
  std::unique_ptr<platform::state::ProviderContainer> container;
  std::shared_ptr<UploadedScansHistoryService> archive;
  FakeCredentials creds;
  st::TempDir dir;
};

TEST_F(ArchiveDialogTest, CountsFiltersAndSort) {
  // Each scan is filed one virtual second after the one before. The newest and oldest orders then
  // have distinct times to work with, whatever the speed of the machine.
  st::VirtualTime time;
  file("chrzest_1.jpg", "chrzest", ScanUploadMode::single, 1);
  time.advance(1000);
  file("rozkladowka.jpg", "slub", ScanUploadMode::batch, 4);
  time.advance(1000);
  file("zgon.pdf", "zgon", ScanUploadMode::batch, 2, QByteArray("%PDF-1.4 x"), "application/pdf");
  auto d = open();
  EXPECT_EQ(d->findChild<QLabel *>("scanArchiveTotal")->text(), QStringLiteral("Razem: 3 skanów"));
  // Of the three scans two were filed as batch, so the register chips show 2 under this mode while
  // the mode pills stay at 3.
  d->setModeFilter("masowe");
  EXPECT_EQ(d->registryCount("all"), 2) << "the register chips count within the mode";
  EXPECT_EQ(d->modeCount("all"), 3) << "the mode pills count everything";
  d->setModeFilter("all");
  // The file name contains chrzest but not chrzty, so the hit can come only from the label of the
  // register. The spaces and capitals check that the search text is trimmed and compared without
  // regard to case.
  d->setSearch(QStringLiteral(" CHRZTY "));
  ASSERT_EQ(d->filteredScans().size(), 1u) << "the register's label is searched too";
  EXPECT_EQ(d->filteredScans()[0].filename, "chrzest_1.jpg");
  d->setSearch(QString());
  // The largest number of records comes first: 4, then 2, then 1.
  d->setSort("records");
  EXPECT_EQ(d->filteredScans()[0].filename, "rozkladowka.jpg");
  d->setSort("oldest");
  EXPECT_EQ(d->filteredScans()[0].filename, "chrzest_1.jpg");
  d->setSort("newest");
  EXPECT_EQ(d->filteredScans()[0].filename, "zgon.pdf");
  archiveRenderLook(d.get(), QStringLiteral("archive_dialog.png"));
  // None of the scans belongs to this register, so the list is empty and the reset button is
  // offered. One click brings all three back.
  d->setRegistryFilter("ofiara");
  EXPECT_TRUE(d->filteredScans().empty());
  EXPECT_TRUE(d->findChild<QPushButton *>("scanArchiveReset")->isVisibleTo(d.get()));
  d->findChild<QPushButton *>("scanArchiveReset")->click();
  EXPECT_EQ(d->filteredScans().size(), 3u);
}

TEST_F(ArchiveDialogTest, FilesPickedScansWithTheChosenRegisterAndMode) {
  const auto write = [&](const QString &name, const QByteArray &bytes) {
    QFile f(dir.file(name));
    // EXPECT is used because the lambda returns a value, and the ASSERT macros work only in
    // functions returning void. The file is flushed and closed when f goes out of scope.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  };
  // Three picks for three rules: a PNG, a file without content that must be left out, and a PDF
  // whose extension mixes capitals and small letters.
  dialogs.paths = {write("strona.png", pngBytes()), write("pusty.jpg", {}), write("AKT.PdF", "%PDF-1.4 y")};
  auto d = open();
  // Answers in place of the window that asks for register and mode. It is told 3 files, so the
  // empty one is still counted at this point and drops out later; the toast then reports 2.
  d->setConfigAsker([](int files) -> QCoro::Task<std::optional<ScanUploadConfig>> {
    EXPECT_EQ(files, 3);
    co_return ScanUploadConfig{QStringLiteral("bierzmowanie"), ScanUploadMode::batch};
  });
  st::await(d->pickAndUploadScans());
  EXPECT_EQ(SarvelToast::activeNotification().value()->message,
            QStringLiteral("Pomyślnie zaszyfrowano i zapisano 2 skanów w archiwum parafii."));
  // The latest filing comes first: the PDF was picked last and stands at index 0, the PNG at index
  // 1.
  const auto listed = archive->getScansForParish("p1");
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[1].mimeType, "image/jpeg") << "a PNG is filed as a photo";
  EXPECT_EQ(listed[0].mimeType, "application/pdf");
  // No recognition has run on a scan filed by hand; in batch mode it is entered with 4 records and
  // a fixed summary.
  EXPECT_EQ(listed[0].recordsCount, 4);
  EXPECT_EQ(listed[0].summary, QStringLiteral("Ręcznie wgrana rozkładówka księgi"));
  EXPECT_EQ(listed[0].sacramentType, "bierzmowanie");
}

TEST_F(ArchiveDialogTest, ADownloadNeedsTheProofAndLeavesAnAuditEntry) {
  const UploadedScanRecord akt = file("akt", "chrzest", ScanUploadMode::single, 1);
  auto d = open();
  dialogs.savePath = dir.file("kopia.jpg");
  // Cancelled proof: nothing read, nothing written.
  platform::state::detach(d->downloadScan(akt));
  QWidget *auth = nullptr;
  ASSERT_TRUE(st::processEventsUntil([&] { return (auth = d->findChild<QWidget *>("scanDownloadAuth")) != nullptr; }));
  ModalRoute::of(auth)->pop(false);
  // The closing dialog stays a child while it fades out: the next proof is another one.
  ASSERT_TRUE(st::processDeletionsUntil([&] {
    return d->findChild<QWidget *>("scanDownloadAuth") == nullptr;
  }));
  EXPECT_FALSE(QFile::exists(dialogs.savePath));
  EXPECT_TRUE(audit->actions.isEmpty());

  // The back end is unreachable by default and the stored password and owner match, so the offline
  // comparison gives this proof.
  platform::state::detach(d->downloadScan(akt));
  ScanDownloadAuthDialog *proof = nullptr;
  ASSERT_TRUE(st::processEventsUntil([&] { return (proof = d->findChild<ScanDownloadAuthDialog *>("scanDownloadAuth")) != nullptr; }));
  archiveRenderLook(d->window(), QStringLiteral("scan_download_auth.png"));
  proof->passwordField()->setText(QStringLiteral("tajne"));
  platform::state::detach(proof->authenticateWithPassword());
  // The audit entry serves as the sign that the download is done. The copy is opened right
  // afterwards, so the file has to be written before the entry is logged.
  ASSERT_TRUE(st::processEventsUntil([&] { return !audit->actions.isEmpty(); }));
  EXPECT_EQ(dialogs.offered, QStringList{QStringLiteral("jpg")}) << "a name without an extension offers jpg";
  QFile copy(dialogs.savePath);
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), pngBytes()) << "the plain bytes";
  EXPECT_EQ(audit->actions, QStringList{QStringLiteral("scan_download_authenticated")});
  EXPECT_EQ(audit->lastMetadata["uploadMode"].get<QString>(), QStringLiteral("pojedyncze"));
}

TEST_F(ArchiveDialogTest, CardsAndTheLightboxShowWhatTheBytesAre) {
  const UploadedScanRecord png = file("akt.png", "chrzest", ScanUploadMode::single, 1);
  const UploadedScanRecord pdf = file("akt.pdf", "zgon", ScanUploadMode::batch, 3, "%PDF-1.4 z", "application/pdf");
  // Cards and lightbox fetch their bytes only through this function. It takes the record by value
  // because the load runs as a coroutine and must not depend on the caller's copy.
  ScanBytesLoader loader = [this](UploadedScanRecord r) { return archive->getScanBytes(std::move(r)); };
  ScanCard imageCard(png, loader, {}, {}, {});
  imageCard.resize(260, 260);
  imageCard.show();
  ASSERT_TRUE(st::processEventsUntil([&] { return !imageCard.isLoading(); }));
  EXPECT_EQ(imageCard.previewKind(), "image") << "a PNG filed as image/jpeg is still an image";
  ScanCard pdfCard(pdf, loader, {}, {}, {});
  pdfCard.show();
  ASSERT_TRUE(st::processEventsUntil([&] { return !pdfCard.isLoading(); }));
  EXPECT_EQ(pdfCard.previewKind(), "pdf");
  EXPECT_EQ(pdfCard.findChild<QLabel *>("scanCardMode")->text(), QStringLiteral("Masowe (3)"));

  UploadedScanRecord fromHistory = pdf;
  // An identifier that is a path and not a plain name. The lightbox still has to finish loading
  // and show its file body. With the summary cleared as well, the footer falls back to a sentence
  // made from the record count.
  fromHistory.id = QStringLiteral("../../etc/passwd");
  fromHistory.summary.clear();
  ScanLightbox box(fromHistory, loader, {}, {});
  box.show();
  ASSERT_TRUE(st::processEventsUntil([&] { return !box.isLoading(); }));
  EXPECT_EQ(box.bodyKind(), "file");
  EXPECT_TRUE(box.footerText().contains(QStringLiteral("Odczytano 3 pozycje z tego skanu.")));
  // The Polish noun changes with the number: one form for 1, another for 2 and 22, a third for 5
  // and 12. The pair 12 and 22 matters, since both end in 2 and only the teens take the form of 5.
  const struct {
    int count;
    const char *footer;
  } forms[] = {{1, "Odczytano 1 pozycję z tego skanu."},
               {2, "Odczytano 2 pozycje z tego skanu."},
               {5, "Odczytano 5 pozycji z tego skanu."},
               {12, "Odczytano 12 pozycji z tego skanu."},
               {22, "Odczytano 22 pozycje z tego skanu."}};
  for (const auto &f : forms) {
    fromHistory.recordsCount = f.count;
    // This lightbox is never shown, so the footer has to be complete once the constructor returns.
    const QString footer = ScanLightbox(fromHistory, loader, {}, {}).footerText();
    EXPECT_TRUE(footer.contains(QString::fromUtf8(f.footer))) << f.count << ": " << footer.toStdString();
  }
  ScanLightbox image(png, loader, {}, {});
  image.show();
  ASSERT_TRUE(st::processEventsUntil([&] { return !image.isLoading(); }));
  EXPECT_EQ(image.bodyKind(), "image");
  archiveRenderLook(&image, QStringLiteral("scan_lightbox.png"));
  archiveRenderLook(&imageCard, QStringLiteral("scan_card.png"));
}

TEST(ScanArchiveNames, FoldersAndFilesAreBuiltFromSafeNamesOnly) {
  st::TempDir dir;
  auto prefs = std::make_shared<platform::storage::InMemoryPreferences>();
  UploadedScansHistoryService archive(prefs, std::make_shared<platform::storage::InMemorySecureStorage>(),
                                      [root = dir.path()] { return root; });
  // Letters, digits, an underscore and a hyphen are kept as they are, so an ordinary identifier
  // can be read in the folder name.
  EXPECT_TRUE(archive.parishFolder("parafia_01-a").endsWith(QStringLiteral("/sarvel_scans/parish_parafia_01-a")));
  const QString odd = QFileInfo(archive.parishFolder("../x")).fileName();
  EXPECT_TRUE(odd.startsWith(QStringLiteral("parish_h")));
  // Replacing each odd character with an underscore would turn ../x into ___x, and two parishes
  // would share a folder. The same holds for a/b and a_b below.
  EXPECT_NE(odd, QFileInfo(archive.parishFolder("___x")).fileName()) << "two identifiers never share a folder";
  EXPECT_NE(QFileInfo(archive.parishFolder("a/b")).fileName(), QFileInfo(archive.parishFolder("a_b")).fileName());
  // The 65 letters are all permitted ones, so it is the length alone that keeps this identifier
  // from being used unchanged.
  EXPECT_NE(QFileInfo(archive.parishFolder(QString(65, 'a'))).fileName(), QStringLiteral("parish_") + QString(65, 'a'));
  EXPECT_EQ(archive.scanFilePath("p1", QStringLiteral("../../victim")), std::nullopt);

  // A path written into the stored list is never followed, for reading or for shredding.
  QFile victim(dir.file("victim.txt"));
  ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
  victim.write("keep me");
  victim.close();
  const UploadedScanRecord filed = st::await(archive.recordScan(pngBytes(), "a.png", "image/png", "p1", 1, "chrzest",
                                                                 std::nullopt, ScanUploadMode::single));
  // The record keeps its identifier and only its path is changed to the other file. It is written
  // straight into the preferences, past the service, and a second service then reads the altered
  // list.
  UploadedScanRecord forged = filed;
  forged.storagePath = victim.fileName();
  prefs->setValue(UploadedScansHistoryService::listKey("p1"), QStringList{forged.toJsonText()});
  UploadedScansHistoryService fresh(prefs, std::make_shared<platform::storage::InMemorySecureStorage>(),
                                    [root = dir.path()] { return root; });
  fresh.deleteScan("p1", filed.id);
  EXPECT_TRUE(QFile::exists(victim.fileName()));
  // The file to destroy is worked out from the parish and the scan's identifier, so the real scan
  // goes although the list named another path.
  EXPECT_FALSE(QFile::exists(*filed.storagePath)) << "the scan's own file is the one destroyed";
}

TEST(ScanArchiveNames, LabelsSizesAndTheImportHistoryStandIn) {
  // Spaces, capitals and foreign or everyday names lead to the same register label. For the
  // filter, an unknown word means all registers.
  EXPECT_EQ(scanSacramentLabel(QStringLiteral(" Baptism ")), QStringLiteral("Chrzty"));
  EXPECT_EQ(scanSacramentLabel(QStringLiteral("małżeństwo")), QStringLiteral("Śluby"));
  EXPECT_EQ(scanRegistryFilterCode(QStringLiteral("pogrzeb")), QStringLiteral("zgon"));
  EXPECT_EQ(scanRegistryFilterCode(QStringLiteral("kronika")), QStringLiteral("all"));
  EXPECT_EQ(formattedScanFileSize(0), QStringLiteral("0 KB"));
  EXPECT_EQ(formattedScanFileSize(1536), QStringLiteral("1.5 KB"));
  // One byte short of a megabyte is still counted in KB: 1048575 / 1024 is 1023.999, which rounds
  // to 1024.0. The unit is chosen from the bytes before rounding, and one byte more gives 1.00 MB.
  EXPECT_EQ(formattedScanFileSize(1048575), QStringLiteral("1024.0 KB"));
  EXPECT_EQ(formattedScanFileSize(1048576), QStringLiteral("1.00 MB"));
  st::TempDir dir;
  auto prefs = std::make_shared<platform::storage::InMemoryPreferences>();
  UploadedScansHistoryService archive(prefs, std::make_shared<platform::storage::InMemorySecureStorage>(),
                                      [root = dir.path()] { return root; });
  ParishRecordDto r;
  r.firstName = QStringLiteral("Jan");
  // No scan is filed here, only an import of two records into the same preferences. The archive
  // lists that import as one entry with a substitute file name and size, and asking for its bytes
  // gives no value.
  st::await(ParishOcrImportHistoryService::recordImport(*prefs, std::nullopt, "p1", {r, r}, "zgon"));
  const auto listed = archive.getScansForParish("p1");
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].filename, QStringLiteral("skan_archiwalny.jpg"));
  EXPECT_EQ(formattedScanFileSize(listed[0].fileSizeBytes), QStringLiteral("512.0 KB"));
  EXPECT_EQ(listed[0].uploadMode, ScanUploadMode::batch);
  EXPECT_EQ(listed[0].recordsCount, 2);
  EXPECT_EQ(st::await(archive.getScanBytes(listed[0])), std::nullopt);
}

}  // namespace
}  // namespace sarvel
