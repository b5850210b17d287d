// A register page's CSV import over the real local store, driven as a user
// would: the summary counts what was skipped and why, "Nadpisz powtórzenia"
// writes only the duplicates again, and "Cofnij import" and its redo act on
// exactly what the store stored in this parish, never on a file's own ids.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QUuid>

#include <QListWidget>

#include "support/pushed_rows.h"
#include "core/commands/command_history.h"
#include "core/registers/register_audit.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "features/audit_logs/presentation/dialogs/record_history_dialog.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/sacraments/baptisms/presentation/widgets/baptism_form_dialog.h"
#include "support/widget_input.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/forms/validated_date_field.h"
#include "core/parish/print_parish.h"
#include "core/providers/test_mode_provider.h"
#include "core/registers/ui/sacrament_data_table.h"
#include "core/parish/current_parish_provider.h"
#include "core/utils/file_dialogs.h"
#include "core/utils/test_environment.h"
#include "core/widgets/lists/records_data_menu_button.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "l10n/catalogues.h"
#include "data/local/app_database_provider.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/parish/providers/parish_hydration_provider.h"
#include "features/sacraments/baptisms/data/datasources/baptism_local_datasource_impl.h"
#include "features/sacraments/baptisms/data/datasources/baptism_remote_datasource.h"
#include "features/sacraments/baptisms/data/repositories/baptism_repository_impl.h"
#include "features/sacraments/baptisms/presentation/pages/baptisms_list_page.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource_impl.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_remote_datasource.h"
#include "features/sacraments/confirmations/data/repositories/confirmation_repository_impl.h"
#include "features/sacraments/confirmations/presentation/pages/confirmations_list_page.h"
#include "features/sacraments/confirmations/presentation/providers/confirmation_list_providers.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_local_datasource_impl.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_remote_datasource.h"
#include "features/sacraments/first_communions/data/repositories/first_communion_repository_impl.h"
#include "features/sacraments/first_communions/presentation/pages/first_communions_list_page.h"
#include "features/sacraments/first_communions/presentation/providers/first_communion_list_providers.h"
#include "features/sacraments/funerals/data/datasources/funeral_local_datasource.h"
#include "features/sacraments/funerals/data/datasources/funeral_remote_datasource.h"
#include "features/sacraments/funerals/data/repositories/funeral_repository_impl.h"
#include "features/sacraments/funerals/presentation/pages/funerals_list_page.h"
#include "features/sacraments/funerals/presentation/providers/funeral_providers.h"
#include "features/sacraments/marriages/data/datasources/marriage_local_datasource_impl.h"
#include "features/sacraments/marriages/data/datasources/marriage_remote_datasource.h"
#include "features/sacraments/marriages/data/repositories/marriage_repository_impl.h"
#include "features/sacraments/marriages/presentation/pages/marriages_list_page.h"
#include "features/sacraments/marriages/presentation/providers/marriage_providers.h"
#include "features/sacraments/presentation/providers/register_form_context_provider.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "register_screens_fixture.h"
#include "spreadsheet_files_dir.h"
#include "app/funeral_data/funeral_test_data.h"
#include "app/marriage_data/marriage_fixture.h"
#include "support/render_file.h"

using namespace sarvel;
namespace st = sarvel::test;
using platform::state::ProviderContainer;

