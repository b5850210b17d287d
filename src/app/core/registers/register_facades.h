#pragma once

// The calls a register's facades name after its record (One, "Funeral") and
// its list (Many, "Funerals"), written once: each register declares them with
// one line in its interface (TAIL "= 0") and its implementation ("override")
// and defines them by forwarding to the kit. A call that is the register's
// own is declared and written by hand beside them. What the declarations
// name is included here.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/error/result.h"
#include "core/usecases/repository_call.h"
#include "core/utils/uuid_generator.h"
#include "platform/state/stream.h"

// The calls every register's local data source names after its record (One)
// and its list (Many): declared with TAIL "= 0" in the interface and
// "override" in the implementation.
#define SARVEL_LOCAL_SOURCE_CALLS(E, One, Many, TAIL)                                                              \
  virtual ::sarvel::platform::state::Stream<std::vector<E>> watch##Many(QString parishId) TAIL;                    \
  virtual QCoro::Task<std::optional<E>> get##One##ById(QString id) TAIL;                                          \
  virtual QCoro::Task<QStringList> getAllActNumbers(QString parishId) TAIL;                                        \
  virtual QCoro::Task<> add##One(E record) TAIL;                                                                   \
  virtual QCoro::Task<> update##One(E record) TAIL;                                                                \
  virtual QCoro::Task<> delete##One(QString id) TAIL;                                                              \
  /* Gives the ids the records were stored under, each once, in order. */                                         \
  virtual QCoro::Task<QStringList> addMultiple##Many(std::vector<E> records) TAIL;                                 \
  virtual QCoro::Task<::sarvel::ImportStats> addMultiple##Many##WithStats(std::vector<E> records,                 \
                                                                          bool overwriteDuplicates) TAIL;          \
  virtual QCoro::Task<QStringList> deleteMultiple##Many(QString parishId, QStringList ids) TAIL;                   \
  /* The back end's copies: matched as an import, neither audited nor queued, never over an unsent change. */     \
  virtual QCoro::Task<> storeRemote##Many(std::vector<E> records) TAIL;                                            \
  /* The revisions read before a send; the mark flips only the rows still at theirs. */                           \
  virtual QCoro::Task<std::vector<::sarvel::registers::SyncedMark>> syncMarks(QStringList ids) TAIL;               \
  virtual QCoro::Task<int> markSynced(std::vector<::sarvel::registers::SyncedMark> marks) TAIL;

// The page of live records dated strictly before the cursor, newest first,
// of a register that pages its list; and its definition over `source`.
#define SARVEL_LOCAL_SOURCE_PAGE_CALL(E, Many, TAIL)                                                               \
  virtual QCoro::Task<std::vector<E>> fetch##Many##Before(QString parishId, QDateTime before, int limit) TAIL;
#define SARVEL_LOCAL_SOURCE_PAGE_FORWARD(Class, E, Many, source)                                                   \
  QCoro::Task<std::vector<E>> Class::fetch##Many##Before(QString parishId, QDateTime before, int limit) {         \
    return source.before(std::move(parishId), std::move(before), limit);                                          \
  }

// The definitions of those calls in a class that holds a LocalSource<Traits> `source`.
#define SARVEL_LOCAL_SOURCE_FORWARDS(Class, E, One, Many, source)                                                  \
  ::sarvel::platform::state::Stream<std::vector<E>> Class::watch##Many(QString parishId) {                         \
    return source.watch(std::move(parishId));                                                                      \
  }                                                                                                                \
  QCoro::Task<std::optional<E>> Class::get##One##ById(QString id) { return source.find(std::move(id)); }          \
  QCoro::Task<QStringList> Class::getAllActNumbers(QString parishId) { return source.actNumbers(std::move(parishId)); } \
  QCoro::Task<> Class::add##One(E record) { return source.add(std::move(record)); }                               \
  QCoro::Task<> Class::update##One(E record) { return source.update(std::move(record)); }                         \
  QCoro::Task<> Class::delete##One(QString id) { return source.remove(std::move(id)); }                           \
  QCoro::Task<QStringList> Class::addMultiple##Many(std::vector<E> records) {                                     \
    return source.addMany(std::move(records));                                                                     \
  }                                                                                                                \
  QCoro::Task<::sarvel::ImportStats> Class::addMultiple##Many##WithStats(std::vector<E> records,                  \
                                                                         bool overwriteDuplicates) {               \
    return source.importCounted(std::move(records), overwriteDuplicates);                                          \
  }                                                                                                                \
  QCoro::Task<QStringList> Class::deleteMultiple##Many(QString parishId, QStringList ids) {                        \
    return source.removeMany(std::move(parishId), std::move(ids));                                                 \
  }                                                                                                                \
  QCoro::Task<> Class::storeRemote##Many(std::vector<E> records) { return source.receive(std::move(records)); }   \
  QCoro::Task<std::vector<::sarvel::registers::SyncedMark>> Class::syncMarks(QStringList ids) {                    \
    return source.syncMarks(std::move(ids));                                                                       \
  }                                                                                                                \
  QCoro::Task<int> Class::markSynced(std::vector<::sarvel::registers::SyncedMark> marks) {                         \
    return source.markSynced(std::move(marks));                                                                    \
  }

