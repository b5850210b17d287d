#include "core/registers/register_store.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QUuid>

#include "core/data/mixins/local_data_source_mixins.h"
#include "core/error/database_error_handler.h"
#include "core/error/exceptions.h"
#include "core/registers/register_local_store.h"
#include "core/utils/iso8601_text.h"
#include "core/utils/json_line.h"
#include "data/local/act_number_indexes.h"
#include "data/local/app_database.h"
#include "data/local/database_request_queue.h"
#include "data/local/tables/audit_logs_table.h"
#include "core/sync/act_number_clash.h"
#include "core/sync/local_record_marks.h"
#include "core/sync/outbox_writer.h"
#include "platform/sql/codec.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/sql/sql_error.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel::registers {

namespace sql = platform::sql;
using platform::system::printLine;

// Named, not anonymous: the unity build merges translation units.
namespace register_store_detail {

// Statements of one import batch; keeps each IN list well under SQLite's limit.
constexpr std::size_t kImportBatch = 500;
// The log lines an import or a delivery prints one by one; the rest are counted.
constexpr std::size_t kImportLogLines = 20;
// The audit rows an import writes with one statement.
constexpr std::size_t kAuditRowsPerStatement = 50;

struct StoredKeys {
  QString id;
  QString parishId;
  QString actNumber;
  bool isDeleted = false;
  bool isSynced = false;
};

// A parish and an act number, held as the record's own strings: three look-ups a
// record, and none of them makes a string.
struct ActKey {
  QString parishId;
  QString actNumber;
  friend bool operator==(const ActKey &a, const ActKey &b) {
    return a.actNumber == b.actNumber && a.parishId == b.parishId;
  }
};
size_t qHash(const ActKey &k, size_t seed = 0) { return qHashMulti(seed, k.parishId, k.actNumber); }

ActKey actKey(const QString &parishId, const QString &actNumber) { return ActKey{parishId, actNumber}; }

// A look-up that names its index (INDEXED BY); in a file whose index the
// engine refused when it was made, the same look-up without the name.
sql::QueryResult selectNamingIndex(sql::Connection &c, const QString &text, const std::vector<sql::SqlValue> &args) {
  try {
    return c.select(text, args);
  } catch (const sql::SqlError &e) {
    if (!e.message().startsWith(QLatin1String("no such index"))) throw;
  }
  static const QRegularExpression named(QStringLiteral("INDEXED BY \\w+ "));
  return c.select(QString(text).remove(named), args);
}

QString placeholders(std::size_t n) {
  QString out;
  out.reserve(int(n) * 3);
  for (std::size_t i = 0; i < n; ++i) out += i ? QStringLiteral(", ?") : QStringLiteral("?");
  return out;
}

StoredKeys keysOf(const sql::ResultRow &row) {
  return StoredKeys{row.at(0).text(), row.at(1).text(), row.at(2).isText() ? row.at(2).text() : QString(),
                    row.at(3).integer() != 0, row.at(4).integer() != 0};
}

// The lines of one import: the first few made and kept, the rest only
// counted, so a delivery of the parish's whole book formats no line per record.
class ImportLines {
 public:
  template <typename Make>
  void add(Make make) {
    if (kept_.size() < kImportLogLines)
      kept_.push_back(make());
    else
      ++notKept_;
  }
  void clear() {
    kept_.clear();
    notKept_ = 0;
  }
  const std::vector<QString> &kept() const { return kept_; }
  std::size_t notKept() const { return notKept_; }

 private:
  std::vector<QString> kept_;
  std::size_t notKept_ = 0;
};

QString actNumberAuditJson(const QString &actNumber) { return flatJsonLine({{"actNumber", actNumber}}); }

QString importLogLine(const char *kind, const QString &table, const QString &idKey, const QString &id,
                      const QString &parishId, const QString &actNumber) {
  const QByteArray key = idKey.toUtf8();
  return flatJsonLine({{kind, table}, {key.constData(), id}, {"parishId", parishId}, {"actNumber", actNumber}});
}

// Who the audit rows of a change name, read before the worker runs.
struct AuditUser {
  QString id = QStringLiteral("unknown");
  std::optional<QString> email;
};

AuditUser currentAuditUser() {
  AuditUser user;
  try {
    if (auto session = currentSessionAuditUser()) {
      user.id = session->id;
      user.email = session->email;
    }
  } catch (...) {
    user.id = QStringLiteral("local-user");
  }
  return user;
}

// The import of one call, run on the worker inside the transaction.
class ImportJob {
 public:
  ImportJob(const RegisterDescription &d, const sql::Table &table, const sql::Table &audit, ImportMode mode,
            AuditUser user, RegisterStore::ColumnsOf columnsOf)
      : d_(d), table_(table), audit_(audit), mode_(mode), user_(std::move(user)), columnsOf_(std::move(columnsOf)) {
    // A kind without act numbers reads an empty one, or its import's match column.
    match_ = d_.actNumberColumn.isEmpty() ? d_.importMatchColumn : d_.actNumberColumn;
    const QString act = match_.isEmpty() ? QStringLiteral("''") : match_;
    keysSql_ = QStringLiteral("SELECT id, parish_id, %1, is_deleted, is_synced FROM %2 ").arg(act, d_.table);
    QStringList cols = d_.localColumns(mode == ImportMode::Received ? InBackendRow : InImport);
    cols.removeAll(QStringLiteral("id"));
    cols.removeAll(QStringLiteral("parish_id"));
    overwritten_ = QSet<QString>(cols.begin(), cols.end());
    if (!received() && !d_.importOverwrites.isEmpty())
      overwritten_ = QSet<QString>(d_.importOverwrites.begin(), d_.importOverwrites.end());
    flagsClashes_ = received() && !act.isEmpty() && table_.info().column(QLatin1String(sync::kActNumberClashColumn));
    for (const auto &column : table_.info().columns())
      if (column.clientDefault == sql::ClientDefault::NowUtc) nowColumns_.push_back(column.sqlName);
    if (const auto *revision = table_.info().column(QStringLiteral("revision"))) {
      bool plain = false;
      const qint64 value = revision->sqlDefault.toLongLong(&plain);
      if (plain) defaultRevision_ = value;
    }
  }

  void run(sql::Connection &c, std::vector<RecordRow> &rows, ImportOutcome &out) {
    // Nothing held from a run that failed.
    audits_.clear();
    out.storedIds.assign(rows.size(), QString());
    out.storedRevisions.assign(rows.size(), std::nullopt);
    // A counted import tells what became of each record; every one is set below.
    if (counting()) out.stats.records.assign(rows.size(), ImportedRecord{});
    // Every record of the call is remembered: no regrowth of the look-ups on the way.
    byId_.reserve(qsizetype(rows.size()));
    byAct_.reserve(qsizetype(rows.size()));
    for (std::size_t start = 0; start < rows.size(); start += kImportBatch) {
      const std::size_t end = std::min(rows.size(), start + kImportBatch);
      lookUpIds(c, rows, start, end);
      if (received()) lookUpVersions(c, rows, start, end);
      for (std::size_t i = start; i < end; ++i) ownId(rows[i]);
      lookUpActNumbers(c, rows, start, end);
      // One time for the rows and audit entries of a batch.
      now_ = sql::SqlValue(platform::system::nowUtc().toUTC());
      for (std::size_t i = start; i < end; ++i) {
        if (counting()) {
          try {
            handle(c, rows[i], out, i);
          } catch (...) {
            lines.add([&] { return QStringLiteral("smartImportBatchWithStats item error: ") +
                            describeError(std::current_exception()); });
            ++out.stats.errors;
            out.storedIds[i].clear();
            out.storedRevisions[i].reset();
            out.stats.records[i] = ImportedRecord{ImportedRecord::Outcome::failed, QString(), rows[i].actNumber};
          }
        } else {
          handle(c, rows[i], out, i);
        }
        // Columns made here are not kept once written.
        if (columnsOf_) rows[i].columns = sql::ColumnMap();
      }
    }
    flushAudits(c);
  }

