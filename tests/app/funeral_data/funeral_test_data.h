#pragma once

// A complete funeral entry for the tests, with UTC dates unless a test
// changes them, and a readable print of entries in failure messages.

#include <QUuid>
#include <ostream>

#include "features/sacraments/funerals/domain/entities/funeral.h"

namespace sarvel {
inline void PrintTo(const Funeral &f, std::ostream *os) { *os << f.toJson().dump(); }
}  // namespace sarvel

namespace sarvel::test {

// Short test names standing for fixed UUIDs (the import keeps only UUID ids).
inline QString funeralId(const QString &name) {
  return QUuid::createUuidV5(QUuid(), QStringLiteral("funeral/") + name).toString(QUuid::WithoutBraces);
}

inline Funeral sampleFuneral(const QString &id, const QString &parishId, const QString &actNumber) {
  Funeral f;
  f.id = id;
  f.parishId = parishId;
  f.funeralActNumber = actNumber;
  f.deceasedFirstName = QStringLiteral("Stanisław");
  f.deceasedLastName = QStringLiteral("Wójcik");
  f.birthDate = QDateTime(QDate(1940, 3, 10), QTime(0, 0), Qt::UTC);
  f.birthPlace = QStringLiteral("Łódź");
  f.deathPlace = QStringLiteral("Szpital Kliniczny");
  f.causeOfDeath = QStringLiteral("Niewydolność serca");
  f.priestTitle = QStringLiteral("ks.");
  f.diocese = QStringLiteral("Łódzka");
  f.deathDate = QDateTime(QDate(2024, 9, 1), QTime(6, 0), Qt::UTC);
  f.funeralDate = QDateTime(QDate(2024, 9, 5), QTime(10, 0), Qt::UTC);
  f.burialPlace = QStringLiteral("Cmentarz Stary");
  f.priestPerforming = QStringLiteral("ks. Jan Nowak");
  f.notes = QStringLiteral("Zaopatrzony sakramentami");
  f.rosaryDateTime = QDateTime(QDate(2024, 9, 4), QTime(18, 0), Qt::UTC);
  f.churchCeremonyDateTime = QDateTime(QDate(2024, 9, 5), QTime(9, 30), Qt::UTC);
  f.cemeteryName = QStringLiteral("Cmentarz Stary");
  f.cemeteryPlot = QStringLiteral("Kwatera 4, rząd 2");
  f.allowOnlineIntentions = true;
  f.isPublishedOnWeb = false;
  f.createdAt = QDateTime(QDate(2024, 9, 2), QTime(8, 0), Qt::UTC);
  f.updatedAt = QDateTime(QDate(2024, 9, 2), QTime(8, 0), Qt::UTC);
  return f;
}

// The same entry as the local table gives it back: local time, whole seconds.
inline Funeral asStoredLocally(Funeral f) {
  auto local = [](const QDateTime &d) { return QDateTime::fromSecsSinceEpoch(d.toSecsSinceEpoch(), Qt::LocalTime); };
  f.birthDate = local(f.birthDate);
  f.deathDate = local(f.deathDate);
  f.funeralDate = local(f.funeralDate);
  if (f.rosaryDateTime) f.rosaryDateTime = local(*f.rosaryDateTime);
  if (f.churchCeremonyDateTime) f.churchCeremonyDateTime = local(*f.churchCeremonyDateTime);
  f.createdAt = local(f.createdAt);
  f.updatedAt = local(f.updatedAt);
  return f;
}

}  // namespace sarvel::test
