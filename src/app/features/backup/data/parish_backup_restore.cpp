#include "features/backup/data/parish_backup_restore.h"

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

namespace sarvel::backup_restore {

namespace sql = platform::sql;

const sql::TableInfo *backupTableInfo(const QString &table) {
  for (const auto *info : data::local::AppDatabase::schemas())
    if (info->sqlName() == table) return info;
  return nullptr;
}

sql::SqlValue cellValue(const Json &v) {
  if (v.is_null()) return {};
  if (v.is_boolean()) return sql::SqlValue(v.get<bool>());
  if (v.is_number_integer()) return sql::SqlValue(qint64(v.get<qint64>()));
  if (v.is_number_float()) return sql::SqlValue(v.get<double>());
  if (v.is_string()) return sql::SqlValue(QString::fromStdString(v.get<std::string>()));
  if (v.is_array()) {
    QByteArray bytes;
    for (const auto &b : v) {
      if (!b.is_number_integer()) return sql::SqlValue(json::dump(v));
      bytes.append(char(b.get<int>()));
    }
    return sql::SqlValue(bytes);
  }
  return sql::SqlValue(json::dump(v));
}

QString cellText(const sql::SqlValue &v) {
  if (v.isText()) return v.text();
  if (v.isInteger()) return QString::number(v.integer());
  return {};
}

std::optional<QString> nonEmptyText(const Json &row, const char *key) {
  if (!row.contains(key) || !row[key].is_string()) return std::nullopt;
  const QString s = QString::fromStdString(row[key].get<std::string>());
  if (s.isEmpty()) return std::nullopt;
  return s;
}

struct UniqueIndex {
  QString name;
  QStringList columns;
  QString where;  // the partial index's condition, schema text
};

std::vector<UniqueIndex> uniqueIndexes(sql::Connection &c, const QString &table) {
  std::vector<UniqueIndex> out;
  const auto list = c.select(QStringLiteral("PRAGMA index_list(") + sql::quoteIdentifier(table) + QLatin1Char(')'));
  const int nameAt = list.columns().indexOf(QStringLiteral("name"));
  const int uniqueAt = list.columns().indexOf(QStringLiteral("unique"));
  const int originAt = list.columns().indexOf(QStringLiteral("origin"));
  for (int i = 0; i < list.rowCount(); ++i) {
    const auto row = list.row(i);
    if (row.at(uniqueAt).integer() == 0 || cellText(row.at(originAt)) == QLatin1String("pk")) continue;
    UniqueIndex index{cellText(row.at(nameAt)), {}, {}};
    const auto info = c.select(QStringLiteral("PRAGMA index_info(") + sql::quoteIdentifier(index.name) + QLatin1Char(')'));
    const int colAt = info.columns().indexOf(QStringLiteral("name"));
    bool plain = true;
    for (int j = 0; j < info.rowCount(); ++j) {
      const auto &name = info.row(j).at(colAt);
      if (!name.isText()) plain = false;
      else index.columns << name.text();
    }
    if (!plain || index.columns.isEmpty()) continue;
    const auto sqlText = c.select(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?"),
                                  {index.name});
    if (!sqlText.empty()) {
      const QString text = cellText(sqlText.row(0).at(0));
      const int at = text.lastIndexOf(QLatin1String(" WHERE "), -1, Qt::CaseInsensitive);
      if (at >= 0) index.where = text.mid(at + 7);
    }
    out.push_back(std::move(index));
  }
  return out;
}

struct RestoreTable {
  const sql::TableInfo *info;
  QString pk;
  std::vector<UniqueIndex> uniques;
};

// Local rows (other than the row's own) that the row would meet on a unique key.
std::vector<ParishBackupClash> clashesOf(sql::Connection &c, const RestoreTable &t, const QStringList &columns,
                                         const std::vector<sql::SqlValue> &values) {
  std::vector<ParishBackupClash> out;
  const int pkAt = int(columns.indexOf(t.pk));
  if (pkAt < 0) return out;
  for (const auto &index : t.uniques) {
    std::vector<sql::SqlValue> args;
    QStringList conditions;
    QStringList shown;
    bool anyNull = false;
    for (const auto &col : index.columns) {
      const int at = int(columns.indexOf(col));
      if (at < 0 || values[std::size_t(at)].isNull()) {
        anyNull = true;
        break;
      }
      conditions << sql::quoteIdentifier(col) + QStringLiteral(" = ?");
      args.push_back(values[std::size_t(at)]);
      shown << values[std::size_t(at)].debugText();
    }
    if (anyNull) continue;
    if (!index.where.isEmpty()) {
      // The backup row itself must fall under the partial index.
      QStringList selected;
      std::vector<sql::SqlValue> rowArgs;
      for (int i = 0; i < columns.size(); ++i) {
        selected << QStringLiteral("? AS ") + sql::quoteIdentifier(columns[i]);
        rowArgs.push_back(values[std::size_t(i)]);
      }
      const auto inIndex = c.select(QStringLiteral("SELECT 1 FROM (SELECT ") + selected.join(QLatin1Char(',')) +
                                        QStringLiteral(") WHERE ") + index.where,
                                    rowArgs);
      if (inIndex.empty()) continue;
      conditions << QLatin1Char('(') + index.where + QLatin1Char(')');
    }
    conditions << sql::quoteIdentifier(t.pk) + QStringLiteral(" != ?");
    args.push_back(values[std::size_t(pkAt)]);
    const auto found = c.select(QStringLiteral("SELECT ") + sql::quoteIdentifier(t.pk) + QStringLiteral(" FROM ") +
                                    sql::quoteIdentifier(t.info->sqlName()) + QStringLiteral(" WHERE ") +
                                    conditions.join(QStringLiteral(" AND ")),
                                args);
    for (int i = 0; i < found.rowCount(); ++i)
      out.push_back({t.info->sqlName(), cellText(values[std::size_t(pkAt)]), cellText(found.row(i).at(0)), index.name,
                     shown});
  }
  return out;
}

bool placeholderParish(const QString &parish) {
  return parish.isEmpty() || parish == QLatin1String("default") || parish == QLatin1String("local");
}

// The device's own bookkeeping: what it queued and how far it has pulled.
// A backup keeps them for people to read; a restore never takes them back,
// or it would send the backup's old queue and pull again what was replaced.
bool deviceStateTable(const QString &table) {
  return table == QLatin1String("sync_outbox") || table == QLatin1String("sync_timestamps");
}




// SQLite looks a parent's children up on every deletion and, while a deferred
// violation is open, on every insertion too; without an index on the child's
// columns each lookup reads the whole child table. Every foreign key that no
// full index leads gets one for the length of the restore; their names come
// back. selfOnly: only a table's references to itself, which its own deletion
// looks up (every other child table is emptied before its parent).
QStringList addForeignKeyIndexes(sql::Connection &c, bool selfOnly) {
  QStringList made;
  for (const QString &table : parishBackupTables()) {
    const QString quoted = sql::quoteIdentifier(table);
    std::vector<QStringList> leads;
    if (const auto *info = backupTableInfo(table)) leads.push_back(info->primaryKey());
    const auto list = c.select(QStringLiteral("PRAGMA index_list(") + quoted + QLatin1Char(')'));
    const int nameAt = list.columns().indexOf(QStringLiteral("name"));
    const int partialAt = list.columns().indexOf(QStringLiteral("partial"));
    for (int i = 0; i < list.rowCount(); ++i) {
      const auto row = list.row(i);
      if (partialAt >= 0 && row.at(partialAt).isInteger() && row.at(partialAt).integer() != 0) continue;
      const auto info = c.select(QStringLiteral("PRAGMA index_info(") + sql::quoteIdentifier(cellText(row.at(nameAt))) +
                                 QLatin1Char(')'));
      const int colAt = info.columns().indexOf(QStringLiteral("name"));
      QStringList columns;
      for (int j = 0; j < info.rowCount(); ++j) columns << cellText(info.row(j).at(colAt));
      leads.push_back(columns);
    }
    const auto keys = c.select(QStringLiteral("PRAGMA foreign_key_list(") + quoted + QLatin1Char(')'));
    const int idAt = keys.columns().indexOf(QStringLiteral("id"));
    const int fromAt = keys.columns().indexOf(QStringLiteral("from"));
    const int parentAt = keys.columns().indexOf(QStringLiteral("table"));
    std::map<qint64, QStringList> children;
    for (int i = 0; i < keys.rowCount(); ++i)
      if (!selfOnly || cellText(keys.row(i).at(parentAt)) == table)
        children[keys.row(i).at(idAt).integer()] << cellText(keys.row(i).at(fromAt));
    for (const auto &[id, columns] : children) {
      bool covered = false;
      for (const auto &lead : leads) {
        if (lead.size() < columns.size()) continue;
        bool all = true;
        for (const auto &col : columns) all = all && lead.mid(0, columns.size()).contains(col);
        covered = covered || all;
      }
      if (covered) continue;
      QStringList quotedColumns;
      for (const auto &col : columns) quotedColumns << sql::quoteIdentifier(col);
      const QString name = QStringLiteral("restore_fk_") + table + QLatin1Char('_') + columns.join(QLatin1Char('_'));
      c.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS ") + sql::quoteIdentifier(name) + QStringLiteral(" ON ") +
                quoted + QStringLiteral(" (") + quotedColumns.join(QLatin1Char(',')) + QLatin1Char(')'));
      made << name;
      leads.push_back(columns);
    }
  }
  return made;
}