  ImportLines lines;
  const QString &table() const { return d_.table; }

 private:
  bool counting() const {
    return mode_ == ImportMode::CountSkipDuplicates || mode_ == ImportMode::CountOverwriteDuplicates;
  }
  bool overwrites() const { return mode_ != ImportMode::CountSkipDuplicates; }
  bool received() const { return mode_ == ImportMode::Received; }
  // A record met by its act number: only where the kind has them.
  bool numbered(const RecordRow &row) const { return !row.actNumber.isEmpty() && !match_.isEmpty(); }
  // Only an act number is audited; another match value is the record's own data.
  std::optional<QString> auditedNumber(const QString &number) const {
    if (d_.actNumberColumn.isEmpty()) return std::nullopt;
    return actNumberAuditJson(number);
  }

  void remember(const StoredKeys &k) {
    byId_[k.id] = k;
    if (k.actNumber.isEmpty()) return;
    const ActKey key = actKey(k.parishId, k.actNumber);
    auto it = byAct_.find(key);
    // A match column without a unique index can hold a value twice: which
    // record a file's one meant is then unknown.
    if (d_.actNumberColumn.isEmpty() && it != byAct_.end() && it->id != k.id && !it->isDeleted && !k.isDeleted)
      ambiguous_.insert(key);
    // A live record wins over a deleted one of the same number.
    if (it == byAct_.end()) byAct_.insert(key, k);
    else if (it->id == k.id || (it->isDeleted && !k.isDeleted)) *it = k;
  }
  void forget(const StoredKeys &k) {
    if (k.actNumber.isEmpty()) return;
    auto it = byAct_.find(actKey(k.parishId, k.actNumber));
    if (it != byAct_.end() && it->id == k.id) byAct_.erase(it);
  }

  void lookUpIds(sql::Connection &c, const std::vector<RecordRow> &rows, std::size_t start, std::size_t end) {
    std::vector<sql::SqlValue> args;
    for (std::size_t i = start; i < end; ++i)
      if (!byId_.contains(rows[i].id)) args.emplace_back(rows[i].id);
    if (args.empty()) return;
    const auto found =
        c.select(keysSql_ + QStringLiteral("WHERE id IN (") + placeholders(args.size()) + QLatin1Char(')'), args);
    for (int r = 0; r < found.rowCount(); ++r) remember(keysOf(found.row(r)));
  }

  // The revision and change time of the stored rows that copies meet by id.
  void lookUpVersions(sql::Connection &c, const std::vector<RecordRow> &rows, std::size_t start, std::size_t end) {
    std::vector<sql::SqlValue> args;
    for (std::size_t i = start; i < end; ++i) args.emplace_back(rows[i].id);
    if (args.empty()) return;
    const auto found = c.select(QStringLiteral("SELECT id, revision, updated_at FROM %1 WHERE id IN (").arg(d_.table) +
                                    placeholders(args.size()) + QLatin1Char(')'),
                                args);
    for (int r = 0; r < found.rowCount(); ++r) {
      const auto row = found.row(r);
      versions_.insert(row.at(0).text(), StoredVersion{row.at(1).isInteger() ? row.at(1).integer() : 0,
                                                       row.at(2).isInteger() ? row.at(2).integer() : qint64(0)});
    }
    // A record with no row here may still have a change waiting in the outbox.
    std::vector<sql::SqlValue> missing{d_.table};
    for (std::size_t i = start; i < end; ++i)
      if (!versions_.contains(rows[i].id)) missing.emplace_back(rows[i].id);
    if (missing.size() == 1) return;
    const auto queued = c.select(QStringLiteral("SELECT record_id, payload_json FROM sync_outbox WHERE table_name = ? "
                                                "AND status IN ('queued', 'error') AND record_id IN (") +
                                     placeholders(missing.size() - 1) + QLatin1Char(')'),
                                 missing);
    for (int r = 0; r < queued.rowCount(); ++r) {
      const auto row = queued.row(r);
      qint64 revision = 0;
      try {
        const Json payload = json::parse(row.at(1).isText() ? row.at(1).text().toUtf8() : QByteArray("{}"));
        const auto it = payload.is_object() ? payload.find("revision") : payload.end();
        if (it != payload.end() && it->is_number_integer()) revision = it->get<qint64>();
      } catch (...) {
      }
      pending_.insert(row.at(0).text(), revision);
    }
  }

  bool staleCopy(const RecordRow &row, const std::optional<StoredKeys> &stored) const {
    const auto *revisionCell = row.columns.find(QStringLiteral("revision"));
    const auto *timeCell = row.columns.find(QStringLiteral("updated_at"));
    const std::optional<qint64> copyRevision =
        revisionCell && revisionCell->isInteger() ? std::optional<qint64>(revisionCell->integer()) : std::nullopt;
    const std::optional<qint64> copyTime =
        timeCell && timeCell->isInteger() ? std::optional<qint64>(timeCell->integer()) : std::nullopt;
    std::optional<StoredVersion> version;
    // A change still to be delivered outranks every copy up to its revision.
    if (const auto queued = pending_.constFind(row.id); !stored && queued != pending_.constEnd())
      return !copyRevision || *copyRevision <= queued.value();
    if (stored) {
      const auto it = versions_.constFind(stored->id);
      // Met by its act number under another id: the other rules decide.
      if (it == versions_.constEnd()) return false;
      version = it.value();
    }
    return staleReceivedCopy(d_.table, row.id, copyRevision, copyTime, version);
  }

  void lookUpActNumbers(sql::Connection &c, const std::vector<RecordRow> &rows, std::size_t start, std::size_t end) {
    QHash<QString, QSet<QString>> byParish;
    for (std::size_t i = start; i < end; ++i)
      if (numbered(rows[i]) && !byAct_.contains(actKey(rows[i].parishId, rows[i].actNumber)))
        byParish[rows[i].parishId].insert(rows[i].actNumber);
    for (auto it = byParish.cbegin(); it != byParish.cend(); ++it) {
      std::vector<sql::SqlValue> numbers;
      for (const auto &n : it.value()) numbers.emplace_back(n);
      std::vector<sql::SqlValue> args{it.key()};
      args.insert(args.end(), numbers.begin(), numbers.end());
      args.emplace_back(it.key());
      args.insert(args.end(), numbers.begin(), numbers.end());
      const auto found = selectNamingIndex(c, RegisterStore::actNumberLookupSql(d_, match_, numbers.size()), args);
      for (int r = 0; r < found.rowCount(); ++r) remember(keysOf(found.row(r)));
    }
  }

