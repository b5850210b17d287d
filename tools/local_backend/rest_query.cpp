/*
 * Turns the query parameters of a REST request into pieces of PostgreSQL text: conditions, a
 * select list and an ORDER BY list. Filter values become numbered parameters, while column names
 * must be found among the table's known columns and are then quoted. filter() leads to
 * logicTree(), which calls itself for nested trees, or to condition() for a single comparison;
 * projection() first parses its list and then builds subqueries for embedded tables. The SQL and
 * the parameter list belong together, since each $n points into the list in the order of the bind
 * calls. Input that fails these checks is thrown as a RestError with status 400.
 */
#include "rest_query.h"

#include "request_limits.h"

namespace sarvel::local_backend {

namespace {

RestError unknownColumn(const QString &table, const QString &column) {
  return RestError(400, QStringLiteral("42703"),
                   QStringLiteral("column %1.%2 does not exist").arg(table, column));
}

// A value inside a list or a logic tree: "..." loses its quotes and its
// backslash escapes; a plain value stays as it is. Top-level values are never
// unquoted: the service compares them with their quotes.
QString unquote(const QString &v) {
  // Text without both quotes is returned whole. The loop below stops before the closing quote, so
  // a backslash never takes that quote as its escaped character: "a\"b" gives a"b.
  if (v.size() < 2 || !v.startsWith(QLatin1Char('"')) || !v.endsWith(QLatin1Char('"'))) return v;
  QString out;
  out.reserve(v.size());
  for (int i = 1; i < v.size() - 1; ++i) {
    if (v[i] == QLatin1Char('\\') && i + 1 < v.size() - 1) ++i;
    out += v[i];
  }
  return out;
}

// A PostgreSQL array literal of texts, each element quoted and escaped.
QString arrayLiteral(const QStringList &items) {
  QStringList quoted;
  for (QString item : items) {
    // Backslashes are doubled first; the other way round, the ones added before quotes would be
    // doubled too. Quoting each element also keeps the word NULL and an empty text as ordinary
    // strings: the items a"b and NULL give {"a\"b","NULL"}.
    item.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    item.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    quoted.append(QLatin1Char('"') + item + QLatin1Char('"'));
  }
  return QLatin1Char('{') + quoted.join(QLatin1Char(',')) + QLatin1Char('}');
}

}  // namespace

// Cuts at commas outside quotes and parentheses and leaves quotes and escapes in the pieces,
// because callers unquote or split them again: a,"b,c",or(d.eq.1,e.eq.2) gives three pieces.
QStringList splitTopLevel(const QString &text) {
  QStringList parts;
  QString current;
  int depth = 0;
  bool quoted = false;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      current += c;
      if (c == QLatin1Char('\\') && i + 1 < text.size()) {
        current += text[++i];
      } else if (c == QLatin1Char('"')) {
        quoted = false;
      }
      continue;
    }
    if (c == QLatin1Char('"')) quoted = true;
    if (c == QLatin1Char('(')) ++depth;
    if (c == QLatin1Char(')')) --depth;
    if (c == QLatin1Char(',') && depth == 0) {
      parts.append(current);
      current.clear();
      continue;
    }
    current += c;
  }
  // A trailing comma yields a last empty piece, but empty text yields no piece at all, so in.()
  // becomes an empty array rather than one empty element.
  if (!current.isEmpty() || !parts.isEmpty()) parts.append(current);
  return parts;
}

// The placeholder is the list's size after the push, so the first value is $1, and the SQL must
// run with params_ in this same order.
QString SqlBuilder::bind(const QString &value) {
  params_.push_back(value.toUtf8());
  return QStringLiteral("$%1").arg(params_.size());
}

QString SqlBuilder::bindNull() {
  params_.push_back(std::nullopt);
  return QStringLiteral("$%1").arg(params_.size());
}

// Names cannot be bound as parameters, so a column has to be found in the table's types before its
// quoted name enters the SQL.
QString SqlBuilder::column(const QString &name) const {
  if (!table_.types.contains(name)) throw unknownColumn(table_.name, name);
  return quoteIdent(name);
}

// The table prefix matters in embedding, where the outer and the inner table are both in scope and
// may have columns of the same name.
QString SqlBuilder::qualified(const QString &name) const {
  return quoteIdent(table_.name) + QLatin1Char('.') + column(name);
}