namespace {

// The id is derived from the name alone, with the nil UUID as namespace, so the same name gives
// the same id on each call and in each run. That lets a test name a record again without storing
// its id, while two different names stay apart.
QString importPageUuid(const QString &name) {
  return QUuid::createUuidV5(QUuid(), name).toString(QUuid::WithoutBraces);
}
// The current year on the local calendar, taken from the UTC clock and then converted, so around
// New Year it is the user's year that counts. Act numbers, file dates and expected texts are all
// built from it, which keeps the tests valid in any year.
int importPageYear() { return platform::system::nowUtc().toLocalTime().date().year(); }

// Stands in for the native file picker, so an import can be started without a window of the
// operating system. A scenario sets the path first and then triggers the menu action, which gets
// that path as the user's choice.
class ImportPageDialogs : public FileDialogs {
 public:
  QString openPath;
  QCoro::Task<std::optional<QString>> pickOpenFile(QStringList) override {
    // An empty path answers as a cancelled picker does, which is the state before a scenario has
    // set one.
    if (openPath.isEmpty()) co_return std::nullopt;
    co_return QString(openPath);
  }
  // Saving is answered as cancelled, since no scenario here writes a file through the picker.
  QCoro::Task<std::optional<QString>> pickSavePath(QString, QString, QStringList) override { co_return std::nullopt; }
};

// A back end that takes everything and keeps the bulk deletions it was sent.
template <typename Base, typename Entity>
class RecordingRemote : public Base {
 public:
  // Collects ids from both roads a deletion can take, the bulk call and the pushed rows, in the
  // order they arrive. Scenarios read it through remoteDeleted() to see which records the back end
  // was told to drop.
  QStringList deleted;
  // Nothing here puts an event into this stream. It gives a subscriber something to listen to
  // without remote changes disturbing the rows a scenario counts.
  platform::state::StreamController<std::vector<Entity>> stream;
  // The back end starts with no records, so what the page shows comes from the local store.
  QCoro::Task<std::vector<Entity>> fetchAll() { co_return std::vector<Entity>{}; }
  // The shared answer for calls that have nothing to report: the task completes without doing
  // anything.
  QCoro::Task<> none() { co_return; }
  // The list is taken by value, so the coroutine frame owns it whatever happens to the caller's
  // list.
  QCoro::Task<> deleteMany(QStringList ids) {
    deleted << ids;
    co_return;
  }
  // The repository's road: the deletions among the rows it pushes.
  QCoro::Task<UpsertReport> upsertRows(std::vector<Json> rows) override {
    // Rows that are not deletions are accepted and dropped without a trace, so a scenario can't
    // learn from this class what was inserted or updated. Only the id of a pushed deletion is
    // kept.
    for (const auto &r : rows)
      if (st::pushedDeletion(r)) deleted << st::pushedId(r);
    // A default report, the same for whatever rows were pushed.
    co_return UpsertReport{};
  }
};

// Fits the baptism interface onto the recorder. Of its calls, only the bulk deletion leaves a
// trace of its own; the single deletion is swallowed, so a scenario that counts deletions must not
// rely on that one.
class BaptismRemote : public RecordingRemote<BaptismRemoteDatasource, Baptism> {
 public:
  QCoro::Task<std::vector<Baptism>> fetchBaptisms(QString) override { return fetchAll(); }
  platform::state::Stream<std::vector<Baptism>> watchBaptisms(QString) override { return stream.stream(); }
  QCoro::Task<> deleteBaptism(QString, qint64) override { return none(); }
  // The second list is ignored and just the ids are kept.
  QCoro::Task<> deleteMultipleBaptisms(QStringList ids, QList<qint64>) override { return deleteMany(std::move(ids)); }
  QCoro::Task<> addMultipleBaptisms(std::vector<Baptism>) override { return none(); }
};

// The same fitting for funerals, with an upsert and a bulk add that succeed without storing
// anything.
class FuneralRemote : public RecordingRemote<FuneralRemoteDatasource, Funeral> {
 public:
  QCoro::Task<std::vector<Funeral>> fetchFunerals(QString) override { return fetchAll(); }
  platform::state::Stream<std::vector<Funeral>> watchFunerals(QString) override { return stream.stream(); }
  QCoro::Task<> upsertFuneral(Funeral) override { return none(); }
  QCoro::Task<> deleteFuneral(QString, QString, qint64) override { return none(); }
  QCoro::Task<> addMultipleFunerals(std::vector<Funeral>) override { return none(); }
  QCoro::Task<> deleteMultipleFunerals(QStringList ids, QList<qint64>) override { return deleteMany(std::move(ids)); }
};

// The same fitting for marriages, where adding and updating are separate calls and both are
// swallowed.
class MarriageRemote : public RecordingRemote<MarriageRemoteDatasource, Marriage> {
 public:
  QCoro::Task<std::vector<Marriage>> fetchMarriages(QString) override { return fetchAll(); }
  platform::state::Stream<std::vector<Marriage>> watchMarriages(QString) override { return stream.stream(); }
  QCoro::Task<> addMarriage(Marriage) override { return none(); }
  QCoro::Task<> updateMarriage(Marriage) override { return none(); }
  QCoro::Task<> deleteMarriage(QString, QString, qint64) override { return none(); }
  QCoro::Task<> addMultipleMarriages(std::vector<Marriage>) override { return none(); }
  QCoro::Task<> deleteMultipleMarriages(QStringList ids, QList<qint64>) override { return deleteMany(std::move(ids)); }
};

// The same fitting for confirmations. Here the bulk add has to return a list of strings, so it
// can't share the empty task the other registers use.
class ConfirmationRemote : public RecordingRemote<ConfirmationRemoteDatasource, Confirmation> {
 public:
  QCoro::Task<std::vector<Confirmation>> fetchConfirmations(QString) override { return fetchAll(); }
  platform::state::Stream<std::vector<Confirmation>> watchConfirmations(QString) override { return stream.stream(); }
  QCoro::Task<> addConfirmation(Confirmation) override { return none(); }
  QCoro::Task<> upsertConfirmation(Confirmation) override { return none(); }
  QCoro::Task<> deleteConfirmation(QString, qint64) override { return none(); }
  // Answers with an empty list whatever it was given.
  QCoro::Task<QStringList> addMultipleConfirmations(std::vector<Confirmation>) override { co_return QStringList{}; }
  QCoro::Task<> deleteMultipleConfirmations(QStringList ids, QList<qint64>) override { return deleteMany(std::move(ids)); }
};

// The same fitting for first communions; its bulk add returns an empty list too.
class FirstCommunionRemote : public RecordingRemote<FirstCommunionRemoteDatasource, FirstCommunion> {
 public:
  QCoro::Task<std::vector<FirstCommunion>> fetchFirstCommunions(QString) override { return fetchAll(); }
  platform::state::Stream<std::vector<FirstCommunion>> watchFirstCommunions(QString) override { return stream.stream(); }
  QCoro::Task<> addFirstCommunion(FirstCommunion) override { return none(); }
  QCoro::Task<> upsertFirstCommunion(FirstCommunion) override { return none(); }
  QCoro::Task<> deleteFirstCommunion(QString, qint64) override { return none(); }
  QCoro::Task<QStringList> addMultipleFirstCommunions(std::vector<FirstCommunion>) override { co_return QStringList{}; }
  QCoro::Task<> deleteMultipleFirstCommunions(QStringList ids, QList<qint64>) override { return deleteMany(std::move(ids)); }
};

// One register on the list template: its page and data layer, a record of it
// and the file rows of the shared scenario in its own columns.
struct BaptismImportKind {
  using Page = BaptismsListPage;
  using Local = BaptismLocalDatasourceImpl;
  using Remote = BaptismRemote;
  using Repository = BaptismRepositoryImpl;
  // Both names are pasted into SQL by the scenarios, so they must match the schema exactly. The
  // table name is also what the audit log is searched for and the first part of the screenshot
  // names.
  static constexpr const char *table = "baptisms", *name = "baptized_last_name";
  // Writes through the local data source, beside the page and the repository. The last name is set
  // after the sample is filled in, because the scenarios recognise a record by it.
  static void seed(Local &local, const QString &id, const QString &parish, const QString &number, const QString &last) {
    BaptismFields f = st::screenBaptismFields(id, parish, number);
    f.baptizedLastName = last;
    st::await(local.addBaptism(Baptism(f)));
  }
  // The row stays in the table with is_deleted set to 1, which the import scenario relies on when
  // it brings back the id of a deleted record.
  static QCoro::Task<> remove(Local &local, QString id) { return local.deleteBaptism(std::move(id)); }
  // Each row: id, parish, act number, last name; the date is fixed.
  static QString file(const QList<QStringList> &rows, int y) {
    // The header names the columns the importer has to recognise. Cells are parted by semicolons
    // and lines end in CRLF, so the header is row 1 and the first record is row 2 in the messages.
    QString out = QStringLiteral(
        "ID;ID Parafii;Numer Chrztu;Imię Ochrzczonego;Nazwisko Ochrzczonego;Data Chrztu;Numer Metryki Urodzenia\r\n");
    // The four-argument call fills %1 to %4 in one pass, then the year replaces both %5. With the
    // year 2024, the row {"", "", "3/2024", "Imię"} becomes
    // ";;3/2024;Anna;Imię;01.02.2024;USC-1/2024". A cell must not hold a marker such as %1 itself,
    // because the second call would fill that one instead.
    for (const auto &r : rows)
      out += QStringLiteral("%1;%2;%3;Anna;%4;01.02.%5;USC-1/%5\r\n").arg(r[0], r[1], r[2], r[3]).arg(y);
    return out;
  }
  // The provider is typed on the repository interface, so the pointer is cast up to it; the
  // override shares ownership of the repository.
  static platform::state::Override repositoryOverride(const std::shared_ptr<Repository> &r) {
    return baptismScreenRepositoryProvider.overrideWithValue(std::static_pointer_cast<BaptismRepository>(r));
  }
  // The live subscription is closed through a static call, so it belongs to the class and not to
  // one test's repository. The fixture calls this before and after a test to keep one test's feed
  // out of the next.
  static void closeFeed() { BaptismRepositoryImpl::closeLiveSubscription(); }
  // Takes the label from the page's own traits, so the scenario checks the count it carries; the
  // wording is checked by the plural test at the end.
  static QString importLabel(int n) { return BaptismListTraits::importLabel(n); }
  // The stem to which the spreadsheet scenarios add ".csv", "_bledne.csv" or "_cudzyslow.csv".
  static constexpr const char *spreadsheet = "chrzty";
  // The add form: its button, its dialog, its act number and date fields, what follows a typed day.
  static constexpr const char *addButton = "baptismAddButton", *form = "baptismFormDialog", *number = "baptismNumber", *date = "baptismDate",
                              *timeOfDay = "";
};

// Funerals differ from the other registers in having two dates in the file and a date field that
// also takes a time.
struct FuneralImportKind {
  using Page = FuneralsListPage;
  using Local = FuneralLocalDatasourceImpl;
  using Remote = FuneralRemote;
  using Repository = FuneralRepositoryImpl;
  // The last name of the dead person plays the part of the record's name in the checks.
  static constexpr const char *table = "funerals", *name = "deceased_last_name";
  static void seed(Local &local, const QString &id, const QString &parish, const QString &number, const QString &last) {
    Funeral f = st::sampleFuneral(id, parish, number);
    f.deceasedLastName = last;
    st::await(local.addFuneral(f));
  }
  static QCoro::Task<> remove(Local &local, QString id) { return local.deleteFuneral(std::move(id)); }
  static QString file(const QList<QStringList> &rows, int y) {
    // The column order here must stay in step with the markers in the row template below.
    QString out = QStringLiteral("ID;ID Parafii;Numer Aktu;Imię Zmarłego;Nazwisko Zmarłego;Data Śmierci;Data Pogrzebu\r\n");
    // The year fills both dates, so in 2024 each row has a death on 01.02.2024 and a burial on
    // 05.02.2024, in that order.
    for (const auto &r : rows)
      out += QStringLiteral("%1;%2;%3;Anna;%4;01.02.%5;05.02.%5\r\n").arg(r[0], r[1], r[2], r[3]).arg(y);
    return out;
  }
  static platform::state::Override repositoryOverride(const std::shared_ptr<Repository> &r) {
    return funeralScreenRepositoryProvider.overrideWithValue(std::static_pointer_cast<FuneralRepository>(r));
  }
  static void closeFeed() { FuneralRepositoryImpl::closeRealtimeSubscription(); }
  static QString importLabel(int n) { return FuneralListTraits::importLabel(n); }
  static constexpr const char *spreadsheet = "pogrzeby";
  // The add form: its button, its dialog, its act number and date fields, what follows a typed day.
  static constexpr const char *addButton = "funeralAddButton", *form = "funeralFormDialog", *number = "funeralActNumber", *date = "funeralDate",
                              *timeOfDay = " 12:00";
};

// A marriage has two persons, and the husband's last name is the one that identifies the record in
// the scenarios.
struct MarriageImportKind {
  using Page = MarriagesListPage;
  using Local = MarriageLocalDatasourceImpl;
  using Remote = MarriageRemote;
  using Repository = MarriageRepositoryImpl;
  // Points the shared checks at the husband's column; the wife's name takes no part in them.
  static constexpr const char *table = "marriages", *name = "husband_last_name";
  static void seed(Local &local, const QString &id, const QString &parish, const QString &number, const QString &last) {
    Marriage m = st::fullMarriage(id, parish, number);
    m.husbandLastName = last;
    st::await(local.addMarriage(m));
  }
  static QCoro::Task<> remove(Local &local, QString id) { return local.deleteMarriage(std::move(id)); }
  static QString file(const QList<QStringList> &rows, int y) {
    // The act number is the last column here, unlike in the other registers, so the importer must
    // find it by its heading.
    QString out = QStringLiteral("ID;ID Parafii;Imię Męża;Nazwisko Męża;Imię Żony;Nazwisko Żony;Data Ślubu;Numer Aktu\r\n");
    // The markers are out of order on purpose: %4, the last name, comes before %3, the act number.
    // With the year 2024, {"", "", "5/2024", "Nowy"} becomes
    // ";;Jan;Nowy;Anna;Kot;01.02.2024;5/2024".
    for (const auto &r : rows)
      out += QStringLiteral("%1;%2;Jan;%4;Anna;Kot;01.02.%5;%3\r\n").arg(r[0], r[1], r[2], r[3]).arg(y);
    return out;
  }
  static platform::state::Override repositoryOverride(const std::shared_ptr<Repository> &r) {
    return marriageScreenRepositoryProvider.overrideWithValue(std::static_pointer_cast<MarriageRepository>(r));
  }
  static void closeFeed() { MarriageRepositoryImpl::cancelLiveSubscription(); }
  static QString importLabel(int n) { return MarriageListTraits::importLabel(n); }
  static constexpr const char *spreadsheet = "malzenstwa";
  // The add form: its button, its dialog, its act number and date fields, what follows a typed day.
  static constexpr const char *addButton = "marriageAddButton", *form = "marriageEditDialog", *number = "certificateNumber", *date = "marriageDate",
                              *timeOfDay = "";
};

// Confirmations run in the spreadsheet suite only. Their record is filled in by hand, field by
// field, and not taken from a shared sample.
struct ConfirmationImportKind {
  using Page = ConfirmationsListPage;
  using Local = ConfirmationLocalDatasourceImpl;
  using Remote = ConfirmationRemote;
  using Repository = ConfirmationRepositoryImpl;
  static constexpr const char *table = "confirmations", *name = "last_name";
  // Whatever isn't set here keeps the default of the type, so a column the page or the form comes
  // to require must be added to this list.
  static void seed(Local &local, const QString &id, const QString &parish, const QString &number, const QString &last) {
    Confirmation e;
    e.id = id;
    e.parishId = parish;
    e.firstName = QStringLiteral("Anna");
    e.lastName = last;
    // The date lies in the current year, in step with the year in the act numbers that prepare()
    // hands in.
    e.dateOfConfirmation = QDateTime(QDate(importPageYear(), 5, 12), QTime(10, 0), Qt::LocalTime);
    e.certificateNumber = number;
    // Both stamps get the same fixed moment, so a seeded record doesn't look edited.
    e.createdAt = e.updatedAt = QDateTime(QDate(importPageYear(), 5, 1), QTime(8, 0), Qt::LocalTime);
    st::await(local.addConfirmation(e));
  }
  static QCoro::Task<> remove(Local &local, QString id) { return local.deleteConfirmation(std::move(id)); }
  static QString file(const QList<QStringList> &rows, int y) {
    QString out = QStringLiteral("ID;ID Parafii;Numer Świadectwa;Imię;Nazwisko;Data Bierzmowania\r\n");
    for (const auto &r : rows)
      out += QStringLiteral("%1;%2;%3;Anna;%4;01.02.%5\r\n").arg(r[0], r[1], r[2], r[3]).arg(y);
    return out;
  }
  static platform::state::Override repositoryOverride(const std::shared_ptr<Repository> &r) {
    return confirmationScreenRepositoryProvider.overrideWithValue(std::static_pointer_cast<ConfirmationRepository>(r));
  }
  static void closeFeed() { ConfirmationRepositoryImpl::closeRealtimeStream(); }
  static QString importLabel(int n) { return ConfirmationListTraits::importLabel(n); }
  static constexpr const char *spreadsheet = "bierzmowania";
  // The add form: its button, its dialog, its act number and date fields, what follows a typed day.
  static constexpr const char *addButton = "confirmationAddButton", *form = "confirmationFormDialog", *number = "certificateNumber", *date = "confirmationDate",
                              *timeOfDay = "";
};

// First communions mirror the confirmations, with their own date column and their own form.
struct FirstCommunionImportKind {
  using Page = FirstCommunionsListPage;
  using Local = FirstCommunionLocalDatasourceImpl;
  using Remote = FirstCommunionRemote;
  using Repository = FirstCommunionRepositoryImpl;
  static constexpr const char *table = "first_communions", *name = "last_name";
  // Filled in by hand as well, with the same fixed day and stamps as a seeded confirmation.
  static void seed(Local &local, const QString &id, const QString &parish, const QString &number, const QString &last) {
    FirstCommunion e;
    e.id = id;
    e.parishId = parish;
    e.firstName = QStringLiteral("Anna");
    e.lastName = last;
    e.communionDate = QDateTime(QDate(importPageYear(), 5, 12), QTime(10, 0), Qt::LocalTime);
    e.certificateNumber = number;
    e.createdAt = e.updatedAt = QDateTime(QDate(importPageYear(), 5, 1), QTime(8, 0), Qt::LocalTime);
    st::await(local.addFirstCommunion(e));
  }
  static QCoro::Task<> remove(Local &local, QString id) { return local.deleteFirstCommunion(std::move(id)); }
  static QString file(const QList<QStringList> &rows, int y) {
    QString out = QStringLiteral("ID;ID Parafii;Numer Świadectwa;Imię;Nazwisko;Data I Komunii\r\n");
    // The year is the last argument, filled in after the cells, so the communion date is 1
    // February of the year given.
    for (const auto &r : rows)
      out += QStringLiteral("%1;%2;%3;Anna;%4;01.02.%5\r\n").arg(r[0], r[1], r[2], r[3]).arg(y);
    return out;
  }
  static platform::state::Override repositoryOverride(const std::shared_ptr<Repository> &r) {
    return firstCommunionScreenRepositoryProvider.overrideWithValue(std::static_pointer_cast<FirstCommunionRepository>(r));
  }
  static void closeFeed() { FirstCommunionRepositoryImpl::closeRealtimeStream(); }
  static QString importLabel(int n) { return FirstCommunionListTraits::importLabel(n); }
  static constexpr const char *spreadsheet = "komunie";
  // The add form: its button, its dialog, its act number and date fields, what follows a typed day.
  static constexpr const char *addButton = "firstCommunionAddButton", *form = "firstCommunionFormDialog", *number = "certificateNumber", *date = "communionDate",
                              *timeOfDay = "";
};

// The page, its parish and the checks of the scenarios below, whatever the
// register: compiled once; the typed fixture after it supplies the register.
class ImportPageScenario : public ::testing::Test {
 protected:
  // Declared first, so the override is in force before the database, the container and the window
  // are built and is lifted after they are gone.
  ScopedTestEnvironmentOverride realPage{false};
  // The typed fixture builds its data source from this database in its own member initialisers.
  // That works because a base class is built before the members of the class derived from it.
  st::LocalDatabase local;
  // Handed out as a plain pointer by prepare(), so forgetContainer() has to take it back before
  // this object is destroyed.
  ImportPageDialogs dialogs;
  st::TempDir dir;
  // Declared before the window, so the window and whatever it still holds are destroyed while the
  // container exists.
  std::unique_ptr<ProviderContainer> container;
  // The parent of the page and the place where dialogs are looked up: waitFor() searches its
  // children, so a dialog opened under another window would not be found.
  QWidget window;
  // Owned by the window as its parent, but deleted earlier by closePage(), which also removes it
  // from the window's children, so it isn't deleted twice.
  RegisterListPage *page = nullptr;
  // The register's table and the column of a record's last name.
  QString tableName, nameColumn;

