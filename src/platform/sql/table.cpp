/*
 * Builds the SQL text and arguments for writing one table's rows and checks column maps before
 * they are written. A map is matched to a TablePlan, which says what to check and which client
 * defaults to add; the statement builders then turn the map into text with placeholders and
 * arguments in the same order. Plans and plain insert texts are kept in small thread-local rings,
 * so threads share no cache and need no lock. An empty Where stands for no condition throughout,
 * which the combining operators and the statement builders rely on.
 */
#include "platform/sql/table.h"

#include <QUuid>
#include <array>

#include "platform/sql/sql_error.h"
#include "platform/system/time_source.h"

namespace sarvel::platform::sql {

namespace {
const QString kNotNullable = QStringLiteral(
    "This column is not nullable and doesn't have a default value. Null fields thus can't be inserted.");
const QString kRequired = QStringLiteral("This value was required, but isn't present");

// An expression goes into the text as it stands; other values are bound. Placeholders are
// positional, so calls must follow the order in which the returned pieces appear in the statement.
QString valueSql(const SqlValue &v, std::vector<SqlValue> &args) {
  if (v.isExpression()) return v.expressionSql();
  args.push_back(v);
  return QStringLiteral("?");
}

// Looks the table's columns up in a column map; maps mostly list them in the
// table's order, so each look-up first tries the entry after the last one found.
class TableColumnCursor {
 public:
  explicit TableColumnCursor(const ColumnMap &columns) : entries_(columns.entries()) {}
  // The entry's place in the map, -1 where it has none.
  int place(const QString &name) {
    // With the map (id, title, size), finding id at 0 makes title the first guess, found at 1
    // without a search. A table column the map lacks costs one full scan and leaves the guess
    // where it was, so the next column can still hit.
    if (next_ < entries_.size() && ColumnMap::sameName(entries_[next_].first, name)) return int(next_++);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].first == name) {
        next_ = i + 1;
        return int(i);
      }
    }
    return -1;
  }

 private:
  const std::vector<ColumnMap::Entry> &entries_;
  std::size_t next_ = 0;
};

// What checking and completing a map of these names takes: the table's
// columns a write can fail on, in table order (a present one that takes no
// null, with its place in the map, or a missing one an insert needs, -1),
// and the client defaults of the columns the map lacks. Maps of one kind
// repeat their names row after row, so this is worked out once per set of
// names (per thread, as the insert texts are); the names are held, so
// their characters stay put.
struct TablePlan {
  const TableInfo *info = nullptr;
  std::vector<QString> names;
  std::vector<std::pair<const ColumnInfo *, int>> checks;
  std::vector<const ColumnInfo *> defaults;
};

// Finds or builds the plan for this table and this exact list of names. The ninth distinct plan on
// a thread overwrites the first, so the returned reference is good only until the next call that
// misses may reuse its slot; callers use it at once and do not store it.
const TablePlan &tablePlan(const TableInfo &info, const ColumnMap &columns) {
  thread_local std::array<TablePlan, 8> known;
  thread_local std::size_t next = 0;
  for (const auto &k : known)
    if (k.info == &info && columns.hasNames(k.names)) return k;
  TablePlan &slot = known[next];
  next = (next + 1) % known.size();
  slot.info = &info;
  slot.names.clear();
  slot.names.reserve(columns.size());
  // Places in the plan index the map's entries, which holds for later maps because a hit requires
  // the same names in the same order.
  for (const auto &[name, value] : columns) slot.names.push_back(name);
  slot.checks.clear();
  slot.defaults.clear();
  TableColumnCursor cursor(columns);
  for (const auto &c : info.columns()) {
    const int place = cursor.place(c.sqlName);
    if (place >= 0) {
      // Columns with a converter take no part in either check, but still get their client default
      // below.
      if (c.converter == Converter::None && !c.nullable) slot.checks.emplace_back(&c, place);
    } else {
      if (c.requiredOnInsert() && c.converter == Converter::None) slot.checks.emplace_back(&c, -1);
      if (c.clientDefault != ClientDefault::None) slot.defaults.push_back(&c);
    }
  }
  return slot;
}