// The indexes of the tables a replacement empties that only speed up the
// application's reading: none that keeps a unique key, finds a record's
// outbox entries (each deletion queued looks its record's up) or, while
// foreign keys are enforced, serves the look-up of one. They are dropped
// before the deletion and made again from their own text once every row is
// in: a sorted build instead of keeping them up through every deleted and
// written row. Their names and texts come back.
using LookedUp = std::map<QString, std::vector<QStringList>>;

std::vector<std::pair<QString, QString>> dropPlainIndexes(sql::Connection &c, const QStringList &emptied,
                                                          LookedUp looked) {
  std::vector<std::pair<QString, QString>> dropped;
  for (const QString &table : emptied) {
    const auto list = c.select(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? "
                                              "AND sql IS NOT NULL ORDER BY rowid"),
                               {sql::SqlValue(table)});
    for (int i = 0; i < list.rowCount(); ++i) {
      const QString name = cellText(list.row(i).at(0));
      const QString statement = cellText(list.row(i).at(1));
      if (name.startsWith(QLatin1String("restore_fk_"))) continue;
      const auto info = c.select(QStringLiteral("PRAGMA index_xinfo(") + sql::quoteIdentifier(name) + QLatin1Char(')'));
      const int colAt = info.columns().indexOf(QStringLiteral("name"));
      const int keyAt = info.columns().indexOf(QStringLiteral("key"));
      QStringList columns;
      bool expression = false;
      for (int j = 0; j < info.rowCount(); ++j) {
        if (info.row(j).at(keyAt).integer() == 0) continue;
        if (!info.row(j).at(colAt).isText()) expression = true;
        else columns << info.row(j).at(colAt).text();
      }
      const auto unique = c.select(QStringLiteral("SELECT \"unique\" FROM pragma_index_list(?) WHERE name = ?"),
                                   {sql::SqlValue(table), sql::SqlValue(name)});
      if (unique.empty() || unique.row(0).at(0).integer() != 0) continue;
      bool serves = false;
      for (const auto &key : looked[table]) {
        bool all = columns.size() >= key.size() && !expression;
        for (const auto &col : key) all = all && columns.mid(0, key.size()).contains(col);
        serves = serves || all;
      }
      if (serves) continue;
      c.execute(QStringLiteral("DROP INDEX ") + sql::quoteIdentifier(name));
      dropped.emplace_back(name, statement);
    }
  }
  return dropped;
}

std::vector<std::pair<QString, QString>> dropPlainIndexes(sql::Connection &c, bool lookups) {
  QStringList emptied = parishBackupTables();
  emptied.removeAll(QStringLiteral("sync_timestamps"));
  // Emptied at once, the outbox keeps its indexes: its entries come in the
  // order of its keys, mostly, and building an index again reads the whole
  // table, every payload, once an index.
  if (!lookups) emptied.removeAll(QStringLiteral("sync_outbox"));
  // The columns of every foreign key, by child table.
  LookedUp looked;
  for (const QString &table : lookups ? emptied : QStringList()) {
    const auto keys = c.select(QStringLiteral("PRAGMA foreign_key_list(") + sql::quoteIdentifier(table) + QLatin1Char(')'));
    const int idAt = keys.columns().indexOf(QStringLiteral("id"));
    const int fromAt = keys.columns().indexOf(QStringLiteral("from"));
    std::map<qint64, QStringList> byKey;
    for (int i = 0; i < keys.rowCount(); ++i) byKey[keys.row(i).at(idAt).integer()] << cellText(keys.row(i).at(fromAt));
    for (auto &[id, columns] : byKey) looked[table].push_back(columns);
  }
  looked[QStringLiteral("sync_outbox")].push_back({QStringLiteral("table_name"), QStringLiteral("record_id")});
  return dropPlainIndexes(c, emptied, std::move(looked));
}

// How one table's rows are written: the archive's keys of the last row seen,
// the schema column each stands for, and the statement made for them. Rows of
// one file share their keys, so the statement is made once per table.
struct RowPlan {
  const RestoreTable *table = nullptr;
  std::vector<std::string> keys;
  std::vector<bool> kept;  // the key names a column that is taken from outside
  QStringList columns;     // the written columns, with an added revision last
  int pkAt = -1, revAt = -1, syncedAt = -1;
  bool addedRevision = false;
  QString statement;

