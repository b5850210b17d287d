#pragma once

// The REST dialect's query parameters turned into SQL fragments. Identifiers
// are checked against the schema and quoted; every value becomes a bound
// parameter, never SQL text.

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

#include "pg_connection.h"
#include "schema_cache.h"

namespace sarvel::local_backend {

// A request error in the REST error shape.
struct RestError : std::runtime_error {
  RestError(int status, QString code, QString message, QString details = {}, QString hint = {})
      : std::runtime_error(message.toStdString()), status(status), code(std::move(code)),
        message(std::move(message)), details(std::move(details)), hint(std::move(hint)) {}
  int status;
  QString code;
  QString message;
  QString details;
  QString hint;
};

struct SelectItem;

class SqlBuilder {
 public:
  SqlBuilder(const SchemaCache &schema, const TableInfo &table) : schema_(schema), table_(table) {}

  // "$n" for a new bound text parameter.
  QString bind(const QString &value);
  QString bindNull();
  std::vector<PgParam> &params() { return params_; }

  // A checked, quoted column of the table ("tbl"."col").
  QString column(const QString &name) const;
  QString qualified(const QString &name) const;
  QString tableRef() const;  // public."tbl"

  // One filter "col=op.value" or a logic tree "or=(...)", "and=(...)".
  QString filter(const QString &key, const QString &value);
  QString logicTree(const QString &op, const QString &inner, bool negate, int depth);

  // select=a,b,rel(*); the projection SQL for the table. Embedding deeper
  // than the query nesting limit is refused (PGRST100).
  QString projection(const QString &select);
  QString projection(const std::vector<SelectItem> &items);
  // order=a.desc.nullslast,b
  QString orderBy(const QString &order);

 private:
  // nested: inside a logic tree, where values may be quoted.
  QString condition(const QString &column, const QString &opValue, bool nested);
  const SchemaCache &schema_;
  const TableInfo &table_;
  std::vector<PgParam> params_;
};

// Splits at top-level commas, honouring parentheses and double quotes.
QStringList splitTopLevel(const QString &text);

}  // namespace sarvel::local_backend
