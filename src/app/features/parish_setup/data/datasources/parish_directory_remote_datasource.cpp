/*
 * Searches the directory of Polish parishes page by page, first in the cloud table and then in the
 * entries built into the program. A missing client, an error while asking and an answer without
 * entries all lead to the local search, so callers get a list rather than an exception. Both
 * searches take the same diocese, offset and text, and share one page size.
 */
#include "features/parish_setup/data/datasources/parish_directory_remote_datasource.h"

#include "core/error/exceptions.h"
#include "features/data_sync/presentation/providers/sync_providers.h"
#include "core/parish/domain/services/parish_polish_directory.h"
#include "platform/backend/postgrest_query.h"
#include "platform/backend/supabase_client.h"
#include "platform/system/log.h"

namespace sarvel {

std::vector<PolishParishDirectoryEntry> ParishDirectoryRemoteDatasource::searchLocalFallback(
    const std::optional<QString> &diocese, int offset, const QString &query) {
  const QString q = query.trimmed().toLower();
  std::vector<PolishParishDirectoryEntry> matched;
  for (const auto &e : ParishPolishDirectory::builtInEntries()) {
    // The diocese must match exactly, including case; none or an empty one lets every entry
    // through.
    if (diocese && !diocese->isEmpty() && e.diocese != *diocese) continue;
    // One matching field is enough, and the text may stand anywhere in it. The postal code is
    // compared without lowering its case, as it consists of digits and a dash.
    if (!q.isEmpty() && !e.name.toLower().contains(q) && !e.shortName.toLower().contains(q) &&
        !e.city.toLower().contains(q) && !e.diocese.toLower().contains(q) && !e.street.toLower().contains(q) &&
        !e.postalCode.contains(q))
      continue;
    matched.push_back(e);
  }
  // An offset at or past the end gives an empty page. This has to come before the iterator
  // arithmetic below, which would otherwise step beyond the vector.
  if (offset >= int(matched.size())) return {};
  // The last page is cut short: with 45 matches and offset 40, at most five entries remain.
  const auto end = std::min<std::size_t>(matched.size(), std::size_t(offset) + kPageSize);
  return {matched.begin() + offset, matched.begin() + std::ptrdiff_t(end)};
}

QCoro::Task<std::vector<PolishParishDirectoryEntry>> ParishDirectoryRemoteDatasource::searchParishes(
    std::optional<QString> diocese, int offset, QString query) {
  // The coroutine holds its own reference to the client, so the request does not depend on this
  // object living until the answer.
  auto client = client_;
  const QString q = query.trimmed();
  std::exception_ptr failure;
  try {
    // Thrown only to reach the catch below, so a missing client takes the same logged way to the
    // local search as a network error.
    if (!client) throw AppError(QStringLiteral("brak klienta"));
    namespace backend = platform::backend;
    auto request = client->from(QStringLiteral("parishes_directory"));
    // The columns users may read: the registrant's e-mail is not one of them,
    // and asking for every column is refused as a whole.
    request.select(QStringLiteral("id,name,short_name,diocese,deanery,city,postal_code,street,phone,email,website,"
                                  "is_sarvel_active,registered_parish_id,parish_code"));
    if (diocese && !diocese->isEmpty()) request.eq(QStringLiteral("diocese"), diocese->toStdString());
    if (!q.isEmpty()) {
      // The typed text is a literal, "*" included (a like pattern reads it as a wildcard).
      const QString pattern = backend::PostgrestQuery::escapeRegex(q);
      // The columns are alternatives, joined by "or"; the diocese condition above still applies to
      // all of them.
      QList<backend::Condition> any;
      for (const char *column : {"name", "short_name", "city", "street", "postal_code"})
        any.append(backend::Condition::imatch(QString::fromLatin1(column), pattern));
      request.orWhere(any);
    }
    // The range includes both ends, hence the minus one: were the page size 20, offset 40 would
    // ask for rows 40 to 59. Sorting by name gives the pages a defined order.
    request.order(QStringLiteral("name")).range(offset, offset + kPageSize - 1);
    auto asking = request.execute();
    const auto response = co_await asking;
    std::vector<PolishParishDirectoryEntry> out;
    if (response.data.is_array())
      for (const auto &row : response.data)
        if (row.is_object()) out.push_back(PolishParishDirectoryEntry::fromJson(row));
    // An answer without entries falls through to the local search. As failure stays empty in that
    // case, no message is printed.
    if (!out.empty()) co_return out;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure)
    platform::system::printLine(QStringLiteral("[ParishDirectory] Baza w chmurze niedostępna (") + describeError(failure) +
                                QStringLiteral(") – przełączenie na katalog lokalny."));
  co_return searchLocalFallback(diocese, offset, q);
}

// Builds the data source even when no client can be had; the empty pointer then sends each search
// to the built-in entries.
const platform::state::Provider<std::shared_ptr<ParishDirectoryRemoteDatasource>> parishDirectoryRemoteDatasourceProvider(
    "parishDirectoryRemoteDatasourceProvider", [](const platform::state::Ref &ref) {
      std::shared_ptr<platform::backend::SupabaseClient> client;
      try {
        client = ref.watch(sync::supabaseProvider);
      } catch (...) {
        // Offline: the built-in entries answer.
      }
      return std::make_shared<ParishDirectoryRemoteDatasource>(client);
    });

}  // namespace sarvel
