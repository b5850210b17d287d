// The parish's archive of scans: encrypted files under the parish's key,
// the list capped at 150 with the oldest file destroyed, plain signatures
// kept as they are, failures that degrade without raising, and the filing of
// a single reading and of a batch of spreads.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QWidget>

#include "core/widgets/dialogs/modal_route.h"
#include "features/ocr/data/record_scan_service.h"
#include "features/ocr/data/uploaded_scans_history_service.h"
#include "core/utils/file_dialogs.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "platform/crypto/crypto.h"
#include "platform/state/tasks.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secure_storage.h"
#include "support/test_support.h"

using namespace sarvel;
namespace st = sarvel::test;
using platform::storage::InMemoryPreferences;
using platform::storage::InMemorySecureStorage;

namespace {

// The temporary folder, preferences and key store belong to the fixture rather than the service,
// so calling make() again gives a service with an empty memory over the same stored data.
// Replacing keychain or prefs does not reach a service that is already built, so make() has to
// follow. The folder is declared first and is therefore destroyed last, after the archive that
// writes into it.
struct ArchiveFixture {
  st::TempDir dir;
  std::shared_ptr<InMemoryPreferences> prefs = std::make_shared<InMemoryPreferences>();
  std::shared_ptr<platform::storage::SecureStorage> keychain = std::make_shared<InMemorySecureStorage>();
  std::shared_ptr<UploadedScansHistoryService> archive;
  ArchiveFixture() { make(); }
  void make() {
    const QString root = dir.path();
    // The callback holds its own copy of the folder path, so it stays valid whatever happens to
    // the fixture.
    archive = std::make_shared<UploadedScansHistoryService>(prefs, keychain, [root] { return root; });
  }
  // Waits until recordScan has finished, so the list and the file can be checked on the next line.
  // The JPEG name and type, the count of 1 and "chrzest" are fixed, whatever the bytes really are.
  UploadedScanRecord file(const QByteArray &bytes, const QString &parish = QStringLiteral("p1"),
                          ScanUploadMode mode = ScanUploadMode::single, std::optional<QString> summary = std::nullopt) {
    return st::await(archive->recordScan(bytes, "skan.jpg", "image/jpeg", parish, 1, "chrzest", summary, mode));
  }
  // A file that cannot be opened gives an empty array, so a missing file fails the comparisons
  // instead of stopping the test.
  static QByteArray readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

// Answers at once from paths, which a test sets before each call; an empty list acts as a
// cancelled choice. The list is copied, not consumed, so the same answer can be given again.
class ArchiveFakeDialogs : public FileDialogs {
 public:
  QStringList paths;
  QCoro::Task<std::optional<QString>> pickOpenFile(QStringList) override {
    if (paths.isEmpty()) co_return std::nullopt;
    co_return QString(paths.front());
  }
  QCoro::Task<std::optional<QString>> pickSavePath(QString, QString, QStringList) override { co_return std::nullopt; }
  QCoro::Task<QStringList> pickOpenFiles(QStringList) override { co_return QStringList(paths); }
};

class ArchiveFakeRecognition : public RecordRecognitionService {
 public:
  std::map<QString, ScanRecognitionOutcome> answers;
  // Looks the answer up by bare file name, because the folder differs from run to run. A name with
  // no answer gets a default-made outcome through operator[], which is how pusty.jpg comes to have
  // no records.
  QCoro::Task<ScanRecognitionOutcome> recognise(QString path, QString, ScanRecognitionContext) override {
    co_return ScanRecognitionOutcome(answers[QFileInfo(path).fileName()]);
  }
};

}  // namespace

TEST(ScanArchive, StoresTheFileEncryptedUnderTheParishKeyAndGivesTheBytesBack) {
  ArchiveFixture f;
  const QByteArray scan = QByteArray("not a known signature: a page of the book ") + QByteArray(300, 'x');
  const UploadedScanRecord r = f.file(scan);
  EXPECT_TRUE(r.id.startsWith("scan_"));
  EXPECT_EQ(r.parishId, "p1");
  EXPECT_EQ(r.fileSizeBytes, scan.size());
  EXPECT_EQ(r.summary, QStringLiteral("Formularz wpisu (1 pozycja)"));
  ASSERT_TRUE(r.storagePath.has_value());
  EXPECT_EQ(QFileInfo(*r.storagePath).dir().dirName(), "parish_p1");
  const QByteArray stored = ArchiveFixture::readFile(*r.storagePath);
  // The scan is 42 + 300 = 342 bytes. The two size checks together exclude 352 and accept 368 as
  // the smallest size: 22 blocks of padded text and 16 bytes more, room for the initialisation
  // vector that the decryption below is not given separately.
  EXPECT_EQ(stored.size() % 16, 0);
  EXPECT_GE(stored.size(), 16 + scan.size());
  EXPECT_FALSE(stored.contains("a page of the book")) << "encrypted on disk";
  const auto key = st::await(f.keychain->read(UploadedScansHistoryService::keychainEntry("p1")));
  ASSERT_TRUE(key.has_value());
  // 32 bytes make 11 groups of three, the last one padded, and each group becomes four characters:
  // 44.
  EXPECT_EQ(key->size(), 44) << "Base64 of 32 bytes";
  // Decrypts outside the archive with the key from the keychain, which pins the format on disk and
  // not just that the service can read its own output.
  EXPECT_EQ(platform::crypto::aesCbcDecrypt(QByteArray::fromBase64(key->toLatin1()), stored), scan);

  // A new service (a new process) reads it back through the keychain, not the memory.
  f.make();
  // The spaces around the id must not matter: reading trims it to the same parish that filing
  // used.
  const auto listed = f.archive->getScansForParish(" p1 ");
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].id, r.id);
  EXPECT_EQ(st::await(f.archive->getScanBytes(listed[0])).value_or(QByteArray()), scan);
}