QString SqlBuilder::tableRef() const { return QStringLiteral("public.") + quoteIdent(table_.name); }

QString SqlBuilder::filter(const QString &key, const QString &value) {
  if (key == QLatin1String("or") || key == QLatin1String("and") || key == QLatin1String("not.or") ||
      key == QLatin1String("not.and")) {
    const bool negate = key.startsWith(QLatin1String("not."));
    const QString op = negate ? key.mid(4) : key;
    if (!value.startsWith(QLatin1Char('(')) || !value.endsWith(QLatin1Char(')')))
      throw RestError(400, QStringLiteral("PGRST100"),
                      QStringLiteral("\"failed to parse logic tree (%1)\"").arg(value));
    // The parentheses and the not. are gone by now: not.or with (a.eq.1,b.eq.2) becomes op or,
    // inner a.eq.1,b.eq.2 and negate true. Depth starts at 1, so eight levels of trees pass and
    // the ninth is refused.
    return logicTree(op, value.mid(1, value.size() - 2), negate, 1);
  }
  return condition(key, value, false);
}

QString SqlBuilder::logicTree(const QString &op, const QString &inner, bool negate, int depth) {
  // Counted on the trees as they are read: quotes cannot hide a level.
  if (depth > limits::kMaxQueryNesting)
    throw RestError(400, QStringLiteral("PGRST100"), QStringLiteral("\"failed to parse logic tree: nested too deeply\""));
  QStringList parts;
  // With op or, the inner text a.eq.1,not.and(b.gt.2,c.is.null) gives, leaving out quotes and
  // table prefixes, (a = $1 OR NOT (b > $2 AND c IS NULL)).
  for (const QString &item : splitTopLevel(inner)) {
    QString t = item.trimmed();
    bool notPrefix = false;
    // Only a not. in front of a tree is taken off here; in a.not.eq.1 it follows the column and
    // condition() handles it.
    if (t.startsWith(QLatin1String("not.and(")) || t.startsWith(QLatin1String("not.or("))) {
      notPrefix = true;
      t = t.mid(4);
    }
    if ((t.startsWith(QLatin1String("and(")) || t.startsWith(QLatin1String("or("))) && t.endsWith(QLatin1Char(')'))) {
      const int open = t.indexOf(QLatin1Char('('));
      parts.append(logicTree(t.left(open), t.mid(open + 1, t.size() - open - 2), notPrefix, depth + 1));
      continue;
    }
    // Only the first dot ends the column name, so price.gte.1.5 is passed on as price and gte.1.5,
    // and condition() then cuts off gte in the same way.
    const int dot = t.indexOf(QLatin1Char('.'));
    if (dot <= 0)
      throw RestError(400, QStringLiteral("PGRST100"),
                      QStringLiteral("\"failed to parse logic tree (%1)\"").arg(inner));
    parts.append(condition(t.left(dot), t.mid(dot + 1), true));
  }
  // An empty pair of parentheses is not valid SQL, so a tree without items becomes a constant.
  if (parts.isEmpty()) return QStringLiteral("true");
  const QString joined = QLatin1Char('(') + parts.join(op == QLatin1String("or") ? QStringLiteral(" OR ")
                                                                                 : QStringLiteral(" AND ")) +
                         QLatin1Char(')');
  return negate ? QStringLiteral("NOT ") + joined : joined;
}

