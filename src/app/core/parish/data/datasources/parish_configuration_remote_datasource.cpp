/*
 * Reads the signed-in user's newest parish configuration from the back end and sends one there,
 * converting between Json rows and ParishConfiguration on the way. A read first collects the
 * parishes the user belongs to, then queries the table directly, and turns to the PostgrestApi
 * when that query fails or finds no row. A write settles the owner, builds one row and turns a
 * refused or shortened row into an exception, so a normal return means the report named neither.
 * Failures are kept in an exception_ptr and handled after the catch block, because C++ allows no
 * co_await inside a handler.
 */
#include "core/parish/data/datasources/parish_configuration_remote_datasource.h"

#include <algorithm>

#include "core/error/exceptions.h"
#include "core/sync/sync_schema_mapper.h"
#include "core/utils/iso8601_text.h"
#include "core/parish/data/datasources/parish_configuration_columns.h"
#include "data/remote/postgrest_api.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/supabase_client.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

using platform::backend::OrderOptions;
using platform::backend::PostgrestError;
using platform::backend::SupabaseClient;

namespace {

const QString kRemoteConfigurationsTable = QStringLiteral("parish_configurations");

// No client, no user and a user with an empty id all count as nobody signed in, so an empty id
// never becomes a filter value or an owner.
std::optional<QString> signedInUserId(const std::shared_ptr<SupabaseClient> &client) {
  if (!client) return std::nullopt;
  const auto user = client->auth().currentUser();
  if (!user || user->id.isEmpty()) return std::nullopt;
  return user->id;
}

// An absent key and a JSON null both give none, while an empty text stays an empty text. The
// contains test has to come first, since a const row must not be indexed by a key it lacks.
std::optional<QString> textOf(const Json &row, const char *key) {
  if (!row.contains(key) || row[key].is_null()) return std::nullopt;
  return SyncSchemaMapper::textForm(row[key]);
}

// Unlike textOf, an empty text takes the fallback too: a logo_mime of "" gives image/png just as
// null does.
QString nonEmptyTextOr(const Json &row, const char *key, const QString &fallback) {
  const auto text = textOf(row, key);
  return text && !text->isEmpty() ? *text : fallback;
}

// modules_enabled_json wins as soon as its key is present, even with a null value, and
// modules_enabled is then not looked at. Only a literal true switches a module on: {"a": true,
// "b": "true"} gives a on and b off.
ParishConfiguration::Modules modulesOf(const Json &row) {
  Json value = row.contains("modules_enabled_json") ? row["modules_enabled_json"]
               : row.contains("modules_enabled")    ? row["modules_enabled"]
                                                    : Json();
  // The column may hold the object itself or a text containing it. A text that does not parse, or
  // parses to something other than an object, gives no modules instead of an error.
  if (value.is_string()) {
    const auto decoded = json::tryParse(QString::fromStdString(value.get<std::string>()));
    value = decoded ? *decoded : Json();
  }
  ParishConfiguration::Modules modules;
  if (!value.is_object()) return modules;
  for (auto it = value.begin(); it != value.end(); ++it)
    modules.insert(QString::fromStdString(it.key()), it.value().is_boolean() && it.value().get<bool>());
  return modules;
}

// An inline image wins over a stored path.
std::optional<QString> imageReference(const Json &row, const char *dataKey, const char *mimeKey, const char *pathKey) {
  const QString data = nonEmptyTextOr(row, dataKey, {});
  if (!data.isEmpty()) {
    // The inverse of the split in imageColumns: data "QUJD" without a media type becomes
    // "data:image/png;base64,QUJD".
    const QString mime = nonEmptyTextOr(row, mimeKey, QStringLiteral("image/png"));
    return QStringLiteral("data:") + mime + QStringLiteral(";base64,") + data;
  }
  // A path of blanks only counts as no image.
  const QString path = textOf(row, pathKey).value_or(QString()).trimmed();
  if (path.isEmpty()) return std::nullopt;
  return path;
}

// Missing, null and unreadable dates all take the fallback, which the caller picks by purpose: the
// current time for a record, 1970 for sorting.
QDateTime dateOr(const Json &row, const char *key, const QDateTime &fallback) {
  const auto text = textOf(row, key);
  const auto parsed = text ? parseIso8601Text(*text) : std::nullopt;
  return parsed ? *parsed : fallback;
}

// Sorting key of the fallback read: missing or unreadable is 1970.
qint64 updatedAtKey(const Json &row) {
  return dateOr(row, "updated_at", QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)).toMSecsSinceEpoch();
}