TEST(ScanArchive, ABlankParishFilesUnderGlobalAndOtherParishesStayApart) {
  ArchiveFixture f;
  const UploadedScanRecord r = f.file("abc", "  ");
  EXPECT_EQ(r.parishId, "global");
  EXPECT_EQ(QFileInfo(*r.storagePath).dir().dirName(), "parish_global");
  // The preference and keychain names are written out here on purpose of comparison: if either
  // changed, lists and keys saved under the old names would no longer be found.
  EXPECT_TRUE(f.prefs->contains("sarvel_uploaded_scans_history_global"));
  EXPECT_TRUE(st::await(f.keychain->read("sarvel_parish_scan_key_global")).has_value());
  f.file("def", "p2", ScanUploadMode::batch, QStringLiteral("Rozkładówka księgi: 3 pozycji"));
  EXPECT_EQ(f.archive->getScansForParish("").size(), 1u);
  const auto p2 = f.archive->getScansForParish("p2");
  ASSERT_EQ(p2.size(), 1u);
  EXPECT_EQ(p2[0].uploadMode, ScanUploadMode::batch);
  // The mode is stored as the Polish word "masowe", not as the enumerator's name, and lists
  // already saved depend on that spelling.
  EXPECT_TRUE(f.prefs->value("sarvel_uploaded_scans_history_p2")->toStringList().front().contains(R"("upload_mode":"masowe")"));

  // Elements of another parish or of a wrong shape are skipped; one without a parish is shown.
  QStringList list = f.prefs->value("sarvel_uploaded_scans_history_p2")->toStringList();
  // Of the four added elements only "orphan" survives: one names parish p9, one has text for a
  // count and one is not JSON. With the record filed above that makes two, in stored order.
  list << R"({"id":"other","parish_id":"p9"})" << R"({"id":"orphan"})" << R"({"id":"bad","records_count":"x"})"
       << "not json";
  f.prefs->setValue("sarvel_uploaded_scans_history_p2", list);
  const auto shown = f.archive->getScansForParish("p2");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].id, "orphan");
  // The orphan carries nothing but an id, so its file name and count are the defaults for absent
  // fields.
  EXPECT_EQ(shown[1].filename, "skan.jpg");
  EXPECT_EQ(shown[1].recordsCount, 1);
}