  // Gets the names as plain text because a base constructor can't reach the typed fixture's
  // overrides; those work once the whole object exists, which is why seeding waits for SetUp().
  ImportPageScenario(const char *table, const char *name)
      : tableName(QString::fromLatin1(table)), nameColumn(QString::fromLatin1(name)) {}

  // The scenarios reach the register through this and the functions after it. Their bodies
  // therefore need no template parameter and are not repeated for each register.
  virtual void seed(const QString &id, const QString &parish, const QString &number, const QString &lastName) = 0;
  virtual void remove(const QString &id) = 0;
  // Each row: id, parish, act number, last name; the date is fixed.
  virtual QString file(const QList<QStringList> &rows, int y) const = 0;
  virtual QString importLabel(int n) const = 0;
  // The stem of the register's spreadsheet files (spreadsheet_files/<stem>.csv, <stem>_bledne.csv).
  virtual QString spreadsheet() const = 0;
  // The bulk deletions the back end was sent.
  virtual const QStringList &remoteDeleted() const = 0;

  // Before the page: three records of this parish and the dialogs.
  void prepare() {
    // The scenarios compare Polish texts and dates. This changes the default locale of the whole
    // process, and nothing in the fixture sets it back.
    QLocale::setDefault(QLocale(QLocale::Polish));
    FileDialogs::setInstance(&dialogs);
    const int y = importPageYear();
    // The three records take the numbers 3, 2 and 1 of this year, and scenarios build on that: "3"
    // is the duplicate of the import, "2" gets the clash mark, and 4 is the next number a form
    // should propose.
    seed("a", "p1", QStringLiteral("3/%1").arg(y), QStringLiteral("Adamski"));
    seed("b", "p1", QStringLiteral("2/%1").arg(y), QStringLiteral("Borowski"));
    seed("c", "p1", QStringLiteral("1/%1").arg(y), QStringLiteral("Cieślak"));
  }
  // Builds the page's surroundings: the real database and the given repository, with fixed answers
  // for the parish, the account and the print data. It must run before the page is made, because
  // the page is given this container.
  void openContainer(platform::state::Override repository) {
    // An empty form context, so a form opens without parish data being loaded for it.
    RegisterFormContextLoader loader = []() -> QCoro::Task<registers::RegisterFormContext> {
      co_return registers::RegisterFormContext{};
    };
    container = std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        appDatabaseProvider.overrideWithValue(local.db),
        std::move(repository),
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
        // The parish office's account: it may change the parish's records.
        currentUserRoleProvider.overrideWithValue(QStringLiteral("parish")),
    });
    // The global entry is a plain pointer to a container this fixture owns, so it has to be
    // cleared before the container goes.
    ProviderContainer::setGlobal(container.get());
  }
  // No layout manages the page, so it gets the window's size by hand; the window must have been
  // resized before this call.
  void showPage() {
    page->resize(window.size());
    window.show();
    QCoreApplication::processEvents();
    // Waits for the three seeded records, so a scenario starts from a loaded list and a later
    // count of four means one more. The assertion leaves this function only, but it still marks
    // the test as failed.
    ASSERT_TRUE(st::processEventsUntil([&] { return shownCount() == 3; }));
  }
  // The page goes first, while the container and the feed it uses still exist. Events it left
  // behind are then run before TearDown() takes those away.
  void closePage() {
    delete page;
    st::settleEvents();
  }
  // Takes back what the fixture put in process-wide places, so that the next test doesn't meet a
  // dead container, a dead picker or an old toast. The container itself is destroyed later, with
  // the fixture.
  void forgetContainer() {
    ProviderContainer::setGlobal(nullptr);
    FileDialogs::setInstance(nullptr);
    SarvelToast::dismiss();
  }

  // Counts what the page lists, whereas rowsWhere() counts what the table holds; the scenarios
  // compare both, since the list can lag behind the store.
  std::size_t shownCount() const { return page->shownRecords().size(); }
  // Just the id is bound as a parameter. The columns are pasted into the statement, so they may be
  // any SQL expression, such as "parish_id || is_deleted", but must come from the test's own text.
  QString of(const QString &id, const QString &columns) const {
    return local.value(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + tableName +
                           QStringLiteral(" WHERE id = ?"),
                       {id});
  }
  QString nameOf(const QString &id) const { return of(id, nameColumn); }
  // The condition is raw SQL over the whole table. Rows of other parishes and deleted rows count
  // too unless the condition leaves them out.
  int rowsWhere(const QString &where) const { return local.count(tableName, where); }
  // Runs the event loop for up to five seconds until a child of the window has this object name
  // and type. On a timeout the result is null, so callers assert on it before using it.
  template <typename W = QWidget>
  W *waitFor(const QString &name) {
    W *found = nullptr;
    st::processEventsUntil([&] { return (found = window.findChild<W *>(name)) != nullptr; }, 5000);
    return found;
  }
  // Saves a picture of the window in a png folder beside the test program. A failed save fails the
  // test but does not stop the scenario.
  void look(const QString &name) {
    const QString out = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/png")).filePath(name);
    QDir().mkpath(QFileInfo(out).path());
    EXPECT_TRUE(sarvel::test::saveWidgetRender(&window, out)) << out.toStdString();
  }

  void importUndoAndRedoActOnWhatTheStoreStoredInThisParishOnly();
  void aSpreadsheetsUnicodeTextFileIsReadWithItsPolishLetters();
  void aSpreadsheetsFileStoresItsGoodRowsAndListsTheBrokenOnesAndAnAllBrokenFileSaysSo();
  void aRecordFlaggedForAnActNumberAnotherDeviceGaveTooIsMarkedInItsNumbersCell();
  void aQuoteLeftOpenStoresTheRowsBeforeItsRowAndListsItsRowAndTheRowsItTook();
  void aBulkDeletionFromTheListLeavesADeletionEntryForEachRecord();
  // The columns of a stored record but its bookkeeping, "name=value" each.
  QStringList contentOf(const QString &id) const {
    // Selecting every column means that a column added to the table later is compared without a
    // change here. Bookkeeping columns are left out, so two states are equal when the record's
    // content is.
    const auto stored = st::await(local.db->customSelect("SELECT * FROM " + tableName + " WHERE id = ?", {id}));
    QStringList out;
    // A missing row gives an empty list. A caller has to check for that before comparing, or two
    // missing records would pass as equal.
    if (stored.empty()) return out;
    const QStringList &names = stored.columns().names();
    for (int c = 0; c < names.size(); ++c)
      if (!registers::isBookkeepingColumn(names[c])) out << names[c] + "=" + stored.row(0).at(c).debugText();
    return out;
  }
};