  // Ids from a file are kept only in UUID form and only within the importing
  // parish; any other id gets a fresh one, so an import never overwrites a
  // record of another parish. A copy from the back end keeps the back end's
  // id: a fresh one would store it again at every delivery.
  void ownId(RecordRow &row) {
    if (received()) return;
    if (!QUuid::fromString(row.id).isNull()) {
      auto it = byId_.find(row.id);
      if (it == byId_.end() || it->parishId == row.parishId) return;
    }
    row.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!row.columns.empty()) row.columns.set(QStringLiteral("id"), row.id);
  }

  // The record's columns, made now when the caller left them to the job.
  const RecordRow &withColumns(RecordRow &row, std::size_t i) {
    if (row.columns.empty() && columnsOf_) {
      row.columns = columnsOf_(i);
      row.columns.set(QStringLiteral("id"), row.id);
    }
    return row;
  }

  // One insert of a map whose names repeat row after row: its text is made
  // once per set of names, its values moved into the reused argument list.
  struct CachedInsert {
    QStringList names;
    QString sql;
    std::vector<sql::SqlValue> args;
  };
  static void executeInsert(sql::Connection &c, const sql::Table &table, sql::ColumnMap columns, CachedInsert &cache) {
    bool same = qsizetype(columns.size()) == cache.names.size() && !cache.sql.isEmpty();
    if (same) {
      qsizetype k = 0;
      for (const auto &[name, value] : columns)
        // Names come from one schema row after row: mostly the very same characters.
        if (value.isExpression() || !sql::ColumnMap::sameName(name, cache.names[k++])) {
          same = false;
          break;
        }
    }
    if (!same) {
      const auto s = table.insertStatement(columns, 0);
      cache.names.clear();
      for (const auto &[name, value] : columns) cache.names << name;
      // Statements with expressions are not reused.
      bool plain = true;
      for (const auto &[name, value] : columns) plain = plain && !value.isExpression();
      cache.sql = plain ? s.sql : QString();
      c.execute(s.sql, s.args);
      return;
    }
    // The map's values are bound where they stand.
    c.execute(cache.sql, columns);
  }

  // A file's record meets a stored one by id, else by act number; a copy
  // received from the back end by id only: another device's record of the
  // same number is another record, never an overwrite of this one.
  std::optional<StoredKeys> existing(const RecordRow &row) const {
    if (auto it = byId_.find(row.id); it != byId_.end()) return *it;
    if (!numbered(row) || received()) return std::nullopt;
    const ActKey key = actKey(row.parishId, row.actNumber);
    if (ambiguous_.contains(key))
      throw CacheException(QStringLiteral("Two stored records of the parish in %1 have %2 ").arg(d_.table, match_) +
                           row.actNumber);
    if (auto it = byAct_.find(key); it != byAct_.end()) return *it;
    return std::nullopt;
  }

  std::optional<StoredKeys> refind(sql::Connection &c, const RecordRow &row) {
    auto found = c.select(keysSql_ + QStringLiteral("WHERE id = ? LIMIT 1"), {row.id});
    if (found.empty() && numbered(row) && !received())
      found = c.select(keysSql_ + QStringLiteral("WHERE parish_id = ? AND %1 = ? ORDER BY is_deleted LIMIT 1")
                                      .arg(match_),
                       {row.parishId, row.actNumber});
    if (found.empty()) return std::nullopt;
    const StoredKeys k = keysOf(found.row(0));
    remember(k);
    return k;
  }

  // What an insert makes of a map of these names: the entries it keeps and
  // the table's time columns it adds. A file's rows all come with the same
  // names, so this is decided once for them.
  struct InsertShape {
    bool known = false;
    std::vector<QString> names;
    std::vector<char> kept;
    std::vector<QString> stamped;
  };
  const InsertShape &insertShape(const sql::ColumnMap &columns) {
    if (insertShape_.known && columns.hasNames(insertShape_.names)) return insertShape_;
    InsertShape shape;
    shape.known = true;
    QSet<QString> written;
    for (const auto &[name, value] : columns) {
      shape.names.push_back(name);
      // Times, revision and the deletion fields of an imported row take the
      // table's defaults; a received copy keeps its own. A file's
      // "synchronised" flag never counts: only the back end's copy is synchronised.
      const bool kept = name != QLatin1String("is_synced") &&
                        (received() || !(name == QLatin1String("created_at") || name == QLatin1String("updated_at") ||
                                         name == QLatin1String("revision") || name == QLatin1String("deleted_at") ||
                                         name == QLatin1String("is_deleted")));
      shape.kept.push_back(kept);
      if (kept) written.insert(name);
    }
    // The table's own times for a new row: the batch's moment.
    if (!received())
      for (const QString &name : nowColumns_)
        if (!written.contains(name) && name != QLatin1String("is_synced")) {
          shape.stamped.push_back(name);
          written.insert(name);
        }
    insertShape_ = std::move(shape);
    return insertShape_;
  }

  // Returns the revision the row was written with, where it is known: its
  // own, or the column's default where that is a plain number.
  std::optional<qint64> insert(sql::Connection &c, const RecordRow &row) {
    const InsertShape &shape = insertShape(row.columns);
    sql::ColumnMap cols;
    cols.reserve(row.columns.size() + 1 + shape.stamped.size());
    const auto &entries = row.columns.entries();
    for (std::size_t k = 0; k < entries.size(); ++k)
      if (shape.kept[k]) cols.append(entries[k].first, entries[k].second);
    cols.append(QStringLiteral("is_synced"), received());
    for (const QString &name : shape.stamped) cols.append(name, now_);
    std::optional<qint64> revision = defaultRevision_;
    if (const auto *own = cols.find(QStringLiteral("revision")))
      revision = own->isInteger() ? std::optional<qint64>(own->integer()) : std::nullopt;
    if (flagsClashes_) {
      writeReceived(c, row, [&](bool flagged) {
        sql::ColumnMap withFlag = cols;
        withFlag.set(QLatin1String(sync::kActNumberClashColumn), flagged);
        executeInsert(c, table_,
                      table_.checkedWithDefaults(std::move(withFlag), [&] { return row.id; }),
                      rowInsert_);
      });
    } else {
      executeInsert(c, table_, table_.checkedWithDefaults(std::move(cols), [&] { return row.id; }),
                    rowInsert_);
    }
    remember(StoredKeys{row.id, row.parishId, row.actNumber, row.isDeleted && received(), received()});
    return revision;
  }