// The calls every register's repository names after its record and list
// (the reads of one record differ and stay the register's own).
#define SARVEL_REPOSITORY_CALLS(E, One, Many, TAIL)                                                                \
  virtual ::sarvel::platform::state::Stream<::sarvel::Result<std::vector<E>>> watch##Many(QString parishId) TAIL;  \
  virtual QCoro::Task<::sarvel::Result<::sarvel::Unit>> add##One(E record) TAIL;                                  \
  virtual QCoro::Task<::sarvel::Result<::sarvel::Unit>> update##One(E record) TAIL;                               \
  virtual QCoro::Task<::sarvel::Result<::sarvel::Unit>> delete##One(QString id) TAIL;                             \
  virtual QCoro::Task<::sarvel::Result<::sarvel::Unit>> addMultiple##Many(std::vector<E> records) TAIL;           \
  virtual QCoro::Task<::sarvel::Result<::sarvel::ImportStats>> addMultiple##Many##WithStats(                      \
      std::vector<E> records, bool overwriteDuplicates) TAIL;                                                      \
  virtual QCoro::Task<::sarvel::Result<::sarvel::Unit>> deleteMultiple##Many(QString parishId, QStringList ids) TAIL; \
  virtual QCoro::Task<::sarvel::Result<QStringList>> getAllActNumbers(QString parishId) TAIL;

// The definitions of the writes and the act numbers over the repository kit
// `kit` (an expression that makes it).
#define SARVEL_REPOSITORY_WRITES(Class, E, One, Many, kit)                                                        \
  QCoro::Task<::sarvel::Result<::sarvel::Unit>> Class::add##One(E record) {                                       \
    return kit.write(std::move(record), false);                                                                    \
  }                                                                                                                \
  QCoro::Task<::sarvel::Result<::sarvel::Unit>> Class::update##One(E record) {                                    \
    return kit.write(std::move(record), true);                                                                     \
  }                                                                                                                \
  QCoro::Task<::sarvel::Result<::sarvel::Unit>> Class::addMultiple##Many(std::vector<E> records) {                \
    return kit.addMany(std::move(records));                                                                        \
  }                                                                                                                \
  QCoro::Task<::sarvel::Result<::sarvel::ImportStats>> Class::addMultiple##Many##WithStats(std::vector<E> records, \
                                                                                           bool overwriteDuplicates) { \
    return kit.import(std::move(records), overwriteDuplicates);                                                   \
  }                                                                                                                \
  QCoro::Task<::sarvel::Result<::sarvel::Unit>> Class::deleteMultiple##Many(QString parishId, QStringList ids) {  \
    return kit.removeMany(std::move(parishId), std::move(ids));                                                    \
  }                                                                                                                \
  QCoro::Task<::sarvel::Result<QStringList>> Class::getAllActNumbers(QString parishId) {                          \
    return kit.actNumbers(std::move(parishId));                                                                    \
  }

// The deletion over the kit; the watch and the deletion, where the register
// has no rule of its own for them.
#define SARVEL_REPOSITORY_DELETE(Class, One, kit)                                                                  \
  QCoro::Task<::sarvel::Result<::sarvel::Unit>> Class::delete##One(QString id) { return kit.remove(std::move(id)); }