// Ties the scenarios to one register. The real local data source and the real repository stand on
// the test's database; the back end alone is replaced by the recorder.
template <typename Kind>
class ImportPageTest : public ImportPageScenario {
 protected:
  // The order of these three members matters: the repository is built from the data source and the
  // remote, so both have to be declared before it.
  std::shared_ptr<typename Kind::Local> source = std::make_shared<typename Kind::Local>(local.db);
  std::shared_ptr<typename Kind::Remote> remote = std::make_shared<typename Kind::Remote>();
  std::shared_ptr<typename Kind::Repository> repository = std::make_shared<typename Kind::Repository>(source, remote);

  ImportPageTest() : ImportPageScenario(Kind::table, Kind::name) {}

  void seed(const QString &id, const QString &parish, const QString &number, const QString &lastName) override {
    Kind::seed(*source, id, parish, number, lastName);
  }
  void remove(const QString &id) override { st::await(Kind::remove(*source, id)); }
  QString file(const QList<QStringList> &rows, int y) const override { return Kind::file(rows, y); }
  QString importLabel(int n) const override { return Kind::importLabel(n); }
  QString spreadsheet() const override { return QString::fromLatin1(Kind::spreadsheet); }
  const QStringList &remoteDeleted() const override { return remote->deleted; }

  // Records are stored before the page exists, so its first load finds them. The container
  // follows, because the page takes it in its constructor, and the window gets its size before
  // showPage() copies that size to the page.
  void SetUp() override {
    // A subscription left open by an earlier test would belong to that test's back end, so it is
    // closed before anything new is opened.
    Kind::closeFeed();
    prepare();
    openContainer(Kind::repositoryOverride(repository));
    window.resize(1280, 860);
    page = new typename Kind::Page(*container, &window);
    showPage();
  }
  // The reverse of the set-up: page, feed, then the process-wide pointers. Closing the feed while
  // the page still listened, or clearing the container first, would pull away what the page uses.
  void TearDown() override {
    closePage();
    Kind::closeFeed();
    forgetContainer();
  }
};

using ImportPageKinds = ::testing::Types<BaptismImportKind, FuneralImportKind, MarriageImportKind>;
// The scenarios on this suite run for baptisms, funerals and marriages.
TYPED_TEST_SUITE(ImportPageTest, ImportPageKinds);

