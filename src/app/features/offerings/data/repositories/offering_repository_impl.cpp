/*
 * Reads of the offerings book are answered from the local store, while back-end rows reach it by a
 * separate path: the two kits follow the realtime streams and write each delivery into the same
 * local datasource. Two static call tables tell the kits which local and remote functions to use.
 * The state shared by running calls sits in a Core held by shared pointer, so a coroutine or
 * stream that copied the pointer can finish after the repository has gone. Reading a range or the
 * categories also starts the streams, so nothing has to be opened beforehand.
 */
#include "features/offerings/data/repositories/offering_repository_impl.h"

#include <QSet>

#include "core/registers/register_repository_kit.h"
#include "core/registers/restarting_stream.h"
#include "core/utils/test_environment.h"
#include "data/local/app_database.h"
#include "features/offerings/data/datasources/offering_local_datasource.h"
#include "features/offerings/data/datasources/offering_register.h"
#include "features/offerings/data/datasources/offering_remote_datasource.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"

namespace sarvel {

using data::local::AppDatabase;
using Offerings = OfferingRepository::Offerings;
using Categories = OfferingRepository::Categories;

namespace {

using OfferingKit = registers::RegisterRepositoryKit<OfferingLocalDatasourceImpl, OfferingRemoteDatasource,
                                                     OfferingEntity, AppDatabase>;
using CategoryKit = registers::RegisterRepositoryKit<OfferingLocalDatasourceImpl, OfferingRemoteDatasource,
                                                     OfferingCategoryEntity, AppDatabase>;

// Binds one message to DatabaseFailure, so that what is thrown under a call comes back as a failed
// Result with that text. The texts come from the register's description for the kit's writes and
// from the call itself for direct reads.
registers::FailureOf offeringFailure(registers::RegisterText text) {
  return registers::failingWith<DatabaseFailure>(text);
}

QCoro::Task<> offeringsStoreReceived(std::shared_ptr<AppDatabase> database, Offerings offerings, QString parishId) {
  // The datasource lives in this coroutine's frame, and the store is awaited before the frame
  // ends, so the datasource outlasts the suspended work. Returning the inner task without awaiting
  // it would destroy the datasource first. The parameters are taken by value for the same reason.
  OfferingLocalDatasourceImpl local(std::move(database));
  auto storing = local.storeReceived(std::move(offerings), parishId);
  co_await storing;
}

QCoro::Task<> categoriesStoreReceived(std::shared_ptr<AppDatabase> database, Categories categories,
                                      QString parishId) {
  OfferingLocalDatasourceImpl local(std::move(database));
  auto storing = local.storeReceivedCategories(std::move(categories), parishId);
  co_await storing;
}

// Storing a delivery that fails (a category or parish not stored yet) is
// logged; the next delivery carries the whole list again.
template <typename Entity>
QCoro::Task<> storedOrLogged(std::function<QCoro::Task<>()> store, QString line) {
  // The attempt turns a throw into an outcome, so a failed store ends in a log line and the feed
  // that asked for it sees a finished task.
  auto storing = platform::state::attempt(std::move(store));
  const auto outcome = co_await storing;
  if (!outcome.ok()) platform::system::printLine(line + describeError(outcome.error()));
}

const OfferingKit::Calls &offeringCalls() {
  // Built on first use and then shared by every repository in the process. The table may therefore
  // hold only things that belong to no single repository; the remote and the database arrive as
  // arguments of the calls.
  static const OfferingKit::Calls calls = [] {
    OfferingKit::Calls c;
    const auto &texts = OfferingRegister::description().texts;
    c.description = &OfferingRegister::description;
    c.keys = &OfferingRegister::keys;
    // The opener handed to the restarting stream keeps a weak pointer, because a stream waiting to
    // start again would otherwise keep the remote source alive. The parish is copied in, so a
    // restart asks for the same parish as the first start.
    c.feed.watch = [](OfferingRemoteDatasource &remote, QString parishId) {
      // A restart after the repository has gone opens nothing.
      std::function<platform::state::Stream<Offerings>()> open = [weak = remote.weak_from_this(), parishId] {
        if (auto live = weak.lock()) return live->watchOfferings(parishId);
        using Quiet = platform::state::Stream<Offerings>;
        // A stream that delivers neither rows nor an error and hands back an empty subscription.
        // An error here would instead be one more reason to start again.
        return Quiet([](Quiet::DataFn, Quiet::ErrorFn) { return platform::state::Subscription(); });
      };
      return registers::restartingStream<Offerings>(open, QStringLiteral("[Offerings] Remote stream error: "));
    };
    c.feed.storeForParish = [](std::shared_ptr<AppDatabase> db, Offerings rows, QString parishId) {
      // The closure holds its own copies of the database pointer, the rows and the parish, since
      // it runs inside a coroutine that can outlive this call.
      std::function<QCoro::Task<>()> store = [db, rows, parishId] { return offeringsStoreReceived(db, rows, parishId); };
      return storedOrLogged<OfferingEntity>(store, QStringLiteral("[Offerings] Error storing remote offerings locally: "));
    };
    c.find = &OfferingLocalDatasourceImpl::findLive;
    c.add = &OfferingLocalDatasourceImpl::add;
    // One local function serves both a new gift and a changed one, so a change to how it treats an
    // existing id alters updates as well. Only the failure texts below tell the two apart.
    c.update = &OfferingLocalDatasourceImpl::add;
    c.remove = &OfferingLocalDatasourceImpl::remove;
    // The function itself is handed over, not its result, so the kit asks for the bound when it
    // needs it.
    c.sendAloneWithinMs = &OfferingRepositoryImpl::remoteTimeoutMs;
    c.failures.add = offeringFailure(texts.addFailed);
    c.failures.update = offeringFailure(texts.updateFailed);
    c.failures.remove = offeringFailure(texts.deleteFailed);
    c.failures.get = offeringFailure(texts.readFailed);
    return c;
  }();
  return calls;
}

// Only the description, the keys and the feed are filled in, because categories are followed here
// and not written through the kit. Adding, changing or removing a category through categoryKit
// would first need the find, add, update, remove and failure entries that the gifts' table has.
const CategoryKit::Calls &categoryCalls() {
  static const CategoryKit::Calls calls = [] {
    CategoryKit::Calls c;
    c.description = &OfferingCategoryRegister::description;
    c.keys = &OfferingCategoryRegister::keys;
    c.feed.watch = [](OfferingRemoteDatasource &remote, QString parishId) {
      // A restart after the repository has gone opens nothing.
      std::function<platform::state::Stream<Categories>()> open = [weak = remote.weak_from_this(), parishId] {
        if (auto live = weak.lock()) return live->watchCategories(parishId);
        using Quiet = platform::state::Stream<Categories>;
        return Quiet([](Quiet::DataFn, Quiet::ErrorFn) { return platform::state::Subscription(); });
      };
      return registers::restartingStream<Categories>(open, QStringLiteral("[Offerings] Remote stream error: "));
    };
    // Same shape as for gifts, but through the categories' own store function. Each delivery is
    // stored by itself, so a failed category delivery leaves the gifts' stream running, and the
    // reverse.
    c.feed.storeForParish = [](std::shared_ptr<AppDatabase> db, Categories rows, QString parishId) {
      std::function<QCoro::Task<>()> store = [db, rows, parishId] {
        return categoriesStoreReceived(db, rows, parishId);
      };
      return storedOrLogged<OfferingCategoryEntity>(
          store, QStringLiteral("[Offerings] Error storing remote categories locally: "));
    };
    return c;
  }();
  return calls;
}

}  // namespace

// Kept apart from the repository so that its lifetime can be longer: streams and coroutines copy
// the shared pointer and go on using the kits after the repository is destroyed.
struct OfferingRepositoryImpl::Core {
  // The order of these two members matters. The categoryKit is built from kit.local(), and members
  // are initialised in declaration order, so kit has to come first. Sharing that one datasource
  // makes both kits work on the same database.
  OfferingKit kit;
  CategoryKit categoryKit;
  ParishSource parish;
  bool follows;
  // Parishes whose system categories were stored successfully during this repository's life; it
  // spares a repeated local write and is not persisted.
  QSet<QString> ensured;