TEST(ScanArchive, The151stRecordPushesTheOldestOutAndDestroysItsFile) {
  ArchiveFixture f;
  const UploadedScanRecord first = f.file("first");
  // 1 + 149 records fill the list exactly to the cap, and the first file must still be there; only
  // the next one pushes it out.
  for (int i = 0; i < 149; ++i) f.file(QByteArray::number(i));
  EXPECT_EQ(f.archive->getScansForParish("p1").size(), 150u);
  EXPECT_TRUE(QFile::exists(*first.storagePath));
  f.file("last");
  const auto listed = f.archive->getScansForParish("p1");
  EXPECT_EQ(listed.size(), 150u);
  QSet<QString> ids;
  for (const auto &r : listed) ids.insert(r.id);
  // The set merges equal ids, so 150 entries mean 150 different ones. File paths are made from the
  // id, and a repeated id would make two scans share one file.
  EXPECT_EQ(ids.size(), 150) << "filed within the same milliseconds, yet apart";
  EXPECT_FALSE(ids.contains(first.id));
  EXPECT_FALSE(QFile::exists(*first.storagePath));
  // Counting the files shows that the folder shrinks along with the list and gathers nothing
  // besides the scans.
  EXPECT_EQ(QDir(f.archive->parishFolder("p1")).entryList(QDir::Files).size(), 150);
}

TEST(ScanArchive, PlainSignaturesShortFilesDeleteAndClear) {
  struct Case {
    const char *name;
    QByteArray data;
    bool plain;
  };
  // Lengths are given where the data has zero bytes, since a plain C string would end at the first
  // one, after five bytes of the RIFF header. RIFF counts only together with WEBP, and three bytes
  // of a JPEG start are too few.
  const std::vector<Case> cases = {
      {"jpeg", QByteArray("\xFF\xD8\xFF\xE0rest", 8), true},
      {"png", QByteArray("\x89PNG\r\n", 6), true},
      {"pdf", "%PDF-1.7", true},
      {"webp", QByteArray("RIFF\x10\x00\x00\x00WEBPVP8 ", 16), true},
      {"riff without webp", QByteArray("RIFF\x10\x00\x00\x00WAVEfmt ", 16), false},
      {"three bytes", QByteArray("\xFF\xD8\xFF", 3), false},
  };
  for (const auto &c : cases) EXPECT_EQ(UploadedScansHistoryService::isKnownPlainMagic(c.data), c.plain) << c.name;

  ArchiveFixture f;
  UploadedScanRecord plain;
  plain.id = "plain";
  plain.parishId = "p1";
  // Files sit where the archive keeps them: a path stored in the list is never followed.
  plain.storagePath = f.archive->scanFilePath("p1", "plain");
  ASSERT_TRUE(plain.storagePath.has_value());
  // Nothing has been filed for p1 yet, so its folder may not exist, and QFile does not create
  // folders.
  QDir().mkpath(QFileInfo(*plain.storagePath).path());
  QFile out(*plain.storagePath);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write("%PDF-1.4 plain file");
  out.close();
  // The record was never filed through the service, so its bytes can come only from the disk,
  // returned undecrypted because of the PDF signature.
  EXPECT_EQ(st::await(f.archive->getScanBytes(plain)).value_or(""), "%PDF-1.4 plain file");
  UploadedScanRecord tiny = plain;
  tiny.id = "tiny";
  tiny.storagePath = f.archive->scanFilePath("p1", "tiny");
  QFile small(*tiny.storagePath);
  ASSERT_TRUE(small.open(QIODevice::WriteOnly));
  // Sixteen bytes without a signature are a single AES block, with no room for both a vector and
  // encrypted text; the answer must be no value.
  small.write(QByteArray(16, 'a'));
  small.close();
  EXPECT_FALSE(st::await(f.archive->getScanBytes(tiny)).has_value());

  const UploadedScanRecord a = f.file("aaa");
  const UploadedScanRecord b = f.file("bbb");
  f.archive->deleteScan("p1", "no-such-scan");
  // An unknown id removes nothing. The count is two although the folder holds four files, because
  // the list comes from the preferences and not from the folder.
  EXPECT_EQ(f.archive->getScansForParish("p1").size(), 2u);
  f.archive->deleteScan("p1", a.id);
  EXPECT_EQ(f.archive->getScansForParish("p1").size(), 1u);
  EXPECT_FALSE(QFile::exists(*a.storagePath));
  EXPECT_FALSE(st::await(f.archive->getScanBytes(a)).has_value()) << "gone from the memory too";
  f.archive->clearAllScans("p1");
  EXPECT_TRUE(f.archive->getScansForParish("p1").empty());
  // The whole folder goes, including the two files written by hand that no list entry mentions.
  EXPECT_FALSE(QDir(f.archive->parishFolder("p1")).exists());
  EXPECT_FALSE(st::await(f.archive->getScanBytes(b)).has_value());
}