// The office's spreadsheet files, tried in every register.
template <typename Kind>
class SpreadsheetImportPageTest : public ImportPageTest<Kind> {};
using SpreadsheetImportKinds = ::testing::Types<BaptismImportKind, FuneralImportKind, MarriageImportKind,
                                                ConfirmationImportKind, FirstCommunionImportKind>;
// A suite has one list of types, so the scenarios that cover all five registers need a fixture
// name of their own, even though it adds nothing to its base.
TYPED_TEST_SUITE(SpreadsheetImportPageTest, SpreadsheetImportKinds);

// Each of the four rows in the file meets a different fate: stored as new, refused, recognised as
// a duplicate, and skipped because its record was deleted. The import is then undone and redone,
// and the store is checked after each step.
void ImportPageScenario::importUndoAndRedoActOnWhatTheStoreStoredInThisParishOnly() {
  const int y = importPageYear();
  // A record of another parish on this device, and one of this parish deleted before the import.
  const QString elsewhere = importPageUuid("parish-A-original"), removed = importPageUuid("removed");
  // This record belongs to "pA", so it never counts among the rows shown for "p1"; it is there to
  // prove that an import carrying its id leaves it alone.
  seed(elsewhere, "pA", QStringLiteral("9/%1").arg(y), QStringLiteral("Zawadzki"));
  seed(removed, "p1", QStringLiteral("7/%1").arg(y), QStringLiteral("Usunięty"));
  // Stored first and deleted after, so the table holds a row with this id that the page doesn't
  // list.
  remove(removed);
  // Joins four columns into one text, for example "pA|0|Zawadzki|" followed by the revision. The
  // revision is in it so that even a write that changes no other value would show up in the
  // comparison.
  const QString facts = QStringLiteral("parish_id || '|' || is_deleted || '|' || %1 || '|' || revision").arg(nameColumn);
  const QString elsewhereBefore = of(elsewhere, facts);

  // Parish A's export, an id of another program without an act number, the
  // number of "a", and the id of the deleted record.
  const QString path = dir.file("import.csv");
  QFile out(path);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  // Below the header these are rows 2 to 5 of the file, so the row without an act number is the
  // one reported as "Wiersz 3". The first row spells the last name differently from the stored
  // record, which would betray an overwrite.
  out.write(file({{elsewhere, "pA", QStringLiteral("9/%1").arg(y), "Zawadzka"},
                  {"12", "", "", "Bez Numeru"},
                  {"", "", QStringLiteral("3/%1").arg(y), "Imię"},
                  {removed, "", QStringLiteral("8/%1").arg(y), "Wraca"}},
                 y)
                .toUtf8());
  // Closing flushes the text to disk; without it the import could read a file that is still
  // incomplete.
  out.close();
  dialogs.openPath = path;
  // The import waits for the user's answer in its summary, so the task is detached. Awaiting it
  // here would block the very code that has to press the button.
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::importCsv));

  // The summary: one new, one duplicate, one skipped and one refused (no act number, as the form refuses it), with reasons.
  auto *overwrite = waitFor<QAbstractButton>("importOverwrite");
  ASSERT_NE(overwrite, nullptr) << "the import summary";
  // The dialog opens with an animation. Waiting for its end keeps the picture from showing it half
  // open.
  if (ModalRoute *route = ModalRoute::of(overwrite)) st::processEventsUntil([&] { return route->progress() >= 1.0; });
  auto *skipped = window.findChild<QLabel *>("statSkippedValue");
  ASSERT_NE(skipped, nullptr);
  // The skipped row is the one with the deleted record's id; the row from the other parish is the
  // one counted as imported, as a new record of this parish.
  EXPECT_EQ(skipped->text(), "1");
  EXPECT_EQ(window.findChild<QLabel *>("statImportedValue")->text(), "1");
  EXPECT_EQ(window.findChild<QLabel *>("statErrorsValue")->text(), "1");
  auto *reasons = window.findChild<QLabel *>("importErrorRowsText");
  ASSERT_NE(reasons, nullptr);
  // Two lines are expected, for the refused and the skipped row; a duplicate is a question to the
  // user and gets no line.
  const QStringList reasonLines = reasons->text().split(QLatin1Char('\n'));
  ASSERT_EQ(reasonLines.size(), 2) << reasons->text().toStdString();
  EXPECT_TRUE(reasonLines[0].startsWith(QStringLiteral("Wiersz 3: "))) << reasonLines[0].toStdString();
  EXPECT_TRUE(reasonLines[0].contains(QStringLiteral("Brak wymaganej wartości w kolumnie \"")))
      << reasonLines[0].toStdString();
  // A skipped record is named by its act number, not by its row in the file.
  EXPECT_EQ(reasonLines[1], QStringLiteral("Akt 8/%1: odpowiada usuniętemu wpisowi (ten sam identyfikator)").arg(y));
  look(QStringLiteral("%1_import_summary_skipped.png").arg(tableName));
  overwrite->click();

  // The overwritten name is the sign that the answer was carried out, so the other checks wait for
  // it.
  ASSERT_TRUE(st::processEventsUntil([&] { return nameOf("a") == "Imię"; }, 5000));
  // Three records and one new one make four; overwriting the duplicate adds no row.
  ASSERT_TRUE(st::processEventsUntil([&] { return shownCount() == 4; }));
  EXPECT_EQ(rowsWhere("parish_id = 'p1' AND is_deleted = 0"), 4);
  EXPECT_EQ(rowsWhere(QStringLiteral("%1 = 'Bez Numeru'").arg(nameColumn)), 0) << "a refused row is not stored";
  EXPECT_EQ(rowsWhere("id = '12'"), 0);
  EXPECT_EQ(of(removed, "is_deleted"), "1") << "a deleted record is not brought back";
  // The file held this id with another last name, so an equal text proves that nothing was written
  // to the other parish's row.
  EXPECT_EQ(of(elsewhere, facts), elsewhereBefore);
  // The label carries three, the file's four rows less the refused one, although the list grew by
  // just one.
  EXPECT_EQ(container->read(commandHistoryProvider).undoLabel(), importLabel(3));

  st::await(container->notifier(commandHistoryProvider).undo());
  // Back to three: the record the import added is gone again.
  ASSERT_TRUE(st::processEventsUntil([&] { return shownCount() == 3; }));
  EXPECT_EQ(rowsWhere("parish_id = 'p1' AND is_deleted = 0"), 3);
  EXPECT_EQ(nameOf("a"), "Adamski") << "the overwritten record written back";
  EXPECT_EQ(of(elsewhere, facts), elsewhereBefore) << "parish A's original is not touched";
  EXPECT_FALSE(remoteDeleted().contains(elsewhere)) << "nor on the back end";
  // One deletion must have reached the back end, for the one record the import created. More would
  // mean that the undo had used ids from the file.
  EXPECT_EQ(remoteDeleted().size(), 1) << remoteDeleted().join(',').toStdString();
  // The two columns are joined, so "p11" reads as parish "p1" followed by is_deleted 1: the id
  // sent belongs to this parish and is deleted locally as well.
  for (const auto &id : remoteDeleted()) EXPECT_EQ(of(id, "parish_id || is_deleted"), "p11");

  // The redo must give the same result as the first run, including the choice to overwrite,
  // without asking the user again.
  st::await(container->notifier(commandHistoryProvider).redo());
  ASSERT_TRUE(st::processEventsUntil([&] { return shownCount() == 4; }));
  EXPECT_EQ(nameOf("a"), "Imię");
  EXPECT_EQ(of(removed, "is_deleted"), "1") << "the redo does not bring back what the user deleted before";
  EXPECT_EQ(of(elsewhere, "is_deleted"), "0");
}

// A spreadsheet's "Unicode text": UTF-16 with its mark, cells apart by tabs.
void ImportPageScenario::aSpreadsheetsUnicodeTextFileIsReadWithItsPolishLetters() {
  const int y = importPageYear();
  // Uses the register's ordinary file and swaps the separators. This holds as long as no cell
  // contains a semicolon of its own.
  const QString text =
      file({{"", "", QStringLiteral("5/%1").arg(y), "Wąsik-Źródło"}}, y).replace(QLatin1Char(';'), QLatin1Char('\t'));
  // The mark FF FE announces little-endian UTF-16. The length is given, so exactly these two bytes
  // go in.
  QByteArray bytes("\xFF\xFE", 2);
  // Writes each code unit with its low byte first, to match the mark. "Ź" is U+0179 and becomes
  // the bytes 79 01; in the wrong order it would be read as another character.
  for (const QChar c : text) bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
  const QString path = dir.file("unicode.txt");
  QFile out(path);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(bytes);
  out.close();
  dialogs.openPath = path;
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::importCsv));
  // The file holds no stored act, so there is nothing to overwrite or keep, and the summary is
  // left by its plain close button.
  auto *close = waitFor<QAbstractButton>("importSummaryClose");
  ASSERT_NE(close, nullptr) << "the import summary";
  close->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return shownCount() == 4; }));
  // The exact comparison fails if a single letter was decoded wrongly.
  EXPECT_EQ(rowsWhere(QStringLiteral("%1 = 'Wąsik-Źródło' AND parish_id = 'p1'").arg(nameColumn)), 1);
}

