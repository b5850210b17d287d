/*
 * Translates a row between the local column names and the back end's, table by table. Both
 * directions work on a copy: they first fill the target's keys from whichever source key holds a
 * value, and then remove the source keys, so a removal moved ahead of its fill would lose the
 * value. The fill helpers leave a non-null target alone, which lets a row that already uses the
 * target names pass through. The tables' own column names come from one map of role keys, built on
 * first use and shared by both directions. Dates are written as UTC text, and data URIs are split
 * into a media type and base64 data.
 */
#include "core/sync/sync_schema_mapper.h"

#include <QByteArray>
#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>
#include <QUrl>
#include <initializer_list>
#include <map>
#include <optional>

#include "data/local/tables/kind_roles.h"
#include "platform/system/time_source.h"

namespace sarvel {
namespace {

// A null value counts as missing, while an empty string counts as kept. The contains test must
// come first, because reading an absent key of a const JSON object is undefined.
bool kept(const Json &row, const char *key) { return row.contains(key) && !row[key].is_null(); }
bool absentOrNull(const Json &row, const char *key) { return !kept(row, key); }
bool isNonEmptyText(const Json &v) { return v.is_string() && !v.get_ref<const std::string &>().empty(); }
// Stricter than kept: an empty string or a value that is not text fails too. It is used where an
// empty text should still be replaced.
bool rowHasText(const Json &row, const char *key) { return row.contains(key) && isNonEmptyText(row[key]); }

Json text(const QString &s) { return Json(s.toStdString()); }

void removeKeys(Json &row, std::initializer_list<const char *> keys) {
  for (const char *k : keys) row.erase(k);
}

// "kept; else the value of <from>": only a present source fills the key.
void keepElseValueOf(Json &row, const char *key, const char *from) {
  if (kept(row, key)) return;
  // A source that is present but null is copied as null, unlike in keepElseValueOr, which then
  // takes its fallback.
  if (row.contains(from)) row[key] = row[from];
}

// "kept; else the value of <from>; else <fallback>".
void keepElseValueOr(Json &row, const char *key, const char *from, const Json &fallback) {
  if (kept(row, key)) return;
  row[key] = kept(row, from) ? row[from] : fallback;
}

// "kept; else the text form of <a>; else of <b>; ...; else """.
void keepElseTextOf(Json &row, const char *key, std::initializer_list<const char *> sources) {
  if (kept(row, key)) return;
  for (const char *s : sources) {
    if (kept(row, s)) {
      // The value is turned into text, so a number 12 arrives as "12". The first source that is
      // not null wins, so the order of the list is its priority.
      row[key] = text(SyncSchemaMapper::textForm(row[s]));
      return;
    }
  }
  row[key] = "";
}

// Replaces only absent or null values; numbers, booleans and existing text stay as they are.
void defaultText(Json &row, std::initializer_list<const char *> keys) {
  for (const char *k : keys)
    if (absentOrNull(row, k)) row[k] = "";
}

QString joinedName(const Json &row, const char *first, const char *last) {
  const QString a = kept(row, first) ? SyncSchemaMapper::textForm(row[first]) : QString();
  const QString b = kept(row, last) ? SyncSchemaMapper::textForm(row[last]) : QString();
  // The trim removes the joining space when one part is missing, and gives an empty string when
  // both are.
  return (a + QLatin1Char(' ') + b).trimmed();
}

// Trimmed, cut at every single space: first part, and the rest joined again.
std::pair<QString, QString> splitName(const QString &name) {
  // "A B C" gives "A" and "B C"; a single word gives that word and an empty rest.
  const QStringList parts = name.trimmed().split(QLatin1Char(' '));
  if (parts.size() >= 2) return {parts.first(), parts.mid(1).join(QLatin1Char(' '))};
  return {parts.value(0), QString()};
}

// A kind's columns of each role as keys of a row's JSON: the back end's
// shared names (document number, minister, ...) stand for them.
struct RoleKeys {
  // Byte arrays are kept because the JSON helpers take const char* keys; constData() supplies
  // these without a conversion at each use.
  QByteArray actNumber, firstName, lastName, minister, place;