  void overwrite(sql::Connection &c, const RecordRow &row, const StoredKeys &stored) {
    sql::ColumnMap cols;
    cols.reserve(overwritten_.size() + 4);
    for (const auto &[name, value] : row.columns)
      if (overwritten_.contains(name)) cols.append(name, value);
    if (received()) {
      for (const char *name : {"is_deleted", "deleted_at", "updated_at", "revision"})
        if (const auto *v = row.columns.find(QLatin1String(name))) cols.set(QLatin1String(name), *v);
      cols.set(QStringLiteral("is_synced"), true);
    } else {
      cols.set(QStringLiteral("is_synced"), false);
      cols.set(QStringLiteral("updated_at"), sql::SqlValue(platform::system::nowUtc().toUTC()));
      cols.set(QStringLiteral("revision"), sql::SqlValue::expression(QStringLiteral("\"revision\" + 1")));
    }
    if (flagsClashes_) {
      writeReceived(c, row, [&](bool flagged) {
        sql::ColumnMap withFlag = cols;
        withFlag.set(QLatin1String(sync::kActNumberClashColumn), flagged);
        const auto s = table_.updateStatement(table_.checkedForUpdate(std::move(withFlag), [&] { return row.id; }),
                                              sql::Where::raw(QStringLiteral("id = ?"), {stored.id}));
        c.execute(s.sql, s.args);
      });
    } else {
      const auto s = table_.updateStatement(table_.checkedForUpdate(std::move(cols), [&] { return row.id; }),
                                            sql::Where::raw(QStringLiteral("id = ?"), {stored.id}));
      c.execute(s.sql, s.args);
    }
    forget(stored);
    StoredKeys now = stored;
    now.actNumber = row.actNumber;
    now.isSynced = received();
    if (received()) now.isDeleted = row.isDeleted;
    remember(now);
  }

  // A copy is written unflagged; one that a live local record's act number
  // refuses is written again once the clash is settled, the later of the
  // two flagged (act_number_clash.h).
  template <typename Write>
  void writeReceived(sql::Connection &c, const RecordRow &row, const Write &write) {
    try {
      write(false);
      return;
    } catch (const sql::SqlError &e) {
      if (!e.isConstraint()) throw;
      const auto *created = row.columns.find(QStringLiteral("created_at"));
      const auto settled = sync::settleActNumberClash(c, d_.table, row.parishId, row.actNumber, row.id,
                                                      created ? *created : sql::SqlValue());
      if (settled == sync::ActNumberClash::None) throw;
      write(settled == sync::ActNumberClash::FlagIncoming);
      lines.add([&] { return flatJsonLine({{"received_act_number_clash", d_.table},
                                    {"id", row.id},
                                    {"parishId", row.parishId},
                                    {"actNumber", row.actNumber},
                                    {"flagged", settled == sync::ActNumberClash::FlagIncoming ? QStringLiteral("copy")
                                                                                               : QStringLiteral("stored")}}); });
    }
  }

  void auditRow(sql::Connection &c, const QString &action, const QString &parishId, const QString &recordId,
                std::optional<QString> oldValues, std::optional<QString> newValues) {
    if (received()) return;
    auto value = data::local::AuditLogsCompanion::insert(QUuid::createUuid().toString(QUuid::WithoutBraces), parishId,
                                                         user_.id, action, d_.table, auditTime());
    value.userEmail = user_.email;
    value.recordId = std::optional<QString>(recordId);
    value.oldValues = oldValues;
    value.newValues = newValues;
    audits_.push_back(value.toColumns());
    if (audits_.size() == kAuditRowsPerStatement) flushAudits(c);
  }

  // The audit rows held so far, a full set in one statement: running a
  // statement costs SQLite more than the small rows it writes. A set that
  // fails is written row by row, so that only a failing row goes unwritten.
  void flushAudits(sql::Connection &c) {
    if (audits_.empty()) return;
    std::vector<sql::ColumnMap> rows;
    rows.swap(audits_);
    if (rows.size() == kAuditRowsPerStatement) {
      try {
        executeBulkInsert(c, audit_, rows, auditBulk_);
        return;
      } catch (...) {
      }
    }
    for (auto &row : rows) {
      try {
        executeInsert(c, audit_, std::move(row), auditInsert_);
      } catch (...) {
        // Auditing never stops an import.
      }
    }
  }

  // One statement for rows of the same names and no expressions; its text is
  // made once per set of names.
  static void executeBulkInsert(sql::Connection &c, const sql::Table &table, const std::vector<sql::ColumnMap> &rows,
                                CachedInsert &cache) {
    const sql::ColumnMap &first = rows.front();
    for (const auto &row : rows) {
      if (row.size() != first.size()) throw sql::InvalidDataError(QStringLiteral("rows of other columns"));
      auto a = row.begin();
      for (auto b = first.begin(); b != first.end(); ++a, ++b)
        if (a->second.isExpression() || a->first != b->first)
          throw sql::InvalidDataError(QStringLiteral("rows of other columns"));
    }
    bool same = qsizetype(first.size()) == cache.names.size() && !cache.sql.isEmpty();
    for (qsizetype k = 0; same && k < cache.names.size(); ++k) same = first.entries()[std::size_t(k)].first == cache.names[k];
    if (!same) {
      const QString one = table.insertStatement(first, 0).sql;
      const QString tuple = one.mid(one.lastIndexOf(QStringLiteral(" VALUES ")) + 8);
      cache.sql = one;
      for (std::size_t i = 1; i < rows.size(); ++i) cache.sql += QStringLiteral(", ") + tuple;
      cache.names.clear();
      for (const auto &[name, value] : first) cache.names << name;
    }
    cache.args.clear();
    cache.args.reserve(rows.size() * first.size());
    for (const auto &row : rows)
      for (const auto &[name, value] : row) cache.args.push_back(value);
    c.execute(cache.sql, cache.args);
  }

  void handled(const RecordRow &row, const StoredKeys &stored) {
    lines.add([&] { return importLogLine("duplicate_handled", d_.table, QStringLiteral("existingId"), stored.id, row.parishId,
                                  row.actNumber); });
  }
  void skipped(const RecordRow &row, const StoredKeys &stored) {
    lines.add([&] { return importLogLine("duplicate_skipped", d_.table, QStringLiteral("existingId"), stored.id, row.parishId,
                                  row.actNumber); });
  }

  void outcome(ImportOutcome &out, std::size_t i, ImportedRecord::Outcome kind, const QString &id,
               const RecordRow &row) const {
    if (counting()) out.stats.records[i] = ImportedRecord{kind, id, row.actNumber};
  }

  // The stored record met by an incoming one.
  void meet(sql::Connection &c, const RecordRow &row, const StoredKeys &stored, ImportOutcome &out, std::size_t i,
            bool afterConflict) {
    if (!overwrites()) {
      ++out.stats.duplicates;
      outcome(out, i, ImportedRecord::Outcome::duplicate, stored.id, row);
      skipped(row, stored);
      return;
    }
    // An unsent local change stays until it reaches the back end.
    if (received() && !stored.isSynced) return;
    // A copy equal to the stored row changes nothing, its history included.
    if (received() && unchanged(c, row, stored)) {
      out.storedIds[i] = stored.id;
      return;
    }
    const QString oldNumber = stored.actNumber;
    overwrite(c, row, stored);
    out.storedIds[i] = stored.id;
    outcome(out, i, ImportedRecord::Outcome::updated, stored.id, row);
    handled(row, stored);
    if (counting()) ++out.stats.updated;
    if (afterConflict) return;
    auditRow(c, counting() ? QStringLiteral("update_import") : QStringLiteral("duplicate"), row.parishId, stored.id,
             auditedNumber(oldNumber), auditedNumber(row.actNumber));
  }

  QDateTime auditTime() const { return platform::system::nowUtc(); }

