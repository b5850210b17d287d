/*
 * Turns one baptism into each form it is kept in and back from the table: the companion row
 * written locally, the entity rebuilt from a stored row, the outbox payload and the audit text.
 * The payload has two writers, baptismToOutboxPayload for a JSON object and
 * appendBaptismOutboxPayloadText for text. A column added, renamed or moved in one has to change
 * the same way in the other. The functions keep no state between calls, but both payload writers
 * read the clock for "updated_at".
 */
#include "features/sacraments/baptisms/data/datasources/baptism_row_mapping.h"

#include "core/error/exceptions.h"
#include "core/registers/register_store.h"
#include "core/utils/iso8601_text.h"
#include "core/utils/json_line.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace local = data::local;

namespace {

// Widens an age for the table's 64-bit column; an absent age stays absent and does not become 0.
std::optional<qint64> age64(const std::optional<int> &age) {
  return age ? std::optional<qint64>(*age) : std::nullopt;
}
// The way back from age64: the cast narrows, so it relies on the stored age fitting an int, as one
// written through age64 does.
std::optional<int> age32(const std::optional<qint64> &age) {
  return age ? std::optional<int>(int(*age)) : std::nullopt;
}
// Keeps the key in the payload when the value is absent: no maiden name gives null, while an empty
// one stays an empty string.
template <typename T>
Json orNull(const std::optional<T> &value) {
  return value ? Json(*value) : Json(nullptr);
}

// A key the object does not hold yet, at its end: a plain assignment would
// first compare it with every key before it.
void baptismPut(Json &j, const char *key, Json value) {
  // Nothing here looks for a duplicate, so a key put twice would stand twice in the object. Each
  // caller must put each key once.
  j.get_ref<Json::object_t &>().emplace_back(key, std::move(value));
}

}  // namespace

// The text writer below repeats this clock expression to append the time directly; change the two
// together.
QString baptismNowIsoUtc() { return toIso8601Text(platform::system::nowUtc().toUTC()); }

local::BaptismsCompanion baptismToCompanion(const Baptism &b) {
  // The arguments go by position and nearly all are text, so two swapped ones would still compile.
  // Note that the certificate number comes before the birth place here, the reverse of
  // baptismFromRow.
  auto c = local::BaptismsCompanion::insert(
      b.parishId(), b.baptismNumber(), b.baptizedFirstName(), b.baptizedLastName(), b.baptismDate(),
      b.birthCertificateNumber(), b.birthPlace(), b.priest().firstName(), b.priest().lastName(), b.father().firstName(),
      b.father().lastName(), b.father().religion(), b.father().address(), b.mother().firstName(), b.mother().lastName(),
      b.mother().religion(), b.mother().address(), parentsConnectionTypeName(b.parentsConnection()),
      b.godfather().firstName(), b.godfather().lastName(), b.godfather().religion(), b.godfather().address(),
      b.godmother().firstName(), b.godmother().lastName(), b.godmother().religion(), b.godmother().address());
  c.id = b.id();
  c.isSynced = b.isSynced();
  c.isDeleted = b.isDeleted();
  c.createdAt = b.createdAt();
  c.updatedAt = b.updatedAt();
  c.birthDate = b.birthDate();
  c.priestTitle = b.priest().title();
  // The four ages go through age64 because the entity holds an int and the column a 64-bit number.
  c.fatherAge = age64(b.father().age());
  c.motherMaidenName = b.mother().maidenName();
  c.motherAge = age64(b.mother().age());
  c.godfatherAge = age64(b.godfather().age());
  c.godmotherAge = age64(b.godmother().age());
  c.priestEntries = b.priestEntries();
  c.notes = b.notes();
  // Set to an empty optional on purpose, which writes null: a row updated from this companion
  // loses any occupation it held.
  c.fatherOccupation = std::optional<QString>();
  c.motherOccupation = std::optional<QString>();
  c.godfatherOccupation = std::optional<QString>();
  c.godmotherOccupation = std::optional<QString>();
  return c;
}