  bool fits(const Json &row) const {
    if (row.size() != keys.size()) return false;
    std::size_t i = 0;
    for (auto it = row.begin(); it != row.end(); ++it, ++i)
      if (it.key() != keys[i]) return false;
    return true;
  }

  void planFor(const Json &row) {
    const RestoreTable &rt = *table;
    keys.clear();
    kept.clear();
    columns.clear();
    for (auto it = row.begin(); it != row.end(); ++it) {
      keys.push_back(it.key());
      const QString name = QString::fromStdString(it.key());
      const auto *column = rt.info->column(name);
      kept.push_back(column && !column->neverImported);
      if (kept.back()) columns << name;
    }
    pkAt = int(columns.indexOf(rt.pk));
    revAt = int(columns.indexOf(QStringLiteral("revision")));
    syncedAt = int(columns.indexOf(QStringLiteral("is_synced")));
    addedRevision = rt.info->column(QStringLiteral("revision")) && pkAt >= 0 && revAt < 0;
    if (addedRevision) {
      revAt = int(columns.size());
      columns << QStringLiteral("revision");
    }
    QStringList names, marks, updates;
    for (const auto &col : columns) {
      names << sql::quoteIdentifier(col);
      marks << QStringLiteral("?");
      if (col != rt.pk) updates << sql::quoteIdentifier(col) + QStringLiteral(" = excluded.") + sql::quoteIdentifier(col);
    }
    // A row met through its own key is updated in place, never deleted and
    // inserted again: a deletion would take the rows that refer to it along.
    statement = QStringLiteral("INSERT INTO ") + sql::quoteIdentifier(rt.info->sqlName()) + QStringLiteral(" (") +
                names.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") + marks.join(QLatin1Char(',')) +
                QStringLiteral(") ON CONFLICT (") + sql::quoteIdentifier(rt.pk) + QStringLiteral(") DO ") +
                (updates.isEmpty() ? QStringLiteral("NOTHING") : QStringLiteral("UPDATE SET ") + updates.join(QLatin1Char(',')));
  }
};

// The statements that write a run of plain rows sharing their keys: the
// rows are put in a temporary table from their text, checked there (the
// parish, the clashes through unique keys) and written with one INSERT.
struct ChunkPlan {
  bool made = false;
  QString fill, guard, insert;
  struct Clash {
    QString index;
    QString query;
  };
  std::vector<Clash> clashes;
};

QString jsonPath(const QString &key) { return sql::quoteLiteral(QStringLiteral("$.\"") + key + QLatin1Char('"')); }

ChunkPlan planChunk(const RestoreTable &rt, const std::vector<std::string> &keys) {
  ChunkPlan plan;
  plan.made = true;
  const QString table = sql::quoteIdentifier(rt.info->sqlName());
  const bool parishes = rt.info->sqlName() == QLatin1String("parishes");
  const QString parishKey = parishes ? QStringLiteral("id") : QStringLiteral("parish_id");
  plan.fill = QStringLiteral("INSERT INTO temp.restore_rows (n, pk, parish, body) SELECT key, value ->> ") + jsonPath(rt.pk) +
              QStringLiteral(", CASE WHEN json_type(value, ") + jsonPath(parishKey) +
              QStringLiteral(") = 'text' THEN value ->> ") + jsonPath(parishKey) +
              QStringLiteral(" END, value FROM json_each(?1)");
  plan.guard = QStringLiteral("SELECT parish FROM temp.restore_rows WHERE parish NOT IN ('', 'default', 'local') AND "
                              "parish != ?1 ORDER BY n LIMIT 1");
  QStringList columns;
  for (const auto &key : keys) {
    const QString name = QString::fromStdString(key);
    const auto *column = rt.info->column(name);
    if (column && !column->neverImported && !columns.contains(name)) columns << name;
  }
  const bool withPk = columns.contains(rt.pk);
  const bool revisions = rt.info->column(QStringLiteral("revision")) != nullptr && withPk;
  const bool addedRevision = revisions && !columns.contains(QStringLiteral("revision"));
  if (addedRevision) columns << QStringLiteral("revision");
  // The values as they will be written: not synchronised, a revision above
  // the backup's, the local and the back end's one.
  QStringList names, values, updates, raw;
  for (const auto &col : columns) {
    const QString quoted = sql::quoteIdentifier(col);
    names << quoted;
    QString value = QStringLiteral("r.body ->> ") + jsonPath(col);
    if (col == QLatin1String("is_synced")) value = QStringLiteral("0");
    raw << value + QStringLiteral(" AS ") + quoted;
    if (col == QLatin1String("revision") && revisions)
      value = addedRevision ? QStringLiteral("ifnull(k.rev, 0) + 1")
                            : QStringLiteral("max(CASE WHEN json_type(r.body, '$.revision') = 'integer' THEN "
                                             "r.body ->> '$.revision' ELSE 0 END, ifnull(k.rev, 0)) + 1");
    values << value;
    if (col != rt.pk) updates << quoted + QStringLiteral(" = excluded.") + quoted;
  }
  // A row met through its own key is updated in place, never deleted and
  // inserted again: a deletion would take the rows that refer to it along.
  plan.insert = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + names.join(QLatin1Char(',')) +
                QStringLiteral(") SELECT ") + values.join(QLatin1Char(',')) +
                QStringLiteral(" FROM temp.restore_rows AS r LEFT JOIN temp.restore_revisions AS k ON k.tbl = ?1 AND "
                               "k.id = r.pk WHERE true ORDER BY r.n ON CONFLICT (") +
                sql::quoteIdentifier(rt.pk) + QStringLiteral(") DO ") +
                (updates.isEmpty() ? QStringLiteral("NOTHING") : QStringLiteral("UPDATE SET ") + updates.join(QLatin1Char(',')));
  if (!withPk) return plan;
  // Local rows (other than the row's own) that a row would meet on a unique
  // key; a partial index counts where both rows fall under it.
  const QString backup = QStringLiteral("(SELECT r.n AS restore_n, r.pk AS restore_pk, ") + raw.join(QStringLiteral(", ")) +
                         QStringLiteral(" FROM temp.restore_rows AS r)");
  for (const auto &index : rt.uniques) {
    bool covered = true;
    QStringList on, shown, localColumns;
    for (const auto &col : index.columns) {
      covered = covered && columns.contains(col);
      on << QStringLiteral("l.") + sql::quoteIdentifier(col) + QStringLiteral(" = b.") + sql::quoteIdentifier(col);
      shown << QStringLiteral("b.") + sql::quoteIdentifier(col);
      localColumns << sql::quoteIdentifier(col);
    }
    if (!covered) continue;
    const QString where = index.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + index.where;
    plan.clashes.push_back(
        {index.name, QStringLiteral("SELECT b.restore_n, b.restore_pk, l.restore_local, ") + shown.join(QStringLiteral(", ")) +
                         QStringLiteral(" FROM (SELECT * FROM ") + backup + where + QStringLiteral(") AS b JOIN (SELECT ") +
                         sql::quoteIdentifier(rt.pk) + QStringLiteral(" AS restore_local, ") +
                         localColumns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + table + where +
                         QStringLiteral(") AS l ON ") + on.join(QStringLiteral(" AND ")) +
                         QStringLiteral(" WHERE l.restore_local != b.restore_pk ORDER BY b.restore_n")});
  }
  return plan;
}

