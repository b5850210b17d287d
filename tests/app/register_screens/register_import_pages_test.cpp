// A register page's CSV import over the real local store, driven as a user
// would: the summary counts what was skipped and why, "Nadpisz powtórzenia"
// writes only the duplicates again, and "Cofnij import" and its redo act on
// exactly what the store stored in this parish, never on a file's own ids.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QUuid>

#include "core/commands/command_history.h"
#include "core/presentation/widgets/modal_route.h"
#include "core/presentation/widgets/validated_date_field.h"
#include "core/printouts/print_parish.h"
#include "core/providers/test_mode_provider.h"
#include "core/services/parish/current_parish_provider.h"
#include "core/utils/file_dialogs.h"
#include "core/utils/test_environment.h"
#include "core/widgets/records_data_menu_button.h"
#include "core/widgets/sarvel_toast.h"
#include "data/local/app_database_provider.h"
#include "features/parish_setup/presentation/providers/active_parish_id_provider.h"
#include "features/parish_setup/presentation/providers/parish_hydration_provider.h"
#include "features/sacraments/baptisms/data/datasources/baptism_local_datasource_impl.h"
#include "features/sacraments/baptisms/data/datasources/baptism_remote_datasource.h"
#include "features/sacraments/baptisms/data/repositories/baptism_repository_impl.h"
#include "features/sacraments/baptisms/presentation/pages/baptisms_list_page.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "features/sacraments/presentation/providers/register_form_context_provider.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "register_screens_fixture.h"

using namespace sarvel;
namespace st = sarvel::test;
using platform::state::ProviderContainer;

namespace {

QString importPageUuid(const QString &name) {
  return QUuid::createUuidV5(QUuid(), name).toString(QUuid::WithoutBraces);
}
int importPageYear() { return platform::system::nowUtc().toLocalTime().date().year(); }

class ImportPageDialogs : public FileDialogs {
 public:
  QString openPath;
  QCoro::Task<std::optional<QString>> pickOpenFile(QStringList) override {
    if (openPath.isEmpty()) co_return std::nullopt;
    co_return QString(openPath);
  }
  QCoro::Task<std::optional<QString>> pickSavePath(QString, QString, QStringList) override { co_return std::nullopt; }
};

// A back end that takes everything and keeps the deletions it was sent.
class RecordingBaptismRemote : public BaptismRemoteDatasource {
 public:
  QStringList deleted;
  platform::state::StreamController<std::vector<Baptism>> stream;
  QCoro::Task<std::vector<Baptism>> fetchBaptisms(QString) override { co_return std::vector<Baptism>{}; }
  platform::state::Stream<std::vector<Baptism>> watchBaptisms(QString) override { return stream.stream(); }
  QCoro::Task<> deleteBaptism(QString id) override {
    deleted << id;
    co_return;
  }
  QCoro::Task<> deleteMultipleBaptisms(QStringList ids) override {
    deleted << ids;
    co_return;
  }
  QCoro::Task<> addMultipleBaptisms(std::vector<Baptism>) override { co_return; }
};

class BaptismImportPageTest : public ::testing::Test {
 protected:
  ScopedTestEnvironmentOverride realPage{false};
  st::LocalDatabase local;
  std::shared_ptr<BaptismLocalDatasourceImpl> source = std::make_shared<BaptismLocalDatasourceImpl>(local.db);
  std::shared_ptr<RecordingBaptismRemote> remote = std::make_shared<RecordingBaptismRemote>();
  std::shared_ptr<BaptismRepositoryImpl> repository = std::make_shared<BaptismRepositoryImpl>(source, remote);
  ImportPageDialogs dialogs;
  st::TempDir dir;
  std::unique_ptr<ProviderContainer> container;
  QWidget window;
  BaptismsListPage *page = nullptr;

  void seed(const QString &id, const QString &parish, const QString &number, const QString &lastName) {
    BaptismFields f = st::screenBaptismFields(id, parish, number);
    f.baptizedLastName = lastName;
    st::await(source->addBaptism(Baptism(f)));
  }

  void SetUp() override {
    BaptismRepositoryImpl::closeLiveSubscription();
    QLocale::setDefault(QLocale(QLocale::Polish));
    FileDialogs::setInstance(&dialogs);
    const int y = importPageYear();
    seed("a", "p1", QStringLiteral("3/%1").arg(y), QStringLiteral("Adamski"));
    seed("b", "p1", QStringLiteral("2/%1").arg(y), QStringLiteral("Borowski"));
    seed("c", "p1", QStringLiteral("1/%1").arg(y), QStringLiteral("Cieślak"));
    RegisterFormContextLoader loader = []() -> QCoro::Task<registers::RegisterFormContext> {
      co_return registers::RegisterFormContext{};
    };
    container = std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        appDatabaseProvider.overrideWithValue(local.db),
        baptismScreenRepositoryProvider.overrideWithValue(std::static_pointer_cast<BaptismRepository>(repository)),
        activeParishIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("p1"))),
        currentParishProvider.overrideWithValue(
            std::optional<CurrentParishInfo>(CurrentParishInfo{"p1", "Parafia św. Anny", std::nullopt, std::nullopt})),
        registerFormContextProvider.overrideWithValue(loader),
        recordCollaborationProvider.overrideWithValue(
            std::static_pointer_cast<RecordCollaboration>(std::make_shared<st::RecordingCollaboration>())),
        isZizovoruzHydratingProvider.overrideWithValue(false),
        testModeProvider.overrideWithValue(false),
        printParishProvider.overrideWithValue(PrintParishLoader([]() -> QCoro::Task<std::optional<PrintParish>> {
          co_return std::nullopt;
        })),
    });
    ProviderContainer::setGlobal(container.get());
    window.resize(1280, 860);
    page = new BaptismsListPage(*container, &window);
    page->resize(window.size());
    window.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
  }
  void TearDown() override {
    delete page;
    st::settleEvents();
    BaptismRepositoryImpl::closeLiveSubscription();
    ProviderContainer::setGlobal(nullptr);
    FileDialogs::setInstance(nullptr);
    SarvelToast::dismiss();
  }

  QString of(const QString &id, const QString &columns) const {
    return local.value("SELECT " + columns + " FROM baptisms WHERE id = ?", {id});
  }
  int liveInP1() const { return local.count("baptisms", "parish_id = 'p1' AND is_deleted = 0"); }
  template <typename W = QWidget>
  W *waitFor(const QString &name) {
    W *found = nullptr;
    st::processEventsUntil([&] { return (found = window.findChild<W *>(name)) != nullptr; }, 5000);
    return found;
  }
  void look(const QString &name) {
    const QString out = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/png")).filePath(name);
    QDir().mkpath(QFileInfo(out).path());
    EXPECT_TRUE(window.grab().save(out)) << out.toStdString();
  }
};

}  // namespace

