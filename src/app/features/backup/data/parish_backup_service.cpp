/*
 * Creates, lists, saves, deletes and restores parish backups, moving rows between the local
 * database, a zip archive that may be encrypted, and the cloud bucket. A create packs the tables,
 * encodes them on a worker, tries the upload and puts the result first in the run cache, which a
 * listing merges with the cloud's. A restore opens and checks the archive before it writes to the
 * database; a replacement also makes a safety copy from a snapshot and commits after that copy is
 * saved. The busy flag is taken by the public entry points, not by the inner coroutines, so a
 * restore can create its own copy.
 */
#include "features/backup/data/parish_backup_service.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUuid>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <sqlite3.h>

#include "core/error/exceptions.h"
#include "core/printouts/pdf_worker.h"
#include "core/providers/supabase_provider.h"
#include "features/backup/data/parish_backup_archive.h"
#include "features/backup/data/parish_backup_restore.h"
#include "features/backup/data/parish_encrypted_backup.h"
#include "core/parish/parish_asset_service.h"
#include "core/sync/outbox_backfill.h"
#include "core/sync/outbox_writer.h"
#include "core/utils/iso8601_text.h"
#include "core/utils/cross_platform_file_saver.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "data/local/database_folders.h"
#include "platform/backend/postgrest_query.h"
#include "platform/backend/storage_client.h"
#include "platform/backend/supabase_client.h"
#include "platform/sql/connection.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/table_info.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"
#include "platform/state/tasks.h"

