/*
 * Builds the SQL condition that finds a parish's records by search words, and gathers the same
 * searchable values of found rows as folded text that can be tested in memory. Both sides take
 * their columns from one RegisterSearchOver, skip deleted children and look for a word as a
 * substring, so they must change together. The words have to arrive already folded, since only the
 * stored values are folded here. The narrowing test tells when matches of a later search must lie
 * among those of an earlier one.
 */
#include "core/registers/register_search.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include "platform/sql/connection.h"
#include "platform/sql/result.h"
#include "platform/sql/search_fold.h"

namespace sarvel::registers {

namespace sql = platform::sql;

sql::Where registerSearchWhere(const QString &own, const QString &parishId, const QStringList &words,
                               const RegisterSearchOver &over) {
  // The values are bound by position: the parish first, then for each word one copy per own column
  // and one per child column, in the order their question marks appear in the text.
  std::vector<sql::SqlValue> args{parishId};
  const QString fold = QString::fromLatin1(sql::kSearchFoldFunction);
  QStringList everyWord;
  for (const QString &word : words) {
    QStringList alternatives;
    for (const auto &column : over.columns) {
      alternatives << QStringLiteral("instr(%1(%2.%3), ?) > 0").arg(fold, own, column);
      args.emplace_back(word);
    }
    if (!over.childTable.isEmpty() && !over.childColumns.isEmpty()) {
      QStringList childAlternatives;
      for (const auto &column : over.childColumns) {
        childAlternatives << QStringLiteral("instr(%1(child.%2), ?) > 0").arg(fold, column);
        args.emplace_back(word);
      }
      // One pass over the children rather than a look-up of each record's
      // children: a few times faster over a parish of thousands.
      alternatives << QStringLiteral("%1.id IN (SELECT child.%2 FROM %3 child WHERE child.is_deleted = 0 AND (%4))")
                          .arg(own, over.parentColumn, over.childTable, childAlternatives.join(QStringLiteral(" OR ")));
    }
    everyWord << QLatin1Char('(') + alternatives.join(QStringLiteral(" OR ")) + QLatin1Char(')');
  }
  // With no words the condition still needs a term after its last AND; the constant 1 lets every
  // undeleted record of the parish through.
  if (everyWord.isEmpty()) everyWord << QStringLiteral("1");
  return sql::Where::raw(
      QStringLiteral("%1.parish_id = ? AND %1.is_deleted = 0 AND %2").arg(own, everyWord.join(QStringLiteral(" AND "))),
      std::move(args));
}

namespace {

// A value as the SQL function folds it; none for NULL.
void appendFolded(QString &text, const sql::SqlValue &value) {
  QString plain;
  if (value.isText())
    plain = value.text();
  else if (value.isInteger())
    plain = QString::number(value.integer());
  else
    return;
  // The line break keeps neighbouring values apart: without it "anna" and "nowak" would join and
  // wrongly match "an".
  text += QLatin1Char('\n');
  text += sql::foldForSearch(plain);
}

}  // namespace

std::vector<QString> registerSearchTexts(sql::Connection &c, const sql::QueryResult &rows, int count,
                                         const RegisterSearchOver &over) {
  std::vector<QString> texts(std::size_t(std::max(count, 0)));
  const int idAt = rows.columns().indexOf(QStringLiteral("id"));
  std::vector<int> at;
  for (const auto &column : over.columns) at.push_back(rows.columns().indexOf(column));
  QHash<QString, int> place;
  QJsonArray ids;
  for (int i = 0; i < count; ++i) {
    const sql::ResultRow row = rows.row(i);
    for (const int a : at)
      if (a >= 0) appendFolded(texts[std::size_t(i)], row.at(a));
    if (idAt >= 0 && row.at(idAt).isText()) {
      place.insert(row.at(idAt).text(), i);
      ids.append(row.at(idAt).text());
    }
  }
  // Records without a text id get no child values, and with no ids at all the second query is
  // spared.
  if (over.childTable.isEmpty() || over.childColumns.isEmpty() || ids.isEmpty()) return texts;
  // The found records' ids as one bound value, whatever their number.
  QStringList columns;
  for (const auto &column : over.childColumns) columns << QStringLiteral("child.") + column;
  const auto children = c.select(
      QStringLiteral("SELECT child.%1, %2 FROM %3 child WHERE child.is_deleted = 0 AND child.%1 IN "
                     "(SELECT value FROM json_each(?))")
          .arg(over.parentColumn, columns.join(QStringLiteral(", ")), over.childTable),
      {QString::fromUtf8(QJsonDocument(ids).toJson(QJsonDocument::Compact))});
  for (int i = 0; i < children.rowCount(); ++i) {
    const sql::ResultRow row = children.row(i);
    if (!row.at(0).isText()) continue;
    const auto found = place.constFind(row.at(0).text());
    if (found == place.constEnd()) continue;
    // Column 0 is the parent's id, so the child values start at 1.
    for (int k = 1; k <= int(over.childColumns.size()); ++k) appendFolded(texts[std::size_t(*found)], row.at(k));
  }
  return texts;
}

// Each earlier word must lie inside some later one, and several may share it: "kow" to "kowal",
// "jan" narrows, while "kow", "jan" to "kowal" does not. No earlier words always gives true.
bool registerSearchNarrows(const QStringList &earlier, const QStringList &later) {
  for (const QString &e : earlier) {
    bool within = false;
    for (const QString &l : later)
      if (l.contains(e)) {
        within = true;
        break;
      }
    if (!within) return false;
  }
  return true;
}

bool registerSearchTextHolds(const QString &text, const QStringList &words) {
  for (const QString &w : words)
    if (!text.contains(w)) return false;
  return true;
}

}  // namespace sarvel::registers