// Whatever lacks one of the listed prefixes is taken for a file of this computer: "logos/a.png"
// travels, "/home/u/a.png" does not. A new kind of remote reference must be added to the list, or
// remoteRow will send it as an empty path. A blank reference is not local, so it causes no
// diagnostic line.
bool isLocalFile(const QString &reference) {
  const QString trimmed = reference.trimmed();
  if (trimmed.isEmpty()) return false;
  for (const char *prefix : {"logos/", "signatures/", "parish-assets/", "http://", "https://", "data:"})
    if (trimmed.startsWith(QLatin1String(prefix))) return false;
  return true;
}

// path, data and media type of one image as sent.
struct ImageColumns {
  // Path and data are never both filled: once an image is split into data, its path is emptied.
  QString path, data, mime;
};

// A data URI is split into data and media type, a local file is logged with skipLine and emptied,
// and any other reference passes through as the path.
ImageColumns imageColumns(const std::optional<QString> &reference, const QString &skipLine) {
  ImageColumns out{reference.value_or(QString()), {}, {}};
  if (out.path.startsWith(QLatin1String("data:"))) {
    // The splitter works on fields of a row, so it gets a small probe row. Success is judged by
    // whether "data" appeared; if not, the reference stays in path unchanged.
    Json probe = {{"path", out.path}};
    SyncSchemaMapper::processDataUriField(probe, "path", "data", "mime");
    if (probe.contains("data")) {
      out.data = QString::fromStdString(probe["data"].get<std::string>());
      out.mime = QString::fromStdString(probe["mime"].get<std::string>());
      out.path.clear();
    }
  } else if (isLocalFile(out.path)) {
    platform::system::printLine(skipLine + out.path);
    out.path.clear();
  }
  return out;
}

// Recognises a refusal by PostgreSQL's error code when the exception carries one, otherwise by its
// text, since an error of another type may only quote the server's message.
bool isPermissionError(const std::exception_ptr &error) {
  QString text = describeError(error);
  try {
    std::rethrow_exception(error);
  } catch (const PostgrestError &e) {
    if (e.code() == QLatin1String("42501")) return true;
    text += QLatin1Char(' ') + e.details();
  } catch (...) {
  }
  // The text is lowered before the search, so each phrase below must be written in lower case to
  // match.
  const QString lower = text.toLower();
  return lower.contains(QLatin1String("permission denied")) ||
         lower.contains(QLatin1String("violates row-level security")) ||
         lower.contains(QLatin1String("code: 42501")) || lower.contains(QLatin1String("\"code\":\"42501\""));
}

}  // namespace

// The client may be empty: a read then finds none, and an upsert relies on the owner already in
// the record.
ParishConfigurationRemoteDataSourceImpl::ParishConfigurationRemoteDataSourceImpl(
    std::shared_ptr<PostgrestApi> api, std::shared_ptr<SupabaseClient> client)
    : api_(std::move(api)), client_(std::move(client)) {}