  // Whether the stored row already holds every value the copy would write.
  bool unchanged(sql::Connection &c, const RecordRow &row, const StoredKeys &stored) const {
    QStringList names;
    std::vector<const sql::SqlValue *> values;
    for (const auto &[name, value] : row.columns) {
      if (name == QLatin1String("is_synced") || !overwritten_.contains(name)) {
        if (name != QLatin1String("is_deleted") && name != QLatin1String("deleted_at") &&
            name != QLatin1String("updated_at") && name != QLatin1String("revision"))
          continue;
      }
      if (value.isExpression()) return false;
      names << sql::quoteIdentifier(name);
      values.push_back(&value);
    }
    if (names.isEmpty()) return false;
    const auto found = c.select(QStringLiteral("SELECT %1 FROM %2 WHERE id = ?").arg(names.join(QStringLiteral(", ")), d_.table),
                                {stored.id});
    if (found.empty()) return false;
    const auto r = found.row(0);
    for (std::size_t k = 0; k < values.size(); ++k)
      if (!(r.at(int(k)) == *values[k])) return false;
    return true;
  }

  void handle(sql::Connection &c, RecordRow &given, ImportOutcome &out, std::size_t i) {
    const RecordRow &row = given;
    const auto stored = existing(row);
    // An incoming live record never revives a deleted local one; a file's
    // record is counted as skipped, with the reason.
    if (stored && stored->isDeleted && !row.isDeleted) {
      if (counting()) {
        ++out.stats.skipped;
        outcome(out, i,
                stored->id == row.id ? ImportedRecord::Outcome::skippedDeletedId
                                     : ImportedRecord::Outcome::skippedDeletedNumber,
                stored->id, row);
        lines.add([&] { return importLogLine("deleted_skipped", d_.table, QStringLiteral("existingId"), stored->id,
                                      row.parishId, row.actNumber); });
      }
      return;
    }
    if (received() && staleCopy(withColumns(given, i), stored)) return;
    if (stored) {
      meet(c, withColumns(given, i), *stored, out, i, false);
      return;
    }
    if (row.isDeleted) {
      // A record the file itself marks deleted is not stored either.
      if (counting()) {
        ++out.stats.skipped;
        outcome(out, i, ImportedRecord::Outcome::skippedMarkedDeleted, QString(), row);
      }
      return;
    }
    std::optional<qint64> revision;
    try {
      revision = insert(c, withColumns(given, i));
    } catch (const sql::SqlError &e) {
      if (!e.isConstraint()) throw;
      const auto now = refind(c, row);
      if (!now && received()) {
        // Refused by the local table for another reason than an act
        // number (which is settled in the insert): told, not stored.
        lines.add([&] { return importLogLine("received_copy_refused", d_.table, QStringLiteral("id"), row.id, row.parishId,
                                      row.actNumber); });
        return;
      }
      if (!now) throw;
      meet(c, row, *now, out, i, true);
      return;
    }
    out.storedIds[i] = row.id;
    out.storedRevisions[i] = revision;
    outcome(out, i, ImportedRecord::Outcome::inserted, row.id, row);
    if (counting()) ++out.stats.inserted;
    lines.add([&] { return importLogLine("local_insert", d_.table, QStringLiteral("id"), row.id, row.parishId, row.actNumber); });
    auditRow(c, QStringLiteral("create"), row.parishId, row.id, std::nullopt, auditedNumber(row.actNumber));
  }

  const RegisterDescription &d_;
  const sql::Table &table_;
  const sql::Table &audit_;
  ImportMode mode_;
  AuditUser user_;
  RegisterStore::ColumnsOf columnsOf_;
  sql::SqlValue now_;
  CachedInsert rowInsert_;
  InsertShape insertShape_;
  CachedInsert auditInsert_;
  CachedInsert auditBulk_;
  std::vector<sql::ColumnMap> audits_;
  QString keysSql_;
  QSet<QString> overwritten_;
  // The column records are met by besides their id; empty: none.
  QString match_;
  // Match values that two live stored records hold.
  QSet<ActKey> ambiguous_;
  bool flagsClashes_ = false;
  // What a row inserted without a revision of its own stores.
  std::optional<qint64> defaultRevision_;
  // The columns the table stamps with the time of a write, in table order.
  std::vector<QString> nowColumns_;
  QHash<QString, StoredKeys> byId_;
  QHash<ActKey, StoredKeys> byAct_;
  QHash<QString, StoredVersion> versions_;
  // The revision of each pending outbox entry of a record without a row.
  QHash<QString, qint64> pending_;
};

}  // namespace register_store_detail

using namespace register_store_detail;

bool staleReceivedCopy(const QString &table, const QString &id, std::optional<qint64> copyRevision,
                       std::optional<qint64> copyTime, const std::optional<StoredVersion> &stored) {
  if (!stored) {
    // Removed here after the back end deleted it: a copy of an older change stays out.
    const auto removed = sync::rowRemovedAt(table, id);
    return removed && (!copyTime || *copyTime <= sql::toStoredSeconds(*removed));
  }
  // Every local change raises the revision: it decides where the copy carries one.
  if (copyRevision) return *copyRevision < stored->revision;
  // The stored times keep whole seconds: only a later second is a later change.
  return copyTime && *copyTime < stored->updatedAt;
}

QString registerErrorText(const std::exception_ptr &error) {
  try {
    std::rethrow_exception(error);
  } catch (const CacheException &e) {
    return e.message();
  } catch (const ServerException &e) {
    return e.message();
  } catch (...) {
    return describeError(error);
  }
}

void rethrowAsRegisterCacheError(const std::exception_ptr &failure, const QString &defaultMessage) {
  try {
    std::rethrow_exception(failure);
  } catch (const CacheException &) {
    throw;
  } catch (...) {
  }
  DatabaseErrorHandler::throwFriendlyError(failure, defaultMessage);
}

RegisterStore::RegisterStore(const RegisterDescription &description, std::shared_ptr<data::local::AppDatabase> database,
                             std::shared_ptr<data::local::DatabaseRequestQueue> queue,
                             std::shared_ptr<OutboxWriter> outbox)
    : description_(description), database_(std::move(database)), queue_(std::move(queue)), outbox_(std::move(outbox)) {
  if (!outbox_) outbox_ = std::make_shared<OutboxWriter>(database_);
  mixins_ = std::make_shared<LocalDataSourceMixins>(database_, description_.table, outbox_);
  for (const auto *t : database_->allTables())
    if (t->actualTableName() == description_.table) table_ = t;
  if (!table_) throw CacheException(QStringLiteral("Unknown register table: ") + description_.table);
}

RegisterStore::~RegisterStore() = default;

QString RegisterStore::actNumberLookupSql(const RegisterDescription &d, std::size_t count) {
  return actNumberLookupSql(d, d.actNumberColumn, count);
}

