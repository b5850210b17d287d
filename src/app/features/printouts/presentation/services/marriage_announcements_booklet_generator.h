#pragma once

// The banns booklet: the engaged couples of a period with the three dates on
// which their banns were read, one card per marriage in the order given, on
// portrait A4 pages that the cards flow over. Polish with Latin glosses.

#include <QByteArray>
#include <QString>
#include <vector>

#include "features/sacraments/marriages/domain/entities/marriage.h"

namespace sarvel {

class ParishConfiguration;

class MarriageAnnouncementsBookletGenerator {
 public:
  // First name and last name trimmed, "—" when nothing is left.
  static QString spouseName(const QString &first, const QString &last);
  // The first three banns dates as stored (not sorted), "—" for each one
  // missing; with none recorded, the three Sundays before the wedding, on
  // which they are due, each marked "*" as planned (the form records no
  // dates of reading).
  static QStringList bannsDates(const Marriage &marriage);
  // True when the dates are the planned Sundays, none being recorded.
  static bool bannsPlanned(const Marriage &marriage);
  // Throws when the PDF cannot be written.
  static QByteArray generate(const std::vector<Marriage> &marriages, const ParishConfiguration &configuration,
                             const QString &periodLabel);
};

}  // namespace sarvel
