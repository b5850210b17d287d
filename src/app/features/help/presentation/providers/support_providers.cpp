/*
 * Wires the support ticket chain as providers, from remote data source to repository to use cases,
 * and puts two notifiers on top: one sends a ticket, the other lists the account's tickets. Both
 * notifiers take their use case in build() and look up the user and parish when a request starts.
 * After the awaited call they publish the result only if they are still mounted and build() has
 * not run again in the meantime. The contact details and notice texts shown by the user interface
 * come from here too.
 */
#include "features/help/presentation/providers/support_providers.h"

#include "core/config/settings.h"
#include "core/error/exceptions.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/data_sync/presentation/providers/sync_providers.h"
#include "features/help/data/datasources/support_ticket_remote_datasource.h"
#include "features/help/data/repositories/support_ticket_repository_impl.h"
#include "features/help/domain/usecases/support_ticket_usecases.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

using platform::state::Ref;

namespace {

// Folds an empty id into "no parish", so the callers have one absent case to handle. The value is
// read when a request starts, so a ticket carries the parish current at that moment.
std::optional<QString> currentParishIdOf(const Ref &ref) {
  auto parish = ref.read(activeParishIdProvider);
  if (!parish || parish->isEmpty()) return std::nullopt;
  return parish;
}

}  // namespace

namespace {

// A setting of the loaded settings file, else the service's own contact.
QString supportSetting(const char *key, const char *fallback) {
  const auto value = LoadedSettings::instance().value(QLatin1String(key));
  // A value of blanks counts as unset: "  " yields the fallback, while " a " yields "a".
  return value && !value->trimmed().isEmpty() ? value->trimmed() : QString::fromUtf8(fallback);
}

}  // namespace

QString supportEmailAddress() { return supportSetting("SUPPORT_EMAIL", "wsparcie@sarvel.app"); }
QString supportPhoneNumber() { return supportSetting("SUPPORT_PHONE", "+48 22 100 20 30"); }

QString supportNoticeText(SupportNotice notice) {
  switch (notice) {
    case SupportNotice::sent: return {};
    case SupportNotice::queued:
      return QCoreApplication::translate("SupportProviders", "Zgłoszenie zostało zapisane. Powiadomienie zespołu technicznego Sarvel czeka jeszcze na wysłanie.");
    case SupportNotice::failed:
      return QCoreApplication::translate("SupportProviders", "Zgłoszenie zostało zapisane, ale powiadomienia do zespołu technicznego Sarvel nie udało się wysłać.");
  }
  // Reached only for a value outside the enumerators. With no default label in the switch,
  // compilers can warn when a new enumerator is left unhandled.
  return {};
}

const platform::state::Provider<std::shared_ptr<SupportTicketRemoteDatasource>> supportTicketRemoteDatasourceProvider(
    "supportTicketRemoteDatasourceProvider", [](const Ref &ref) -> std::shared_ptr<SupportTicketRemoteDatasource> {
      auto client = ref.watch(sync::supabaseProvider);
      // The base class receives a bare pointer to the client, so Holder adds a shared_ptr that
      // keeps the client alive as long as the data source. Bases are initialised before members,
      // so c.get() is read before c is moved from.
      struct Holder : SupportTicketRemoteDatasourceImpl {
        Holder(std::shared_ptr<PostgrestApi> api, std::shared_ptr<platform::backend::SupabaseClient> c)
            : SupportTicketRemoteDatasourceImpl(std::move(api), c.get()), client(std::move(c)) {}
        std::shared_ptr<platform::backend::SupabaseClient> client;
      };
      return std::make_shared<Holder>(ref.watch(postgrestApiProvider), client);
    });

const platform::state::Provider<std::shared_ptr<SupportTicketRepository>> supportTicketRepositoryProvider(
    "supportTicketRepositoryProvider", [](const Ref &ref) -> std::shared_ptr<SupportTicketRepository> {
      return std::make_shared<SupportTicketRepositoryImpl>(ref.watch(supportTicketRemoteDatasourceProvider));
    });

const platform::state::Provider<std::shared_ptr<CreateSupportTicket>> createSupportTicketProvider(
    "createSupportTicketProvider",
    [](const Ref &ref) { return std::make_shared<CreateSupportTicket>(ref.watch(supportTicketRepositoryProvider)); });