QString RegisterStore::actNumberLookupSql(const RegisterDescription &d, const QString &column, std::size_t count) {
  // Live rows through the index of live numbers (named: the planner would
  // read every live row of the parish through the parish's index), then
  // deleted ones through the parish index of deleted rows.
  const QString keys = QStringLiteral("SELECT id, parish_id, %1, is_deleted, is_synced FROM %2 ").arg(column, d.table);
  const QString live = column == d.actNumberColumn ? data::local::liveActNumberIndexName(d.table) : QString();
  const QString in = QStringLiteral(" IN (") + placeholders(count) + QLatin1Char(')');
  return keys + (live.isEmpty() ? QString() : QStringLiteral("INDEXED BY ") + live + QLatin1Char(' ')) +
         QStringLiteral("WHERE parish_id = ? AND %1").arg(column) + in +
         QStringLiteral(" AND %1 != '' AND is_deleted = 0 UNION ALL ").arg(column) + keys +
         QStringLiteral("WHERE parish_id = ? AND is_deleted = 1 AND %1").arg(column) + in;
}

QCoro::Task<> RegisterStore::checkActNumber(QString parishId, QString number, QString ownId) const {
  auto self = shared_from_this();
  const QString trimmed = number.trimmed();
  if (trimmed.isEmpty() || description_.actNumberColumn.isEmpty()) co_return;
  const QString act = description_.actNumberColumn;
  // The condition repeats the partial index of live numbers, which the
  // look-up names: the planner would read the parish's live rows instead.
  const QString live = data::local::liveActNumberIndexName(description_.table);
  const QString text =
      QStringLiteral("SELECT 1 FROM %1 %2WHERE parish_id = ? AND %3 = ? AND %3 != '' AND is_deleted = 0 AND id != ? "
                     "LIMIT 1")
          .arg(description_.table, live.isEmpty() ? QString() : QStringLiteral("INDEXED BY ") + live + QLatin1Char(' '),
               act);
  auto reading = database_->run<sql::QueryResult>(
      [text, args = std::vector<sql::SqlValue>{parishId, trimmed, ownId}](sql::Connection &c) {
        return selectNamingIndex(c, text, args);
      });
  const auto rows = co_await reading;
  if (!rows.empty()) throw CacheException(description_.texts.duplicateNumber(trimmed));
}

QCoro::Task<QStringList> RegisterStore::actNumbers(QString parishId) const {
  auto self = shared_from_this();
  if (description_.actNumberColumn.isEmpty()) co_return QStringList();
  auto reading = database_->customSelect(
      QStringLiteral("SELECT %1 FROM %2 WHERE parish_id = ? AND is_deleted = 0")
          .arg(description_.actNumberColumn, description_.table),
      {parishId});
  const auto rows = co_await reading;
  QStringList out;
  for (int i = 0; i < rows.rowCount(); ++i) {
    const auto &v = rows.row(i).at(0);
    out << (v.isText() ? v.text() : QString());
  }
  co_return out;
}

QCoro::Task<> RegisterStore::ensureParishes(QStringList parishIds) const {
  auto self = shared_from_this();
  QSet<QString> seen;
  for (const auto &id : parishIds) {
    if (id.isEmpty() || seen.contains(id)) continue;
    seen.insert(id);
    auto ensuring = platform::state::attempt(mixins_->ensureParishExists(*database_, id));
    const auto ensured = co_await ensuring;
    if (ensured.ok()) continue;
    // Two writes of one new parish may race to mirror it (a fetch and a
    // live list, say): when the other one won, the parish is there.
    auto checking = database_->customSelect(QStringLiteral("SELECT 1 FROM parishes WHERE id = ? LIMIT 1"), {id});
    const auto rows = co_await checking;
    if (rows.empty()) ensured.rethrowIfFailed();
  }
}

QCoro::Task<> RegisterStore::recordChange(QString action, const char *lineKind, QString id, QString parishId,
                                          Json payload, std::optional<QString> oldValues,
                                          std::optional<QString> newValues) const {
  auto self = shared_from_this();
  if (description_.policy.auditSingleWrites) {
    auto auditing = mixins_->logAudit(*database_, action, parishId, id, oldValues, newValues);
    co_await auditing;
  }
  if (description_.policy.queueSingleWrites) {
    auto queuing = outbox_->enqueueOutbox(std::move(payload), id, description_.table);
    co_await queuing;
  }
  Json line = Json::object();
  line[lineKind] = description_.table.toStdString();
  line["id"] = id.toStdString();
  line["parishId"] = parishId.toStdString();
  printLine(json::dump(line));
}

Json RegisterStore::deletePayload(const QString &id, const std::optional<QString> &parishId) {
  Json j = Json::object();
  j["id"] = id;
  if (parishId) j["parish_id"] = *parishId;
  j["is_deleted"] = true;
  j["updated_at"] = toIso8601Text(platform::system::nowUtc().toUTC());
  return j;
}

QCoro::Task<bool> RegisterStore::softDelete(QString id) const {
  auto self = shared_from_this();
  const QString tableName = description_.table;
  auto marking = database_->customStatement(
      QStringLiteral("UPDATE %1 SET is_synced = 0, is_deleted = 1, revision = revision + 1, %2 = ? WHERE id = ?")
          .arg(tableName, description_.policy.deletionTimeColumn),
      {sql::SqlValue(platform::system::nowUtc().toUTC()), id});
  const qint64 changed = co_await marking;
  // Best effort: the deletion itself stands.
  try {
    auto reading =
        database_->customSelect(QStringLiteral("SELECT parish_id FROM %1 WHERE id = ?").arg(tableName), {id});
    const auto rows = co_await reading;
    const QString parishId = rows.empty() ? QString() : rows.row(0).at(0).text();
    auto auditing = mixins_->logAudit(*database_, QStringLiteral("delete"), parishId, id);
    co_await auditing;
    if (!rows.empty()) {
      auto queuing = outbox_->enqueueOutbox(deletePayload(id, parishId), id, tableName, QStringLiteral("delete"));
      co_await queuing;
    }
  } catch (...) {
  }
  co_return changed > 0;
}