TEST_F(BaptismImportPageTest, ImportUndoAndRedoActOnWhatTheStoreStoredInThisParishOnly) {
  const int y = importPageYear();
  // A record of another parish on this device, and one of this parish deleted before the import.
  const QString elsewhere = importPageUuid("parish-A-original"), removed = importPageUuid("removed");
  seed(elsewhere, "pA", QStringLiteral("9/%1").arg(y), QStringLiteral("Zawadzki"));
  seed(removed, "p1", QStringLiteral("7/%1").arg(y), QStringLiteral("Usunięty"));
  st::await(source->deleteBaptism(removed));
  const QString elsewhereBefore = of(elsewhere, "parish_id || '|' || is_deleted || '|' || baptized_last_name || '|' || revision");

  // Parish A's export, an id of another program without an act number, the
  // number of "a", and the id of the deleted record.
  const QString file = dir.file("import.csv");
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(QStringLiteral("ID;ID Parafii;Numer Chrztu;Imię Ochrzczonego;Nazwisko Ochrzczonego;Data Chrztu\r\n"
                           "%2;pA;9/%1;Łucja;Zawadzka;01.02.%1\r\n"
                           "12;;;Jan;Bez Numeru;02.02.%1\r\n"
                           ";;3/%1;Nowe;Imię;01.03.%1\r\n"
                           "%3;;8/%1;Ewa;Wraca;03.02.%1\r\n")
                .arg(y)
                .arg(elsewhere, removed)
                .toUtf8());
  out.close();
  dialogs.openPath = file;
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::importCsv));

  // The summary: two new, one duplicate, one skipped with its reason.
  auto *overwrite = waitFor<QAbstractButton>("importOverwrite");
  ASSERT_NE(overwrite, nullptr) << "the import summary";
  if (ModalRoute *route = ModalRoute::of(overwrite)) st::processEventsUntil([&] { return route->progress() >= 1.0; });
  auto *skipped = window.findChild<QLabel *>("statSkippedValue");
  ASSERT_NE(skipped, nullptr);
  EXPECT_EQ(skipped->text(), "1");
  EXPECT_EQ(window.findChild<QLabel *>("statImportedValue")->text(), "2");
  auto *reasons = window.findChild<QLabel *>("importErrorRowsText");
  ASSERT_NE(reasons, nullptr);
  EXPECT_EQ(reasons->text(), QStringLiteral("Akt 8/%1: odpowiada usuniętemu wpisowi (ten sam identyfikator)").arg(y));
  look("baptism_import_summary_skipped.png");
  overwrite->click();

  ASSERT_TRUE(st::processEventsUntil([&] { return of("a", "baptized_last_name") == "Imię"; }, 5000));
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 5; }));
  EXPECT_EQ(liveInP1(), 5);
  EXPECT_EQ(local.count("baptisms", "baptized_last_name = 'Bez Numeru'"), 1) << "the overwrite stores no row twice";
  EXPECT_EQ(local.count("baptisms", "id = '12'"), 0);
  EXPECT_EQ(of(removed, "is_deleted"), "1") << "a deleted record is not brought back";
  EXPECT_EQ(of(elsewhere, "parish_id || '|' || is_deleted || '|' || baptized_last_name || '|' || revision"),
            elsewhereBefore);
  EXPECT_EQ(container->read(commandHistoryProvider).undoLabel(), QStringLiteral("Cofnij import chrztów (4 rekordów)"));

  st::await(container->notifier(commandHistoryProvider).undo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 3; }));
  EXPECT_EQ(liveInP1(), 3);
  EXPECT_EQ(of("a", "baptized_last_name || is_deleted"), "Adamski0") << "the overwritten record written back";
  EXPECT_EQ(of(elsewhere, "parish_id || '|' || is_deleted || '|' || baptized_last_name || '|' || revision"),
            elsewhereBefore)
      << "parish A's original is not touched";
  EXPECT_FALSE(remote->deleted.contains(elsewhere)) << "nor on the back end";
  EXPECT_EQ(remote->deleted.size(), 2) << remote->deleted.join(',').toStdString();
  for (const auto &id : remote->deleted) EXPECT_EQ(of(id, "parish_id || is_deleted"), "p11");

  st::await(container->notifier(commandHistoryProvider).redo());
  ASSERT_TRUE(st::processEventsUntil([&] { return page->shownRows().size() == 5; }));
  EXPECT_EQ(of("a", "baptized_last_name"), "Imię");
  EXPECT_EQ(of(removed, "is_deleted"), "1") << "the redo does not bring back what the user deleted before";
  EXPECT_EQ(of(elsewhere, "is_deleted"), "0");
}
