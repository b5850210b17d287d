#include "platform/sql/connection.h"

#include <sqlite3.h>

#include <QStringEncoder>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <vector>

#include "platform/sql/search_fold.h"
#include "platform/sql/sql_error.h"

namespace sarvel::platform::sql {

namespace {
constexpr int kStatementCacheLimit = 512;

// search_fold(text): the text as the search compares it; NULL stays NULL.
void searchFoldFunction(sqlite3_context *context, int, sqlite3_value **argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(context);
    return;
  }
  const auto *bytes = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
  const QByteArray folded = foldForSearch(QString::fromUtf8(bytes, sqlite3_value_bytes(argv[0]))).toUtf8();
  sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}
}  // namespace

std::unique_ptr<Connection> Connection::open(const QString &path) {
  // Without the allocation statistics, which nothing reads, SQLite's
  // allocations take no lock shared by every connection: a restore and the
  // backup read beside it do not wait for each other's memory. Set before
  // SQLite starts; once it has, the call is refused and nothing changes.
  static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
  Q_UNUSED(configured);
  sqlite3 *db = nullptr;
  const QByteArray utf8 = path.toUtf8();
  const int rc = sqlite3_open_v2(utf8.constData(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
    const int code = db ? sqlite3_extended_errcode(db) : rc;
    if (db) sqlite3_close_v2(db);
    throw SqlError(code, QStringLiteral("Cannot open database file %1: %2").arg(path, message));
  }
  sqlite3_extended_result_codes(db, 1);
  return std::unique_ptr<Connection>(new Connection(db, path));
}

Connection::Connection(sqlite3 *db, QString path) : db_(db), path_(std::move(path)) {
  sqlite3_update_hook(db_, &Connection::updateHook, this);
  sqlite3_rollback_hook(db_, &Connection::rollbackHook, this);
  sqlite3_set_authorizer(db_, &Connection::authorizer, this);
  sqlite3_create_function_v2(db_, kSearchFoldFunction, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                             nullptr, &searchFoldFunction, nullptr, nullptr, nullptr);
}

Connection::~Connection() {
  for (auto &c : cache_) sqlite3_finalize(c.stmt);
  cache_.clear();
  sqlite3_close_v2(db_);
}

void Connection::noteTable(const char *name) {
  for (const auto &t : pending_)
    if (std::strcmp(t.c_str(), name) == 0) return;
  pending_.emplace_back(name);
}

void Connection::updateHook(void *self, int, const char *, const char *table, long long) {
  static_cast<Connection *>(self)->noteTable(table);
}

void Connection::rollbackHook(void *self) { static_cast<Connection *>(self)->pending_.clear(); }

int Connection::authorizer(void *self, int action, const char *a, const char *b, const char *, const char *) {
  auto *c = static_cast<Connection *>(self);
  switch (action) {
    case SQLITE_DELETE:
      // Ignoring the action keeps the delete but turns off the truncate
      // shortcut, so the update hook sees every row of "DELETE FROM t". A
      // DROP TABLE asks the same, and ignoring it there would skip the drop.
      if (c->dropping_) {
        c->dropping_ = false;
        break;
      }
      if (c->clearing_) break;
      if (a && std::strncmp(a, "sqlite_", 7) != 0) return SQLITE_IGNORE;
      break;
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TEMP_TABLE:
      if (c->refuseDrops_) {
        c->refusedDrop_ = QString::fromUtf8(a ? a : "");
        return SQLITE_DENY;
      }
      c->dropping_ = true;
      if (c->ddlSink_ && a && std::strncmp(a, "sqlite_", 7) != 0) c->ddlSink_->emplace_back(a);
      break;
    case SQLITE_CREATE_TABLE:
      if (c->ddlSink_ && a && std::strncmp(a, "sqlite_", 7) != 0) c->ddlSink_->emplace_back(a);
      break;
    case SQLITE_ALTER_TABLE:
      if (c->ddlSink_ && b) c->ddlSink_->emplace_back(b);
      break;
    default:
      break;
  }
  return SQLITE_OK;
}

void Connection::clearTable(const QString &table) {
  QString quoted = table;
  quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
  const QString sql = QStringLiteral("DELETE FROM \"") + quoted + QLatin1Char('"');
  const QByteArray utf8 = sql.toUtf8();
  sqlite3_stmt *stmt = nullptr;
  // Prepared apart from the cache: the permission holds for this statement only.
  clearing_ = true;
  const int rc = sqlite3_prepare_v2(db_, utf8.constData(), int(utf8.size()), &stmt, nullptr);
  clearing_ = false;
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt);
    throwError(rc, sql);
  }
  const int done = sqlite3_step(stmt);
  sqlite3_finalize(stmt);
  if (done != SQLITE_DONE) throwError(done, sql);
  noteTable(table.toUtf8().constData());
}

