#pragma once

// What the public schema holds: tables with their columns and keys, foreign
// keys for embedding, procedures with their arguments, and the read policies
// that decide who sees a realtime change. Every identifier that a request
// names is checked here before it reaches SQL text.

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <shared_mutex>

namespace sarvel::local_backend {

class PgConnection;

struct TableInfo {
  QString name;
  QStringList columns;          // in table order
  QHash<QString, QString> types;  // column -> SQL type text
  QStringList primaryKey;
  QString readPolicy;           // SQL condition for authenticated readers; empty: none
  bool rowSecurity = false;
};

struct ForeignKey {
  QString childTable;
  QString childColumn;
  QString parentTable;
  QString parentColumn;
};

struct ProcedureInfo {
  QString name;
  QStringList argNames;
  QStringList argTypes;
  int requiredArgs = 0;
  bool returnsSet = false;
  bool returnsVoid = false;
};

// Read from several threads: a reader holds readLock() while it uses what
// table() and procedure() return; load() replaces everything under the write lock.
class SchemaCache {
 public:
  void load(PgConnection &db);
  std::shared_lock<std::shared_mutex> readLock() const { return std::shared_lock(mutex_); }
  const TableInfo *table(const QString &name) const;
  const ProcedureInfo *procedure(const QString &name) const;
  std::optional<ForeignKey> foreignKey(const QString &child, const QString &parent) const;
  QStringList tableNames() const { return tables_.keys(); }

 private:
  void fill(PgConnection &db);

  QHash<QString, TableInfo> tables_;
  QHash<QString, ProcedureInfo> procedures_;
  QList<ForeignKey> foreignKeys_;
  mutable std::shared_mutex mutex_;
};

// "name" with inner quotes doubled; only for names already checked above.
QString quoteIdent(const QString &name);

}  // namespace sarvel::local_backend
