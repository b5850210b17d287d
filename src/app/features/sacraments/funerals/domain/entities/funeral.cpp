/*
 * Reads a funeral from JSON, writes it back, and gives the entry its copying, equality and hash.
 * Reading is lenient with dates and flags, which fall back to other values, but strict with texts,
 * where a wrong kind throws. The same 26 fields are listed by hand in copyWith, toJson, fromJson,
 * the comparison and the hash, so a new field has to be added to each. The revision stays outside
 * all five lists.
 */
#include "features/sacraments/funerals/domain/entities/funeral.h"

#include <QRegularExpression>

#include "core/error/exceptions.h"
#include "core/utils/iso8601_text.h"
#include "platform/sql/codec.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

using platform::sql::hashOf;
using platform::sql::same;

// Local on purpose of kind: equality tells a UTC time from a local one even at the same instant.
QDateTime nowLocal() { return platform::system::nowUtc().toLocalTime(); }

// Back-end rows come in several ISO 8601 spellings (basic or extended form,
// hours only, a blank before the zone); each is brought to the one form the
// shared reader takes.
std::optional<QDateTime> readIsoDateTime(const QString &text) {
  // The groups are year, month, day, hour, minute, second, fraction and zone. The year is greedy
  // but gives digits back: for 20240315 it first takes 202403, then shrinks to 2024 so that 03 and
  // 15 fit. The zone sits inside the time part, so a date alone cannot carry one.
  static const QRegularExpression pattern(QStringLiteral(
      R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[T ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?( ?[zZ]| ?[+-]\d\d(?::?\d\d)?)?)?$)"));
  const auto m = pattern.match(text);
  if (!m.hasMatch()) return std::nullopt;
  bool ok = false;
  const int year = m.captured(1).toInt(&ok);
  // The pattern lets a sign and up to six digits through; +002024 is read as 2024, while -0001 and
  // +12024 are refused here.
  if (!ok || year < 0 || year > 9999) return std::nullopt;
  // Missing parts become zero: 20240315T14 gives 2024-03-15T14:00:00, and a date alone gives
  // midnight.
  QString canonical = QStringLiteral("%1-%2-%3T%4:%5:%6")
                          .arg(year, 4, 10, QLatin1Char('0'))
                          .arg(m.captured(2), m.captured(3))
                          .arg(m.capturedLength(4) ? m.captured(4) : QStringLiteral("00"))
                          .arg(m.capturedLength(5) ? m.captured(5) : QStringLiteral("00"))
                          .arg(m.capturedLength(6) ? m.captured(6) : QStringLiteral("00"));
  if (m.capturedLength(7)) canonical += QLatin1Char('.') + m.captured(7);
  // Trimming drops the blank that may stand before the zone. An empty zone and a Z in either case
  // go on unchanged.
  QString zone = m.captured(8).trimmed();
  if (!zone.isEmpty() && zone.compare(QLatin1String("z"), Qt::CaseInsensitive) != 0) {
    QString digits = zone.mid(1);
    digits.remove(QLatin1Char(':'));
    // Sign, hours, colon, minutes: +0200 and +02 both become +02:00.
    zone = zone.left(1) + digits.left(2) + QLatin1Char(':') + (digits.size() >= 4 ? digits.mid(2, 2) : QStringLiteral("00"));
  }
  // The pattern checks digits, not ranges, so a month 13 gets this far and is left to the shared
  // reader.
  return parseIso8601Text(canonical + zone);
}

// A text member: absent and null give none; any other kind fails the reading.
std::optional<QString> textOf(const Json &map, const char *key) {
  const auto it = map.find(key);
  if (it == map.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) {
    throw FormatException(QStringLiteral("Funeral field \"%1\" is not a text").arg(QString::fromUtf8(key)));
  }
  return QString::fromStdString(it->get<std::string>());
}

// Absent and null both become an empty text here; a value of another kind still throws through
// textOf.
QString textOr(const Json &map, const char *key) { return textOf(map, key).value_or(QString()); }

// Picks the first non-empty text, the primary key before the fallbacks in their order, and only
// then parses it. An unreadable pick does not move on to the next key: with death_date "abc" and a
// good funeral_date, the death date becomes now.
QDateTime parseDateWithFallback(const Json &map, const char *primary, std::initializer_list<const char *> fallbacks) {
  std::optional<QString> found = textOf(map, primary);
  // Every fallback is read, so a wrongly typed one fails the row whichever is used.
  for (const char *key : fallbacks) {
    const auto candidate = textOf(map, key);
    if ((!found || found->isEmpty()) && candidate && !candidate->isEmpty()) found = candidate;
  }
  if (found && !found->isEmpty()) {
    if (auto parsed = readIsoDateTime(*found)) return *parsed;
  }
  return nowLocal();
}

// Any kind of value is taken through its text form.
std::optional<QDateTime> optionalDateTime(const Json &map, const char *key) {
  const auto it = map.find(key);
  if (it == map.end() || it->is_null()) return std::nullopt;
  // A number is read by its digits, so 20240315 without quotes still gives 15 March 2024, while
  // true matches no date and gives none.
  const QString text = it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString::fromStdString(it->dump());
  if (text.isEmpty()) return std::nullopt;
  return readIsoDateTime(text);
}

// Takes a boolean, an integer, or the texts true, false, 1 and 0 in any letter case. All else,
// such as null, 1.0 or "yes", gives the fallback and does not throw.
bool parseBool(const Json &map, const char *key, bool fallback) {
  const auto it = map.find(key);
  if (it == map.end()) return fallback;
  if (it->is_boolean()) return it->get<bool>();
  // An unsigned number also counts as an integer, so it is told apart first and read at its full
  // range. Any value but zero is true, 2 and -1 included.
  if (it->is_number_integer()) return it->is_number_unsigned() ? it->get<std::uint64_t>() != 0 : it->get<std::int64_t>() != 0;
  if (it->is_string()) {
    const QString text = QString::fromStdString(it->get<std::string>()).toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1")) return true;
    if (text == QLatin1String("false") || text == QLatin1String("0")) return false;
  }
  return fallback;
}

// Years beyond 0 to 9999 take a sign and six digits, which the table's own text form writes.
QString isoText(const QDateTime &value) {
  const int year = value.date().year();
  // An invalid date-time has no usable year, so validity is tested first and such a value goes to
  // the shared writer.
  return value.isValid() && (year < 0 || year > 9999) ? platform::sql::isoText(value) : toIso8601Text(value);
}

Json textOrNull(const std::optional<QString> &value) { return value ? Json(value->toStdString()) : Json(nullptr); }
Json dateOrNull(const std::optional<QDateTime> &value) {
  return value ? Json(isoText(*value).toStdString()) : Json(nullptr);
}

template <typename T>
void replace(T &field, const std::optional<T> &change) {
  if (change) field = *change;
}
// Needed for the optional fields: the overload above cannot deduce one T from an optional field
// and an optional change. An absent change means keep, so copyWith can set such a field but not
// clear it; clearing means assigning to the copy directly.
template <typename T>
void replace(std::optional<T> &field, const std::optional<T> &change) {
  if (change) field = *change;
}

}  // namespace