QCoro::Task<QStringList> RegisterStore::bulkDelete(QString parishId, QStringList ids) const {
  auto self = shared_from_this();
  if (ids.isEmpty()) co_return QStringList();
  const QString tableName = description_.table;
  const QDateTime now = platform::system::nowUtc().toUTC();
  const QString timeColumn = description_.policy.deletionTimeColumn;
  // Only the parish's rows: an id of another parish's record is left alone.
  auto marked = std::make_shared<QStringList>();
  // Each record's deletion is in the audit log, as a single one is: written with the marks.
  std::optional<AuditUser> auditor;
  if (description_.policy.auditSingleWrites) auditor = currentAuditUser();
  std::function<void(sql::Connection &)> job = [ids, parishId, now, tableName, timeColumn, marked,
                                                auditor](sql::Connection &c) {
    const QString find = QStringLiteral("SELECT id FROM %1 WHERE parish_id = ? AND id IN (").arg(tableName);
    const QString head =
        QStringLiteral("UPDATE %1 SET is_synced = 0, is_deleted = 1, revision = revision + 1, %2 = ? WHERE parish_id = ? AND id IN (")
            .arg(tableName, timeColumn);
    for (qsizetype start = 0; start < ids.size(); start += qsizetype(kImportBatch)) {
      const QStringList part = ids.mid(start, qsizetype(kImportBatch));
      std::vector<sql::SqlValue> keys{parishId};
      for (const auto &id : part) keys.emplace_back(id);
      const auto found = c.select(find + placeholders(std::size_t(part.size())) + QLatin1Char(')'), keys);
      for (int r = 0; r < found.rowCount(); ++r) *marked << found.row(r).at(0).text();
      std::vector<sql::SqlValue> args{sql::SqlValue(now)};
      args.insert(args.end(), keys.begin(), keys.end());
      c.execute(head + placeholders(std::size_t(part.size())) + QLatin1Char(')'), args);
    }
    if (!auditor) return;
    for (const QString &id : *marked) {
      try {
        c.execute(QStringLiteral("INSERT INTO audit_logs (id, parish_id, user_id, user_email, action, affected_table, "
                                 "record_id, created_at) VALUES (?, ?, ?, ?, 'delete', ?, ?, ?)"),
                  {sql::SqlValue(QUuid::createUuid().toString(QUuid::WithoutBraces)), sql::SqlValue(parishId),
                   sql::SqlValue(auditor->id), auditor->email ? sql::SqlValue(*auditor->email) : sql::SqlValue(),
                   sql::SqlValue(tableName), sql::SqlValue(id), sql::SqlValue(now)});
      } catch (...) {
        // Auditing never stops a deletion.
      }
    }
  };
  std::function<QCoro::Task<>(sql::Transaction &)> body = [job](sql::Transaction &tx) { return tx.runVoid(job); };
  auto marking = database_->transaction(body);
  co_await marking;
  // The outbox entries after the transaction: the writer's statements would wait for it.
  for (const auto &id : *marked) {
    try {
      auto queuing = outbox_->enqueueOutbox(deletePayload(id, std::nullopt), id, tableName, QStringLiteral("delete"));
      co_await queuing;
    } catch (...) {
      // The next one is queued all the same.
    }
  }
  co_return QStringList(*marked);
}

QCoro::Task<QStringList> RegisterStore::restore(QString parishId, QStringList ids) const {
  auto self = shared_from_this();
  if (ids.isEmpty()) co_return QStringList();
  const QString tableName = description_.table;
  const QDateTime now = platform::system::nowUtc().toUTC();
  // Only the parish's deleted rows come back.
  auto revived = std::make_shared<QStringList>();
  std::function<void(sql::Connection &)> job = [ids, parishId, now, tableName, revived](sql::Connection &c) {
    const QString find =
        QStringLiteral("SELECT id FROM %1 WHERE is_deleted = 1 AND parish_id = ? AND id IN (").arg(tableName);
    const QString head =
        QStringLiteral("UPDATE %1 SET is_deleted = 0, deleted_at = NULL, is_synced = 0, revision = revision + 1, "
                       "updated_at = ? WHERE is_deleted = 1 AND parish_id = ? AND id IN (")
            .arg(tableName);
    for (qsizetype start = 0; start < ids.size(); start += qsizetype(kImportBatch)) {
      const QStringList part = ids.mid(start, qsizetype(kImportBatch));
      std::vector<sql::SqlValue> keys{parishId};
      for (const auto &id : part) keys.emplace_back(id);
      const auto found = c.select(find + placeholders(std::size_t(part.size())) + QLatin1Char(')'), keys);
      for (int r = 0; r < found.rowCount(); ++r) *revived << found.row(r).at(0).text();
      std::vector<sql::SqlValue> args{sql::SqlValue(now)};
      args.insert(args.end(), keys.begin(), keys.end());
      c.execute(head + placeholders(std::size_t(part.size())) + QLatin1Char(')'), args);
    }
  };
  std::function<QCoro::Task<>(sql::Transaction &)> body = [job](sql::Transaction &tx) { return tx.runVoid(job); };
  auto reviving = database_->transaction(body);
  co_await reviving;
  for (const auto &id : *revived) {
    auto auditing = mixins_->logAudit(*database_, QStringLiteral("restore"), parishId, id);
    co_await auditing;
  }
  co_return QStringList(*revived);
}

QCoro::Task<> RegisterStore::queueChange(Json payload, QString id) const {
  auto self = shared_from_this();
  auto queuing = outbox_->enqueueOutbox(std::move(payload), id, description_.table);
  co_await queuing;
}

QCoro::Task<std::vector<sync::OutboxEntry>> RegisterStore::outgoingEntries(QStringList ids) const {
  auto self = shared_from_this();
  if (ids.isEmpty()) co_return std::vector<sync::OutboxEntry>{};
  const QString tableName = description_.table;
  const bool rowsWithoutEntry = !description_.policy.queueSingleWrites;
  auto reading = database_->run<std::vector<sync::OutboxEntry>>([tableName, ids, rowsWithoutEntry](sql::Connection &c) {
    return sync::pendingEntriesOn(c, tableName, ids, rowsWithoutEntry);
  });
  co_return co_await reading;
}

QCoro::Task<qint64> RegisterStore::markDelivered(std::vector<sync::OutboxEntry> entries, sync::Delivery delivery) const {
  auto self = shared_from_this();
  if (entries.empty()) co_return 0;
  const QString tableName = description_.table;
  auto marking = database_->run<qint64>([tableName, entries = std::move(entries),
                                         delivery = std::move(delivery)](sql::Connection &c) {
    return sync::markDeliveredOn(c, tableName, entries, delivery);
  });
  co_return co_await marking;
}

QCoro::Task<ImportOutcome> RegisterStore::importRows(std::vector<RecordRow> rows, ImportMode mode,
                                                     ColumnsOf columnsOf, QueueOf queueOf) const {
  auto importing = importWithChildren(std::move(rows), mode, std::move(columnsOf), std::move(queueOf), {});
  auto outcomes = co_await importing;
  co_return std::move(outcomes.front());
}