// Rebuilds the entity by collecting the columns in BaptismFields; the revision, which
// baptismToCompanion leaves out, is read here.
Baptism baptismFromRow(const local::Baptism &r) {
  BaptismFields f;
  f.id = r.id;
  f.parishId = r.parishId;
  f.baptismNumber = r.baptismNumber;
  f.baptizedFirstName = r.baptizedFirstName;
  f.baptizedLastName = r.baptizedLastName;
  f.baptismDate = r.baptismDate;
  f.birthDate = r.birthDate;
  f.birthPlace = r.birthPlace;
  f.birthCertificateNumber = r.birthCertificateNumber;
  f.priest = baptisms::Priest(r.priestTitle, r.priestFirstName, r.priestLastName);
  // Both parents use the same class, so the father passes nullopt in the place of the maiden name.
  f.father = Parent(r.fatherFirstName, r.fatherLastName, std::nullopt, age32(r.fatherAge), r.fatherReligion,
                    r.fatherAddress);
  f.mother = Parent(r.motherFirstName, r.motherLastName, r.motherMaidenName, age32(r.motherAge), r.motherReligion,
                    r.motherAddress);
  f.parentsConnection = parseParentsConnectionType(r.parentsConnectionType);
  f.godfather = Godparent(r.godfatherFirstName, r.godfatherLastName, age32(r.godfatherAge), r.godfatherReligion,
                          r.godfatherAddress);
  f.godmother = Godparent(r.godmotherFirstName, r.godmotherLastName, age32(r.godmotherAge), r.godmotherReligion,
                          r.godmotherAddress);
  f.priestEntries = r.priestEntries;
  f.notes = r.notes;
  f.isSynced = r.isSynced;
  f.isDeleted = r.isDeleted;
  // Only the two record times are turned to local time; the baptism and birth dates are taken as
  // the row gives them, so that no zone shift can move them to another day.
  f.createdAt = r.createdAt.toLocalTime();
  f.updatedAt = r.updatedAt.toLocalTime();
  // Worked out from the two addresses, not read from a column. The comparison is exact: two empty
  // addresses give true, while a difference in letter case alone gives false.
  f.isMotherAddressSameAsFather = r.motherAddress == r.fatherAddress;
  f.revision = r.revision;
  return Baptism(std::move(f));
}

// Builds the payload in the key order that the text writer repeats: 12 keys here, 24 from
// writeBaptismFamilyColumns and 2 at the end make 38, and three stamps bring it to the 41
// reserved.
Json baptismToOutboxPayload(const Baptism &b) {
  Json j = Json::object();
  // Room for every key and the outbox's three stamps: each regrowth of the
  // ordered object would move all of its entries again.
  j.get_ref<Json::object_t &>().reserve(41);
  baptismPut(j, "id", b.id());
  baptismPut(j, "parish_id", b.parishId());
  baptismPut(j, "baptism_number", b.baptismNumber());
  baptismPut(j, "baptized_first_name", b.baptizedFirstName());
  baptismPut(j, "baptized_last_name", b.baptizedLastName());
  baptismPut(j, "baptism_date", toIso8601Text(b.baptismDate()));
  // Both branches are wrapped in Json because the conditional operator needs one common type.
  baptismPut(j, "birth_date", b.birthDate() ? Json(toIso8601Text(*b.birthDate())) : Json(nullptr));
  baptismPut(j, "birth_certificate_number", b.birthCertificateNumber());
  baptismPut(j, "birth_place", b.birthPlace());
  baptismPut(j, "priest_title", orNull(b.priest().title()));
  baptismPut(j, "priest_first_name", b.priest().firstName());
  baptismPut(j, "priest_last_name", b.priest().lastName());
  // Has to stay between the priest's names and "is_deleted" to keep the order of the text form.
  writeBaptismFamilyColumns(j, b);
  baptismPut(j, "is_deleted", b.isDeleted());
  // The moment of the call, not the entity's own updatedAt(), so two payloads of one unchanged
  // baptism can differ here.
  baptismPut(j, "updated_at", baptismNowIsoUtc());
  return j;
}

