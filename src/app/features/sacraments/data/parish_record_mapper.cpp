/*
 * Converts the loose texts of a scanned record into baptism and marriage entries, and holds the
 * parsers for names, ministers, causes of death, notes and act numbers that the other register
 * conversions share. Each conversion reads the clock once and uses that instant for the substitute
 * act number and both timestamps. Fields read directly from the record come first, and the free
 * notes are searched when such a field is blank. The state kept between calls is the last act
 * number given out, held in an atomic so that concurrent conversions get different numbers.
 */
#include "features/sacraments/data/parish_record_mapper.h"

#include <atomic>
#include <tuple>

#include <QRegularExpression>
#include <QSet>
#include <QUuid>

#include "core/registers/register_scan_fields.h"
#include "core/registers/ui/minister_choice.h"
#include "core/utils/register_form_support.h"
#include "features/sacraments/marriages/domain/entities/marriage_kind.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

// Missing and blank text both become an empty string, so callers need one isEmpty() test for
// either.
QString recordMapperText(const std::optional<QString> &v) { return v ? v->trimmed() : QString(); }

// Missing, blank and unreadable dates all give no value, leaving the caller to decide what that
// means for its field.
std::optional<QDateTime> recordMapperDate(const std::optional<QString> &v) {
  if (!v || v->trimmed().isEmpty()) return std::nullopt;
  const registers::FlexibleDate read = registers::RegisterFormSupport::parseFlexibleDate(*v);
  if (!read.date) return std::nullopt;
  // Keeps the day alone, at local midnight; any time of day in the parsed value is dropped.
  return QDateTime(read.date->date(), QTime(0, 0), Qt::LocalTime);
}

// The first word is the given name and all the rest the surname: "Anna Maria Nowak" gives "Anna"
// and "Maria Nowak". personName() cuts at the other end and would give "Anna Maria" and "Nowak",
// so the two are not interchangeable.
std::pair<QString, QString> recordMapperSplit(const std::optional<QString> &v) {
  static const QRegularExpression spaces(QStringLiteral("\\s+"));
  const QStringList words = recordMapperText(v).split(spaces, Qt::SkipEmptyParts);
  if (words.isEmpty()) return {};
  return {words.front(), words.mid(1).join(QLatin1Char(' '))};
}

QString recordMapperActNumber(const std::optional<QString> &v, const QDateTime &now) {
  const QString t = recordMapperText(v);
  return t.isEmpty() ? ParishRecordMapper::scannedActNumber(now) : t;
}