Funeral Funeral::copyWith(const Changes &c) const {
  // Starting from a full copy also carries the revision over, which Changes cannot replace.
  Funeral f = *this;
  replace(f.id, c.id);
  replace(f.parishId, c.parishId);
  replace(f.funeralActNumber, c.funeralActNumber);
  replace(f.deceasedFirstName, c.deceasedFirstName);
  replace(f.deceasedLastName, c.deceasedLastName);
  replace(f.birthDate, c.birthDate);
  replace(f.birthPlace, c.birthPlace);
  replace(f.deathPlace, c.deathPlace);
  replace(f.causeOfDeath, c.causeOfDeath);
  replace(f.priestTitle, c.priestTitle);
  replace(f.diocese, c.diocese);
  replace(f.deathDate, c.deathDate);
  replace(f.funeralDate, c.funeralDate);
  replace(f.burialPlace, c.burialPlace);
  replace(f.priestPerforming, c.priestPerforming);
  replace(f.notes, c.notes);
  replace(f.rosaryDateTime, c.rosaryDateTime);
  replace(f.churchCeremonyDateTime, c.churchCeremonyDateTime);
  replace(f.cemeteryName, c.cemeteryName);
  replace(f.cemeteryPlot, c.cemeteryPlot);
  replace(f.allowOnlineIntentions, c.allowOnlineIntentions);
  replace(f.isPublishedOnWeb, c.isPublishedOnWeb);
  replace(f.createdAt, c.createdAt);
  replace(f.updatedAt, c.updatedAt);
  replace(f.isSynced, c.isSynced);
  replace(f.isDeleted, c.isDeleted);
  return f;
}