#define SARVEL_REPOSITORY_WATCH_AND_DELETE(Class, E, One, Many, kit)                                              \
  ::sarvel::platform::state::Stream<::sarvel::Result<std::vector<E>>> Class::watch##Many(QString parishId) {      \
    return kit.watch(std::move(parishId));                                                                         \
  }                                                                                                                \
  SARVEL_REPOSITORY_DELETE(Class, One, kit)

// The read of one record over the kit: a failure when there is none.
#define SARVEL_REPOSITORY_GET(Class, E, One, kit)                                                                  \
  QCoro::Task<::sarvel::Result<E>> Class::get##One(QString id) { return kit.get(std::move(id)); }

// The constructor of a repository declared with SARVEL_REPOSITORY_CLASS.
#define SARVEL_REPOSITORY_CONSTRUCTOR(Class, Local, Remote)                                                        \
  Class::Class(std::shared_ptr<Local> local, std::shared_ptr<Remote> remote)                                       \
      : local_(std::move(local)), remote_(std::move(remote)) {}

// A repository facade over the kit Kit whose table of calls the function
// `calls` gives: its constructor from the data sources (members local_ and
// remote_), its named calls and the read of one record (a failure when there
// is none).
#define SARVEL_REPOSITORY_OVER_KIT(Class, Kit, calls, Local, Remote, E, One, Many)                                 \
  SARVEL_REPOSITORY_CONSTRUCTOR(Class, Local, Remote)                                                              \
  SARVEL_REPOSITORY_WATCH_AND_DELETE(Class, E, One, Many, Kit(calls(), local_, remote_))                            \
  SARVEL_REPOSITORY_WRITES(Class, E, One, Many, Kit(calls(), local_, remote_))                                      \
  SARVEL_REPOSITORY_GET(Class, E, One, Kit(calls(), local_, remote_))

// The repository kit's calls of a local data source declared with SARVEL_LOCAL_SOURCE_CALLS.
#define SARVEL_REPOSITORY_LOCAL_CALLS(c, Local, One, Many)                                                         \
  c.find = &Local::get##One##ById;                                                                                 \
  c.watch = &Local::watch##Many;                                                                                   \
  c.add = &Local::add##One;                                                                                        \
  c.update = &Local::update##One;                                                                                  \
  c.remove = &Local::delete##One;                                                                                  \
  c.removeMany = &Local::deleteMultiple##Many;                                                                     \
  c.addMany = &Local::addMultiple##Many;                                                                           \
  c.importCounted = &Local::addMultiple##Many##WithStats;                                                          \
  c.actNumbers = &Local::getAllActNumbers;

