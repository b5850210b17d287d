// The scan of one parish: nine tables, one query each, every row examined on
// the database worker so that a large parish never stalls the screen.

#include <QDateTime>
#include <QSet>
#include <algorithm>

#include "data/local/app_database.h"
#include "core/services/privacy/personal_data_filter.h"
#include "data/local/tables/kind_roles.h"
#include "features/data_quality/domain/services/data_quality_service.h"
#include "features/families/domain/services/parishioner_deduplication_service.h"
#include "platform/sql/codec.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/system/time_source.h"

namespace sarvel {

using platform::sql::Connection;
using platform::sql::QueryResult;
using platform::sql::ResultRow;
using platform::sql::SqlValue;
using Category = DataQualityIssueCategory;
using Target = DataQualityTargetType;

int DataQualityReport::autoFixableCount() const {
  return int(std::count_if(issues.begin(), issues.end(), [](const DataQualityIssue &i) { return i.isAutoFixable; }));
}

// Turns the findings into a score from 0 to 100 with one decimal. A finding with a ready
// correction weighs 0.8 and one that needs a person 1.6, set against 1.5 points per scanned
// record. With 100 records, 10 fixable findings and 5 others, the penalty is 8 + 8 = 16, then 16 /
// 150 * 100 = 10.67, so the score is 89.3.
double dataQualityScore(int recordsScanned, const QList<DataQualityIssue> &issues) {
  // Leaves before the division below when no record was read; a scan without findings gets the
  // full 100.
  if (recordsScanned == 0 || issues.isEmpty()) return 100.0;
  double penalty = 0;
  for (const auto &i : issues) penalty += i.isAutoFixable ? 0.8 : 1.6;
  // The clamp keeps the deduction between 0.5 and 60, so a scan with findings scores from 40.0 to
  // 99.5. One fixable finding among 1000 records works out at 0.05 and still costs 0.5, which
  // keeps 100 for a scan with nothing to report.
  const double clamped = std::clamp(penalty / (recordsScanned * 1.5) * 100.0, 0.5, 60.0);
  // The trip through text rounds to one decimal.
  return QString::number(100.0 - clamped, 'f', 1).toDouble();
}

namespace {

// Placeholder shown where a required value is absent and no rule can supply it. The findings that
// carry it here are not auto-fixable, so this text must not be written to a record as if it were a
// correction.
const QString kMissing = QStringLiteral("[Wymaga uzupełnienia]");
const QString kRemoveDuplicate = QStringLiteral("Usunięcie zduplikowanego aktu");

// Typed reading of one result row. It borrows the row and copies nothing, so the query result has
// to stay alive as long as the reader; the steps build a new one for each turn of their loop.
struct Cells {
  const ResultRow &row;
  std::optional<QString> opt(const char *column) const { return opt(QString::fromLatin1(column)); }
  // A column that is absent from the result, a NULL and a value that is neither text nor number
  // all come back as nullopt. Numbers are turned into text, so an act number stored as an integer
  // reads the same as one stored as text.
  std::optional<QString> opt(const QString &column) const {
    const SqlValue *v = row.value(column);
    if (!v || v->isNull()) return std::nullopt;
    if (v->isText()) return v->text();
    if (v->isInteger()) return QString::number(v->integer());
    if (v->isReal()) return QString::number(v->real());
    return std::nullopt;
  }
  // Merges "no value" with "empty text". Use opt() where the two must be told apart.
  QString text(const char *column) const { return opt(column).value_or(QString()); }
  QString text(const QString &column) const { return opt(column).value_or(QString()); }
  std::optional<QDateTime> date(const char *column) const { return date(QString::fromLatin1(column)); }
  // Accepts both stored forms of a date, an integer count of seconds and ISO text. Text that does
  // not parse counts as no date, so the chronological checks skip it and raise no finding.
  std::optional<QDateTime> date(const QString &column) const {
    const SqlValue *v = row.value(column);
    if (!v || v->isNull()) return std::nullopt;
    if (v->isInteger()) return platform::sql::fromStoredSeconds(v->integer());
    if (v->isText()) {
      const QDateTime parsed = platform::sql::parseIso(v->text());
      if (parsed.isValid()) return parsed.toLocalTime();
    }
    return std::nullopt;
  }
  // YYYY-MM-DD in local time; empty without a date.
  QString dateText(const char *column) const { return dateText(QString::fromLatin1(column)); }
  // The day as text, such as 2024-05-03, cut from the first ten characters of the ISO form.
  // Besides being shown to the user it is part of the duplicate keys, so a change of format must
  // apply to all rows of a register alike.
  QString dateText(const QString &column) const {
    const auto d = date(column);
    return d ? d->toLocalTime().toString(Qt::ISODate).left(10) : QString();
  }
  // NULL, an absent column and unreadable text all give 0. The amount checks look for values below
  // zero, so none of these raises a finding.
  double number(const char *column) const {
    const SqlValue *v = row.value(QString::fromLatin1(column));
    if (!v || v->isNull()) return 0;
    if (v->isReal()) return v->real();
    if (v->isInteger()) return double(v->integer());
    if (v->isText()) return v->text().toDouble();
    return 0;
  }
};

// Text made of spaces alone counts as missing.
bool present(const std::optional<QString> &v) { return v && !v->trimmed().isEmpty(); }
QString twoDecimals(double v) { return QString::number(v, 'f', 2); }

// The findings of one row, each appended at most once per check.
struct RowFindings {
  // A reference to the step's own list: findings from all rows of a table gather there in row
  // order.
  QList<DataQualityIssue> &out;
  Target type;
  QString id;
  QString label;

