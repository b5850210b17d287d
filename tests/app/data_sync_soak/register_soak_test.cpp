// The registers under faults: two devices of one parish add, edit, delete
// and undo deletions of baptisms, marriages, confirmations, first
// communions, funerals, intentions and households (members too) through the
// registers' own local stores and, half of the time, their repositories
// (the direct send, the outbox behind it; an intention's undo is the
// calendar's re-add), with the circuit breaker as outside a test, while
// one of them keeps every register's live list open on the back end's
// realtime stream. The back end fails, drops and delays requests (a single
// request of the writes held up past the writes after it, too), stops
// answering for a while and cuts the realtime sockets; the second device
// imports files of funerals that echo to the first, and is killed in the
// middle of a push or a pull and started again on its files.
// After healing both devices and the back end hold the same records, every
// acknowledged edit and undo is there, no deletion came back, nothing is
// stored twice, nothing waits in an outbox, and the interface thread never
// worked for more than 100 ms at a stretch (its longest stretch while another
// desk's import reached the first is reported on its own).
//
// A short run under CTest; SARVEL_SOAK_MINUTES=<n> runs for that long
// (docs/DEVELOPING.md names the command).

#include <QRandomGenerator>
#include <QSet>
#include <QTimer>
#include <ctime>

#include "app/baptism_data/baptism_fixtures.h"
#include "app/confirmation_data/confirmation_fixture.h"
#include "app/data_sync/sync_fixture.h"
#include "app/first_communion_data/first_communion_fixture.h"
#include "app/funeral_data/funeral_test_data.h"
#include "app/marriage_data/marriage_fixture.h"
#include "core/registers/register_local_store.h"
#include "core/registers/register_remote.h"
#include "core/registers/register_repository.h"
#include "core/registers/register_repository_kit.h"
#include "core/utils/test_environment.h"
#include "core/sync/local_record_marks.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "features/intentions/data/datasources/intention_local_datasource.h"
#include "features/intentions/data/datasources/intention_register.h"
#include "features/intentions/data/datasources/intention_remote_datasource.h"
#include "features/intentions/data/repositories/intention_repository_impl.h"
#include "features/sacraments/baptisms/data/datasources/baptism_register.h"
#include "features/sacraments/baptisms/data/datasources/baptism_remote_datasource_impl.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_remote_datasource_impl.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_register.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_remote_datasource_impl.h"
#include "features/sacraments/funerals/data/datasources/funeral_register.h"
#include "features/sacraments/funerals/data/datasources/funeral_remote_datasource.h"
#include "features/sacraments/marriages/data/datasources/marriage_register.h"
#include "features/sacraments/marriages/data/datasources/marriage_remote_datasource_impl.h"
#include "features/families/data/datasources/family_register.h"
#include "features/sacraments/baptisms/data/datasources/baptism_local_datasource_impl.h"
#include "features/sacraments/baptisms/data/repositories/baptism_repository_impl.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource_impl.h"
#include "features/sacraments/confirmations/data/repositories/confirmation_repository_impl.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_local_datasource_impl.h"
#include "features/sacraments/first_communions/data/repositories/first_communion_repository_impl.h"
#include "features/sacraments/funerals/data/datasources/funeral_local_datasource.h"
#include "features/sacraments/funerals/data/repositories/funeral_repository_impl.h"
#include "features/sacraments/marriages/data/datasources/marriage_local_datasource_impl.h"
#include "features/sacraments/marriages/data/repositories/marriage_repository_impl.h"
#include "platform/backend/client_fixture.h"
#include "support/named_device.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

constexpr int kRegisterSoakRequestLimitMs = 500;
// The size of another desk's import that echoes to device A.
constexpr int kSoakImportRecords = 200;