void writeChunk(sql::Connection &c, const RestoreJob &job, const RestoreTable &rt, const ChunkPlan &plan,
                const std::string &chunk, const QString &entryName, bool guarded, bool askFirst,
                std::vector<ParishBackupClash> &clashes) {
  const QString table = rt.info->sqlName();
  try {
    c.execute(plan.fill, {sql::SqlValue(QString::fromUtf8(chunk.data(), qsizetype(chunk.size())))});
  } catch (const sql::SqlError &) {
    // Some row is no JSON inside its braces: told as the reader tells it.
    try {
      const Json rows = Json::parse(chunk);
      Q_UNUSED(rows);
    } catch (const Json::exception &e) {
      throw FormatException(entryName + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
    throw;
  }
  if (guarded) {
    const auto other = c.select(plan.guard, {sql::SqlValue(job.parishId)});
    if (!other.empty())
      throw AppError(QStringLiteral("Kopia zapasowa zawiera dane innej parafii (tabela %1, ID parafii: %2). Operacja "
                                    "przerwana, nic nie zmieniono.")
                         .arg(table, cellText(other.row(0).at(0))));
  }
  if (job.mode == ParishBackupRestoreMode::upsert && !plan.clashes.empty()) {
    // In the rows' order, and for each row in the order of its indexes.
    std::vector<std::tuple<qint64, std::size_t, ParishBackupClash>> found;
    for (std::size_t i = 0; i < plan.clashes.size(); ++i) {
      const auto result = c.select(plan.clashes[i].query);
      for (int j = 0; j < result.rowCount(); ++j) {
        const auto row = result.row(j);
        QStringList shown;
        for (int k = 3; k < result.columns().names().size(); ++k) shown << row.at(k).debugText();
        found.emplace_back(row.at(0).integer(), i,
                           ParishBackupClash{table, cellText(row.at(1)), cellText(row.at(2)), plan.clashes[i].index, shown});
      }
    }
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
      return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    for (auto &[n, index, clash] : found) {
      if (askFirst) clashes.push_back(std::move(clash));
      else
        c.execute(QStringLiteral("DELETE FROM ") + sql::quoteIdentifier(table) + QStringLiteral(" WHERE ") +
                      sql::quoteIdentifier(rt.pk) + QStringLiteral(" = ?"),
                  {clash.localRowId});
    }
  }
  if (clashes.empty()) c.execute(plan.insert, {sql::SqlValue(table)});
  c.execute(QStringLiteral("DELETE FROM temp.restore_rows"));
}

// One plain row's values read from its text: strings (unescaped only where
// they hold an escape), numbers, true, false and null, in the keys' order.
// False for anything else; the row is then parsed the long way, which
// tells what is wrong with it.
struct PlainValue {
  enum Kind { nullKind, integerKind, realKind, textKind } kind = nullKind;
  qint64 integer = 0;
  double real = 0;
  std::string_view text;
};

bool readPlainValues(std::string_view row, std::vector<PlainValue> &out, std::vector<std::string> &unescaped) {
  out.clear();
  unescaped.clear();
  std::size_t at = 0;
  const auto skip = [&] {
    while (at < row.size() && (row[at] == ' ' || row[at] == '\n' || row[at] == '\r' || row[at] == '\t')) ++at;
  };
  // The unescaped texts stay where they are while their views are used.
  std::size_t escapes = 0;
  for (char ch : row) escapes += ch == '\\';
  unescaped.reserve(escapes);
  skip();
  if (at >= row.size() || row[at++] != '{') return false;
  skip();
  if (at < row.size() && row[at] == '}') return ++at, true;
  for (;;) {
    skip();
    if (at >= row.size() || row[at] != '"') return false;
    const std::size_t keyEnd = row.find('"', at + 1);
    if (keyEnd == std::string_view::npos) return false;
    at = keyEnd + 1;
    skip();
    if (at >= row.size() || row[at++] != ':') return false;
    skip();
    if (at >= row.size()) return false;
    PlainValue value;
    const char ch = row[at];
    if (ch == '"') {
      std::size_t end = at + 1;
      bool escaped = false;
      for (; end < row.size(); ++end) {
        if (row[end] == '\\') {
          escaped = true;
          ++end;
        } else if (row[end] == '"') {
          break;
        } else if (static_cast<unsigned char>(row[end]) < 0x20) {
          return false;
        }
      }
      if (end >= row.size()) return false;
      value.kind = PlainValue::textKind;
      if (escaped) {
        try {
          unescaped.push_back(Json::parse(row.substr(at, end + 1 - at)).get<std::string>());
        } catch (const Json::exception &) {
          return false;
        }
        value.text = unescaped.back();
      } else {
        value.text = row.substr(at + 1, end - at - 1);
      }
      at = end + 1;
    } else if (row.substr(at, 4) == "null") {
      at += 4;
    } else if (row.substr(at, 4) == "true") {
      value.kind = PlainValue::integerKind, value.integer = 1, at += 4;
    } else if (row.substr(at, 5) == "false") {
      value.kind = PlainValue::integerKind, value.integer = 0, at += 5;
    } else if (ch == '-' || (ch >= '0' && ch <= '9')) {
      std::size_t end = at;
      bool fraction = false;
      while (end < row.size() && (std::isdigit(static_cast<unsigned char>(row[end])) || row[end] == '-' ||
                                  row[end] == '+' || row[end] == '.' || row[end] == 'e' || row[end] == 'E')) {
        fraction = fraction || row[end] == '.' || row[end] == 'e' || row[end] == 'E';
        ++end;
      }
      const char *first = row.data() + at, *last = row.data() + end;
      const auto done = fraction ? std::from_chars(first, last, value.real) : std::from_chars(first, last, value.integer);
      if (done.ec != std::errc() || done.ptr != last) return false;
      value.kind = fraction ? PlainValue::realKind : PlainValue::integerKind;
      at = end;
    } else {
      return false;
    }
    out.push_back(value);
    skip();
    if (at >= row.size()) return false;
    if (row[at] == ',') {
      ++at;
      continue;
    }
    if (row[at++] != '}') return false;
    skip();
    return at == row.size();
  }
}

// How plain rows of one set of keys are written, each bound straight from
// its text to the INSERT the long way makes for them.
struct DirectPlan {
  bool made = false;
  bool usable = false;  // no key twice
  std::vector<int> slot;  // the parameter of each key's value, or -1
  int pkAt = -1, revisionAt = -1, parishAt = -1;  // keys
  int revisionSlot = -1, syncedSlot = -1, count = 0;
  bool revisions = false;
  QString statement;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> stmt{nullptr, &sqlite3_finalize};
  // For a merge: the row that already holds every value of the backup's
  // gets only its new revision and mark, on the same parameters.
  QString same;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> sameStmt{nullptr, &sqlite3_finalize};
};

sqlite3_stmt *prepareRaw(sql::Connection &c, const QString &statement) {
  const QByteArray utf8 = statement.toUtf8();
  sqlite3_stmt *raw = nullptr;
  if (sqlite3_prepare_v2(c.handle(), utf8.constData(), int(utf8.size()), &raw, nullptr) != SQLITE_OK)
    throw sql::SqlError(sqlite3_extended_errcode(c.handle()), QString::fromUtf8(sqlite3_errmsg(c.handle())), statement);
  return raw;
}

void planDirect(sql::Connection &c, const RestoreTable &rt, const std::vector<std::string> &keys, DirectPlan &plan,
                bool merging) {
  plan.made = true;
  plan.usable = true;
  plan.slot.clear();
  plan.pkAt = plan.revisionAt = plan.parishAt = plan.revisionSlot = plan.syncedSlot = -1;
  const char *parishKey = rt.info->sqlName() == QLatin1String("parishes") ? "id" : "parish_id";
  QStringList columns;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const QString name = QString::fromStdString(keys[i]);
    for (std::size_t j = 0; j < i; ++j) plan.usable = plan.usable && keys[j] != keys[i];
    if (keys[i] == parishKey) plan.parishAt = int(i);
    const auto *column = rt.info->column(name);
    if (!column || column->neverImported) {
      plan.slot.push_back(-1);
      continue;
    }
    if (name == rt.pk) plan.pkAt = int(i);
    if (name == QLatin1String("revision")) plan.revisionAt = int(i), plan.revisionSlot = int(columns.size());
    if (name == QLatin1String("is_synced")) plan.syncedSlot = int(columns.size());
    plan.slot.push_back(int(columns.size()));
    columns << name;
  }
  plan.revisions = rt.info->column(QStringLiteral("revision")) && plan.pkAt >= 0;
  if (plan.revisions && plan.revisionSlot < 0) {
    plan.revisionSlot = int(columns.size());
    columns << QStringLiteral("revision");
  }
  plan.count = int(columns.size());
  QStringList names, marks, updates;
  for (const auto &col : columns) {
    names << sql::quoteIdentifier(col);
    marks << QStringLiteral("?");
    if (col != rt.pk) updates << sql::quoteIdentifier(col) + QStringLiteral(" = excluded.") + sql::quoteIdentifier(col);
  }
  plan.statement = QStringLiteral("INSERT INTO ") + sql::quoteIdentifier(rt.info->sqlName()) + QStringLiteral(" (") +
                   names.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") + marks.join(QLatin1Char(',')) +
                   QStringLiteral(") ON CONFLICT (") + sql::quoteIdentifier(rt.pk) + QStringLiteral(") DO ") +
                   (updates.isEmpty() ? QStringLiteral("NOTHING") : QStringLiteral("UPDATE SET ") + updates.join(QLatin1Char(',')));
  plan.stmt.reset(prepareRaw(c, plan.statement));
  plan.same.clear();
  plan.sameStmt.reset();
  // Only the revision and the mark change on a row that is already as the
  // backup has it: no index of the table is touched. Compared byte for
  // byte, whatever the column's collation, with the values converted to
  // the column's type as the insertion would store them.
  if (!merging || plan.pkAt < 0) return;
  QStringList sets, equal;
  const QString pkSlot = QString::number(plan.slot[std::size_t(plan.pkAt)] + 1);
  for (int i = 0; i < columns.size(); ++i) {
    const QString mark = QLatin1Char('?') + QString::number(i + 1);
    const QString quoted = sql::quoteIdentifier(columns[i]);
    if (i == plan.revisionSlot || i == plan.syncedSlot) sets << quoted + QStringLiteral(" = ") + mark;
    else if (columns[i] != rt.pk) equal << quoted + QStringLiteral(" IS ") + mark + QStringLiteral(" COLLATE BINARY");
  }
  if (sets.isEmpty()) return;
  plan.same = QStringLiteral("UPDATE ") + sql::quoteIdentifier(rt.info->sqlName()) + QStringLiteral(" SET ") +
              sets.join(QLatin1Char(',')) + QStringLiteral(" WHERE ") + sql::quoteIdentifier(rt.pk) + QStringLiteral(" = ?") +
              pkSlot + (equal.isEmpty() ? QString() : QStringLiteral(" AND ") + equal.join(QStringLiteral(" AND ")));
  plan.sameStmt.reset(prepareRaw(c, plan.same));
}

// Writes one plain row as the long way would; false (nothing written) when
// its text is not as plain as its keys said.
bool writeDirect(sql::Connection &c, const RestoreJob &job, const RestoreTable &rt, DirectPlan &plan, std::string_view row,
                 std::vector<PlainValue> &values, std::vector<std::string> &unescaped, const QHash<QString, qint64> &local,
                 const QHash<QString, qint64> &remote, bool guarded) {
  if (!readPlainValues(row, values, unescaped) || values.size() != plan.slot.size()) return false;
  if (guarded && plan.parishAt >= 0 && values[std::size_t(plan.parishAt)].kind == PlainValue::textKind) {
    const QString parish = QString::fromUtf8(values[std::size_t(plan.parishAt)].text);
    if (!placeholderParish(parish) && parish != job.parishId)
      throw AppError(QStringLiteral("Kopia zapasowa zawiera dane innej parafii (tabela %1, ID parafii: %2). Operacja "
                                    "przerwana, nic nie zmieniono.")
                         .arg(rt.info->sqlName(), parish));
  }
  // The backup's revision, or the stored one or the back end's when higher, and one above.
  qint64 revision = 0;
  if (plan.revisions) {
    const PlainValue &key = values[std::size_t(plan.pkAt)];
    const QString id = key.kind == PlainValue::textKind      ? QString::fromUtf8(key.text)
                       : key.kind == PlainValue::integerKind ? QString::number(key.integer)
                                                             : QString();
    if (plan.revisionAt >= 0 && values[std::size_t(plan.revisionAt)].kind == PlainValue::integerKind)
      revision = values[std::size_t(plan.revisionAt)].integer;
    revision = std::max({revision, local.value(id, 0), remote.value(id, 0)}) + 1;
  }
  // Both statements number their parameters alike.
  const auto run = [&](sqlite3_stmt *stmt, const QString &statement) {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    for (std::size_t i = 0; i < values.size(); ++i) {
      const int slot = plan.slot[i];
      if (slot < 0) continue;
      const PlainValue &v = values[i];
      switch (v.kind) {
        case PlainValue::nullKind: sqlite3_bind_null(stmt, slot + 1); break;
        case PlainValue::integerKind: sqlite3_bind_int64(stmt, slot + 1, v.integer); break;
        case PlainValue::realKind: sqlite3_bind_double(stmt, slot + 1, v.real); break;
        case PlainValue::textKind:
          sqlite3_bind_text(stmt, slot + 1, v.text.data(), int(v.text.size()), SQLITE_STATIC);
          break;
      }
    }
    if (plan.syncedSlot >= 0) sqlite3_bind_int64(stmt, plan.syncedSlot + 1, 0);
    if (plan.revisions) sqlite3_bind_int64(stmt, plan.revisionSlot + 1, revision);
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) {
      const int code = sqlite3_extended_errcode(c.handle());
      const QString message = QString::fromUtf8(sqlite3_errmsg(c.handle()));
      sqlite3_reset(stmt);
      throw sql::SqlError(code, message, statement);
    }
    sqlite3_reset(stmt);
  };
  if (plan.sameStmt) {
    run(plan.sameStmt.get(), plan.same);
    if (sqlite3_changes(c.handle()) == 1) return true;
  }
  // New, or different: written whole.
  run(plan.stmt.get(), plan.statement);
  return true;
}

