/*
 * Describes households and their members to the register stores and builds the JSON that the
 * outbox carries for them. One helper fills both descriptions, so the two kinds share a write
 * policy and differ in table, log tag, texts and columns. The payload builders write one key per
 * column and null for absent optional values. New records also start here, with a fresh id and
 * matching times, and the store templates are instantiated for both kinds at the end.
 */
#include "features/families/data/datasources/family_register.h"

#include <QUuid>

#include "core/registers/register_local_store_impl.h"
#include "core/utils/iso8601_text.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

// Absent values go up as null: the back end's dates and references take no empty text.
Json familyTextOrNull(const std::optional<QString> &v) { return v ? Json(v->toStdString()) : Json(nullptr); }
// A date that is present but invalid is sent as null too, just like a missing one.
Json familyDateOrNull(const std::optional<QDateTime> &v) {
  return v && v->isValid() ? Json(toIso8601Text(*v).toStdString()) : Json(nullptr);
}

// Settings made here apply to households and members alike; a rule meant for one kind has to be
// set on its description after this call.
registers::RegisterDescription familyDescription(const char *table, const char *tag, registers::RegisterTexts texts,
                                                 std::vector<registers::RegisterColumn> columns) {
  registers::RegisterDescription r;
  r.table = QString::fromLatin1(table);
  r.logTag = QString::fromLatin1(tag);
  r.dateColumn = QStringLiteral("created_at");
  r.texts = std::move(texts);
  r.columns = std::move(columns);
  // A stored id is overwritten (the undo of a deletion writes the record
  // back); no parish is mirrored, nothing goes to the general audit log, a
  // deletion keeps deleted_at as it was.
  r.policy.reviveDeletedOnAdd = false;
  r.policy.upsertOnAdd = true;
  r.policy.auditSingleWrites = false;
  r.policy.mirrorParishOnAdd = false;
  r.policy.backendSource = false;
  // The time of a deletion goes into the ordinary change time, which is also the column the
  // datasource stamps when it marks a household and its members itself.
  r.policy.deletionTimeColumn = QStringLiteral("updated_at");
  return r;
}

}  // namespace

const registers::RegisterDescription &FamilyRegister::description() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid. C++ runs this initialisation once even if several threads arrive together.
  static const registers::RegisterDescription d = [] {
    registers::RegisterTexts t;
    // QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves the Polish
    // literal as it is; a translation has to be looked up where the text is shown.
    t.readFailed = QT_TRANSLATE_NOOP("RegisterTexts", "Błąd pobierania rodziny");
    t.addFailed = QT_TRANSLATE_NOOP("RegisterTexts", "Błąd dodawania rodziny");
    t.updateFailed = QT_TRANSLATE_NOOP("RegisterTexts", "Błąd aktualizacji rodziny");
    t.deleteFailed = QT_TRANSLATE_NOOP("RegisterTexts", "Błąd usuwania rodziny");
    t.bulkDeleteFailed = QT_TRANSLATE_NOOP("RegisterTexts", "Błąd masowego usuwania rodzin");
    t.importFailed = QT_TRANSLATE_NOOP("RegisterTexts", "Błąd importu rodzin");
    return familyDescription("families", "[Families]", t, registerColumns());
  }();
  return d;
}

// Unlike the member's payload, this one carries no time of change. A column added to the household
// reaches the outbox only if its key is added here as well.
Json FamilyRegister::outboxPayload(const Family &f) {
  Json p = Json::object();
  // toStdString() yields UTF-8, so Polish letters reach the JSON intact.
  p["id"] = f.id.toStdString();
  p["parish_id"] = f.parishId.toStdString();
  p["family_name"] = familyTextOrNull(f.familyName);
  p["address_street"] = familyTextOrNull(f.addressStreet);
  p["address_house_number"] = familyTextOrNull(f.addressHouseNumber);
  p["address_apartment_number"] = familyTextOrNull(f.addressApartmentNumber);
  p["address_postal_code"] = familyTextOrNull(f.addressPostalCode);
  p["address_city"] = familyTextOrNull(f.addressCity);
  p["priest_id"] = familyTextOrNull(f.priestId);
  p["notes"] = familyTextOrNull(f.notes);
  // Carried so that another device's copy (and this one's, pulled back)
  // keeps the pastoral flag and notes.
  p["attention_required"] = f.attentionRequired;
  p["attention_notes"] = familyTextOrNull(f.attentionNotes);
  p["financial_notes"] = familyTextOrNull(f.financialNotes);
  // A deletion travels as an ordinary payload with this flag set, not as a separate kind of
  // message.
  p["is_deleted"] = f.isDeleted;
  p["is_synced"] = false;
  return p;
}