  // Builds one finding and appends it. The finding's id is the prefix plus the record's id, so
  // each check on a record needs a prefix of its own: scanParishData looks findings up by this id
  // when the assistant answers. The returned reference points into the list and holds until the
  // next append; use it at once, as ActDuplicates::check does to fill in the related act.
  DataQualityIssue &add(const QString &prefix, const QString &key, const QString &fieldLabel,
                        std::optional<QString> original, const QString &suggestion, const QString &description,
                        Category category, bool autoFix) {
    DataQualityIssue issue;
    issue.id = prefix + id;
    issue.targetType = type;
    issue.targetId = id;
    issue.targetLabel = label;
    issue.fieldLabel = fieldLabel;
    issue.fieldKey = key;
    issue.originalValue = std::move(original);
    issue.currentSuggestion = suggestion;
    issue.description = description;
    issue.category = category;
    issue.isAutoFixable = autoFix;
    out.append(std::move(issue));
    return out.last();
  }
  // A stored value against its standard form; onlyPresent skips a blank one.
  void standard(const QString &prefix, const QString &key, const QString &fieldLabel,
                const std::optional<QString> &stored, bool onlyPresent, const QString &normal,
                const QString &description, Category category = Category::textFormatting, bool autoFix = true) {
    // With onlyPresent false, a missing value goes on and is compared as empty text, so it becomes
    // a finding only if its standard form is not empty.
    if (onlyPresent && !present(stored)) return;
    const QString value = stored.value_or(QString());
    // The comparison is exact and uses the value as stored, untrimmed. A difference in case,
    // accents or outer spaces is enough for a finding once the standard form removes it.
    if (normal != value) add(prefix, key, fieldLabel, value, normal, description, category, autoFix);
  }
  // Takes the standard form from normalizeName and leaves category and autoFix at their defaults,
  // so a name finding is a text correction that can be applied automatically.
  void name(const QString &prefix, const QString &key, const QString &fieldLabel, const std::optional<QString> &stored,
            bool onlyPresent, const QString &description) {
    standard(prefix, key, fieldLabel, stored, onlyPresent, DataQualityService::normalizeName(stored.value_or(QString())),
             description);
  }
  void city(const QString &prefix, const QString &key, const QString &fieldLabel, const std::optional<QString> &stored,
            const QString &description) {
    // Has to come before the next call, whose argument dereferences the optional before standard()
    // could test it.
    if (!present(stored)) return;
    standard(prefix, key, fieldLabel, stored, true, DataQualityService::normalizeCity(*stored), description,
             Category::textFormatting);
  }
};

// Acts are the same act when parish, number and year agree, or when the same
// person appears twice on one date; the later one is reported, never removed
// without a person looking at both.
struct ActDuplicates {
  // What a later duplicate needs to know about the first act: its id and label for the link, its
  // number and names for the description.
  struct Earlier {
    QString id;
    QString label;
    QString number;
    QString names;
  };
  // Two indexes for one register, filled while its rows are read. "Earlier" means read earlier in
  // the query's result, not an older date. One object serves one register; sharing it would match
  // acts of different kinds.
  QHash<QString, Earlier> byNumber;
  QHash<QString, Earlier> byPerson;

  struct Texts {
    QString numberPrefix;
    QString personPrefix;
    QString key;
    QString fieldLabel;
    QString numberLead;  // " (powiązany z wcześniejszym aktem dla: "
    QString personLead;  // "Wykryto zduplikowany akt dla tej samej osoby ("
    QString personLink;  // ", powiązany z aktem #"
    QString emptyPersonKey;  // the key of a row with every name empty
  };