// Builds one comparison from text such as not.gt.5. The nested flag is true for items of a logic
// tree, where quotes may be needed to protect commas and are removed before binding.
QString SqlBuilder::condition(const QString &columnName, const QString &opValue, bool nested) {
  const QString col = qualified(columnName.trimmed());
  QString rest = opValue;
  bool negate = false;
  if (rest.startsWith(QLatin1String("not."))) {
    negate = true;
    rest = rest.mid(4);
  }
  const int dot = rest.indexOf(QLatin1Char('.'));
  const QString op = dot < 0 ? rest : rest.left(dot);
  const QString value = dot < 0 ? QString() : rest.mid(dot + 1);
  QString sql;
  static const QHash<QString, QString> comparisons = {
      {QStringLiteral("eq"), QStringLiteral("=")},   {QStringLiteral("neq"), QStringLiteral("<>")},
      {QStringLiteral("gt"), QStringLiteral(">")},   {QStringLiteral("gte"), QStringLiteral(">=")},
      {QStringLiteral("lt"), QStringLiteral("<")},   {QStringLiteral("lte"), QStringLiteral("<=")}};
  if (comparisons.contains(op)) {
    sql = QStringLiteral("%1 %2 %3").arg(col, comparisons.value(op), bind(nested ? unquote(value) : value));
  } else if (op == QLatin1String("like") || op == QLatin1String("ilike")) {
    QString pattern = nested ? unquote(value) : value;
    // The star stands for the SQL wildcard: ab* binds ab%. The replacement comes after unquoting,
    // so it also reaches stars that were inside quotes.
    pattern.replace(QLatin1Char('*'), QLatin1Char('%'));
    // Casting the column lets patterns work on numbers, dates and other types that have no LIKE
    // operator.
    sql = QStringLiteral("%1::text %2 %3").arg(col, op == QLatin1String("like") ? QStringLiteral("LIKE")
                                                                                : QStringLiteral("ILIKE"),
                                             bind(pattern));
  } else if (op == QLatin1String("match") || op == QLatin1String("imatch")) {
    sql = QStringLiteral("%1::text %2 %3").arg(col, op == QLatin1String("match") ? QStringLiteral("~") : QStringLiteral("~*"),
                                             bind(nested ? unquote(value) : value));
  } else if (op == QLatin1String("in")) {
    if (!value.startsWith(QLatin1Char('(')) || !value.endsWith(QLatin1Char(')')))
      throw RestError(400, QStringLiteral("PGRST100"),
                      QStringLiteral("\"failed to parse filter (in.%1)\"").arg(value));
    QStringList items;
    // Items are unquoted whether nested or not, since a list has its own quoting. The whole list
    // is one parameter: in.(1,"a,b") binds {"1","a,b"}, and an empty list matches no row.
    for (const QString &item : splitTopLevel(value.mid(1, value.size() - 2))) items.append(unquote(item));
    sql = QStringLiteral("%1 = ANY(%2)").arg(col, bind(arrayLiteral(items)));
  } else if (op == QLatin1String("is")) {
    // These words become SQL keywords, which cannot be bound, so only the fixed texts below are
    // written and the input serves just for the match, in upper or lower case.
    const QString v = value.toLower();
    if (v == QLatin1String("null")) sql = col + QStringLiteral(" IS NULL");
    else if (v == QLatin1String("not_null")) sql = col + QStringLiteral(" IS NOT NULL");
    else if (v == QLatin1String("true")) sql = col + QStringLiteral(" IS TRUE");
    else if (v == QLatin1String("false")) sql = col + QStringLiteral(" IS FALSE");
    else if (v == QLatin1String("unknown")) sql = col + QStringLiteral(" IS UNKNOWN");
    else
      throw RestError(400, QStringLiteral("PGRST100"),
                      QStringLiteral("\"failed to parse filter (is.%1)\"").arg(value));
  } else {
    throw RestError(400, QStringLiteral("PGRST100"),
                    QStringLiteral("\"failed to parse filter (%1)\"").arg(opValue));
  }
  // The parentheses keep NOT around the whole comparison. Null columns still do not match
  // not.eq.5, because NOT (NULL = 5) is itself null.
  return negate ? QStringLiteral("NOT (") + sql + QLatin1Char(')') : sql;
}

// One item of a select list, as parsed: a column (with an optional cast), "*",
// or an embedded relation with its own items.
struct SelectItem {
  QString alias;
  QString name;
  QString cast;
  bool star = false;
  // Set by the parentheses, even empty ones: an embedded relation without children later selects
  // all its columns.
  bool embedded = false;
  std::vector<SelectItem> children;
};

namespace {

RestError selectParseError(const QString &why) {
  return RestError(400, QStringLiteral("PGRST100"), QStringLiteral("\"failed to parse select parameter (%1)\"").arg(why));
}

// Reads a select list in one pass. Names may be double-quoted (backslash
// escapes a character); the nesting is counted on the items it builds, so no
// quoting can hide a level, and reading stops at the limit before it recurses
// further.
class SelectParser {
 public:
  // Only a reference is kept, so the text must outlive the parser.
  explicit SelectParser(const QString &text) : text_(text) {}

  std::vector<SelectItem> parse() {
    std::vector<SelectItem> items = list(0);
    // list() also stops at a closing parenthesis that was never opened and after an item without a
    // comma, so leftover text is an error: a)b fails at )b.
    if (pos_ < text_.size()) throw selectParseError(QStringLiteral("unexpected \"%1\"").arg(text_.mid(pos_, 20)));
    return items;
  }