  explicit RoleKeys(const data::local::KindRoles &roles)
      : actNumber(roles.actNumber.toLatin1()),
        firstName(roles.firstName.toLatin1()),
        lastName(roles.lastName.toLatin1()),
        minister(roles.minister.toLatin1()),
        place(roles.place.toLatin1()) {}
};

// The map is filled once and never changed afterwards, so the constData() pointers taken from its
// entries stay valid for the callers, even after the same key is erased from a row. A table that
// kindRoles() does not list makes at() throw std::out_of_range.
const RoleKeys &roleKeysOf(const char *table) {
  static const std::map<std::string, RoleKeys> keys = [] {
    std::map<std::string, RoleKeys> out;
    for (const auto &roles : data::local::kindRoles()) out.emplace(roles.table.toStdString(), RoleKeys(roles));
    return out;
  }();
  return keys.at(table);
}

struct IsoParts {
  QDate date;
  QTime time;
  std::optional<int> offsetSeconds;  // none: no zone written
};

// An ISO 8601 date or date-time; the calendar fields are those written in it.
std::optional<IsoParts> parseIso(const QString &value) {
  // The groups are year, month, day, hour, minute, second, fraction and zone. Seconds and fraction
  // are optional, and a zone is accepted only after a time. The anchors refuse any text with
  // something left over.
  static const QRegularExpression re(QStringLiteral(
      R"(^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?(Z|z|[+-]\d{2}(?::?\d{2})?)?)?$)"));
  const auto m = re.match(value.trimmed());
  if (!m.hasMatch()) return std::nullopt;
  IsoParts out;
  out.date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  // The pattern checks digits only; a day such as 2024-02-30 is refused here.
  if (!out.date.isValid()) return std::nullopt;
  // A date without a time means midnight.
  out.time = QTime(0, 0);
  if (m.capturedLength(4) > 0) {
    int ms = 0;
    // The fraction is padded and cut to three digits, not rounded: "5" becomes "500", or 500 ms,
    // and "123456" becomes 123 ms.
    if (m.capturedLength(7) > 0) ms = (m.captured(7) + QStringLiteral("00")).left(3).toInt();
    out.time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.capturedLength(6) ? m.captured(6).toInt() : 0, ms);
    if (!out.time.isValid()) return std::nullopt;
    const QString zone = m.captured(8);
    if (zone == QLatin1String("Z") || zone == QLatin1String("z")) {
      out.offsetSeconds = 0;
    } else if (!zone.isEmpty()) {
      // Without sign and colon, "+05:30" leaves "0530", which gives 5 * 3600 + 30 * 60 = 19800
      // seconds. "-02" has no minutes and gives -7200.
      QString digits = zone.mid(1);
      digits.remove(QLatin1Char(':'));
      const int hours = digits.left(2).toInt();
      const int minutes = digits.size() >= 4 ? digits.mid(2, 2).toInt() : 0;
      const int sign = zone.startsWith(QLatin1Char('-')) ? -1 : 1;
      out.offsetSeconds = sign * (hours * 3600 + minutes * 60);
    }
  }
  return out;
}

// The whole trimmed part must be a number: " 07" gives 7, while "7h" gives 0.
int leadingInt(const QString &part) {
  bool ok = false;
  const int v = part.trimmed().toInt(&ok);
  return ok ? v : 0;
}

// Joins the day of intention_date with the separate time: "2024-05-01" and "18:30" give
// "2024-05-01T18:30:00.000Z". Only the day is taken from the date text, and a missing time means
// 00:00. A missing or unreadable date, or an hour or minute out of range, gives the current time
// instead, so the result is a full timestamp in each case.
QString intentionDateTime(const Json &row) {
  const Json date = row.value("intention_date", Json());
  Json time = row.value("time", Json());
  if (time.is_null()) time = row.value("intention_time", Json());
  if (!isNonEmptyText(date)) return SyncSchemaMapper::nowIsoUtc();
  const auto parsed = parseIso(QString::fromStdString(date.get<std::string>()));
  if (!parsed) return SyncSchemaMapper::nowIsoUtc();
  int hour = 0, minute = 0;
  if (isNonEmptyText(time)) {
    const QStringList parts = QString::fromStdString(time.get<std::string>()).split(QLatin1Char(':'));
    hour = leadingInt(parts.value(0));
    minute = parts.size() > 1 ? leadingInt(parts.value(1)) : 0;
  }
  const QTime t(hour, minute);
  if (!t.isValid()) return SyncSchemaMapper::nowIsoUtc();
  // Labelled UTC as written, without conversion from local time.
  return SyncSchemaMapper::isoUtc(QDateTime(parsed->date, t, QTimeZone::utc()));
}

void localToRemoteBaptisms(Json &r) {
  // Unlike the three fills below, this one writes the key even when there is no source, as null.
  if (!kept(r, "minister_title")) r["minister_title"] = r.value("priest_title", Json());
  keepElseValueOf(r, "minister_entries", "priest_entries");
  keepElseValueOf(r, "minister_first_name", "priest_first_name");
  keepElseValueOf(r, "minister_last_name", "priest_last_name");
  keepElseValueOr(r, "place_of_baptism", "birth_place", "");
  // Built from the minister name keys, so it has to follow the fills from the priest columns
  // above.
  if (!kept(r, "minister")) r["minister"] = text(joinedName(r, "minister_first_name", "minister_last_name"));
  const char *act = roleKeysOf("baptisms").actNumber.constData();
  keepElseValueOr(r, "document_number", act, "");
  // birth_place is not in the list: it goes up under its own name even when it has also filled
  // place_of_baptism.
  removeKeys(r, {"priest_title", "priest_entries", "priest_first_name", "priest_last_name", act});
}

void localToRemoteMarriages(Json &r) {
  // Holds the first non-null date as text, tried in the order of the list; it stays empty when
  // none of the names has a value.
  std::optional<Json> date;
  for (const char *k : {"date_of_marriage", "marriage_date", "marriageDate"})
    if (kept(r, k)) {
      date = text(SyncSchemaMapper::textForm(r[k]));
      break;
    }
  // An empty date is no date: the creation time, else now (the back end's column takes no empty text).
  if (date && !SyncSchemaMapper::textForm(*date).isEmpty())
    r["marriage_date"] = *date;
  else if (kept(r, "created_at") && !SyncSchemaMapper::textForm(r["created_at"]).isEmpty())
    r["marriage_date"] = r["created_at"];
  else
    r["marriage_date"] = text(SyncSchemaMapper::nowIsoUtc());
  // Both names of the date and of the priest are written, so that every reader finds the value just sent.
  r["date_of_marriage"] = r["marriage_date"];
  // Has to read given_by before the next line overwrites it with priest_performing, and both
  // before the removal below.
  keepElseTextOf(r, "minister", {"priest_performing", "given_by"});
  if (r.contains("priest_performing")) r["given_by"] = r["priest_performing"];
  if (!kept(r, "series_number")) r["series_number"] = "";
  const char *act = roleKeysOf("marriages").actNumber.constData();
  keepElseTextOf(r, "document_number", {act});
  keepElseTextOf(r, "groom_witness", {"husband_witness_name", "husband_witness"});
  keepElseTextOf(r, "bride_witness", {"wife_witness_name", "wife_witness"});
  if (r.contains("marriage_place")) keepElseValueOf(r, "place_of_marriage", "marriage_place");
  removeKeys(r, {act, "husband_witness_name", "husband_witness", "wife_witness_name", "wife_witness",
                 "priest_performing", "marriageDate", "marriage_place", "bannsPublishedDates",
                 "banns_published_dates_end"});
  // No list is not an empty list: a row without banns leaves the back end's dates alone.
  if (absentOrNull(r, "banns_published_dates")) r.erase("banns_published_dates");
}

// The back end's shared names (minister, document number, place of burial,
// the deceased's whole name) beside the kind's own columns of those roles.
void localToRemoteFunerals(Json &r) {
  const RoleKeys &k = roleKeysOf("funerals");
  const char *place = k.place.constData();
  // An empty place counts as missing here, so the kind's own place column can still fill it; the
  // keepElse helpers would have kept the empty text.
  const bool ownPlace = kept(r, "place_of_burial") && !SyncSchemaMapper::textForm(r["place_of_burial"]).isEmpty();
  if (!ownPlace) r["place_of_burial"] = kept(r, place) ? r[place] : Json("");
  if (!kept(r, "place_of_funeral")) r["place_of_funeral"] = "";
  keepElseTextOf(r, "minister", {k.minister.constData()});
  keepElseTextOf(r, "document_number", {k.actNumber.constData()});
  // Only the whole name is derived; the first and last name columns are not removed and travel
  // with it.
  if (!kept(r, "deceased_name"))
    r["deceased_name"] = text(joinedName(r, k.firstName.constData(), k.lastName.constData()));
  removeKeys(r, {place, k.minister.constData(), "priest_title", "minister_title", k.actNumber.constData()});
}

void localToRemoteConfirmations(Json &r) {
  keepElseTextOf(r, "minister", {"bishop_performing", "given_by"});
  if (r.contains("confirmation_place")) keepElseValueOf(r, "place_of_confirmation", "confirmation_place");
  // The date falls back from date_of_confirmation to the creation time and then to now. Values are
  // copied as they are, without conversion to text, and date_of_confirmation stays in the row.
  if (!kept(r, "confirmation_date")) {
    if (kept(r, "date_of_confirmation"))
      r["confirmation_date"] = r["date_of_confirmation"];
    else if (kept(r, "created_at"))
      r["confirmation_date"] = r["created_at"];
    else
      r["confirmation_date"] = text(SyncSchemaMapper::nowIsoUtc());
  }
  if (!kept(r, "series_number")) r["series_number"] = "N/A";
  const char *act = roleKeysOf("confirmations").actNumber.constData();
  keepElseTextOf(r, "document_number", {act});
  keepElseTextOf(r, "witness1", {"witness_name", "witness"});
  if (!kept(r, "witness2")) r["witness2"] = "";
  // The book, page and entry numbers travel under their own names: the back end keeps them too.
  removeKeys(r, {act, "bishop_performing", "given_by", "witness_name", "witness", "confirmation_place"});
}

void localToRemoteIntentions(Json &r) {
  // An empty content is replaced as well as a missing one. A description that is not text is not
  // taken over; content is then an empty string.
  if (!rowHasText(r, "content"))
    r["content"] = r.contains("description") && r["description"].is_string() ? r["description"] : Json("");
  // A timestamp already present as text wins over the separate date and time. Those keys are only
  // read here and stay in the row.
  if (!rowHasText(r, "intention_date_time")) r["intention_date_time"] = text(intentionDateTime(r));
  removeKeys(r, {"description"});
}

void localToRemoteConfigurations(Json &r) {
  // The text column wins when both keys are present. An object is then serialised, so {"a": true}
  // travels as the string {"a":true}; a value that is already text passes unchanged.
  if (r.contains("modules_enabled") && !r.contains("modules_enabled_json"))
    r["modules_enabled_json"] = r["modules_enabled"];
  if (r.contains("modules_enabled_json") && r["modules_enabled_json"].is_object())
    r["modules_enabled_json"] = r["modules_enabled_json"].dump();
  // Images held inline as data URIs are split into bytes and media type; ordinary paths are left
  // alone.
  SyncSchemaMapper::processDataUriField(r, "logo_path", "logo_data", "logo_mime");
  SyncSchemaMapper::processDataUriField(r, "signature_path", "signature_data", "signature_mime");
  // Payment-provider settings never reach the back end.
  removeKeys(r, {"modules_enabled", "short_name", "stripe_publishable_key", "stripe_secret_key",
                 "stripe_webhook_secret", "stripe_account_id", "stripe_connected_at", "stripe_charges_enabled",
                 "stripe_payouts_enabled", "stripe_details_submitted", "stripe_currency", "stripe_default_currency",
                 "stripe_country"});
}

void localToRemoteParishes(Json &r) {
  // Built from a list of allowed keys, so that a column added to the local table stays on the
  // device until it is named here.
  Json out = Json::object();
  for (const char *k : {"id", "name", "pastor_id", "created_at", "updated_at"})
    if (r.contains(k)) out[k] = r[k];
  r = std::move(out);
}

}  // namespace

