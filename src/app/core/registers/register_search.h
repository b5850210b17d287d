#pragma once

// A register's text search: the SQL over its own text columns and those of
// a child kind's live records, and the folded texts each found record was
// matched on, so that a search which only adds to an earlier one (a letter
// typed, a word more) is answered from the earlier answer in memory.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/sql/table.h"

namespace sarvel::platform::sql {
class Connection;
class QueryResult;
}  // namespace sarvel::platform::sql

namespace sarvel::registers {

// What a search looks through: this kind's text columns and those of its
// live children that point at it by `parentColumn`.
struct RegisterSearchOver {
  QStringList columns;
  QString childTable;
  QString parentColumn;
  QStringList childColumns;
  QString orderBy;
  int limit = 5000;
};

// The parish's live records of `own` in whose texts every word occurs;
// the words are bound values, compared as plain folded text.
platform::sql::Where registerSearchWhere(const QString &own, const QString &parishId, const QStringList &words,
                                         const RegisterSearchOver &over);

// The folded texts of the first `count` rows of a search's result, one per
// row: its own columns' and its live children's, each on a line of its own.
// A word never holds a line break, so it occurs in the text exactly when it
// occurs in one of the columns.
std::vector<QString> registerSearchTexts(platform::sql::Connection &c, const platform::sql::QueryResult &rows,
                                         int count, const RegisterSearchOver &over);

// Whether every record that `later` finds is among those `earlier` found:
// each earlier word lies within a later one.
bool registerSearchNarrows(const QStringList &earlier, const QStringList &later);

// Whether a folded text holds every word.
bool registerSearchTextHolds(const QString &text, const QStringList &words);

// One search's answer: the records in their order, the folded text of each,
// and whether it is whole (the limit cut nothing), which a narrowing needs.
template <typename Entity>
struct RegisterSearchAnswer {
  QStringList words;
  std::shared_ptr<const std::vector<Entity>> records = std::make_shared<const std::vector<Entity>>();
  std::shared_ptr<const std::vector<QString>> texts = std::make_shared<const std::vector<QString>>();
  bool whole = true;

  // The answer for `later` taken from this one's records; only where
  // registerSearchNarrows(words, later) holds and this answer is whole.
  RegisterSearchAnswer narrowed(QStringList later) const {
    std::vector<std::size_t> kept;
    kept.reserve(records->size());
    for (std::size_t i = 0; i < records->size(); ++i)
      if (registerSearchTextHolds((*texts)[i], later)) kept.push_back(i);
    RegisterSearchAnswer out;
    out.words = std::move(later);
    // Every record kept (a letter more of a word all of them hold): the same lists, shared.
    if (kept.size() == records->size()) {
      out.records = records;
      out.texts = texts;
      return out;
    }
    auto keptRecords = std::make_shared<std::vector<Entity>>();
    auto keptTexts = std::make_shared<std::vector<QString>>();
    keptRecords->reserve(kept.size());
    keptTexts->reserve(kept.size());
    for (const std::size_t i : kept) {
      keptRecords->push_back((*records)[i]);
      keptTexts->push_back((*texts)[i]);
    }
    out.records = std::move(keptRecords);
    out.texts = std::move(keptTexts);
    return out;
  }
};

}  // namespace sarvel::registers