QCoro::Task<std::vector<ImportOutcome>> RegisterStore::importWithChildren(std::vector<RecordRow> rows, ImportMode mode,
                                                                          ColumnsOf columnsOf, QueueOf queueOf,
                                                                          std::vector<ChildRows> children) const {
  auto self = shared_from_this();
  // One part per store: the parent's first, then each child's.
  struct Part {
    std::shared_ptr<ImportJob> job;
    std::vector<RecordRow> rows;
    ImportOutcome outcome;
    QueueOf queueOf;
    const data::local::SyncOutboxTable *outbox = nullptr;
  };
  auto parts = std::make_shared<std::vector<Part>>();
  const auto addPart = [&](const RegisterStore &store, std::vector<RecordRow> given, ColumnsOf of, QueueOf queue) {
    parts->push_back(Part{std::make_shared<ImportJob>(store.description_, *store.table_, store.database_->auditLogs(),
                                                      mode,
                                                      mode == ImportMode::Received ? AuditUser{} : currentAuditUser(),
                                                      std::move(of)),
                          std::move(given), ImportOutcome{}, std::move(queue), &store.database_->syncOutbox()});
  };
  QStringList parishes;
  for (const auto &r : rows) parishes << r.parishId;
  for (const auto &child : children)
    for (const auto &r : child.rows) parishes << r.parishId;
  std::size_t count = rows.size();
  addPart(*this, std::move(rows), std::move(columnsOf), std::move(queueOf));
  for (auto &child : children) {
    count += child.rows.size();
    addPart(*child.store, std::move(child.rows), std::move(child.columnsOf), std::move(child.queueOf));
  }
  const auto outcomes = [parts] {
    std::vector<ImportOutcome> out;
    for (auto &p : *parts) out.push_back(std::move(p.outcome));
    return out;
  };
  if (count == 0) co_return outcomes();
  auto ensuring = ensureParishes(parishes);
  co_await ensuring;

  auto queued = std::make_shared<bool>(false);
  std::function<void(sql::Connection &)> work = [parts, queued](sql::Connection &c) {
    // Every row has its dates stored: the zone's offsets are read once for the batch.
    const sql::LocalOffsetCache offsets;
    *queued = false;
    for (auto &p : *parts) {
      p.outcome = ImportOutcome{};
      p.job->lines.clear();
      p.job->run(c, p.rows, p.outcome);
    }
    // In the same transaction: a commit of its own would write the pages of
    // the outbox's indexes again, and a failed entry would leave stored
    // rows that are never sent.
    for (auto &p : *parts) {
      if (!p.queueOf) continue;
      const ImportQueue queue = p.queueOf(p.outcome);
      if (queue.count == 0) continue;
      OutboxWriter::enqueueUpsertsOn(c, *p.outbox, queue.count, queue.upsertOf, p.job->table());
      *queued = true;
    }
  };
  std::function<QCoro::Task<>(sql::Transaction &)> body = [work](sql::Transaction &tx) { return tx.runVoid(work); };
  auto database = database_;
  std::function<QCoro::Task<>()> transaction = [database, body]() { return database->transaction(body); };

  std::exception_ptr failure;
  try {
    if (queue_) {
      auto queued = queue_->enqueue<void>(transaction);
      co_await queued;
    } else {
      auto running = transaction();
      co_await running;
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    if (mode != ImportMode::CountSkipDuplicates && mode != ImportMode::CountOverwriteDuplicates)
      std::rethrow_exception(failure);
    // The rollback took every write of the batch with it.
    printLine(QStringLiteral("smartImportBatchWithStats transaction error: ") + describeError(failure));
    std::vector<ImportOutcome> failed;
    for (const auto &p : *parts) {
      ImportOutcome f;
      f.stats.errors = int(p.rows.size());
      f.storedIds.assign(p.rows.size(), QString());
      f.stats.records.assign(p.rows.size(), ImportedRecord{});
      failed.push_back(std::move(f));
    }
    co_return failed;
  }
  if (*queued) OutboxWriter::wake();
  // Each line is redacted and written on this thread: a delivery of the
  // parish's whole book must not print a line per record.
  for (const auto &p : *parts) {
    const auto &lines = p.job->lines;
    for (const auto &line : lines.kept()) printLine(line);
    if (lines.notKept() > 0)
      printLine(flatJsonLine({{"import_lines_not_shown", p.job->table()}, {"count", QString::number(lines.notKept())}}));
  }
  co_return outcomes();
}

QCoro::Task<> RegisterStore::writeWithChildren(std::vector<WholeWrite> own, std::vector<ChildWrites> children) const {
  auto self = shared_from_this();
  struct Part {
    std::shared_ptr<const RegisterStore> store;
    std::vector<WholeWrite> records;
    std::vector<bool> existed;
  };
  auto parts = std::make_shared<std::vector<Part>>();
  parts->push_back(Part{self, std::move(own), {}});
  for (auto &child : children) parts->push_back(Part{std::move(child.store), std::move(child.records), {}});
  QStringList parishes;
  for (const auto &p : *parts)
    if (p.store->description_.policy.mirrorParishOnAdd)
      for (const auto &r : p.records)
        if (!r.row.parishId.isEmpty()) parishes << r.row.parishId;
  if (!parishes.isEmpty()) {
    auto ensuring = ensureParishes(parishes);
    co_await ensuring;
  }
  const sql::SqlValue now(platform::system::nowUtc().toUTC());
  std::function<void(sql::Connection &)> work = [parts, now](sql::Connection &c) {
    for (auto &p : *parts) {
      const sql::Table &table = *p.store->table_;
      const QString lookUp = QStringLiteral("SELECT 1 FROM %1 WHERE id = ? LIMIT 1").arg(p.store->description_.table);
      p.existed.assign(p.records.size(), false);
      for (std::size_t i = 0; i < p.records.size(); ++i) {
        const RecordRow &row = p.records[i].row;
        sql::ColumnMap cols = row.columns;
        cols.set(QStringLiteral("is_synced"), false);
        const auto textForm = [&row] { return row.id; };
        if (!c.select(lookUp, {row.id}).empty()) {
          p.existed[i] = true;
          cols.remove(QStringLiteral("revision"));
          cols.set(QStringLiteral("updated_at"), now);
          cols.set(QStringLiteral("revision"), sql::SqlValue::expression(QStringLiteral("\"revision\" + 1")));
          const auto s = table.updateStatement(table.checkedForUpdate(std::move(cols), textForm),
                                               sql::Where::raw(QStringLiteral("id = ?"), {row.id}));
          c.execute(s.sql, s.args);
        } else {
          cols.remove(QStringLiteral("revision"));
          const auto s = table.insertStatement(table.checkedWithDefaults(std::move(cols), textForm), 0);
          c.execute(s.sql, s.args);
        }
      }
    }
  };
  std::function<QCoro::Task<>(sql::Transaction &)> body = [work](sql::Transaction &tx) { return tx.runVoid(work); };
  auto database = database_;
  std::function<QCoro::Task<>()> transaction = [database, body]() { return database->transaction(body); };
  if (queue_) {
    auto queued = queue_->enqueue<void>(transaction);
    co_await queued;
  } else {
    auto running = transaction();
    co_await running;
  }
  for (auto &p : *parts) {
    const RegisterStore &store = *p.store;
    for (std::size_t i = 0; i < p.records.size(); ++i) {
      auto &record = p.records[i];
      if (store.description_.policy.auditSingleWrites) {
        auto auditing = store.mixins_->logAudit(*store.database_,
                                                p.existed[i] ? QStringLiteral("update") : QStringLiteral("create"),
                                                record.row.parishId, record.row.id);
        co_await auditing;
      }
      auto queuing = store.outbox_->enqueueOutbox(std::move(record.payload), record.row.id, store.description_.table);
      co_await queuing;
    }
  }
}

void MappedRowsCount::add(int rows) {
  mapped += rows;
  if (QThread::currentThread() == QCoreApplication::instance()->thread()) onInterfaceThread += rows;
}

void releaseOnWorker(const std::shared_ptr<data::local::AppDatabase> &database,
                     std::shared_ptr<const void> keptAlive) {
  // The job lets go of it itself: the awaiting side keeps a copy of a job's
  // work until the job is done, so the work's own captures die on this thread.
  struct Box {
    std::shared_ptr<const void> keptAlive;
  };
  const auto letGo = [](std::shared_ptr<data::local::AppDatabase> db, std::shared_ptr<Box> box) -> QCoro::Task<> {
    try {
      auto releasing = db->runVoid([box](platform::sql::Connection &) { box->keptAlive.reset(); });
      co_await releasing;
    } catch (...) {
      // Only a closed database fails here, and what it held goes with the job.
    }
  };
  platform::state::detach(letGo(database, std::make_shared<Box>(Box{std::move(keptAlive)})));
}

}  // namespace sarvel::registers