namespace sarvel {

namespace sql = platform::sql;

namespace {

using namespace backup_restore;

// This run's backups per parish, newest first; outlives database scopes.
std::map<QString, std::vector<ParishBackupListItem>> &runCache() {
  // Built on first use and kept until the process ends. There is no lock around it, so its callers
  // stay on one thread.
  static std::map<QString, std::vector<ParishBackupListItem>> cache;
  return cache;
}


// A blob becomes an array of its bytes as numbers; the uchar cast keeps them in 0 to 255, so byte
// FF is written as 255 and not -1. Null, and whatever is none of the four kinds, becomes JSON
// null.
Json cellJson(const sql::SqlValue &v) {
  if (v.isInteger()) return Json(v.integer());
  if (v.isReal()) return Json(v.real());
  if (v.isText()) return Json(v.text().toStdString());
  if (v.isBlob()) {
    Json bytes = Json::array();
    for (char b : v.blob()) bytes.push_back(int(uchar(b)));
    return bytes;
  }
  return Json(nullptr);
}

// Every table packed as the database stores it, one table and one row at a
// time inside the caller's read transaction. Columns that are never taken
// from outside data (payment secrets) stay out of an archive that may travel
// unencrypted. The configurations are kept as rows for the manifest.
struct PackedParish {
  std::vector<PackedBackupTable> tables;
  std::vector<Json> configurations;
};

// True for well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF), as the archive's reader demands.
bool wellFormedUtf8(std::string_view text) {
  // Read as unsigned bytes: with a signed char, bytes from 80 up would be negative and pass the
  // ASCII test below.
  const auto *p = reinterpret_cast<const unsigned char *>(text.data());
  const auto *end = p + text.size();
  while (p < end) {
    const unsigned char b = *p;
    if (b < 0x80) {
      ++p;
      continue;
    }
    // n counts the continuation bytes that must follow the lead byte, and cp gathers the payload
    // bits.
    int n = 0;
    unsigned int cp = 0;
    // The ranges leave out C0 and C1, which could only start overlong forms, and F5 upwards, which
    // would pass U+10FFFF. A continuation byte standing where a lead byte belongs ends in the last
    // branch too.
    if (b >= 0xC2 && b <= 0xDF) n = 1, cp = b & 0x1F;
    else if (b >= 0xE0 && b <= 0xEF) n = 2, cp = b & 0x0F;
    else if (b >= 0xF0 && b <= 0xF4) n = 3, cp = b & 0x07;
    else return false;
    // The sequence needs n + 1 bytes. For E2 82 at the end of the text, n is 2 and 2 bytes are
    // left, so it is refused before the loop could read past the end.
    if (end - p <= n) return false;
    for (int i = 1; i <= n; ++i) {
      if ((p[i] & 0xC0) != 0x80) return false;
      // Each step adds six bits: E2 82 AC starts as 2, becomes 82 and then 20AC, all in hex.
      cp = (cp << 6) | (p[i] & 0x3F);
    }
    // The lead byte alone does not settle the longer forms: E0 80 AF decodes to 2F, an overlong
    // slash, and ED A0 80 to the surrogate D800. Two-byte forms need no check, since a lead of C2
    // or more already gives at least 80.
    if ((n == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
      return false;
    p += n + 1;
  }
  return true;
}

// Appends the text as a quoted JSON string. Bytes from 80 up are copied as they are, so the text
// must already be valid UTF-8; cell texts pass wellFormedUtf8 first.
void appendJsonString(std::string &out, std::string_view text) {
  static const char *hex = "0123456789abcdef";
  out += '"';
  // Start of the run not copied yet. Plain characters are appended in whole runs: for a"b the
  // quote at index 1 flushes the a, writes the escape and moves this to 2, and the b goes out
  // after the loop.
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char ch = static_cast<unsigned char>(text[i]);
    if (ch >= 0x20 && ch != '"' && ch != '\\') continue;
    out.append(text.data() + plain, i - plain);
    plain = i + 1;
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        out += "\\u00";
        out += hex[ch >> 4];
        out += hex[ch & 0xF];
    }
  }
  out.append(text.data() + plain, text.size() - plain);
  out += '"';
}

// A real as the data file writes it: the fewest digits that give it back,
// and a point when it has none, so it is read back as a real.
void appendReal(std::string &out, double value) {
  // The shortest form of a double takes at most 24 characters, so the conversion cannot run out of
  // room and its error code is not read.
  char buffer[64];
  const auto done = std::to_chars(buffer, buffer + sizeof buffer, value);
  const std::string_view text(buffer, std::size_t(done.ptr - buffer));
  out += text;
  // 3.0 comes out of to_chars as 3 and is written 3.0, while 0.5 and 1e+22 stay as they are. The
  // value must be finite: an infinity would get the suffix as well, so the caller refuses it
  // before the call.
  if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

// The table's rows written straight from SQLite's values, each as its JSON
// object and its sheet line as BackupTablePacker::add would write them, and
// deflated as they come: no row is made an object here. Nothing when a
// value is one only the long way writes (a blob, text that is no UTF-8);
// a non-finite real is refused as there.
std::optional<PackedBackupTable> packTableDirectly(sql::Connection &c, const QString &table, const QStringList &columns) {
  // Names are quoted twice over, once for SQL and once for JSON. Each JSON key is escaped here
  // with its colon, so the row loop only copies it.
  QStringList quotedColumns;
  std::vector<std::string> keys;
  for (const auto &col : columns) {
    quotedColumns << sql::quoteIdentifier(col);
    std::string key;
    appendJsonString(key, col.toStdString());
    keys.push_back(key + ':');
  }
  // The rowid order is the one the windowed reading in packAllTables uses, so a table's rows come
  // in the same order whichever way packed it.
  const QByteArray statement = (QStringLiteral("SELECT ") + quotedColumns.join(QStringLiteral(", ")) +
                                QStringLiteral(" FROM ") + sql::quoteIdentifier(table) + QStringLiteral(" ORDER BY rowid"))
                                   .toUtf8();
  sqlite3_stmt *raw = nullptr;
  // Builds the error from the connection's latest message, so it has to be called before another
  // statement runs on that connection.
  const auto failed = [&c] { return AppError(QString::fromUtf8(sqlite3_errmsg(c.handle()))); };
  if (sqlite3_prepare_v2(c.handle(), statement.constData(), int(statement.size()), &raw, nullptr) != SQLITE_OK)
    throw failed();
  // Owns the statement from here on and finalizes it on each way out: the normal end, a thrown
  // error and the early return of nothing.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> rows(raw, &sqlite3_finalize);
  const std::string header = columns.join(QLatin1Char(',')).toStdString();
  const int count = int(columns.size());
  // Local to this attempt: when a row cannot be written directly, the half-filled packer is
  // dropped with it, and packAllTables starts the table again from its first row.
  BackupTablePacker packer(table, true);
  std::string json, csv;
  for (int rc; (rc = sqlite3_step(raw)) != SQLITE_DONE;) {
    if (rc != SQLITE_ROW) throw failed();
    // Cleared and not recreated, so the buffers keep their capacity from row to row.
    json.clear();
    csv.clear();
    json += '{';
    for (int i = 0; i < count; ++i) {
      if (i) {
        json += ',';
        csv += ',';
      }
      json += keys[std::size_t(i)];
      // The type is asked before the value is fetched, because SQLite's getters may convert the
      // cell in place, after which its type no longer tells what was stored.
      switch (sqlite3_column_type(raw, i)) {
        // Adds nothing to the sheet line, where a null and an empty text therefore look alike; the
        // JSON object keeps them apart.
        case SQLITE_NULL: json += "null"; break;
        case SQLITE_INTEGER: {
          char buffer[32];
          const auto done = std::to_chars(buffer, buffer + sizeof buffer, qint64(sqlite3_column_int64(raw, i)));
          json.append(buffer, done.ptr);
          csv.append(buffer, done.ptr);
          break;
        }
        case SQLITE_FLOAT: {
          const double value = sqlite3_column_double(raw, i);
          // Refused before appendReal, as JSON has no way to write an infinity or a NaN.
          if (!std::isfinite(value)) throw AppError(QStringLiteral("Wartość liczbowa nie może być zapisana w kopii zapasowej"));
          // Marks where the number starts in the JSON, so the sheet gets the very same digits
          // without formatting them again.
          const std::size_t at = json.size();
          appendReal(json, value);
          csv.append(json, at, std::string::npos);
          break;
        }
        case SQLITE_TEXT: {
          // The text is fetched before its length, so that the length is that of the UTF-8 form.
          // Taking the length from SQLite and not from a terminator also keeps text that holds a
          // zero byte whole.
          const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(raw, i));
          const std::string_view text(bytes ? bytes : "", std::size_t(sqlite3_column_bytes(raw, i)));
          if (!wellFormedUtf8(text)) return std::nullopt;
          appendJsonString(json, text);
          // A sheet field is quoted when it holds a comma, a line feed or a quote, with inner
          // quotes doubled: a"b,c is written as "a""b,c".
          if (text.find_first_of(",\n\"") == std::string_view::npos) {
            csv += text;
          } else {
            csv += '"';
            for (char ch : text) {
              if (ch == '"') csv += '"';
              csv += ch;
            }
            csv += '"';
          }
          break;
        }
        // A blob gives the table up here; the long way writes it through cellJson.
        default: return std::nullopt;
      }
    }
    json += '}';
    csv += '\n';
    packer.addWritten(json, csv, header);
  }
  return packer.finish();
}

// Tries the direct writing for each table and falls back to reading windows of rows as JSON
// objects. The configurations take the long way regardless, because the manifest needs their rows
// as objects. Both ways leave out the columns marked neverImported. The caller's transaction is
// what makes the tables agree with one another, as they are read one after the other.
PackedParish packAllTables(sql::Connection &c) {
  // A few thousand rows at a time, in the table's own order: a large table's
  // stored values are never held whole beside its packed text.
  constexpr int kRowsAtATime = 2000;
  PackedParish out;
  for (const QString &table : parishBackupTables()) {
    const sql::TableInfo *info = backupTableInfo(table);
    const bool configurations = table == QLatin1String("parish_configurations");
    if (!configurations) {
      // The columns the file's table holds, in its order.
      const auto listed = c.select(QStringLiteral("PRAGMA table_info(") + sql::quoteIdentifier(table) + QLatin1Char(')'));
      const int nameAt = listed.columns().indexOf(QStringLiteral("name"));
      QStringList columns;
      for (int i = 0; i < listed.rowCount(); ++i) {
        const QString name = cellText(listed.row(i).at(nameAt));
        // A column the file has but the schema does not know gives null here and is packed all the
        // same.
        const auto *column = info ? info->column(name) : nullptr;
        if (!(column && column->neverImported)) columns << name;
      }
      if (!columns.isEmpty())
        if (auto packed = packTableDirectly(c, table, columns)) {
          out.tables.push_back(std::move(*packed));
          continue;
        }
    }
    // Each window starts after the last rowid seen, not at an offset, so later windows need not
    // step over the rows already read. The rowid is selected first and apart from the star, which
    // puts the table's own columns at index 1 and up.
    const QString statement = QStringLiteral("SELECT rowid, * FROM ") + sql::quoteIdentifier(table) +
                              QStringLiteral(" WHERE rowid > ? ORDER BY rowid LIMIT ") + QString::number(kRowsAtATime);
    BackupTablePacker packer(table, true);
    std::vector<std::string> keys;
    std::vector<bool> kept;
    // Starts at the lowest number so that zero and negative rowids are read too. With 4500 rows
    // the windows hold 2000, 2000 and 500, and the short one ends the loop; with 4000 rows a
    // third, empty window ends it.
    for (qint64 after = std::numeric_limits<qint64>::min();;) {
      const auto result = c.select(statement, {sql::SqlValue(after)});
      if (result.empty()) break;
      const QStringList &names = result.columns().names();
      if (keys.empty()) {
        // The first column is the rowid, the window's place only.
        for (int col = 1; col < names.size(); ++col) {
          const auto *column = info ? info->column(names[col]) : nullptr;
          kept.push_back(!(column && column->neverImported));
          keys.push_back(names[col].toStdString());
        }
      }
      for (int i = 0; i < result.rowCount(); ++i) {
        const auto row = result.row(i);
        Json object = Json::object();
        // Result column 1 matches entry 0 of kept and keys, as the rowid has no entry in either.
        for (int col = 1; col < names.size(); ++col)
          if (kept[std::size_t(col - 1)]) object[keys[std::size_t(col - 1)]] = cellJson(row.at(col));
        packer.add(object);
        // Moved after the packer has read it; the other way round, an empty object would be
        // packed.
        if (configurations) out.configurations.push_back(std::move(object));
      }
      after = result.row(result.rowCount() - 1).at(0).integer();
      if (result.rowCount() < kRowsAtATime) break;
    }
    out.tables.push_back(packer.finish());
  }
  return out;
}

void logLine(const QString &line) { platform::system::printLine(line); }
}  // namespace

ParishBackupClashException::ParishBackupClashException(std::vector<ParishBackupClash> clashes)
    : clashes_(std::move(clashes)) {
  // Counted from the member, since the constructor's argument has already been moved from.
  message_ = QStringLiteral("%1 rekordów kopii zastąpiłoby inne rekordy o tym samym numerze aktu.").arg(clashes_.size());
  utf8_ = message_.toUtf8();
}

ParishBackupServiceImpl::ParishBackupServiceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                                 std::shared_ptr<platform::backend::SupabaseClient> client)
    : database_(std::move(database)), client_(std::move(client)) {}