QString soakId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// One register: its stores, its back-end mapping and how the soak makes and edits a record.
struct SoakBaptisms {
  using Traits = BaptismRegister;
  using Remote = BaptismRemoteRegister;
  static Baptism make(const QString &id, const QString &number) { return baptism(id, "p1", number); }
  static Baptism withNotes(const Baptism &b, const QString &notes) { return b.copyWith({.notes = notes}); }
  using Repository = BaptismRepositoryImpl;
  static std::shared_ptr<Repository> repository(SyncDevice &d, std::shared_ptr<DeviceIdService> ids) {
    return std::make_shared<Repository>(std::make_shared<BaptismLocalDatasourceImpl>(d.db), std::make_shared<BaptismRemoteDatasourceImpl>(d.api, d.client.get(), ids));
  }
  static auto add(Repository &r, Baptism e) { return r.addBaptism(std::move(e)); }
  static auto update(Repository &r, Baptism e) { return r.updateBaptism(std::move(e)); }
  static auto remove(Repository &r, QString id) { return r.deleteBaptism(std::move(id)); }
};
struct SoakMarriages {
  using Traits = MarriageRegister;
  using Remote = MarriageRemoteRegister;
  static Marriage make(const QString &id, const QString &number) { return fullMarriage(id, "p1", number); }
  static Marriage withNotes(Marriage m, const QString &notes) {
    m.notes = notes;
    return m;
  }
  using Repository = MarriageRepositoryImpl;
  static std::shared_ptr<Repository> repository(SyncDevice &d, std::shared_ptr<DeviceIdService> ids) {
    return std::make_shared<Repository>(std::make_shared<MarriageLocalDatasourceImpl>(d.db), std::make_shared<MarriageRemoteDatasourceImpl>(d.api, d.client.get(), ids));
  }
  static auto add(Repository &r, Marriage e) { return r.addMarriage(std::move(e)); }
  static auto update(Repository &r, Marriage e) { return r.updateMarriage(std::move(e)); }
  static auto remove(Repository &r, QString id) { return r.deleteMarriage(std::move(id)); }
};
struct SoakConfirmations {
  using Traits = ConfirmationRegister;
  using Remote = ConfirmationRemoteRegister;
  static Confirmation make(const QString &id, const QString &number) { return sampleConfirmation(id, number, "p1"); }
  static Confirmation withNotes(Confirmation c, const QString &notes) {
    c.notes = notes;
    return c;
  }
  using Repository = ConfirmationRepositoryImpl;
  static std::shared_ptr<Repository> repository(SyncDevice &d, std::shared_ptr<DeviceIdService> ids) {
    return std::make_shared<Repository>(std::make_shared<ConfirmationLocalDatasourceImpl>(d.db), std::make_shared<ConfirmationRemoteDatasourceImpl>(d.api, d.client.get(), ids));
  }
  static auto add(Repository &r, Confirmation e) { return r.addConfirmation(std::move(e)); }
  static auto update(Repository &r, Confirmation e) { return r.updateConfirmation(std::move(e)); }
  static auto remove(Repository &r, QString id) { return r.deleteConfirmation(std::move(id)); }
};
struct SoakFirstCommunions {
  using Traits = FirstCommunionRegister;
  using Remote = FirstCommunionRemoteRegister;
  static FirstCommunion make(const QString &id, const QString &number) { return sampleFirstCommunion(id, number, "p1"); }
  static FirstCommunion withNotes(FirstCommunion c, const QString &notes) {
    c.notes = notes;
    return c;
  }
  using Repository = FirstCommunionRepositoryImpl;
  static std::shared_ptr<Repository> repository(SyncDevice &d, std::shared_ptr<DeviceIdService> ids) {
    return std::make_shared<Repository>(std::make_shared<FirstCommunionLocalDatasourceImpl>(d.db), std::make_shared<FirstCommunionRemoteDatasourceImpl>(d.api, d.client.get(), ids));
  }
  static auto add(Repository &r, FirstCommunion e) { return r.addFirstCommunion(std::move(e)); }
  static auto update(Repository &r, FirstCommunion e) { return r.updateFirstCommunion(std::move(e)); }
  static auto remove(Repository &r, QString id) { return r.deleteFirstCommunion(std::move(id)); }
};
struct SoakFunerals {
  using Traits = FuneralRegister;
  using Remote = FuneralRemoteRegister;
  static Funeral make(const QString &id, const QString &number) { return sampleFuneral(id, "p1", number); }
  static Funeral withNotes(Funeral f, const QString &notes) {
    f.notes = notes;
    return f;
  }
  using Repository = FuneralRepositoryImpl;
  static std::shared_ptr<Repository> repository(SyncDevice &d, std::shared_ptr<DeviceIdService> ids) {
    return std::make_shared<Repository>(std::make_shared<FuneralLocalDatasourceImpl>(d.db), std::make_shared<FuneralRemoteDatasourceImpl>(d.api, d.client));
  }
  static auto add(Repository &r, Funeral e) { return r.addFuneral(std::move(e)); }
  static auto update(Repository &r, Funeral e) { return r.updateFuneral(std::move(e)); }
  static auto remove(Repository &r, QString id) { return r.deleteFuneral(std::move(id)); }
  static auto removeMany(Repository &r, QStringList ids) { return r.deleteMultipleFunerals(QStringLiteral("p1"), std::move(ids)); }
};