// The live feed of a repository kit Kit: the back end's fetch and stream of
// the list, stored through the local storeRemote call; tag and noun name its log lines.
#define SARVEL_REPOSITORY_FEED(Kit, Local, Remote, Many, tag, noun)                                                \
  Kit::feedHooks(tag, noun, &Remote::fetch##Many, &Remote::watch##Many, &Local::storeRemote##Many)

// The back-end calls every register's data source has: the parish's live
// records, at once and (the watch) whole again after every change on the back end.
#define SARVEL_REMOTE_READ_CALLS(E, Many, TAIL)                                                                    \
  virtual QCoro::Task<std::vector<E>> fetch##Many(QString parishId) TAIL;                                          \
  virtual ::sarvel::platform::state::Stream<std::vector<E>> watch##Many(QString parishId) TAIL;
// The batch upsert of a back end that takes a batch whole or fails, and the
// deletion of many records.
#define SARVEL_REMOTE_BATCH_CALLS(E, Many, TAIL)                                                                   \
  virtual QCoro::Task<> addMultiple##Many(std::vector<E> records) TAIL;                                            \
  virtual QCoro::Task<> deleteMultiple##Many(QStringList ids, QList<qint64> revisions) TAIL;
// The deletion of a back end that names the record's parish with it.
#define SARVEL_REMOTE_DELETE_IN_PARISH_CALL(One, TAIL)                                                             \
  virtual QCoro::Task<> delete##One(QString id, QString parishId, qint64 revision) TAIL;

// The back-end calls of a register whose every step fails as a
// ServerException of its own text (registers::RegisterRemoteCalls): the
// batch upsert gives the ids that did not reach the back end whole.
#define SARVEL_REMOTE_SOURCE_CALLS(E, One, Many, TAIL)                                                             \
  SARVEL_REMOTE_READ_CALLS(E, Many, TAIL)                                                                          \
  virtual QCoro::Task<> add##One(E record) TAIL;                                                                   \
  virtual QCoro::Task<> upsert##One(E record) TAIL;                                                                \
  virtual QCoro::Task<> delete##One(QString id, qint64 revision) TAIL;                                             \
  virtual QCoro::Task<QStringList> addMultiple##Many(std::vector<E> records) TAIL;                                 \
  virtual QCoro::Task<> deleteMultiple##Many(QStringList ids, QList<qint64> revisions) TAIL;

// The back-end calls of a register whose back end logs each step
// (registers::RemoteTexts::lines): the reads, the add and the update of one
// record, the deletion that names its parish and the batch calls.
#define SARVEL_REMOTE_STEP_CALLS(E, One, Many, TAIL)                                                               \
  SARVEL_REMOTE_READ_CALLS(E, Many, TAIL)                                                                          \
  virtual QCoro::Task<> add##One(E record) TAIL;                                                                   \
  virtual QCoro::Task<> update##One(E record) TAIL;                                                                \
  SARVEL_REMOTE_DELETE_IN_PARISH_CALL(One, TAIL)                                                                   \
  SARVEL_REMOTE_BATCH_CALLS(E, Many, TAIL)

// The fetch and the watch over a RegisterRemoteCalls `remote`.
#define SARVEL_REMOTE_FETCH_FORWARD(Class, E, Many, remote)                                                        \
  QCoro::Task<std::vector<E>> Class::fetch##Many(QString parishId) { return remote.fetch(std::move(parishId)); }
#define SARVEL_REMOTE_WATCH_FORWARD(Class, E, Many, remote)                                                        \
  ::sarvel::platform::state::Stream<std::vector<E>> Class::watch##Many(QString parishId) {                         \
    return remote.watch(std::move(parishId));                                                                      \
  }

// The definitions of SARVEL_REMOTE_SOURCE_CALLS over a RegisterRemoteCalls `remote`, but for the watch.
#define SARVEL_REMOTE_SOURCE_FORWARDS(Class, E, One, Many, remote)                                                 \
  SARVEL_REMOTE_FETCH_FORWARD(Class, E, Many, remote)                                                              \
  QCoro::Task<> Class::add##One(E record) { return remote.add(std::move(record)); }                               \
  QCoro::Task<> Class::upsert##One(E record) { return remote.update(std::move(record)); }                         \
  QCoro::Task<> Class::delete##One(QString id, qint64 revision) { return remote.remove(std::move(id), revision); } \
  QCoro::Task<QStringList> Class::addMultiple##Many(std::vector<E> records) {                                      \
    return remote.upsertMany(std::move(records));                                                                  \
  }                                                                                                                \
  QCoro::Task<> Class::deleteMultiple##Many(QStringList ids, QList<qint64> revisions) {                            \
    return remote.removeMany(std::move(ids), std::move(revisions));                                                \
  }

// The definitions of SARVEL_REMOTE_STEP_CALLS over a RegisterRemoteCalls
// `remote`, but for the add (its lines of the register's own go with it). A
// batch reaches the back end whole, else it fails.
#define SARVEL_REMOTE_STEP_FORWARDS(Class, E, One, Many, remote)                                                   \
  SARVEL_REMOTE_FETCH_FORWARD(Class, E, Many, remote)                                                              \
  SARVEL_REMOTE_WATCH_FORWARD(Class, E, Many, remote)                                                              \
  QCoro::Task<> Class::update##One(E record) { return remote.update(std::move(record)); }                         \
  QCoro::Task<> Class::delete##One(QString id, QString parishId, qint64 revision) {                                \
    return remote.remove(std::move(id), revision, std::move(parishId));                                            \
  }                                                                                                                \
  QCoro::Task<> Class::addMultiple##Many(std::vector<E> records) {                                                 \
    auto sending = remote.upsertMany(std::move(records));                                                          \
    co_await sending;                                                                                              \
  }                                                                                                                \
  QCoro::Task<> Class::deleteMultiple##Many(QStringList ids, QList<qint64> revisions) {                            \
    return remote.removeMany(std::move(ids), std::move(revisions));                                                \
  }