// The instant is converted first, because the "Z" is appended as plain text and would be wrong on
// a local time. Milliseconds are always written with three digits, as in
// "2024-05-01T18:30:00.000Z".
QString SyncSchemaMapper::isoUtc(const QDateTime &instant) {
  return instant.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

QString SyncSchemaMapper::nowIsoUtc() { return isoUtc(platform::system::nowUtc()); }

// Text comes back without quotes; numbers, arrays and objects come back as compact JSON. Null
// becomes the word "null", which is why the fill helpers check kept before they call this.
QString SyncSchemaMapper::textForm(const Json &value) {
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  if (value.is_null()) return QStringLiteral("null");
  if (value.is_boolean()) return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
  return QString::fromStdString(value.dump());
}

// Splits a data URI found under pathKey or, failing that, under dataKey.
// "data:image/png;base64,QUJD" leaves "image/png" under mimeKey and "QUJD" under dataKey. A URI
// that cannot be parsed leaves the row unchanged, because the keys are written only after parse
// has succeeded.
void SyncSchemaMapper::processDataUriField(Json &row, const char *pathKey, const char *dataKey, const char *mimeKey) {
  // data:[<media type>][;parameters][;base64],<data>
  auto parse = [](const std::string &uri, QString &mime, QByteArray &bytes) {
    const QString s = QString::fromStdString(uri);
    const int comma = s.indexOf(QLatin1Char(','));
    if (comma < 0) return false;
    // Skips the five characters of "data:", which isDataUri has already checked. The first part of
    // the header is the media type, and only a last part "base64" marks the encoding.
    const QStringList header = s.mid(5, comma - 5).split(QLatin1Char(';'));
    const bool base64 = header.size() > 1 && header.last().compare(QLatin1String("base64"), Qt::CaseInsensitive) == 0;
    mime = header.first().trimmed();
    // An omitted media type means text/plain; one without a slash makes the whole URI fail.
    if (mime.isEmpty()) mime = QStringLiteral("text/plain");
    else if (!mime.contains(QLatin1Char('/'))) return false;
    const QByteArray payload = s.mid(comma + 1).toUtf8();
    if (base64) {
      // Percent escapes are undone first, since "+", "/" and "=" may be escaped in a URI. The
      // abort option makes malformed base64 fail; the default would skip the bad characters and
      // yield altered bytes.
      auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromPercentEncoding(payload),
                                                    QByteArray::AbortOnBase64DecodingErrors);
      if (!decoded) return false;
      bytes = *decoded;
    } else {
      // Data that is not base64 is only unescaped: "data:text/plain,a%20b" gives the bytes "a b",
      // stored below as "YSBi".
      bytes = QByteArray::fromPercentEncoding(payload);
    }
    return true;
  };
  // Plain base64 under dataKey can never match, since a colon is not in its alphabet; a row that
  // was already split is therefore not split again.
  auto isDataUri = [&](const char *key) {
    return row.contains(key) && row[key].is_string() && row[key].get_ref<const std::string &>().rfind("data:", 0) == 0;
  };
  QString mime;
  QByteArray bytes;
  // The path goes first and its bytes replace whatever dataKey held. If it fails to parse, dataKey
  // is not tried.
  if (isDataUri(pathKey)) {
    if (!parse(row[pathKey].get<std::string>(), mime, bytes)) return;
    row[mimeKey] = mime.toStdString();
    row[dataKey] = bytes.toBase64().toStdString();
    // The content now lives under dataKey, so the path is cleared to null and the same image is
    // not sent twice.
    row[pathKey] = nullptr;
  } else if (isDataUri(dataKey)) {
    if (!parse(row[dataKey].get<std::string>(), mime, bytes)) return;
    row[mimeKey] = mime.toStdString();
    row[dataKey] = bytes.toBase64().toStdString();
  }
}

