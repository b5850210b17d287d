#pragma once

// The planning core of the pastoral visits (kolęda): the order in which the
// houses of a street are visited, the day's plan with its announcement, and
// the route as a spreadsheet-safe CSV text.

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace sarvel {

enum class KoledaVisitStatus { pending, accepted, notPresent, declined, rescheduled };
enum class KoledaStreetStrategy { ascending, oddsThenEvens, descending };

struct KoledaStop {
  QString familyId;
  QString familyLabel;
  QString street;
  QString houseNumber;
  std::optional<QString> apartmentNumber;
  KoledaVisitStatus status = KoledaVisitStatus::pending;
  std::optional<QString> note;

  // The leading digits of the house number; 999999 without any (odd).
  int numericHouseNumber() const;
  bool isEven() const { return numericHouseNumber() % 2 == 0; }
};

struct KoledaDayPlan {
  QDateTime date;
  QString streetName;
  QString priestName;
  std::vector<KoledaStop> stops;
  int estimatedMinutes = 0;
  QString announcementText;
};

struct KoledaVisitStatusTexts {
  static QString displayText(KoledaVisitStatus status);
  static QString valueName(KoledaVisitStatus status);
  // pending for an unknown name.
  static KoledaVisitStatus fromValueName(const QString &name);
};

class KoledaRoutePlannerService {
 public:
  static std::vector<KoledaStop> optimizeRoute(std::vector<KoledaStop> stops, KoledaStreetStrategy strategy);
  static KoledaDayPlan generateDayPlan(const QDateTime &date, int minutesPerFamily, const QString &priestName,
                                       int startHour, int startMinute, const std::vector<KoledaStop> &stops,
                                       KoledaStreetStrategy strategy, const QString &streetName);
  static QString weekdayName(const QDate &date);
  // The route's CSV text: a head of plan lines, then one ";" row per stop
  // in route order, every cell through the formula guard and quoted where
  // it holds the separator.
  static QString routeCsvText(const KoledaDayPlan &plan, const QString &portal);
  static QString routeCsvFileName(const KoledaDayPlan &plan);
};

}  // namespace sarvel