// The repository kit's back-end calls of a data source declared with
// SARVEL_REMOTE_SOURCE_CALLS: a single write goes up alone, what an import
// stored as one batch.
#define SARVEL_REPOSITORY_REMOTE_CALLS(c, Remote, E, One, Many)                                                    \
  c.send = &::sarvel::registers::sendAloneOrBatched<Remote, E, &Remote::add##One, &Remote::addMultiple##Many>;     \
  c.removeRemote = &Remote::delete##One;                                                                           \
  c.removeManyRemote = &Remote::deleteMultiple##Many;

// The calls of a register's CSV file (static, in its CSV data source), named
// after its record E: the export text `build`, the save `exporting`, the
// import `importing`.
#define SARVEL_CSV_FILE_EXPORT_CALLS(E, build, exporting)                                                          \
  /* The columns in file order, and those an imported file must have. */                                          \
  static const QStringList &headers();                                                                             \
  static const QStringList &requiredHeaders();                                                                     \
  static QString build(const std::vector<E> &records);                                                             \
  /* The written path, or "" when the save dialog was cancelled. */                                               \
  static QCoro::Task<QString> exporting(std::vector<E> records, std::optional<QString> label);                     \
  /* The header row and the rows of the fields' samples. */                                                      \
  static QString generateEmptyTemplate();
// Maps another header row onto the template first; a required column that
// cannot be found is an error. A row that does not read (a date that does
// not read, a value its form would refuse) is skipped and logged, and every
// import's summary lists it: `rowErrors`, when given, receives one line per
// row ("Wiersz 3: ...").
#define SARVEL_CSV_FILE_IMPORT_CALLS(E, importing) SARVEL_CSV_FILE_IMPORT_CALLS_LISTING_ROWS(E, importing)
#define SARVEL_CSV_FILE_IMPORT_CALLS_LISTING_ROWS(E, importing)                                                    \
  static QCoro::Task<std::vector<E>> importing(QString parishId, QString text,                                     \
                                               std::shared_ptr<QStringList> rowErrors = {});                      \
  static std::vector<E> parseCsvString(const QString &text, const QString &parishId, QStringList *rowErrors = nullptr);
#define SARVEL_CSV_FILE_CALLS(E, build, exporting, importing)                                                      \
  SARVEL_CSV_FILE_EXPORT_CALLS(E, build, exporting)                                                                \
  SARVEL_CSV_FILE_IMPORT_CALLS(E, importing)

// Their definitions over a registers::RegisterCsvFile<E> `file` (an expression that gives it).
#define SARVEL_CSV_FILE_EXPORT_FORWARDS(Class, E, build, exporting, file)                                          \
  const QStringList &Class::headers() { return file.headers(); }                                                   \
  const QStringList &Class::requiredHeaders() { return file.required(); }                                          \
  QString Class::build(const std::vector<E> &records) { return file.text(records); }                              \
  QCoro::Task<QString> Class::exporting(std::vector<E> records, std::optional<QString> label) {                    \
    return file.save(records, std::move(label));                                                                   \
  }                                                                                                                \
  QString Class::generateEmptyTemplate() { return file.emptyTemplate(); }
#define SARVEL_CSV_FILE_FORWARDS(Class, E, build, exporting, importing, file)                                      \
  SARVEL_CSV_FILE_FORWARDS_LISTING_ROWS(Class, E, build, exporting, importing, file)
#define SARVEL_CSV_FILE_FORWARDS_LISTING_ROWS(Class, E, build, exporting, importing, file)                         \
  SARVEL_CSV_FILE_EXPORT_FORWARDS(Class, E, build, exporting, file)                                                \
  QCoro::Task<std::vector<E>> Class::importing(QString parishId, QString text,                                    \
                                              std::shared_ptr<QStringList> rowErrors) {                           \
    co_return file.import(std::move(text), parishId, rowErrors.get());                                             \
  }                                                                                                                \
  std::vector<E> Class::parseCsvString(const QString &text, const QString &parishId, QStringList *rowErrors) {     \
    return file.parse(text, parishId, rowErrors);                                                                  \
  }