// Intentions have no act number, are deleted by their own data source and
// stored from the live list through their own mirror of one parish.
struct SoakIntentions {
  using Traits = IntentionRegister;
  using Remote = IntentionRemoteRegister;
  static Intention make(const QString &id, const QString &number) {
    Intention i;
    i.id = id;
    i.parishId = QStringLiteral("p1");
    i.intentionTypeId = QStringLiteral("soak-type");
    i.intentionDate = QDateTime(QDate(2026, 3, 1).addDays(number.size()), QTime(18, 0), Qt::LocalTime);
    i.description = QStringLiteral("Za śp. ") + number;
    i.orderedBy = QStringLiteral("Rodzina");
    i.createdAt = i.updatedAt = platform::system::nowUtc();
    return i;
  }
  static Intention withNotes(Intention i, const QString &notes) {
    i.notes = notes;
    i.updatedAt = platform::system::nowUtc();
    return i;
  }
  static QCoro::Task<bool> remove(const std::shared_ptr<data::local::AppDatabase> &db, QString id) {
    IntentionLocalDatasource local(db);
    auto deleting = local.softDelete(std::move(id));
    co_await deleting;
    co_return true;
  }
  static QCoro::Task<> receive(const std::shared_ptr<data::local::AppDatabase> &db, std::vector<Intention> copies) {
    IntentionLocalDatasource local(db);
    auto storing = local.storeReceived(std::move(copies), QStringLiteral("p1"));
    co_await storing;
  }
  using Repository = IntentionRepositoryImpl;
  static std::shared_ptr<Repository> repository(SyncDevice &d, std::shared_ptr<DeviceIdService> ids) {
    return std::make_shared<Repository>(d.db, std::make_shared<IntentionRemoteDatasourceImpl>(d.api, d.client, ids));
  }
  static auto add(Repository &r, Intention e) { return r.addIntention(std::move(e)); }
  static auto update(Repository &r, Intention e) { return r.updateIntention(std::move(e)); }
  static auto remove(Repository &r, QString id) { return r.deleteIntention(std::move(id)); }
  // The calendar's undo of a deletion writes the intention it read before
  // the deletion once more, through the repository: a re-add, not a restore.
  static constexpr bool undoByReAdd = true;
};

// Households with every field, and their members (each of a household the
// soak made before), written through the families register's stores; they
// have no live list of their own.
struct SoakFamilies {
  using Traits = FamilyRegister;
  static Family make(const QString &id, const QString &number) {
    Family f = Family::initial(QStringLiteral("p1"));
    f.id = id;
    f.familyName = QStringLiteral("Rodzina ") + number;
    f.addressStreet = QStringLiteral("Polna");
    f.addressHouseNumber = number;
    f.addressCity = QString::fromUtf8("Toruń");
    f.attentionRequired = number.size() % 2 == 0;
    f.attentionNotes = QStringLiteral("uwaga ") + number;
    f.financialNotes = QStringLiteral("ofiara ") + number;
    return f;
  }
  static Family withNotes(Family f, const QString &notes) { return f.copyWith({.notes = notes}); }
};
struct SoakFamilyMembers {
  using Traits = FamilyMemberRegister;
  // The household every member belongs to, there on both devices from the start.
  static QString household() { return QStringLiteral("b7c1e0a0-0000-4000-8000-00000000f001"); }
  static FamilyMember make(const QString &id, const QString &number) {
    FamilyMember m = FamilyMember::initial(household());
    m.id = id;
    m.firstName = QStringLiteral("Jan");
    m.lastName = QStringLiteral("Kowalski ") + number;
    m.memberRole = QStringLiteral("head");
    m.marriageType = QStringLiteral("sakramentalny");
    m.placeOfBirth = QString::fromUtf8("Chełmża");
    m.dateOfBirth = QDateTime(QDate(1970, 3, 4), QTime(0, 0), Qt::UTC);
    m.weddingDate = QDateTime(QDate(1995, 6, 10), QTime(0, 0), Qt::UTC);
    m.isDeceased = number.size() % 2 == 0;
    if (m.isDeceased) m.dateOfDeath = QDateTime(QDate(2025, 11, 2), QTime(0, 0), Qt::UTC);
    return m;
  }
  static FamilyMember withNotes(FamilyMember m, const QString &notes) {
    m.contactInfo = notes;
    return m;
  }
  static constexpr const char *notesColumn = "contact_info";
  // A member's deletion is not undone: its row keeps no parish of its own to restore it by.
  static constexpr bool noUndo = true;
};

// What the soak knows of a record: the device that writes it and what it
// last acknowledged (a write the local store finished).
struct Expected {
  int owner = 0;
  bool deleted = false;
  QString notes;
  // The deletion can still be undone: its device holds it as the history does.
  sync::DeletionHold hold;
};

// The longest stretch of the interface thread's own CPU time between two
// ticks of a 5 ms timer: work that kept the thread from the event loop.
class InterfaceStallMeter {
 public:
  InterfaceStallMeter() {
    last_ = cpuMs();
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const double now = cpuMs();
      // Named in the log where it happened, so that the lines before it tell what ran.
      // The monotonic time at its end lets a profile of the run find it.
      if (now - last_ > 50.0)
        std::printf("[register soak] interface thread busy for %.1f ms, until %.3f s\n", now - last_, monotonicS());
      longest_ = std::max(longest_, now - last_);
      window_ = std::max(window_, now - last_);
      last_ = now;
    });
    timer_.start();
  }
  double longestMs() const { return longest_; }
  // Waits of the test itself (a blocking look-up of the back end) are not the application's.
  void skip() { last_ = cpuMs(); }
  // The longest stretch since the window opened (another desk's import).
  void openWindow() {
    last_ = cpuMs();
    window_ = 0;
  }
  double windowMs() const { return window_; }

 private:
  static double monotonicS() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
  }
  static double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
  }
  QTimer timer_;
  double last_ = 0;
  double longest_ = 0;
  double window_ = 0;
};