 private:
  void skipSpaces() {
    while (pos_ < text_.size() && text_[pos_].isSpace()) ++pos_;
  }
  bool at(QLatin1Char c) const { return pos_ < text_.size() && text_[pos_] == c; }
  bool atText(QLatin1StringView t) const { return QStringView(text_).mid(pos_).startsWith(t); }

  // A bare or quoted name; empty when none is there.
  QString name() {
    skipSpaces();
    QString out;
    if (at(QLatin1Char('"'))) {
      ++pos_;
      while (pos_ < text_.size() && text_[pos_] != QLatin1Char('"')) {
        if (text_[pos_] == QLatin1Char('\\') && pos_ + 1 < text_.size()) ++pos_;
        out += text_[pos_++];
      }
      if (!at(QLatin1Char('"'))) throw selectParseError(QStringLiteral("unclosed quote"));
      ++pos_;
    } else {
      while (pos_ < text_.size()) {
        const QChar c = text_[pos_];
        if (c == QLatin1Char(',') || c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('"') ||
            c == QLatin1Char('!') || c == QLatin1Char(':'))
          break;
        out += c;
        ++pos_;
      }
      out = out.trimmed();
    }
    skipSpaces();
    return out;
  }

  std::vector<SelectItem> list(int depth) {
    if (depth > limits::kMaxQueryNesting)
      throw RestError(400, QStringLiteral("PGRST100"), QStringLiteral("\"failed to parse select: nested too deeply\""));
    std::vector<SelectItem> items;
    while (true) {
      skipSpaces();
      // The closing parenthesis is left in place for item(), which read the opening one and checks
      // for its partner.
      if (pos_ >= text_.size() || at(QLatin1Char(')'))) break;
      if (at(QLatin1Char(','))) {
        // Empty entries are passed over, so a,,b gives two items.
        ++pos_;
        continue;
      }
      items.push_back(item(depth));
      skipSpaces();
      if (at(QLatin1Char(','))) ++pos_;
      else break;
    }
    return items;
  }

  SelectItem item(int depth) {
    SelectItem it;
    skipSpaces();
    if (at(QLatin1Char('*'))) {
      ++pos_;
      it.star = true;
      return it;
    }
    it.name = name();
    // A single colon ends an alias, a double one starts a cast: n:title::text reads alias n, name
    // title, cast text. Without the second test, title::text would take title as an alias.
    if (at(QLatin1Char(':')) && !atText(QLatin1StringView("::"))) {
      ++pos_;
      it.alias = it.name;
      it.name = name();
    }
    if (it.name.isEmpty()) throw selectParseError(QStringLiteral("a name is missing at %1").arg(pos_));
    // A hint names the foreign key or the join kind; one key per pair of
    // tables here, so it changes nothing.
    while (at(QLatin1Char('!'))) {
      ++pos_;
      name();
    }
    if (at(QLatin1Char('('))) {
      ++pos_;
      it.embedded = true;
      // The top list has depth 0, so eight levels of embedding pass and a ninth throws before its
      // items are read.
      it.children = list(depth + 1);
      skipSpaces();
      if (!at(QLatin1Char(')'))) throw selectParseError(QStringLiteral("unclosed parenthesis"));
      ++pos_;
      return it;
    }
    if (atText(QLatin1StringView("::"))) {
      pos_ += 2;
      it.cast = name();
    }
    return it;
  }

  const QString &text_;
  qsizetype pos_ = 0;
};

}  // namespace

QString SqlBuilder::projection(const QString &select) {
  if (select.trimmed().isEmpty()) return quoteIdent(table_.name) + QStringLiteral(".*");
  return projection(SelectParser(select).parse());
}