ParishConfiguration ParishConfigurationRemoteDataSourceImpl::fromRemoteRow(const Json &row) {
  // Taken once, so a row lacking both dates gets the same moment for each.
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  return ParishConfiguration({.id = textOf(row, "id").value_or(QString()),
                              .userId = textOf(row, "user_id"),
                              .name = textOf(row, "name").value_or(QString()),
                              .parishCode = textOf(row, "parish_code"),
                              .diocese = textOf(row, "diocese"),
                              .deanery = textOf(row, "deanery"),
                              .addressStreet = textOf(row, "address_street"),
                              .addressCity = textOf(row, "address_city"),
                              .addressPostalCode = textOf(row, "address_postal_code"),
                              .addressCountry = textOf(row, "address_country"),
                              .phoneNumber = textOf(row, "phone_number"),
                              .email = textOf(row, "email"),
                              .website = textOf(row, "website"),
                              .accountNumber = textOf(row, "account_number"),
                              .pdfStylePreference = textOf(row, "pdf_style_preference"),
                              .modulesEnabled = modulesOf(row),
                              .logoPath = imageReference(row, "logo_data", "logo_mime", "logo_path"),
                              .signaturePath = imageReference(row, "signature_data", "signature_mime", "signature_path"),
                              .createdAt = dateOr(row, "created_at", now),
                              .updatedAt = dateOr(row, "updated_at", now),
                              .isSynced = true,
                              .isDeleted = row.contains("is_deleted") && row["is_deleted"].is_boolean() &&
                                           row["is_deleted"].get<bool>()});
}

Json ParishConfigurationRemoteDataSourceImpl::remoteRow(const ParishConfiguration &c) {
  const ImageColumns logo =
      imageColumns(c.logoPath(), QStringLiteral("[ParishConfigRemoteDS] Pomijam lokalną ścieżkę logo w chmurze: "));
  const ImageColumns signature = imageColumns(
      c.signaturePath(), QStringLiteral("[ParishConfigRemoteDS] Pomijam lokalną ścieżkę podpisu w chmurze: "));
  // An absent image reference stays absent; a present one is sent, emptied
  // when it does not travel.
  const auto pathOf = [](const std::optional<QString> &reference, const ImageColumns &columns) {
    return reference ? Json(columns.path) : Json();
  };
  Json r = parishConfigurationSharedColumns(c);
  r["logo_path"] = pathOf(c.logoPath(), logo);
  r["signature_path"] = pathOf(c.signaturePath(), signature);
  // Data and media type are sent even when empty. A row that kept its old inline data would go on
  // showing it, because imageReference prefers data to the path. A logo "logos/a.png" is sent as
  // that path with data "" and mime ""; an inline one as path "" with both filled.
  r["logo_data"] = logo.data;
  r["logo_mime"] = logo.mime;
  r["signature_data"] = signature.data;
  r["signature_mime"] = signature.mime;
  // In UTC: a text without offset would be read in the server's zone.
  r["created_at"] = toIso8601Text(c.createdAt().toUTC());
  r["updated_at"] = toIso8601Text(c.updatedAt().toUTC());
  r["is_deleted"] = c.isDeleted();
  return r;
}