class RegisterSoak : public BackendClientTest {
 protected:
  struct Device {
    std::shared_ptr<platform::backend::SupabaseClient> client;
    std::unique_ptr<SyncDevice> sync;
  };

  std::unique_ptr<SyncDevice> open(const QString &scope, std::shared_ptr<platform::backend::SupabaseClient> client) {
    auto api = std::make_shared<SupabasePostgrestApi>(
        client.get(), [scope]() -> QCoro::Task<QString> { co_return scope; }, kRegisterSoakRequestLimitMs);
    auto d = std::make_unique<SyncDevice>(scope, api, client);
    d->selectParish("p1");
    return d;
  }
};

// What the soak expects of a register and checks at the end, over its
// description: compiled once, not for each record type.
struct SoakRecords {
  const registers::RegisterDescription *description;
  // The column the soak's edits write, and the back end's rows of the parish.
  QString notesColumn = QStringLiteral("notes");
  QString serverScope = QStringLiteral("parish_id = 'p1'");
  std::map<QString, Expected> records;
  int counter = 0;
  int acknowledged = 0, undone = 0;

  QString table() const { return description->table; }

  // A killed device's history is gone with it: its deletions can no longer be undone.
  void forgetHistory(int device) {
    for (auto &[id, e] : records)
      if (e.owner == device) e.hold.reset();
  }

  // The columns the back end carries: a device stores the other's records without the rest.
  QStringList comparedColumns(SyncDevice &d) const {
    QStringList kept;
    for (const auto &c : description->columns)
      if (!(c.carries & registers::InBackendRow)) kept << c.local;
    QStringList out;
    const auto info = d.query("SELECT name FROM pragma_table_info('" + table() + "')");
    for (int i = 0; i < info.rowCount(); ++i) {
      const QString name = info.row(i).at(0).text();
      if (name != QLatin1String("is_synced") && !kept.contains(name)) out << name;
    }
    return out;
  }

  std::map<QString, QString> rowsOf(SyncDevice &d, const QStringList &columns) const {
    std::map<QString, QString> out;
    QStringList quoted;
    for (const auto &c : columns) quoted << "quote(\"" + c + "\")";
    const auto r = d.query("SELECT id, " + quoted.join(" || '|' || ") + " FROM " + table() + " WHERE is_deleted = 0");
    for (int i = 0; i < r.rowCount(); ++i) out[r.row(i).at(0).text()] = r.row(i).at(1).text();
    return out;
  }