Json Funeral::toJson() const {
  Json j = Json::object();
  j["id"] = id;
  j["parish_id"] = parishId;
  j["funeral_act_number"] = funeralActNumber;
  j["deceased_first_name"] = deceasedFirstName;
  j["deceased_last_name"] = deceasedLastName;
  j["birth_date"] = isoText(birthDate);
  j["birth_place"] = birthPlace;
  j["death_place"] = deathPlace;
  j["cause_of_death"] = causeOfDeath;
  j["priest_title"] = priestTitle;
  j["diocese"] = diocese;
  j["death_date"] = isoText(deathDate);
  j["funeral_date"] = isoText(funeralDate);
  // An absent optional is written as null and an empty text as an empty text, so the two stay
  // apart when read back.
  j["burial_place"] = textOrNull(burialPlace);
  j["priest_performing"] = textOrNull(priestPerforming);
  j["notes"] = textOrNull(notes);
  j["rosary_date_time"] = dateOrNull(rosaryDateTime);
  j["church_ceremony_date_time"] = dateOrNull(churchCeremonyDateTime);
  j["cemetery_name"] = textOrNull(cemeteryName);
  j["cemetery_plot"] = textOrNull(cemeteryPlot);
  j["allow_online_intentions"] = allowOnlineIntentions;
  j["is_published_on_web"] = isPublishedOnWeb;
  j["created_at"] = isoText(createdAt);
  j["updated_at"] = isoText(updatedAt);
  j["is_synced"] = isSynced;
  j["is_deleted"] = isDeleted;
  return j;
}

Json Funeral::toJsonPicking(std::initializer_list<const char *> keys) const {
  const Json all = toJson();
  Json picked = Json::object();
  // at() throws on a key that toJson does not write, so a misspelt name fails instead of adding a
  // null.
  for (const char *key : keys) picked[key] = all.at(key);
  return picked;
}

Funeral Funeral::fromJson(const Json &map) {
  if (!map.is_object()) throw FormatException(QStringLiteral("A funeral row is not a map"));
  Funeral f;
  // Dates borrow from one another, each in its own order. A row with nothing but created_at
  // 2024-03-15 gets that day in all five fields, the birth date included.
  f.birthDate = parseDateWithFallback(map, "birth_date", {"death_date", "funeral_date", "created_at"});
  f.deathDate = parseDateWithFallback(map, "death_date", {"funeral_date", "created_at"});
  f.funeralDate = parseDateWithFallback(map, "funeral_date", {"death_date", "created_at"});
  f.createdAt = parseDateWithFallback(map, "created_at", {"funeral_date", "death_date"});
  f.updatedAt = parseDateWithFallback(map, "updated_at", {"created_at", "funeral_date", "death_date"});

  f.priestTitle = textOr(map, "priest_title").trimmed();
  QString priest = textOr(map, "priest_performing").trimmed();
  // Puts the title before the name once: "ks." and "Jan" give "ks. Jan", and a name already
  // starting with the title stays as it is, so reading an entry's own JSON does not double it.
  // With no name, the title alone remains.
  if (!f.priestTitle.isEmpty() && !priest.startsWith(f.priestTitle)) {
    priest = (f.priestTitle + QLatin1Char(' ') + priest).trimmed();
  }
  // An empty result leaves the field absent instead of holding an empty text.
  if (!priest.isEmpty()) f.priestPerforming = priest;

  f.id = textOr(map, "id");
  f.parishId = textOr(map, "parish_id");
  f.funeralActNumber = textOr(map, "funeral_act_number");
  f.deceasedFirstName = textOr(map, "deceased_first_name");
  f.deceasedLastName = textOr(map, "deceased_last_name");
  f.birthPlace = textOr(map, "birth_place");
  f.deathPlace = textOr(map, "death_place");
  f.causeOfDeath = textOr(map, "cause_of_death");
  f.diocese = textOr(map, "diocese");

  f.burialPlace = textOf(map, "burial_place");
  f.notes = textOf(map, "notes");
  f.cemeteryName = textOf(map, "cemetery_name");
  f.cemeteryPlot = textOf(map, "cemetery_plot");

  f.rosaryDateTime = optionalDateTime(map, "rosary_date_time");
  f.churchCeremonyDateTime = optionalDateTime(map, "church_ceremony_date_time");

  // The fallbacks match the defaults in the struct: a row without these keys is open to intentions
  // and published, but neither synchronised nor deleted.
  f.allowOnlineIntentions = parseBool(map, "allow_online_intentions", true);
  f.isPublishedOnWeb = parseBool(map, "is_published_on_web", true);
  f.isSynced = parseBool(map, "is_synced", false);
  f.isDeleted = parseBool(map, "is_deleted", false);
  return f;
}

