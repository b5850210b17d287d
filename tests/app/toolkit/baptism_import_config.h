/*
 * Builds insertable baptism rows whose key columns are chosen by the caller and whose other
 * columns hold constants. Ids come from hashing short names, so a test can name a row once and
 * compute the same id again when it looks the row up.
 */
#pragma once

// Baptism rows of the data-path tests and the benchmark, under ids that
// stand for fixed UUIDs.

#include <QUuid>

#include "core/data/mixins/local_data_source_mixins.h"
#include "data/local/app_database.h"
#include "data/local/tables/baptisms_table.h"
#include "platform/sql/database.h"

namespace sarvel::test {

namespace local = data::local;
namespace sql = platform::sql;

// Test ids are short names standing for fixed UUIDs.
inline QString uuidFor(const QString &name) {
  // The version 5 UUID is a hash of the namespace and the name, so the same name gives the same id
  // in every run, without braces.
  return QUuid::createUuidV5(QUuid(), name).toString(QUuid::WithoutBraces);
}

inline local::BaptismsCompanion baptismRow(const QString &id, const QString &parish, const QString &act,
                                           const QString &firstName = QStringLiteral("Jan"), bool deleted = false) {
  // The arguments are matched by position and nearly all are strings, so swapping two of them
  // still compiles.
  auto c = local::BaptismsCompanion::insert(
      parish, act, firstName, QStringLiteral("Kowalski"), QDateTime(QDate(2024, 5, 12), QTime(10, 0), Qt::UTC),
      QStringLiteral("AB123"), QStringLiteral("Kraków"), QStringLiteral("Piotr"), QStringLiteral("Nowak"),
      QStringLiteral("Adam"), QStringLiteral("Kowalski"), QStringLiteral("rzymskokatolickie"), QStringLiteral("ul. Długa 1"),
      QStringLiteral("Ewa"), QStringLiteral("Kowalska"), QStringLiteral("rzymskokatolickie"), QStringLiteral("ul. Długa 1"),
      QStringLiteral("catholicMarriage"), QStringLiteral("Tomasz"), QStringLiteral("Wiśniewski"),
      QStringLiteral("rzymskokatolickie"), QStringLiteral("ul. Krótka 2"), QStringLiteral("Anna"),
      QStringLiteral("Zielińska"), QStringLiteral("rzymskokatolickie"), QStringLiteral("ul. Krótka 3"));
  c.id = id;
  c.isDeleted = deleted;
  return c;
}

}  // namespace sarvel::test