// The whole restore on the worker, inside the caller's transaction: the
// archive's tables are read one at a time and each row written as it is read.
void runRestore(sql::Connection &c, const RestoreJob &job, const ParishBackupReader &archive) {
  // Checked at commit: a table's rows may refer to rows later in the archive.
  c.execute(QStringLiteral("PRAGMA defer_foreign_keys = ON"));
  QStringList archived = archive.tables();
  archived.removeIf(deviceStateTable);
  std::map<QString, RestoreTable> tables;
  for (const auto &table : archived) {
    const auto *info = backupTableInfo(table);
    if (!info || info->primaryKey().size() != 1) throw AppError(QStringLiteral("Nieznana tabela w kopii: ") + table);
    tables.emplace(table, RestoreTable{info, info->primaryKey().front(), uniqueIndexes(c, table)});
  }

  // Revisions and never-imported values of the rows as they are now.
  std::map<QString, QHash<QString, qint64>> revisions;
  std::map<QString, QHash<QString, std::vector<sql::SqlValue>>> keptSecrets;
  for (const auto &[name, t] : tables) {
    const QString quoted = sql::quoteIdentifier(name);
    const QString pk = sql::quoteIdentifier(t.pk);
    if (t.info->column(QStringLiteral("revision"))) {
      const auto r = c.select(QStringLiteral("SELECT ") + pk + QStringLiteral(", revision FROM ") + quoted);
      auto &map = revisions[name];
      map.reserve(r.rowCount());
      for (int i = 0; i < r.rowCount(); ++i)
        map.insert(cellText(r.row(i).at(0)), r.row(i).at(1).isInteger() ? r.row(i).at(1).integer() : 0);
    }
    QStringList secret;
    for (const auto &col : t.info->columns())
      if (col.neverImported) secret << sql::quoteIdentifier(col.sqlName);
    if (!secret.isEmpty() && job.mode == ParishBackupRestoreMode::replaceAll) {
      const auto r = c.select(QStringLiteral("SELECT ") + pk + QLatin1Char(',') + secret.join(QLatin1Char(',')) +
                              QStringLiteral(" FROM ") + quoted);
      auto &map = keptSecrets[name];
      for (int i = 0; i < r.rowCount(); ++i) {
        std::vector<sql::SqlValue> values;
        for (int j = 1; j <= secret.size(); ++j) values.push_back(r.row(i).at(j));
        map.insert(cellText(r.row(i).at(0)), values);
      }
    }
  }

  // The synchronised records there are before a replacement, with their
  // parish: those the backup lacks are deleted on the back end as well.
  std::map<QString, QHash<QString, QString>> replaced;
  if (job.mode == ParishBackupRestoreMode::replaceAll) {
    for (const QString &table : engineBackfillTables()) {
      const auto *info = backupTableInfo(table);
      if (!info || !info->column(QStringLiteral("id"))) continue;
      const bool parishColumn = info->column(QStringLiteral("parish_id")) != nullptr;
      const auto r = c.select(QStringLiteral("SELECT id") + (parishColumn ? QStringLiteral(", parish_id") : QString()) +
                              QStringLiteral(" FROM ") + sql::quoteIdentifier(table));
      auto &map = replaced[table];
      map.reserve(r.rowCount());
      for (int i = 0; i < r.rowCount(); ++i)
        map.insert(cellText(r.row(i).at(0)), parishColumn ? cellText(r.row(i).at(1)) : QString());
    }
  }

  // The same revisions, with the back end's, for the rows written by SQL.
  c.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS restore_revisions (tbl TEXT NOT NULL, id TEXT NOT NULL, "
                           "rev INTEGER NOT NULL, PRIMARY KEY (tbl, id)) WITHOUT ROWID"));
  c.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS restore_rows (n INTEGER PRIMARY KEY, pk TEXT, parish TEXT, "
                           "body TEXT NOT NULL)"));
  c.execute(QStringLiteral("DELETE FROM temp.restore_revisions"));
  c.execute(QStringLiteral("DELETE FROM temp.restore_rows"));
  // Only rows checked for clashes go by SQL: those of a merge, in a table with unique keys.
  const auto bySql = [&job](const RestoreTable &t) {
    return job.mode == ParishBackupRestoreMode::upsert && !t.uniques.empty();
  };
  for (const auto &[name, t] : tables)
    if (t.info->column(QStringLiteral("revision")) && bySql(t))
      c.execute(QStringLiteral("INSERT INTO temp.restore_revisions (tbl, id, rev) SELECT ?, ") + sql::quoteIdentifier(t.pk) +
                    QStringLiteral(", CASE WHEN typeof(revision) = 'integer' THEN revision ELSE 0 END FROM ") +
                    sql::quoteIdentifier(name) + QStringLiteral(" WHERE ") + sql::quoteIdentifier(t.pk) +
                    QStringLiteral(" IS NOT NULL ON CONFLICT DO UPDATE SET rev = max(rev, excluded.rev)"),
                {sql::SqlValue(name)});
  for (const auto &[name, records] : job.remote) {
    const auto at = tables.find(name);
    if (at == tables.end() || !bySql(at->second)) continue;
    for (auto it = records.begin(); it != records.end(); ++it)
      c.execute(QStringLiteral("INSERT INTO temp.restore_revisions (tbl, id, rev) VALUES (?, ?, ?) "
                               "ON CONFLICT DO UPDATE SET rev = max(rev, excluded.rev)"),
                {sql::SqlValue(name), sql::SqlValue(it.key()), sql::SqlValue(it.value())});
  }

  job.clock->mark("read");
  const bool replacing = job.mode == ParishBackupRestoreMode::replaceAll;
  // A replacement makes the other indexes once the tables are empty: made
  // on full tables, they would only be kept up through the deletion.
  // Foreign keys not enforced (a replacement's): every reference is checked
  // once below, before the commit, and no deletion or insertion looks one up.
  const auto enforced = c.select(QStringLiteral("PRAGMA foreign_keys"));
  const bool lookups = !enforced.empty() && enforced.row(0).at(0).integer() != 0;
  QStringList madeIndexes;
  if (lookups) madeIndexes = addForeignKeyIndexes(c, replacing);
  std::vector<std::pair<QString, QString>> rebuilt;
  if (replacing) {
    rebuilt = dropPlainIndexes(c, lookups);
    // Children before their parents: no parent is deleted while rows still
    // refer to it. One statement a table, emptied at once where nothing
    // looks up references.
    const QStringList &all = parishBackupTables();
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
      // How far this device has pulled stays; its queue is made anew below.
      if (*it == QLatin1String("sync_timestamps")) continue;
      if (lookups) c.execute(QStringLiteral("DELETE FROM ") + sql::quoteIdentifier(*it));
      else c.clearTable(*it);
    }
    if (lookups) madeIndexes += addForeignKeyIndexes(c, false);
  }

  job.clock->mark("empty");
  // Rows of another parish never enter this database; a merge that would
  // replace rows through their unique keys collects them all and writes nothing.
  const bool guarded = job.parishId != kDefaultParish;
  const bool askFirst = job.mode == ParishBackupRestoreMode::upsert && !job.replaceClashing;
  std::vector<ParishBackupClash> clashes;
  std::vector<sql::SqlValue> values;
  constexpr qint64 kRowsBetweenPosts = 2000;
  qint64 written = 0;
  for (const auto &table : archived) {
    const RestoreTable &rt = tables.at(table);
    const auto &localRevisions = revisions[table];
    const auto remoteAt = job.remote.find(table);
    const QHash<QString, qint64> noRemote;
    const auto &remoteRevisions = remoteAt == job.remote.end() ? noRemote : remoteAt->second;
    const char *parishKey = table == QLatin1String("parishes") ? "id" : "parish_id";
    RowPlan plan;
    plan.table = &rt;
    const std::function<void(Json &)> write = [&](Json &row) {
      const auto parish = nonEmptyText(row, parishKey);
      if (guarded && parish && !placeholderParish(*parish) && *parish != job.parishId)
        throw AppError(QStringLiteral("Kopia zapasowa zawiera dane innej parafii (tabela %1, ID parafii: %2). Operacja "
                                      "przerwana, nic nie zmieniono.")
                           .arg(table, *parish));
      if (plan.statement.isEmpty() || !plan.fits(row)) plan.planFor(row);
      // The values as they will be written: not synchronised, a revision
      // above both the backup's and the local one.
      values.clear();
      std::size_t i = 0;
      for (auto it = row.begin(); it != row.end(); ++it, ++i)
        if (plan.kept[i]) values.push_back(cellValue(it.value()));
      if (plan.syncedAt >= 0) values[std::size_t(plan.syncedAt)] = sql::SqlValue(qint64(0));
      if (plan.addedRevision) values.emplace_back();
      if (plan.revAt >= 0 && plan.pkAt >= 0 && rt.info->column(QStringLiteral("revision"))) {
        auto &rev = values[std::size_t(plan.revAt)];
        const qint64 backupRev = !plan.addedRevision && rev.isInteger() ? rev.integer() : 0;
        const QString key = cellText(values[std::size_t(plan.pkAt)]);
        rev = sql::SqlValue(std::max({backupRev, localRevisions.value(key, 0), remoteRevisions.value(key, 0)}) + 1);
      }
      if (job.mode == ParishBackupRestoreMode::upsert && !rt.uniques.empty()) {
        auto found = clashesOf(c, rt, plan.columns, values);
        if (askFirst) clashes.insert(clashes.end(), found.begin(), found.end());
        else
          for (const auto &clash : found)
            c.execute(QStringLiteral("DELETE FROM ") + sql::quoteIdentifier(table) + QStringLiteral(" WHERE ") +
                          sql::quoteIdentifier(rt.pk) + QStringLiteral(" = ?"),
                      {clash.localRowId});
      }
      if (clashes.empty()) c.execute(plan.statement, values);
      if (++written % kRowsBetweenPosts == 0 && job.posted) job.posted(written);
    };
    // Plain rows go by SQL, a few thousand at a time from their text: the
    // statement for their keys (rows of one file share theirs) reads each
    // value from the row itself. A row with a nested value or an escaped
    // key goes the long way above, in its place.
    ChunkPlan chunkPlan;
    std::string chunk;
    std::vector<std::string_view> chunkKeys;
    std::vector<std::string> chunkKeyTexts;
    qint64 chunkRows = 0;
    const auto flush = [&] {
      if (chunkRows == 0) return;
      chunk += ']';
      writeChunk(c, job, rt, chunkPlan, chunk, archive.entryName(table), guarded, askFirst, clashes);
      chunk.clear();
      chunkRows = 0;
    };
    // Where no clash through a unique key is looked for, each plain row is
    // bound straight from its text instead.
    const bool direct = !bySql(rt);
    DirectPlan directPlan;
    std::vector<std::string> directKeys;
    std::vector<PlainValue> plainValues;
    std::vector<std::string> unescaped;
    const ParishBackupReader::RowTextHandler take = [&](std::string_view text, const std::vector<std::string_view> *keys) {
      if (direct && keys) {
        if (!directPlan.made || directKeys.size() != keys->size() ||
            !std::equal(keys->begin(), keys->end(), directKeys.begin())) {
          directKeys.assign(keys->begin(), keys->end());
          planDirect(c, rt, directKeys, directPlan, job.mode == ParishBackupRestoreMode::upsert);
        }
        if (directPlan.usable &&
            writeDirect(c, job, rt, directPlan, text, plainValues, unescaped, localRevisions, remoteRevisions, guarded)) {
          if (++written % kRowsBetweenPosts == 0 && job.posted) job.posted(written);
          return;
        }
        keys = nullptr;
      }
      const bool fits = keys && chunkRows > 0 && *keys == chunkKeys;
      if (!fits) flush();
      if (!keys) {
        Json row;
        try {
          row = Json::parse(text.begin(), text.end());
        } catch (const Json::exception &e) {
          throw FormatException(archive.entryName(table) + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        }
        if (!row.is_object()) throw FormatException(archive.entryName(table) + QStringLiteral(": wiersz musi być obiektem"));
        write(row);
        return;
      }
      if (chunkRows == 0) {
        if (!chunkPlan.made || chunkKeyTexts.size() != keys->size() ||
            !std::equal(keys->begin(), keys->end(), chunkKeyTexts.begin())) {
          chunkKeyTexts.assign(keys->begin(), keys->end());
          chunkPlan = planChunk(rt, chunkKeyTexts);
        }
        chunkKeys.assign(chunkKeyTexts.begin(), chunkKeyTexts.end());
        chunk += '[';
      } else {
        chunk += ',';
      }
      chunk += text;
      ++chunkRows;
      if (++written % kRowsBetweenPosts == 0) {
        flush();
        if (job.posted) job.posted(written);
      }
    };
    archive.forEachRowText(table, take);
    flush();
    if (job.posted) job.posted(written);
  }
  job.clock->mark("write");
  if (!clashes.empty()) throw ParishBackupClashException(std::move(clashes));

  for (const auto &[name, map] : keptSecrets) {
    const RestoreTable &rt = tables.at(name);
    QStringList sets;
    for (const auto &col : rt.info->columns())
      if (col.neverImported) sets << sql::quoteIdentifier(col.sqlName) + QStringLiteral(" = ?");
    const QString statement = QStringLiteral("UPDATE ") + sql::quoteIdentifier(name) + QStringLiteral(" SET ") +
                              sets.join(QLatin1Char(',')) + QStringLiteral(" WHERE ") + sql::quoteIdentifier(rt.pk) +
                              QStringLiteral(" = ?");
    for (auto it = map.begin(); it != map.end(); ++it) {
      std::vector<sql::SqlValue> args = it.value();
      args.push_back(it.key());
      c.execute(statement, args);
    }
  }

  const auto broken = c.select(QStringLiteral("PRAGMA foreign_key_check"));
  if (!broken.empty()) {
    const auto row = broken.row(0);
    throw AppError(QStringLiteral("Kopia zapasowa zawiera odwołania do brakujących rekordów (%1 → %2, %3 błędnych "
                                  "odwołań). Nic nie zmieniono.")
                       .arg(cellText(row.at(0)), cellText(row.at(2)))
                       .arg(broken.rowCount()));
  }
  if (job.mode == ParishBackupRestoreMode::upsert) {
    // A pending entry of a restored record still holds what the restore
    // overwrote: it gives way, and the record is queued below as restored.
    for (const auto &table : archived) {
      const RestoreTable &rt = tables.at(table);
      if (!rt.info->column(QStringLiteral("is_synced")) || rt.pk != QLatin1String("id")) continue;
      c.execute(QStringLiteral("DELETE FROM sync_outbox WHERE table_name = ? AND record_id IN (SELECT id FROM ") +
                    sql::quoteIdentifier(table) + QStringLiteral(" WHERE is_synced = 0)"),
                {sql::SqlValue(table)});
    }
  } else if (job.outbox) {
    // Whatever the backup lacks is queued as a deletion, for this device's
    // records and for those only the back end holds.
    const QString now = toIso8601Text(platform::system::nowUtc().toUTC());
    for (const QString &table : engineBackfillTables()) {
      const auto *info = backupTableInfo(table);
      if (!info || !info->column(QStringLiteral("id"))) continue;
      QHash<QString, QString> gone = replaced[table];
      if (const auto at = job.remote.find(table); at != job.remote.end())
        for (auto it = at->second.begin(); it != at->second.end(); ++it)
          if (!gone.contains(it.key())) gone.insert(it.key(), job.parishId);
      if (gone.isEmpty()) continue;
      const auto kept = c.select(QStringLiteral("SELECT id FROM ") + sql::quoteIdentifier(table));
      for (int i = 0; i < kept.rowCount(); ++i) gone.remove(cellText(kept.row(i).at(0)));
      const auto localRevisions = revisions.find(table);
      const auto remoteRevisions = job.remote.find(table);
      for (auto it = gone.begin(); it != gone.end(); ++it) {
        Json payload = Json::object();
        payload["id"] = it.key().toStdString();
        if (!it.value().isEmpty()) payload["parish_id"] = it.value().toStdString();
        payload["is_deleted"] = true;
        payload["updated_at"] = now.toStdString();
        qint64 revision = 0;
        if (localRevisions != revisions.end()) revision = localRevisions->second.value(it.key(), 0);
        if (remoteRevisions != job.remote.end()) revision = std::max(revision, remoteRevisions->second.value(it.key(), 0));
        if (info->column(QStringLiteral("revision"))) payload["revision"] = revision + 1;
        OutboxWriter::enqueueOn(c, *job.outbox, std::move(payload), it.key(), table, QStringLiteral("delete"));
      }
    }
  }
  job.clock->mark("check");
  // Every restored record queued with what it holds now, so the next pull
  // does not undo the restore and no older payload goes out first.
  // A replacement emptied the outbox and queued only records it deleted.
  runOutboxBackfill(c, replacing);
  job.clock->mark("backfill");
  // Built again by sorting the rows that are in, as they were defined.
  for (const auto &[name, statement] : rebuilt) c.execute(statement);
  for (const auto &name : madeIndexes) c.execute(QStringLiteral("DROP INDEX IF EXISTS ") + sql::quoteIdentifier(name));
  // The temporary tables stay, empty, for the connection's life: the
  // application's database drops no table.
  c.execute(QStringLiteral("DELETE FROM temp.restore_rows"));
  c.execute(QStringLiteral("DELETE FROM temp.restore_revisions"));
  job.clock->mark("rebuild");
}