// The office's spreadsheet saved as "CSV (semicolon)" in Windows-1250: a good
// row, a broken one (no surname, 31.02, no birth act where the form asks for
// it), a stored act again and another good row; then a file of broken rows only.
void ImportPageScenario::aSpreadsheetsFileStoresItsGoodRowsAndListsTheBrokenOnesAndAnAllBrokenFileSaysSo() {
  // Puts the act that the file repeats into the store first, so the import meets a duplicate. Its
  // last name differs from the file's, which later shows whose version was kept.
  seed("d", "p1", QStringLiteral("5/2020"), QStringLiteral("Stary"));
  ASSERT_TRUE(st::processEventsUntil([&] { return shownCount() == 4; }));
  const QDir files(QString::fromUtf8(st::spreadsheetFilesDir()));
  dialogs.openPath = files.filePath(spreadsheet() + QStringLiteral(".csv"));
  // Stops here when the register's file is missing, instead of running into a timeout that would
  // look like a broken import.
  ASSERT_TRUE(QFile::exists(dialogs.openPath)) << dialogs.openPath.toStdString();
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::importCsv));

  // This button belongs to the question about duplicates, and pressing it leaves the stored act as
  // it is.
  auto *keep = waitFor<QAbstractButton>("importKeepExisting");
  ASSERT_NE(keep, nullptr) << "the import summary";
  if (ModalRoute *route = ModalRoute::of(keep)) st::processEventsUntil([&] { return route->progress() >= 1.0; });
  EXPECT_EQ(window.findChild<QLabel *>("statImportedValue")->text(), "2");
  EXPECT_EQ(window.findChild<QLabel *>("statDuplicatesValue")->text(), "1");
  EXPECT_EQ(window.findChild<QLabel *>("statErrorsValue")->text(), "1") << "the broken row is an error, not a record";
  auto *reasons = window.findChild<QLabel *>("importErrorRowsText");
  ASSERT_NE(reasons, nullptr);
  // The broken row is the second record and thus row 3 of the file. The message has to quote the
  // impossible date, so the user can find it, and must not mention the good row 2.
  const QString listed = reasons->text();
  EXPECT_TRUE(listed.startsWith(QStringLiteral("Wiersz 3: "))) << listed.toStdString();
  EXPECT_TRUE(listed.contains(QStringLiteral("31.02.2020"))) << listed.toStdString();
  EXPECT_TRUE(listed.contains(QStringLiteral("taka data nie istnieje"))) << listed.toStdString();
  EXPECT_FALSE(listed.contains(QStringLiteral("Wiersz 2"))) << listed.toStdString();
  look(QStringLiteral("%1_spreadsheet_summary.png").arg(tableName));
  keep->click();

  // The four records and the two good rows make six; neither the duplicate nor the broken row adds
  // one.
  ASSERT_TRUE(st::processEventsUntil([&] { return shownCount() == 6; }, 5000));
  EXPECT_EQ(rowsWhere("parish_id = 'p1' AND is_deleted = 0"), 6);
  // The prefix leaves the ending of the last name open, while its letters fail to match if the
  // code page was read wrongly.
  EXPECT_EQ(rowsWhere(nameColumn + QStringLiteral(" LIKE 'Łęck%'")), 1) << "Polish letters of Windows-1250 kept";
  EXPECT_EQ(rowsWhere(nameColumn + QStringLiteral(" = 'Ćwik'")), 1);
  EXPECT_EQ(rowsWhere(nameColumn + QStringLiteral(" = ''")), 0) << "the row without a surname is not stored";
  EXPECT_EQ(nameOf("d"), "Stary") << "the duplicate is kept as stored";

  // Nothing importable: the user is told why, row by row, and nothing changes.
  dialogs.openPath = files.filePath(spreadsheet() + QStringLiteral("_bledne.csv"));
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::importCsv));
  // With nothing to import, an error message appears in place of the summary, so the scenario
  // waits for a different widget.
  auto *message = waitFor<QLabel>("importErrorMessage");
  ASSERT_NE(message, nullptr) << "an all-broken file is reported";
  EXPECT_TRUE(message->text().contains(QStringLiteral("Nie wczytano żadnego wiersza"))) << message->text().toStdString();
  EXPECT_TRUE(message->text().contains(QStringLiteral("Wiersz 2"))) << message->text().toStdString();
  EXPECT_TRUE(message->text().contains(QStringLiteral("Wiersz 3"))) << message->text().toStdString();
  if (ModalRoute *route = ModalRoute::of(message)) st::processEventsUntil([&] { return route->progress() >= 1.0; });
  st::settleEvents();
  look(QStringLiteral("%1_spreadsheet_all_broken.png").arg(tableName));
  // Deleted rows are counted too, so six also proves that no row was stored and then hidden.
  EXPECT_EQ(rowsWhere("parish_id = 'p1'"), 6);
}

// A spreadsheet's file whose second row lost the closing quote of its note:
// the quote runs to the end of the file, over the third and fourth rows.
void ImportPageScenario::aQuoteLeftOpenStoresTheRowsBeforeItsRowAndListsItsRowAndTheRowsItTook() {
  const QDir files(QString::fromUtf8(st::spreadsheetFilesDir()));
  dialogs.openPath = files.filePath(spreadsheet() + QStringLiteral("_cudzyslow.csv"));
  ASSERT_TRUE(QFile::exists(dialogs.openPath)) << dialogs.openPath.toStdString();
  platform::state::detach(page->onDataMenu(RecordsDataMenuAction::importCsv));

  // No duplicate is involved here, so the summary is left by the close button.
  auto *close = waitFor<QAbstractButton>("importSummaryClose");
  ASSERT_NE(close, nullptr) << "the import summary";
  if (ModalRoute *route = ModalRoute::of(close)) st::processEventsUntil([&] { return route->progress() >= 1.0; });
  EXPECT_EQ(window.findChild<QLabel *>("statImportedValue")->text(), "1");
  // Row 1 is the header, row 2 is good, row 3 opens the quote, and rows 4 and 5 are swallowed by
  // it. That makes three errors and one stored row.
  EXPECT_EQ(window.findChild<QLabel *>("statErrorsValue")->text(), "3") << "the quote's row and the two rows it took";
  auto *reasons = window.findChild<QLabel *>("importErrorRowsText");
  ASSERT_NE(reasons, nullptr);
  const QStringList listed = reasons->text().split(QLatin1Char('\n'));
  ASSERT_EQ(listed.size(), 3) << reasons->text().toStdString();
  // The rows 3 to 5 stand at the places 0 to 2 of the list. Each message also names row 3, where
  // the quote was opened, since that is the row the user has to correct.
  for (int line = 3; line <= 5; ++line) {
    EXPECT_TRUE(listed[line - 3].startsWith(QStringLiteral("Wiersz %1: ").arg(line))) << listed[line - 3].toStdString();
    EXPECT_TRUE(listed[line - 3].contains(QStringLiteral("cudzysłów otwarty w wierszu 3"))) << listed[line - 3].toStdString();
  }
  auto *said = window.findChild<QLabel *>("importSuccessText");
  ASSERT_NE(said, nullptr);
  // The success text must not say that all rows were imported when three were left out.
  EXPECT_FALSE(said->text().contains(QStringLiteral("Wszystkie"))) << said->text().toStdString();
  look(QStringLiteral("%1_unclosed_quote_summary.png").arg(tableName));
  close->click();

  ASSERT_TRUE(st::processEventsUntil([&] { return shownCount() == 4; }, 5000));
  st::settleEvents();
  EXPECT_EQ(rowsWhere("parish_id = 'p1' AND is_deleted = 0"), 4) << "the three seeded and the first row";
  EXPECT_EQ(rowsWhere(nameColumn + QStringLiteral(" LIKE 'Łęck%'")), 1);
  // One list of last names serves all five registers; none of them may be found, whichever
  // register's file was read.
  for (const char *name : {"Żak", "Ćwik", "Sęk", "Bąk", "Nowak", "Wróbel"})
    EXPECT_EQ(rowsWhere(nameColumn + QStringLiteral(" = '%1'").arg(QString::fromUtf8(name))), 0) << name;
  // Had the open quote been accepted, the note of one record would contain the text of the rows
  // after it, so the notes are searched for pieces of that text.
  EXPECT_EQ(local.count(tableName, QStringLiteral("notes LIKE '%Tuszyn%' OR notes LIKE '%bez uwag%'")), 0)
      << "no row holds the text of the rows the quote took";
}