TEST(ScanArchive, AnUnreadableKeychainOrPreferenceStoreDegrades) {
  ArchiveFixture f;
  f.keychain = std::make_shared<platform::storage::FailingSecureStorage>();
  f.make();
  // The capture has to exist before the filing, because the message is logged during it.
  st::LogCapture log;
  const UploadedScanRecord r = f.file("page");
  EXPECT_FALSE(r.storagePath.has_value()) << "no key, no file";
  EXPECT_TRUE(log.contains("Błąd szyfrowania i zapisu skanu na dysk: "));
  EXPECT_EQ(f.archive->getScansForParish("p1").size(), 1u) << "still listed";
  EXPECT_EQ(st::await(f.archive->getScanBytes(r)).value_or(""), "page") << "from the memory";
  // A missing folder also lists as empty, so the check holds whether or not the folder was made;
  // what matters is that no unencrypted copy was left.
  EXPECT_TRUE(QDir(f.archive->parishFolder("p1")).entryList(QDir::Files).isEmpty());

  auto failing = std::make_shared<platform::storage::FailingPreferences>();
  // Built directly rather than through make(), since the fixture's prefs member takes only the
  // in-memory type. Here the key works and the list cannot be saved, the reverse of the case
  // above.
  f.archive = std::make_shared<UploadedScansHistoryService>(failing, std::make_shared<InMemorySecureStorage>(),
                                                            [root = f.dir.path()] { return root; });
  const UploadedScanRecord kept = f.file("page 2");
  EXPECT_TRUE(kept.storagePath.has_value()) << "the record is returned";
  EXPECT_TRUE(f.archive->getScansForParish("p1").empty());
}