// A mother or bride written with her maiden name ("Anna Kowalska z domu
// Nowak"): the name without it, and the maiden name.
std::pair<QString, QString> recordMapperMaiden(const std::optional<QString> &v) {
  // Takes in an optional comma and brackets around the clause so that they vanish with it: "Anna
  // Kowalska (z d. Nowak)" leaves "Anna Kowalska" and "Nowak". The maiden name is one word, ending
  // at a space, comma or closing bracket, so a hyphenated name stays whole.
  static const QRegularExpression clause(
      QStringLiteral("\\s*(?:,\\s*)?\\(?\\b(?:z\\s*d\\.|zd\\.|z\\s+domu|de\\s+domo|née|nata)\\s*([^\\s,)]+)\\)?"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
  QString text = recordMapperText(v);
  const auto m = clause.match(text);
  if (!m.hasMatch()) return {text, QString()};
  const QString maiden = m.captured(1).trimmed();
  // The clause may stand in the middle, as in "Anna z domu Nowak Kowalska"; cutting it out and
  // collapsing the spaces gives "Anna Kowalska".
  text.remove(m.capturedStart(0), m.capturedLength(0));
  return {text.simplified(), maiden};
}

QString recordMapperId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

}  // namespace

// With both fields filled they are returned as read, even if the first holds several words. With
// one blank, "Jan Maria Kowalski" is cut before its last word into "Jan Maria" and "Kowalski".
std::pair<QString, QString> ParishRecordMapper::personName(const std::optional<QString> &firstName,
                                                          const std::optional<QString> &lastName) {
  const QString first = recordMapperText(firstName);
  const QString last = recordMapperText(lastName);
  if (!first.isEmpty() && !last.isEmpty()) return {first, last};
  static const QRegularExpression spaces(QStringLiteral("\\s+"));
  const QStringList words = (first + QLatin1Char(' ') + last).split(spaces, Qt::SkipEmptyParts);
  // A single word is returned as the given name whichever field held it; value(0) gives an empty
  // string when there are no words at all.
  if (words.size() < 2) return {words.value(0), QString()};
  return {words.mid(0, words.size() - 1).join(QLatin1Char(' ')), words.back()};
}

// Works in two steps: the pattern takes the text after the first label up to a comma, semicolon or
// line end, then the loop looks for the dot that ends the name. "Szafarz: ks. Piotr Wiśniewski.
// Uwagi" first yields "ks. Piotr Wiśniewski. Uwagi" and then "ks. Piotr Wiśniewski".
std::optional<QString> ParishRecordMapper::priestFromNotes(const std::optional<QString> &notes) {
  if (!notes) return std::nullopt;
  static const QRegularExpression label(
      QStringLiteral("(?:szafarz[a]?|kapłan[a]?|biskup[a]?|celebrans|odprawił|udzielił|asystował)[:\\s]+([^,;\\n]+)"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
  const auto m = label.match(*notes);
  if (!m.hasMatch()) return std::nullopt;
  // The name runs to the sentence's end: a dot after a word that is no title or degree.
  static const QSet<QString> abbreviations = {"ks", "bp", "abp", "o", "kard", "prał", "kan", "dr", "mgr", "lic", "prof", "hab", "św"};
  static const QRegularExpression spaces(QStringLiteral("\\s+"));
  QStringList kept;
  for (const QString &word : m.captured(1).split(spaces, Qt::SkipEmptyParts)) {
    if (!word.endsWith(QLatin1Char('.'))) {
      kept << word;
      continue;
    }
    // Compared without the dot and in lower case, so "Ks." matches "ks" and keeps its dot in the
    // result.
    if (abbreviations.contains(word.chopped(1).toLower())) {
      kept << word;
      continue;
    }
    // The first dotted word that is no abbreviation closes the name: it is kept without its dot
    // and the words after it are dropped.
    kept << word.chopped(1);
    break;
  }
  // In "Celebrans - ks. Adam Nowak" the label pattern consumes the space but not the dash, which
  // would otherwise begin the name.
  static const QRegularExpression dash(QStringLiteral("^[\\-–—]+\\s*"));
  const QString name = kept.join(QLatin1Char(' ')).remove(dash).trimmed();
  if (name.isEmpty()) return std::nullopt;
  return name;
}

// A labelled cause wins and is returned in the words of the notes; without one, the table below
// supplies a fixed wording for a cause it recognises.
std::optional<QString> ParishRecordMapper::causeOfDeathFromNotes(const std::optional<QString> &notes) {
  if (!notes || notes->trimmed().isEmpty()) return std::nullopt;
  static const QRegularExpression label(
      QStringLiteral("(?:przyczyna\\s+zgonu|zmarł\\s+na|powód\\s+zgonu)[:\\s]+([^,;\\.\\n]+)"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
  if (const auto m = label.match(*notes); m.hasMatch() && !m.captured(1).trimmed().isEmpty())
    return m.captured(1).trimmed();
  // A cause named in passing, at a word's start: "brak" names no cancer.
  static const std::pair<const char *, const char *> known[] = {
      {"zawał", "Zawał serca"},
      {"nowotw", "Choroba nowotworowa"},
      {"rak", "Choroba nowotworowa"},
      {"wypadek", "Wypadek komunikacyjny"},
      {"niewydolność", "Niewydolność krążeniowo-oddechowa"},
      {"starość", "Podeszły wiek"},
  };
  // The table order decides when the notes mention several causes: with both "nowotwór" and
  // "zawał" present the result is "Zawał serca", whichever is written first.
  for (const auto &[fragment, cause] : known) {
    // No letter may precede the fragment, but its end is open, so "nowotw" also finds inflected
    // forms such as "nowotworem".
    const QRegularExpression at(QStringLiteral("(?<!\\p{L})") + QString::fromUtf8(fragment),
                                QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    if (at.match(*notes).hasMatch()) return QString::fromUtf8(cause);
  }
  return std::nullopt;
}

QString ParishRecordMapper::scannedNotes(const std::optional<QString> &notes) {
  const QString text = recordMapperText(notes);
  return text.isEmpty() ? QStringLiteral("Wczytano ze zdjęcia") : text + QStringLiteral(" (Wczytano ze zdjęcia)");
}

QString ParishRecordMapper::scannedActNumber(const QDateTime &now) {
  // Shared by all conversions in the process and starting from zero on each run, when the clock
  // alone sets the first number.
  static std::atomic<qint64> last{0};
  qint64 previous = last.load();
  qint64 stamp = 0;
  do {
    // The clock or one past the last number, whichever is greater. With the last number 1000 and
    // the clock also at 1000 the result is 1001; if the clock then goes back to 900, the next is
    // 1002. When another thread gets in first, the failed exchange reloads previous and the number
    // is worked out again.
    stamp = std::max(now.toMSecsSinceEpoch(), previous + 1);
  } while (!last.compare_exchange_weak(previous, stamp));
  return QStringLiteral("SKAN-") + QString::number(stamp);
}

Baptism ParishRecordMapper::toBaptism(const ParishRecordDto &record, const QString &parishId) {
  const QDateTime now = platform::system::nowUtc();
  const QVariantMap fields = record.toDictationFields();
  BaptismFields f;
  f.id = recordMapperId();
  f.parishId = parishId;
  f.baptismNumber = recordMapperActNumber(record.actNumber, now);
  std::tie(f.baptizedFirstName, f.baptizedLastName) = personName(record.firstName, record.lastName);
  // An unreadable date stays empty for the reviewer to give; it is never taken for today.
  f.baptismDate = recordMapperDate(record.dateOfSacrament).value_or(QDateTime());
  f.birthDate = recordMapperDate(record.dateOfBirth);
  f.birthPlace = recordMapperText(record.placeOrParish);
  f.birthCertificateNumber = fields.value(QStringLiteral("birth_certificate_number")).toString();
  // The record's own minister field has priority; the notes are searched when it is blank. With
  // neither, the priest keeps the default value of the fields struct.
  const std::optional<QString> ministerText =
      !recordMapperText(record.priestOrBishop).isEmpty() ? record.priestOrBishop : priestFromNotes(record.notes);
  if (ministerText) {
    const auto minister = registers::MinisterChoice::parsePriestNameAndTitle(*ministerText);
    f.priest = baptisms::Priest(minister.title.isEmpty() ? std::nullopt : std::optional<QString>(minister.title),
                                minister.firstName, minister.lastName);
  }
  const auto [fatherFirst, fatherLast] = recordMapperSplit(record.fatherName);
  f.father = Parent(fatherFirst, fatherLast, std::nullopt, std::nullopt, QString(), QString());
  // The maiden clause has to come off before the split, or "Anna Kowalska z domu Nowak" would get
  // the surname "Kowalska z domu Nowak".
  const auto [motherWithout, motherMaiden] = recordMapperMaiden(record.motherName);
  const auto [motherFirst, motherLast] = recordMapperSplit(motherWithout);
  // A maiden name read into its own field outranks the one found inside the mother's name.
  const QString maiden = recordMapperText(record.motherMaidenName).isEmpty() ? motherMaiden
                                                                           : recordMapperText(record.motherMaidenName);
  f.mother = Parent(motherFirst, motherLast, maiden.isEmpty() ? std::nullopt : std::optional<QString>(maiden),
                    std::nullopt, QString(), QString());
  // Position alone assigns the roles: the first listed person becomes godfather, the second
  // godmother, and further ones are not carried over.
  if (!record.godparentsOrWitnesses.isEmpty()) {
    const auto [first, last] = recordMapperSplit(record.godparentsOrWitnesses.front());
    f.godfather = Godparent(first, last, std::nullopt, QString(), QString());
  }
  if (record.godparentsOrWitnesses.size() >= 2) {
    const auto [first, last] = recordMapperSplit(record.godparentsOrWitnesses.at(1));
    f.godmother = Godparent(first, last, std::nullopt, QString(), QString());
  }
  // An entry made from a scan says so, as every register's does.
  f.notes = scannedNotes(record.notes);
  f.isSynced = false;
  f.isDeleted = false;
  f.createdAt = now;
  f.updatedAt = now;
  return Baptism(f);
}

// The description-driven read fills the entry first and the assignments after it overwrite what
// they cover, so moving that read lower would undo them.
Marriage ParishRecordMapper::toMarriage(const ParishRecordDto &record, const QString &parishId) {
  const QDateTime now = platform::system::nowUtc();
  Marriage m;
  // The place and the priest by the description (scan=).
  registers::readScannedFields(MarriageKind::fields(), record, m);
  m.id = recordMapperId();
  m.parishId = parishId;
  // The groom by his own names; a record naming only a father-side person gives that one.
  if (recordMapperText(record.firstName).isEmpty() && recordMapperText(record.lastName).isEmpty())
    std::tie(m.husbandFirstName, m.husbandLastName) = personName(record.fatherName, std::nullopt);
  else
    std::tie(m.husbandFirstName, m.husbandLastName) = personName(record.firstName, record.lastName);
  const auto [brideWithout, brideMaiden] = recordMapperMaiden(record.motherName);
  const auto [wifeFirst, wifeLast] = recordMapperSplit(brideWithout);
  m.wifeFirstName = wifeFirst;
  // Tries the surname written with the bride, then the separate maiden name field, then the maiden
  // clause. "Anna z domu Nowak" leaves no surname after the clause is removed, so with a blank
  // field she is entered as "Nowak".
  m.wifeLastName = !wifeLast.isEmpty() ? wifeLast
                   : !recordMapperText(record.motherMaidenName).isEmpty() ? recordMapperText(record.motherMaidenName)
                                                                           : brideMaiden;
  m.husbandBirthDate = recordMapperDate(record.husbandBirthDate);
  m.wifeBirthDate = recordMapperDate(record.wifeBirthDate);
  m.marriageDate = recordMapperDate(record.dateOfSacrament).value_or(QDateTime());
  m.certificateNumber = recordMapperActNumber(record.actNumber, now);
  // The first witness goes to the husband and the second to the wife. A blank name is skipped,
  // which leaves the field as it was and keeps the second witness from moving up.
  if (!record.godparentsOrWitnesses.isEmpty() && !record.godparentsOrWitnesses.front().trimmed().isEmpty())
    m.husbandWitnessName = record.godparentsOrWitnesses.front().trimmed();
  if (record.godparentsOrWitnesses.size() >= 2 && !record.godparentsOrWitnesses.at(1).trimmed().isEmpty())
    m.wifeWitnessName = record.godparentsOrWitnesses.at(1).trimmed();
  // The notes are searched just when the description-driven read set no priest.
  if (!m.priestPerforming) m.priestPerforming = priestFromNotes(record.notes);
  m.notes = scannedNotes(record.notes);
  m.isSynced = false;
  m.isDeleted = false;
  m.createdAt = now;
  m.updatedAt = now;
  return m;
}

}  // namespace sarvel