void ImportPageScenario::aBulkDeletionFromTheListLeavesADeletionEntryForEachRecord() {
  // The header's tick: every record shown.
  page->toggleAll();
  // The three seeded records; a smaller selection would make the counts below wait in vain.
  ASSERT_EQ(page->selection().size(), 3);
  auto *remove = waitFor<QAbstractButton>("bulkDeleteButton");
  ASSERT_NE(remove, nullptr);
  TestInput::mouseClick(remove, Qt::LeftButton);
  auto *yes = waitFor<QAbstractButton>("confirmDialogConfirm");
  ASSERT_NE(yes, nullptr);
  // The click goes to a position on the screen, so the dialog has to be fully open before it is
  // made.
  if (ModalRoute *route = ModalRoute::of(yes)) st::processEventsUntil([&] { return route->progress() >= 1.0; });
  TestInput::mouseClick(yes, Qt::LeftButton);
  // Deleted records stay in the table with a mark, which is why they are counted and not expected
  // to be missing.
  ASSERT_TRUE(st::processEventsUntil([&] { return rowsWhere("is_deleted = 1") == 3; }, 5000));
  // The log entries are waited for apart from the deletion, so the check doesn't depend on both
  // being visible at the same moment.
  EXPECT_TRUE(st::processEventsUntil(
      [&] {
        // One entry for each of the three ids is expected, with the right table and parish. A
        // single entry for the whole bulk deletion would leave this at one.
        return local.count("audit_logs", "action = 'delete' AND affected_table = '" + tableName +
                                             "' AND parish_id = 'p1' AND record_id IN ('a', 'b', 'c')") == 3;
      },
      5000))
      << local.count("audit_logs", "action = 'delete'");
}

void ImportPageScenario::aRecordFlaggedForAnActNumberAnotherDeviceGaveTooIsMarkedInItsNumbersCell() {
  const int y = importPageYear();
  // The database in use, as every real page has it.
  container->read(appDatabaseProvider);
  // The mark is set straight in the table, without the page or the repository, so the page has to
  // learn of it from the database.
  local.exec(QStringLiteral("UPDATE %1 SET act_number_clash = 1 WHERE id = 'b'").arg(tableName));
  // Reads the texts the table displays for a record, not its stored values. While the table or the
  // row is missing, the list is empty.
  const auto cellsOf = [this](const QString &id) {
    QStringList out;
    auto *table = page->table();
    if (!table) return out;
    const int row = table->model()->rowOf(id);
    if (row < 0) return out;
    // Data columns start at model column 1, hence the shift by one.
    for (int c = 0; c < table->model()->dataColumnCount(); ++c)
      out << table->model()->index(row, c + 1).data(Qt::DisplayRole).toString();
    return out;
  };
  // The whole text of a cell has to match: the number stays readable and the note follows it.
  const QString marked = QStringLiteral("2/%1 · numer powtórzony").arg(y);
  ASSERT_TRUE(st::processEventsUntil([&] { return cellsOf("b").contains(marked); }, 5000)) << cellsOf("b").join(" | ").toStdString();
  EXPECT_FALSE(cellsOf("a").join(" ").contains("powtórzony"));
  look(QStringLiteral("%1_act_number_clash.png").arg(tableName));

  // A number of its own clears the mark.
  local.exec(QStringLiteral("UPDATE %1 SET act_number_clash = 0 WHERE id = 'b'").arg(tableName));
  // An empty list would contain no mark either, so the row must be there before its absence means
  // anything.
  ASSERT_TRUE(st::processEventsUntil([&] { return !cellsOf("b").isEmpty() && !cellsOf("b").join(" ").contains("powtórzony"); }, 5000));
}

}  // namespace

// The scenario is a member of a base class that depends on the type parameter, so it has to be
// called through "this"; the same goes for the other typed tests.
TYPED_TEST(ImportPageTest, ImportUndoAndRedoActOnWhatTheStoreStoredInThisParishOnly) {
  this->importUndoAndRedoActOnWhatTheStoreStoredInThisParishOnly();
}
TYPED_TEST(ImportPageTest, ASpreadsheetsUnicodeTextFileIsReadWithItsPolishLetters) {
  this->aSpreadsheetsUnicodeTextFileIsReadWithItsPolishLetters();
}
TYPED_TEST(SpreadsheetImportPageTest, ASpreadsheetsFileStoresItsGoodRowsAndListsTheBrokenOnesAndAnAllBrokenFileSaysSo) {
  this->aSpreadsheetsFileStoresItsGoodRowsAndListsTheBrokenOnesAndAnAllBrokenFileSaysSo();
}

TYPED_TEST(SpreadsheetImportPageTest, AQuoteLeftOpenStoresTheRowsBeforeItsRowAndListsItsRowAndTheRowsItTook) {
  this->aQuoteLeftOpenStoresTheRowsBeforeItsRowAndListsItsRowAndTheRowsItTook();
}

TYPED_TEST(SpreadsheetImportPageTest, ABulkDeletionFromTheListLeavesADeletionEntryForEachRecord) {
  this->aBulkDeletionFromTheListLeavesADeletionEntryForEachRecord();
}

// A baptism edited through its form, then rolled back from its history in
// the audit log: every field the form changed is as it was.
class BaptismEditRollback : public ImportPageTest<BaptismImportKind> {};

// Follows one record through seeding, an edit and a rollback, and compares its whole content
// before and after instead of the three edited fields alone.
TEST_F(BaptismEditRollback, AnEditThroughTheFormRolledBackFromTheLogPutsBackEveryField) {
  const QStringList before = contentOf("a");
  // Without this check a missing record would equal another missing record, and the final
  // comparison would prove nothing.
  ASSERT_FALSE(before.isEmpty());
  // The cast holds because this fixture's SetUp() builds exactly this type of page.
  auto *baptisms = static_cast<BaptismsListPage *>(page);
  // A copy of the rows held by this test, so the iterator found in it stays valid while the edit
  // changes the page.
  const auto shown = baptisms->shownRows();
  const auto adamski = std::find_if(shown.begin(), shown.end(), [](const Baptism &b) { return b.id() == "a"; });
  ASSERT_NE(adamski, shown.end());
  // Detached because the edit goes on until the form is closed, and this test is what closes it.
  platform::state::detach(baptisms->editEntry(*adamski));
  auto *form = waitFor<BaptismFormDialog>("baptismFormDialog");
  ASSERT_NE(form, nullptr);
  // Gives the form time to finish loading, so that values filled in late don't replace what is
  // typed next.
  st::processEventsUntil([&] { return form->isCompleted(); });
  // Empties the field before typing, since text would otherwise be added to the old value. A
  // missing field ends this helper and fails the test, but the lines after the call still run.
  const auto retype = [&](const char *name, const QString &text) {
    auto *line = form->findChild<QLineEdit *>(QString::fromLatin1(name));
    ASSERT_NE(line, nullptr) << name;
    st::eraseField(line);
    st::typeInto(line, text);
  };
  retype("baptizedFirstName", QStringLiteral("Józef Maria"));
  retype("fatherFirstName", QStringLiteral("Bartłomiej"));
  retype("godmotherLastName", QStringLiteral("Żurawska"));
  form->saveButton()->click();
  ASSERT_TRUE(st::processEventsUntil([&] { return window.findChild<BaptismFormDialog *>("baptismFormDialog") == nullptr; }, 5000));
  // The closed form doesn't prove that the store has been written, so the change in the table is
  // waited for separately.
  ASSERT_TRUE(st::processEventsUntil([&] { return contentOf("a") != before; }, 5000));
  EXPECT_TRUE(contentOf("a").contains(QStringLiteral("baptized_first_name=\"Józef Maria\"")) ||
              contentOf("a").join(" ").contains(QStringLiteral("Józef Maria")));

  platform::state::detach(RecordHistoryDialog::show(&window, *container, "a", QStringLiteral("Adamski"), "baptisms"));
  auto *timeline = waitFor<QListWidget>("historyTimeline");
  ASSERT_NE(timeline, nullptr);
  // Two entries are needed, the creation and the edit. The newest stands first, so row 1 is the
  // older version.
  ASSERT_TRUE(st::processEventsUntil([&] { return timeline->count() == 2; }, 5000));
  // The older version: the record as it was created, before the edit.
  timeline->setCurrentRow(1);
  auto *restore = waitFor<QAbstractButton>("historyRestore");
  ASSERT_NE(restore, nullptr);
  TestInput::mouseClick(restore, Qt::LeftButton);
  ConfirmDialogCard *card = nullptr;
  // The confirmation card is looked up by its type, as no object name is used for it here.
  st::processEventsUntil([&] { return (card = window.findChild<ConfirmDialogCard *>()) != nullptr; }, 3000);
  ASSERT_NE(card, nullptr);
  TestInput::mouseClick(card->confirmButton(), Qt::LeftButton);
  // Supplies the text of the current notification to the failure message, so that a rollback the
  // program refused shows its reason.
  const auto toast = [] {
    const auto shown = SarvelToast::activeNotification().value();
    return shown ? shown->message.toStdString() : std::string();
  };
  // Equality with the first snapshot covers every content column, including ones the form may have
  // rewritten without being asked to.
  ASSERT_TRUE(st::processEventsUntil([&] { return contentOf("a") == before; }, 5000))
      << toast() << "\n" << contentOf("a").join(" | ").toStdString() << "\n" << before.join(" | ").toStdString();
  // The rollback is a change of its own and must leave exactly one entry in the log.
  EXPECT_EQ(local.count("audit_logs", "record_id = 'a' AND action = 'rollback'"), 1);
}