  // Tests the row against the acts read before it, first by number, then by person. A match
  // returns before the row is indexed under that key, so with three equal acts A, B and C both B
  // and C point to A. A row gets at most one duplicate finding, and the match by number wins.
  void check(RowFindings &row, const Texts &t, const QString &parish, const QString &number, const QString &year,
             const QString &personKey, const QString &names, const QString &personNames) {
    // The field's stored value: the act number itself; the finding's words are its description.
    const QString original = number;
    const Earlier current{row.id, row.label, number, names};
    // Outer spaces and case are ignored, so " 12A" and "12a" are the same number. An act without a
    // number skips this test and is compared by person alone.
    const QString numberKey = number.trimmed().toLower();
    if (!numberKey.isEmpty()) {
      // Parish and year are in the key because equal numbers in another parish or year are
      // different acts. The separator keeps the parts apart: without it, number 1 with year 12020
      // would read like number 11 with year 2020.
      const QString k = parish + u'\x1f' + numberKey + u'\x1f' + year;
      if (auto it = byNumber.constFind(k); it != byNumber.cend()) {
        auto &issue = row.add(t.numberPrefix, t.key, t.fieldLabel, original, kRemoveDuplicate,
                              QStringLiteral("Wykryto zduplikowany numer aktu #") + number + t.numberLead + it->names +
                                  u')',
                              Category::duplicateCandidate, false);
        issue.relatedId = it->id;
        issue.relatedLabel = it->label;
        return;
      }
      // Runs even if the person test below finds a match, so later acts with this number can still
      // be matched here.
      byNumber.insert(k, current);
    }
    // Rows with no names would otherwise match each other on the date alone. Empty first and last
    // names give a key such as "__2020-01-01", which starts with "__"; a surname alone gives
    // "_nowak_2020-01-01", which does not and is still compared.
    if (personKey.startsWith(t.emptyPersonKey)) return;
    const QString k = parish + u'\x1f' + personKey;
    if (auto it = byPerson.constFind(k); it != byPerson.cend()) {
      auto &issue = row.add(t.personPrefix, t.key, t.fieldLabel, original, kRemoveDuplicate,
                            t.personLead + personNames + t.personLink + it->number + u')',
                            Category::duplicateCandidate, false);
      issue.relatedId = it->id;
      issue.relatedLabel = it->label;
      return;
    }
    byPerson.insert(k, current);
  }
};

// Makes the key blind to case and outer spaces: " Anna" and "anna" match. Accents still count.
QString keyPart(const QString &s) { return s.trimmed().toLower(); }
// Takes the column as a literal or a QString, as Cells::date does. Without a date the year is
// empty, so undated acts with equal numbers match each other but not dated ones.
template <typename Column>
QString yearOf(const Cells &c, const Column &column) {
  const auto d = c.date(column);
  return d ? QString::number(d->date().year()) : QString();
}

// What one table adds to the report. The row count feeds the score's divisor, so it must cover
// exactly the records that were checked.
struct StepResult {
  int rows = 0;
  QList<DataQualityIssue> issues;
  QSet<QString> ids;  // the families read, for the members' step
};

// Reads the rows of a table that are not marked deleted. An empty parish id drops the parish
// condition and reads all parishes; otherwise the id is bound as a parameter and never joined into
// the SQL text.
QueryResult liveRows(Connection &c, const QString &table, const QString &parishId) {
  // The table names are the schema's own, never outside text.
  QString sql = QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE is_deleted = 0");
  std::vector<SqlValue> args;
  if (!parishId.isEmpty()) {
    sql += QStringLiteral(" AND parish_id = ?");
    args.emplace_back(parishId);
  }
  return c.select(sql, args);
}

// The text fields a model may propose for: names, street, city, postal
// code and time; never a telephone or e-mail, an amount, a date or a duplicate.
bool assistantMayAnswer(const QString &fieldKey) {
  // Built once, on the first call, then shared by later calls. The list leaves out school_name,
  // contact_info and amount, so those findings keep their rule-based suggestion even though they
  // are auto-fixable.
  static const QSet<QString> keys = [] {
    QSet<QString> out = {
        QStringLiteral("address_city"),   QStringLiteral("address_postal_code"), QStringLiteral("address_street"),
        QStringLiteral("family_name"),    QStringLiteral("first_name"),          QStringLiteral("last_name"),
        QStringLiteral("birth_place"),         QStringLiteral("priest_last_name"),
        QStringLiteral("husband_last_name"), QStringLiteral("wife_last_name"),   QStringLiteral("celebrant_name"),
        QStringLiteral("father_name"),    QStringLiteral("mother_name"),         QStringLiteral("ordered_by"),
        QStringLiteral("donor_name"),     QStringLiteral("time")};
    // Every register's person: the names of the one its act is about.
    for (const auto &roles : data::local::kindRoles()) {
      if (!roles.firstName.isEmpty()) out.insert(roles.firstName);
      if (!roles.lastName.isEmpty()) out.insert(roles.lastName);
    }
    return out;
  }();
  return keys.contains(fieldKey);
}

// Checks the households' address and name, and also collects the ids of all households read.
// membersStep needs those ids to tell which members belong to the parish, so this step has to
// finish first.
StepResult familiesStep(Connection &c, const QString &parishId) {
  StepResult r;
  const auto rows = liveRows(c, QStringLiteral("families"), parishId);
  r.rows = rows.rowCount();
  for (int i = 0; i < rows.rowCount(); ++i) {
    const Cells row{rows.row(i)};
    const QString id = row.text("id");
    // Recorded before any check, because a household without findings still has members to scan.
    r.ids.insert(id);
    const auto name = row.opt("family_name");
    // A household without a name is labelled with the first six characters of its id, so that its
    // findings can be told apart.
    const QString label = present(name) ? QStringLiteral("Rodzina ") + *name
                                        : QStringLiteral("Rodzina (ID: ") + id.left(6) + u')';
    RowFindings f{r.issues, Target::family, id, label};
    f.city(QStringLiteral("family_city_"), QStringLiteral("address_city"), QStringLiteral("Miejscowość"),
           row.opt("address_city"), QStringLiteral("Korekta pisowni, wielkości liter lub polskich znaków w nazwie miasta"));
    const auto postal = row.opt("address_postal_code");
    // The normalizer also runs for a missing code, but its result is then dropped: onlyPresent
    // makes standard() return first. The street below works the same way.
    f.standard(QStringLiteral("family_postal_"), QStringLiteral("address_postal_code"), QStringLiteral("Kod pocztowy"),
               postal, true, DataQualityService::normalizePostalCode(postal.value_or(QString())),
               QStringLiteral("Standaryzacja formatu kodu pocztowego do formatu XX-XXX"), Category::addressAndPostal);
    const auto street = row.opt("address_street");
    f.standard(QStringLiteral("family_street_"), QStringLiteral("address_street"), QStringLiteral("Ulica"), street, true,
               DataQualityService::normalizeStreet(street.value_or(QString())),
               QStringLiteral("Standaryzacja wielkości liter i prefiksu nazwy ulicy"), Category::addressAndPostal);
    f.name(QStringLiteral("family_name_"), QStringLiteral("family_name"), QStringLiteral("Nazwisko rodziny"), name, true,
           QStringLiteral("Korekta wielkości liter w nazwisku rodziny"));
  }
  return r;
}

// Works in two passes: each member is checked alone, then members are compared with each other for
// double entries. The second pass needs the full list, so it cannot be folded into the first loop.
StepResult membersStep(Connection &c, const QString &parishId, const QSet<QString> &families) {
  StepResult r;
  // Members keep no parish of their own: their household's decides.
  const auto rows = liveRows(c, QStringLiteral("family_members"), QString());
  struct Person {
    QString id, first, last;
  };
  std::vector<Person> kept;
  for (int i = 0; i < rows.rowCount(); ++i) {
    const Cells row{rows.row(i)};
    // Members of other parishes are passed over before they are counted, so they do not dilute the
    // score. With an empty parish id everyone is kept, including members whose household is not in
    // the set.
    if (!parishId.isEmpty() && !families.contains(row.text("family_id"))) continue;
    ++r.rows;
    const QString id = row.text("id");
    const QString first = row.text("first_name");
    const QString last = row.text("last_name");
    kept.push_back({id, first, last});
    RowFindings f{r.issues, Target::familyMember, id, (first + u' ' + last).trimmed()};
    f.name(QStringLiteral("member_first_name_"), QStringLiteral("first_name"), QStringLiteral("Imię parafianina"), first,
           false, QStringLiteral("Korekta wielkości liter w imieniu"));
    f.name(QStringLiteral("member_last_name_"), QStringLiteral("last_name"), QStringLiteral("Nazwisko parafianina"), last,
           false, QStringLiteral("Korekta wielkości liter w nazwisku"));
    const auto contact = row.opt("contact_info");
    if (present(contact)) {
      const QString phone = DataQualityService::normalizePhone(*contact);
      // Only a number that came out with the +48 prefix is proposed. If the normalizer returns
      // anything else, the contact text stays as it is and raises no finding.
      if (phone != *contact && phone.startsWith(QLatin1String("+48")))
        f.add(QStringLiteral("member_phone_"), QStringLiteral("contact_info"), QStringLiteral("Numer telefonu"), *contact,
              phone, QStringLiteral("Normalizacja numeru komórkowego do formatu +48XXXXXXXXX"), Category::contactAndPhone,
              true);
    }
  }
  if (kept.size() < 2) return r;
  // A QHash has no dependable order, so this list remembers the keys as they first appear.
  // Findings then follow the order of the members read, not the layout of the hash.
  QStringList order;
  // The groups point into kept, so nothing may be added to kept from here on; a reallocation would
  // leave the pointers dangling.
  QHash<QString, std::vector<const Person *>> groups;
  for (const auto &p : kept) {
    // Surnames are grouped by how they sound, so differently spelled forms of one name can meet. A
    // surname that yields no code is left out, which keeps such members from being paired with
    // each other.
    const QString key = ParishionerDeduplicationService::polishPhoneticEncode(p.last);
    if (key.isEmpty()) continue;
    auto &g = groups[key];
    if (g.empty()) order << key;
    g.push_back(&p);
  }
  for (const QString &key : order) {
    const auto &g = groups[key];
    // Compares each pair within a group once. Three matching members A, B and C give three
    // findings: A/B, A/C and B/C. The cost grows with the square of the group's size, not of the
    // whole parish.
    for (std::size_t i = 0; i < g.size(); ++i)
      for (std::size_t j = i + 1; j < g.size(); ++j) {
        if (g[i]->first.toLower() != g[j]->first.toLower()) continue;
        const QString a = (g[i]->first + u' ' + g[i]->last).trimmed();
        const QString b = (g[j]->first + u' ' + g[j]->last).trimmed();
        DataQualityIssue issue;
        // Holds both ids because one member can be in several pairs; with a single id, A/C and B/C
        // would share the same finding id.
        issue.id = QStringLiteral("dup_") + g[i]->id + u'_' + g[j]->id;
        issue.targetType = Target::familyMember;
        // The member read later is the target and the earlier one is the related record, the same
        // direction as in ActDuplicates.
        issue.targetId = g[j]->id;
        issue.targetLabel = a + QStringLiteral(" / ") + b;
        issue.fieldLabel = QStringLiteral("Duplikat kartoteki");
        issue.fieldKey = QStringLiteral("duplicate_entry");
        issue.originalValue = b;
        issue.currentSuggestion = QStringLiteral("Weryfikacja scalenia z: ") + a;
        issue.description = QStringLiteral("Wykryto zbieżność fonetyczną nazwiska i identyczne imię w kartotece");
        issue.category = Category::duplicateCandidate;
        issue.isAutoFixable = false;
        issue.relatedId = g[i]->id;
        issue.relatedLabel = a;
        r.issues.append(std::move(issue));
      }
  }
  return r;
}

// Builds the id prefixes and phrases for one register: "baptism" gives "baptism_dup_num_" and
// "baptism_dup_person_". The flag entry switches the wording from an act to an entry. The default
// for empty suits keys that start with first and last name; a key with more names needs a longer
// run of underscores.
ActDuplicates::Texts actTexts(const char *register_, const QString &key, const QString &label,
                              const QString &personLead, bool entry = false, const QString &empty = QStringLiteral("__"),
                              const char *personKind = "_dup_person_") {
  const QString base = QString::fromLatin1(register_);
  // The values are matched to the fields of Texts by position. All of them are strings, so two
  // swapped lines would still compile and only show up as wrong messages.
  return {base + QStringLiteral("_dup_num_"),
          base + QString::fromLatin1(personKind),
          key,
          label,
          entry ? QStringLiteral(" (powiązany z wcześniejszym wpisem dla: ")
                : QStringLiteral(" (powiązany z wcześniejszym aktem dla: "),
          personLead,
          entry ? QStringLiteral(", powiązany z wpisem #") : QStringLiteral(", powiązany z aktem #"),
          empty};
}

// Each register's act, person and main date are the columns of its kind's
// roles (a funeral's burial place too).
StepResult baptismsStep(Connection &c, const QString &parishId, const QDateTime &now) {
  StepResult r;
  // The result is dereferenced at once, so the name must be a kind that kindRolesOf knows. The
  // same holds in the other register steps.
  const auto &k = *data::local::kindRolesOf(u"baptisms");
  const auto rows = liveRows(c, k.table, parishId);
  r.rows = rows.rowCount();
  ActDuplicates dups;
  const auto texts = actTexts("baptism", QStringLiteral("duplicate_baptism_act"), QStringLiteral("Duplikat aktu chrztu"),
                              QStringLiteral("Wykryto zduplikowany akt dla tej samej osoby ("));
  for (int i = 0; i < rows.rowCount(); ++i) {
    const Cells row{rows.row(i)};
    const QString number = row.text(k.actNumber);
    const QString first = row.text(k.firstName);
    const QString last = row.text(k.lastName);
    const auto birth = row.date("birth_date");
    const auto baptism = row.date(k.mainDate);
    RowFindings f{r.issues, Target::baptism, row.text("id"),
                  QStringLiteral("Akt Chrztu #") + number + QStringLiteral(" (") + first + u' ' + last + u')'};
    const QString names = first + u' ' + last;
    // The birth date tells apart children of the same name; the baptism date stands in when it is
    // unknown. Jan Kowalski born on 2010-05-01 gives "jan_kowalski_2010-05-01".
    const QString personKey = keyPart(first) + u'_' + keyPart(last) + u'_' +
                              (birth ? row.dateText("birth_date") : row.dateText(k.mainDate));
    dups.check(f, texts, row.text("parish_id"), number, yearOf(row, k.mainDate), personKey, names, names);
    // No value can be worked out from the row, so the finding has no original value and waits for
    // a person.
    if (row.text("birth_certificate_number").trimmed().isEmpty())
      f.add(QStringLiteral("baptism_usc_"), QStringLiteral("birth_certificate_number"), QStringLiteral("Numer aktu USC"),
            std::nullopt, kMissing, QStringLiteral("Brak wpisanego numeru aktu urodzenia z Urzędu Stanu Cywilnego"),
            Category::missingRequired, false);
    f.city(QStringLiteral("baptism_place_"), QStringLiteral("birth_place"), QStringLiteral("Miejsce urodzenia"),
           row.opt("birth_place"), QStringLiteral("Standaryzacja pisowni i polskich znaków w nazwie miasta"));
    f.name(QStringLiteral("baptism_first_name_"), k.firstName, QStringLiteral("Imię ochrzczonego"),
           first, false, QStringLiteral("Korekta wielkości liter w imieniu"));
    f.name(QStringLiteral("baptism_last_name_"), k.lastName,
           QStringLiteral("Nazwisko ochrzczonego"), last, false, QStringLiteral("Korekta wielkości liter w nazwisku"));
    // Needs both dates. The test is strict, so equal date-times pass.
    if (birth && baptism && *baptism < *birth)
      f.add(QStringLiteral("baptism_date_mismatch_"), k.mainDate, QStringLiteral("Data chrztu"),
            row.dateText(k.mainDate), QStringLiteral("[Weryfikacja daty]"),
            QStringLiteral("Data chrztu jest wcześniejsza niż data urodzenia dziecka (") + row.dateText("birth_date") + u')',
            Category::chronologicalMismatch, false);
    // Dates up to 24 hours ahead are accepted. If it is noon on 10 May, midnight starting 11 May
    // passes and midnight starting 12 May is reported.
    if (baptism && *baptism > now.addSecs(86400))
      f.add(QStringLiteral("baptism_future_date_"), k.mainDate, QStringLiteral("Data chrztu"),
            row.dateText(k.mainDate), QStringLiteral("[Wymaga poprawy]"),
            QStringLiteral("Wpisana data chrztu znajduje się w przyszłości"), Category::chronologicalMismatch, false);
    f.name(QStringLiteral("baptism_priest_last_"), QStringLiteral("priest_last_name"), QStringLiteral("Nazwisko szafarza"),
           row.opt("priest_last_name"), true, QStringLiteral("Korekta pisowni nazwiska kapłana udzielającego chrztu"));
    // The age is counted in whole days, the division dropping the remainder. The limit of 5111 is
    // one more than 14 * 365 = 5110, in line with the message about people over 14. Text in either
    // priest_entries or notes is enough to silence the reminder.
    if (birth && birth->msecsTo(now) / (86400LL * 1000) >= 5111 && !present(row.opt("priest_entries")) &&
        !present(row.opt("notes")))
      f.add(QStringLiteral("baptism_annotation_"), QStringLiteral("priest_entries"),
            QStringLiteral("Adnotacja kanoniczna chrztu"), std::nullopt,
            QStringLiteral("Bierzmowanie: [Parafia, Data, Świadek]"),
            QStringLiteral("Wskazana weryfikacja adnotacji marginesowej (bierzmowanie, ślub lub stan wolny dla osoby "
                           "powyżej 14 lat)"),
            Category::canonicalAnnotations, false);
  }
  return r;
}

StepResult marriagesStep(Connection &c, const QString &parishId, const QDateTime &now) {
  StepResult r;
  const auto &k = *data::local::kindRolesOf(u"marriages");
  const auto rows = liveRows(c, k.table, parishId);
  r.rows = rows.rowCount();
  ActDuplicates dups;
  // A couple's key starts with four names, so a row with all of them empty begins with four
  // underscores. The default of two would also drop couples for whom only the husband's names are
  // missing.
  const auto texts = actTexts("marriage", QStringLiteral("duplicate_marriage_act"), QStringLiteral("Duplikat aktu ślubu"),
                              QStringLiteral("Wykryto zduplikowany akt dla tych samych małżonków ("), false,
                              QStringLiteral("____"), "_dup_couple_");
  for (int i = 0; i < rows.rowCount(); ++i) {
    const Cells row{rows.row(i)};
    const QString number = row.text(k.actNumber);
    const QString hf = row.text("husband_first_name"), hl = row.text("husband_last_name");
    const QString wf = row.text("wife_first_name"), wl = row.text("wife_last_name");
    // The short form, surnames only, serves the label and the message about a repeated number. The
    // message about a repeated couple gets the full names of both, passed separately to check().
    const QString names = hl + QStringLiteral(" - ") + wl;
    RowFindings f{r.issues, Target::marriage, row.text("id"),
                  QStringLiteral("Akt Ślubu #") + number + QStringLiteral(" (") + names + u')'};
    const QString coupleKey = keyPart(hf) + u'_' + keyPart(hl) + u'_' + keyPart(wf) + u'_' + keyPart(wl) + u'_' +
                              row.dateText(k.mainDate);
    dups.check(f, texts, row.text("parish_id"), number, yearOf(row, k.mainDate), coupleKey, names,
               hf + u' ' + hl + QStringLiteral(" i ") + wf + u' ' + wl);
    // Such a row skips the number test in check() but is still compared by couple, so it can
    // receive this finding and a duplicate one.
    if (number.trimmed().isEmpty())
      f.add(QStringLiteral("marriage_cert_"), k.actNumber, QStringLiteral("Numer aktu ślubu"),
            std::nullopt, kMissing, QStringLiteral("Brakujący numer aktu ślubu w księdze metrykalnej"),
            Category::missingRequired, false);
    f.name(QStringLiteral("marriage_husband_"), QStringLiteral("husband_last_name"), QStringLiteral("Nazwisko męża"), hl,
           false, QStringLiteral("Korekta wielkości liter w nazwisku"));
    f.name(QStringLiteral("marriage_wife_"), QStringLiteral("wife_last_name"), QStringLiteral("Nazwisko żony"), wl, false,
           QStringLiteral("Korekta wielkości liter w nazwisku"));
    const auto date = row.date(k.mainDate);
    // The same 24 hours of tolerance as for baptisms.
    if (date && *date > now.addSecs(86400))
      f.add(QStringLiteral("marriage_future_"), k.mainDate, QStringLiteral("Data ślubu"),
            row.dateText(k.mainDate), QStringLiteral("[Wymaga weryfikacji]"),
            QStringLiteral("Data zawarcia małżeństwa znajduje się w przyszłości"), Category::chronologicalMismatch, false);
  }
  return r;
}

StepResult funeralsStep(Connection &c, const QString &parishId) {
  StepResult r;
  const auto &k = *data::local::kindRolesOf(u"funerals");
  const auto rows = liveRows(c, k.table, parishId);
  r.rows = rows.rowCount();
  ActDuplicates dups;
  const auto texts = actTexts("funeral", QStringLiteral("duplicate_funeral_act"), QStringLiteral("Duplikat aktu zgonu"),
                              QStringLiteral("Wykryto zduplikowany akt dla tej samej osoby zmarłej ("));
  for (int i = 0; i < rows.rowCount(); ++i) {
    const Cells row{rows.row(i)};
    const QString number = row.text(k.actNumber);
    const QString first = row.text(k.firstName), last = row.text(k.lastName);
    const QString names = first + u' ' + last;
    RowFindings f{r.issues, Target::funeral, row.text("id"),
                  QStringLiteral("Akt Zgonu #") + number + QStringLiteral(" (") + names + u')'};
    // Year and person key come from the date of death, not of the funeral. A death on 30 December
    // 2019 with a funeral on 2 January 2020 is compared with the acts of 2019.
    dups.check(f, texts, row.text("parish_id"), number, yearOf(row, "death_date"),
               keyPart(first) + u'_' + keyPart(last) + u'_' + row.dateText("death_date"), names, names);
    // Which column holds the burial place is decided by the kind's roles, so the finding's key and
    // the value tested stay the same column.
    if (!present(row.opt(k.place)))
      f.add(QStringLiteral("funeral_burial_"), k.place, QStringLiteral("Miejsce pochówku"),
            std::nullopt, kMissing, QStringLiteral("Brak wpisanego cmentarza lub miejsca pochówku w księdze zmarłych"),
            Category::missingRequired, false);
    f.name(QStringLiteral("funeral_first_name_"), k.firstName, QStringLiteral("Imię zmarłego"),
           first, false, QStringLiteral("Korekta wielkości liter w imieniu"));
    f.name(QStringLiteral("funeral_last_name_"), k.lastName, QStringLiteral("Nazwisko zmarłego"),
           last, false, QStringLiteral("Korekta wielkości liter w nazwisku"));
    const auto funeral = row.date(k.mainDate), death = row.date("death_date");
    // Strict, and skipped unless both dates are known.
    if (funeral && death && *funeral < *death)
      f.add(QStringLiteral("funeral_date_mismatch_"), k.mainDate, QStringLiteral("Data pogrzebu"),
            row.dateText(k.mainDate), QStringLiteral("[Weryfikacja daty]"),
            QStringLiteral("Data pogrzebu jest wcześniejsza niż data zgonu (") + row.dateText("death_date") + u')',
            Category::chronologicalMismatch, false);
  }
  return r;
}

StepResult confirmationsStep(Connection &c, const QString &parishId) {
  StepResult r;
  const auto &k = *data::local::kindRolesOf(u"confirmations");
  const auto rows = liveRows(c, k.table, parishId);
  r.rows = rows.rowCount();
  ActDuplicates dups;
  const auto texts =
      actTexts("confirmation", QStringLiteral("duplicate_confirmation_act"), QStringLiteral("Duplikat aktu bierzmowania"),
               QStringLiteral("Wykryto zduplikowany akt dla tej samej osoby bierzmowanej ("));
  for (int i = 0; i < rows.rowCount(); ++i) {
    const Cells row{rows.row(i)};
    const QString number = row.text(k.actNumber);
    const QString first = row.text(k.firstName), last = row.text(k.lastName);
    const QString names = first + u' ' + last;
    RowFindings f{r.issues, Target::confirmation, row.text("id"),
                  QStringLiteral("Akt Bierzmowania #") + number + QStringLiteral(" (") + names + u')'};
    dups.check(f, texts, row.text("parish_id"), number, yearOf(row, k.mainDate),
               keyPart(first) + u'_' + keyPart(last) + u'_' + row.dateText(k.mainDate), names, names);
    // The confirmation name is a separate field from the first name and cannot be derived from it,
    // so its absence is left to a person.
    if (!present(row.opt("confirmation_name")))
      f.add(QStringLiteral("confirmation_patron_"), QStringLiteral("confirmation_name"),
            QStringLiteral("Imię z bierzmowania"), std::nullopt, kMissing,
            QStringLiteral("Brak wpisanego imienia patrona bierzmowania"), Category::missingRequired, false);
    f.name(QStringLiteral("confirmation_first_name_"), k.firstName, QStringLiteral("Imię bierzmowanego"),
           first, false, QStringLiteral("Korekta wielkości liter w imieniu"));
    f.name(QStringLiteral("confirmation_last_name_"), k.lastName,
           QStringLiteral("Nazwisko bierzmowanego"), last, false, QStringLiteral("Korekta wielkości liter w nazwisku"));
  }
  return r;
}

StepResult firstCommunionsStep(Connection &c, const QString &parishId) {
  StepResult r;
  const auto &k = *data::local::kindRolesOf(u"first_communions");
  const auto rows = liveRows(c, k.table, parishId);
  r.rows = rows.rowCount();
  ActDuplicates dups;
  // The last argument selects the wording for an entry in place of an act.
  const auto texts = actTexts("first_communion", QStringLiteral("duplicate_first_communion_act"),
                              QStringLiteral("Duplikat aktu I Komunii"),
                              QStringLiteral("Wykryto zduplikowany wpis I Komunii dla tego samego dziecka ("), true);
  for (int i = 0; i < rows.rowCount(); ++i) {
    const Cells row{rows.row(i)};
    const QString number = row.text(k.actNumber);
    const QString first = row.text(k.firstName), last = row.text(k.lastName);
    const QString names = first + u' ' + last;
    RowFindings f{r.issues, Target::firstCommunion, row.text("id"),
                  QStringLiteral("I Komunia Święta (") + names + QStringLiteral(" - ") + yearOf(row, k.mainDate) + u')'};
    // The label shows the year and not the number, but the number still takes part in the
    // duplicate test.
    dups.check(f, texts, row.text("parish_id"), number, yearOf(row, k.mainDate),
               keyPart(first) + u'_' + keyPart(last) + u'_' + row.dateText(k.mainDate), names, names);
    f.name(QStringLiteral("first_communion_first_name_"), k.firstName, QStringLiteral("Imię dziecka"),
           first, false, QStringLiteral("Korekta wielkości liter w imieniu dziecka"));
    f.name(QStringLiteral("first_communion_last_name_"), k.lastName, QStringLiteral("Nazwisko dziecka"),
           last, false, QStringLiteral("Korekta wielkości liter w nazwisku dziecka"));
    f.name(QStringLiteral("first_communion_celebrant_"), QStringLiteral("celebrant_name"),
           QStringLiteral("Szafarz sakramentu"), row.opt("celebrant_name"), true,
           QStringLiteral("Standaryzacja imienia i nazwiska szafarza"));
    const auto school = row.opt("school_name");
    // Guards the dereference in the arguments below, which are evaluated before standard() tests
    // the value itself.
    if (present(school))
      f.standard(QStringLiteral("first_communion_school_"), QStringLiteral("school_name"), QStringLiteral("Nazwa szkoły"),
                 school, true, DataQualityService::capitalizeWords(school->trimmed()),
                 QStringLiteral("Standaryzacja wielkości liter w nazwie szkoły"));
    f.name(QStringLiteral("first_communion_father_"), QStringLiteral("father_name"), QStringLiteral("Imię ojca"),
           row.opt("father_name"), true, QStringLiteral("Standaryzacja imienia ojca"));
    f.name(QStringLiteral("first_communion_mother_"), QStringLiteral("mother_name"), QStringLiteral("Imię matki"),
           row.opt("mother_name"), true, QStringLiteral("Standaryzacja imienia matki"));
    const auto birth = row.date("birth_date"), communion = row.date(k.mainDate);
    if (birth && communion && *communion < *birth)
      f.add(QStringLiteral("first_communion_birth_mismatch_"), k.mainDate,
            QStringLiteral("Data I Komunii"), row.dateText(k.mainDate), QStringLiteral("[Weryfikacja daty]"),
            QStringLiteral("Data I Komunii jest wcześniejsza niż data urodzenia (") + row.dateText("birth_date") + u')',
            Category::chronologicalMismatch, false);
  }
  return r;
}

StepResult intentionsStep(Connection &c, const QString &parishId) {
  StepResult r;
  const auto rows = liveRows(c, QStringLiteral("intentions"), parishId);
  r.rows = rows.rowCount();
  for (int i = 0; i < rows.rowCount(); ++i) {
    const Cells row{rows.row(i)};
    const auto time = row.opt("time");
    RowFindings f{r.issues, Target::intention, row.text("id"),
                  QStringLiteral("Intencja mszalna (") + row.dateText("intention_date") + u' ' + time.value_or(QString()) +
                      u')'};
    const QString description = row.text("description");
    // Counts characters after trimming: "za" is reported, "za +" is not. The stored text is kept
    // as the original value, empty if there was none.
    if (description.trimmed().size() < 3)
      f.add(QStringLiteral("intention_desc_empty_"), QStringLiteral("description"), QStringLiteral("Treść intencji"),
            description, kMissing, QStringLiteral("Brakująca lub zbyt krótka treść intencji mszalnej"),
            Category::missingRequired, false);
    f.name(QStringLiteral("intention_ordered_"), QStringLiteral("ordered_by"), QStringLiteral("Zamawiający"),
           row.opt("ordered_by"), true, QStringLiteral("Standaryzacja wielkości liter w danych zamawiającego"));
    const double amount = row.number("amount");
    // A missing amount reads as 0 and passes. The proposal for any negative amount is 0.00, not
    // the amount without its sign: -50.00 becomes 0.00. The finding is marked auto-fixable, so
    // applying it discards the figure.
    if (amount < 0)
      f.add(QStringLiteral("intention_amount_negative_"), QStringLiteral("amount"), QStringLiteral("Kwota stypendium"),
            twoDecimals(amount), QStringLiteral("0.00"), QStringLiteral("Ujemna wartość stypendium mszalnego"),
            Category::financialAnomaly, true);
    if (present(time)) {
      const QString trimmed = time->trimmed();
      const QString normal = DataQualityService::normalizeTimeFormat(trimmed);
      // Compared with the trimmed text, so outer spaces alone raise no finding here, unlike in the
      // name checks.
      if (normal != trimmed)
        f.add(QStringLiteral("intention_time_"), QStringLiteral("time"), QStringLiteral("Godzina mszy"), trimmed, normal,
              QStringLiteral("Standaryzacja formatu godziny do formatu GG:MM"), Category::textFormatting, true);
    }
  }
  return r;
}

StepResult offeringsStep(Connection &c, const QString &parishId) {
  StepResult r;
  const auto rows = liveRows(c, QStringLiteral("offerings"), parishId);
  r.rows = rows.rowCount();
  for (int i = 0; i < rows.rowCount(); ++i) {
    const Cells row{rows.row(i)};
    const double amount = row.number("amount");
    RowFindings f{r.issues, Target::offering, row.text("id"),
                  QStringLiteral("Ofiara (") + row.dateText("offering_date") + QStringLiteral(" - ") + twoDecimals(amount) +
                      u' ' + row.text("currency") + u')'};
    // Same rule as for intentions: the proposal is zero, whatever the size of the negative amount.
    if (amount < 0)
      f.add(QStringLiteral("offering_amount_negative_"), QStringLiteral("amount"), QStringLiteral("Kwota ofiary"),
            twoDecimals(amount), QStringLiteral("0.00"), QStringLiteral("Ujemna wartość ofiary"),
            Category::financialAnomaly, true);
    f.name(QStringLiteral("offering_donor_"), QStringLiteral("donor_name"), QStringLiteral("Darczyńca"),
           row.opt("donor_name"), true, QStringLiteral("Standaryzacja wielkości liter w nazwisku darczyńcy"));
  }
  return r;
}

}  // namespace

// The assistant may be null; scanParishData tests it before use and then keeps to the rule-based
// suggestions.
DataQualityService::DataQualityService(std::shared_ptr<data::local::AppDatabase> database,
                                       std::shared_ptr<DataQualityAssistant> assistant)
    : database_(std::move(database)), assistant_(std::move(assistant)) {}

// Reads the tables one after another on the worker, then optionally asks the assistant to improve
// some suggestions. The parish id is taken by value because the coroutine still needs it after it
// has been suspended. The service must outlive the scan, since assistant_ is read after the last
// table.
QCoro::Task<DataQualityReport> DataQualityService::scanParishData(QString parishId, bool useAssistant) const {
  // Taken once, so that all registers are judged against the same moment however long the scan
  // lasts.
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  // A copy of the pointer, which keeps the database alive across the suspensions below.
  auto database = database_;
  // The report grows on the worker: appending thousands of findings, and
  // freeing the families' ids, would otherwise run on the interface thread in
  // one stretch; what comes back here is only a hand-over.
  struct Scan {
    DataQualityReport report;
    QSet<QString> familyIds;
    // Moves the findings over and adds up the rows. It leaves the step's ids alone; the families
    // job takes those itself.
    void take(StepResult &&step) {
      report.recordsScanned += step.rows;
      report.issues.append(std::move(step.issues));
    }
  };
  // Shared by this coroutine and the jobs, so it lives as long as any of them holds it. Each job
  // is awaited before the next is started, so two never touch it at once and it needs no lock.
  auto scan = std::make_shared<Scan>();
  // Each step is its own job on the worker; its end comes back through the
  // event loop, which gives input and timers their turn between the tables.
  std::function<void(Connection &)> families = [scan, parishId](Connection &c) {
    StepResult step = familiesStep(c, parishId);
    scan->familyIds = std::move(step.ids);
    scan->take(std::move(step));
  };
  auto familiesRead = database->runVoid(families);
  // The members' job reads familyIds, so it must not be queued before this one has ended.
  co_await familiesRead;
  std::function<void(Connection &)> members = [scan, parishId](Connection &c) {
    scan->take(membersStep(c, parishId, scan->familyIds));
    scan->familyIds = {};
  };
  auto membersRead = database->runVoid(members);
  co_await membersRead;
  // The order here is the order of the findings in the report, after families and members.
  // Baptisms and marriages receive the current time because they test for dates in the future.
  const std::vector<std::function<StepResult(Connection &)>> registers = {
      [parishId, now](Connection &c) { return baptismsStep(c, parishId, now); },
      [parishId, now](Connection &c) { return marriagesStep(c, parishId, now); },
      [parishId](Connection &c) { return funeralsStep(c, parishId); },
      [parishId](Connection &c) { return confirmationsStep(c, parishId); },
      [parishId](Connection &c) { return firstCommunionsStep(c, parishId); },
      [parishId](Connection &c) { return intentionsStep(c, parishId); },
      [parishId](Connection &c) { return offeringsStep(c, parishId); },
  };
  for (std::size_t i = 0; i < registers.size(); ++i) {
    // The score needs the totals of all tables, so it is worked out in the final job, after that
    // job's own rows are added. A step added to the list is covered without further change,
    // wherever it stands.
    const bool last = i + 1 == registers.size();
    // The model's answers change suggestions only, never the score's inputs.
    std::function<void(Connection &)> job = [scan, step = registers[i], last](Connection &c) {
      scan->take(step(c));
      if (last) scan->report.score = dataQualityScore(scan->report.recordsScanned, scan->report.issues);
    };
    auto read = database->runVoid(job);
    co_await read;
  }
  // Taken once the last job has ended; the shared object is left with an emptied report.
  DataQualityReport report = std::move(scan->report);
  // The steps do not set this field. It holds the parish that was asked for, so it stays empty
  // when all parishes were scanned.
  for (auto &issue : report.issues) issue.parishId = parishId;

  if (useAssistant && assistant_ && !report.issues.isEmpty()) {
    // The block also covers the await, so a failed request ends in the handler and the report is
    // still returned. The score is already fixed by then.
    try {
      // Only what the standardising needs leaves the computer: the field's
      // kind and its value, under a number of this request (never a record's
      // id), a street without its house number, and no contact details.
      QList<QHash<QString, QString>> items;
      QHash<QString, QString> issueOf;  // the request's number -> the finding
      QHash<QString, QString> tailOf;   // a street's house number, put back afterwards
      for (const auto &issue : report.issues) {
        // The findings are taken in report order until the limit is reached; those beyond it keep
        // their rule-based suggestion.
        if (items.size() >= kAssistantItems) break;
        // Three conditions must hold: a rule has already made a proposal that can be applied,
        // there is a stored value to work on, and the field is on the permitted list.
        if (!issue.isAutoFixable || !issue.originalValue || !assistantMayAnswer(issue.fieldKey)) continue;
        // Counts from 1 and stays unique because each number used is followed by an append to
        // items.
        const QString number = QString::number(items.size() + 1);
        QString original = *issue.originalValue;
        QString suggestion = issue.currentSuggestion;
        if (issue.fieldKey == QLatin1String("address_street")) {
          // The original and the suggestion are both cut down to the street before they go into
          // the request; the part cut off stays here in tailOf.
          const auto [street, tail] = privacy::splitHouseNumber(original);
          original = street;
          suggestion = privacy::splitHouseNumber(suggestion).first;
          // Prefers the house number from the normalized suggestion and falls back on the stored
          // one if the suggestion has none. It is later joined to the answer with no space added,
          // so the tail has to bring its own separator.
          tailOf.insert(number, privacy::splitHouseNumber(issue.currentSuggestion).second.isEmpty()
                                    ? tail
                                    : privacy::splitHouseNumber(issue.currentSuggestion).second);
        }
        QHash<QString, QString> item;
        item.insert(QStringLiteral("id"), number);
        item.insert(QStringLiteral("field_key"), issue.fieldKey);
        item.insert(QStringLiteral("original_value"), original);
        item.insert(QStringLiteral("current_suggestion"), suggestion);
        items.append(item);
        // Ties the request's number back to the finding, so the answer can be placed without the
        // record's id having been sent.
        issueOf.insert(number, issue.id);
      }
      if (!items.isEmpty()) {
        auto asking = assistant_->analyzeFieldsBatch(items);
        const auto answer = co_await asking;
        for (auto it = answer.cbegin(); it != answer.cend(); ++it) {
          // Only the findings that were sent take an answer.
          const auto found = issueOf.constFind(it.key());
          // A number that was not in the request is ignored.
          if (found == issueOf.cend()) continue;
          for (auto &issue : report.issues) {
            if (issue.id != *found) continue;
            // A blank or absent proposal leaves the rule-based suggestion in place, and the
            // finding is not marked as coming from the assistant.
            if (it->suggestedValue && !it->suggestedValue->trimmed().isEmpty()) {
              // For fields other than a street the lookup finds nothing and adds an empty text.
              issue.currentSuggestion = it->suggestedValue->trimmed() + tailOf.value(it.key());
              // A model's proposal is confirmed by a person, one by one.
              issue.fromAssistant = true;
            }
            // Set for each answered finding, even when the assistant proposed no new value.
            issue.assistantExplanation = it->explanation;
          }
        }
      }
    } catch (...) {
      // The rule-based proposals stand.
    }
  }
  co_return report;
}

}  // namespace sarvel
