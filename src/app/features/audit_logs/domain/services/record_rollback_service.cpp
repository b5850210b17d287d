/*
 * Puts a record back to the state held in an audit entry and accepts the result only if the record
 * then really holds that state. The entry's JSON is first turned into a plan of column values,
 * from the known key spellings of each kind and then from keys that equal column names. One
 * transaction then checks the record and its parish, writes the plan, compares the stored record
 * with the version, and adds the audit event and the outbox entry. Any exception inside it undoes
 * the whole and becomes a failure result. The outbox is woken only after the transaction has
 * succeeded.
 */
#include "features/audit_logs/domain/services/record_rollback_service.h"

#include <QUuid>
#include <stdexcept>

#include "core/registers/register_audit.h"
#include "core/registers/register_field_roles.h"
#include "core/sync/outbox_backfill.h"
#include "core/sync/outbox_writer.h"
#include "data/local/app_database.h"
#include "features/audit_logs/data/repositories/audit_log_repository_impl.h"
#include "features/audit_logs/domain/utils/audit_field_translator.h"
#include "features/families/data/datasources/family_register.h"
#include "features/intentions/data/datasources/intention_register.h"
#include "features/sacraments/baptisms/data/datasources/baptism_register.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"
#include "features/sacraments/funerals/data/datasources/funeral_register.h"
#include "features/sacraments/marriages/data/datasources/marriage_register.h"
#include "platform/sql/codec.h"
#include "platform/sql/table_info.h"
#include <cmath>
#include <set>
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace sql = platform::sql;