void Connection::throwError(int rc, const QString &sql) {
  const int code = sqlite3_extended_errcode(db_);
  throw SqlError(code ? code : rc, QString::fromUtf8(sqlite3_errmsg(db_)), sql);
}

Connection::Cached &Connection::prepare(const QString &sql) {
  // The same characters (kept alive by the copy held here) are the same text.
  for (const auto &r : recent_)
    if (r.entry && sql.constData() == r.sql.constData() && sql.size() == r.sql.size()) return *r.entry;
  auto it = cache_.find(sql);
  if (it != cache_.end()) {
    recent_[nextRecent_] = Recent{sql, &it.value()};
    nextRecent_ = (nextRecent_ + 1) % 4;
    return it.value();
  }
  // Inserting may move the entries.
  for (auto &r : recent_) r = Recent{};
  if (cache_.size() >= kStatementCacheLimit) {
    for (auto &c : cache_) sqlite3_finalize(c.stmt);
    cache_.clear();
  }
  Cached entry;
  ddlSink_ = &entry.ddlTables;
  dropping_ = false;
  refusedDrop_.clear();
  const QByteArray utf8 = sql.toUtf8();
  const int rc = sqlite3_prepare_v3(db_, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                                    &entry.stmt, nullptr);
  ddlSink_ = nullptr;
  if (rc != SQLITE_OK) {
    sqlite3_finalize(entry.stmt);
    if (!refusedDrop_.isEmpty())
      throw SqlError(SQLITE_AUTH, QStringLiteral("DROP TABLE refused on the application's database: ") + refusedDrop_, sql);
    throwError(rc, sql);
  }
  if (!entry.stmt) throw SqlError(SQLITE_MISUSE, QStringLiteral("Empty statement"), sql);
  return cache_.insert(sql, std::move(entry)).value();
}

namespace {
// The plain ASCII head of a text, copied as bytes: sixteen characters a
// step where the processor has the instructions. Returns how many it copied.
qsizetype connectionAsciiHead(const char16_t *from, qsizetype n, char *to) {
  qsizetype k = 0;
#ifdef __SSE2__
  const __m128i high = _mm_set1_epi16(short(0xff80));
  const __m128i zero = _mm_setzero_si128();
  for (; k + 16 <= n; k += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + k));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + k + 8));
    const __m128i other = _mm_and_si128(_mm_or_si128(a, b), high);
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(other, zero)) != 0xffff) break;
    // Every character is below 0x80: the saturating pack keeps it as it is.
    _mm_storeu_si128(reinterpret_cast<__m128i *>(to + k), _mm_packus_epi16(a, b));
  }
#endif
  for (; k < n && from[k] < 0x80; ++k) to[k] = char(from[k]);
  return k;
}

// The UTF-8 form of a statement's texts, bound without a copy: one buffer
// per thread, reused by every statement, that holds all texts of one
// statement until it has run (the statement is reset before the next use).
std::vector<char> &connectionTextScratch() {
  thread_local std::vector<char> scratch;
  return scratch;
}
}  // namespace

