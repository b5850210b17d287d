#pragma once

// What the public schema holds: tables with their columns and keys, foreign
// keys for embedding, procedures with their arguments, and the read policies
// that decide who sees a realtime change. Every identifier that a request
// names is checked here before it reaches SQL text.

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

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

class SchemaCache {
 public:
  void load(PgConnection &db);
  const TableInfo *table(const QString &name) const;
  const ProcedureInfo *procedure(const QString &name) const;
  std::optional<ForeignKey> foreignKey(const QString &child, const QString &parent) const;
  QStringList tableNames() const { return tables_.keys(); }

 private:
  QHash<QString, TableInfo> tables_;
  QHash<QString, ProcedureInfo> procedures_;
  QList<ForeignKey> foreignKeys_;
};

// "name" with inner quotes doubled; only for names already checked above.
QString quoteIdent(const QString &name);

}  // namespace sarvel::local_backend