namespace {

// A refusal whose text the user sees as it stands.
class RollbackRefused : public std::runtime_error {
 public:
  // The text passes through std::runtime_error as UTF-8 and text() decodes it the same way, so
  // Polish letters survive the trip.
  explicit RollbackRefused(const QString &message) : std::runtime_error(message.toStdString()) {}
  QString text() const { return QString::fromStdString(what()); }
};

// One assignment of the UPDATE. The key is kept so that differingKeys() can name the version's
// field, which may be spelled differently from the column.
struct ColumnValue {
  QString column;
  sql::SqlValue value;
  // The version's key the value came from.
  std::string key;
};

// What to write, built before the transaction starts. A column should appear once, which
// everyColumn() respects by skipping those already planned.
struct RollbackPlan {
  std::vector<ColumnValue> columns;
  // Keys read into a column another key gave its value.
  std::vector<std::string> alsoRead;
  // Set for the kinds that have an act number, even if the version holds none; the uniqueness
  // check then finds no matching column and does nothing.
  std::optional<QString> actNumberColumn;
};

// Treats a null like a missing key, so a later spelling of the key can still supply the value. The
// pointer leads into the version, which must outlive it.
const Json *present(const Json &version, const char *key) {
  const auto it = version.find(key);
  if (it == version.end() || it->is_null()) return nullptr;
  return &*it;
}


// A string comes out without its JSON quotes; anything else as JSON text, so the number 12 becomes
// "12".
QString plainText(const Json &value) {
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  return QString::fromStdString(value.dump());
}

// The first key with a value wins and the rest are not read. For {"name":"A","family_name":"B"}
// the family plan takes "A" under "name"; "family_name" stays unread, so differingKeys() later
// compares it with the record on its own.
void text(RollbackPlan &plan, const Json &version, const char *column, std::initializer_list<const char *> keys) {
  for (const char *key : keys)
    if (const Json *v = present(version, key)) {
      plan.columns.push_back({QString::fromLatin1(column), plainText(*v), key});
      return;
    }
}

// The first present key decides; a value that does not parse leaves the column as it is.
void dateOf(RollbackPlan &plan, const Json *v, const char *column, const std::string &key) {
  if (!v || !v->is_string()) return;
  const QString raw = QString::fromStdString(v->get<std::string>()).trimmed();
  QDateTime parsed = QDateTime::fromString(raw, Qt::ISODateWithMs);
  if (!parsed.isValid()) {
    const QDate day = QDate::fromString(raw.left(10), Qt::ISODate);
    // A bare day such as "2024-05-01" stands for local midnight. Longer text that fails to parse
    // is not cut down to its first ten characters, so a damaged time never passes as a date.
    if (raw.size() == 10 && day.isValid()) parsed = QDateTime(day, QTime(0, 0), Qt::LocalTime);
  }
  if (parsed.isValid()) plan.columns.push_back({QString::fromLatin1(column), sql::SqlValue(parsed), key});
}

// A kind's act number, person's names and main date, by the roles of its
// described fields: a text under its member's name, its column or its audit
// keys, a date (as before) under its member's name or its audit keys, then
// under the kind's older keys.
template <typename E>
void describedPlan(RollbackPlan &plan, const Json &version, const registers::FieldTable<E> &table,
                   std::vector<const char *> olderActKeys = {}, std::vector<const char *> olderDateKeys = {}) {
  using registers::FieldRole;
  // A kind without a field for some role skips that role, so one routine serves all the register
  // kinds.
  for (FieldRole role : {FieldRole::ActNumber, FieldRole::FirstName, FieldRole::LastName, FieldRole::MainDate}) {
    const registers::FieldInfo<E> *f = registers::fieldWithRole(table, role);
    if (!f) continue;
    std::vector<std::string> keys{f->name};
    // A date is not looked for under its column name here. If the version has it there,
    // everyColumn() picks it up and converts it by the column's type.
    if (role != FieldRole::MainDate) keys.emplace_back(f->column);
    for (const QString &k : f->presentation.auditKeys) keys.push_back(k.toStdString());
    for (const char *k : role == FieldRole::MainDate ? olderDateKeys : role == FieldRole::ActNumber ? olderActKeys
                                                                                                   : std::vector<const char *>{})
      keys.emplace_back(k);
    // Keys are tried from the newest spelling to the oldest; "found" remembers the one that
    // matched, for the later comparison.
    const Json *v = nullptr;
    std::string found;
    for (const std::string &k : keys)
      if ((v = present(version, k.c_str()))) {
        found = k;
        break;
      }
    if (role == FieldRole::ActNumber) plan.actNumberColumn = QString::fromLatin1(f->column);
    // dateOf() accepts a null pointer, so a version without the date needs no check of its own
    // here.
    if (role == FieldRole::MainDate)
      dateOf(plan, v, f->column, found);
    else if (v)
      plan.columns.push_back({QString::fromLatin1(f->column), plainText(*v), found});
  }
}

// Reads the spellings that audit summaries use. A table without a branch gets an empty plan. It
// may throw std::invalid_argument, which rollbackToVersion() catches before anything is written.
RollbackPlan planFor(const QString &table, const Json &v) {
  RollbackPlan plan;
  if (table == QLatin1String("baptisms")) {
    describedPlan(plan, v, BaptismColumnsKind::fields());
  } else if (table == QLatin1String("confirmations")) {
    describedPlan(plan, v, ConfirmationKind::fields(), {"confirmationNumber"}, {"confirmationDate"});
  } else if (table == QLatin1String("marriages")) {
    describedPlan(plan, v, MarriageKind::fields(), {}, {"dateOfMarriage"});
    // The spouses' names can be stored under husband/wife or groom/bride spellings, with the
    // snake-case column name tried last.
    text(plan, v, "husband_first_name", {"husbandFirstName", "groomFirstName", "husband_first_name"});
    text(plan, v, "husband_last_name", {"husbandLastName", "groomLastName", "husband_last_name"});
    text(plan, v, "wife_first_name", {"wifeFirstName", "brideFirstName", "wife_first_name"});
    text(plan, v, "wife_last_name", {"wifeLastName", "brideLastName", "wife_last_name"});
  } else if (table == QLatin1String("funerals")) {
    describedPlan(plan, v, FuneralKind::fields());
  } else if (table == QLatin1String("intentions")) {
    text(plan, v, "description", {"description"});
    text(plan, v, "ordered_by", {"orderedBy", "ordered_by"});
    if (const Json *amount = present(v, "amount")) {
      // Refuses the whole rollback rather than leaving the amount out, since a text such as "50"
      // is not converted.
      if (!amount->is_number())
        throw std::invalid_argument("amount is not a number: " + amount->dump());
      plan.columns.push_back({QStringLiteral("amount"), sql::SqlValue(amount->get<double>()), "amount"});
    }
    const Json *isPaid = present(v, "isPaid");
    const Json *isPaidSnake = present(v, "is_paid");
    if (isPaid || isPaidSnake) {
      // Either spelling can make the intention paid: isPaid false with is_paid true gives paid.
      // The text "true" is accepted for isPaid only.
      const bool paid = (isPaid && isPaid->is_boolean() && isPaid->get<bool>()) ||
                        (isPaidSnake && isPaidSnake->is_boolean() && isPaidSnake->get<bool>()) ||
                        (isPaid && isPaid->is_string() && isPaid->get<std::string>() == "true");
      plan.columns.push_back({QStringLiteral("is_paid"), sql::SqlValue(paid), isPaid ? "isPaid" : "is_paid"});
      // The column is recorded under "isPaid" when both keys are there. Marking "is_paid" as read
      // too keeps differingKeys() from comparing it a second time.
      if (isPaid && isPaidSnake) plan.alsoRead.push_back("is_paid");
    }
    text(plan, v, "notes", {"notes"});
  } else if (table == QLatin1String("families")) {
    text(plan, v, "family_name", {"familyName", "name", "family_name"});
    text(plan, v, "address_street", {"addressStreet", "address", "address_street"});
    text(plan, v, "address_city", {"addressCity", "city", "address_city"});
  }
  return plan;
}

// Lets NULL and non-text values take part in text checks as an empty string.
QString textOrEmpty(const sql::SqlValue &v) { return v.isText() ? v.text() : QString(); }

// A version's value as the column stores it (a null as NULL); none when it
// cannot be that column's value.
std::optional<sql::SqlValue> storedValueOf(const Json &v, const sql::ColumnInfo &column) {
  // An engaged optional holding NULL means "write NULL"; std::nullopt means the value does not
  // fit, and the caller must not confuse the two.
  if (v.is_null()) return sql::SqlValue();
  switch (column.kind) {
    case sql::ColumnKind::DateTime: {
      // An integer is taken as already being in the stored form and passes through unchanged; only
      // text is parsed as a date.
      if (v.is_number_integer()) return sql::SqlValue(v.get<qint64>());
      if (!v.is_string()) return std::nullopt;
      const QString raw = QString::fromStdString(v.get<std::string>()).trimmed();
      QDateTime parsed = QDateTime::fromString(raw, Qt::ISODateWithMs);
      if (!parsed.isValid()) {
        const QDate day = QDate::fromString(raw.left(10), Qt::ISODate);
        if (raw.size() == 10 && day.isValid()) parsed = QDateTime(day, QTime(0, 0), Qt::LocalTime);
      }
      if (!parsed.isValid()) return std::nullopt;
      return sql::SqlValue(parsed);
    }
    case sql::ColumnKind::Boolean:
      if (v.is_boolean()) return sql::SqlValue(v.get<bool>());
      // Flags may arrive as numbers: 0 becomes false, anything else true.
      if (v.is_number_integer()) return sql::SqlValue(v.get<qint64>() != 0);
      return std::nullopt;
    case sql::ColumnKind::Integer:
      if (v.is_number_integer()) return sql::SqlValue(v.get<qint64>());
      if (v.is_boolean()) return sql::SqlValue(v.get<bool>());
      return std::nullopt;
    case sql::ColumnKind::Real:
      if (v.is_number()) return sql::SqlValue(v.get<double>());
      return std::nullopt;
    case sql::ColumnKind::Text:
      // Text columns accept any JSON value: the number 7 is stored as "7".
      return sql::SqlValue(plainText(v));
  }
  return std::nullopt;
}

// Every other column of the record that the version holds under the
// column's own name (a full version, as the registers write it): its value
// is put back too, an empty one included.
void everyColumn(RollbackPlan &plan, const Json &version, const sql::TableInfo &info) {
  // Has to run after planFor(), because columns planned there are skipped; otherwise the UPDATE
  // would assign the same column twice.
  for (const sql::ColumnInfo &column : info.columns()) {
    // Bookkeeping columns are left out both here and in differingKeys(), so an old version's
    // values for them are neither written nor a reason to refuse.
    if (registers::isBookkeepingColumn(column.sqlName)) continue;
    bool planned = false;
    for (const auto &cv : plan.columns) planned = planned || cv.column == column.sqlName;
    if (planned) continue;
    const std::string key = column.sqlName.toStdString();
    // Uses find() rather than present(), since a null here is meaningful: it clears a column that
    // has been filled since.
    const auto it = version.find(key);
    if (it == version.end()) continue;
    const auto value = storedValueOf(*it, column);
    if (!value) throw std::invalid_argument(key + " does not hold a value of its column: " + it->dump());
    // A NOT NULL column cannot take the null, so it is left as stored and the decision falls to
    // differingKeys(). If the record holds "" there, the two count as equal and the rollback goes
    // on; if it holds "x", the rollback is refused.
    if (value->isNull() && !column.nullable) continue;
    plan.columns.push_back({column.sqlName, *value, key});
  }
}

// Whether two values of a version are the same: empty ones alike (null,
// "" and the text "null" some summaries write), numbers by value, flags as
// 0 and 1, date-times by the moment (to the second, as they are stored).
bool sameVersionValue(const Json &a, const Json &b) {
  const auto blank = [](const Json &v) {
    return v.is_null() || (v.is_string() && (v.get<std::string>().empty() || v.get<std::string>() == "null"));
  };
  // Once either side is blank the answer is settled: null equals "", but null does not equal 0 or
  // false.
  if (blank(a) || blank(b)) return blank(a) && blank(b);
  const auto number = [](const Json &v) -> std::optional<double> {
    if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
    if (v.is_number()) return v.get<double>();
    return std::nullopt;
  };
  // Both sides must be numbers or flags: true equals 1, and 0.1 + 0.2 equals 0.3 within the
  // tolerance. The text "12" against the number 12 falls through to the text comparison below,
  // where both read "12".
  if (const auto x = number(a), y = number(b); x && y) return std::fabs(*x - *y) < 1e-9;
  const QString ta = plainText(a), tb = plainText(b);
  if (ta == tb) return true;
  const auto moment = [](const QString &t) {
    QDateTime d = QDateTime::fromString(t.trimmed(), Qt::ISODateWithMs);
    if (!d.isValid() && t.trimmed().size() == 10) d = QDateTime(QDate::fromString(t.trimmed(), Qt::ISODate), QTime(0, 0));
    return d;
  };
  // Moments are compared, not spellings: "2024-05-01T10:00:00Z" equals
  // "2024-05-01T12:00:00+02:00". Milliseconds are ignored, so 10:00:00.200 equals 10:00:00.900.
  const QDateTime da = moment(ta), db = moment(tb);
  return da.isValid() && db.isValid() && da.toSecsSinceEpoch() == db.toSecsSinceEpoch();
}

// The stored record's version as the register writes it (its summary, then
// every column), read on the worker.
template <typename Traits>
std::optional<Json> storedVersionOf(sql::Connection &c, const QString &id) {
  using Table = typename Traits::Table;
  const sql::TableInfo &info = Table::schema();
  // Reads the row on the connection it is given, so within the transaction it sees the UPDATE that
  // has just been made.
  auto rows = Table::mapAll(c.select(QStringLiteral("SELECT * FROM ") + info.sqlName() + QStringLiteral(" WHERE id = ?"),
                                     {sql::SqlValue(id)}),
                            info);
  if (rows.empty()) return std::nullopt;
  const auto &row = rows.front();
  QString summary = Traits::auditValues(row);
  // An empty summary is replaced by an empty object so that recordVersion() is still handed JSON
  // object text.
  if (summary.isEmpty()) summary = QStringLiteral("{}");
  return json::tryParse(registers::recordVersion(summary, Traits::columns(Traits::fromRow(row)), info).toUtf8());
}

// Joins a table's schema with the function that rebuilds its version, hiding the register's type.
// Both pointers are null for a table without a register, and users must check them.
struct RollbackKind {
  const sql::TableInfo *info = nullptr;
  std::optional<Json> (*stored)(sql::Connection &, const QString &) = nullptr;
};

template <typename Traits>
RollbackKind rollbackKind() {
  return RollbackKind{&Traits::Table::schema(), &storedVersionOf<Traits>};
}

// Keep this in step with supportedTables(). A table listed there but missing here gets no
// everyColumn() pass, and each key its plan did not read is reported as differing.
RollbackKind rollbackKindOf(const QString &table) {
  if (table == QLatin1String("baptisms")) return rollbackKind<BaptismRegister>();
  if (table == QLatin1String("confirmations")) return rollbackKind<ConfirmationRegister>();
  if (table == QLatin1String("marriages")) return rollbackKind<MarriageRegister>();
  if (table == QLatin1String("funerals")) return rollbackKind<FuneralRegister>();
  if (table == QLatin1String("intentions")) return rollbackKind<IntentionRegister>();
  if (table == QLatin1String("families")) return rollbackKind<FamilyRegister>();
  return {};
}

// The keys of the version the stored record does not hold as the version
// does: every value written is read back, and every other key of the
// version is compared with the record's own version.
QStringList differingKeys(sql::Connection &c, const QString &table, const QString &recordId, const Json &version,
                          const RollbackPlan &plan, const RollbackKind &kind) {
  QStringList differing;
  // Keys in this set are already accounted for. The set starts with the second spellings and gains
  // the key of each column read back below.
  std::set<std::string> consumed(plan.alsoRead.begin(), plan.alsoRead.end());
  if (!plan.columns.empty()) {
    QStringList names;
    for (const auto &cv : plan.columns) names << cv.column;
    // The columns are selected in plan order, so result index i belongs to plan.columns[i]. The
    // table name is joined into the text because SQL cannot bind an identifier.
    const auto stored = c.select(QStringLiteral("SELECT ") + names.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                                     table + QStringLiteral(" WHERE id = ?"),
                                 {sql::SqlValue(recordId)});
    for (std::size_t i = 0; i < plan.columns.size(); ++i) {
      const auto &cv = plan.columns[i];
      // The key counts as consumed even when the read-back differs; it is then reported by the
      // next line instead of being compared again.
      consumed.insert(cv.key);
      if (stored.empty() || !(stored.row(0).at(int(i)) == cv.value)) differing << QString::fromStdString(cv.key);
    }
  }
  // Without a rebuilt record, every remaining key that is not bookkeeping is reported, so missing
  // knowledge leads to a refusal and not to a silent success.
  const std::optional<Json> record = kind.stored ? kind.stored(c, recordId) : std::nullopt;
  for (auto it = version.begin(); it != version.end(); ++it) {
    if (consumed.count(it.key()) || registers::isBookkeepingColumn(QString::fromStdString(it.key()))) continue;
    // The default iterator only fills the gap when there is no record; the test below checks the
    // record first and then never looks at it.
    const auto held = record ? record->find(it.key()) : Json::const_iterator();
    if (!record || held == record->end() || !sameVersionValue(*it, *held)) differing << QString::fromStdString(it.key());
  }
  differing.removeDuplicates();
  return differing;
}

}  // namespace