bool Funeral::operator==(const Funeral &o) const {
  // Entries that differ only in revision are equal, so a caller that must notice such a change
  // compares the revision itself.
  return id == o.id && parishId == o.parishId && funeralActNumber == o.funeralActNumber &&
         deceasedFirstName == o.deceasedFirstName && deceasedLastName == o.deceasedLastName &&
         same(birthDate, o.birthDate) && birthPlace == o.birthPlace && deathPlace == o.deathPlace &&
         causeOfDeath == o.causeOfDeath && priestTitle == o.priestTitle && diocese == o.diocese &&
         same(deathDate, o.deathDate) && same(funeralDate, o.funeralDate) && burialPlace == o.burialPlace &&
         priestPerforming == o.priestPerforming && notes == o.notes && same(rosaryDateTime, o.rosaryDateTime) &&
         same(churchCeremonyDateTime, o.churchCeremonyDateTime) && cemeteryName == o.cemeteryName &&
         cemeteryPlot == o.cemeteryPlot && allowOnlineIntentions == o.allowOnlineIntentions &&
         isPublishedOnWeb == o.isPublishedOnWeb && same(createdAt, o.createdAt) && same(updatedAt, o.updatedAt) &&
         isSynced == o.isSynced && isDeleted == o.isDeleted;
}

std::size_t Funeral::hashCode() const {
  std::size_t h = 17;
  // The order of the calls below is part of the result, and overflow simply wraps, as the type is
  // unsigned. Mix only fields that the comparison reads; otherwise equal entries could get
  // different hashes.
  const auto mix = [&h](std::size_t v) { h = h * 31 + v; };
  mix(hashOf(id));
  mix(hashOf(parishId));
  mix(hashOf(funeralActNumber));
  mix(hashOf(deceasedFirstName));
  mix(hashOf(deceasedLastName));
  mix(hashOf(birthDate));
  mix(hashOf(birthPlace));
  mix(hashOf(deathPlace));
  mix(hashOf(causeOfDeath));
  mix(hashOf(priestTitle));
  mix(hashOf(diocese));
  mix(hashOf(deathDate));
  mix(hashOf(funeralDate));
  mix(hashOf(burialPlace));
  mix(hashOf(priestPerforming));
  mix(hashOf(notes));
  mix(hashOf(rosaryDateTime));
  mix(hashOf(churchCeremonyDateTime));
  mix(hashOf(cemeteryName));
  mix(hashOf(cemeteryPlot));
  mix(hashOf(allowOnlineIntentions));
  mix(hashOf(isPublishedOnWeb));
  mix(hashOf(createdAt));
  mix(hashOf(updatedAt));
  mix(hashOf(isSynced));
  mix(hashOf(isDeleted));
  return h;
}

}  // namespace sarvel