const platform::state::Provider<std::shared_ptr<ListSupportTickets>> listSupportTicketsProvider(
    "listSupportTicketsProvider",
    [](const Ref &ref) { return std::make_shared<ListSupportTickets>(ref.watch(supportTicketRepositoryProvider)); });

SupportTicketState SupportTicketNotifier::build() {
  create_ = ref().watch(createSupportTicketProvider);
  // Marks requests begun before this build as outdated. A send that captured 1 finds 2 after a
  // rebuild and drops its result instead of overwriting the fresh initial state.
  ++generation_;
  return SupportTicketState::initial();
}

// The strings are taken by value because the coroutine goes on after the caller has returned, so
// references could dangle. The same holds for self, which keeps the notifier alive across the
// await.
QCoro::Task<> SupportTicketNotifier::createTicket(QString category, QString subject, QString message, QString reporterName) {
  auto self = shared_from_this();
  // Set before the sign-in check, so a missing user is also reported as loading followed by error.
  setState(SupportTicketState::loading());
  const std::optional<User> user = signedInUser(ref().read(authNotifierProvider));
  if (!user) {
    setState(SupportTicketState::error(QCoreApplication::translate("SupportProviders", "Użytkownik nie jest zalogowany.")));
    co_return;
  }
  SupportTicket ticket;
  ticket.userId = user->id;
  ticket.userEmail = user->email;
  // The account's email doubles as userName; the name typed in the form travels separately in
  // reporterName.
  if (!user->email.isEmpty()) ticket.userName = user->email;
  ticket.parishId = currentParishIdOf(ref());
  ticket.category = std::move(category);
  ticket.subject = std::move(subject);
  ticket.message = std::move(message);
  ticket.status = TicketStatus::nowy;
  ticket.createdAt = platform::system::nowUtc().toLocalTime();
  if (!reporterName.trimmed().isEmpty()) ticket.reporterName = reporterName.trimmed();
  const quint64 generation = generation_;
  // The local copy keeps the use case alive while the call is suspended, even if a rebuild
  // replaces create_.
  auto create = create_;
  auto sending = create->call(CreateSupportTicketParams{std::move(ticket)});
  const Result<SupportNotice> result = co_await sending;
  // Dropping the result here affects just the published state; the request itself has already run.
  if (!self->mounted() || generation != generation_) co_return;
  setState(result.isFailure() ? SupportTicketState::error(result.failure().message())
                              : SupportTicketState::success(result.value()));
}

SupportTicketsList SupportTicketsListNotifier::build() {
  list_ = ref().watch(listSupportTicketsProvider);
  const quint64 generation = ++generation_;
  std::weak_ptr<SupportTicketsListNotifier> weak = weak_from_this();
  // refresh() can call setState before its first suspension, when nobody is signed in, so it is
  // deferred rather than called inside build(). The weak pointer keeps a pending callback from
  // prolonging the notifier's life, and the generation test lets just the latest of several quick
  // rebuilds start a load.
  ref().defer([weak, generation] {
    if (auto self = weak.lock(); self && self->mounted() && self->generation_ == generation)
      platform::state::detach(self->refresh());
  });
  return SupportTicketsList::loading();
}

QCoro::Task<> SupportTicketsListNotifier::refresh() {
  auto self = shared_from_this();
  const std::optional<User> user = signedInUser(ref().read(authNotifierProvider));
  if (!user) {
    setState(SupportTicketsList::error(std::make_exception_ptr(AppError(QCoreApplication::translate("SupportProviders", "Brak zalogowanego użytkownika")))));
    co_return;
  }
  const quint64 generation = generation_;
  // Same precaution as in createTicket: build() may replace list_ while the call is suspended.
  auto list = list_;
  auto listing = list->call(ListSupportTicketsParams{user->id, currentParishIdOf(ref())});
  Result<std::vector<SupportTicket>> result = co_await listing;
  if (!self->mounted() || generation != generation_) co_return;
  if (result.isFailure())
    setState(SupportTicketsList::error(std::make_exception_ptr(AppError(result.failure().message()))));
  else
    setState(SupportTicketsList::data(result.takeValue()));
}

const platform::state::NotifierProvider<SupportTicketNotifier> supportTicketNotifierProvider("supportTicketNotifierProvider");
const platform::state::NotifierProvider<SupportTicketsListNotifier> supportTicketsListProvider("supportTicketsListProvider");

}  // namespace sarvel