// The log a restore wrote copied into the database on a connection of its
// own, off the database's thread, without waiting for readers or writers.
QCoro::Task<> checkpointAfterRestore(QString path) {
  try {
    auto copying = runOnWorker([path] {
      // Never made anew: a database closed and removed meanwhile stays gone.
      sqlite3 *c = nullptr;
      if (sqlite3_open_v2(path.toUtf8().constData(), &c, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        sqlite3_wal_checkpoint_v2(c, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      sqlite3_close_v2(c);
    });
    co_await copying;
  } catch (...) {
    // Left to the open connection's next checkpoint.
  }
}

// The end of a restore that ran without enforcing foreign keys, in one job
// of its transaction: committed (or rolled back), enforced again, and an
// empty transaction begun for the caller's own end. A failed commit is
// rolled back and passed on; once committed, nothing fails.
std::function<void(sql::Connection &)> checkingAgain(bool commit) {
  return [commit](sql::Connection &c) {
    std::exception_ptr failed;
    if (commit) {
      try {
        c.execute(QStringLiteral("COMMIT"));
      } catch (...) {
        failed = std::current_exception();
      }
    }
    if (c.inTransaction()) c.execute(QStringLiteral("ROLLBACK"));
    c.execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    try {
      c.execute(QStringLiteral("BEGIN IMMEDIATE"));
    } catch (...) {
      // The caller's end finds no transaction and has nothing to do.
    }
    if (failed) std::rethrow_exception(failed);
  };
}


// A logo or signature key as the application makes it: its folder, the
// backup's parish, one plain file name. Anything else in a manifest is
// neither uploaded nor written into the configuration.
bool wellFormedAssetKey(const QString &key, const QString &folder, const QString &parishId) {
  static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]*$"));
  const QStringList parts = key.split(QLatin1Char('/'));
  return parts.size() == 3 && parts[0] == folder && parts[1] == parishId && parts[2] != QLatin1String("..") &&
         name.match(parts[2]).hasMatch();
}

}  // namespace sarvel::backup_restore