// Drops the backups held in memory for each parish. Those that reached the cloud are still found
// by listBackups; one that was not uploaded is gone from the list.
void ParishBackupServiceImpl::clearRunCache() { runCache().clear(); }

QString ParishBackupServiceImpl::safetyCopyFolder(const QString &scope) {
  return data::local::resolveScopedDirectory(scope) + QStringLiteral("/restore_safety_copies");
}

// Answers with the id in parishes when there is exactly one row, then with the parish_id or else
// the id of a single configuration, then with the default. Several rows are ambiguous and fall
// through: two parishes and one configuration with parish_id p1 give p1. A failed query also ends
// in the default, so callers get an id and no error.
QCoro::Task<QString> ParishBackupServiceImpl::parishIdSafe() {
  // A copy in the coroutine's frame keeps the database open across the awaits, whatever happens to
  // the service's own pointer.
  auto database = database_;
  try {
    auto readingParish = database->customSelect(QStringLiteral("SELECT id FROM parishes"));
    const auto parishes = co_await readingParish;
    if (parishes.rowCount() == 1 && !cellText(parishes.row(0).at(0)).isEmpty())
      co_return cellText(parishes.row(0).at(0));
    auto readingConfig = database->customSelect(QStringLiteral("SELECT parish_id, id FROM parish_configurations"));
    const auto configs = co_await readingConfig;
    if (configs.rowCount() == 1) {
      const QString parish = cellText(configs.row(0).at(0));
      if (!parish.isEmpty()) co_return parish;
      const QString id = cellText(configs.row(0).at(1));
      if (!id.isEmpty()) co_return id;
    }
  } catch (...) {
  }
  co_return QString(kDefaultParish);
}

// A missing client and a failed download both give nothing, so an image that cannot be fetched
// does not stop a backup.
QCoro::Task<std::optional<QByteArray>> ParishBackupServiceImpl::tryDownloadAsset(QString path) {
  auto client = client_;
  if (!client) co_return std::nullopt;
  try {
    auto downloading = client->storage().from(ParishAssetService::kBucket).download(path);
    co_return co_await downloading;
  } catch (...) {
    co_return std::nullopt;
  }
}

namespace {
// Holds the service's one slot for a create or restore while it runs.
class BusyGuard {
 public:
  // When the slot is taken, the exception leaves the constructor and the destructor does not run,
  // so the flag of the job that holds the slot stays set.
  explicit BusyGuard(bool &busy) : busy_(busy) {
    if (busy_) throw ParishBackupBusyException();
    busy_ = true;
  }
  ~BusyGuard() { busy_ = false; }
  // A copy would clear the flag when it went away, while the first guard's job was still running.
  BusyGuard(const BusyGuard &) = delete;
  BusyGuard &operator=(const BusyGuard &) = delete;

 private:
  // Refers to the service's own flag, so the service must outlive the guard. The entry points
  // declare self before the guard for this: locals are destroyed in reverse order.
  bool &busy_;
};
}  // namespace

QString ParishBackupBusyException::text() {
  return QStringLiteral("Trwa już tworzenie lub przywracanie kopii zapasowej. Poczekaj na jego zakończenie.");
}

const char *ParishBackupBusyException::what() const noexcept {
  // Static because the returned pointer must stay valid after the call; the text is converted
  // once.
  static const QByteArray utf8 = text().toUtf8();
  return utf8.constData();
}

QCoro::Task<ParishBackupListItem> ParishBackupServiceImpl::createBackup(std::optional<QString> password) {
  auto self = shared_from_this();
  BusyGuard guard(busy_);
  // The slot is taken here and not in createBackupNow, which a restore also runs for its safety
  // copy while it holds the slot itself.
  auto creating = createBackupNow(std::move(password));
  co_return co_await creating;
}