  void check(SyncDevice &a, SyncDevice &b, LocalBackend &server) const {
    SCOPED_TRACE(table().toStdString());
    QSet<QString> expectedLive;
    for (const auto &[id, e] : records)
      if (!e.deleted) expectedLive.insert(id);
    const QStringList columns = comparedColumns(a);
    const auto onA = rowsOf(a, columns);
    const auto onB = rowsOf(b, columns);
    QSet<QString> liveA, liveB, liveServer;
    for (const auto &[id, row] : onA) liveA.insert(id);
    for (const auto &[id, row] : onB) liveB.insert(id);
    QHash<QString, QString> serverNotes;
    // The back end's change times to the second, as the local tables keep them.
    QHash<QString, qint64> serverChanged;
    const bool serverHasNotes =
        !server.sql("SELECT 1 FROM information_schema.columns WHERE table_schema = 'public' AND table_name = '" +
                    table() + "' AND column_name = '" + notesColumn + "'")
             .empty();
    for (const auto &row : server.sql("SELECT id, floor(extract(epoch FROM updated_at))::bigint AS changed" +
                                      QString(serverHasNotes ? ", " + notesColumn + " AS notes" : QString()) +
                                      " FROM public." + table() + " WHERE NOT is_deleted AND " + serverScope)) {
      const QString id = QString::fromStdString(row["id"].get<std::string>());
      liveServer.insert(id);
      if (row["changed"].is_number_integer()) serverChanged[id] = row["changed"].get<qint64>();
      if (serverHasNotes && row["notes"].is_string()) serverNotes[id] = QString::fromStdString(row["notes"].get<std::string>());
    }
    const auto listed = [](const QSet<QString> &ids) { return QStringList(ids.begin(), ids.end()).join(", ").toStdString(); };
    EXPECT_TRUE(liveA == expectedLive) << "lost on A: " << listed(expectedLive - liveA)
                                       << " | resurrected or extra on A: " << listed(liveA - expectedLive);
    EXPECT_TRUE(liveB == expectedLive) << "lost on B: " << listed(expectedLive - liveB)
                                       << " | resurrected or extra on B: " << listed(liveB - expectedLive);
    EXPECT_TRUE(liveServer == expectedLive) << "lost on the back end: " << listed(expectedLive - liveServer)
                                            << " | resurrected or extra there: " << listed(liveServer - expectedLive);
    int lostEdits = 0, differing = 0;
    for (const auto &id : expectedLive) {
      const QString notes = records.at(id).notes;
      if (a.text("SELECT " + notesColumn + " FROM " + table() + " WHERE id = ?", {id}) != notes ||
          b.text("SELECT " + notesColumn + " FROM " + table() + " WHERE id = ?", {id}) != notes ||
          (serverHasNotes && serverNotes.value(id) != notes))
        ++lostEdits;
      const auto ra = onA.find(id), rb = onB.find(id);
      if (ra != onA.end() && rb != onB.end() && ra->second != rb->second) {
        if (differing++ < 3) ADD_FAILURE() << id.toStdString() << " differs:\n A " << ra->second.toStdString() << "\n B "
                                           << rb->second.toStdString();
      }
    }
    EXPECT_EQ(lostEdits, 0) << "acknowledged edits missing somewhere";
    EXPECT_EQ(differing, 0) << "rows that differ between the devices";
    // The devices' change times are compared with the other columns above;
    // each must also be the back end's, to the second.
    int changeTimes = 0;
    for (const auto &id : expectedLive) {
      const qint64 onServer = serverChanged.value(id, -1);
      const qint64 timeA = a.number("SELECT updated_at FROM " + table() + " WHERE id = ?", {id});
      const qint64 timeB = b.number("SELECT updated_at FROM " + table() + " WHERE id = ?", {id});
      if ((timeA != onServer || timeB != onServer) && changeTimes++ < 3)
        std::printf("[register soak] %s %s changed at %lld on the back end, %lld on A, %lld on B\n", qPrintable(table()),
                    qPrintable(id), static_cast<long long>(onServer), static_cast<long long>(timeA),
                    static_cast<long long>(timeB));
    }
    EXPECT_EQ(changeTimes, 0) << "records whose change time differs from the back end's";
    const QString act = description->actNumberColumn;
    for (SyncDevice *d : {&a, &b}) {
      if (!act.isEmpty()) {
        EXPECT_EQ(d->number("SELECT COUNT(*) FROM (SELECT " + act + " FROM " + table() + " WHERE is_deleted = 0 AND " + act +
                          " != '' GROUP BY parish_id, " + act + " HAVING COUNT(*) > 1)"),
                0)
          << "an act number stored twice on " << d->scope.toStdString();
      }
      EXPECT_EQ(d->number("SELECT COUNT(*) FROM sync_outbox WHERE status IN ('queued', 'error') AND table_name = ?",
                          {table()}),
                0)
          << "stuck outbox entries on " << d->scope.toStdString();
    }
  }
};

// What a register has besides its stores: a back-end mapping for a live
// list, a repository that sends its writes directly.
template <typename R, typename = void>
struct SoakLive {
  static constexpr bool has = false;
};
template <typename R>
struct SoakLive<R, std::void_t<typename R::Remote>> {
  static constexpr bool has = true;
  using Remote = registers::RegisterRemote<typename R::Remote>;
};
template <typename R, typename = void>
struct SoakRepository {
  static constexpr bool has = false;
  using Repository = void;
};
template <typename R>
struct SoakRepository<R, std::void_t<typename R::Repository>> {
  static constexpr bool has = true;
  using Repository = typename R::Repository;
};

// Every register's part of the run, over one register type.
template <typename R>
struct SoakTable : SoakRecords {
  using Entity = typename R::Traits::Entity;
  using Store = registers::RegisterLocalStore<typename R::Traits>;
  using Repository = typename SoakRepository<R>::Repository;

  SoakTable() : SoakRecords{&R::Traits::description()} {
    if constexpr (requires { R::notesColumn; }) notesColumn = QString::fromLatin1(R::notesColumn);
    if constexpr (requires { R::household(); }) serverScope = "family_id = '" + R::household() + "'";
  }

  std::map<QString, Entity> written;
  std::shared_ptr<Store> stores[2];
  // Half of the writes go through the register's repository: the local
  // write and its direct send, the outbox behind it.
  std::shared_ptr<Repository> repositories[2];
  std::shared_ptr<void> liveRemote;
  int viaRepository = 0;

  std::shared_ptr<data::local::AppDatabase> dbs[2];

  void openStores(SyncDevice &a, SyncDevice &b) {
    reopen(0, a);
    reopen(1, b);
  }
  void reopen(int device, SyncDevice &d) {
    stores[device] = std::make_shared<Store>(d.db);
    dbs[device] = d.db;
    if constexpr (SoakRepository<R>::has)
      repositories[device] = R::repository(d, std::make_shared<NamedDeviceId>(d.scope));
  }

