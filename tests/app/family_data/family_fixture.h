/*
 * Builds what the family tests share: a database with two parish rows, and a household and a
 * member with fixed timestamps. Ids are derived from names, so a test can rebuild an id instead of
 * keeping it.
 */
#pragma once

// A fresh local database with the parishes "p1" and "p2", and households and
// members made for the families register's tests.

#include <QUuid>

#include "app/baptism_data/local_database_fixture.h"
#include "features/families/domain/entities/family.h"
#include "features/families/domain/entities/family_member.h"
#include "support/db_rows.h"

namespace sarvel::test {

// A version 5 UUID is a hash of its input, so the same name gives the same id in every run.
inline QString familyUuid(const QString &name) {
  return QUuid::createUuidV5(QUuid(), QStringLiteral("family:") + name).toString(QUuid::WithoutBraces);
}

struct FamilyDatabase : LocalDatabase {
  FamilyDatabase() {
    for (const char *parish : {"p1", "p2"}) insertRow(*db, "parishes", {{"id", QString::fromLatin1(parish)}});
  }
};

// Same arguments, same id: a second household alike in name and address needs an id of its own
// before it is stored.
inline Family household(const QString &name, const QString &parish = QStringLiteral("p1"),
                        std::optional<QString> street = std::nullopt, std::optional<QString> house = std::nullopt) {
  Family f;
  f.id = familyUuid(name + parish + street.value_or(QString()) + house.value_or(QString()));
  f.parishId = parish;
  f.familyName = name;
  f.addressStreet = street;
  f.addressHouseNumber = house;
  f.createdAt = f.updatedAt = QDateTime(QDate(2026, 1, 10), QTime(8, 0), Qt::UTC);
  return f;
}

inline FamilyMember person(const QString &familyId, const QString &first, const QString &last) {
  FamilyMember m;
  m.id = familyUuid(familyId + first + last);
  m.familyId = familyId;
  m.firstName = first;
  m.lastName = last;
  m.function = QStringLiteral("Członek");
  m.createdAt = m.updatedAt = QDateTime(QDate(2026, 1, 10), QTime(8, 0), Qt::UTC);
  return m;
}

}  // namespace sarvel::test
