// Rendered register pages through the local OCR server: the client's answer,
// the single-record path a form takes, and a reviewed batch with at most
// three recognitions in flight.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include "core/parish/print_parish.h"
#include "features/ocr/data/record_scan_service.h"
#include "core/utils/file_dialogs.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/ocr/data/datasources/ocr_remote_datasource.h"
#include "core/services/platform/platform_providers.h"
#include "features/ocr/data/ocr_recognition_service.h"
#include "features/ocr/presentation/pages/ocr_test_page.h"
#include "platform/storage/preferences.h"
#include <QLabel>
#include "support/ocr_page_fixture.h"
#include "platform/state/tasks.h"
#include "support/render_file.h"
#include "support/test_support.h"

namespace sarvel {
namespace {

namespace st = sarvel::test;

// Answers the file pickers from its fields, so a scan runs with no native dialog. The fixture
// installs it as the FileDialogs instance; a test sets paths or savePath before the step that asks
// for a file.
class LocalScanDialogs : public FileDialogs {
 public:
  QStringList paths;
  QCoro::Task<std::optional<QString>> pickOpenFile(QStringList) override {
    // An empty list plays the user cancelling. Otherwise just the first path is given, while
    // pickOpenFiles hands back the whole list for a batch.
    if (paths.isEmpty()) co_return std::nullopt;
    co_return QString(paths.front());
  }
  QCoro::Task<std::optional<QString>> pickSavePath(QString name, QString, QStringList) override {
    // Recorded before the cancel check, so the proposed name can be checked even when no savePath
    // is set.
    suggested = name;
    if (savePath.isEmpty()) co_return std::nullopt;
    co_return QString(savePath);
  }
  QCoro::Task<QStringList> pickOpenFiles(QStringList) override { co_return QStringList(paths); }
  QString savePath;
  QString suggested;
};

// The window as the user sees it, under build/tests/png/ocr/.
void renderLook(QWidget *w, const QString &name) {
  // A fatal assertion leaves only this function: the calling test goes on after a null widget,
  // with the failure recorded.
  ASSERT_NE(w, nullptr) << name.toStdString();
  // The condition never holds, so events are processed until the time limit runs out; the result
  // is of no interest.
  st::processEventsUntil([] { return false; }, 400);  // the dialog's opening animation
  const QString out = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/png/ocr")).filePath(name);
  QDir().mkpath(QFileInfo(out).path());
  EXPECT_TRUE(sarvel::test::saveWidgetRender(w, out)) << out.toStdString();
}

// Searches every top-level widget, since a dialog may be a window of its own or sit inside the
// page that opened it. Matching is by object name and type, hidden widgets included. Null means
// not built yet, which lets the tests poll with it.
template <typename T>
T *findShown(const QString &name) {
  for (QWidget *w : QApplication::topLevelWidgets()) {
    // findChild looks at descendants only, so the window itself is compared first. If its name
    // fits but its type does not, the search goes on among its children.
    if (w->objectName() == name)
      if (auto *t = qobject_cast<T *>(w)) return t;
    if (auto *t = w->findChild<T *>(name)) return t;
  }
  return nullptr;
}

// Builds the client once and lets the loader hand out that same one at each call. An empty url
// gives a client with an empty address, which the test for a missing server relies on.
std::shared_ptr<RecordRecognitionService> serverRecogniser(const QUrl &url) {
  auto client = std::make_shared<OcrRemoteDataSourceImpl>(url.toString());
  return std::make_shared<OcrRecognitionService>(
      [client]() -> QCoro::Task<std::shared_ptr<OcrRemoteDataSource>> { co_return client; });
}

// The id "p1" is also the one runScanBatch passes, and the saved records are expected to carry it.
PrintParishLoader scanParish() {
  return []() -> QCoro::Task<std::optional<PrintParish>> {
    co_return PrintParish{"p1", QStringLiteral("Parafia św. Anny w Krakowie"), QStringLiteral("ul. Długa 1, 30-001 Kraków"),
                          std::nullopt, std::nullopt};
  };
}

// Gives each test a local server, a temporary folder and scripted dialogs. If the server does not
// start, the assertion in SetUp keeps the test body from running, but TearDown still runs.
class LocalOcrServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A key set in the surrounding environment could open the way to a vision model and change the
    // messages the tests expect. The removal holds for the whole process; TearDown does not put
    // the keys back.
    for (const char *n : {"GEMINI_API_KEY", "SUPABASE_AI_KEY", "OPENROUTER_API_KEY", "OCR_OPENROUTER_API_KEY"}) qunsetenv(n);
    server = st::localOcrServer();
    ASSERT_TRUE(server.isValid()) << "the local OCR server did not start";
    QLocale::setDefault(QLocale(QLocale::Polish));
    FileDialogs::setInstance(&dialogs);
  }
  void TearDown() override {
    // The instance points at a member of this fixture, so it must be cleared before the fixture is
    // destroyed.
    FileDialogs::setInstance(nullptr);
    // The notification is shared by the whole process; one left over could be taken for the next
    // test's own.
    SarvelToast::dismiss();
  }
  // Renders the lines as a page and returns its full path. EXPECT is used because a fatal
  // assertion cannot stand in a function that returns a value. The file is closed, and so written
  // out, when f goes out of scope.
  QString writePage(const QString &name, const QStringList &lines) {
    const QString path = dir.file(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(st::renderRegisterPage(lines));
    return path;
  }
  QUrl server;
  st::TempDir dir;
  LocalScanDialogs dialogs;
};

TEST_F(LocalOcrServerTest, ReadsARenderedBaptismPage) {
  OcrRemoteDataSourceImpl client(server.toString());
  EXPECT_TRUE(st::await(client.ping()));
  EXPECT_EQ(OcrServiceInfo::fromJson(st::await(client.getServiceInfo())).backend, "tesseract");
  OcrRequest request{st::renderRegisterPage(st::baptismPageLines()), QStringLiteral("strona.png"), QStringLiteral("image/png")};
  ParishOcrContext context;
  context.parishName = QStringLiteral("Parafia św. Anny w Krakowie");
  context.knownPriests = {QStringLiteral("ks. Józef Malinowski")};
  const auto response = st::await(client.processParishRecord(request, context, QStringLiteral("chrzest")));
  EXPECT_TRUE(response.rawOcr.text.contains(QStringLiteral("Kowalski")));
  // Fatal, because both records are indexed below.
  ASSERT_EQ(response.extraction.records.size(), 2u) << response.rawOcr.text.toStdString();
  const ParishRecordDto &first = response.extraction.records[0];
  EXPECT_EQ(first.actNumber, "12/1950");
  EXPECT_EQ(first.firstName, "Jan");
  EXPECT_EQ(first.lastName, "Kowalski");
  EXPECT_EQ(first.dateOfBirth, "1950-03-01");
  EXPECT_EQ(first.dateOfSacrament, "1950-03-12");
  EXPECT_EQ(first.fatherName, "Piotr Kowalski");
  EXPECT_EQ(first.motherMaidenName, "Nowak");
  EXPECT_EQ(first.godparentsOrWitnesses, (QStringList{QStringLiteral("Adam Wiśniewski"), QStringLiteral("Maria Zielińska")}));
  EXPECT_EQ(first.priestOrBishop, "ks. Józef Malinowski");
  EXPECT_EQ(response.extraction.records[1].firstName, "Zofia");
  EXPECT_EQ(response.extraction.records[1].dateOfSacrament, "1950-04-02");
}

TEST_F(LocalOcrServerTest, TheSingleRecordPathGivesTheFormTheFirstAct) {
  platform::state::ProviderContainer c({recordRecognitionServiceProvider.overrideWithValue(serverRecogniser(server)),
                                        printParishProvider.overrideWithValue(scanParish())});
  dialogs.paths = {writePage(QStringLiteral("chrzest.png"), st::baptismPageLines())};
  QWidget form;
  form.show();
  std::vector<ParishRecordDto> got;
  st::await(pickAndProcessSingleRecordOcr(&form, c, [&](const ParishRecordDto &r) { got.push_back(r); }, "chrzest"));
  ASSERT_EQ(got.size(), 1u);
  const QVariantMap fields = got[0].toDictationFields();
  EXPECT_EQ(got[0].actNumber, "12/1950");
  EXPECT_FALSE(fields.isEmpty());
  // Looks at the values alone, so the test does not depend on the key under which the form gets
  // the surname.
  EXPECT_TRUE(fields.values().contains(QStringLiteral("Kowalski")));

  // An error status of the server reaches the form as the reading error.
  QFile empty(dir.file("pusty.png"));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.write("not an image");
  // Closing flushes the buffered bytes, so the recogniser finds them on disk when it opens the
  // path.
  empty.close();
  dialogs.paths = {dir.file("pusty.png")};
  st::await(pickAndProcessSingleRecordOcr(&form, c, [&](const ParishRecordDto &r) { got.push_back(r); }, "chrzest"));
  // Still the one record of the first scan: a failed reading must not call the form's callback.
  EXPECT_EQ(got.size(), 1u);
  ASSERT_TRUE(SarvelToast::activeNotification().value().has_value());
  // Just the beginning is compared, up to the status 422; whatever detail follows it is left free.
  EXPECT_TRUE(SarvelToast::activeNotification().value()->message.startsWith(
      QStringLiteral("Nie udało się odczytać zdjęcia: Błąd przetwarzania: OcrHttpException(422)")))
      << SarvelToast::activeNotification().value()->message.toStdString();
}

// A scan that gives nothing never ends in silence: with no server and no key
// the user is told what to set up, at every try; a blank page through the
// real server says that no text was read.
TEST_F(LocalOcrServerTest, AScanThatGivesNothingSaysWhyEveryTime) {
  QWidget form;
  form.show();
  std::vector<ParishRecordDto> got;
  const auto fill = [&](const ParishRecordDto &r) { got.push_back(r); };
  dialogs.paths = {writePage(QStringLiteral("akt.png"), st::baptismPageLines())};
  // Gives an empty text when no notification is up, so a silent failure fails the comparison
  // instead of dereferencing nothing.
  const auto shown = [] {
    const auto n = SarvelToast::activeNotification().value();
    return n ? n->message : QString();
  };
  struct Case {
    const char *address;
    const char *says;
  };
  // The first case has no address at all; the second has one where nothing is expected to answer.
  // The two must be told apart in the message.
  for (const Case &c : {Case{"", "Nie ustawiono serwera OCR ani klucza modelu wizyjnego."},
                        Case{"http://127.0.0.1:9", "Serwer OCR nie odpowiada, a nie ustawiono klucza modelu wizyjnego."}}) {
    platform::state::ProviderContainer none(
        {recordRecognitionServiceProvider.overrideWithValue(serverRecogniser(QUrl(QString::fromLatin1(c.address)))),
         printParishProvider.overrideWithValue(scanParish())});
    // The second round catches a message that is shown only once. Dismissing first makes sure that
    // the text read belongs to this attempt.
    for (int attempt = 0; attempt < 2; ++attempt) {
      SarvelToast::dismiss();
      st::await(pickAndProcessSingleRecordOcr(&form, none, fill, "chrzest"));
      EXPECT_TRUE(shown().contains(QString::fromUtf8(c.says))) << c.address << ": " << shown().toStdString();
      EXPECT_TRUE(shown().contains(QStringLiteral("GEMINI_API_KEY"))) << "how to set it up";
    }
  }
  EXPECT_TRUE(got.empty());

  QImage blank(1200, 1600, QImage::Format_RGB32);
  // A new QImage has uninitialised pixels, so without the fill the page would not be reliably
  // blank. Being a valid image, it gets past the 422 that the broken file meets.
  blank.fill(Qt::white);
  ASSERT_TRUE(blank.save(dir.file("pusta.png")));
  dialogs.paths = {dir.file("pusta.png")};
  platform::state::ProviderContainer c({recordRecognitionServiceProvider.overrideWithValue(serverRecogniser(server)),
                                        printParishProvider.overrideWithValue(scanParish())});
  SarvelToast::dismiss();
  st::await(pickAndProcessSingleRecordOcr(&form, c, fill, "chrzest"));
  EXPECT_TRUE(got.empty());
  EXPECT_TRUE(shown().startsWith(QStringLiteral("Na zdjęciu nie odczytano tekstu."))) << shown().toStdString();
}

// Holds each recognition a moment and counts how many run at once.
class CountingRecogniser : public RecordRecognitionService {
 public:
  // Does the real reading; must be set before the first call.
  std::shared_ptr<RecordRecognitionService> inner;
  int inFlight = 0;
  int peak = 0;
  int calls = 0;
  QCoro::Task<ScanRecognitionOutcome> recognise(QString path, QString code, ScanRecognitionContext context) override {
    ++calls;
    // Counts the new call before comparing: with two running, a third makes inFlight 3 and peak 3.
    // When one ends, inFlight drops to 2, and the next call brings it back to 3 without raising
    // the peak.
    peak = std::max(peak, ++inFlight);
    auto reading = inner->recognise(path, code, context);
    ScanRecognitionOutcome out = co_await reading;
    // Reached only once the inner reading has finished, so the whole wait counts as in flight.
    --inFlight;
    co_return out;
  }
};

// Runs the batch so that a test can detach it and work the review meanwhile. The pointers refer to
// the caller's objects, which must live until done is set. It is set after the batch ends, whether
// or not anything was saved.
QCoro::Task<> runScanBatch(QWidget *list, platform::state::ProviderContainer *c, std::vector<ParishRecordDto> *saved,
                           bool *done) {
  // Kept as a local of this coroutine: the lambda's capture lives in the function object, which
  // therefore has to outlast the awaited batch.
  std::function<QCoro::Task<>(std::vector<ParishRecordDto>)> store =
      [saved](std::vector<ParishRecordDto> records) -> QCoro::Task<> {
    *saved = std::move(records);
    co_return;
  };
  auto batch = pickAndProcessBatchOcr(list, *c, store, QStringLiteral("p1"), QStringLiteral("chrzest"));
  co_await batch;
  *done = true;
}

TEST_F(LocalOcrServerTest, ABatchIsReviewedAndSavedWithThreeInFlight) {
  auto counting = std::make_shared<CountingRecogniser>();
  counting->inner = serverRecogniser(server);
  platform::state::ProviderContainer c(
      {recordRecognitionServiceProvider.overrideWithValue(std::static_pointer_cast<RecordRecognitionService>(counting)),
       printParishProvider.overrideWithValue(scanParish())});
  QStringList pages;
  // Page i holds act i + 1, dated on that day of May: i = 0 gives 1/1951 and 01.05.1951, i = 5
  // gives 6/1951 and 06.05.1951. The fixed leading zero allows nine pages at most.
  for (int i = 0; i < 6; ++i)
    pages << writePage(QStringLiteral("strona%1.png").arg(i),
                       {QStringLiteral("Akt nr %1/1951").arg(i + 1), QStringLiteral("Imię: Jan"),
                        QStringLiteral("Nazwisko: Nowak"), QStringLiteral("Data chrztu: 0%1.05.1951").arg(i + 1)});
  dialogs.paths = pages;
  QWidget list;
  list.resize(900, 700);
  list.show();
  std::vector<ParishRecordDto> saved;
  bool done = false;
  // Awaiting here would block the test, since the batch itself waits for the clicks made below.
  platform::state::detach(runScanBatch(&list, &c, &saved, &done));
  QAbstractButton *save = nullptr;
  // Also stops when the batch ends without a review, so the check after it fails at once instead
  // of after the full time limit.
  ASSERT_TRUE(st::processEventsUntil([&] { return (save = findShown<QAbstractButton>("scanReviewSave")) != nullptr || done; },
                                     120000));
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(counting->calls, 6);
  // Exactly three: more would break the limit, fewer would mean that the pages are not read side
  // by side.
  EXPECT_EQ(counting->peak, 3);

  renderLook(&list, QStringLiteral("batch_review.png"));

  // A correction in the record's editor, then common values for the selection: the year does not touch dates that have one.
  auto *table = findShown<QTableWidget>("scanReviewTable");
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rowCount(), 6);
  findShown<QAbstractButton>("scanReviewEdit0")->click();
  QLineEdit *first = nullptr;
  ASSERT_TRUE(st::processEventsUntil([&] { return (first = findShown<QLineEdit>("edit_firstName")) != nullptr; }));
  // The spaces around the name are there to be trimmed: the saved record must hold plain "Janusz".
  // The celebrant below is tested the same way.
  first->setText(QStringLiteral(" Janusz "));
  renderLook(&list, QStringLiteral("inline_editor.png"));
  findShown<QAbstractButton>("inlineEditConfirm")->click();
  // The edit reaches the table through the event loop, so the test waits for the cell. item() is
  // null for a cell never filled, hence the first half of the condition.
  ASSERT_TRUE(st::processEventsUntil([&] { return table->item(0, 2) && table->item(0, 2)->text().startsWith("Janusz"); }));
  // Takes the sixth record out of the selection. From here on five count: in the bulk message, in
  // the CSV and among the saved records.
  findShown<QCheckBox>("scanReviewPick5")->click();
  findShown<QAbstractButton>("scanReviewBulk")->click();
  QLineEdit *celebrant = nullptr;
  ASSERT_TRUE(st::processEventsUntil([&] { return (celebrant = findShown<QLineEdit>("bulkCelebrant")) != nullptr; }));
  celebrant->setText(QStringLiteral(" ks. Adam Nowicki "));
  renderLook(&list, QStringLiteral("bulk_formula.png"));
  findShown<QLineEdit>("bulkYear")->setText(QStringLiteral("1960"));
  findShown<QAbstractButton>("bulkApply")->click();
  ASSERT_TRUE(st::processEventsUntil([&] {
    const auto shown = SarvelToast::activeNotification().value();
    return shown && shown->message == QStringLiteral("Zastosowano hurtowe formuły dla 5 pozycji.");
  }));