// Collects every failure instead of stopping at the first, so the message can list them together.
// Missing columns matter only to an insert; an update leaves them unchanged.
std::vector<IntegrityFailure> tableFailures(const TablePlan &plan, const ColumnMap &columns, bool isInserting) {
  std::vector<IntegrityFailure> failures;
  for (const auto &[column, place] : plan.checks) {
    if (place >= 0) {
      const SqlValue &v = columns.entries()[std::size_t(place)].second;
      // An expression has no value until SQLite evaluates it, so it is not judged here.
      if (!v.isExpression() && v.isNull()) failures.push_back({column->fieldName, kNotNullable});
    } else if (isInserting) {
      failures.push_back({column->fieldName, kRequired});
    }
  }
  return failures;
}

// The missing ones after the given ones, in column order: the same names
// give the same statement text (and cache entry) every time.
ColumnMap tableWithDefaults(const TablePlan &plan, ColumnMap columns) {
  if (plan.defaults.empty()) return columns;
  columns.reserve(columns.size() + plan.defaults.size());
  // Read at most once per row, so several time columns filled here get the same instant.
  std::optional<SqlValue> now;
  for (const ColumnInfo *c : plan.defaults) {
    if (c->clientDefault == ClientDefault::NewUuid) {
      columns.append(c->sqlName, newRandomUuid());
    } else if (c->clientDefault == ClientDefault::NowUtc) {
      if (!now) now = SqlValue(system::nowUtc());
      columns.append(c->sqlName, *now);
    }
  }
  return columns;
}

// A finished insert text with what it depends on: table, mode, alias and column names. The initial
// values mark a slot that has not been filled.
struct TableInsertText {
  const TableInfo *info = nullptr;
  int mode = -1;
  QString alias;
  std::vector<QString> names;
  QString sql;
};

struct TableInsertTexts {
  std::array<TableInsertText, 8> entries;
  std::size_t next = 0;
};

TableInsertTexts &tableInsertTexts() {
  thread_local TableInsertTexts texts;
  return texts;
}

}  // namespace

// No condition is the neutral side of AND. Otherwise the parentheses keep an OR inside one side
// from regrouping, and the arguments follow in text order: "a = ?" and "b = ?" give "(a = ?) AND
// (b = ?)" with a's arguments first.
Where Where::operator&&(const Where &other) const {
  if (empty()) return other;
  if (other.empty()) return *this;
  Where out{QLatin1Char('(') + sql + QStringLiteral(") AND (") + other.sql + QLatin1Char(')'), args};
  out.args.insert(out.args.end(), other.args.begin(), other.args.end());
  return out;
}

// No condition matches every row, so OR with it matches every row too, and the result is again
// empty.
Where Where::operator||(const Where &other) const {
  if (empty() || other.empty()) return {};
  Where out{QLatin1Char('(') + sql + QStringLiteral(") OR (") + other.sql + QLatin1Char(')'), args};
  out.args.insert(out.args.end(), other.args.begin(), other.args.end());
  return out;
}

// An empty list can match nothing, so it becomes the constant false condition "0" and not an empty
// Where, which would match every row. Three values give "IN (?, ?, ?)".
Where Column::isIn(const std::vector<SqlValue> &values) const {
  if (values.empty()) return {QStringLiteral("0"), {}};
  QString marks;
  for (std::size_t i = 0; i < values.size(); ++i) marks += i ? QStringLiteral(", ?") : QStringLiteral("?");
  return {quoted() + QStringLiteral(" IN (") + marks + QLatin1Char(')'), values};
}

std::vector<Column> Table::columns() const {
  std::vector<Column> out;
  for (const auto &c : info_->columns()) out.emplace_back(&c, aliasedName());
  return out;
}

std::vector<Column> Table::primaryKey() const {
  std::vector<Column> out;
  for (const auto &name : info_->primaryKey()) out.emplace_back(info_->column(name), aliasedName());
  return out;
}

// An unknown name gives nullopt, so callers can probe for a column.
std::optional<Column> Table::columnNamed(const QString &sqlName) const {
  const ColumnInfo *c = info_->column(sqlName);
  if (!c) return std::nullopt;
  return Column(c, aliasedName());
}