  // Device A's page list of the register: the first fetch, then the live stream into its store.
  void openLiveList(SyncDevice &a, platform::backend::SupabaseClient *client) {
    if constexpr (SoakLive<R>::has) openLive<typename SoakLive<R>::Remote>(a, client);
  }
  template <typename Remote>
  void openLive(SyncDevice &a, platform::backend::SupabaseClient *client) {
    using Feed = registers::RegisterLiveFeed<Store, Remote, Entity>;
    auto remote = std::make_shared<Remote>(a.api, client, nullptr);
    liveRemote = remote;
    typename Feed::Hooks hooks;
    hooks.fetch = [](Remote &remote, QString parish) { return remote.fetch(parish); };
    hooks.watch = [](Remote &remote, QString parish) { return remote.watch(parish); };
    auto db = dbs[0];
    hooks.store = [db](Store &store, std::vector<Entity> copies) -> QCoro::Task<> {
      if constexpr (requires { R::receive(db, copies); }) {
        auto storing = R::receive(db, registers::withSynced(std::move(copies), true));
        co_await storing;
      } else {
        auto storing = store.import(registers::withSynced(std::move(copies), true), registers::ImportMode::Received);
        co_await storing;
      }
    };
    Feed::refresh(hooks, stores[0], remote, QStringLiteral("p1"));
  }
  void closeLiveList() {
    if constexpr (SoakLive<R>::has)
      registers::RegisterLiveFeed<Store, typename SoakLive<R>::Remote, Entity>::close();
  }
  // Whether this write goes through the repository.
  bool throughRepository(QRandomGenerator &random) {
    if constexpr (SoakRepository<R>::has) {
      if (random.bounded(2) == 0) {
        ++viaRepository;
        return true;
      }
    }
    return false;
  }
  static bool succeeded(const Result<Unit> &r) { return r.isSuccess(); }

  // A file of `count` records imported on the device in one step, its act
  // numbers under `tag`; the ids, none when the store refused it.
  QStringList importFile(int device, int count, const QString &tag) {
    std::vector<Entity> file;
    std::vector<std::pair<QString, QString>> made;
    for (int i = 0; i < count; ++i) {
      const QString id = soakId();
      const QString number = QStringLiteral("%1-%2/2026").arg(tag).arg(i);
      file.push_back(R::withNotes(R::make(id, number), "import " + number));
      made.emplace_back(id, "import " + number);
    }
    const auto imported =
        await(platform::state::attempt(stores[device]->import(file, registers::ImportMode::CountSkipDuplicates)));
    if (!imported.ok()) return {};
    QStringList ids;
    for (std::size_t i = 0; i < made.size(); ++i) {
      records[made[i].first] = Expected{device, false, made[i].second, {}};
      written.insert_or_assign(made[i].first, file[i]);
      ids << made[i].first;
    }
    return ids;
  }

  // The office takes an imported file back through the repository (one
  // deletion of many, each mark under its own revision); the records the
  // device has deleted or edited away since stay as they are.
  void removeFile(int device, const QStringList &ids) {
    if constexpr (requires(Repository &r) { R::removeMany(r, ids); }) {
      QStringList live;
      for (const auto &id : ids)
        if (records.count(id) && !records[id].deleted && records[id].owner == device) live << id;
      if (live.isEmpty() || !succeeded(await(R::removeMany(*repositories[device], live)))) return;
      for (const auto &id : live) records[id].deleted = true;
    }
  }

  // One random step of the device; false when it had nothing to do.
  bool step(int device, QRandomGenerator &random, QStringList &log) {
    std::vector<QString> own, live, deleted;
    for (const auto &[id, e] : records)
      if (e.owner == device) (e.deleted ? deleted : live).push_back(id);
    const int action = random.bounded(100);
    auto &store = *stores[device];
    if (live.empty() || action < 35) {
      const QString id = soakId();
      const QString number = QStringLiteral("%1-%2/2026").arg(device ? "B" : "A").arg(++counter);
      const Entity e = R::withNotes(R::make(id, number), "nowy " + number);
      if (throughRepository(random)) {
        if constexpr (SoakRepository<R>::has)
          if (!succeeded(await(R::add(*repositories[device], e)))) return false;
      } else if (!await(platform::state::attempt(store.add(e))).ok()) {
        return false;
      }
      records[id] = Expected{device, false, "nowy " + number, {}};
      written.insert_or_assign(id, e);
    } else if (action < 65) {
      const QString id = live[random.bounded(int(live.size()))];
      const QString notes = QStringLiteral("zmiana %1").arg(++counter);
      const Entity e = R::withNotes(written.at(id), notes);
      if (throughRepository(random)) {
        if constexpr (SoakRepository<R>::has)
          if (!succeeded(await(R::update(*repositories[device], e)))) return false;
      } else if (!await(platform::state::attempt(store.update(e))).ok()) {
        return false;
      }
      records[id].notes = notes;
      written.insert_or_assign(id, e);
    } else if (action < 85 || deleted.empty()) {
      const QString id = live[random.bounded(int(live.size()))];
      auto hold = sync::holdDeletedRows(table(), {id});
      bool removed = false;
      if (throughRepository(random)) {
        if constexpr (SoakRepository<R>::has) removed = succeeded(await(R::remove(*repositories[device], id)));
      } else if constexpr (requires { R::remove(dbs[device], id); }) {
        removed = await(platform::state::attempt(R::remove(dbs[device], id))).ok();
      } else {
        removed = await(store.softDelete(id));
      }
      if (!removed) return false;
      records[id].deleted = true;
      records[id].hold = hold;
    } else {
      if constexpr (requires { R::noUndo; }) return false;
      // Only a deletion the device's history still holds can be undone.
      std::vector<QString> undoable;
      for (const auto &id : deleted)
        if (records[id].hold) undoable.push_back(id);
      if (undoable.empty()) return false;
      const QString id = undoable[random.bounded(int(undoable.size()))];
      int revived = 0;
      if constexpr (requires { R::undoByReAdd; }) {
        revived = succeeded(await(R::add(*repositories[device], written.at(id)))) ? 1 : 0;
      } else {
        revived = await(store.restore(QStringLiteral("p1"), {id}));
      }
      if (revived != 1) {
        log << table() + QStringLiteral(" undo refused: ") + id;
        return false;
      }
      records[id].deleted = false;
      ++undone;
    }
    ++acknowledged;
    return true;
  }

};

