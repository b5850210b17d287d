/*
 * Builds one entry with its register, family, baptism and school fields filled in, so that a test
 * passes just the values it is about. Times are local wall clock: the communion at 10:00 is 10:00
 * in whatever zone the test runs, which lets a payload without a zone be compared word for word.
 */
#pragma once

// A sample first communion entry.

#include <QDateTime>

#include "features/sacraments/first_communions/domain/entities/first_communion.h"

namespace sarvel::test {

inline FirstCommunion sampleFirstCommunion(const QString &id, const QString &number = QStringLiteral("2024/K/1"),
                                           const QString &parishId = QStringLiteral("p1")) {
  FirstCommunion e;
  e.id = id;
  e.parishId = parishId;
  e.firstName = QStringLiteral("Maria");
  e.lastName = QStringLiteral("Nowak");
  e.birthDate = QDateTime(QDate(2015, 6, 19), QTime(0, 0), Qt::LocalTime);
  e.birthPlace = QStringLiteral("Kraków");
  e.communionDate = QDateTime(QDate(2024, 5, 12), QTime(10, 0), Qt::LocalTime);
  e.placeOfCommunion = QStringLiteral("Kościół parafialny");
  e.celebrantName = QStringLiteral("ks. Jan Kowalski");
  e.certificateNumber = number;
  e.bookNumber = QStringLiteral("K-2024");
  e.pageNumber = QStringLiteral("29");
  e.entryNumberInBook = QStringLiteral("124");
  e.fatherName = QStringLiteral("Adam Nowak");
  e.motherName = QStringLiteral("Ewa");
  e.motherMaidenName = QStringLiteral("Zając");
  e.baptismDate = QDateTime(QDate(2015, 8, 15), QTime(0, 0), Qt::LocalTime);
  e.baptismParish = QStringLiteral("Parafia św. Jana");
  e.baptismActNumber = QStringLiteral("2015/13");
  e.schoolName = QStringLiteral("Szkoła Podstawowa nr 14");
  e.className = QStringLiteral("III C");
  e.notes = QStringLiteral("Ukończono przygotowanie");
  // Equal times describe an entry not changed since it was made. isSynced is not set here and
  // keeps the entity's default.
  e.createdAt = QDateTime(QDate(2024, 5, 1), QTime(8, 0), Qt::LocalTime);
  e.updatedAt = e.createdAt;
  return e;
}

}  // namespace sarvel::test