// The use cases named after the record (One) and its list (Many), declared in
// the header of the repository interface: each the repository's call of that
// name, its result unchanged.
#define SARVEL_WRITE_USECASES(Repository, E, One)                                                                  \
  using Add##One = ::sarvel::RepositoryCall<Repository, ::sarvel::Unit, E, &Repository::add##One>;                \
  using Update##One = ::sarvel::RepositoryCall<Repository, ::sarvel::Unit, E, &Repository::update##One>;
#define SARVEL_IMPORT_USECASES(Repository, E, Many)                                                                \
  using AddMultiple##Many =                                                                                        \
      ::sarvel::RepositoryCall<Repository, ::sarvel::Unit, std::vector<E>, &Repository::addMultiple##Many>;       \
  using AddMultiple##Many##WithStats =                                                                             \
      ::sarvel::ImportWithStatsCall<Repository, E, &Repository::addMultiple##Many##WithStats>;

// The facade classes themselves, where a register's facade has nothing but
// the kit's named calls and its own declarations (the variadic tail, which
// may be empty). An interface: the declarations with a virtual destructor.
#define SARVEL_INTERFACE(Class, ...)                                                                               \
  class Class {                                                                                                    \
   public:                                                                                                         \
    virtual ~Class() = default;                                                                                    \
    __VA_ARGS__                                                                                                    \
  };

// A local data source's interface: the calls named after the record, then the
// register's own declarations (the tail).
#define SARVEL_LOCAL_SOURCE_INTERFACE(Class, E, One, Many, ...)                                                   \
  SARVEL_INTERFACE(Class, SARVEL_LOCAL_SOURCE_CALLS(E, One, Many, = 0) __VA_ARGS__)

// A repository's interface (its calls, then the register's own) and its use
// cases of many records; SARVEL_WRITE_USECASES adds those of one.
#define SARVEL_REPOSITORY_INTERFACE(Class, E, One, Many, ...)                                                     \
  SARVEL_INTERFACE(Class, SARVEL_REPOSITORY_CALLS(E, One, Many, = 0) __VA_ARGS__)                                  \
  SARVEL_IMPORT_USECASES(Class, E, Many)

// A register's CSV data source: its file's calls, then its own declarations.
#define SARVEL_CSV_FILE_CLASS(Class, E, build, exporting, importing, ...)                                          \
  class Class {                                                                                                    \
   public:                                                                                                         \
    SARVEL_CSV_FILE_CALLS(E, build, exporting, importing)                                                          \
    __VA_ARGS__                                                                                                    \
  };
#define SARVEL_CSV_FILE_CLASS_LISTING_ROWS(Class, E, build, exporting, importing, ...)                             \
  class Class {                                                                                                    \
   public:                                                                                                         \
    SARVEL_CSV_FILE_EXPORT_CALLS(E, build, exporting)                                                              \
    SARVEL_CSV_FILE_IMPORT_CALLS_LISTING_ROWS(E, importing)                                                        \
    __VA_ARGS__                                                                                                    \
  };

// A local data source over a registers::LocalSource<Register> (register_fwd.h
// names it); without a queue the bulk imports run directly on the database.
#define SARVEL_LOCAL_SOURCE_CLASS(Class, Base, Register, E, One, Many, ...)                                       \
  class Class : public Base {                                                                                      \
   public:                                                                                                         \
    explicit Class(std::shared_ptr<::sarvel::data::local::AppDatabase> database,                                  \
                   std::shared_ptr<::sarvel::data::local::DatabaseRequestQueue> queue = {});                      \
    /* Records get their ids from the caller: an id generator is not used. */                                     \
    Class(std::shared_ptr<::sarvel::data::local::AppDatabase> database,                                           \
          std::shared_ptr<::sarvel::data::local::DatabaseRequestQueue> queue, ::sarvel::UuidGenerator)             \
        : Class(std::move(database), std::move(queue)) {}                                                          \
    ~Class() override;                                                                                             \
    SARVEL_LOCAL_SOURCE_CALLS(E, One, Many, override)                                                              \
    __VA_ARGS__                                                                                                    \
                                                                                                                   \
   private:                                                                                                        \
    std::unique_ptr<::sarvel::registers::LocalSource<Register>> source_;                                          \
  };

