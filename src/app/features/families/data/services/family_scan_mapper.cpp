/*
 * Builds a new household from a parish record, starting from Family::initial and filling in the
 * name, street, notes and attention flag. The surname is sought in lastName, then fatherName, then
 * motherName.
 */
#include <QRegularExpression>

#include "features/families/domain/entities/family.h"
#include "features/sacraments/data/parish_record_mapper.h"

namespace sarvel {

namespace {

// The last word of a name of several words; a single word is no surname.
QString familyScanSurname(const QString &name) {
  const QStringList words = name.trimmed().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  return words.size() > 1 ? words.last() : QString();
}

}  // namespace

Family ParishRecordMapper::toFamily(const ParishRecordDto &record, const QString &parishId) {
  Family f = Family::initial(parishId);
  QString surname = record.lastName.value_or(QString()).trimmed();
  // The mother's name is used only when the father's is blank. "Jan Kowalski" gives "Rodzina
  // Kowalski", while a father given as "Jan" yields no surname and leads to the placeholder name.
  if (surname.isEmpty() && !record.fatherName.value_or(QString()).trimmed().isEmpty())
    surname = familyScanSurname(*record.fatherName);
  else if (surname.isEmpty() && !record.motherName.value_or(QString()).trimmed().isEmpty())
    surname = familyScanSurname(*record.motherName);
  f.familyName = surname.isEmpty() ? QStringLiteral("Nowa rodzina ze zdjęcia") : QStringLiteral("Rodzina ") + surname;
  const QString place = record.placeOrParish.value_or(QString()).trimmed();
  // A blank place becomes nullopt, not an empty street.
  f.addressStreet = place.isEmpty() ? std::nullopt : std::optional<QString>(place);
  f.attentionRequired = false;
  f.notes = record.notes && !record.notes->isEmpty() ? *record.notes + QStringLiteral(" (Wczytano ze zdjęcia)")
                                                     : QStringLiteral("Wczytano ze zdjęcia");
  return f;
}

}  // namespace sarvel