QCoro::Task<> ParishBackupServiceImpl::restoreBackupFromZipBytes(QByteArray bytes, ParishBackupRestoreMode mode,
                                                                 std::optional<QString> password,
                                                                 ParishBackupRestoreOptions options) {
  auto self = shared_from_this();
  BusyGuard guard(busy_);
  auto restoring = restoreNow(std::move(bytes), mode, std::move(password), options);
  co_await restoring;
}

// Serves an ordinary create and a restore's safety copy. Without a snapshot the rows are read in a
// transaction on the open database; with one they come from that connection, which must already be
// inside its read transaction and is used up here. A failed upload does not fail the create: the
// item is returned with its bytes and uploaded left false.
QCoro::Task<ParishBackupListItem> ParishBackupServiceImpl::createBackupNow(
    std::optional<QString> password, std::shared_ptr<std::unique_ptr<platform::sql::Connection>> snapshot,
    std::optional<QString> parish) {
  auto self = shared_from_this();
  auto database = database_;
  auto client = client_;
  QString parishId;
  if (parish) {
    parishId = *parish;
  } else {
    auto finding = parishIdSafe();
    parishId = co_await finding;
  }
  const QDateTime createdAt = platform::system::nowUtc();
  std::optional<QString> key;
  // A blank password means no encryption. The spaces around it are cut here and again in
  // restoreNow, so both sides derive the same key from the same typing.
  if (password && !password->trimmed().isEmpty()) key = password->trimmed();
  const QString fileName = ParishBackupPath::buildFileName(createdAt, parishId, key.has_value());
  const QString storagePath = ParishBackupPath::buildStoragePath(fileName, parishId);

  // Packed on the database worker as it reads: the rows of a large parish are
  // never held together, and the interface thread only sees the counts.
  auto packedTables = std::make_shared<PackedParish>();
  if (snapshot) {
    // A connection of its own, read on a thread of its own: the open database stays free.
    auto reading = runOnWorker([packedTables, snapshot] {
      // Taken out of the shared holder, so the connection is closed on this worker when the lambda
      // ends, even if packing throws.
      const std::unique_ptr<sql::Connection> c = std::move(*snapshot);
      *packedTables = packAllTables(*c);
      c->execute(QStringLiteral("COMMIT"));
    });
    co_await reading;
  } else {
    // The body returns no value, so the packed tables travel through the shared object, which also
    // keeps them alive for the worker.
    std::function<QCoro::Task<>(sql::Transaction &)> body = [packedTables](sql::Transaction &tx) -> QCoro::Task<> {
      std::function<void(sql::Connection &)> work = [packedTables](sql::Connection &c) { *packedTables = packAllTables(c); };
      auto reading = tx.runVoid(work);
      co_await reading;
    };
    auto reading = database->transaction(body);
    co_await reading;
  }

  ParishBackupManifest manifest;
  manifest.createdAt = createdAt;
  manifest.parishId = parishId;
  for (const auto &t : packedTables->tables) manifest.modules.push_back({t.table, t.count});
  if (!packedTables->configurations.empty()) {
    // The configuration of this parish; a database of several keeps them all.
    const auto &rows = packedTables->configurations;
    // Starts from the first row, which stands when none matches; of several matching rows the last
    // one wins. An absent or empty id compares unequal to the parish, as nonEmptyText gives
    // nothing for it.
    const Json *config = &rows.front();
    for (const auto &row : rows)
      if (nonEmptyText(row, "parish_id") == parishId || nonEmptyText(row, "id") == parishId) config = &row;
    manifest.assets.logoPath = nonEmptyText(*config, "logo_path");
    manifest.assets.signaturePath = nonEmptyText(*config, "signature_path");
  }
  std::vector<std::pair<QString, QByteArray>> images;
  const std::pair<const char *, std::optional<QString>> references[] = {{"logo/", manifest.assets.logoPath},
                                                                       {"signature/", manifest.assets.signaturePath}};
  // The entry name is the folder plus the last part of the stored path: for a logo, a/b/mark.png
  // becomes logo/mark.png. restoreAssetsFromArchive tells the two images apart by this folder. An
  // image that could not be downloaded is left out while the manifest keeps its path.
  for (const auto &[folder, reference] : references) {
    if (!reference) continue;
    auto downloading = self->tryDownloadAsset(*reference);
    const auto bytes = co_await downloading;
    if (bytes) images.emplace_back(QLatin1String(folder) + reference->section(QLatin1Char('/'), -1), *bytes);
  }
  if (client) {
    if (const auto user = client->auth().currentUser()) manifest.createdByUserId = user->id;
  }
  // The archive and its encryption take seconds for a large parish: they are
  // made on a worker, and the packed tables are freed there too.
  auto packed = std::make_shared<QByteArray>();
  auto packing = runOnWorker([packed, images, packedTables, manifest, key]() mutable {
    // The zip is finished first and then encrypted as a whole, so the manifest and images are
    // covered along with the tables.
    QByteArray archive = ParishBackupZip::encode(images, std::move(packedTables->tables), manifest);
    packedTables.reset();
    if (key) archive = ParishEncryptedBackup::encrypt(*key, archive);
    *packed = std::move(archive);
  });
  co_await packing;
  QByteArray bytes = std::move(*packed);

  // The item carries the archive's bytes, so a later restore or download in this run needs no
  // network.
  ParishBackupListItem item{storagePath, createdAt, qint64(bytes.size()), bytes, false};
  try {
    // Thrown to reach the handler below: having no client is logged and passed over just like an
    // upload that failed.
    if (!client) throw AppError(QStringLiteral("brak połączenia z chmurą"));
    platform::backend::UploadOptions options;
    options.contentType = key ? QStringLiteral("application/octet-stream") : QStringLiteral("application/zip");
    options.upsert = true;
    auto uploading = client->storage().from(ParishBackupPath::kBucket).upload(storagePath, bytes, options);
    co_await uploading;
    item.uploaded = true;
  } catch (...) {
    logLine(QStringLiteral("Kopia chmurowa pominięta lub niedostępna: ") + describeError(std::current_exception()));
  }
  // Looked up after the last await, because clearRunCache may empty the map while the coroutine is
  // suspended and a reference held since before would dangle.
  auto &list = runCache()[parishId];
  list.insert(list.begin(), item);
  co_return item;
}