  Core(std::shared_ptr<AppDatabase> db, std::shared_ptr<OfferingRemoteDatasource> remote, ParishSource source,
       Options options)
      : kit(offeringCalls(), std::make_shared<OfferingLocalDatasourceImpl>(std::move(db)), remote),
        categoryKit(categoryCalls(), kit.local(), remote),
        parish(std::move(source)),
        follows(options.followBackend.value_or(!isTestEnvironment())) {}

  const std::shared_ptr<OfferingLocalDatasourceImpl> &local() const { return kit.local(); }

  // A missing source, no selection and an empty id all come out as none, so callers have one case
  // to test. The source is asked anew at each call, which lets a change of parish take effect
  // without rebuilding the repository.
  std::optional<QString> currentParish() const {
    if (!parish) return std::nullopt;
    auto id = parish();
    if (!id || id->isEmpty()) return std::nullopt;
    return id;
  }

  // Both realtime streams follow the parish; opened once, replaced for another parish.
  void ensureRemoteStreams(const QString &parishId) const {
    // With following switched off, or without a remote source, the local rows are still served and
    // just receive nothing from the back end.
    if (!follows || !kit.remote()) return;
    // The comparison has to come before follow, which changes the followed parish. It only decides
    // whether the line is logged: follow itself is called every time and is left to recognise a
    // parish that is already open.
    if (OfferingKit::Feed::followedParishId() != parishId)
      platform::system::printLine(QStringLiteral("[Offerings] Starting remote real-time streams for parish ") +
                                  parishId + QStringLiteral("..."));
    kit.follow(parishId);
    categoryKit.follow(parishId);
  }