// Appended without a search for the key: neither caller's row holds them yet.
void writeBaptismFamilyColumns(Json &j, const Baptism &b) {
  baptismPut(j, "father_first_name", b.father().firstName());
  baptismPut(j, "father_last_name", b.father().lastName());
  baptismPut(j, "father_age", orNull(b.father().age()));
  baptismPut(j, "father_religion", b.father().religion());
  baptismPut(j, "father_address", b.father().address());
  baptismPut(j, "mother_first_name", b.mother().firstName());
  baptismPut(j, "mother_last_name", b.mother().lastName());
  baptismPut(j, "mother_maiden_name", orNull(b.mother().maidenName()));
  baptismPut(j, "mother_age", orNull(b.mother().age()));
  baptismPut(j, "mother_religion", b.mother().religion());
  baptismPut(j, "mother_address", b.mother().address());
  baptismPut(j, "parents_connection_type", parentsConnectionTypeName(b.parentsConnection()));
  baptismPut(j, "godfather_first_name", b.godfather().firstName());
  baptismPut(j, "godfather_last_name", b.godfather().lastName());
  baptismPut(j, "godfather_age", orNull(b.godfather().age()));
  baptismPut(j, "godfather_religion", b.godfather().religion());
  baptismPut(j, "godfather_address", b.godfather().address());
  baptismPut(j, "godmother_first_name", b.godmother().firstName());
  baptismPut(j, "godmother_last_name", b.godmother().lastName());
  baptismPut(j, "godmother_age", orNull(b.godmother().age()));
  baptismPut(j, "godmother_religion", b.godmother().religion());
  baptismPut(j, "godmother_address", b.godmother().address());
  baptismPut(j, "priest_entries", orNull(b.priestEntries()));
  baptismPut(j, "notes", orNull(b.notes()));
}

namespace {

// The members of the payload's text, as the JSON library writes them.
struct BaptismPayloadText {
  // A reference to the caller's string: every member is appended in place, with no text built in
  // between.
  QString &out;
  // Decides on the comma by length alone. After "{" the size is 1 and none is written; after
  // {"id":"7" it is 9, so the next key gets one. This works only if the string was empty before
  // the brace. Names are written unescaped, so they must be plain literals.
  void key(QLatin1String name) {
    if (out.size() > 1) out += QLatin1Char(',');
    out += QLatin1Char('"');
    out += name;
    out += QLatin1String("\":");
  }
  void text(QLatin1String name, const QString &value) {
    key(name);
    appendJsonText(out, value);
  }
  // Tells an absent value, written as null, from an empty one, which goes to the overload above.
  void text(QLatin1String name, const std::optional<QString> &value) {
    if (value) return text(name, *value);
    key(name);
    out += QLatin1String("null");
  }
  void number(QLatin1String name, const std::optional<int> &value) {
    key(name);
    if (value) out += QString::number(*value);
    else out += QLatin1String("null");
  }
  // Quotes the time by hand without escaping, as ISO 8601 text has no character that JSON would
  // escape.
  void time(QLatin1String name, const QDateTime &value) {
    key(name);
    out += QLatin1Char('"');
    appendIso8601Text(out, value);
    out += QLatin1Char('"');
  }
};

}  // namespace