RecordRollbackService::RecordRollbackService(std::shared_ptr<data::local::AppDatabase> database,
                                             std::shared_ptr<AuditLogRepository> auditRepository, AccessReader access)
    : database_(std::move(database)),
      audit_(std::move(auditRepository)),
      access_(std::move(access)) {}

// Also limits which names reach the SQL: rollbackToVersion() joins the table name into its
// statements, and only names on this list get that far. The names are in lower case because the
// entry's table is lowered before the check.
const QStringList &RecordRollbackService::supportedTables() {
  static const QStringList tables = {QStringLiteral("baptisms"), QStringLiteral("confirmations"),
                                     QStringLiteral("marriages"), QStringLiteral("funerals"),
                                     QStringLiteral("intentions"), QStringLiteral("families")};
  return tables;
}

QCoro::Task<std::vector<AuditLogEntry>> RecordRollbackService::getHistory(QString tableName, QString recordId) const {
  // Returns the ten newest events of the record.
  return audit_->getRecordHistory(tableName, recordId, 10);
}

// Checks what can be checked without the database first, then builds the plan, then runs the
// transaction. Each way out is a Result: failures carry text for the user and success carries
// Unit.
QCoro::Task<Result<Unit>> RecordRollbackService::rollbackToVersion(AuditLogEntry entry) const {
  const std::optional<Json> version = entry.restorableVersion();
  // An empty object would change no field yet still bump the revision and log an event, so it is
  // refused like a missing version.
  if (!version || version->empty())
    co_return DatabaseFailure(QCoreApplication::translate("RecordRollbackService", "Brak zachowanych danych historycznych dla tej wersji."));
  if (!entry.recordId || entry.recordId->isEmpty())
    co_return DatabaseFailure(QCoreApplication::translate("RecordRollbackService", "Brak identyfikatora rekordu."));
  const QString recordId = *entry.recordId;
  const QString table = entry.affectedTable.toLower();
  if (!supportedTables().contains(table))
    co_return DatabaseFailure(QCoreApplication::translate("RecordRollbackService", "Przywracanie wersji dla tabeli \"%1\" nie jest wspierane.")
                                  .arg(table));

  // Access is read once. The parish id is copied from it, so a switch of parish while the
  // transaction runs does not change which records are accepted.
  const RollbackAccess access = access_ ? access_() : RollbackAccess{};
  if (!access.currentParishId || access.currentParishId->isEmpty())
    co_return DatabaseFailure(QCoreApplication::translate("RecordRollbackService", "Nie wybrano bieżącej parafii."));
  if (!access.canWrite) co_return DatabaseFailure(QCoreApplication::translate("RecordRollbackService", "Brak uprawnień do zmiany rekordów tej parafii."));
  const QString parishId = *access.currentParishId;

  // One moment serves updated_at, the event's created_at and rolled_back_at, so the three agree.
  const QDateTime now = platform::system::nowUtc();
  const RollbackKind kind = rollbackKindOf(table);
  RollbackPlan plan;
  try {
    // Planning happens before the transaction, so a value that cannot be converted ends the
    // rollback without opening one.
    plan = planFor(table, *version);
    if (kind.info) everyColumn(plan, *version, *kind.info);
  } catch (const std::exception &e) {
    co_return DatabaseFailure(QCoreApplication::translate("RecordRollbackService", "Błąd przywracania wersji: %1").arg(QString::fromUtf8(e.what())));
  }

  // The user, the event id and both JSON texts are prepared here and copied into the closure,
  // which then needs neither the session nor the entry.
  const AuditSessionUser user = AuditLogRepositoryImpl::customEventUser();
  Json metadata = Json::object();
  metadata["rolled_back_from_audit_id"] = entry.id.toStdString();
  metadata["rolled_back_at"] = now.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString();
  const QString eventId = QUuid::createUuid().toString(QUuid::WithoutBraces);
  const QString newValuesText = json::dump(*version);
  const QString metadataText = json::dump(metadata);
  // The closure copies this pointer, not the table it leads to, so the database must outlive the
  // transaction.
  const auto *outboxTable = &database_->syncOutbox();

  // Read, checks, update, event and outbox entry commit together or not at all.
  std::function<void(sql::Connection &)> work = [=](sql::Connection &c) {
    // There is no condition on is_deleted: a record marked as deleted is found too and can be
    // brought back.
    const auto current =
        c.select(QStringLiteral("SELECT parish_id, is_deleted FROM ") + table + QStringLiteral(" WHERE id = ?"),
                 {sql::SqlValue(recordId)});
    if (current.empty()) throw RollbackRefused(QCoreApplication::translate("RecordRollbackService", "Rekord nie istnieje w lokalnej bazie danych."));
    // A NULL parish reads as empty text, which never equals the current parish because that was
    // checked to be non-empty.
    if (textOrEmpty(current.row(0).at(0)) != parishId)
      throw RollbackRefused(QCoreApplication::translate("RecordRollbackService", "Rekord należy do innej parafii niż bieżąca."));
    const bool wasDeleted = current.row(0).at(1).isInteger() && current.row(0).at(1).integer() != 0;

    if (plan.actNumberColumn) {
      for (const auto &cv : plan.columns) {
        // Blank act numbers are exempt, so several records may go without one.
        if (cv.column != *plan.actNumberColumn || textOrEmpty(cv.value).trimmed().isEmpty()) continue;
        // The number may have been given to another record since this version was written. If
        // record A once had 12/2020 and record B holds it now, restoring A is refused. The id
        // condition keeps A from clashing with itself, and deleted records do not hold on to their
        // numbers.
        const auto clash = c.select(QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" WHERE parish_id = ? AND ") +
                                        cv.column + QStringLiteral(" = ? AND is_deleted = 0 AND id <> ? LIMIT 1"),
                                    {sql::SqlValue(parishId), cv.value, sql::SqlValue(recordId)});
        if (!clash.empty())
          throw RollbackRefused(QCoreApplication::translate("RecordRollbackService", "Numer aktu %1 jest już używany przez inny wpis tej parafii.")
                                    .arg(textOrEmpty(cv.value)));
      }
    }

    // The "?" marks in sets and the values in args must stay in the same order: plan columns
    // first, then updated_at, and the record id last for the WHERE.
    QStringList sets;
    std::vector<sql::SqlValue> args;
    for (const auto &cv : plan.columns) {
      sets << cv.column + QStringLiteral(" = ?");
      args.push_back(cv.value);
    }
    // Marks the row as not yet synchronised, brings it back if it was deleted and raises the
    // revision from its stored value. This part is written even when the plan has no columns.
    sets << QStringLiteral("is_synced = 0") << QStringLiteral("is_deleted = 0") << QStringLiteral("updated_at = ?")
         << QStringLiteral("revision = revision + 1");
    args.emplace_back(now);
    // Has no placeholder, so adding it after updated_at does not shift the arguments.
    if (wasDeleted) sets << QStringLiteral("deleted_at = NULL");
    args.emplace_back(recordId);
    c.execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) +
                  QStringLiteral(" WHERE id = ?"),
              args);

    // Restored means the record now holds the version: else nothing of it stays.
    const QStringList differing = differingKeys(c, table, recordId, *version, plan, kind);
    if (!differing.isEmpty()) {
      QStringList labels;
      for (const QString &key : differing) labels << AuditFieldTranslator::translate(key);
      // Different keys can share one label, for instance two spellings of the same field, so the
      // duplicates are removed after translation.
      labels.removeDuplicates();
      throw RollbackRefused(QCoreApplication::translate("RecordRollbackService",
                                                        "Nie przywrócono tej wersji: rekord nie może przyjąć jej "
                                                        "wartości w polach: %1. Rekord pozostał bez zmian.")
                                .arg(labels.join(QStringLiteral(", "))));
    }

    // The restored version goes into new_values and old_values stays NULL. Rolling back to this
    // event later therefore restores the same version again, through the fallback in
    // restorableVersion().
    c.execute(QStringLiteral("INSERT INTO audit_logs (id, parish_id, user_id, user_email, action, affected_table, "
                             "record_id, old_values, new_values, metadata, created_at) "
                             "VALUES (?, ?, ?, ?, 'rollback', ?, ?, NULL, ?, ?, ?)"),
              {sql::SqlValue(eventId), sql::SqlValue(parishId), sql::SqlValue(user.id),
               user.email ? sql::SqlValue(*user.email) : sql::SqlValue(nullptr), sql::SqlValue(table),
               sql::SqlValue(recordId), sql::SqlValue(newValuesText), sql::SqlValue(metadataText),
               sql::SqlValue(now)});

    // The row as stored now goes up, not the audit's few keys; in the
    // registers' snake-case keys.
    auto payload = storedRowPayload(c, table, recordId);
    if (!payload) throw RollbackRefused(QCoreApplication::translate("RecordRollbackService", "Rekord nie istnieje w lokalnej bazie danych."));
    // Queued on the transaction's own connection, so no upload is queued for a rollback that was
    // undone.
    OutboxWriter::enqueueOn(c, *outboxTable, mapKeysToSnakeCase(*payload), recordId, table, QStringLiteral("update"));
  };
  // Holds its own copy of the work, so it does not depend on the local variable.
  std::function<QCoro::Task<>(sql::Transaction &)> body = [work](sql::Transaction &tx) { return tx.runVoid(work); };
  try {
    auto writing = database_->transaction(body);
    co_await writing;
  } catch (const RollbackRefused &refused) {
    co_return DatabaseFailure(refused.text());
  } catch (const std::exception &e) {
    co_return DatabaseFailure(QCoreApplication::translate("RecordRollbackService", "Błąd przywracania wersji: %1").arg(QString::fromUtf8(e.what())));
  } catch (...) {
    co_return DatabaseFailure(QCoreApplication::translate("RecordRollbackService", "Błąd przywracania wersji: nieznany błąd"));
  }
  // Reached only after the transaction has been awaited without an exception, so the new outbox
  // entry is already stored when the writer is woken.
  OutboxWriter::wake();
  co_return Unit{};
}

}  // namespace sarvel