std::vector<IntegrityFailure> Table::validateIntegrity(const ColumnMap &columns, bool isInserting) const {
  return tableFailures(tablePlan(*info_, columns), columns, isInserting);
}

// Gives one bullet line per failure, the field's name followed by the reason.
QString Table::failureMessage(const QString &textForm, const std::vector<IntegrityFailure> &failures) {
  QString out = QStringLiteral("Sorry, ") + textForm + QStringLiteral(" cannot be used for that because: \n");
  for (const auto &f : failures) out += QStringLiteral("• ") + f.field + QStringLiteral(": ") + f.reason + QLatin1Char('\n');
  return out;
}

// Hands the map back unchanged when it passes. textForm is called only on failure, so good rows do
// not pay for building their description.
ColumnMap Table::checkedForInsert(ColumnMap columns, const std::function<QString()> &textForm) const {
  const auto failures = validateIntegrity(columns, true);
  if (!failures.empty()) throw InvalidDataError(failureMessage(textForm(), failures));
  return columns;
}

ColumnMap Table::checkedForUpdate(ColumnMap columns, const std::function<QString()> &textForm) const {
  const auto failures = validateIntegrity(columns, false);
  if (!failures.empty()) throw InvalidDataError(failureMessage(textForm(), failures));
  return columns;
}

ColumnMap Table::withClientDefaults(ColumnMap columns) const {
  const TablePlan &plan = tablePlan(*info_, columns);
  return tableWithDefaults(plan, std::move(columns));
}

// Check and completion share one plan look-up. The check sees the map as the caller gave it,
// before defaults are added; the plan's places stay valid because defaults are appended at the
// end.
ColumnMap Table::checkedWithDefaults(ColumnMap columns, const std::function<QString()> &textForm) const {
  const TablePlan &plan = tablePlan(*info_, columns);
  const auto failures = tableFailures(plan, columns, true);
  if (!failures.empty()) throw InvalidDataError(failureMessage(textForm(), failures));
  return tableWithDefaults(plan, std::move(columns));
}

// Mode picks the verb: 0 plain insert, 1 replace, 2 ignore; other values are out of range.
// Arguments are in the map's order, matching the placeholders.
Statement Table::insertStatement(const ColumnMap &columns, int mode) const {
  static const QString verbs[] = {QStringLiteral("INSERT INTO "), QStringLiteral("INSERT OR REPLACE INTO "),
                                  QStringLiteral("INSERT OR IGNORE INTO ")};
  Statement s;
  // Many rows of one table in a row have the same columns: their text is
  // made once (per thread, as rows are written on the caller's and the
  // worker's threads alike).
  bool plain = !columns.empty();
  // An expression becomes part of the text, so two maps with equal names could need different
  // statements. Such maps neither use nor fill the cache.
  for (const auto &[name, value] : columns)
    if (value.isExpression()) plain = false;
  TableInsertText *slot = nullptr;
  if (plain) {
    TableInsertTexts &texts = tableInsertTexts();
    for (auto &t : texts.entries) {
      if (t.info == info_ && t.mode == mode && t.alias == aliasedName() && columns.hasNames(t.names)) {
        s.sql = t.sql;
        s.args.reserve(columns.size());
        // Only the text is reused; the arguments are taken from this map each time.
        for (const auto &[name, value] : columns) s.args.push_back(value);
        return s;
      }
    }
    // The slot next in turn is claimed here but filled at the end, once the text is complete.
    slot = &texts.entries[texts.next];
    texts.next = (texts.next + 1) % texts.entries.size();
  }
  s.sql = verbs[mode] + quoteIdentifier(aliasedName());
  if (columns.empty()) {
    s.sql += QStringLiteral(" DEFAULT VALUES");
    return s;
  }
  QString names, values;
  s.args.reserve(columns.size());
  for (const auto &[name, value] : columns) {
    if (!names.isEmpty()) {
      names += QStringLiteral(", ");
      values += QStringLiteral(", ");
    }
    names += quoteIdentifier(name);
    values += valueSql(value, s.args);
  }
  s.sql += QStringLiteral(" (") + names + QStringLiteral(") VALUES (") + values + QLatin1Char(')');
  if (slot) {
    slot->info = info_;
    slot->mode = mode;
    slot->alias = aliasedName();
    slot->names.clear();
    slot->names.reserve(columns.size());
    for (const auto &[name, value] : columns) slot->names.push_back(name);
    slot->sql = s.sql;
  }
  return s;
}