// Starts from a copy of this run's backups and adds what the cloud reports. The additions go into
// the copy alone, so the cache stays a record of what this run made. When the cloud cannot be
// read, the run's own backups are still returned.
QCoro::Task<std::vector<ParishBackupListItem>> ParishBackupServiceImpl::listBackups() {
  auto self = shared_from_this();
  auto finding = parishIdSafe();
  const QString parishId = co_await finding;
  std::vector<ParishBackupListItem> out = runCache()[parishId];
  auto client = client_;
  try {
    if (!client) throw AppError(QStringLiteral("brak połączenia z chmurą"));
    const QString prefix = QStringLiteral("parishes/") + parishId + QStringLiteral("/backups");
    platform::backend::ListOptions options;
    // At most 50 entries are asked for, and no second page is read.
    options.limit = 50;
    options.descending = true;
    auto listing = client->storage().from(ParishBackupPath::kBucket).list(prefix, options);
    const auto objects = co_await listing;
    for (const auto &object : objects) {
      if (object.id.isEmpty()) continue;  // a folder
      const QString path = prefix + QLatin1Char('/') + object.name;
      // A backup made and uploaded in this run is in both places. The cached item is kept because
      // it has the bytes; the cloud's entry would have to be downloaded.
      bool known = false;
      for (const auto &item : out) known = known || item.storagePath == path;
      if (known) continue;
      ParishBackupListItem item{path, ParishBackupPath::parseCreatedAt(object.name), std::nullopt, std::nullopt, true};
      // The size may come as an integer, a real or a text: 2048, 2048.0 and "2048" all give 2048.
      // With anything else it stays unset, and the backup is listed all the same.
      if (const auto meta = json::tryParse(object.metadataJson); meta && meta->is_object() && meta->contains("size")) {
        const Json &size = (*meta)["size"];
        if (size.is_number_integer()) item.sizeBytes = size.get<qint64>();
        else if (size.is_number()) item.sizeBytes = qint64(size.get<double>());
        else if (size.is_string()) {
          bool ok = false;
          const qint64 n = QString::fromStdString(size.get<std::string>()).toLongLong(&ok);
          if (ok) item.sizeBytes = n;
        }
      }
      out.push_back(std::move(item));
    }
  } catch (...) {
    logLine(QStringLiteral("Lista chmurowa niedostępna: ") + describeError(std::current_exception()));
  }
  co_return out;
}

// Bytes held in memory are returned at once, even offline. Otherwise a client is needed, and a
// failed download reaches the caller, unlike in listBackups, since there is nothing to go on with.
QCoro::Task<QByteArray> ParishBackupServiceImpl::bytesOf(ParishBackupListItem item) {
  if (item.bytes) co_return *item.bytes;
  auto client = client_;
  if (!client) throw AppError(QStringLiteral("Brak połączenia z chmurą: nie można pobrać kopii zapasowej"));
  auto downloading = client->storage().from(ParishBackupPath::kBucket).download(item.storagePath);
  co_return co_await downloading;
}

QCoro::Task<bool> ParishBackupServiceImpl::downloadBackup(ParishBackupListItem item) {
  auto self = shared_from_this();
  auto fetching = bytesOf(item);
  const QByteArray bytes = co_await fetching;
  // The file type is chosen from the content and not from the stored name.
  const bool encrypted = ParishEncryptedBackup::isEncrypted(bytes);
  auto saving = CrossPlatformFileSaver::saveBytes(
      bytes, item.fileName(), {encrypted ? ParishBackupPath::kEncryptedExtension : QStringLiteral("zip")},
      encrypted ? QStringLiteral("application/octet-stream") : QStringLiteral("application/zip"));
  const auto saved = co_await saving;
  co_return saved.has_value();
}

// Forgets the run's copy first, so it leaves the list even without a cloud. Cloud errors are not
// reported; an object that is still there shows up again at the next listing.
QCoro::Task<> ParishBackupServiceImpl::deleteBackup(ParishBackupListItem item) {
  auto self = shared_from_this();
  auto finding = parishIdSafe();
  const QString parishId = co_await finding;
  auto &list = runCache()[parishId];
  std::erase_if(list, [&](const ParishBackupListItem &i) { return i.storagePath == item.storagePath; });
  auto client = client_;
  if (!client) co_return;
  try {
    auto removing = client->storage().from(ParishBackupPath::kBucket).remove({item.storagePath});
    co_await removing;
  } catch (...) {
  }
}

QCoro::Task<> ParishBackupServiceImpl::restoreBackup(ParishBackupListItem item, ParishBackupRestoreMode mode,
                                                     std::optional<QString> password,
                                                     ParishBackupRestoreOptions options) {
  auto self = shared_from_this();
  // Fetched before the busy slot is taken: restoreBackupFromZipBytes takes it once the bytes are
  // here, and may then throw the busy exception.
  auto fetching = bytesOf(item);
  QByteArray bytes = co_await fetching;
  auto restoring = restoreBackupFromZipBytes(std::move(bytes), mode, password, options);
  co_await restoring;
}