Json SyncSchemaMapper::mapLocalToRemote(const QString &table, const Json &row) {
  // A row that is not an object is treated as an empty one; the steps for its table still run and
  // may add their defaults.
  Json r = row.is_object() ? row : Json::object();
  // Bookkeeping of the outbox and of the local row stays on the device; the
  // revision travels so that the pull's revision rule compares real values.
  removeKeys(r, {"_op", "_req_id", "_queued_at", "_backfilled", "request_id", "is_synced", "isSynced", "rowid",
                 "act_number_clash"});
  // Done before the table's own step, because the parishes step rebuilds the row from its list of
  // keys. An existing parish_id is kept, even when null.
  if (!r.contains("parish_id") && r.contains("parishId")) r["parish_id"] = r["parishId"];
  if (table == QLatin1String("baptisms")) localToRemoteBaptisms(r);
  else if (table == QLatin1String("marriages")) localToRemoteMarriages(r);
  else if (table == QLatin1String("funerals")) localToRemoteFunerals(r);
  else if (table == QLatin1String("confirmations")) localToRemoteConfirmations(r);
  else if (table == QLatin1String("first_communions")) {
    keepElseTextOf(r, "document_number", {"communion_number"});
    removeKeys(r, {"communion_number"});
  } else if (table == QLatin1String("intentions")) localToRemoteIntentions(r);
  else if (table == QLatin1String("parish_configurations")) localToRemoteConfigurations(r);
  else if (table == QLatin1String("parishes")) localToRemoteParishes(r);
  // A table without a branch above goes up under its local names, with only the bookkeeping keys
  // removed.
  return r;
}

