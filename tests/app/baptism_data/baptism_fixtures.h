/*
 * Builds baptism records with fixed contents, so that a test names only the id, parish and act
 * number and can compare the rest exactly. A test that needs other values takes the open field
 * set, changes it and constructs the record itself; the shorter helper wraps the same fields
 * unchanged. Ids made from names let a test refer to a record again without keeping its id.
 */
#pragma once

// Baptism records for the tests of the register's data layer.

#include <QDateTime>
#include <QUuid>

#include "features/sacraments/baptisms/domain/entities/baptism.h"

namespace sarvel::test {

// A stable id made of a name.
inline QString uuid(const QString &name) { return QUuid::createUuidV5(QUuid(), name).toString(QUuid::WithoutBraces); }

inline BaptismFields baptismFields(const QString &id, const QString &parish, const QString &act) {
  BaptismFields f;
  f.id = id;
  f.parishId = parish;
  f.baptismNumber = act;
  f.baptizedFirstName = QStringLiteral("Jan");
  f.baptizedLastName = QStringLiteral("Kowalski");
  f.baptismDate = QDateTime(QDate(2024, 5, 12), QTime(0, 0), Qt::LocalTime);
  f.birthDate = QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::LocalTime);
  f.birthPlace = QStringLiteral("Parafia św. Anny, Kraków");
  f.birthCertificateNumber = QStringLiteral("USC/12/2024");
  f.priest = baptisms::Priest(QStringLiteral("ks."), QStringLiteral("Piotr"), QStringLiteral("Nowak"));
  // Both parents share one address, which the test of the same-address flag relies on.
  f.father = Parent(QStringLiteral("Adam"), QStringLiteral("Kowalski"), std::nullopt, 34, QStringLiteral("Rzymskokatolickie"),
                    QStringLiteral("ul. Długa 1, Kraków"));
  f.mother = Parent(QStringLiteral("Ewa"), QStringLiteral("Kowalska"), QStringLiteral("Zając"), 31,
                    QStringLiteral("Rzymskokatolickie"), QStringLiteral("ul. Długa 1, Kraków"));
  f.parentsConnection = ParentsConnectionType::catholicMarriage;
  f.godfather = Godparent(QStringLiteral("Tomasz"), QStringLiteral("Wiśniewski"), 40, QStringLiteral("Rzymskokatolickie"),
                          QStringLiteral("ul. Krótka 2, Kraków"));
  // No age is given, so the payload's null for an unknown age can be checked.
  f.godmother = Godparent(QStringLiteral("Anna"), QStringLiteral("Zielińska"), std::nullopt,
                          QStringLiteral("Rzymskokatolickie"), QStringLiteral("ul. Krótka 3, Kraków"));
  // The inner quotes make every text format that carries the notes escape them.
  f.notes = QStringLiteral("Chrzest w czasie Mszy \"o 12\"");
  f.createdAt = QDateTime(QDate(2024, 5, 12), QTime(13, 0), Qt::LocalTime);
  f.updatedAt = f.createdAt;
  return f;
}

inline Baptism baptism(const QString &id, const QString &parish, const QString &act) {
  return Baptism(baptismFields(id, parish, act));
}

}  // namespace sarvel::test