// Works in a fixed order: open and check the archive, compare the parishes, pause two connection
// settings, restore in a transaction, put the settings back, then upload the images. An error
// before the pause leaves no setting to put back; a later one is held until the settings are back.
// The caller must hold the busy slot.
QCoro::Task<> ParishBackupServiceImpl::restoreNow(QByteArray bytes, ParishBackupRestoreMode mode,
                                                  std::optional<QString> password, ParishBackupRestoreOptions options) {
  auto self = shared_from_this();
  auto database = database_;
  std::optional<QString> key;
  // Asked first, so a cut file is reported as damaged before a password is requested for it.
  if (ParishEncryptedBackup::isCut(bytes)) throw AppError(ParishEncryptedBackup::damagedText());
  if (ParishEncryptedBackup::isEncrypted(bytes)) {
    if (!password || password->trimmed().isEmpty()) throw ParishBackupPasswordRequiredException();
    key = password->trimmed();
  }
  // Decrypted and opened on a worker; its errors come back here as they are.
  // The tables stay packed in the archive until the restore reads them.
  auto opened = std::make_shared<std::unique_ptr<ParishBackupReader>>();
  auto clock = std::make_shared<StageClock>(StageClock{options.stageTimes, {}});
  clock->since.start();
  auto opening = runOnWorker([opened, archive = std::move(bytes), key]() mutable {
    if (key) archive = ParishEncryptedBackup::decrypt(archive, *key);
    *opened = std::make_unique<ParishBackupReader>(std::move(archive));
    (*opened)->checkComplete();
  });
  co_await opening;
  clock->mark("open");
  auto job = std::make_shared<RestoreJob>(RestoreJob{std::move(*opened), mode, options.replaceClashingRows, {}, {}});
  job->clock = clock;
  // The manifest and, further down, the images are taken out now, because the worker moves the
  // reader out of the job and destroys it when the rows are written.
  const ParishBackupManifest manifest = job->archive->manifest();
  job->parishId = manifest.parishId;
  // Posted to an object of this thread that lives until the restore ends:
  // what is still queued then is dropped with it.
  const auto progressContext = std::make_shared<QObject>();
  if (options.progress) {
    qint64 total = 0;
    // Device tables are not restored, so counting them would keep the progress from reaching its
    // total: 100 rows with 10 of them in such tables give a total of 90.
    for (const auto &module : manifest.modules)
      if (!deviceStateTable(module.key)) total += module.count;
    job->posted = [context = progressContext.get(), progress = options.progress, total](qint64 written) {
      // Called on the worker; the queued call brings the progress back to this object's thread.
      // The bare context pointer holds because this coroutine keeps the object until the database
      // work has been awaited.
      QMetaObject::invokeMethod(context, [progress, written, total] { progress(written, total); }, Qt::QueuedConnection);
    };
  }
  std::vector<std::pair<QString, QByteArray>> images = job->archive->takeImages();

  auto finding = parishIdSafe();
  const QString current = co_await finding;
  // A device without a parish of its own accepts a backup from any parish. Otherwise the ids must
  // agree, or the configuration's id must equal the backup's parish: with p1 active and a backup
  // of p2, a configuration with id p2 passes and one with id c1 is refused. Nothing has been
  // written yet, so the refusal needs no undoing.
  if (current != manifest.parishId && current != kDefaultParish) {
    auto reading = database->customSelect(QStringLiteral("SELECT id FROM parish_configurations LIMIT 1"));
    const auto config = co_await reading;
    const QString configId = config.empty() ? QString() : cellText(config.row(0).at(0));
    if (!configId.isEmpty() && configId != manifest.parishId)
      throw AppError(QStringLiteral("Ostrzeżenie bezpieczeństwa Sarvel: Kopia zapasowa pochodzi z innej parafii (ID: ") +
                     manifest.parishId + QStringLiteral(") niż aktualnie aktywna (ID: ") + current +
                     QStringLiteral("). Operacja przerwana w celu ochrony przed wymieszaniem danych."));
  }

  // A plain pointer into the database object, which the local copy above keeps alive until this
  // coroutine ends.
  job->outbox = &database->syncOutbox();
  // A restore reads and writes every page of the parish once: mapped, those
  // pages would all count against the process until it ends. Read through
  // the page cache meanwhile; the mapping comes back afterwards, failed or not.
  // The connection's own checkpoints wait too: the log of a large restore is
  // copied into the database after its commit, on a connection of its own.
  struct Settings {
    qint64 mapped = 0, autocheckpoint = 0;
    QString path;
  };
  std::function<Settings(sql::Connection &)> unmapping = [](sql::Connection &c) {
    const auto number = [&c](const QString &pragma) {
      const auto r = c.select(QStringLiteral("PRAGMA ") + pragma);
      return r.empty() || !r.row(0).at(0).isInteger() ? qint64(0) : r.row(0).at(0).integer();
    };
    // Read before the two statements below overwrite them; these are the values put back at the
    // end.
    Settings was{number(QStringLiteral("mmap_size")), number(QStringLiteral("wal_autocheckpoint")), c.path()};
    c.execute(QStringLiteral("PRAGMA mmap_size = 0"));
    c.execute(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
    return was;
  };
  auto limiting = database->run(unmapping);
  const Settings settings = co_await limiting;
  // Kept and not thrown on at once: the settings have to be put back first, and C++ allows no
  // co_await inside a catch block. The transaction body below uses the same pattern for the same
  // reason.
  std::exception_ptr failure;
  std::shared_ptr<SafetyCopy> safety;
  try {
    if (mode == ParishBackupRestoreMode::replaceAll) {
      // Asked before the transaction opens, so the database is not held while the network answers.
      auto fetching = remoteRecords(manifest.parishId);
      job->remote = co_await fetching;
      // Copies of the database left by earlier versions during their restores go.
      const QString folder = safetyCopyFolder(database->scope());
      auto clearing = runOnWorker([folder] {
        QDir dir(folder);
        // The names start with a dot, so the hidden flag is needed to have them listed on Unix.
        for (const QString &left : dir.entryList({QStringLiteral(".replaced-*")}, QDir::Files | QDir::Hidden))
          dir.remove(left);
      });
      co_await clearing;
      safety = std::make_shared<SafetyCopy>();
      safety->password = key;
      // The parish active on the device and not the backup's, because the copy holds what is about
      // to be replaced.
      safety->parish = current;
      safety->folder = folder;
      safety->path = settings.path;
    }

    // No captures: the coroutine keeps its arguments, not a lambda's.
    const auto restoreInTransaction = [](sql::Transaction &tx, std::shared_ptr<ParishBackupServiceImpl> self,
                                         std::shared_ptr<RestoreJob> job,
                                         std::shared_ptr<SafetyCopy> safety) -> QCoro::Task<> {
      if (safety) {
        // What is replaced is read before anything is deleted: a connection
        // of its own keeps the database as it was when this transaction
        // began, and the safety backup is made from it while the restore
        // runs. The restore commits only once that backup is saved (and
        // uploaded when the cloud takes it), under the backup's own password
        // when it has one; if it fails, nothing changes.
        auto reader = std::make_shared<std::unique_ptr<sql::Connection>>();
        // In SQLite a plain BEGIN does not fix what is seen; the first read does. That is what the
        // count is for, and its result is not used.
        auto opening = runOnWorker([reader, path = safety->path] {
          *reader = sql::Connection::open(path);
          (*reader)->execute(QStringLiteral("PRAGMA busy_timeout = 15000"));
          (*reader)->execute(QStringLiteral("BEGIN"));
          // The read starts here, before this transaction writes.
          (*reader)->select(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        });
        co_await opening;
        // A QCoro task starts running when it is created, so the copy goes on beside the restore,
        // and the stored task is only waited for later. This has to follow the await above, since
        // the task reads through that connection.
        safety->task.emplace(self->keepSafetyCopy(safety->password, reader, safety->parish, safety->folder));
      }
      std::function<void(sql::Connection &)> work = [job](sql::Connection &c) {
        // Freed here on the worker with what it read, never on the caller's thread.
        const std::unique_ptr<ParishBackupReader> archive = std::move(job->archive);
        runRestore(c, *job, *archive);
      };
      auto running = tx.runVoid(work);
      co_await running;
      if (safety) {
        // Awaited inside the transaction, ahead of the commit: an error of the safety copy is
        // thrown here and makes the restore roll back.
        auto saving = safety->finish();
        co_await saving;
      }
      job->clock->mark("safety_wait");
    };
    const bool replacing = mode == ParishBackupRestoreMode::replaceAll;
    std::function<QCoro::Task<>(sql::Transaction &)> body = [self, job, safety, replacing,
                                                              restoreInTransaction](sql::Transaction &tx) -> QCoro::Task<> {
      // A replacement checks every reference once, before its commit,
      // instead of for each of its deleted and written rows, and empties
      // its tables at once. The switch holds only between transactions: this
      // one's empty start is committed and it begins again, within one job
      // that nothing else runs between. The commit below switches back the
      // same way; a failure does it before the rollback.
      if (replacing) {
        std::function<void(sql::Connection &)> unchecking = [](sql::Connection &c) {
          c.execute(QStringLiteral("COMMIT"));
          c.execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
          c.execute(QStringLiteral("BEGIN IMMEDIATE"));
        };
        auto restarting = tx.runVoid(unchecking);
        std::exception_ptr failed;
        try {
          co_await restarting;
        } catch (...) {
          failed = std::current_exception();
        }
        // The switch may have stopped at any of its three statements, so the checks are turned on
        // again before the error leaves.
        if (failed) {
          auto checking = tx.runVoid(checkingAgain(false));
          co_await checking;
          std::rethrow_exception(failed);
        }
      }
      std::exception_ptr failed;
      try {
        auto restoring = restoreInTransaction(tx, self, job, safety);
        co_await restoring;
        // A replacement commits here, once its references are checked. A merge leaves the commit
        // to the surrounding transaction call.
        if (replacing) {
          auto committing = tx.runVoid(checkingAgain(true));
          co_await committing;
        }
      } catch (...) {
        failed = std::current_exception();
      }
      if (failed) {
        if (replacing) {
          // An error from this step is swallowed, so the caller gets the one that made the restore
          // fail.
          auto checking = tx.runVoid(checkingAgain(false));
          try {
            co_await checking;
          } catch (...) {
          }
        }
        std::rethrow_exception(failed);
      }
    };
    auto restoring = database->transaction(body);
    co_await restoring;
    job->clock->mark("commit");
  } catch (...) {
    failure = std::current_exception();
  }
  // The task is empty for a merge, and for a replacement that failed before its snapshot was open.
  // After a success, finish returns at once because the copy has already been awaited.
  if (safety && safety->task) {
    // The safety backup is never left running: its error, if the restore
    // failed first, goes with the restore's own.
    try {
      auto saving = safety->finish();
      co_await saving;
    } catch (...) {
    }
  }
  // Both settings come back here, before anything else runs on the connection:
  // a restore begun meanwhile must read them as they were, not as paused.
  std::function<void(sql::Connection &)> remapping = [settings](sql::Connection &c) {
    c.execute(QStringLiteral("PRAGMA mmap_size = ") + QString::number(settings.mapped));
    c.execute(QStringLiteral("PRAGMA wal_autocheckpoint = ") + QString::number(settings.autocheckpoint));
  };
  auto unlimiting = database->runVoid(remapping);
  co_await unlimiting;
  // Started after the settings are back and not waited for, so the caller need not sit through the
  // copying. It runs after a failed restore too, and gets the path by value because this coroutine
  // may end first.
  platform::state::detach(checkpointAfterRestore(settings.path));
  // Thrown on now that the settings are back; the images below are therefore uploaded only after a
  // restore that committed.
  if (failure) std::rethrow_exception(failure);

  auto assets = restoreAssetsFromArchive(std::move(images), manifest.assets.logoPath, manifest.assets.signaturePath,
                                         manifest.parishId);
  co_await assets;
}

// Passes the snapshot and the parish on, so that createBackupNow asks nothing of the open
// database, whose transaction is waiting for this copy. The copy also enters the run cache and is
// uploaded like an ordinary backup. Only an error up to the local save counts as a failure.
QCoro::Task<> ParishBackupServiceImpl::keepSafetyCopy(std::optional<QString> password,
                                                      std::shared_ptr<std::unique_ptr<platform::sql::Connection>> snapshot,
                                                      QString parish, QString folder) {
  auto self = shared_from_this();
  auto saving = createBackupNow(password, snapshot, parish);
  const ParishBackupListItem safety = co_await saving;
  const QString path = folder + QLatin1Char('/') + safety.fileName();
  // The bytes may be dereferenced unchecked, because createBackupNow fills them in for each item
  // it returns.
  auto writing = runOnWorker([path, bytes = *safety.bytes] {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // QSaveFile writes beside the target and puts the file in place on commit, so a short write or
    // a full disk leaves no half copy under this name. The error thrown then keeps the restore
    // from committing.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
      throw AppError(QStringLiteral("Nie można zapisać kopii bezpieczeństwa przed przywróceniem: ") + file.errorString());
  });
  co_await writing;
}

// Gives the live ids and revisions by table. A table with an empty entry was read and has no
// records there; a table without an entry was not asked for or could not be read. Signed out,
// without a client or with the default parish the whole result is empty.
QCoro::Task<std::map<QString, QHash<QString, qint64>>> ParishBackupServiceImpl::remoteRecords(QString parishId) {
  auto self = shared_from_this();
  RemoteRecords out;
  auto client = client_;
  if (!client || !client->auth().currentUser() || parishId == kDefaultParish) co_return out;
  constexpr qint64 kPage = 1000;
  for (const QString &table : engineBackfillTables()) {
    const auto *info = backupTableInfo(table);
    // The query filters by the first two of these columns and reads the third, so a table lacking
    // one of them is passed over.
    if (!info || !info->column(QStringLiteral("parish_id")) || !info->column(QStringLiteral("is_deleted")) ||
        !info->column(QStringLiteral("revision")))
      continue;
    // Inside the loop over tables, so one that fails does not keep the others from being read.
    try {
      // Filled apart and stored after the paging ends, so a page that throws leaves the table
      // without an entry and not with part of one.
      QHash<QString, qint64> records;
      // Both ends of a range are included. 2500 records come as 0 to 999, 1000 to 1999 and 2000 to
      // 2999, the last returning 500, which ends the loop. The order by id keeps the pages from
      // overlapping.
      for (qint64 from = 0;; from += kPage) {
        auto query = client->from(table);
        query.select(QStringLiteral("id,revision"))
            .eq(QStringLiteral("parish_id"), parishId.toStdString())
            .eq(QStringLiteral("is_deleted"), false)
            .order(QStringLiteral("id"))
            .range(from, from + kPage - 1);
        auto asking = query.execute();
        const auto response = co_await asking;
        if (!response.data.is_array()) break;
        for (const auto &row : response.data) {
          if (!row.is_object() || !row.contains("id") || !row["id"].is_string()) continue;
          // A missing or non-integer revision counts as 0; the record itself is still kept.
          const qint64 revision = row.contains("revision") && row["revision"].is_number_integer() ? row["revision"].get<qint64>() : 0;
          records.insert(QString::fromStdString(row["id"].get<std::string>()), revision);
        }
        if (qint64(response.data.size()) < kPage) break;
      }
      out[table] = std::move(records);
    } catch (...) {
      // Not reachable now: this device's own records are deleted there all the same.
      logLine(QStringLiteral("Nie odczytano rekordów serwera przed zastąpieniem (") + table + QStringLiteral("): ") +
              describeError(std::current_exception()));
    }
  }
  co_return out;
}

QCoro::Task<> ParishBackupServiceImpl::restoreAssetsFromArchive(std::vector<std::pair<QString, QByteArray>> images,
                                                                std::optional<QString> logoPath,
                                                                std::optional<QString> signaturePath,
                                                                QString parishId) {
  auto self = shared_from_this();
  // The paths come from the archive and are checked before they are used as storage keys. An
  // absent path counts as good, since it means the parish had no image; a malformed one is logged,
  // and both its upload and its column are left alone.
  const bool logoOk = !logoPath || wellFormedAssetKey(*logoPath, QStringLiteral("logos"), parishId);
  const bool signatureOk = !signaturePath || wellFormedAssetKey(*signaturePath, QStringLiteral("signatures"), parishId);
  if (!logoOk) logLine(QStringLiteral("Pominięto nieprawidłową ścieżkę logo z kopii: ") + *logoPath);
  if (!signatureOk) logLine(QStringLiteral("Pominięto nieprawidłową ścieżkę podpisu z kopii: ") + *signaturePath);
  auto client = client_;
  auto database = database_;
  if (client) {
    for (const auto &[name, bytes] : images) {
      std::optional<QString> target;
      // The folder in the entry name decides which path the image goes to; the file name after it
      // is not used.
      if (name.startsWith(QLatin1String("logo/")) && logoOk) target = logoPath;
      else if (name.startsWith(QLatin1String("signature/")) && signatureOk) target = signaturePath;
      if (!target || target->isEmpty()) continue;
      // An image that fails to upload is passed over, so the other one and the row below are still
      // handled.
      try {
        platform::backend::UploadOptions options;
        options.upsert = true;
        auto uploading = client->storage().from(ParishAssetService::kBucket).upload(*target, bytes, options);
        co_await uploading;
      } catch (...) {
      }
    }
  }
  auto reading = database->customSelect(QStringLiteral("SELECT id FROM parish_configurations"));
  const auto configs = co_await reading;
  // With several configurations it is not clear which one the manifest's paths belong to, so none
  // is changed.
  if (configs.rowCount() != 1) co_return;
  QStringList sets;
  std::vector<sql::SqlValue> args;
  if (logoOk) {
    sets << QStringLiteral("logo_path = ?");
    // An absent path is written as NULL, which clears a path the row still had.
    args.push_back(logoPath ? sql::SqlValue(*logoPath) : sql::SqlValue());
  }
  if (signatureOk) {
    sets << QStringLiteral("signature_path = ?");
    args.push_back(signaturePath ? sql::SqlValue(*signaturePath) : sql::SqlValue());
  }
  if (sets.isEmpty()) co_return;
  // Added last because the id's placeholder follows those of the SET list: with both paths good
  // the values are logo, signature, id.
  args.push_back(configs.row(0).at(0));
  auto writing = database->customStatement(
      QStringLiteral("UPDATE parish_configurations SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE id = ?"),
      args);
  co_await writing;
}

const platform::state::Provider<std::shared_ptr<ParishBackupService>> parishBackupServiceProvider(
    "parishBackupServiceProvider", [](const platform::state::Ref &ref) -> std::shared_ptr<ParishBackupService> {
      std::shared_ptr<platform::backend::SupabaseClient> client;
      // Without a cloud client the service still works on local data. The database is watched
      // outside this block, so an error from it is passed on.
      try {
        client = ref.watch(supabaseProvider);
      } catch (...) {
      }
      return std::make_shared<ParishBackupServiceImpl>(ref.watch(appDatabaseProvider), client);
    });

const platform::state::FutureProvider<std::vector<ParishBackupListItem>> sharedParishBackupsProvider(
    "sharedParishBackupsProvider", [](platform::state::Ref ref) -> QCoro::Task<std::vector<ParishBackupListItem>> {
      auto service = ref.watch(parishBackupServiceProvider);
      auto listing = service->listBackups();
      co_return co_await listing;
    });

}  // namespace sarvel