const registers::RegisterDescription &FamilyMemberRegister::description() {
  static const registers::RegisterDescription d = [] {
    registers::RegisterTexts t;
    t.readFailed = QT_TRANSLATE_NOOP("RegisterTexts", "Błąd pobierania członków");
    t.addFailed = QT_TRANSLATE_NOOP("RegisterTexts", "Błąd dodawania członka rodziny");
    t.updateFailed = QT_TRANSLATE_NOOP("RegisterTexts", "Błąd aktualizacji członka rodziny");
    t.deleteFailed = QT_TRANSLATE_NOOP("RegisterTexts", "Błąd usuwania członka");
    t.bulkDeleteFailed = QT_TRANSLATE_NOOP("RegisterTexts", "Błąd usuwania członka");
    t.importFailed = QT_TRANSLATE_NOOP("RegisterTexts", "Błąd dodawania członka rodziny");
    auto columns = registerColumns();
    // Works on a copy of the generated columns. It has to agree with columns() below: a parish_id
    // left in either place would name a column that member rows do not keep.
    std::erase_if(columns, [](const registers::RegisterColumn &c) { return c.local == QLatin1String("parish_id"); });
    return familyDescription("family_members", "[FamilyMembers]", t, std::move(columns));
  }();
  return d;
}

// Hides the generated function of the same name. It is static and not virtual, so the parish is
// dropped only for callers that go through FamilyMemberRegister.
platform::sql::ColumnMap FamilyMemberRegister::columns(const FamilyMember &member) {
  auto c = FamilyMemberKind::columns(member);
  c.remove(QStringLiteral("parish_id"));
  return c;
}

Json FamilyMemberRegister::outboxPayload(const FamilyMember &m) {
  Json p = Json::object();
  p["id"] = m.id.toStdString();
  // Sent as plain text and never as null, so the member must already have its household's id;
  // saving a household with its members sets it beforehand.
  p["family_id"] = m.familyId.toStdString();
  p["first_name"] = m.firstName.toStdString();
  p["last_name"] = m.lastName.toStdString();
  p["confirmation_name"] = familyTextOrNull(m.confirmationName);
  p["function"] = m.function.toStdString();
  p["marriage_type"] = familyTextOrNull(m.marriageType);
  // Parents and spouse are given by the ids of other member records, and a relation that is not
  // set goes up as null.
  p["father_member_id"] = familyTextOrNull(m.fatherMemberId);
  p["mother_member_id"] = familyTextOrNull(m.motherMemberId);
  p["spouse_member_id"] = familyTextOrNull(m.spouseMemberId);
  p["date_of_birth"] = familyDateOrNull(m.dateOfBirth);
  p["place_of_birth"] = familyTextOrNull(m.placeOfBirth);
  p["contact_info"] = familyTextOrNull(m.contactInfo);
  p["member_role"] = familyTextOrNull(m.memberRole);
  p["wedding_date"] = familyDateOrNull(m.weddingDate);
  p["is_deceased"] = m.isDeceased;
  p["date_of_death"] = familyDateOrNull(m.dateOfDeath);
  p["is_deleted"] = m.isDeleted;
  p["is_synced"] = false;
  p["updated_at"] = toIso8601Text(platform::system::nowUtc().toUTC()).toStdString();
  return p;
}

Family Family::initial(const QString &parishId) {
  Family f;
  f.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  f.parishId = parishId;
  // One reading of the clock serves both times, so a new household starts with them exactly equal.
  f.createdAt = f.updatedAt = platform::system::nowUtc().toUTC();
  return f;
}

FamilyMember FamilyMember::initial(const QString &familyId) {
  FamilyMember m;
  m.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  m.familyId = familyId;
  // A new member starts with this role text. It is stored and sent as data, so it is not marked
  // for translation like the error texts.
  m.function = QStringLiteral("Członek");
  m.createdAt = m.updatedAt = platform::system::nowUtc().toUTC();
  return m;
}

}  // namespace sarvel

// The header declares these stores as extern templates, so their code is generated here, where the
// implementation header is included. They stand outside the namespace and therefore use full
// names.
SARVEL_LOCAL_STORE_INSTANCE(sarvel::FamilyRegister);
SARVEL_LOCAL_STORE_INSTANCE(sarvel::FamilyMemberRegister);
// Covers the pairing of a household with its members, which the datasource uses to write both in
// one transaction.
SARVEL_LOCAL_STORE_CHILD_INSTANCE(sarvel::FamilyRegister, sarvel::FamilyMemberRegister);