  dialogs.savePath = dir.file("wynik.csv");
  findShown<QAbstractButton>("scanReviewCsv")->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return QFile::exists(dialogs.savePath); }));
  EXPECT_TRUE(dialogs.suggested.startsWith(QStringLiteral("skan_ocr_chrzest_")));
  QFile csv(dialogs.savePath);
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  // The text after the last line break is empty and is skipped, so the header and five records
  // make six lines.
  const QStringList lines = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 6) << "the header and the five kept records";
  // The date printed as 01.05.1951 comes out as 1951-05-01, with its own year and not the bulk
  // 1960. The two empty columns before it are fields this page does not give.
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1/1951;chrzest;Janusz;Nowak;;;1951-05-01;"))) << lines[1].toStdString();
  EXPECT_TRUE(lines[1].contains(QStringLiteral(";ks. Adam Nowicki;")));

  save = findShown<QAbstractButton>("scanReviewSave");
  save->click();
  // done follows the store callback, so saved is complete once this wait succeeds.
  ASSERT_TRUE(st::processEventsUntil([&] { return done; }));
  ASSERT_EQ(saved.size(), 5u);
  EXPECT_EQ(saved[0].firstName, "Janusz");
  EXPECT_EQ(saved[0].priestOrBishop, "ks. Adam Nowicki");
  // The bulk celebrant goes both into the priest's field and, with a label, into the notes.
  EXPECT_EQ(saved[0].notes, "Szafarz: ks. Adam Nowicki");
  EXPECT_DOUBLE_EQ(saved[0].confidence, 1.0) << "a corrected record counts as verified";
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(saved[std::size_t(i)].actNumber, QStringLiteral("%1/1951").arg(i + 1)) << "the files keep their order";
    EXPECT_EQ(saved[std::size_t(i)].parishId, "p1");
  }
}