// Extends a plain insert with an ON CONFLICT clause on the primary key. Given update, its values
// are set and their arguments are appended after the insert's, as their placeholders come later in
// the text. Without it, each column outside the key takes the value the insert tried to write: for
// key id and columns id and title, the clause ends in SET title = excluded.title.
Statement Table::upsertStatement(const ColumnMap &columns, const std::optional<ColumnMap> &update) const {
  Statement s = insertStatement(columns, 0);
  QString target;
  for (const auto &k : info_->primaryKey()) target += (target.isEmpty() ? QString() : QStringLiteral(", ")) + quoteIdentifier(k);
  QString sets;
  if (update) {
    for (const auto &[name, value] : *update) {
      if (name == QLatin1String("rowid")) continue;
      sets += (sets.isEmpty() ? QString() : QStringLiteral(", ")) + quoteIdentifier(name) + QStringLiteral(" = ") +
              valueSql(value, s.args);
    }
  } else {
    for (const auto &[name, value] : columns) {
      // The key columns are what matched, so setting them would change nothing.
      if (name == QLatin1String("rowid") || info_->primaryKey().contains(name)) continue;
      sets += (sets.isEmpty() ? QString() : QStringLiteral(", ")) + quoteIdentifier(name) +
              QStringLiteral(" = \"excluded\".") + quoteIdentifier(name);
    }
  }
  // Nothing is left to set when, for example, the row holds only its key; a conflict then leaves
  // the stored row as it is.
  if (s.sql.endsWith(QStringLiteral(" DEFAULT VALUES")) || sets.isEmpty()) {
    s.sql += QStringLiteral(" ON CONFLICT(") + target + QStringLiteral(") DO NOTHING");
  } else {
    s.sql += QStringLiteral(" ON CONFLICT(") + target + QStringLiteral(") DO UPDATE SET ") + sets;
  }
  return s;
}

// Arguments for SET come before those of WHERE, as in the text. An empty where updates every row,
// and a rowid entry is passed over.
Statement Table::updateStatement(const ColumnMap &columns, const Where &where) const {
  Statement s;
  QString sets;
  for (const auto &[name, value] : columns) {
    if (name == QLatin1String("rowid")) continue;
    sets += (sets.isEmpty() ? QString() : QStringLiteral(", ")) + quoteIdentifier(name) + QStringLiteral(" = ") +
            valueSql(value, s.args);
  }
  s.sql = QStringLiteral("UPDATE ") + quoteIdentifier(aliasedName()) + QStringLiteral(" SET ") + sets;
  if (!where.empty()) {
    s.sql += QStringLiteral(" WHERE ") + where.sql;
    s.args.insert(s.args.end(), where.args.begin(), where.args.end());
  }
  return s;
}

// An empty where deletes every row of the table.
Statement Table::deleteStatement(const Where &where) const {
  Statement s{QStringLiteral("DELETE FROM ") + quoteIdentifier(aliasedName()), {}};
  if (!where.empty()) {
    s.sql += QStringLiteral(" WHERE ") + where.sql;
    s.args = where.args;
  }
  return s;
}

// Returns text only: where and orderBy go in as SQL, and any placeholders in them are for the
// caller to bind. Limit and offset are written as digits and add no arguments.
QString Table::selectSqlFor(const QString &where, const QString &orderBy, std::optional<qint64> limit,
                            std::optional<qint64> offset) const {
  QString sql = QStringLiteral("SELECT * FROM ") + quoteIdentifier(aliasedName());
  if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
  if (!orderBy.isEmpty()) sql += QStringLiteral(" ORDER BY ") + orderBy;
  if (limit) sql += QStringLiteral(" LIMIT %1").arg(*limit);
  if (offset) sql += QStringLiteral(" OFFSET %1").arg(*offset);
  return sql;
}

// Gives the 36-character form with hyphens, in lower case, so ids compare equal as text.
QString newRandomUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower(); }

}  // namespace sarvel::platform::sql
