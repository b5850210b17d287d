/*
 * Writes audit rows for households and reads them back as entities. Two constant tables tie each
 * enum value to its stored text and its Polish display text, and the lookups in both directions
 * scan them. logAction inserts one row, and watchLogsForFamily keeps a query on the same table and
 * maps each delivery through mapToEntity. The database pointer is the only state; the coroutine
 * and the stream take their own copies of it, so both can outlast the service.
 */
#include "features/families/data/services/family_audit_service.h"

#include <QUuid>
#include <array>
#include <stdexcept>

#include "data/local/app_database.h"
#include "data/local/tables/family_audit_logs_table.h"
#include "platform/sql/database.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

struct FamilyAuditActionText {
  AuditAction action;
  // Has to stay ASCII: it is written through fromUtf8 but compared through QLatin1String, and the
  // two agree only there.
  const char *stored;
  const char *label;
};
// The stored texts are what existing rows hold: after a rename the old rows no longer match and
// read back as update. A new AuditAction needs an entry here and a larger array size, otherwise it
// is stored as "update" and has an empty label.
constexpr std::array<FamilyAuditActionText, 7> kFamilyAuditActions{{
    {AuditAction::create, "create", "Utworzenie"},
    {AuditAction::update, "update", "Aktualizacja"},
    {AuditAction::delete_, "delete", "Usunięcie"},
    {AuditAction::view, "view", "Przeglądanie"},
    {AuditAction::export_, "export", "Eksport"},
    {AuditAction::print, "print", "Drukowanie"},
    {AuditAction::restore, "restore", "Przywracanie"},
}};

struct FamilyAuditEntityText {
  AuditEntityType type;
  const char *stored;
  const char *display;
};
// The same rule holds for entity types: a stored text that is renamed makes older rows read back
// as family.
constexpr std::array<FamilyAuditEntityText, 9> kFamilyAuditEntities{{
    {AuditEntityType::family, "family", "Rodzina"},
    {AuditEntityType::familyMember, "family_member", "Członek rodziny"},
    {AuditEntityType::familyCard, "family_card", "Karta rodzinna"},
    {AuditEntityType::familyCardVersion, "family_card_version", "Wersja kartoteki"},
    {AuditEntityType::familyCardPerson, "family_card_person", "Osoba w kartotece"},
    {AuditEntityType::familyCardCouple, "family_card_couple", "Małżeństwo w kartotece"},
    {AuditEntityType::familyCardChild, "family_card_child", "Dziecko w kartotece"},
    {AuditEntityType::familyCardOtherResident, "family_card_other_resident", "inny mieszkaniec w kartotece"},
    {AuditEntityType::familyCardReport, "family_card_report", "Raport kartoteki"},
}};

// Absent and empty text both mean that there is no data. Valid JSON of another kind is refused:
// "[1]" parses, but throws because it is an array.
std::optional<Json> familyAuditData(const std::optional<QString> &text) {
  if (!text || text->isEmpty()) return std::nullopt;
  Json value = json::parse(text->toUtf8());
  if (!value.is_object()) throw std::runtime_error("family audit data is not a JSON object");
  return value;
}

}  // namespace

QString AuditActionExtension::storedText(AuditAction action) {
  for (const auto &a : kFamilyAuditActions)
    if (a.action == action) return QString::fromUtf8(a.stored);
  // Every AuditAction has an entry in the table, so only a value added without one gets here.
  return QStringLiteral("update");
}

QString AuditActionExtension::label(AuditAction action) {
  for (const auto &a : kFamilyAuditActions)
    if (a.action == action) return QString::fromUtf8(a.label);
  return {};
}

// The match is exact and case-sensitive: "delete" gives delete_, while "Delete" falls through to
// update.
AuditAction AuditActionExtension::fromString(const QString &text) {
  for (const auto &a : kFamilyAuditActions)
    if (text == QLatin1String(a.stored)) return a.action;
  return AuditAction::update;
}

// Knows fewer words than fromString: "view" gives update here but view there.
AuditAction AuditActionExtension::fromWord(const QString &word) {
  if (word == QLatin1String("delete")) return AuditAction::delete_;
  if (word == QLatin1String("create")) return AuditAction::create;
  return AuditAction::update;
}

