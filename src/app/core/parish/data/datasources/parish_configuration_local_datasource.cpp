/*
 * Stores parish configurations in the local database and queues each written record in the outbox.
 * Saves go through saveLocked under one write lock per database, which lets saveAndReadBack,
 * saveSyncedUnlessChanged and storeImage combine a read and a write without another such save in
 * between. Reads skip deleted records and report an error as "no record". ensureConfigExists
 * supplies a record when there is none locally, from the back end, from the caller's draft or
 * newly made, and the image methods build on it. Methods that take the lock themselves must not be
 * called by code that already holds it.
 */
#include "core/parish/data/datasources/parish_configuration_local_datasource.h"

#include "core/error/exceptions.h"
#include "core/providers/supabase_provider.h"
#include "core/utils/iso8601_text.h"
#include "core/parish/domain/utils/parish_utils.h"
#include "platform/system/time_source.h"
#include "core/parish/data/datasources/parish_configuration_columns.h"
#include "data/local/app_database.h"
#include "data/local/tables/parish_configurations_table.h"
#include "platform/backend/supabase_client.h"
#include "platform/sql/database.h"
#include "platform/system/async_mutex.h"
#include "platform/system/log.h"

#include <QHash>

namespace sarvel {

namespace local = data::local;
namespace sql = platform::sql;

namespace {

const QString kConfigurationsTable = QStringLiteral("parish_configurations");
const QString kPolska = QStringLiteral("Polska");

// The table keeps the modules as a sequence of key and flag pairs, the entity as a map; this
// function and modulesFor convert between the two.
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

// Tells an image embedded in the reference itself from a plain path. A missing reference counts as
// not embedded, and the prefix must be in lower case.
bool isDataUrl(const std::optional<QString> &reference) {
  return reference && reference->startsWith(QLatin1String("data:"));
}

// One write lock per open database, alive while a data source over it is.
std::shared_ptr<platform::system::AsyncMutex> pcLocalWriteLockOf(const local::AppDatabase *database) {
  // The map holds weak pointers, so it does not keep a mutex alive. Two data sources over one
  // database get the same mutex; after the last holder is gone the entry is expired, and the next
  // caller, even for a new database at the same address, gets a fresh one.
  static QHash<const local::AppDatabase *, std::weak_ptr<platform::system::AsyncMutex>> locks;
  auto &slot = locks[database];
  auto lock = slot.lock();
  if (!lock) {
    lock = std::make_shared<platform::system::AsyncMutex>();
    slot = lock;
  }
  return lock;
}

}  // namespace

// The database pointer is copied rather than moved, because the outbox and the lock lookup need it
// as well.
ParishConfigurationLocalDataSourceImpl::ParishConfigurationLocalDataSourceImpl(
    std::shared_ptr<local::AppDatabase> database, std::shared_ptr<platform::backend::SupabaseClient> client)
    : database_(database), client_(std::move(client)), outbox_(database), writes_(pcLocalWriteLockOf(database.get())) {}

// A client given to the constructor goes before the application's current one. No client, no user
// and a user with an empty id all give nullopt, so callers see a single "not signed in" case.
std::optional<QString> ParishConfigurationLocalDataSourceImpl::signedInUserId() const {
  const auto client = client_ ? client_ : currentSupabaseClient();
  if (!client) return std::nullopt;
  const auto user = client->auth().currentUser();
  if (!user || user->id.isEmpty()) return std::nullopt;
  return user->id;
}

ParishConfiguration ParishConfigurationLocalDataSourceImpl::fromRow(const local::ParishConfigurationRow &row) {
  // Stays empty when the column is null, so "no modules recorded" remains distinct from a recorded
  // but empty map.
  std::optional<ParishConfiguration::Modules> modules;
  if (row.modulesEnabledJson) modules = modulesFrom(*row.modulesEnabledJson);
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

// Fills the row for an insert or update. The two media type columns are touched only when their
// image is missing; for a present image they stay unset here, and storeImage writes them with its
// own statement afterwards.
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
  // The local row gets a country even when the entity has none.
  row.addressCountry = c.addressCountry().value_or(kPolska);
  row.phoneNumber = c.phoneNumber();
  row.email = c.email();
  row.website = c.website();
  row.accountNumber = c.accountNumber();
  row.pdfStylePreference = c.pdfStylePreference();
  row.modulesEnabledJson = c.modulesEnabled() ? std::optional(modulesFor(*c.modulesEnabled()))
                                              : std::optional<local::ModulesEnabledMap>();
  row.logoPath = c.logoPath();
  row.signaturePath = c.signaturePath();
  // The media type belongs to a stored image; without one it goes.
  if (!c.logoPath()) row.logoMime = std::optional<QString>();
  if (!c.signaturePath()) row.signatureMime = std::optional<QString>();
  row.createdAt = c.createdAt();
  row.updatedAt = c.updatedAt().toUTC();
  row.isSynced = c.isSynced();
  row.isDeleted = c.isDeleted();
  return row;
}

Json ParishConfigurationLocalDataSourceImpl::outboxPayload(const ParishConfiguration &c) {
  Json p = parishConfigurationSharedColumns(c);
  // An embedded image travels in the data column as well as in the path column. A logo of
  // "data:image/png;base64,AAAA" fills both logo_path and logo_data, while "images/logo.png" fills
  // logo_path and leaves logo_data null.
  p["logo_data"] = isDataUrl(c.logoPath()) ? Json(*c.logoPath()) : Json();
  p["signature_data"] = isDataUrl(c.signaturePath()) ? Json(*c.signaturePath()) : Json();
  p["logo_mime"] = Json();
  p["signature_mime"] = Json();
  // In UTC: a text without offset would be read in the server's zone.
  p["created_at"] = toIso8601Text(c.createdAt().toUTC());
  p["updated_at"] = toIso8601Text(c.updatedAt().toUTC());
  p["is_deleted"] = c.isDeleted();
  return p;
}

// Looks a record up in one of two ways. With a non-empty id that id alone decides, whoever owns
// the record; without one the most recently updated record is taken, limited to the signed-in user
// if there is one. An empty id counts as no id.
QCoro::Task<std::optional<ParishConfiguration>> ParishConfigurationLocalDataSourceImpl::getParishConfiguration(
    std::optional<QString> parishId) {
  // The local copy holds the database for as long as the read is suspended.
  auto database = database_;
  try {
    const std::optional<QString> userId = signedInUserId();
    const auto &table = database->parishConfigurations();
    sql::SelectQuery query;
    // Applies to both ways of looking up, so a record marked as deleted is not found even by its
    // own id.
    query.where = table.isDeleted().eq(false);
    if (parishId && !parishId->isEmpty()) {
      query.where = query.where && table.id().eq(*parishId);
    } else {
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
    // To the caller a failed read looks the same as a missing record; only the printed line tells
    // them apart.
    co_return std::nullopt;
  }
}

QCoro::Task<> ParishConfigurationLocalDataSourceImpl::saveParishConfiguration(ParishConfiguration configuration) {
  // Declared before the lock, so it is destroyed after it: the mutex still exists when the lock is
  // released at the end of the coroutine.
  const auto writes = writes_;
  auto lock = co_await writes->lock();
  auto saving = saveLocked(std::move(configuration));
  co_await saving;
}

QCoro::Task<std::optional<ParishConfiguration>> ParishConfigurationLocalDataSourceImpl::saveAndReadBack(
    ParishConfiguration configuration) {
  const auto writes = writes_;
  auto lock = co_await writes->lock();
  // The id is copied out before the configuration is moved into the save; the read below still
  // needs it.
  const QString id = configuration.id();
  auto saving = saveLocked(std::move(configuration));
  co_await saving;
  // Reads while the lock is still held, so the result is not that of another save made under this
  // lock. It is nullopt if the saved record is marked as deleted, because the read skips those.
  auto reading = getParishConfiguration(id);
  co_return co_await reading;
}

// Stores the outcome of a longer operation only if the local record is still the one that
// operation began with. Say it began with record A and the user saved B meanwhile: the read finds
// B, B differs from A, and the method returns false with B untouched. A record that was deleted or
// cannot be read also gives false.
QCoro::Task<bool> ParishConfigurationLocalDataSourceImpl::saveSyncedUnlessChanged(ParishConfiguration startedFrom,
                                                                                  ParishConfiguration record) {
  const auto writes = writes_;
  auto lock = co_await writes->lock();
  // The comparison and the save must share one lock; with the read outside it, a save could slip
  // in after the check and be overwritten.
  auto reading = getParishConfiguration(startedFrom.id());
  const auto now = co_await reading;
  if (!now || !(*now == startedFrom)) co_return false;
  // The flag is set here, so the caller need not have marked the record as synced.
  auto saving = saveLocked(record.copyWith({.isSynced = true}));
  co_await saving;
  co_return true;
}

// Expects the caller to hold the write lock and takes none itself, which is why methods that
// already hold it can use it.
QCoro::Task<> ParishConfigurationLocalDataSourceImpl::saveLocked(ParishConfiguration configuration) {
  auto database = database_;
  const OutboxWriter outbox = outbox_;
  std::exception_ptr failure;
  try {
    // The row is written before the outbox entry, so a failed insert queues nothing.
    auto writing = database->insertOnConflictUpdate(database->parishConfigurations(), toCompanion(configuration));
    co_await writing;
    auto queuing = outbox.enqueueOutbox(outboxPayload(configuration), configuration.id(), kConfigurationsTable);
    co_await queuing;
  } catch (...) {
    failure = std::current_exception();
  }
  // Whichever of the two steps failed, callers get an AppError with the same opening text followed
  // by the error's own description.
  if (failure)
    throw AppError(QStringLiteral("Błąd zapisu konfiguracji do bazy danych: ") + describeError(failure));
}

QCoro::Task<std::optional<QString>> ParishConfigurationLocalDataSourceImpl::getLogoPath() {
  return imageReference(&ParishConfiguration::logoPath, QStringLiteral("logo_read_error"));
}

QCoro::Task<std::optional<QString>> ParishConfigurationLocalDataSourceImpl::getSignaturePath() {
  return imageReference(&ParishConfiguration::signaturePath, QStringLiteral("signature_read_error"));
}

// Serves both images: the member pointer picks the getter and errorKind names the case in the
// printed line. It reads the current record without an id, so the choice of record follows
// getParishConfiguration. No record and no image both give nullopt.
QCoro::Task<std::optional<QString>> ParishConfigurationLocalDataSourceImpl::imageReference(
    const std::optional<QString> &(ParishConfiguration::*field)() const, QString errorKind) {
  try {
    auto reading = getParishConfiguration();
    const auto configuration = co_await reading;
    if (!configuration) co_return std::nullopt;
    // The getter returns a reference into the local record, so the value has to be copied into the
    // result before that record is destroyed.
    co_return ((*configuration).*field)();
  } catch (...) {
    platform::system::printLine(QStringLiteral("{\"parish_config\":\"") + errorKind + QStringLiteral("\",\"message\":") +
                                describeError(std::current_exception()) + QLatin1Char('}'));
    co_return std::nullopt;
  }
}


namespace {

// A text column of a back-end row: a text, or nothing; any other type is refused.
std::optional<QString> pcLocalRemoteText(const Json &row, const char *key) {
  // The key is tested first because reading an absent key of a const JSON object is not allowed.
  // An absent key and a null mean the same here, while a number such as 12 is refused by the next
  // line.
  if (!row.contains(key) || row[key].is_null()) return std::nullopt;
  if (!row[key].is_string()) throw AppError(QStringLiteral("Kolumna ") + QString::fromUtf8(key) + QStringLiteral(" nie jest tekstem"));
  return QString::fromStdString(row[key].get<std::string>());
}

// Gives a usable UTC time in every case. A text is parsed as ISO 8601, a whole number is taken as
// seconds since the Unix epoch, so 86400 is exactly one day after it, and an absent key, a null, a
// fraction or unreadable text becomes the current time.
QDateTime pcLocalRemoteTime(const Json &row, const char *key) {
  const QDateTime now = platform::system::nowUtc();
  if (!row.contains(key)) return now;
  const Json &v = row[key];
  if (v.is_string()) {
    const auto parsed = parseIso8601Text(QString::fromStdString(v.get<std::string>()));
    return parsed ? parsed->toUTC() : now;
  }
  if (v.is_number_integer()) return QDateTime::fromSecsSinceEpoch(v.get<qint64>(), Qt::UTC);
  return now;
}

// Takes the modules as a JSON object or as a text that contains one. Anything else gives nullopt,
// meaning "not known", whereas {} gives an empty map. A flag counts as on only if it is a real
// boolean: {"a": true, "b": 1} turns a on and b off.
std::optional<ParishConfiguration::Modules> pcLocalRemoteModules(const Json &value) {
  Json map = value;
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    if (text.empty()) return std::nullopt;
    // With exceptions switched off, malformed text yields a discarded value, which is not an
    // object and so ends in the nullopt below.
    map = Json::parse(text, nullptr, false);
  }
  if (!map.is_object()) return std::nullopt;
  ParishConfiguration::Modules out;
  for (auto it = map.begin(); it != map.end(); ++it)
    out.insert(QString::fromStdString(it.key()), it.value().is_boolean() && it.value().get<bool>());
  return out;
}

}  // namespace

// Works the media type out from the reference alone, without opening a file. A data URL states its
// own type; for a path the ending decides, and any ending not listed, or none, counts as PNG.
QString ParishConfigurationLocalDataSourceImpl::imageMimeType(const QString &path) {
  if (path.startsWith(QLatin1String("data:"))) {
    // data:[<mediatype>][;base64],<data>; no media type means plain text.
    const int comma = path.indexOf(QLatin1Char(','));
    if (comma < 0) return QStringLiteral("image/png");
    // Takes the part between "data:" and the comma. In "data:image/svg+xml;base64,PHN2" the comma
    // is at index 25, so 20 characters remain, "image/svg+xml;base64", and the part before the
    // semicolon is the type. In "data:,abc" nothing remains, which gives text/plain.
    const QString meta = path.mid(5, comma - 5);
    const QString type = meta.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    return type.isEmpty() ? QStringLiteral("text/plain") : type;
  }
  const int dot = path.lastIndexOf(QLatin1Char('.'));
  // The dot stays in the ending, as the comparisons below expect: "scan.JPEG" gives ".jpeg".
  const QString ext = dot < 0 ? QString() : path.mid(dot).toLower();
  if (ext == QLatin1String(".jpg") || ext == QLatin1String(".jpeg")) return QStringLiteral("image/jpeg");
  if (ext == QLatin1String(".webp")) return QStringLiteral("image/webp");
  if (ext == QLatin1String(".svg")) return QStringLiteral("image/svg+xml");
  return QStringLiteral("image/png");
}

// Turns a back-end row into an entity. Only the id is required; a text column of the wrong type
// also throws, through pcLocalRemoteText, while odd times, modules and deletion flags fall back to
// a default.
ParishConfiguration ParishConfigurationLocalDataSourceImpl::mapRemoteRowToConfig(const Json &row) {
  if (!row.is_object() || !row.contains("id") || !row["id"].is_string())
    throw AppError(QStringLiteral("Wiersz konfiguracji bez identyfikatora"));
  std::optional<ParishConfiguration::Modules> modules;
  // The second column is consulted only when the first is absent or null. If the first is present
  // but unreadable, the modules stay unknown.
  if (row.contains("modules_enabled_json") && !row["modules_enabled_json"].is_null())
    modules = pcLocalRemoteModules(row["modules_enabled_json"]);
  else if (row.contains("modules_enabled"))
    modules = pcLocalRemoteModules(row["modules_enabled"]);
  return ParishConfiguration({.id = QString::fromStdString(row["id"].get<std::string>()),
                              .userId = pcLocalRemoteText(row, "user_id"),
                              .name = pcLocalRemoteText(row, "name").value_or(QString()),
                              .shortName = pcLocalRemoteText(row, "short_name"),
                              .parishCode = pcLocalRemoteText(row, "parish_code"),
                              .diocese = pcLocalRemoteText(row, "diocese"),
                              .deanery = pcLocalRemoteText(row, "deanery"),
                              .addressStreet = pcLocalRemoteText(row, "address_street"),
                              .addressCity = pcLocalRemoteText(row, "address_city"),
                              .addressPostalCode = pcLocalRemoteText(row, "address_postal_code"),
                              .addressCountry = pcLocalRemoteText(row, "address_country").value_or(kPolska),
                              .phoneNumber = pcLocalRemoteText(row, "phone_number"),
                              .email = pcLocalRemoteText(row, "email"),
                              .website = pcLocalRemoteText(row, "website"),
                              .accountNumber = pcLocalRemoteText(row, "account_number"),
                              .pdfStylePreference = pcLocalRemoteText(row, "pdf_style_preference"),
                              .modulesEnabled = modules,
                              .logoPath = pcLocalRemoteText(row, "logo_path"),
                              .signaturePath = pcLocalRemoteText(row, "signature_path"),
                              .createdAt = pcLocalRemoteTime(row, "created_at"),
                              .updatedAt = pcLocalRemoteTime(row, "updated_at"),
                              .isSynced = true,
                              .isDeleted = row.contains("is_deleted") && row["is_deleted"].is_boolean() &&
                                           row["is_deleted"].get<bool>()});
}

// Returns a usable record and stores it locally if it was not there. The sources are tried in
// order: the local record, the signed-in user's row on the back end, the caller's record in
// progress, and last a new blank one. Each save here takes the write lock itself, so call this
// without holding it.
QCoro::Task<ParishConfiguration> ParishConfigurationLocalDataSourceImpl::ensureConfigExists(
    std::optional<ParishConfiguration> inProgress) {
  auto reading = getParishConfiguration();
  auto local = co_await reading;
  if (local) co_return ParishConfiguration(*local);
  const std::optional<QString> userId = signedInUserId();
  const auto client = client_ ? client_ : currentSupabaseClient();
  // Without a user or a client the back end cannot be asked, and the method goes straight on to
  // the local fallbacks.
  if (userId && client) {
    std::exception_ptr failure;
    try {
      auto query = client->from(kConfigurationsTable);
      query.select().eq(QStringLiteral("is_deleted"), false).eq(QStringLiteral("user_id"), userId->toStdString());
      // Newest first with a limit of one, the same choice the local read makes when it has no id.
      query.order(QStringLiteral("updated_at"), {.ascending = false}).limit(1);
      auto asking = query.execute();
      const auto response = co_await asking;
      std::optional<Json> row;
      // The answer may be a list of rows or a single row object. An empty list leaves row unset,
      // which means the user has no record there and is not an error.
      if (response.data.is_array() && !response.data.empty()) row = response.data.front();
      if (response.data.is_object()) row = response.data;
      if (row) {
        const ParishConfiguration mapped = mapRemoteRowToConfig(*row);
        // Stored at once, so that the next call finds the record locally and need not ask again.
        auto saving = saveParishConfiguration(mapped.copyWith({.isSynced = true}));
        co_await saving;
        co_return ParishConfiguration(mapped);
      }
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) {
      platform::system::printLine(QStringLiteral("{\"parish_config\":\"ensure_fetch_error\",\"message\":\"") +
                                  describeError(failure) +
                                  QStringLiteral("\",\"stack\":\"ParishConfigurationLocalDataSourceImpl.ensureConfigExists\"}"));
      // A blank record is not made while the back end's answer is unknown: once stored, it would
      // be the local record that later calls return first, and the row on the back end would no
      // longer be fetched. A record in progress is the user's own input, so with one the method
      // carries on.
      if (!inProgress)
        throw AppError(QStringLiteral("konfiguracji parafii nie ma jeszcze na tym komputerze, a serwer jest teraz "
                                      "nieosiągalny. Spróbuj ponownie po połączeniu."));
    }
  }
  const QDateTime now = platform::system::nowUtc();
  if (inProgress) {
    // What the user is setting up is what the wizard saves anyway.
    const ParishConfiguration own = inProgress->copyWith(
        {.userId = userId ? userId : inProgress->userId(), .updatedAt = now, .isSynced = false, .isDeleted = false});
    auto saving = saveParishConfiguration(own);
    co_await saving;
    co_return ParishConfiguration(own);
  }
  // The new record has an empty name and an empty, but present, module map. Its id is generated
  // from the user id, or from an empty text when nobody is signed in.
  const ParishConfiguration fresh({.id = ParishUtils::generateParishId(userId.value_or(QString())),
                                   .userId = userId,
                                   .name = QString(),
                                   .addressCountry = kPolska,
                                   .modulesEnabled = ParishConfiguration::Modules(),
                                   .createdAt = now,
                                   .updatedAt = now,
                                   .isSynced = false,
                                   .isDeleted = false});
  auto saving = saveParishConfiguration(fresh);
  co_await saving;
  co_return ParishConfiguration(fresh);
}

// Sets or removes one image: the flag chooses logo or signature, and an absent path means removal.
// The other image and the remaining fields keep the values of the record read under the lock.
QCoro::Task<> ParishConfigurationLocalDataSourceImpl::storeImage(bool logo, std::optional<QString> path,
                                                                 std::optional<ParishConfiguration> inProgress) {
  auto database = database_;
  const auto writes = writes_;
  // Has to finish before the lock is taken, since it may save a record and that save waits for the
  // same lock.
  auto ensuring = ensureConfigExists(std::move(inProgress));
  const ParishConfiguration ensured = co_await ensuring;
  // Read again and write under the write lock, so a save in between is never
  // overwritten with the older record.
  auto lock = co_await writes->lock();
  auto rereading = getParishConfiguration(ensured.id());
  const std::optional<ParishConfiguration> current = co_await rereading;
  // The second read finds nothing if the record was marked as deleted in between or the read
  // failed; the record from the first step then serves as the base.
  const ParishConfiguration config = current ? *current : ensured;
  const QDateTime now = platform::system::nowUtc();
  // The new time and the cleared flag mark the record as changed locally and not yet synced.
  ParishConfiguration::Changes changes{.updatedAt = now, .isSynced = false};
  if (logo)
    changes.logoPath = path;
  else
    changes.signaturePath = path;
  auto saving = saveLocked(config.copyWith(changes));
  co_await saving;
  try {
    // A column name cannot be bound as a parameter, so it is chosen from two fixed words, while
    // the values are bound. With "signature" the clearing statement below sets signature_path and
    // signature_mime, as arg replaces each %1.
    const QString column = logo ? QStringLiteral("logo") : QStringLiteral("signature");
    if (path) {
      // Runs after the save because toCompanion leaves the media type unset for a present image;
      // without this step a replaced PNG could keep its type after a JPEG took its place.
      auto stamping = database->customStatement(
          QStringLiteral("UPDATE parish_configurations SET %1_mime = ? WHERE id = ?").arg(column),
          {sql::SqlValue(imageMimeType(*path)), sql::SqlValue(config.id())});
      co_await stamping;
    } else {
      // Path and media type are cleared in one statement, so no type is left behind without its
      // image.
      auto clearing = database->customStatement(
          QStringLiteral("UPDATE parish_configurations SET %1_path = NULL, %1_mime = NULL WHERE id = ?").arg(column),
          {sql::SqlValue(config.id())});
      co_await clearing;
    }
  } catch (...) {
    // The reference itself is stored; the media type is only a hint.
  }
}

// The four methods from here on only choose the image and whether a path is given; the work and
// its locking are in storeImage.
QCoro::Task<> ParishConfigurationLocalDataSourceImpl::saveLogoPath(QString path,
                                                                   std::optional<ParishConfiguration> inProgress) {
  return storeImage(true, std::move(path), std::move(inProgress));
}
QCoro::Task<> ParishConfigurationLocalDataSourceImpl::removeLogo(std::optional<ParishConfiguration> inProgress) {
  return storeImage(true, std::nullopt, std::move(inProgress));
}
QCoro::Task<> ParishConfigurationLocalDataSourceImpl::saveSignaturePath(QString path,
                                                                        std::optional<ParishConfiguration> inProgress) {
  return storeImage(false, std::move(path), std::move(inProgress));
}
QCoro::Task<> ParishConfigurationLocalDataSourceImpl::removeSignature(std::optional<ParishConfiguration> inProgress) {
  return storeImage(false, std::nullopt, std::move(inProgress));
}

}  // namespace sarvel