TEST_F(LocalOcrServerTest, TheTestPageShowsTheServerInUse) {
  // The address comes through the preferences here, not through an overridden recogniser. The
  // in-memory store keeps the test away from real settings.
  auto prefs = std::make_shared<platform::storage::InMemoryPreferences>();
  prefs->setValue(QStringLiteral("ocr_service_url"), server.toString());
  platform::state::ProviderContainer c({preferencesProvider.overrideWithValue(
      std::static_pointer_cast<platform::storage::Preferences>(prefs))});
  // Declared after the container, so the window and the page it owns are destroyed before the
  // container the page was given.
  QWidget window;
  window.resize(760, 620);
  auto *page = new OcrTestPage(c, &window);
  // The window has no layout, so the page is sized by hand.
  page->resize(window.size());
  window.show();
  auto *backend = static_cast<QLabel *>(nullptr);
  // The label appears only after the page has been built and events have run, so the test polls
  // for it before reading the other labels.
  ASSERT_TRUE(st::processEventsUntil([&] { return (backend = page->findChild<QLabel *>("ocrConfig_Backend")) != nullptr; },
                                     15000));
  EXPECT_EQ(backend->text(), "tesseract");
  EXPECT_EQ(page->findChild<QLabel *>("ocrConfig_Maxupload")->text(), "25.0 MB");
  EXPECT_TRUE(page->findChild<QLabel *>("ocrStatus")->text().contains(QStringLiteral("Online")));
  EXPECT_EQ(page->findChild<QLabel *>("ocrEndpoint")->text(), QStringLiteral("Odczyt: serwer OCR ") + server.toString());
  renderLook(&window, QStringLiteral("ocr_test_page.png"));
}

}  // namespace
}  // namespace sarvel