// Expects an empty string, since key() counts its characters to place the commas. The object is
// left open so that the caller can add members before closing it.
void appendBaptismOutboxPayloadText(const Baptism &b, QString &out) {
  BaptismPayloadText w{out};
  out += QLatin1Char('{');
  w.text(QLatin1String("id"), b.id());
  w.text(QLatin1String("parish_id"), b.parishId());
  w.text(QLatin1String("baptism_number"), b.baptismNumber());
  w.text(QLatin1String("baptized_first_name"), b.baptizedFirstName());
  w.text(QLatin1String("baptized_last_name"), b.baptizedLastName());
  w.time(QLatin1String("baptism_date"), b.baptismDate());
  // time() takes no optional, so the missing birth date is written out here as a key and null.
  if (b.birthDate()) {
    w.time(QLatin1String("birth_date"), *b.birthDate());
  } else {
    w.key(QLatin1String("birth_date"));
    out += QLatin1String("null");
  }
  w.text(QLatin1String("birth_certificate_number"), b.birthCertificateNumber());
  w.text(QLatin1String("birth_place"), b.birthPlace());
  w.text(QLatin1String("priest_title"), b.priest().title());
  w.text(QLatin1String("priest_first_name"), b.priest().firstName());
  w.text(QLatin1String("priest_last_name"), b.priest().lastName());
  w.text(QLatin1String("father_first_name"), b.father().firstName());
  w.text(QLatin1String("father_last_name"), b.father().lastName());
  w.number(QLatin1String("father_age"), b.father().age());
  w.text(QLatin1String("father_religion"), b.father().religion());
  w.text(QLatin1String("father_address"), b.father().address());
  w.text(QLatin1String("mother_first_name"), b.mother().firstName());
  w.text(QLatin1String("mother_last_name"), b.mother().lastName());
  w.text(QLatin1String("mother_maiden_name"), b.mother().maidenName());
  w.number(QLatin1String("mother_age"), b.mother().age());
  w.text(QLatin1String("mother_religion"), b.mother().religion());
  w.text(QLatin1String("mother_address"), b.mother().address());
  w.text(QLatin1String("parents_connection_type"), parentsConnectionTypeName(b.parentsConnection()));
  w.text(QLatin1String("godfather_first_name"), b.godfather().firstName());
  w.text(QLatin1String("godfather_last_name"), b.godfather().lastName());
  w.number(QLatin1String("godfather_age"), b.godfather().age());
  w.text(QLatin1String("godfather_religion"), b.godfather().religion());
  w.text(QLatin1String("godfather_address"), b.godfather().address());
  w.text(QLatin1String("godmother_first_name"), b.godmother().firstName());
  w.text(QLatin1String("godmother_last_name"), b.godmother().lastName());
  w.number(QLatin1String("godmother_age"), b.godmother().age());
  w.text(QLatin1String("godmother_religion"), b.godmother().religion());
  w.text(QLatin1String("godmother_address"), b.godmother().address());
  w.text(QLatin1String("priest_entries"), b.priestEntries());
  w.text(QLatin1String("notes"), b.notes());
  // There is no helper for a boolean, so the key and the bare word are appended separately.
  w.key(QLatin1String("is_deleted"));
  out += b.isDeleted() ? QLatin1String("true") : QLatin1String("false");
  w.time(QLatin1String("updated_at"), platform::system::nowUtc().toUTC());
}

// Takes single values, so an audit text can be made without a whole Baptism; the overload in the
// header passes an entity's values on to it.
QString baptismAuditValues(const QString &number, const QString &firstName, const QString &lastName,
                           const QDateTime &baptismDate) {
  Json j = Json::object();
  j["baptismNumber"] = number;
  // The space is added even when a name is empty: "Ana" with no last name gives "Ana " with a
  // trailing space.
  j["baptized"] = firstName + QLatin1Char(' ') + lastName;
  j["baptismDate"] = toIso8601Text(baptismDate);
  return json::dump(j);
}

// Only forwards to the register kit, which the repository also calls directly, so a change of
// wording made here would not reach the repository's messages.
QString baptismErrorText(const std::exception_ptr &error) { return registers::registerErrorText(error); }

}  // namespace sarvel