TEST(ScanArchive, SingleReadingsAndBatchSpreadsAreFiledWithTheirSummaries) {
  QLocale::setDefault(QLocale(QLocale::Polish));
  st::TempDir dir;
  // Returns the full path, ready for the fake dialog to hand out.
  const auto write = [&](const QString &name) {
    QFile out(dir.path() + "/" + name);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    // A JPEG signature on the spreads: the batch checks the content against the name.
    if (name.endsWith(".jpg")) out.write(QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(40, ' '));
    out.write("scan " + name.toUtf8());
    return out.fileName();
  };
  auto recognition = std::make_shared<ArchiveFakeRecognition>();
  ParishRecordDto zofia;
  zofia.actNumber = "12/2024";
  zofia.firstName = "Zofia";
  zofia.lastName = "Nowak";
  recognition->answers["akt.png"].records = {zofia};
  // An error text with no records stands for a page that could not be read; it must still be
  // filed, with a count of 0.
  recognition->answers["nic.pdf"].errorText = "nieczytelne";
  recognition->answers["a.jpg"].records = {zofia, zofia, zofia};
  platform::state::ProviderContainer c(
      {recordRecognitionServiceProvider.overrideWithValue(std::static_pointer_cast<RecordRecognitionService>(recognition))});
  ArchiveFakeDialogs dialogs;
  FileDialogs::setInstance(&dialogs);
  QWidget window;
  window.show();
  const auto archive = c.read(uploadedScansHistoryServiceProvider);
  const QString parish = UploadedScansHistoryService::normaliseParishId({});

  dialogs.paths = {write("akt.png")};
  st::await(pickAndProcessSingleRecordOcr(&window, c, [](const ParishRecordDto &) {}, "chrzest"));
  dialogs.paths = {write("nic.pdf")};
  st::await(pickAndProcessSingleRecordOcr(&window, c, [](const ParishRecordDto &) {}, "chrzest"));
  auto listed = archive->getScansForParish(parish);
  ASSERT_EQ(listed.size(), 2u);
  // The newest scan comes first, so akt.png, filed before nic.pdf, is at index 1.
  EXPECT_EQ(listed[1].filename, "akt.png");
  EXPECT_EQ(listed[1].mimeType, "image/png");
  EXPECT_EQ(listed[1].recordsCount, 1);
  EXPECT_EQ(listed[1].summary, "Akt 12/2024: Zofia Nowak");
  EXPECT_EQ(listed[1].uploadMode, ScanUploadMode::single);
  EXPECT_EQ(listed[0].mimeType, "application/pdf");
  EXPECT_EQ(listed[0].recordsCount, 0);
  EXPECT_EQ(listed[0].summary, QStringLiteral("Formularz wpisu (1 pozycja)")) << "the archive's default";
  EXPECT_EQ(st::await(archive->getScanBytes(listed[1])).value_or(""), "scan akt.png");

  dialogs.paths = {write("a.jpg"), write("pusty.jpg")};
  bool batchDone = false;
  // The closure is kept in a named variable because the coroutine reaches its captures through it
  // after suspending; a temporary would be gone by then.
  const auto batch = [&]() -> QCoro::Task<> {
    auto running = pickAndProcessBatchOcr(&window, c, {}, "p1", "chrzest");
    co_await running;
    batchDone = true;
  };
  // Started without waiting, because the batch pauses at the review until someone closes it, and
  // that is the test's own job below.
  platform::state::detach(batch());
  // Filed before the review of what was read; the user then cancels it.
  QWidget *review = nullptr;
  ASSERT_TRUE(st::processEventsUntil([&] { return (review = window.findChild<QWidget *>("scanReview")) != nullptr; }, 15000));
  // Closing the review without a result is the cancelling; the batch then resumes and sets
  // batchDone.
  ModalRoute::of(review)->pop();
  ASSERT_TRUE(st::processEventsUntil([&] { return batchDone; }));
  listed = archive->getScansForParish("p1");
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[1].filename, "a.jpg");
  EXPECT_EQ(listed[1].recordsCount, 3);
  EXPECT_EQ(listed[1].summary, QStringLiteral("Rozkładówka księgi: 3 pozycji"));
  EXPECT_EQ(listed[1].uploadMode, ScanUploadMode::batch);
  EXPECT_EQ(listed[0].recordsCount, 0) << "a spread with nothing read is filed too";
  // With nothing read the summary drops the count, yet stays the spread's text and not the
  // archive's default.
  EXPECT_EQ(listed[0].summary, QStringLiteral("Rozkładówka księgi"));
  SarvelToast::dismiss();
  // The installed pointer refers to a local object, so it must be cleared before the test returns.
  FileDialogs::setInstance(nullptr);
}
