/*
 * Writes an account's starter parish row and then its configuration row to the back end, and
 * offers the service through a provider. Both rows carry one id derived from the user id and one
 * shared timestamp. The writes run in sequence through a helper that logs an ordinary exception
 * instead of passing it on, so the returned failure stands for an id or time that could not be
 * prepared.
 */
#include "core/parish/domain/services/parish_service.h"

#include "core/providers/supabase_provider.h"
#include "core/parish/domain/utils/parish_utils.h"
#include "platform/backend/supabase_client.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

using platform::backend::SupabaseClient;

namespace {

// Parameters are taken by value because the coroutine frame must own them while the request is
// pending. Building the query sits inside the try as well, so an error there is logged under the
// label like a failed request.
QCoro::Task<> runStep(std::shared_ptr<SupabaseClient> client, QString table, Json row, bool upsert, QString label) {
  try {
    auto query = client->from(table);
    if (upsert) query.upsert(std::move(row));
    else query.insert(std::move(row));
    auto pending = query.execute();
    const auto response = co_await pending;
    Q_UNUSED(response);
  } catch (const std::exception &e) {
    platform::system::printLine(QStringLiteral("[ParishService] ") + label + QStringLiteral(" failed: ") +
                                QString::fromUtf8(e.what()));
  }
}

}  // namespace

ParishServiceImpl::ParishServiceImpl(std::shared_ptr<SupabaseClient> client) : client_(std::move(client)) {}

QCoro::Task<Result<Unit>> ParishServiceImpl::initializeDefaultParish(QString email, QString userId) {
  // From here on the coroutine uses this copy and not the member, so the client stays alive across
  // the awaits even if the service object goes away.
  auto client = client_;
  QString parishId;
  QString now;
  try {
    parishId = ParishUtils::generateParishId(userId);
    now = platform::system::nowUtc().toUTC().toString(Qt::ISODateWithMs);
    // Thrown only to reach the handler just below, which turns it into a ServerFailure before
    // anything has been written.
    if (parishId.isEmpty() || now.isEmpty()) throw std::runtime_error("empty parish id or time");
  } catch (const std::exception &e) {
    co_return ServerFailure(QStringLiteral("Failed to initialize default parish: ") + QString::fromUtf8(e.what()));
  }
  const std::string id = parishId.toStdString();
  const std::string at = now.toStdString();
  const std::string user = userId.toStdString();

  Json parish = {{"id", id}, {"name", "Moja Parafia"}, {"user_id", user},
                 {"created_at", at}, {"updated_at", at}, {"is_deleted", false}};
  auto first = runStep(client, QStringLiteral("parishes"), std::move(parish), true, QStringLiteral("parish row"));
  // Awaited before the second task is created, since a task starts running as soon as it is
  // called; the configuration is therefore sent after the parish row's attempt has ended.
  co_await first;

  // Stored as text: dump() below puts this object into the row as a JSON string, not as a nested
  // object.
  Json modules = {{"baptisms", true},  {"confirmations", true}, {"marriages", true},
                  {"funerals", true},  {"intentions", true},    {"documents", true}};
  Json config = {{"id", id},
                 {"user_id", user},
                 {"name", "Moja Parafia"},
                 {"email", email.toStdString()},
                 {"pdf_style_preference", "classic"},
                 {"modules_enabled_json", modules.dump()},
                 {"created_at", at},
                 {"updated_at", at},
                 {"is_synced", true},
                 {"is_deleted", false}};
  auto second = runStep(client, QStringLiteral("parish_configurations"), std::move(config), true,
                        QStringLiteral("parish configuration"));
  co_await second;

  // The owner grant is the back end's: its insert trigger makes the first
  // writer of a new parish the owner; the client never writes that row.
  co_return Unit{};
}

const platform::state::Provider<std::shared_ptr<ParishService>> parishServiceProvider(
    "parishServiceProvider", [](const platform::state::Ref &ref) -> std::shared_ptr<ParishService> {
      return std::make_shared<ParishServiceImpl>(ref.watch(supabaseProvider));
    });

}  // namespace sarvel
