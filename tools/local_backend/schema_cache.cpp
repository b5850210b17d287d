/*
 * Reads the public schema from the PostgreSQL catalogs and keeps it in memory, so requests can
 * check names and find keys, policies and functions without a query. load fills a separate cache
 * and swaps it in, and the lookups then search the stored maps and list. fill has to read the
 * columns first, because they create the table entries that primary keys and read policies are
 * attached to.
 */
#include "schema_cache.h"

#include <mutex>

#include "pg_connection.h"

namespace sarvel::local_backend {

// Doubles inner quotes so that the name cannot end the identifier early: a"b becomes "a""b". The
// case of the name is kept as well.
QString quoteIdent(const QString &name) {
  QString q = name;
  q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + q + QLatin1Char('"');
}

void SchemaCache::load(PgConnection &db) {
  // Read into a new cache first; readers wait only for the swap.
  SchemaCache next;
  // If a catalog query throws, the lock has not been taken and the current contents stay as they
  // were.
  next.fill(db);
  std::unique_lock lock(mutex_);
  tables_ = std::move(next.tables_);
  procedures_ = std::move(next.procedures_);
  foreignKeys_ = std::move(next.foreignKeys_);
}

// Expects an empty cache: columns, keys and foreign keys are appended, so a second run on the same
// object would list them twice.
void SchemaCache::fill(PgConnection &db) {
  // Covers tables, views, partitioned tables and materialized views. attnum > 0 leaves out system
  // columns, and ordering by it keeps the columns in table order.
  const Json cols = db.query(QStringLiteral(
      "SELECT c.relname AS t, a.attname AS col, format_type(a.atttypid, a.atttypmod) AS typ, "
      "c.relrowsecurity AS rls FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
      "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = 'public' "
      "AND c.relkind IN ('r','v','p','m') AND a.attnum > 0 AND NOT a.attisdropped "
      "ORDER BY c.relname, a.attnum"));
  for (const auto &row : cols) {
    const QString t = QString::fromStdString(row["t"].get<std::string>());
    auto &info = tables_[t];
    info.name = t;
    const QString c = QString::fromStdString(row["col"].get<std::string>());
    info.columns.append(c);
    info.types.insert(c, QString::fromStdString(row["typ"].get<std::string>()));
    info.rowSecurity = row["rls"].get<bool>();
  }
  // WITH ORDINALITY keeps the order of the key itself, so a key on (b, a) is stored as b, a even
  // if a comes first in the table.
  const Json keys = db.query(QStringLiteral(
      "SELECT c.relname AS t, a.attname AS col FROM pg_index i JOIN pg_class c ON c.oid = i.indrelid "
      "JOIN pg_namespace n ON n.oid = c.relnamespace JOIN LATERAL unnest(i.indkey) WITH ORDINALITY k(attnum, ord) ON true "
      "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum = k.attnum "
      "WHERE n.nspname = 'public' AND i.indisprimary ORDER BY c.relname, k.ord"));
  for (const auto &row : keys) {
    const QString t = QString::fromStdString(row["t"].get<std::string>());
    // The test keeps operator[] from creating an entry for a table that the column query did not
    // return.
    if (tables_.contains(t)) tables_[t].primaryKey.append(QString::fromStdString(row["col"].get<std::string>()));
  }
  // Read policies as the catalog states them; they decide realtime visibility.
  const Json policies = db.query(QStringLiteral(
      "SELECT tablename AS t, qual, permissive FROM pg_policies WHERE schemaname = 'public' "
      "AND cmd IN ('SELECT','ALL') AND ('authenticated' = ANY(roles) OR 'public' = ANY(roles)) AND qual IS NOT NULL"));
  // PostgreSQL lets a row through when at least one permissive policy and all restrictive ones
  // accept it, so the two kinds are collected apart.
  QHash<QString, QStringList> permissive, restrictive;
  for (const auto &row : policies) {
    const QString t = QString::fromStdString(row["t"].get<std::string>());
    // The parentheses keep an OR inside one policy from mixing with the operators that join it to
    // others.
    const QString q = QLatin1Char('(') + QString::fromStdString(row["qual"].get<std::string>()) + QLatin1Char(')');
    (row["permissive"] == "PERMISSIVE" ? permissive : restrictive)[t].append(q);
  }
  for (auto it = tables_.begin(); it != tables_.end(); ++it) {
    if (!it->rowSecurity) {
      it->readPolicy = QStringLiteral("true");
      continue;
    }
    const QStringList p = permissive.value(it.key());
    // With row security on and no permissive policy, PostgreSQL shows no rows, so restrictive ones
    // alone build no condition and readPolicy keeps its initial value.
    if (p.isEmpty()) continue;
    // Permissive a and b with restrictive c give ((a) OR (b)) AND (c).
    QString cond = QLatin1Char('(') + p.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    for (const auto &r : restrictive.value(it.key())) cond += QStringLiteral(" AND ") + r;
    it->readPolicy = cond;
  }
  // Takes foreign keys of one column only, so the first entry of conkey and confkey is the whole
  // key.
  const Json fks = db.query(QStringLiteral(
      "SELECT cc.relname AS child, ca.attname AS child_col, pc.relname AS parent, pa.attname AS parent_col "
      "FROM pg_constraint k JOIN pg_class cc ON cc.oid = k.conrelid JOIN pg_class pc ON pc.oid = k.confrelid "
      "JOIN pg_namespace n ON n.oid = cc.relnamespace "
      "JOIN pg_attribute ca ON ca.attrelid = k.conrelid AND ca.attnum = k.conkey[1] "
      "JOIN pg_attribute pa ON pa.attrelid = k.confrelid AND pa.attnum = k.confkey[1] "
      "WHERE k.contype = 'f' AND n.nspname = 'public' AND array_length(k.conkey, 1) = 1"));
  for (const auto &row : fks) {
    foreignKeys_.append({QString::fromStdString(row["child"].get<std::string>()),
                         QString::fromStdString(row["child_col"].get<std::string>()),
                         QString::fromStdString(row["parent"].get<std::string>()),
                         QString::fromStdString(row["parent_col"].get<std::string>())});
  }
  // prokind 'f' leaves out procedures, aggregates and window functions. Names and types are read
  // in argument order because rpc finds the type by the position of the name.
  const Json procs = db.query(QStringLiteral(
      "SELECT p.proname AS name, p.proretset AS retset, p.prorettype = 'void'::regtype AS isvoid, "
      "coalesce(p.proargnames[1:p.pronargs], '{}') AS argnames, "
      "coalesce((SELECT array_agg(format_type(t, NULL) ORDER BY o) FROM unnest(p.proargtypes::oid[]) WITH ORDINALITY u(t, o)), '{}') AS argtypes, "
      "p.pronargs - p.pronargdefaults AS required FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
      "WHERE n.nspname = 'public' AND p.prokind = 'f'"));
  for (const auto &row : procs) {
    ProcedureInfo info;
    info.name = QString::fromStdString(row["name"].get<std::string>());
    for (const auto &a : row["argnames"]) info.argNames.append(QString::fromStdString(a.get<std::string>()));
    for (const auto &a : row["argtypes"]) info.argTypes.append(QString::fromStdString(a.get<std::string>()));
    // The arguments without a default, which a call cannot leave out.
    info.requiredArgs = row["required"].get<int>();
    info.returnsSet = row["retset"].get<bool>();
    info.returnsVoid = row["isvoid"].get<bool>();
    procedures_.insert(info.name, info);
  }
}

// Gives a pointer to the cache's own entry, which the caller must not delete, or null for an
// unknown name.
const TableInfo *SchemaCache::table(const QString &name) const {
  auto it = tables_.constFind(name);
  return it == tables_.constEnd() ? nullptr : &*it;
}

const ProcedureInfo *SchemaCache::procedure(const QString &name) const {
  auto it = procedures_.constFind(name);
  return it == procedures_.constEnd() ? nullptr : &*it;
}

// The direction counts: child holds the referencing column. The first match is returned if several
// keys join the same two tables.
std::optional<ForeignKey> SchemaCache::foreignKey(const QString &child, const QString &parent) const {
  for (const auto &fk : foreignKeys_)
    if (fk.childTable == child && fk.parentTable == parent) return fk;
  return std::nullopt;
}

}  // namespace sarvel::local_backend