// A new entry's proposed act number follows the year of the sacrament's date
// as the user types it (the book holds 1-3 of this year and 5/2020), until
// the user types a number of their own.
TYPED_TEST(SpreadsheetImportPageTest, TheProposedActNumberFollowsTheYearOfTheTypedDateUntilANumberIsTyped) {
  using Kind = TypeParam;
  // Gives the year 2020 a highest number of 5, so a date in that year must lead to 6.
  this->seed("d", "p1", QStringLiteral("5/2020"), QStringLiteral("Stary"));
  ASSERT_TRUE(st::processEventsUntil([&] { return this->shownCount() == 4; }));
  const int y = importPageYear();
  auto *add = this->page->template findChild<QAbstractButton *>(QString::fromLatin1(Kind::addButton));
  ASSERT_NE(add, nullptr);
  add->click();
  QWidget *form = this->template waitFor<QWidget>(QString::fromLatin1(Kind::form));
  ASSERT_NE(form, nullptr);
  QLineEdit *number = nullptr, *date = nullptr;
  // The number may be filled in after the form appears, so both fields and a non-empty number are
  // awaited together; typing a date earlier could miss the first proposal.
  ASSERT_TRUE(st::processEventsUntil([&] {
    number = form->findChild<QLineEdit *>(QString::fromLatin1(Kind::number));
    date = form->findChild<QLineEdit *>(QString::fromLatin1(Kind::date));
    return number && date && !number->text().isEmpty();
  }, 5000)) << "the form proposes a number";
  // This year's book holds 1 to 3, so 4 comes next.
  EXPECT_EQ(number->text(), QStringLiteral("4/%1").arg(y));
  // Replaces the date as a user would. Funerals add " 12:00", since their field wants a time after
  // the day; the other registers add nothing.
  const auto typeDate = [&](const QString &day) {
    st::eraseField(date);
    st::typeInto(date, day + QString::fromLatin1(Kind::timeOfDay));
    st::settleEvents();
  };
  struct Case {
    QString day, expected;
  };
  // An empty year starts at 1, so 2005 gives "1/2005". The year 2020 holds number 5 and gives
  // "6/2020", here from a day and month typed without leading zeros. Returning to this year gives
  // 4 again, which shows that the earlier proposals used up no number.
  for (const Case &c : {Case{"22.05.2005", "1/2005"}, Case{"3.1.2020", "6/2020"},
                        Case{QStringLiteral("03.01.%1").arg(y), QStringLiteral("4/%1").arg(y)}}) {
    typeDate(c.day);
    EXPECT_EQ(number->text(), c.expected) << c.day.toStdString();
  }
  // From here on the number is the user's. The date typed next would have led to "1/2005", so an
  // unchanged "17/2005" shows that the proposal no longer overwrites the field.
  st::eraseField(number);
  st::typeInto(number, QStringLiteral("17/2005"));
  typeDate(QStringLiteral("22.05.2005"));
  EXPECT_EQ(number->text(), QStringLiteral("17/2005")) << "a typed number is the user's";
}
TYPED_TEST(ImportPageTest, ARecordFlaggedForAnActNumberAnotherDeviceGaveTooIsMarkedInItsNumbersCell) {
  this->aRecordFlaggedForAnActNumberAnotherDeviceGaveTooIsMarkedInItsNumbersCell();
}

// The import's undo label and the scan's notice take the plural form of their
// count, in Polish (1 / 2-4 / 5+, 12-14 as 5, 22-24 as 2) and in English.
TEST(RegisterImportTexts, CountsTakeTheirLanguagesPluralForms) {
  // One row for each plural case, with the expected texts written out in full, so that a wrong
  // form can't hide behind the same rule used on both sides.
  const struct {
    int count;
    const char *plUndo, *plAdded, *plPeople, *enUndo, *enAdded;
  } cases[] = {
      {1, "Cofnij import chrztów (1 rekord)", "Pomyślnie dodano 1 akt zgonu do księgi.",
       "Pomyślnie dodano 1 osobę ze zdjęcia.", "Undo baptism import (1 record)", "Added 1 death record to the register."},
      {2, "Cofnij import chrztów (2 rekordy)", "Pomyślnie dodano 2 akty zgonu do księgi.",
       "Pomyślnie dodano 2 osoby ze zdjęcia.", "Undo baptism import (2 records)", "Added 2 death records to the register."},
      {5, "Cofnij import chrztów (5 rekordów)", "Pomyślnie dodano 5 aktów zgonu do księgi.",
       "Pomyślnie dodano 5 osób ze zdjęcia.", "Undo baptism import (5 records)", "Added 5 death records to the register."},
      {12, "Cofnij import chrztów (12 rekordów)", "Pomyślnie dodano 12 aktów zgonu do księgi.",
       "Pomyślnie dodano 12 osób ze zdjęcia.", "Undo baptism import (12 records)", "Added 12 death records to the register."},
      {22, "Cofnij import chrztów (22 rekordy)", "Pomyślnie dodano 22 akty zgonu do księgi.",
       "Pomyślnie dodano 22 osoby ze zdjęcia.", "Undo baptism import (22 records)", "Added 22 death records to the register."},
  };
  // Runs before any catalogue is installed here, so it checks the Polish texts in force when the
  // test starts.
  for (const auto &c : cases) {
    EXPECT_EQ(BaptismListTraits::importLabel(c.count), QString::fromUtf8(c.plUndo)) << c.count;
    EXPECT_EQ(FuneralPageTraits::scannedText(c.count), QString::fromUtf8(c.plAdded)) << c.count;
    EXPECT_EQ(FirstCommunionPageTraits::scannedText(c.count), QString::fromUtf8(c.plPeople)) << c.count;
  }
  // Changes the language for the whole process, not for this test alone. The loop after it uses
  // checks that don't stop at a failure, so the line that restores Polish is still reached.
  installInterfaceCatalogues(QStringLiteral("en"));
  for (const auto &c : cases) {
    EXPECT_EQ(BaptismListTraits::importLabel(c.count), QString::fromUtf8(c.enUndo)) << c.count;
    EXPECT_EQ(FuneralPageTraits::scannedText(c.count), QString::fromUtf8(c.enAdded)) << c.count;
  }
  // A second register in the singular, to show that the noun changes with the register.
  EXPECT_EQ(MarriageListTraits::importLabel(1), "Undo marriage import (1 record)");
  // Goes back to Polish, because the other tests in this program compare Polish texts.
  installInterfaceCatalogues(QStringLiteral("pl"));
}