// The way back for a received row: the table's own columns are filled from the shared names unless
// they already have a value, and then the shared names are dropped. Keys that no step mentions are
// passed on as they came, and so is each row of a table without a branch.
Json SyncSchemaMapper::mapRemoteToLocal(const QString &table, const Json &row) {
  Json r = row.is_object() ? row : Json::object();
  if (table == QLatin1String("baptisms")) {
    keepElseValueOr(r, roleKeysOf("baptisms").actNumber.constData(), "document_number", "");
    keepElseValueOf(r, "birth_place", "place_of_baptism");
    keepElseValueOf(r, "priest_title", "minister_title");
    keepElseValueOf(r, "priest_first_name", "minister_first_name");
    keepElseValueOf(r, "priest_last_name", "minister_last_name");
    keepElseValueOf(r, "priest_entries", "minister_entries");
    // The whole name is split only when no first name came under the separate keys, so it has to
    // run after those fills and before minister is removed. "A B C" gives "A" as first name and "B
    // C" as last name.
    if (!rowHasText(r, "priest_first_name") && rowHasText(r, "minister")) {
      const auto [first, last] = splitName(QString::fromStdString(r["minister"].get<std::string>()));
      r["priest_first_name"] = text(first);
      r["priest_last_name"] = text(last);
    }
    removeKeys(r, {"document_number", "place_of_baptism", "minister_title", "minister_first_name",
                   "minister_last_name", "minister_entries", "minister"});
    // Runs after the fills; an empty string set earlier would count as kept and block the value
    // received under the other name.
    defaultText(r, {"priest_first_name", "priest_last_name", "birth_certificate_number", "birth_place",
                    "baptized_first_name", "baptized_last_name", "father_first_name", "father_last_name",
                    "father_religion", "father_address", "mother_first_name", "mother_last_name", "mother_religion",
                    "mother_address", "godfather_first_name", "godfather_last_name", "godfather_religion",
                    "godfather_address", "godmother_first_name", "godmother_last_name", "godmother_religion",
                    "godmother_address"});
    if (absentOrNull(r, "parents_connection_type")) r["parents_connection_type"] = "married";
  } else if (table == QLatin1String("marriages")) {
    const char *act = roleKeysOf("marriages").actNumber.constData();
    // The number takes the kind's own column name, with an empty string when neither key has a
    // value.
    keepElseValueOr(r, act, "document_number", "");
    keepElseValueOf(r, "husband_witness_name", "groom_witness");
    keepElseValueOf(r, "wife_witness_name", "bride_witness");
    keepElseValueOf(r, "priest_performing", "minister");
    keepElseValueOf(r, "marriage_place", "place_of_marriage");
    // marriage_date is the name this application writes; date_of_marriage may be left from older rows.
    if (kept(r, "marriage_date")) r["date_of_marriage"] = r["marriage_date"];
    removeKeys(r, {"document_number", "groom_witness", "bride_witness", "marriage_date", "minister"});
    if (absentOrNull(r, "banns_published_dates")) r.erase("banns_published_dates");
    defaultText(r, {act, "husband_first_name", "husband_last_name", "wife_first_name",
                    "wife_last_name"});
  } else if (table == QLatin1String("funerals")) {
    const RoleKeys &k = roleKeysOf("funerals");
    const char *act = k.actNumber.constData(), *first = k.firstName.constData(), *last = k.lastName.constData();
    keepElseValueOr(r, act, "document_number", "");
    keepElseValueOf(r, k.place.constData(), "place_of_burial");
    keepElseValueOf(r, k.minister.constData(), "minister");
    // The same rule as for a minister's name: a first name that came separately wins, and the last
    // name is then not touched either.
    if (!rowHasText(r, first) && rowHasText(r, "deceased_name")) {
      const auto [firstName, lastName] = splitName(QString::fromStdString(r["deceased_name"].get<std::string>()));
      r[first] = text(firstName);
      r[last] = text(lastName);
    }
    removeKeys(r, {"document_number", "place_of_burial", "minister", "deceased_name"});
    defaultText(r, {act, first, last});
  } else if (table == QLatin1String("confirmations")) {
    const char *act = roleKeysOf("confirmations").actNumber.constData();
    keepElseValueOr(r, act, "document_number", "");
    keepElseValueOf(r, "bishop_performing", "minister");
    keepElseValueOf(r, "witness_name", "witness1");
    // Fills a second key with the place; the received one is not removed.
    keepElseValueOf(r, "confirmation_place", "place_of_confirmation");
    if (r.contains("confirmation_date") && !r.contains("date_of_confirmation"))
      r["date_of_confirmation"] = r["confirmation_date"];
    // The local table keeps the place under place_of_confirmation, so that key
    // stays; dropping it would lose the place on every other device.
    removeKeys(r, {"document_number", "minister", "witness1", "confirmation_date"});
    defaultText(r, {act, "candidate_first_name", "candidate_last_name"});
  } else if (table == QLatin1String("first_communions")) {
    keepElseValueOr(r, "communion_number", "document_number", "");
    removeKeys(r, {"document_number"});
    defaultText(r, {"communion_number", "first_name", "last_name"});
  } else if (table == QLatin1String("intentions")) {
    keepElseValueOr(r, "description", "content", "");
    // Splits the timestamp into the date and time keys of the local row, each only where it has no
    // value yet. A text that parseIso refuses fills none of them. The timestamp itself stays, and
    // localToRemoteIntentions sends it back as it is.
    if (rowHasText(r, "intention_date_time")) {
      if (const auto p = parseIso(QString::fromStdString(r["intention_date_time"].get<std::string>()))) {
        // Hour and minute as written, in the zone the text names.
        const QString hhmm = p->time.toString(QStringLiteral("HH:mm"));
        if (!kept(r, "intention_date")) {
          // The date is stored as a UTC instant, while the time keeps the written clock:
          // "2024-05-01T18:30:00+02:00" gives the date "2024-05-01T16:30:00.000Z" and the time
          // "18:30". Without a zone the fields are read as UTC.
          const QDateTime at = p->offsetSeconds ? QDateTime(p->date, p->time, QTimeZone(*p->offsetSeconds))
                                                : QDateTime(p->date, p->time, QTimeZone::utc());
          r["intention_date"] = isoUtc(at).toStdString();
        }
        if (!kept(r, "time")) r["time"] = hhmm.toStdString();
        if (!kept(r, "intention_time")) r["intention_time"] = hhmm.toStdString();
      }
    }
    removeKeys(r, {"content"});
    defaultText(r, {"description"});
  } else if (table == QLatin1String("parish_configurations")) {
    // The local row carries the modules as JSON text, so an object is serialised; modules_enabled
    // is used only when the text key is absent.
    if (r.contains("modules_enabled_json") && r["modules_enabled_json"].is_object()) {
      r["modules_enabled_json"] = r["modules_enabled_json"].dump();
    } else if (r.contains("modules_enabled") && !r.contains("modules_enabled_json")) {
      // A reference into r, read before the assignment below inserts its key: the right-hand side
      // of an assignment is evaluated first.
      const Json &m = r["modules_enabled"];
      r["modules_enabled_json"] = m.is_object() ? m.dump() : textForm(m).toStdString();
    }
  } else if (table == QLatin1String("parishes")) {
    defaultText(r, {"name", "city", "postal_code"});
    // A parish that comes without a deletion flag counts as not deleted.
    if (absentOrNull(r, "is_deleted")) r["is_deleted"] = false;
  }
  return r;
}

}  // namespace sarvel