// Its constructor (the tail: the LocalSourceRules, when the register has
// rules of its own), destructor and named calls; core/registers/register_local_source.h.
#define SARVEL_LOCAL_SOURCE_DEFINITIONS(Class, Register, E, One, Many, ...)                                        \
  Class::Class(std::shared_ptr<::sarvel::data::local::AppDatabase> database,                                      \
               std::shared_ptr<::sarvel::data::local::DatabaseRequestQueue> queue)                                \
      : source_(std::make_unique<::sarvel::registers::LocalSource<Register>>(                                     \
            std::move(database), std::move(queue) __VA_OPT__(, ) __VA_ARGS__)) {}                                  \
  Class::~Class() = default;                                                                                       \
  SARVEL_LOCAL_SOURCE_FORWARDS(Class, E, One, Many, (*source_))

// A back-end data source over registers::RegisterRemoteCalls<Traits>
// (core/registers/register_remote_calls.h) with the calls CALLS (declared
// "override"), then its own declarations.
#define SARVEL_REMOTE_CALLS_CLASS(Class, Base, Traits, CALLS, ...)                                                 \
  class Class : public Base {                                                                                      \
   public:                                                                                                         \
    Class(std::shared_ptr<::sarvel::PostgrestApi> api, ::sarvel::platform::backend::SupabaseClient *client,       \
          std::shared_ptr<::sarvel::DeviceIdService> deviceIds);                                                   \
    CALLS                                                                                                          \
    __VA_ARGS__                                                                                                    \
                                                                                                                   \
   private:                                                                                                        \
    /* Coroutines hold a copy, never the data source itself. */                                                  \
    ::sarvel::registers::RegisterRemoteCalls<Traits> remote_;                                                      \
  };
// The same with SARVEL_REMOTE_SOURCE_CALLS; the watch is the register's own.
#define SARVEL_REMOTE_SOURCE_CLASS(Class, Base, Traits, E, One, Many, ...)                                        \
  SARVEL_REMOTE_CALLS_CLASS(Class, Base, Traits, SARVEL_REMOTE_SOURCE_CALLS(E, One, Many, override), __VA_ARGS__)

// The constructor of a back-end data source whose kit member remote_ (a
// RegisterRemote or RegisterRemoteCalls) is made of the REST layer, the
// client and the device ids.
#define SARVEL_REMOTE_SOURCE_CONSTRUCTOR(Class)                                                                    \
  Class::Class(std::shared_ptr<::sarvel::PostgrestApi> api, ::sarvel::platform::backend::SupabaseClient *client,  \
               std::shared_ptr<::sarvel::DeviceIdService> deviceIds)                                               \
      : remote_(std::move(api), client, std::move(deviceIds)) {}
#define SARVEL_REMOTE_SOURCE_DEFINITIONS(Class, E, One, Many)                                                      \
  SARVEL_REMOTE_SOURCE_CONSTRUCTOR(Class)                                                                          \
  SARVEL_REMOTE_SOURCE_FORWARDS(Class, E, One, Many, remote_)

// A repository over its two data sources, held as local_ and remote_
// (SARVEL_REPOSITORY_OVER_KIT defines the constructor and the named calls).
#define SARVEL_REPOSITORY_CLASS(Class, Base, Local, Remote, E, One, Many, ...)                                    \
  class Local;                                                                                                     \
  class Remote;                                                                                                    \
  class Class : public Base {                                                                                      \
   public:                                                                                                         \
    Class(std::shared_ptr<Local> local, std::shared_ptr<Remote> remote);                                           \
    SARVEL_REPOSITORY_CALLS(E, One, Many, override)                                                                \
    __VA_ARGS__                                                                                                    \
                                                                                                                   \
   private:                                                                                                        \
    std::shared_ptr<Local> local_;                                                                                 \
    std::shared_ptr<Remote> remote_;                                                                               \
  };
