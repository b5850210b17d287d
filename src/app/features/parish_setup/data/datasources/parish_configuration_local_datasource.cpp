/*
 * Reads and writes the parish configuration in the local database and queues each write for the
 * server. One configuration object takes three forms here: the table row on reading, the companion
 * on local writes and the JSON payload for the outbox, so a new field has to be considered in each
 * mapping. Reading hides its errors, logging them and returning none, while saving turns them into
 * an AppError. The logo and signature getters are built on the general read and follow its choice
 * of record.
 */
#include "features/parish_setup/data/datasources/parish_configuration_local_datasource.h"

#include "core/error/exceptions.h"
#include "core/providers/supabase_provider.h"
#include "core/utils/iso8601_text.h"
#include "features/parish_setup/data/datasources/parish_configuration_columns.h"
#include "data/local/app_database.h"
#include "data/local/tables/parish_configurations_table.h"
#include "platform/backend/supabase_client.h"
#include "platform/sql/database.h"
#include "platform/system/log.h"

namespace sarvel {

namespace local = data::local;
namespace sql = platform::sql;

namespace {

const QString kConfigurationsTable = QStringLiteral("parish_configurations");
const QString kPolska = QStringLiteral("Polska");

ParishConfiguration::Modules modulesFrom(const local::ModulesEnabledMap &stored) {
  ParishConfiguration::Modules out;
  for (const auto &[key, enabled] : stored) out.insert(key, enabled);
  return out;
}

local::ModulesEnabledMap modulesFor(const ParishConfiguration::Modules &modules) {
  local::ModulesEnabledMap out;
  for (auto it = modules.cbegin(); it != modules.cend(); ++it) out.emplace_back(it.key(), it.value());
  return out;
}

// Tells an image embedded in the text, such as "data:image/png;base64,...", from a reference to
// one stored elsewhere. The prefix is matched in lower case only, and a missing reference gives
// false.
bool isDataUrl(const std::optional<QString> &reference) {
  return reference && reference->startsWith(QLatin1String("data:"));
}

}  // namespace

ParishConfigurationLocalDataSourceImpl::ParishConfigurationLocalDataSourceImpl(
    std::shared_ptr<local::AppDatabase> database, std::shared_ptr<platform::backend::SupabaseClient> client)
    : database_(database), client_(std::move(client)), outbox_(database) {}

// Uses the client given to the constructor, else the process-wide one, looked up on each call so
// that a client set up later is found. A user with an empty id counts as not signed in.
std::optional<QString> ParishConfigurationLocalDataSourceImpl::signedInUserId() const {
  const auto client = client_ ? client_ : currentSupabaseClient();
  if (!client) return std::nullopt;
  const auto user = client->auth().currentUser();
  if (!user || user->id.isEmpty()) return std::nullopt;
  return user->id;
}

ParishConfiguration ParishConfigurationLocalDataSourceImpl::fromRow(const local::ParishConfigurationRow &row) {
  // A row without a stored module map stays without one, which is not the same as an empty map;
  // toCompanion keeps the same distinction when writing.
  std::optional<ParishConfiguration::Modules> modules;
  if (row.modulesEnabledJson) modules = modulesFrom(*row.modulesEnabledJson);
  // Designated initializers must follow the order in which the fields are declared, so a new field
  // goes in at its declared place, not simply at the end.
  return ParishConfiguration({.id = row.id,
                              .userId = row.userId,
                              .name = row.name,
                              .shortName = row.shortName,
                              .parishCode = row.parishCode,
                              .diocese = row.diocese,
                              .deanery = row.deanery,
                              .addressStreet = row.addressStreet,
                              .addressCity = row.addressCity,
                              .addressPostalCode = row.addressPostalCode,
                              .addressCountry = row.addressCountry,
                              .phoneNumber = row.phoneNumber,
                              .email = row.email,
                              .website = row.website,
                              .accountNumber = row.accountNumber,
                              .pdfStylePreference = row.pdfStylePreference,
                              .modulesEnabled = modules,
                              .logoPath = row.logoPath,
                              .signaturePath = row.signaturePath,
                              .createdAt = row.createdAt,
                              .updatedAt = row.updatedAt,
                              .isSynced = row.isSynced,
                              .isDeleted = row.isDeleted});
}

local::ParishConfigurationsCompanion ParishConfigurationLocalDataSourceImpl::toCompanion(
    const ParishConfiguration &c) {
  local::ParishConfigurationsCompanion row;
  row.id = c.id();
  row.userId = c.userId();
  row.name = c.name();
  row.shortName = c.shortName();
  row.parishCode = c.parishCode();
  row.diocese = c.diocese();
  row.deanery = c.deanery();
  row.addressStreet = c.addressStreet();
  row.addressCity = c.addressCity();
  row.addressPostalCode = c.addressPostalCode();
  // A configuration without a country is stored as "Polska", so reading it back gives that value
  // and not none.
  row.addressCountry = c.addressCountry().value_or(kPolska);
  row.phoneNumber = c.phoneNumber();
  row.email = c.email();
  row.website = c.website();
  row.accountNumber = c.accountNumber();
  row.pdfStylePreference = c.pdfStylePreference();
  // Both branches are spelled as optionals so that a missing map is written explicitly as no
  // value.
  row.modulesEnabledJson = c.modulesEnabled() ? std::optional(modulesFor(*c.modulesEnabled()))
                                              : std::optional<local::ModulesEnabledMap>();
  row.logoPath = c.logoPath();
  row.signaturePath = c.signaturePath();
  // The media type belongs to a stored image; without one it goes.
  if (!c.logoPath()) row.logoMime = std::optional<QString>();
  // As with the logo above, the media type is only ever cleared here; while an image reference
  // exists this mapping does not set the field.
  if (!c.signaturePath()) row.signatureMime = std::optional<QString>();
  row.createdAt = c.createdAt();
  // getParishConfiguration sorts by this column to find the latest record, so the time is brought
  // to UTC before it is stored.
  row.updatedAt = c.updatedAt().toUTC();
  row.isSynced = c.isSynced();
  row.isDeleted = c.isDeleted();
  return row;
}

// Starts from the columns shared with other users of the mapping and adds those special to the
// outbox. The image, media type, time and deletion keys are always present, with JSON null where
// there is no value.
Json ParishConfigurationLocalDataSourceImpl::outboxPayload(const ParishConfiguration &c) {
  Json p = parishConfigurationSharedColumns(c);
  // Only an embedded image travels as data. A logo reference starting with "data:" is copied whole
  // into logo_data, while a path or a missing logo puts null there; the signature follows the same
  // rule.
  p["logo_data"] = isDataUrl(c.logoPath()) ? Json(*c.logoPath()) : Json();
  p["signature_data"] = isDataUrl(c.signaturePath()) ? Json(*c.signaturePath()) : Json();
  p["logo_mime"] = Json();
  p["signature_mime"] = Json();
  // In UTC: a text without offset would be read in the server's zone.
  p["created_at"] = toIso8601Text(c.createdAt().toUTC());
  // An update made at 12:00 in a zone two hours ahead of UTC is therefore sent as 10:00 UTC.
  p["updated_at"] = toIso8601Text(c.updatedAt().toUTC());
  p["is_deleted"] = c.isDeleted();
  return p;
}

QCoro::Task<std::optional<ParishConfiguration>> ParishConfigurationLocalDataSourceImpl::getParishConfiguration(
    std::optional<QString> parishId) {
  // The coroutine keeps its own reference to the database, which stays valid across the co_await
  // even if this data source is destroyed meanwhile.
  auto database = database_;
  try {
    // Inside the try block, so a failure while asking for the user also ends as a logged error and
    // none.
    const std::optional<QString> userId = signedInUserId();
    const auto &table = database->parishConfigurations();
    sql::SelectQuery query;
    // Records marked as deleted are left out in both cases below, even when asked for by id.
    query.where = table.isDeleted().eq(false);
    // A given id decides alone: the user is not part of the filter, so a configuration saved under
    // another user is found too.
    if (parishId && !parishId->isEmpty()) {
      query.where = query.where && table.id().eq(*parishId);
    } else {
      // With nobody signed in the user filter is dropped, and the most recently updated record of
      // any user is returned. The descending order is what makes selectOne pick the latest.
      if (userId) query.where = query.where && table.userId().eq(*userId);
      query.orderBy = table.updatedAt().desc();
    }
    auto reading = database->selectOne(table, std::move(query));
    const auto row = co_await reading;
    if (!row) co_return std::nullopt;
    co_return fromRow(*row);
  } catch (...) {
    // The text goes in as it is, like the stack: the line is for people.
    platform::system::printLine(
        QStringLiteral("{\"parish_config\":\"read_error\",\"message\":\"") + describeError(std::current_exception()) +
        QStringLiteral("\",\"stack\":\"ParishConfigurationLocalDataSourceImpl.getParishConfiguration\"}"));
    co_return std::nullopt;
  }
}

// Stores the whole record, inserting it or updating the one already there, and then queues the
// same configuration for sync. The caller gets one AppError whichever of the two steps failed,
// with the cause appended to the text.
QCoro::Task<> ParishConfigurationLocalDataSourceImpl::saveParishConfiguration(ParishConfiguration configuration) {
  auto database = database_;
  // Copied like the database pointer, so that the queuing after the first co_await does not depend
  // on this object still existing.
  const OutboxWriter outbox = outbox_;
  std::exception_ptr failure;
  try {
    auto writing = database->insertOnConflictUpdate(database->parishConfigurations(), toCompanion(configuration));
    co_await writing;
    // The outbox entry comes after the table write, so a write that failed leaves nothing queued.
    // The configuration's id goes along as the record's key.
    auto queuing = outbox.enqueueOutbox(outboxPayload(configuration), configuration.id(), kConfigurationsTable);
    co_await queuing;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure)
    throw AppError(QStringLiteral("Błąd zapisu konfiguracji do bazy danych: ") + describeError(failure));
}

QCoro::Task<std::optional<QString>> ParishConfigurationLocalDataSourceImpl::getLogoPath() {
  auto reading = imageReference(&ParishConfiguration::logoPath, QStringLiteral("logo_read_error"));
  co_return co_await reading;
}

QCoro::Task<std::optional<QString>> ParishConfigurationLocalDataSourceImpl::getSignaturePath() {
  auto reading = imageReference(&ParishConfiguration::signaturePath, QStringLiteral("signature_read_error"));
  co_return co_await reading;
}

// The accessor to call comes in as a member pointer, which lets the logo and the signature share
// one path. None can mean that no configuration was found, that it has no such image, or that
// reading failed; callers cannot tell these apart.
QCoro::Task<std::optional<QString>> ParishConfigurationLocalDataSourceImpl::imageReference(
    const std::optional<QString> &(ParishConfiguration::*field)() const, QString errorKind) {
  try {
    // Called without an id, so the record is the signed-in user's latest one, not necessarily that
    // of a parish chosen elsewhere.
    auto reading = getParishConfiguration();
    const auto configuration = co_await reading;
    if (!configuration) co_return std::nullopt;
    // The accessor returns a reference into the local configuration; co_return copies the value
    // into the result before that object goes away.
    co_return ((*configuration).*field)();
  } catch (...) {
    platform::system::printLine(QStringLiteral("{\"parish_config\":\"") + errorKind + QStringLiteral("\",\"message\":") +
                                describeError(std::current_exception()) + QLatin1Char('}'));
    co_return std::nullopt;
  }
}

}  // namespace sarvel
