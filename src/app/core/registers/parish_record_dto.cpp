/*
 * Spreads a recognised act's values over a flat field map, each under the keys by which forms may
 * look it up, and finds a record's text members by name. Small helpers trim a value and drop a
 * blank one, write one value under a list of keys, and cut a name into its first word and the
 * rest. The map holds one value per key and a later insert replaces an earlier one, so the order
 * of the blocks decides what a shared key such as "street" holds. The notes come last and are
 * searched for details such as an amount or a payment method.
 */
#include "core/registers/parish_record_dto.h"

#include <QRegularExpression>

namespace sarvel {

namespace {

// Blank text counts as no value, so callers write no key for it: "  " gives none, " 12/1990 "
// gives "12/1990".
std::optional<QString> recordDtoUsed(const std::optional<QString> &v) {
  if (!v) return std::nullopt;
  const QString t = v->trimmed();
  if (t.isEmpty()) return std::nullopt;
  return t;
}

// A key already in the map is overwritten, so among calls that share a key the last one wins.
void recordDtoPut(QVariantMap &out, const QString &value, std::initializer_list<const char *> keys) {
  for (const char *k : keys) out.insert(QString::fromUtf8(k), value);
}

// First word, and the rest joined by single blanks (none for one word).
std::pair<QString, std::optional<QString>> recordDtoSplit(const QString &text) {
  // Any run of white space parts two words: "Jan  Maria Nowak" gives "Jan" and "Maria Nowak". The
  // pattern is static so that it is compiled once.
  static const QRegularExpression spaces(QStringLiteral("\\s+"));
  const QStringList words = text.trimmed().split(spaces, Qt::SkipEmptyParts);
  // A blank text still gives a pair, with an empty first word; this can happen for a blank entry
  // in the godparents' list, whose entries are not filtered by recordDtoUsed.
  if (words.isEmpty()) return {QString(), std::nullopt};
  if (words.size() == 1) return {words.front(), std::nullopt};
  return {words.front(), words.mid(1).join(QLatin1Char(' '))};
}

}  // namespace

ParishRecordDto::ParishRecordDto() = default;
ParishRecordDto::ParishRecordDto(const ParishRecordDto &) = default;
ParishRecordDto::ParishRecordDto(ParishRecordDto &&) noexcept = default;
ParishRecordDto &ParishRecordDto::operator=(const ParishRecordDto &) = default;
ParishRecordDto &ParishRecordDto::operator=(ParishRecordDto &&) noexcept = default;
ParishRecordDto::~ParishRecordDto() = default;

// The table is built on the first call and lives as long as the program, so the reference may be
// kept. It holds pointers to members, not values, and one table serves all records. Its order is
// what the caller sees, so moving a row moves the field. sacramentType cannot be listed, since it
// is a plain QString and not an optional one.
const std::vector<std::pair<const char *, ParishRecordDto::TextMember>> &ParishRecordDto::textFields() {
  static const std::vector<std::pair<const char *, TextMember>> fields = {
      {"actNumber", &ParishRecordDto::actNumber},
      {"dateOfSacrament", &ParishRecordDto::dateOfSacrament},
      {"firstName", &ParishRecordDto::firstName},
      {"lastName", &ParishRecordDto::lastName},
      {"dateOfBirth", &ParishRecordDto::dateOfBirth},
      {"dateOfDeath", &ParishRecordDto::dateOfDeath},
      {"causeOfDeath", &ParishRecordDto::causeOfDeath},
      {"fatherName", &ParishRecordDto::fatherName},
      {"motherName", &ParishRecordDto::motherName},
      {"motherMaidenName", &ParishRecordDto::motherMaidenName},
      {"husbandBirthDate", &ParishRecordDto::husbandBirthDate},
      {"wifeBirthDate", &ParishRecordDto::wifeBirthDate},
      {"confirmationName", &ParishRecordDto::confirmationName},
      {"witnessOriginParish", &ParishRecordDto::witnessOriginParish},
      {"priestOrBishop", &ParishRecordDto::priestOrBishop},
      {"placeOrParish", &ParishRecordDto::placeOrParish},
      {"schoolName", &ParishRecordDto::schoolName},
      {"className", &ParishRecordDto::className},
      {"bookNumber", &ParishRecordDto::bookNumber},
      {"pageNumber", &ParishRecordDto::pageNumber},
      {"entryNumberInBook", &ParishRecordDto::entryNumberInBook}};
  return fields;
}

// The notes are matched apart because textFields leaves them out. The name must equal the member's
// exactly, case included: "bookNumber" is found, "book_number" is not. The result is applied to a
// record as record.*member.
std::optional<ParishRecordDto::TextMember> ParishRecordDto::textField(QStringView name) {
  if (name == QLatin1String("notes")) return &ParishRecordDto::notes;
  for (const auto &[n, member] : textFields())
    if (name == QLatin1String(n)) return member;
  return std::nullopt;
}

// Absent or blank single texts leave their keys out of the map. Blocks that share a key depend on
// their order: the given name before the place for "description", the mother's name before her
// maiden name for "bride_last_name".
QVariantMap ParishRecordDto::toDictationFields() const {
  QVariantMap out;
  if (auto v = recordDtoUsed(actNumber))
    recordDtoPut(out, *v, {"act_number", "certificate_number", "baptism_number", "funeral_act_number", "number", "akt_nr"});
  // The four types are compared exactly; the default "chrzest" and any type not named here count
  // as a baptism below.
  const bool otherSacrament = sacramentType == QLatin1String("slub") || sacramentType == QLatin1String("bierzmowanie") ||
                              sacramentType == QLatin1String("komunia") || sacramentType == QLatin1String("zgon");
  if (auto v = recordDtoUsed(dateOfSacrament)) {
    // The event's date goes under the date keys of other sacraments too, so a form finds it
    // whichever of them it asks for. A "slub" of 2016-09-04 fills "wedding_date" and also
    // "communion_date", but not "baptism_date".
    recordDtoPut(out, *v,
                 {"date_of_sacrament", "event_date", "date", "wedding_date", "marriage_date", "date_of_marriage",
                  "communion_date", "date_of_communion", "confirmation_date", "date_of_confirmation", "funeral_date",
                  "offering_date", "mass_date"});
    // Another sacrament's day is not the baptism's, which a communion's form asks for apart.
    if (!otherSacrament) out.insert(QStringLiteral("baptism_date"), *v);
  }
  if (auto v = recordDtoUsed(dateOfBirth)) recordDtoPut(out, *v, {"birth_date", "date_of_birth", "dob"});
  if (auto v = recordDtoUsed(dateOfDeath)) recordDtoPut(out, *v, {"death_date", "date_of_death"});
  // Remembers that the given name took "description", so that the place further down fills it only
  // when there was no name.
  bool wroteDescription = false;
  // The act's own person also fills the groom's and husband's keys; the bride's are filled from
  // the mother's name below.
  if (auto v = recordDtoUsed(firstName)) {
    recordDtoPut(out, *v,
                 {"first_name", "baptized_first_name", "deceased_first_name", "candidate_first_name",
                  "child_first_name", "groom_first_name", "husband_first_name", "donor_name", "description"});
    wroteDescription = true;
  }
  if (auto v = recordDtoUsed(lastName))
    recordDtoPut(out, *v,
                 {"last_name", "baptized_last_name", "deceased_last_name", "candidate_last_name", "child_last_name",
                  "groom_last_name", "husband_last_name", "family_name"});
  // The full name needs both members set, though one may be blank: " " and "Nowak" give "Nowak".
  // Two blank texts give an empty result, which is not written.
  if (firstName && lastName) {
    const QString full = (*firstName + QLatin1Char(' ') + *lastName).trimmed();
    if (!full.isEmpty())
      recordDtoPut(out, full,
                   {"name", "baptized_name", "candidate_name", "child_name", "deceased_name", "groom_name",
                    "husband_name", "donor"});
  }
  if (auto v = recordDtoUsed(fatherName)) {
    out.insert(QStringLiteral("father_name"), *v);
    // "Piotr Kowalski" gives the first name "Piotr" and the last name "Kowalski"; "Piotr" alone
    // leaves "father_last_name" out.
    const auto [first, rest] = recordDtoSplit(*v);
    out.insert(QStringLiteral("father_first_name"), first);
    if (rest) out.insert(QStringLiteral("father_last_name"), *rest);
    out.insert(QStringLiteral("ordered_by"), *v);
  }
  // Set when the mother's name brought a surname, which then takes precedence over the maiden name
  // for the bride.
  bool wroteBrideLast = false;
  // One member serves two readings: the mother in a baptism and the bride in a wedding, so each
  // part is written under both sets of keys.
  if (auto v = recordDtoUsed(motherName)) {
    out.insert(QStringLiteral("mother_name"), *v);
    const auto [first, rest] = recordDtoSplit(*v);
    recordDtoPut(out, first, {"mother_first_name", "bride_first_name", "wife_first_name"});
    if (rest) {
      recordDtoPut(out, *rest, {"mother_last_name", "bride_last_name", "wife_last_name"});
      wroteBrideLast = true;
    }
    recordDtoPut(out, *v, {"bride_name", "wife_name"});
  }
  if (auto v = recordDtoUsed(motherMaidenName)) {
    recordDtoPut(out, *v, {"mother_maiden_name", "maiden_name"});
    // With "Anna Nowak" and the maiden name "Zielińska" the bride's last name stays "Nowak"; with
    // "Anna" alone it becomes "Zielińska".
    if (!wroteBrideLast) out.insert(QStringLiteral("bride_last_name"), *v);
  }
  if (auto v = recordDtoUsed(husbandBirthDate)) recordDtoPut(out, *v, {"husband_birth_date", "groom_birth_date", "husband_dob"});
  if (auto v = recordDtoUsed(wifeBirthDate)) recordDtoPut(out, *v, {"wife_birth_date", "bride_birth_date", "wife_dob"});
  // Position gives the role: the first entry is the godfather or the husband's witness, the second
  // the godmother or the wife's. Later entries appear only in the whole list and in the joined
  // text. A blank entry is written as empty text and keeps its place, so the second does not move
  // up.
  if (!godparentsOrWitnesses.isEmpty()) {
    out.insert(QStringLiteral("godparents_or_witnesses"), godparentsOrWitnesses);
    out.insert(QStringLiteral("witnesses"), godparentsOrWitnesses.join(QStringLiteral(", ")));
    const QString firstEntry = godparentsOrWitnesses.front().trimmed();
    recordDtoPut(out, firstEntry, {"godfather_name", "witness_name", "husband_witness", "witness_1"});
    const auto [gfFirst, gfRest] = recordDtoSplit(firstEntry);
    out.insert(QStringLiteral("godfather_first_name"), gfFirst);
    if (gfRest) out.insert(QStringLiteral("godfather_last_name"), *gfRest);
    // at(1) needs a second entry; with only one the godmother's keys stay out of the map.
    if (godparentsOrWitnesses.size() >= 2) {
      const QString second = godparentsOrWitnesses.at(1).trimmed();
      recordDtoPut(out, second, {"godmother_name", "wife_witness", "witness_2"});
      const auto [gmFirst, gmRest] = recordDtoSplit(second);
      out.insert(QStringLiteral("godmother_first_name"), gmFirst);
      if (gmRest) out.insert(QStringLiteral("godmother_last_name"), *gmRest);
    }
  }
  if (auto v = recordDtoUsed(placeOrParish)) {
    // A sacrament's record names one place, its own: a funeral's cemetery is
    // not the deceased's place of birth or death, nor a wedding's church a birthplace.
    if (sacramentType == QLatin1String("slub"))
      recordDtoPut(out, *v, {"place", "wedding_place", "marriage_place", "place_of_marriage"});
    else if (sacramentType == QLatin1String("bierzmowanie"))
      recordDtoPut(out, *v, {"place", "confirmation_place", "place_of_confirmation"});
    else if (sacramentType == QLatin1String("komunia"))
      recordDtoPut(out, *v, {"place", "place_of_communion", "communion_place"});
    else if (sacramentType == QLatin1String("zgon"))
      recordDtoPut(out, *v, {"place", "burial_place"});
    else
      recordDtoPut(out, *v,
                   {"place", "birth_place", "place_of_birth", "baptism_place", "wedding_place", "marriage_place",
                    "place_of_marriage", "confirmation_place", "place_of_confirmation", "place_of_communion",
                    "death_place", "burial_place", "cemetery_name", "street", "address"});
    // Runs only when no given name was written, since insert would otherwise replace it.
    if (!wroteDescription) out.insert(QStringLiteral("description"), *v);
    // Two digits, a dash and three digits, standing apart from other digits or letters: "100-1234"
    // does not match.
    static const QRegularExpression postal(QStringLiteral("\\b\\d{2}-\\d{3}\\b"));
    if (const auto m = postal.match(*v); m.hasMatch()) out.insert(QStringLiteral("postal_code"), m.captured(0));
    // Takes a street name, a house number with an optional letter, and an optional flat after a
    // slash, a dash, "m." or "lok.". "ul. Lipowa 5/7" gives "Lipowa", "5" and "7"; "ul. Lipowa 12A
    // m. 3" gives "Lipowa", "12A" and "3". The "ul." stays outside the captured name.
    static const QRegularExpression street(QStringLiteral(
        "(?:ul\\.\\s*)?([A-ZĄĆĘŁŃÓŚŹŻa-ząćęłńóśźż\\s]+?)\\s+(\\d+[A-Za-z]?)(?:\\s*(?:[\\/\\-]|m\\.|lok\\.)\\s*(\\d+[A-Za-z]?))?"));
    if (const auto m = street.match(*v); m.hasMatch()) {
      const QString s = m.captured(1).trimmed();
      const QString house = m.captured(2).trimmed();
      const QString flat = m.captured(3).trimmed();
      // Replaces the whole place text that the general branch above put under "street"; where the
      // pattern finds no house number that text stays. The name group may hold blanks alone, hence
      // the check after trimming.
      if (!s.isEmpty()) out.insert(QStringLiteral("street"), s);
      if (!house.isEmpty()) out.insert(QStringLiteral("house_number"), house);
      if (!flat.isEmpty()) out.insert(QStringLiteral("apartment_number"), flat);
    }
  }
  if (auto v = recordDtoUsed(priestOrBishop))
    recordDtoPut(out, *v,
                 {"priest", "priest_full_name", "celebrant", "celebrant_name", "minister", "bishop",
                  "bishop_performing", "given_by", "priest_performing"});
  if (auto v = recordDtoUsed(confirmationName)) recordDtoPut(out, *v, {"confirmation_name", "patron_name", "patron"});
  if (auto v = recordDtoUsed(causeOfDeath)) recordDtoPut(out, *v, {"cause_of_death", "cause"});
  if (auto v = recordDtoUsed(witnessOriginParish)) recordDtoPut(out, *v, {"witness_origin_parish", "witness_parish"});
  if (auto v = recordDtoUsed(bookNumber)) recordDtoPut(out, *v, {"book_number", "book"});
  if (auto v = recordDtoUsed(pageNumber)) recordDtoPut(out, *v, {"page_number", "page"});
  if (auto v = recordDtoUsed(entryNumberInBook)) recordDtoPut(out, *v, {"entry_number_in_book", "entry_number", "entry"});
  if (auto v = recordDtoUsed(schoolName)) recordDtoPut(out, *v, {"school_name", "school"});
  if (auto v = recordDtoUsed(className)) recordDtoPut(out, *v, {"class_name", "class"});
  if (auto v = recordDtoUsed(notes)) {
    recordDtoPut(out, *v, {"notes", "comments"});
    // A communion's notes name the baptism: "Ochrzczony(a) dnia 04.09.2016 w parafii: …".
    static const QRegularExpression baptism(
        QStringLiteral("ochrzczon\\S*\\s+dnia\\s+(\\d{1,2}\\.\\d{1,2}\\.\\d{4})(?:\\s+w\\s+parafii\\s*:?\\s*([^;\\n]+))?"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    // Only a communion reads the baptism from its notes; for the other named sacraments
    // "baptism_date" stays out, and a baptism has it from its own date.
    if (sacramentType == QLatin1String("komunia"))
      if (const auto m = baptism.match(*v); m.hasMatch()) {
        // The date keeps the form it has in the notes, such as "04.09.2016", and is not turned
        // into year-month-day order.
        recordDtoPut(out, m.captured(1), {"baptism_date"});
        // The parish is optional in the pattern and runs up to a semicolon or a line break, so it
        // is trimmed and checked before it is written.
        if (!m.captured(2).trimmed().isEmpty()) recordDtoPut(out, m.captured(2).trimmed(), {"baptism_parish"});
      }
    // The civil act's number, never the office's town before it ("USC Lipnica 512/1990").
    static const QRegularExpression usc(QStringLiteral("(?:usc|akt\\s+usc)[:\\s]*(?:[^\\d\\n;,]{0,40}?)([0-9][0-9A-Za-z\\/\\-]*)"),
                                        QRegularExpression::CaseInsensitiveOption);
    // Up to 40 characters may stand between "usc" and the number, but no digit, comma, semicolon
    // or line break. In "USC Lipnica 512/1990" the town is passed over and "512/1990" is captured.
    if (const auto m = usc.match(*v); m.hasMatch())
      recordDtoPut(out, m.captured(1).trimmed(), {"birth_certificate_number", "usc_act_number"});
    static const QRegularExpression amount(QStringLiteral("(\\d+(?:[.,]\\d{1,2})?)\\s*(?:zł|pln|złotych)?"),
                                           QRegularExpression::CaseInsensitiveOption);
    // The currency stays outside the captured group and a decimal comma becomes a dot: "50,50 zł"
    // is written as "50.50".
    if (const auto m = amount.match(*v); m.hasMatch())
      recordDtoPut(out, m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')), {"amount", "amount_num"});
    static const QRegularExpression time(QStringLiteral("\\b([0-2]?[0-9]:[0-5][0-9])\\b"));
    if (const auto m = time.match(*v); m.hasMatch()) recordDtoPut(out, m.captured(1), {"mass_time", "time"});
    const QString lower = v->toLower();
    QString payment;
    // The first branch that matches wins, so notes with both "przelew" and "karta" give
    // "transfer". Words with Polish letters are also looked for without them, as people often type
    // them so.
    if (lower.contains(QLatin1String("przelew")) || lower.contains(QLatin1String("konto"))) payment = QStringLiteral("transfer");
    else if (lower.contains(QLatin1String("blik"))) payment = QStringLiteral("blik");
    else if (lower.contains(QLatin1String("karta")) || lower.contains(QLatin1String("terminal"))) payment = QStringLiteral("stripe");
    else if (lower.contains(QStringLiteral("gotówka")) || lower.contains(QLatin1String("gotowka"))) payment = QStringLiteral("cash");
    if (!payment.isEmpty()) out.insert(QStringLiteral("payment_method"), payment);
    QString connection;
    // The church wedding is tested before the civil one: notes that mention both "ślub kościelny"
    // and "cywilny" give "catholicMarriage".
    if (lower.contains(QStringLiteral("ślub kościelny")) || lower.contains(QLatin1String("slub koscielny")))
      connection = QStringLiteral("catholicMarriage");
    else if (lower.contains(QLatin1String("cywilny"))) connection = QStringLiteral("civilMarriage");
    else if (lower.contains(QStringLiteral("wolny związek")) || lower.contains(QLatin1String("konkubinat")))
      connection = QStringLiteral("cohabitation");
    else if (lower.contains(QLatin1String("samotna matka"))) connection = QStringLiteral("singleMother");
    // When none of the phrases occurs the key is left out rather than written empty, as with the
    // payment method.
    if (!connection.isEmpty()) out.insert(QStringLiteral("parents_connection"), connection);
  }
  return out;
}

}  // namespace sarvel