  // Gifts go out one after another and the first error or time-out ends the run. With 100 gifts
  // and an unreachable back end this costs one wait of 10 s at most, not 100 of them. Being static
  // and taking its arguments by value, it needs neither the Core nor the repository.
  static QCoro::Task<> pushInserted(std::shared_ptr<OfferingRemoteDatasource> remote, Offerings inserted) {
    for (const auto &o : inserted) {
      auto sending = platform::state::attempt(
          platform::state::withTimeout(remote->upsertOffering(o), OfferingRepositoryImpl::remoteTimeoutMs()));
      const auto outcome = co_await sending;
      // The outbox entries of the import carry the rest.
      if (!outcome.ok() || !outcome.value()) co_return;
    }
  }
};

OfferingRepositoryImpl::OfferingRepositoryImpl(std::shared_ptr<AppDatabase> database,
                                               std::shared_ptr<OfferingRemoteDatasource> remote, ParishSource parish,
                                               Options options)
    : core_(std::make_shared<Core>(std::move(database), std::move(remote), std::move(parish), options)) {}

OfferingRepositoryImpl::~OfferingRepositoryImpl() = default;

int OfferingRepositoryImpl::remoteTimeoutMs() { return isTestEnvironment() ? 1000 : 10000; }

QString OfferingRepositoryImpl::followedParishId() { return OfferingKit::Feed::followedParishId(); }

// The gifts and the categories have separate feeds, so both must be closed. The feeds are
// process-wide: this ends the following for every repository, and the next range watch or category
// read opens it again.
void OfferingRepositoryImpl::stopRemoteStreams() {
  OfferingKit::Feed::close();
  CategoryKit::Feed::close();
}

const std::shared_ptr<OfferingLocalDatasourceImpl> &OfferingRepositoryImpl::local() const { return core_->local(); }

// Only the memory of finished work is dropped. Stored categories and open streams stay as they
// are, and the next ensureSystemCategories call goes to the database again.
void OfferingRepositoryImpl::clearCachedParishId() { core_->ensured.clear(); }

// Looks the gift up by id alone, without asking for the current parish. The closure holds the
// local datasource itself, so the read does not depend on the repository staying alive.
QCoro::Task<Result<std::optional<OfferingEntity>>> OfferingRepositoryImpl::getOffering(QString id) {
  return registers::resultOrFailure([local = core_->local(), id] { return local->findLive(id); },
                                    offeringFailure(QT_TRANSLATE_NOOP("RegisterTexts", "Błąd pobierania ofiary")));
}

platform::state::Stream<Result<Offerings>> OfferingRepositoryImpl::watchOfferingsInRange(QDateTime start,
                                                                                        QDateTime end) {
  using Out = platform::state::Stream<Result<Offerings>>;
  auto core = core_;
  return Out([core, start, end](Out::DataFn onData, Out::ErrorFn onError) {
    // The parish is read when someone listens, not when the stream is made, so one stream object
    // listened to twice can serve two parishes.
    const auto parishId = core->currentParish();
    if (!parishId) {
      // Without a parish the listener gets one empty list and then nothing more. Choosing a parish
      // later does not wake this subscription; the caller has to listen again.
      onData(Result<Offerings>(Offerings{}));
      return platform::state::Subscription();
    }
    core->ensureRemoteStreams(*parishId);
    // Back-end rows are not passed on directly: they are stored first and show up through this
    // local watch. Rows are wrapped as successful Results, while an error of the watch goes to
    // onError and not into a failed Result.
    return core->local()->watchInRange(*parishId, start, end).listen(
        [onData](const Offerings &offerings) { onData(Result<Offerings>(offerings)); }, onError);
  });
}

QCoro::Task<Result<Unit>> OfferingRepositoryImpl::addOffering(OfferingEntity offering) {
  auto core = core_;
  const auto parishId = core->currentParish();
  // Checked before the gift's own parish is looked at, so an add is refused while no parish is
  // selected even if the gift names one.
  if (!parishId) co_return DatabaseFailure(QStringLiteral("No parish configured"));
  // A gift recorded without a parish goes into the current one.
  if (offering.parishId.isEmpty()) offering.parishId = *parishId;
  // The flag tells the kit whether the gift is a change: false here, true in updateOffering. The
  // latter leaves the gift's parishId as given and works without a selected parish.
  auto writing = core->kit.write(std::move(offering), false);
  co_return co_await writing;
}

QCoro::Task<Result<Unit>> OfferingRepositoryImpl::updateOffering(OfferingEntity offering) {
  return core_->kit.write(std::move(offering), true);
}

QCoro::Task<Result<Unit>> OfferingRepositoryImpl::deleteOffering(QString id) { return core_->kit.remove(std::move(id)); }

QCoro::Task<ImportStats> OfferingRepositoryImpl::addMultipleOfferingsWithStats(Offerings offerings,
                                                                               bool overwriteDuplicates) {
  auto core = core_;
  auto importing = core->local()->importOfferings(std::move(offerings), overwriteDuplicates);
  OfferingImportResult result = co_await importing;
  // Only newly inserted gifts are pushed from here, and only when a remote exists and the kit uses
  // the back end. Overwritten duplicates are not in this list.
  if (!result.inserted.empty() && core->kit.remote() && core->kit.usesBackend()) {
    auto remote = core->kit.remote();
    auto inserted = std::move(result.inserted);
    // The caller gets its statistics without waiting for the push. The closure owns copies of the
    // remote pointer and the gifts, so the background run does not rely on this coroutine's frame.
    backgroundRun([remote, inserted] { return Core::pushInserted(remote, inserted); });
  }
  co_return result.stats;
}

// Duplicates are not overwritten and the statistics are dropped, so success here does not mean
// that every gift was inserted. Callers that need the counts use the variant with statistics.
QCoro::Task<Result<Unit>> OfferingRepositoryImpl::addMultipleOfferings(Offerings offerings) {
  auto adding = addMultipleOfferingsWithStats(std::move(offerings), false);
  co_await adding;
  co_return Unit{};
}

QCoro::Task<Result<Categories>> OfferingRepositoryImpl::getCategories() {
  auto core = core_;
  const auto parishId = core->currentParish();
  // No parish counts as an empty list and not as a failure. Otherwise the streams are started
  // first and the local rows returned at once, so the first answer can lack categories still on
  // their way from the back end.
  if (!parishId) co_return Categories{};
  core->ensureRemoteStreams(*parishId);
  auto reading = registers::resultOrFailure([local = core->local(), id = *parishId] { return local->getCategories(id); },
                                            offeringFailure(QT_TRANSLATE_NOOP("RegisterTexts", "Błąd pobierania kategorii ofiar")));
  co_return co_await reading;
}

QCoro::Task<Result<Unit>> OfferingRepositoryImpl::ensureSystemCategories() {
  auto core = core_;
  const auto parishId = core->currentParish();
  // Having no parish is a success too, since there is nothing to set up. A parish already in the
  // set skips the database.
  if (!parishId || core->ensured.contains(*parishId)) co_return Unit{};
  auto ensuring = registers::resultOrFailure(
      [local = core->local(), id = *parishId] { return local->ensureSystemCategories(id); },
      offeringFailure(QT_TRANSLATE_NOOP("RegisterTexts", "Błąd zakładania kategorii systemowych")));
  const auto result = co_await ensuring;
  if (result.isFailure()) co_return result.failure();
  // Remembered only after success, so a failed attempt is repeated at the next call. The id is the
  // one read at the start, which stays right even if another parish was selected during the wait.
  core->ensured.insert(*parishId);
  co_return Unit{};
}

// The three totals are computed from stored rows and do not start the realtime streams. Without a
// parish they succeed with zero or an empty map of totals, so a screen can show them without a
// special case.
QCoro::Task<Result<double>> OfferingRepositoryImpl::getTotalForDateRange(QDateTime start, QDateTime end) {
  auto core = core_;
  const auto parishId = core->currentParish();
  if (!parishId) co_return 0.0;
  auto reading = registers::resultOrFailure(
      [local = core->local(), id = *parishId, start, end] { return local->totalForRange(id, start, end); },
      offeringFailure(QT_TRANSLATE_NOOP("RegisterTexts", "Błąd liczenia sumy ofiar")));
  co_return co_await reading;
}

QCoro::Task<Result<OfferingRepository::Totals>> OfferingRepositoryImpl::getTotalsByCategory(QDateTime start,
                                                                                           QDateTime end) {
  auto core = core_;
  const auto parishId = core->currentParish();
  if (!parishId) co_return Totals{};
  auto reading = registers::resultOrFailure(
      [local = core->local(), id = *parishId, start, end] { return local->totalsByCategory(id, start, end); },
      offeringFailure(QT_TRANSLATE_NOOP("RegisterTexts", "Błąd liczenia sum według kategorii")));
  co_return co_await reading;
}

QCoro::Task<Result<OfferingRepository::Totals>> OfferingRepositoryImpl::getTotalsByPaymentMethod(QDateTime start,
                                                                                                QDateTime end) {
  auto core = core_;
  const auto parishId = core->currentParish();
  if (!parishId) co_return Totals{};
  auto reading = registers::resultOrFailure(
      [local = core->local(), id = *parishId, start, end] { return local->totalsByPaymentMethod(id, start, end); },
      offeringFailure(QT_TRANSLATE_NOOP("RegisterTexts", "Błąd liczenia sum według formy płatności")));
  co_return co_await reading;
}

}  // namespace sarvel