template <typename ValueAt>
void Connection::bind(sqlite3_stmt *stmt, std::size_t count, const ValueAt &valueAt, const QString &sql) {
  const int expected = sqlite3_bind_parameter_count(stmt);
  if (expected != int(count))
    throw SqlError(SQLITE_RANGE,
                   QStringLiteral("Statement takes %1 parameters but %2 were given").arg(expected).arg(count), sql);
  // Room for every text first: the buffer must not move once a text is bound.
  std::size_t room = 0;
  for (std::size_t i = 0; i < count; ++i)
    if (const SqlValue &v = valueAt(i); v.isText()) room += std::size_t(v.text().size()) * 3 + 1;
  std::vector<char> &scratch = connectionTextScratch();
  // A very long text once does not keep its room for good.
  if (scratch.size() > (std::size_t(16) << 20) && room < scratch.size() / 4) scratch = std::vector<char>();
  if (scratch.size() < room) scratch.resize(room);
  char *next = scratch.data();
  for (int i = 0; i < int(count); ++i) {
    const SqlValue &v = valueAt(std::size_t(i));
    int rc = SQLITE_OK;
    if (v.isNull()) rc = sqlite3_bind_null(stmt, i + 1);
    else if (v.isInteger()) rc = sqlite3_bind_int64(stmt, i + 1, v.integer());
    else if (v.isReal()) rc = sqlite3_bind_double(stmt, i + 1, v.real());
    // Most of a record's texts are empty: nothing to encode.
    else if (v.isText() && v.text().isEmpty()) rc = sqlite3_bind_text(stmt, i + 1, "", 0, SQLITE_STATIC);
    else if (v.isText() && v.text().back().isHighSurrogate()) {
      // A text cut in the middle of a pair: as the plain conversion writes it.
      const QByteArray bytes = v.text().toUtf8();
      rc = sqlite3_bind_text(stmt, i + 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    } else if (v.isText()) {
      // Plain ASCII, as most of a record's texts are, is copied as it is;
      // from the first other character on, the encoder writes the rest.
      const QString &text = v.text();
      const auto *from = reinterpret_cast<const char16_t *>(text.constData());
      const qsizetype n = text.size();
      const qsizetype k = connectionAsciiHead(from, n, next);
      char *end = next + n;
      if (k < n) {
        // A fresh encoder for each text: no state carried from one to the next.
        QStringEncoder utf8(QStringEncoder::Utf8);
        end = utf8.appendToBuffer(next + k, QStringView(text).mid(k));
      }
      rc = sqlite3_bind_text(stmt, i + 1, next, int(end - next), SQLITE_STATIC);
      next = end + 1;
    } else if (v.isBlob()) {
      rc = sqlite3_bind_blob(stmt, i + 1, v.blob().constData(), int(v.blob().size()), SQLITE_TRANSIENT);
    } else {
      throw SqlError(SQLITE_MISUSE, QStringLiteral("An SQL expression cannot be bound as a value"), sql);
    }
    if (rc != SQLITE_OK) throwError(rc, sql);
  }
}

namespace {
struct ResetGuard {
  sqlite3_stmt *stmt;
  ~ResetGuard() {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
};
}  // namespace

qint64 Connection::execute(const QString &sql, const std::vector<SqlValue> &args) {
  Cached &c = prepare(sql);
  ResetGuard guard{c.stmt};
  bind(c.stmt, args.size(), [&](std::size_t i) -> const SqlValue & { return args[i]; }, sql);
  return run(c, sql);
}

qint64 Connection::execute(const QString &sql, const ColumnMap &values) {
  Cached &c = prepare(sql);
  ResetGuard guard{c.stmt};
  const auto &entries = values.entries();
  bind(c.stmt, entries.size(), [&](std::size_t i) -> const SqlValue & { return entries[i].second; }, sql);
  return run(c, sql);
}

qint64 Connection::run(Cached &c, const QString &sql) {
  int rc;
  while ((rc = sqlite3_step(c.stmt)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) throwError(rc, sql);
  for (const auto &t : c.ddlTables) noteTable(t.c_str());
  return sqlite3_stmt_readonly(c.stmt) ? 0 : sqlite3_changes64(db_);
}

QueryResult Connection::select(const QString &sql, const std::vector<SqlValue> &args) {
  Cached &c = prepare(sql);
  ResetGuard guard{c.stmt};
  bind(c.stmt, args.size(), [&](std::size_t i) -> const SqlValue & { return args[i]; }, sql);
  const int width = sqlite3_column_count(c.stmt);
  QStringList names;
  names.reserve(width);
  for (int i = 0; i < width; ++i) names.append(QString::fromUtf8(sqlite3_column_name(c.stmt, i)));
  std::vector<SqlValue> cells;
  int rc;
  while ((rc = sqlite3_step(c.stmt)) == SQLITE_ROW) {
    for (int i = 0; i < width; ++i) {
      switch (sqlite3_column_type(c.stmt, i)) {
        case SQLITE_INTEGER: cells.emplace_back(qint64(sqlite3_column_int64(c.stmt, i))); break;
        case SQLITE_FLOAT: cells.emplace_back(sqlite3_column_double(c.stmt, i)); break;
        case SQLITE_TEXT: {
          const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(c.stmt, i));
          cells.emplace_back(QString::fromUtf8(p, sqlite3_column_bytes(c.stmt, i)));
          break;
        }
        case SQLITE_BLOB: {
          const auto *p = static_cast<const char *>(sqlite3_column_blob(c.stmt, i));
          cells.emplace_back(QByteArray(p, sqlite3_column_bytes(c.stmt, i)));
          break;
        }
        default: cells.emplace_back(); break;
      }
    }
  }
  if (rc != SQLITE_DONE) throwError(rc, sql);
  for (const auto &t : c.ddlTables) noteTable(t.c_str());
  return QueryResult(std::make_shared<ResultColumns>(std::move(names)), std::move(cells));
}

int Connection::userVersion() {
  const QueryResult r = select(QStringLiteral("PRAGMA user_version;"));
  return r.empty() ? 0 : int(r.row(0).at(0).integer());
}

void Connection::setUserVersion(int version) {
  // PRAGMA takes no parameters; the number is ours, not data.
  execute(QStringLiteral("PRAGMA user_version = %1;").arg(version));
}

qint64 Connection::lastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }

bool Connection::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

QSet<QString> Connection::takeCommittedTables() {
  QSet<QString> out;
  if (inTransaction() || pending_.empty()) return out;
  for (const auto &t : pending_) out.insert(QString::fromUtf8(t.c_str()));
  pending_.clear();
  return out;
}

ResultColumns::ResultColumns(QStringList names) : names_(std::move(names)) {
  for (int i = 0; i < names_.size(); ++i)
    if (!index_.contains(names_[i])) index_.insert(names_[i], i);
}

}  // namespace sarvel::platform::sql

