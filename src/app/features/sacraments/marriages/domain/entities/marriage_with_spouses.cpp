/*
 * Joins the spouses' names anew on each call, so they follow changes to the marriage.
 */
#include "features/sacraments/marriages/domain/entities/marriage_with_spouses.h"

#include <QStringList>

namespace sarvel {

namespace {

// Blankness is tested on a trimmed copy, but the part is kept as stored: "Jan" and " " give "Jan".
QString displayName(const QString &first, const QString &last) {
  QStringList parts;
  for (const QString *part : {&first, &last})
    if (!part->trimmed().isEmpty()) parts << *part;
  return parts.isEmpty() ? QStringLiteral("Brak danych") : parts.join(QLatin1Char(' '));
}

}  // namespace

QString MarriageWithSpouses::husbandName() const {
  return displayName(marriage.husbandFirstName, marriage.husbandLastName);
}

QString MarriageWithSpouses::wifeName() const { return displayName(marriage.wifeFirstName, marriage.wifeLastName); }

QString MarriageWithSpouses::fullNames() const { return husbandName() + QStringLiteral(" i ") + wifeName(); }

Json MarriageWithSpouses::toJson() const {
  Json j = Json::object();
  // The member is a plain Marriage by value, so the keys are camel-case even when it was built
  // from a model.
  j["marriage"] = marriage.toJson();
  return j;
}

}  // namespace sarvel