QString SqlBuilder::projection(const std::vector<SelectItem> &items) {
  QStringList out;
  for (const SelectItem &item : items) {
    if (item.star) {
      out.append(quoteIdent(table_.name) + QStringLiteral(".*"));
      continue;
    }
    if (item.embedded) {
      // Embedding along a foreign key, in either direction.
      const QString &rel = item.name;
      const TableInfo *other = schema_.table(rel);
      if (!other)
        throw RestError(400, QStringLiteral("PGRST200"),
                        QStringLiteral("Could not find a relationship between '%1' and '%2' in the schema cache")
                            .arg(table_.name, rel));
      // The inner builder checks column names against the related table and comes back to this
      // method for deeper embeddings.
      SqlBuilder inner(schema_, *other);
      const QString innerProj = item.children.empty() ? quoteIdent(rel) + QStringLiteral(".*") : inner.projection(item.children);
      const QString as = quoteIdent(item.alias.isEmpty() ? rel : item.alias);
      // The child table is the first argument. If the related table holds the key, many rows may
      // match and the result is a JSON array, [] when there are none; otherwise the current table
      // holds it and the result is one object, or null. With keys in both directions the array
      // form is taken.
      if (auto fk = schema_.foreignKey(rel, table_.name)) {
        // One arg() call fills the places in a single pass; with chained calls, a % and digit
        // inside an already inserted name would be taken for another place.
        out.append(QStringLiteral("(SELECT coalesce(json_agg(_e), '[]') FROM (SELECT %1 FROM public.%2 WHERE %2.%3 = %4.%5) _e) AS %6")
                       .arg(innerProj, quoteIdent(rel), quoteIdent(fk->childColumn), quoteIdent(table_.name),
                            quoteIdent(fk->parentColumn), as));
      } else if (auto back = schema_.foreignKey(table_.name, rel)) {
        // PostgreSQL rejects a scalar subquery that returns several rows, so this form relies on
        // the parent column being unique.
        out.append(QStringLiteral("(SELECT to_json(_e) FROM (SELECT %1 FROM public.%2 WHERE %2.%3 = %4.%5) _e) AS %6")
                       .arg(innerProj, quoteIdent(rel), quoteIdent(back->parentColumn), quoteIdent(table_.name),
                            quoteIdent(back->childColumn), as));
      } else {
        throw RestError(400, QStringLiteral("PGRST200"),
                        QStringLiteral("Could not find a relationship between '%1' and '%2' in the schema cache")
                            .arg(table_.name, rel));
      }
      // Parameters of the inner builder are not used: embedding takes no filters.
      continue;
    }
    if (!item.cast.isEmpty()) {
      static const QStringList allowed = {QStringLiteral("text"), QStringLiteral("integer"), QStringLiteral("bigint"),
                                          QStringLiteral("numeric"), QStringLiteral("boolean"), QStringLiteral("json"),
                                          QStringLiteral("jsonb")};
      // The cast is pasted into the SQL, so only these exact lower-case names pass; TEXT or int is
      // refused.
      if (!allowed.contains(item.cast))
        throw RestError(400, QStringLiteral("PGRST100"), QStringLiteral("unsupported cast ") + item.cast);
    }
    QString expr = qualified(item.name);
    if (!item.cast.isEmpty()) expr += QStringLiteral("::") + item.cast;
    // The alias is a new name, so it is quoted but not looked up among the columns.
    out.append(expr + QStringLiteral(" AS ") + quoteIdent(item.alias.isEmpty() ? item.name : item.alias));
  }
  return out.join(QStringLiteral(", "));
}

// Gives the terms without the ORDER BY keyword: name.desc.nullslast,id becomes name DESC NULLS
// LAST, id, each column quoted and prefixed. The result is empty when no term is left, and the
// keyword must then be left out.
QString SqlBuilder::orderBy(const QString &order) {
  QStringList terms;
  for (const QString &raw : splitTopLevel(order)) {
    const QStringList parts = raw.trimmed().split(QLatin1Char('.'));
    if (parts.isEmpty() || parts[0].isEmpty()) continue;
    QString term = qualified(parts[0]);
    for (int i = 1; i < parts.size(); ++i) {
      const QString p = parts[i].toLower();
      if (p == QLatin1String("asc")) term += QStringLiteral(" ASC");
      else if (p == QLatin1String("desc")) term += QStringLiteral(" DESC");
      else if (p == QLatin1String("nullsfirst")) term += QStringLiteral(" NULLS FIRST");
      else if (p == QLatin1String("nullslast")) term += QStringLiteral(" NULLS LAST");
      else
        throw RestError(400, QStringLiteral("PGRST100"),
                        QStringLiteral("\"failed to parse order (%1)\"").arg(raw));
    }
    terms.append(term);
  }
  return terms.join(QStringLiteral(", "));
}

}  // namespace sarvel::local_backend