QString AuditEntityTypeExtension::storedText(AuditEntityType type) {
  for (const auto &e : kFamilyAuditEntities)
    if (e.type == type) return QString::fromUtf8(e.stored);
  return QStringLiteral("family");
}

QString AuditEntityTypeExtension::displayText(AuditEntityType type) {
  for (const auto &e : kFamilyAuditEntities)
    if (e.type == type) return QString::fromUtf8(e.display);
  return {};
}

AuditEntityType AuditEntityTypeExtension::fromString(const QString &text) {
  for (const auto &e : kFamilyAuditEntities)
    if (text == QLatin1String(e.stored)) return e.type;
  return AuditEntityType::family;
}

// The row's entity type is "family" whatever entityId refers to. The parameters are taken by value
// because the coroutine frame has to own them past the suspension. A failed insert is not caught
// here and reaches whoever awaits the task.
QCoro::Task<> FamilyAuditService::logAction(AuditAction action, QString description, QString entityId, QString familyId,
                                            QString parishId, std::optional<QString> userId,
                                            std::optional<QString> userName) const {
  // The copy keeps the database alive across the await, even if the service goes away first.
  auto database = database_;
  auto row = data::local::FamilyAuditLogsCompanion::insert(parishId, QStringLiteral("family"), entityId,
                                                          AuditActionExtension::storedText(action),
                                                          platform::system::nowUtc().toUTC());
  // The id is made here and not by the database: a random UUID of 36 characters, without braces.
  row.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  // An absent user still leaves both fields set: the optional holds a blank QString instead of
  // being nullopt.
  row.userId = std::optional<QString>(userId.value_or(QString()));
  row.userName = std::optional<QString>(userName.value_or(QString()));
  row.description = std::optional<QString>(description);
  row.familyId = std::optional<QString>(familyId);
  auto inserting = database->insert(database->familyAuditLogs(), row);
  co_await inserting;
}

// Unknown action or entity texts do not fail, they become update and family. The two data texts
// are stricter: their exception leaves this method, so a caller needs a catch, as the watch below
// has.
FamilyAuditLog FamilyAuditService::mapToEntity(const data::local::FamilyAuditLogRow &row) {
  FamilyAuditLog log;
  log.id = row.id;
  log.parishId = row.parishId;
  log.entityType = AuditEntityTypeExtension::fromString(row.entityType);
  log.entityId = row.entityId;
  log.action = AuditActionExtension::fromString(row.action);
  log.userId = row.userId;
  log.userName = row.userName;
  log.previousData = familyAuditData(row.previousData);
  log.newData = familyAuditData(row.newData);
  log.description = row.description;
  log.timestamp = row.timestamp;
  log.versionId = row.versionId;
  log.familyId = row.familyId;
  return log;
}

platform::state::Stream<std::vector<FamilyAuditLog>> FamilyAuditService::watchLogsForFamily(QString familyId) const {
  auto database = database_;
  using Logs = platform::state::Stream<std::vector<FamilyAuditLog>>;
  // Runs for a listener and starts a query of its own. The captured pointer keeps the database
  // alive for as long as the stream holds this function.
  return Logs([database, familyId](Logs::DataFn onData, Logs::ErrorFn onError) {
    const auto &t = database->familyAuditLogs();
    platform::sql::SelectQuery query;
    query.where = t.familyId().eq(familyId);
    query.orderBy = t.timestamp().desc();
    // Shared with the cancel function returned below, so the watch object lives as long as that
    // function does.
    auto watching = std::make_shared<platform::sql::WatchSubscription>(database->watchSelect(
        t, query,
        [onData, onError](const std::vector<data::local::FamilyAuditLogRow> &rows) {
          std::vector<FamilyAuditLog> out;
          // One row that cannot be mapped fails the whole delivery: the rows mapped so far are
          // dropped and the listener gets the exception in place of a shortened list.
          try {
            out.reserve(rows.size());
            for (const auto &r : rows) out.push_back(mapToEntity(r));
          } catch (...) {
            if (onError) onError(std::current_exception());
            return;
          }
          // Kept outside the try, so that an exception thrown by the listener is not handed back
          // to it as a mapping error.
          onData(out);
        },
        [onError](std::exception_ptr e) {
          if (onError) onError(e);
        }));
    return platform::state::Subscription([watching] { watching->cancel(); });
  });
}

}  // namespace sarvel
