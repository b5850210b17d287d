#pragma once

// A local database with two parishes and a category, gifts made to order,
// and a back end of gifts kept in memory whose answers a test controls.

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "support/pushed_rows.h"
#include "app/baptism_data/local_database_fixture.h"
#include "core/error/exceptions.h"
#include "features/offerings/data/datasources/offering_remote_datasource.h"
#include "features/offerings/domain/entities/offering.h"
#include "support/db_rows.h"

namespace sarvel::test {

inline void prepareOfferingParishes(const LocalDatabase &local) {
  for (const char *parish : {"p1", "p2"}) insertRow(*local.db, "parishes", {{"id", QString::fromLatin1(parish)}});
  insertRow(*local.db, "offering_categories",
            {{"id", "c1"}, {"parish_id", "p1"}, {"name", "Ofiara niedzielna"}, {"is_system", true}});
}

inline OfferingEntity offering(const QString &id, double amount, const QDateTime &date, const QString &parish = "p1") {
  OfferingEntity o;
  o.id = id;
  o.parishId = parish;
  o.categoryId = QStringLiteral("c1");
  o.amount = amount;
  o.currency = QStringLiteral("PLN");
  o.paymentMethod = QStringLiteral("cash");
  o.offeringDate = date;
  o.createdAt = o.updatedAt = QDateTime(QDate(2026, 1, 2), QTime(8, 0), Qt::UTC);
  return o;
}

// The back end in memory: upserts are kept (or refused, or held until let go),
// the streams deliver what the test emits.
class FakeOfferingRemote : public OfferingRemoteDatasource {
 public:
  // The rows that reached it (the repository pushes rows; a direct upsert of a gift gives its back-end row).
  std::vector<Json> upserted;
  QStringList deleted;
  bool refuse = false;
  // Upserts beyond this many are refused.
  std::optional<std::size_t> acceptAtMost;
  // While set, an upsert waits until release() is called.
  bool hold = false;
  int offeringStreamsOpened = 0;
  std::function<void(const std::vector<OfferingEntity> &)> emitOfferings;
  std::function<void(std::exception_ptr)> failOfferings;

  // Upserts waiting for release(): a push has read its row once it waits here.
  std::size_t heldCount() const { return waiters_.size(); }
  // Lets the held upserts go in the order they came, one turn of the event
  // loop each, as a back end answers requests in turn: waking them all to
  // poll would let a later one reach the back end first on a loaded machine.
  void release() {
    hold = false;
    for (std::coroutine_handle<> waiting : std::exchange(waiters_, {}))
      QMetaObject::invokeMethod(qApp, [waiting] { waiting.resume(); }, Qt::QueuedConnection);
  }

  QCoro::Task<> upsertOffering(OfferingEntity o) override {
    if (hold) {
      const Held held{this};
      co_await held;
    }
    if (refuse || (acceptAtMost && upserted.size() >= *acceptAtMost))
      throw ServerException(QStringLiteral("Error upserting offering: refused"));
    upserted.push_back(OfferingRemoteDatasourceImpl::toJson(o, QString()));
  }
  // The repository's road, held and refused as a single upsert is.
  QCoro::Task<UpsertReport> upsertRows(QString, std::vector<Json> rows) override {
    if (hold) {
      const Held held{this};
      co_await held;
    }
    if (refuse || (acceptAtMost && upserted.size() >= *acceptAtMost))
      throw ServerException(QStringLiteral("Error upserting offering: refused"));
    for (auto &r : rows) {
      if (pushedDeletion(r)) deleted << pushedId(r);
      else upserted.push_back(std::move(r));
    }
    co_return UpsertReport{};
  }
  QCoro::Task<> deleteOffering(QString id, qint64) override {
    if (refuse) throw ServerException(QStringLiteral("Error deleting offering: refused"));
    deleted << id;
    co_return;
  }
  platform::state::Stream<std::vector<OfferingEntity>> watchOfferings(QString) override {
    using Out = platform::state::Stream<std::vector<OfferingEntity>>;
    ++offeringStreamsOpened;
    return Out([this](Out::DataFn onData, Out::ErrorFn onError) {
      emitOfferings = onData;
      failOfferings = onError;
      return platform::state::Subscription([this] { emitOfferings = nullptr; });
    });
  }
  platform::state::Stream<std::vector<OfferingCategoryEntity>> watchCategories(QString) override {
    using Out = platform::state::Stream<std::vector<OfferingCategoryEntity>>;
    return Out([](Out::DataFn, Out::ErrorFn) { return platform::state::Subscription(); });
  }

 private:
  struct Held {
    FakeOfferingRemote *remote;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const { remote->waiters_.push_back(handle); }
    void await_resume() const noexcept {}
  };
  std::vector<std::coroutine_handle<>> waiters_;
};

}  // namespace sarvel::test
