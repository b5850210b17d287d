/*
 * Converts scanned records into confirmation and first communion entries, with names, substitute
 * act numbers and ministers in notes handled by the mapper's shared functions. The local helpers
 * turn blank text into a missing value, so an optional field is either absent or holds real text,
 * and a fallback needs one test. Values read into their own fields come before those searched for
 * in the notes. Each conversion takes the time once, for the act number and both timestamps.
 */
#include <QRegularExpression>
#include <algorithm>
#include <QUuid>
#include <tuple>

#include "core/utils/register_form_support.h"
#include "features/sacraments/data/parish_record_mapper.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

// Text of spaces alone counts as missing, so no blank string reaches an optional field of an
// entry.
std::optional<QString> communionMapperText(const std::optional<QString> &v) {
  if (!v) return std::nullopt;
  const QString t = v->trimmed();
  return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
}

// Gives local midnight of the day read, or no value when the text is missing, blank or not
// understood as a date.
std::optional<QDateTime> communionMapperDate(const std::optional<QString> &v) {
  if (!v || v->trimmed().isEmpty()) return std::nullopt;
  const registers::FlexibleDate read = registers::RegisterFormSupport::parseFlexibleDate(*v);
  if (!read.date) return std::nullopt;
  return QDateTime(read.date->date(), QTime(0, 0), Qt::LocalTime);
}

QString communionMapperActNumber(const std::optional<QString> &v, const QDateTime &now) {
  if (const auto t = communionMapperText(v)) return *t;
  return ParishRecordMapper::scannedActNumber(now);
}

// "Patron: Paweł" or "biskup - Jan Nowak" inside free notes; the value runs to the line's or sentence's end.
std::optional<QString> communionMapperFromNotes(const std::optional<QString> &notes, const QString &labels) {
  if (!notes) return std::nullopt;
  // The labels are a pattern fragment of alternatives, wrapped in a group that does not capture so
  // that the value stays capture 1. A label with a capturing group of its own would shift that
  // number, hence "(?:ka)" in the patron label. A colon or dash must follow the label: "Patron:
  // Paweł; uwagi" gives "Paweł", while "Patron Paweł" gives nothing.
  const QRegularExpression re(QStringLiteral("(?:%1)\\s*[:\\-–]\\s*([^\\n;,.]+)").arg(labels),
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
  const auto m = re.match(*notes);
  if (!m.hasMatch()) return std::nullopt;
  // Goes through the text helper so that a capture of spaces counts as not found.
  return communionMapperText(m.captured(1));
}

QString communionMapperNotes(const std::optional<QString> &notes) {
  const auto t = communionMapperText(notes);
  return t ? *t + QStringLiteral(" (Wczytano ze zdjęcia)") : QStringLiteral("Wczytano ze zdjęcia");
}

}  // namespace

Confirmation ParishRecordMapper::toConfirmation(const ParishRecordDto &record, const QString &parishId) {
  // Local time here, while toBaptism() keeps UTC; the instant is the same, so the milliseconds in
  // a substitute act number do not depend on the choice.
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  Confirmation c;
  c.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  c.parishId = parishId;
  std::tie(c.firstName, c.lastName) = personName(record.firstName, record.lastName);
  // A date not read stays empty for the reviewer; it is never taken for today.
  c.dateOfConfirmation = communionMapperDate(record.dateOfSacrament).value_or(QDateTime());
  c.birthDate = communionMapperDate(record.dateOfBirth);
  c.birthPlace = communionMapperText(record.placeOrParish);
  c.placeOfConfirmation = c.birthPlace;
  c.certificateNumber = communionMapperActNumber(record.actNumber, now);
  c.bookNumber = communionMapperText(record.bookNumber);
  c.pageNumber = communionMapperText(record.pageNumber);
  c.entryNumberInBook = communionMapperText(record.entryNumberInBook);
  c.confirmationName = communionMapperText(record.confirmationName);
  // The notes are consulted after the dedicated field came up blank, so a patron name read there
  // is not overwritten.
  if (!c.confirmationName)
    c.confirmationName = communionMapperFromNotes(record.notes, QStringLiteral("imię z bierzmowania|patron(?:ka)?"));
  c.givenBy = communionMapperText(record.priestOrBishop);
  // The name found in the notes keeps its title, as in "ks. Adam Nowak".
  if (!c.givenBy) c.givenBy = priestFromNotes(record.notes);
  // An entry has room for one witness, so the first listed is taken; a blank first item leaves the
  // field missing even if others follow.
  if (!record.godparentsOrWitnesses.isEmpty()) c.witness = communionMapperText(record.godparentsOrWitnesses.front());
  c.witnessOriginParish = communionMapperText(record.witnessOriginParish);
  c.notes = communionMapperNotes(record.notes);
  c.createdAt = now;
  c.updatedAt = now;
  c.isSynced = false;
  c.isDeleted = false;
  return c;
}

// Follows the same pattern as toConfirmation(), but without a search of the notes for anything
// except the celebrant.
FirstCommunion ParishRecordMapper::toFirstCommunion(const ParishRecordDto &record, const QString &parishId) {
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  FirstCommunion f;
  f.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  f.parishId = parishId;
  std::tie(f.firstName, f.lastName) = personName(record.firstName, record.lastName);
  // The communion date is not optional, so an unreadable one is stored as an invalid date-time;
  // the birth date below can simply be missing.
  f.communionDate = communionMapperDate(record.dateOfSacrament).value_or(QDateTime());
  f.birthDate = communionMapperDate(record.dateOfBirth);
  f.placeOfCommunion = communionMapperText(record.placeOrParish);
  f.celebrantName = communionMapperText(record.priestOrBishop);
  if (!f.celebrantName) f.celebrantName = priestFromNotes(record.notes);
  f.certificateNumber = communionMapperActNumber(record.actNumber, now);
  f.bookNumber = communionMapperText(record.bookNumber);
  f.pageNumber = communionMapperText(record.pageNumber);
  f.entryNumberInBook = communionMapperText(record.entryNumberInBook);
  // Parents' names stay whole, unlike in toBaptism(): a maiden clause written with the mother's
  // name remains there, and the maiden name comes from its own field alone.
  f.fatherName = communionMapperText(record.fatherName);
  f.motherName = communionMapperText(record.motherName);
  f.motherMaidenName = communionMapperText(record.motherMaidenName);
  f.schoolName = communionMapperText(record.schoolName);
  f.className = communionMapperText(record.className);
  f.notes = communionMapperNotes(record.notes);
  f.createdAt = now;
  f.updatedAt = now;
  f.isSynced = false;
  f.isDeleted = false;
  return f;
}

}  // namespace sarvel
