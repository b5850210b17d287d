/*
 * Builds one marriage with fixed, mostly Polish values, so that tests can compare stored, exported
 * and parsed results with known text. The caller picks the id, parish and act number, the values
 * that decide identity and clashes. Everything else is the same on each call, and tests change
 * single fields on the returned copy.
 */
#pragma once

// A filled-in marriage for the marriage register's tests.

#include <QDateTime>
#include <QStringList>

#include "features/sacraments/marriages/domain/entities/marriage.h"
#include "platform/json/json.h"
#include "platform/sql/codec.h"
#include "support/json_keys.h"
#include "support/test_support.h"

namespace sarvel::test {

// The wife's religion and birth date and the banns stay unset, so each result also covers missing
// values.
inline Marriage fullMarriage(const QString &id, const QString &parishId, const QString &number) {
  Marriage m;
  m.id = id;
  m.parishId = parishId;
  m.husbandFirstName = QStringLiteral("Jan");
  m.husbandLastName = QStringLiteral("Kowalski");
  m.husbandReligion = QStringLiteral("Rzymskokatolickie");
  m.husbandBirthDate = QDateTime(QDate(1990, 3, 4), QTime(0, 0), Qt::LocalTime);
  m.husbandBirthPlace = QStringLiteral("Kraków");
  m.wifeFirstName = QStringLiteral("Anna");
  m.wifeLastName = QStringLiteral("Nowak");
  m.wifeBirthPlace = QStringLiteral("Łódź");
  m.marriageDate = QDateTime(QDate(2024, 6, 15), QTime(14, 30), Qt::LocalTime);
  m.marriagePlace = QStringLiteral("Kościół św. Anny");
  m.certificateNumber = number;
  m.priestPerforming = QStringLiteral("ks. Piotr Wiśniewski");
  m.husbandWitnessName = QStringLiteral("Tomasz Zieliński");
  m.wifeWitnessName = QStringLiteral("Ewa Wójcik");
  m.notes = QStringLiteral("Ślub w sobotę");
  // The record times are UTC while the event dates are local, which lets tests check both text
  // forms.
  m.createdAt = QDateTime(QDate(2024, 6, 1), QTime(8, 0), Qt::UTC);
  m.updatedAt = QDateTime(QDate(2024, 6, 2), QTime(9, 0), Qt::UTC);
  return m;
}

}  // namespace sarvel::test