QCoro::Task<std::optional<ParishConfiguration>> ParishConfigurationRemoteDataSourceImpl::getParishConfiguration() {
  // Copies held by the coroutine keep both objects alive across the awaits, even if this data
  // source is destroyed meanwhile.
  auto api = api_;
  auto client = client_;
  const auto userId = signedInUserId(client);
  if (!userId) co_return std::nullopt;

  // Only parishes the caller is a member of: a row that merely names the
  // caller's user id (written by someone else) never chooses the parish.
  QStringList memberOf;
  {
    std::exception_ptr membershipFailure;
    try {
      auto memberships = client->from(QStringLiteral("user_parish_permissions"));
      memberships.select(QStringLiteral("parish_id")).eq(QStringLiteral("user_id"), userId->toStdString());
      auto reading = memberships.execute();
      const auto response = co_await reading;
      if (response.data.is_array())
        for (const auto &m : response.data)
          if (const auto id = textOf(m, "parish_id")) memberOf.append(*id);
    } catch (...) {
      membershipFailure = std::current_exception();
    }
    if (membershipFailure) {
      platform::system::printLine(QStringLiteral("[ParishConfigRemoteDS] Membership query failed: ") +
                                  describeError(membershipFailure));
      // Unread is not empty: the caller must not take the parish for one without a configuration.
      std::rethrow_exception(membershipFailure);
    }
  }
  // Without a membership no row could pass the filters below, so neither query is sent.
  if (memberOf.isEmpty()) co_return std::nullopt;

  std::exception_ptr failure;
  try {
    auto query = client->from(kRemoteConfigurationsTable);
    query.select()
        .eq(QStringLiteral("user_id"), userId->toStdString())
        .in(QStringLiteral("id"), memberOf)
        .eq(QStringLiteral("is_deleted"), false)
        .order(QStringLiteral("updated_at"), OrderOptions{false, std::nullopt})
        .limit(1);
    auto reading = query.execute();
    const auto response = co_await reading;
    // The answer is accepted as a list or as a single object. A row that fromRemoteRow cannot
    // convert lands in the catch below and leads to the fallback as well.
    if (response.data.is_array() && !response.data.empty()) co_return fromRemoteRow(response.data.front());
    if (response.data.is_object()) co_return fromRemoteRow(response.data);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure)
    platform::system::printLine(QStringLiteral("[ParishConfigRemoteDS] Direct user query failed, falling back to _api: ") +
                                describeError(failure));

  // This read carries no filter, so the loop repeats the conditions of the direct query: owner,
  // membership and not deleted. A condition changed in one place must be changed in the other.
  auto fetching = api->select(kRemoteConfigurationsTable);
  std::vector<Json> rows = co_await fetching;
  std::vector<Json> own;
  for (auto &r : rows) {
    if (!r.is_object() || textOf(r, "user_id") != userId) continue;
    if (!memberOf.contains(textOf(r, "id").value_or(QString()))) continue;
    if (r.contains("is_deleted") && r["is_deleted"].is_boolean() && r["is_deleted"].get<bool>()) continue;
    own.push_back(std::move(r));
  }
  // The fallback answers an empty list when it fails too, so after a failed
  // direct query nothing found means nothing read.
  if (own.empty() && failure) std::rethrow_exception(failure);
  if (own.empty()) co_return std::nullopt;
  // Newest first, and rows with equal times keep their order. With updated_at of May, null and
  // June 2024, June is returned and the null row sorts last.
  std::stable_sort(own.begin(), own.end(),
                   [](const Json &a, const Json &b) { return updatedAtKey(a) > updatedAtKey(b); });
  co_return fromRemoteRow(own.front());
}

QCoro::Task<> ParishConfigurationRemoteDataSourceImpl::upsertParishConfiguration(ParishConfiguration configuration) {
  auto api = api_;
  // The signed-in user replaces whatever owner the record names; the record's own owner counts
  // only when nobody is signed in.
  if (const auto userId = signedInUserId(client_)) configuration = configuration.copyWith({.userId = *userId});
  if (!configuration.userId() || configuration.userId()->isEmpty()) {
    platform::system::printLine(
        QStringLiteral("ParishConfigRemoteDS: user_id is null/empty during upsert; skipping remote upsert."));
    // Skipped is not sent: the record stays unsynchronised for a later push.
    throw ServerException(QStringLiteral("parish configuration upsert skipped: no owner"));
  }
  std::vector<Json> rows{remoteRow(configuration)};
  std::exception_ptr failure;
  UpsertReport report;
  try {
    auto sending = api->upsert(kRemoteConfigurationsTable, std::move(rows));
    report = co_await sending;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    // A refusal for lack of rights becomes the message meant for the user; other failures go on
    // with their original type.
    if (isPermissionError(failure)) throw AppError(kPermissionDenied);
    std::rethrow_exception(failure);
  }
  // A row refused one by one did not arrive; it must not count as sent.
  if (!report.failedRowIds.isEmpty())
    throw ServerException(QStringLiteral("parish configuration refused by the back end"));
  // Stored without a column the server dropped: not delivered whole.
  if (!report.incompleteRowIds.isEmpty())
    throw ServerException(QStringLiteral("parish configuration stored without the columns ") +
                          report.droppedColumns.join(u','));
}

}  // namespace sarvel