template <typename... R>
struct SoakTables {
  std::tuple<SoakTable<R>...> tables;
  template <typename F>
  void each(F f) {
    std::apply([&](auto &...t) { (f(t), ...); }, tables);
  }
  // One step on a register picked at random.
  bool step(int device, QRandomGenerator &random, QStringList &log) {
    const int pick = random.bounded(int(sizeof...(R)));
    int i = 0;
    bool done = false;
    each([&](auto &t) {
      if (i++ == pick) done = t.step(device, random, log);
    });
    return done;
  }
};

// A run whose result nobody waits for: its device is killed under it.
QCoro::Task<> soakRunDropped(std::shared_ptr<ImprovedSyncService> engine) {
  auto running = engine->synchronizeAll();
  co_await running;
}

}  // namespace

TEST_F(RegisterSoak, EveryRegisterOnTwoDevicesUnderFaultsKillsAndRestartsEndsTheSameEverywhere) {
  ScopedTestEnvironmentOverride outside(false);
  SyncFolder folder;
  SkippedRetryWaits waits;
  makeParish("p1");
  backend().sql("INSERT INTO public.parish_configurations (id, name) VALUES ('p1', 'Parafia p1')");
  backend().sql("INSERT INTO public.intention_types (id, parish_id, name) VALUES ('soak-type', 'p1', 'Za zmarłych')");
  backend().sql("INSERT INTO public.families (id, parish_id, family_name, notes) VALUES ('" +
                SoakFamilyMembers::household() + "', 'p1', 'Kowalscy', 'stała')");
  auto anna = member("anna", "p1");
  std::shared_ptr<platform::backend::SupabaseClient> clientA(std::move(anna.client));
  std::shared_ptr<platform::backend::SupabaseClient> clientB(newClient());
  await(clientB->auth().signInWithPassword(anna.email, kPassword));
  auto a = open("soakRegA", clientA);
  auto b = open("soakRegB", clientB);
  const auto syncAll = [](SyncDevice &d) { return await(d.engineRef()->synchronizeAll(), 120000); };
  syncAll(*a);
  syncAll(*b);

  SoakTables<SoakBaptisms, SoakMarriages, SoakConfirmations, SoakFirstCommunions, SoakFunerals, SoakIntentions,
             SoakFamilies, SoakFamilyMembers>
      registers;
  registers.each([&](auto &t) {
    t.openStores(*a, *b);
    t.openLiveList(*a, clientA.get());
  });
  // The members' household is there from the start and nobody changes it.
  std::get<SoakTable<SoakFamilies>>(registers.tables).records[SoakFamilyMembers::household()] =
      Expected{-1, false, QString::fromUtf8("stała"), {}};

  const int minutes = qEnvironmentVariableIntValue("SARVEL_SOAK_MINUTES");
  const qint64 budgetMs = minutes > 0 ? qint64(minutes) * 60000 : 30000;
  const int maxRounds = minutes > 0 ? 1 << 30 : 10;
  auto *random = QRandomGenerator::global();
  QStringList log;
  int faults = 0, delays = 0, stops = 0, aborts = 0, killsInPush = 0, killsInPull = 0, rounds = 0, imports = 0;
  double longestImportStall = 0;
  std::vector<QStringList> importedFiles;
  InterfaceStallMeter stalls;
  QElapsedTimer clock;
  clock.start();
  for (; rounds < maxRounds && clock.elapsed() < budgetMs; ++rounds) {
    for (int device = 0; device < 2; ++device) {
      SyncDevice &d = device ? *b : *a;
      // One request of the steps held up on its way (a direct send, a
      // deletion's mark), past the steps after it and their undos; one held
      // longer than the request limit arrives after its sender gave up.
      if (random->bounded(3) == 0) {
        backend().delayNext("/rest/v1/", 100 + random->bounded(2 * kRegisterSoakRequestLimitMs), 1);
        ++delays;
      }
      for (int k = 0; k < 8; ++k) registers.step(device, *random, log);
      switch (random->bounded(6)) {
        case 0:
          backend().failNext("/rest/v1/", 500, {}, 1 + random->bounded(3));
          ++faults;
          break;
        case 1:
          backend().dropNext("/rest/v1/", 1);
          ++faults;
          break;
        case 2:
          backend().delayNext("/rest/v1/", kRegisterSoakRequestLimitMs + 500, 1);
          ++faults;
          break;
        case 3:
          // The back end stops answering for a while.
          backend().dropNext("/", 4 + random->bounded(6));
          ++stops;
          break;
        case 4:
          backend().abortRealtime();
          ++aborts;
          break;
        default:
          break;
      }
      syncAll(d);
      backend().clearFaults();
      if (device == 1 && rounds % 4 == 3 && importedFiles.size() >= 6) {
        // The register stays about the size of the office's own (a few
        // imports held): two rounds after an import the oldest file goes.
        std::get<SoakTable<SoakFunerals>>(registers.tables).removeFile(1, importedFiles.front());
        importedFiles.erase(importedFiles.begin());
      }
      if (device == 1 && rounds % 4 == 1) {
        // Another desk's import echoes to device A's open lists: device B
        // imports a file of funerals and pushes it; A's live list stores the
        // echoes. The interface thread's longest stretch meanwhile is the
        // receiving desk's figure (both desks share the thread here, so B's
        // own push is in it too).
        auto &funerals = std::get<SoakTable<SoakFunerals>>(registers.tables);
        const QString tag = QStringLiteral("B-imp%1").arg(rounds);
        stalls.openWindow();
        if (QStringList ids = funerals.importFile(1, kSoakImportRecords, tag); !ids.isEmpty()) {
          importedFiles.push_back(ids);
          ++imports;
          syncAll(d);
          const QString arrived = "SELECT COUNT(*) FROM funerals WHERE is_deleted = 0 AND funeral_act_number LIKE '" +
                                  tag + "-%'";
          processEventsUntil([&] { return a->number(arrived) == kSoakImportRecords; }, 20000);
          longestImportStall = std::max(longestImportStall, stalls.windowMs());
        }
      }
    }
    if (rounds % 3 == 2) {
      // Device B is killed while its run is in flight, then started again on
      // its files: in a push (its own changes queued), or in a pull (its
      // outbox sent, A's changes waiting on the back end).
      const bool inPush = (rounds / 3) % 2 == 0;
      if (inPush) {
        registers.each([&](auto &t) { t.step(1, *random, log); });
      } else {
        syncAll(*b);
        registers.each([&](auto &t) { t.step(0, *random, log); });
        syncAll(*a);
      }
      backend().delayNext("/rest/v1/", 300, 2);
      platform::state::detach(soakRunDropped(b->engineRef()));
      processEventsUntil([] { return false; }, 100 + random->bounded(200));
      b.reset();
      registers.each([&](auto &t) { t.forgetHistory(1); });
      backend().clearFaults();
      b = open("soakRegB", clientB);
      registers.each([&](auto &t) { t.reopen(1, *b); });
      ++(inPush ? killsInPush : killsInPull);
    }
  }

  backend().clearFaults();
  for (int i = 0; i < 3; ++i)
    for (SyncDevice *d : {a.get(), b.get()}) {
      await(d->engineRef()->retryAllFailedOutboxItems(), 120000);
      syncAll(*d);
    }
  // The live lists settle on what the last runs stored.
  processEventsUntil([] { return false; }, 1000);
  const double longestStall = stalls.longestMs();
  int acknowledged = 0, undone = 0, viaRepository = 0;
  registers.each([&](auto &t) {
    t.check(*a, *b, backend());
    acknowledged += t.acknowledged;
    undone += t.undone;
    viaRepository += t.viaRepository;
  });
  registers.each([](auto &t) { t.closeLiveList(); });
  EXPECT_TRUE(log.isEmpty()) << log.join("\n").toStdString();
  EXPECT_LT(longestStall, 100.0) << "the interface thread worked without a break for " << longestStall << " ms";
  std::printf("[register soak] %d rounds, %d acknowledged operations (%d undos, %d writes through a repository), "
              "%d request faults, %d single requests delayed, %d back-end stops, %d realtime aborts, %d kills in a push "
              "and %d in a pull, longest interface work %.1f ms, %d imports of %d funerals on B with the longest "
              "interface work while they reached A %.1f ms, %lld ms\n",
              rounds, acknowledged, undone, viaRepository, faults, delays, stops, aborts, killsInPush, killsInPull,
              longestStall, imports, kSoakImportRecords, longestImportStall, static_cast<long long>(clock.elapsed()));
}
