// Writing the corrections of the data-quality review: each one an ordinary
// local edit of one record (revision raised, not synchronised, queued in the
// outbox, written to the audit trail), committed with its entries or not at all.

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>

#include "core/data/mixins/local_data_source_mixins.h"
#include "core/sync/outbox_backfill.h"
#include "core/sync/outbox_writer.h"
#include "data/local/app_database.h"
#include "data/local/tables/kind_roles.h"
#include "data/local/tables/all_tables.h"
#include "features/data_quality/domain/services/data_quality_service.h"
#include "platform/sql/codec.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/system/time_source.h"

namespace sarvel {

using platform::sql::Connection;
using platform::sql::SqlValue;

namespace {

using RowJson = std::function<std::optional<Json>(Connection &, const QString &id)>;

// The stored record's map: one function for every table, given the table's
// description and its row-to-map reader.
using StoredRowJson = Json (*)(const platform::sql::ResultRow &row, const int *indices);

// Gives each table's typed mapping the same plain signature, so readRowJson can take it as a
// function pointer and need not be a template itself.
template <typename T>
Json storedRowJsonOf(const platform::sql::ResultRow &row, const int *indices) {
  return T::mapRow(row, indices).toJson();
}

// Reads the row through the columns of the table's description and maps it with the given reader.
// No value means that no row has this id.
std::optional<Json> readRowJson(Connection &c, const QString &id, const platform::sql::TableInfo &info,
                                StoredRowJson toJson) {
  QStringList columns;
  for (const auto &column : info.columns()) columns.append(column.sqlName);
  const auto result = c.select(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                                   info.sqlName() + QStringLiteral(" WHERE id = ? LIMIT 1"),
                               {SqlValue(id)});
  if (result.rowCount() == 0) return std::nullopt;
  // The reader finds its cells through these indices, so they are resolved from the columns of
  // this very result.
  const auto indices = platform::sql::resolveColumns(result.columns(), info);
  return toJson(result.row(0), indices.data());
}

template <typename T>
RowJson rowJsonOf() {
  // Keeps pointers and copies nothing, so the table's schema has to live as long as the function,
  // which targetOf holds for the whole process.
  return [info = &T::schema(), toJson = &storedRowJsonOf<T>](Connection &c, const QString &id) {
    return readRowJson(c, id, *info, toJson);
  };
}

// What a finding of each kind of record may write.
struct FixTarget {
  QString table;
  // Also the list of what may be written: writeFix joins the column name into its SQL text, so the
  // name has to come from here and not from the finding.
  QHash<QString, QString> columns;  // field key -> column
  // Empty for kinds without duplicate acts; writeFix tests for that first, so an empty field key
  // cannot match it.
  QString duplicateKey;
  QString actColumn;
  QHash<QString, QString> dateColumns;  // date findings: the column a typed date goes to
  RowJson rowJson;
};

// For kinds whose field keys are the column names themselves.
QHash<QString, QString> same(std::initializer_list<const char *> keys) {
  QHash<QString, QString> out;
  for (const char *k : keys) out.insert(QString::fromLatin1(k), QString::fromLatin1(k));
  return out;
}

// Skips empty names, or a finding with an empty field key would match an entry here.
QHash<QString, QString> sameColumns(const QStringList &columns) {
  QHash<QString, QString> out;
  for (const QString &column : columns)
    if (!column.isEmpty()) out.insert(column, column);
  return out;
}

// Built on first use and unchanged afterwards, so the returned reference stays valid.
const FixTarget &targetOf(DataQualityTargetType type) {
  using namespace data::local;
  static const std::vector<FixTarget> targets = [] {
    // One place for each of the nine enumerators, indexed by the enumerator's value. A new kind of
    // record needs a larger size here and an entry of its own, or targetOf would read past the end
    // or return an empty target.
    std::vector<FixTarget> t(9);
    // A register's duplicate act and its date findings write its kind's act
    // number and main date.
    t[int(DataQualityTargetType::family)] = {
        QStringLiteral("families"),
        same({"address_city", "address_postal_code", "address_street", "family_name", "notes", "attention_notes"}),
        {}, {}, {}, rowJsonOf<FamiliesTable>()};
    t[int(DataQualityTargetType::familyMember)] = {QStringLiteral("family_members"),
                                                   same({"first_name", "last_name", "contact_info", "place_of_birth"}),
                                                   {}, {}, {}, rowJsonOf<FamilyMembersTable>()};
    t[int(DataQualityTargetType::baptism)] = {
        QStringLiteral("baptisms"),
        same({"birth_certificate_number", "birth_place", "baptized_first_name", "baptized_last_name", "baptism_number",
              "priest_entries", "notes", "priest_first_name", "priest_last_name", "godfather_first_name",
              "godmother_first_name"}),
        QStringLiteral("duplicate_baptism_act"), kindRolesOf(u"baptisms")->actNumber,
        sameColumns({kindRolesOf(u"baptisms")->mainDate}),
        rowJsonOf<BaptismsTable>()};
    auto marriage = same({"certificate_number", "husband_first_name", "husband_last_name", "wife_first_name",
                          "wife_last_name", "place_of_marriage", "given_by", "notes"});
    // The witness fields are the two whose keys differ from their columns, so they are added by
    // hand.
    marriage.insert(QStringLiteral("husband_witness"), QStringLiteral("husband_witness_name"));
    marriage.insert(QStringLiteral("wife_witness"), QStringLiteral("wife_witness_name"));
    t[int(DataQualityTargetType::marriage)] = {QStringLiteral("marriages"), marriage,
                                               QStringLiteral("duplicate_marriage_act"),
                                               kindRolesOf(u"marriages")->actNumber,
                                               sameColumns({kindRolesOf(u"marriages")->mainDate}),
                                               rowJsonOf<MarriagesTable>()};
    // A funeral's findings name the columns of its kind's roles (the act, the
    // deceased, the burial place, the funeral's day); a typed fix writes those,
    // the priest or the notes.
    const auto &funeral = *kindRolesOf(u"funerals");
    t[int(DataQualityTargetType::funeral)] = {
        funeral.table,
        sameColumns({funeral.place, funeral.actNumber, funeral.firstName, funeral.lastName, funeral.minister,
                     QStringLiteral("notes")}),
        QStringLiteral("duplicate_funeral_act"), funeral.actNumber, sameColumns({funeral.mainDate}),
        rowJsonOf<FuneralsTable>()};
    // There is no date column here, so a date finding for a confirmation ends in writeFix's
    // refusal.
    t[int(DataQualityTargetType::confirmation)] = {
        QStringLiteral("confirmations"),
        same({"certificate_number", "confirmation_name", "first_name", "last_name", "place_of_confirmation", "notes"}),
        QStringLiteral("duplicate_confirmation_act"), kindRolesOf(u"confirmations")->actNumber, {},
        rowJsonOf<ConfirmationsTable>()};
    t[int(DataQualityTargetType::firstCommunion)] = {
        QStringLiteral("first_communions"),
        same({"first_name", "last_name", "celebrant_name", "school_name", "class_name", "certificate_number",
              "place_of_communion", "father_name", "mother_name", "notes"}),
        QStringLiteral("duplicate_first_communion_act"), kindRolesOf(u"first_communions")->actNumber,
        sameColumns({kindRolesOf(u"first_communions")->mainDate}),
        rowJsonOf<FirstCommunionsTable>()};
    t[int(DataQualityTargetType::intention)] = {QStringLiteral("intentions"),
                                                same({"description", "ordered_by", "time", "amount"}),
                                                {}, {}, {}, rowJsonOf<IntentionsTable>()};
    t[int(DataQualityTargetType::offering)] = {QStringLiteral("offerings"), same({"donor_name", "description", "amount"}),
                                               {}, {}, {}, rowJsonOf<OfferingsTable>()};
    return t;
  }();
  return targets[std::size_t(type)];
}

// Tries the formats in turn and takes the first that gives a real date: "4.2.2024" and
// "24.12.2024" both fit the first, "2024-12-24" the second. A day that does not exist, such as
// 31.02.2024, gives no value.
std::optional<QDate> parseTypedDate(const QString &value) {
  for (const char *format : {"d.M.yyyy", "yyyy-MM-dd", "d-M-yyyy", "d/M/yyyy"}) {
    const QDate d = QDate::fromString(value, QString::fromLatin1(format));
    if (d.isValid()) return d;
  }
  return std::nullopt;
}

// What writeFix hands back for the audit entry. With wrote false the record was not found and the
// other members keep their defaults.
struct FixWritten {
  bool wrote = false;
  QString parishId;
  bool deleted = false;
  Json oldValues = Json::object();
  Json newValues = Json::object();
};

// A NULL cell becomes an explicit JSON null, while a cell of a type not listed here leaves the key
// out.
void cellAsJsonValue(const SqlValue &v, Json &out, const std::string &key) {
  if (v.isNull()) out[key] = nullptr;
  else if (v.isText()) out[key] = v.text().toStdString();
  else if (v.isInteger()) out[key] = v.integer();
  else if (v.isReal()) out[key] = v.real();
}

// On the worker, inside the caller's transaction. Throws a refusal before
// anything is written.
FixWritten writeFix(Connection &c, const data::local::SyncOutboxTable &outbox, const DataQualityIssue &issue,
                    const QString &typed, const QDateTime &now) {
  // The field key picks the kind of write: a duplicate act is deleted or renumbered, a listed
  // column takes the value, a date finding takes a parsed date, and everything else is refused.
  // All this is settled before the first SQL statement.
  const FixTarget &target = targetOf(issue.targetType);
  const QString value = typed.trimmed();
  std::optional<QString> column;
  SqlValue written;
  bool deletes = false;
  // A field of its own (not an act's number, which a duplicate's card settles).
  bool ownField = false;
  if (!target.duplicateKey.isEmpty() && issue.fieldKey == target.duplicateKey) {
    if (DataQualityService::isDeletionRequest(value)) deletes = true;
    else {
      // A value that does not ask for deletion is taken as the act's new number.
      column = target.actColumn;
      written = SqlValue(value);
    }
  } else if (const auto it = target.columns.constFind(issue.fieldKey); it != target.columns.cend()) {
    column = *it;
    ownField = true;
    if (issue.fieldKey == QLatin1String("amount")) {
      bool ok = false;
      const double amount = QString(value).replace(u',', u'.').toDouble(&ok);
      written = SqlValue(ok ? amount : 0.0);
    } else {
      written = SqlValue(value);
    }
  } else if (const auto date = target.dateColumns.constFind(issue.fieldKey); date != target.dateColumns.cend()) {
    const auto parsed = parseTypedDate(value);
    if (!parsed)
      throw DataQualityFixRefused(QStringLiteral("Wpisz datę w postaci DD.MM.RRRR, np. 24.12.2024."));
    column = *date;
    // Noon keeps the calendar day when the moment is read in UTC: in Poland 24.12.2024 12:00 is
    // 11:00 UTC on the same day, while midnight would be 23:00 UTC on the 23rd.
    written = SqlValue(platform::sql::toStoredSeconds(QDateTime(*parsed, QTime(12, 0), Qt::LocalTime)));
  } else {
    // A finding that names no column (a suspected duplicate person) is
    // settled in its register, not by a typed value.
    throw DataQualityFixRefused(
        QStringLiteral("Tej pozycji nie można poprawić wpisaną wartością; popraw wpis bezpośrednio w księdze lub kartotece."));
  }

  FixWritten out;
  const QString table = target.table;  // one of the schema's own names
  // The whole row is read before the update, because the comparison below, the revision, the
  // parish and the audit's old value all come from it.
  const auto before =
      c.select(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE id = ? LIMIT 1"), {SqlValue(issue.targetId)});
  if (before.empty()) return out;  // gone since the scan: nothing to write
  const auto row = before.row(0);
  // A repair is made for the value the scan read: an edit of that field made
  // since is the office's newer word, and the repair does not overwrite it.
  if (ownField && issue.originalValue) {
    // Inside this block the name now means the stored cell and hides the time parameter, which is
    // used again further down.
    const SqlValue *now = row.value(*column);
    bool same = false;
    if (!now || now->isNull()) {
      // An empty cell matches a scanned value that was blank.
      same = issue.originalValue->trimmed().isEmpty();
    } else if (now->isText()) {
      same = now->text().trimmed() == issue.originalValue->trimmed();
    } else if (now->isInteger() || now->isReal()) {
      bool ok = false;
      const double scanned = QString(*issue.originalValue).replace(u',', u'.').toDouble(&ok);
      const double stored = now->isInteger() ? double(now->integer()) : now->real();
      // Numbers are compared with a tolerance of half a hundredth, so "50,00" matches a stored
      // 50.0 while 50.01 counts as a change.
      same = ok && std::abs(scanned - stored) < 0.005;
    }
    if (!same)
      throw DataQualityFixRefused(QStringLiteral("Ten wpis zmieniono po sprawdzeniu danych; poprawka nie została "
                                                 "zapisana. Sprawdź dane ponownie."));
  }
  const SqlValue *revision = row.value(QStringLiteral("revision"));
  // The revision goes up by one from what is stored now, 7 to 8; a missing or NULL revision counts
  // as 0 and becomes 1.
  const qint64 next = (revision && revision->isInteger() ? revision->integer() : 0) + 1;
  if (const SqlValue *parish = row.value(QStringLiteral("parish_id")); parish && parish->isText())
    out.parishId = parish->text();

  QString sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET is_synced = 0, updated_at = ?, revision = ?");
  // The arguments follow the order of the question marks: time, revision, then the corrected value
  // if there is one, and the id last.
  std::vector<SqlValue> args{SqlValue(platform::sql::toStoredSeconds(now)), SqlValue(next)};
  // The record is marked as deleted and its row stays in the table.
  if (deletes) {
    sql += QStringLiteral(", is_deleted = 1");
    out.oldValues["is_deleted"] = false;
    out.newValues["is_deleted"] = true;
  }
  // No column is set for a deletion, so one update carries either the mark or a new value.
  if (column) {
    sql += QStringLiteral(", ") + *column + QStringLiteral(" = ?");
    args.push_back(written);
    if (const SqlValue *old = row.value(*column)) cellAsJsonValue(*old, out.oldValues, column->toStdString());
    cellAsJsonValue(written, out.newValues, column->toStdString());
  }
  sql += QStringLiteral(" WHERE id = ?");
  args.emplace_back(issue.targetId);
  c.execute(sql, args);
  out.wrote = true;
  out.deleted = deletes;
  // Read again after the update and on the same connection, so the outbox entry carries the new
  // value and the raised revision.
  if (const auto json = target.rowJson(c, issue.targetId))
    OutboxWriter::enqueueOn(c, outbox, DataQualityService::rowToOutboxPayload(*json, issue.targetId), issue.targetId,
                            table);
  return out;
}

// Writes the fix and its audit entry in the caller's transaction. A refusal thrown in writeFix
// passes through here, and it is the caller who decides whether it ends the transaction.
QCoro::Task<bool> fixInTransaction(std::shared_ptr<data::local::AppDatabase> database,
                                   platform::sql::Transaction &tx, DataQualityIssue issue, QString value) {
  // A plain pointer is enough for the worker, since the database parameter lives in this coroutine
  // until the work is done.
  const auto *outbox = &database->syncOutbox();
  const QDateTime now = platform::system::nowUtc();
  std::function<FixWritten(Connection &)> work = [outbox, issue, value, now](Connection &c) {
    return writeFix(c, *outbox, issue, value, now);
  };
  auto writing = tx.run(work);
  const FixWritten written = co_await writing;
  // The record is gone, so there is nothing to audit.
  if (!written.wrote) co_return false;
  const auto audit = makeAuditLogWriter(database, targetOf(issue.targetType).table);
  auto logging = audit.logAudit(tx, written.deleted ? QStringLiteral("delete") : QStringLiteral("update"),
                                written.parishId, issue.targetId, QString::fromStdString(written.oldValues.dump()),
                                QString::fromStdString(written.newValues.dump()));
  co_await logging;
  co_return true;
}

}  // namespace

// Matches the fixed phrase or a text that contains either verb form in any letter case. A blank
// value counts too, so an empty answer to a duplicate act means deleting it, and writeFix has to
// ask this before it takes the value as an act number.
bool DataQualityService::isDeletionRequest(const QString &value) {
  const QString lower = value.trimmed().toLower();
  return value.trimmed() == QStringLiteral("Usunięcie zduplikowanego aktu") || lower.contains(QStringLiteral("usuń")) ||
         lower.contains(QStringLiteral("usunięcie")) || lower.isEmpty();
}

Json DataQualityService::rowToOutboxPayload(const Json &row, const QString &id) {
  // A map that is not an object is replaced by an empty one, so the payload then holds nothing but
  // the id.
  Json copy = row.is_object() ? row : Json::object();
  copy.erase("rowid");
  copy["id"] = id.toStdString();
  return mapKeysToSnakeCase(copy);
}

// Runs one fix in a transaction of its own. False means the record no longer exists; a refusal
// reaches the caller as an exception.
QCoro::Task<bool> DataQualityService::applyManualFix(DataQualityIssue issue, QString value) const {
  // The body captures this copy instead of the service, so the work does not depend on the service
  // object.
  auto database = database_;
  std::function<QCoro::Task<bool>(platform::sql::Transaction &)> body = [database, issue,
                                                                         value](platform::sql::Transaction &tx) {
    return fixInTransaction(database, tx, issue, value);
  };
  auto running = database->transaction(body);
  const bool wrote = co_await running;
  // The outbox is woken after the transaction has finished, when its entry can be seen, and not at
  // all if nothing was written.
  if (wrote) OutboxWriter::wake();
  co_return wrote;
}

QCoro::Task<bool> DataQualityService::applyFix(DataQualityIssue issue) const {
  // A finding that is not auto-fixable is turned away before the database is touched.
  if (!issue.isAutoFixable) co_return false;
  auto fixing = applyManualFix(issue, issue.currentSuggestion);
  co_return co_await fixing;
}

QCoro::Task<int> DataQualityService::applyAllAutoFixes(QList<DataQualityIssue> issues) const {
  QList<DataQualityIssue> kept;
  // Suspected duplicates and a model's proposals wait for a person's yes.
  for (const auto &issue : issues)
    if (issue.isAutoFixable && !issue.fromAssistant && issue.category != DataQualityIssueCategory::duplicateCandidate)
      kept.append(issue);
  if (kept.isEmpty()) co_return 0;
  auto database = database_;
  // This lambda is itself a coroutine and reads its captures from the closure, so the closure must
  // outlive the run; body stays in scope across the co_await below.
  std::function<QCoro::Task<>(platform::sql::Transaction &)> body = [database,
                                                                     kept](platform::sql::Transaction &tx) -> QCoro::Task<> {
    for (const auto &issue : kept) {
      // A record changed since the scan keeps its change; the others are repaired.
      try {
        // The fixes run one after another in a single transaction, so two of them for one record
        // take its revision from 3 to 4 and then to 5. Swallowing a refusal leaves nothing half
        // done, because writeFix refuses before it writes; any other exception leaves the loop and
        // ends the whole run.
        auto fixing = fixInTransaction(database, tx, issue, issue.currentSuggestion);
        co_await fixing;
      } catch (const DataQualityFixRefused &) {
      }
    }
  };
  auto running = database->transaction(body);
  co_await running;
  OutboxWriter::wake();
  co_return int(kept.size());
}

}  // namespace sarvel
