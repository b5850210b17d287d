#pragma once

// The members of RegisterLocalStore<Traits>, included only where a kind's
// store is instantiated (its data layer's SARVEL_LOCAL_STORE_INSTANCE, or a
// test's own traits), so that every other unit that uses a kind compiles
// none of them.

#include <algorithm>
#include <utility>

#include "core/registers/register_local_store.h"

namespace sarvel::registers {

// The records last made from the store's rows, by id, for its watches and
// searches on the database worker. A row read again as it was stored gives
// the record made for it before, its texts shared: only changed rows are
// mapped anew, and a screen that compares a fresh answer with the records
// it shows finds the unchanged ones by identity (a text compare ends at the
// same data) instead of comparing every text of thousands.
template <typename Traits>
struct RecordMemo : RecordMemoBase {
  using Entity = typename Traits::Entity;
  using Row = typename Traits::Table::Row;
  struct Mapped {
    Row row;
    Entity entity;
    quint64 seen = 0;
  };
  // Records no reading met in this many are let go once the memo holds far
  // more of them than the reading at hand.
  static constexpr quint64 kUnseenReadings = 16;
  static constexpr qsizetype kSlack = 1000;

  QHash<QString, Mapped> byId;

  std::vector<Entity> entitiesOf(const std::vector<Row> &rows) {
    std::lock_guard lock(mutex);
    const quint64 reading = ++readings;
    int mapped = 0;
    std::vector<Entity> out;
    out.reserve(rows.size());
    for (const auto &r : rows) {
      auto it = byId.find(r.id);
      if (it == byId.end()) {
        out.push_back(Traits::fromRow(r));
        ++mapped;
        byId.insert(r.id, Mapped{r, out.back(), reading});
        continue;
      }
      if (!(it->row == r)) {
        it->row = r;
        it->entity = Traits::fromRow(r);
        ++mapped;
      }
      it->seen = reading;
      out.push_back(it->entity);
    }
    if (count) count->add(mapped);
    if (byId.size() > 2 * qsizetype(rows.size()) + kSlack)
      byId.removeIf([reading](const auto &entry) { return reading - entry.value().seen >= kUnseenReadings; });
    return out;
  }
};

// The kind's records and rows for LocalStoreCore: only conversions.
template <typename Traits>
struct LocalStoreKindOf {
  using Entity = typename Traits::Entity;
  using Table = typename Traits::Table;
  using Row = typename Table::Row;
  using Entities = std::vector<Entity>;

  static const Entity &of(const void *record) { return *static_cast<const Entity *>(record); }

  static const platform::sql::Table &table(const data::local::AppDatabase &database) { return Traits::table(database); }
  static std::size_t size(const void *records) { return static_cast<const Entities *>(records)->size(); }
  static const void *at(const void *records, std::size_t i) { return &(*static_cast<const Entities *>(records))[i]; }
  static RecordRow keys(const void *record) { return Traits::keys(of(record)); }
  static platform::sql::ColumnMap localChange(const void *record) {
    auto columns = Traits::columns(of(record));
    columns.set(QStringLiteral("is_synced"), false);
    return columns;
  }
  static platform::sql::ColumnMap importColumns(const void *record, bool received) {
    const Entity &r = of(record);
    platform::sql::ColumnMap columns;
    if constexpr (requires { Traits::importColumns(r); })
      columns = Traits::importColumns(r);
    else
      columns = Traits::columns(r);
    // A copy carries the back end's revision: it decides against a later local change.
    if (received) {
      if constexpr (requires { r.revision(); })
        columns.set(QStringLiteral("revision"), r.revision());
      else if constexpr (requires { qint64(r.revision); })
        columns.set(QStringLiteral("revision"), qint64(r.revision));
      // And the back end's change time, where a register's columns stamp the time of the write.
      QDateTime changed;
      if constexpr (requires { r.updatedAt(); })
        changed = r.updatedAt();
      else if constexpr (requires { r.updatedAt; })
        changed = r.updatedAt;
      if (changed.isValid()) columns.set(QStringLiteral("updated_at"), platform::sql::SqlValue(changed.toUTC()));
    }
    return columns;
  }
  static Json outboxPayload(const void *record) { return Traits::outboxPayload(of(record)); }
  static QString auditValues(const void *record) { return Traits::auditValues(of(record)); }

  // The register's own import payload where it has one, its outbox payload
  // otherwise; written as text where the register writes its outbox payload
  // that way (outboxPayloadText), the same bytes.
  static void upsertOf(const Entity &entity, const QString &id, OutboxUpsert &out) {
    out.recordId = id;
    if constexpr (requires { Traits::importPayload(entity); }) {
      out.payload = Traits::importPayload(entity);
    } else if constexpr (requires(QString &text) { Traits::outboxPayloadText(entity, text); }) {
      out.text.reserve(2048);
      Traits::outboxPayloadText(entity, out.text);
    } else {
      out.payload = Traits::outboxPayload(entity);
    }
  }
  static void importUpsert(const void *record, const QString &id, OutboxUpsert &out) {
    const Entity &r = of(record);
    if (id == Traits::keys(r).id)
      upsertOf(r, id, out);
    else
      upsertOf(Traits::withId(r, id), id, out);
  }

  static std::shared_ptr<void> firstRow(const platform::sql::QueryResult &result, const platform::sql::TableInfo &info) {
    auto rows = Table::mapAll(result, info);
    if (rows.empty()) return nullptr;
    return std::make_shared<Row>(std::move(rows.front()));
  }
  static SyncedMark rowMarks(const void *row) {
    const Row &r = *static_cast<const Row *>(row);
    return SyncedMark{r.id, r.revision, r.isDeleted};
  }
  static QString rowAuditValues(const void *row) { return Traits::auditValues(*static_cast<const Row *>(row)); }
  static std::shared_ptr<void> recordOfRow(const void *row) {
    return std::make_shared<Entity>(Traits::fromRow(*static_cast<const Row *>(row)));
  }
  static std::shared_ptr<void> records(RecordMemoBase *memo, const platform::sql::QueryResult &result,
                                       const platform::sql::TableInfo &info, int count) {
    auto rows = Table::mapAll(result, info);
    Entities out =
        memo ? static_cast<RecordMemo<Traits> *>(memo)->entitiesOf(rows) : RegisterLocalStore<Traits>::entitiesOf(rows);
    if (count >= 0 && int(out.size()) > count) out.erase(out.begin() + count, out.end());
    return std::make_shared<Entities>(std::move(out));
  }
  static std::shared_ptr<RecordMemoBase> memo() { return std::make_shared<RecordMemo<Traits>>(); }

  static constexpr LocalStoreKind kind{&Traits::description, &table,         &size,          &at,
                                       &keys,                &localChange,   &importColumns, &outboxPayload,
                                       &auditValues,         &importUpsert,  &firstRow,      &rowMarks,
                                       &rowAuditValues,      &recordOfRow,   &records,       &memo};

  // What the core's reads give, taken out.
  static Entities entities(std::shared_ptr<void> &held) { return takenValue<Entities>(held); }
  static RegisterSearchAnswer<Entity> answer(LocalStoreCore::SearchAnswer &held) {
    RegisterSearchAnswer<Entity> out;
    out.words = std::move(held.words);
    out.whole = held.whole;
    out.texts = std::move(held.texts);
    out.records = std::make_shared<const Entities>(entities(held.records));
    return out;
  }
  static std::shared_ptr<const void> held(Entities records) {
    return std::make_shared<const Entities>(std::move(records));
  }
};

template <typename Traits>
const LocalStoreKind &RegisterLocalStore<Traits>::kind() {
  return LocalStoreKindOf<Traits>::kind;
}

template <typename Traits>
RegisterLocalStore<Traits>::RegisterLocalStore(std::shared_ptr<data::local::AppDatabase> database,
                                               std::shared_ptr<data::local::DatabaseRequestQueue> queue,
                                               std::shared_ptr<OutboxWriter> outbox)
    : core_(std::make_shared<LocalStoreCore>(kind(), std::move(database), std::move(queue), std::move(outbox))) {}

template <typename Traits>
auto RegisterLocalStore<Traits>::entitiesOf(const std::vector<Row> &rows) -> std::vector<Entity> {
  std::vector<Entity> out;
  out.reserve(rows.size());
  for (const auto &r : rows) out.push_back(Traits::fromRow(r));
  return out;
}

template <typename Traits>
auto RegisterLocalStore<Traits>::watch(QString parishId) const -> platform::state::Stream<std::vector<Entity>> {
  using Stream = platform::state::Stream<std::vector<Entity>>;
  return Stream([core = core_, parishId](typename Stream::DataFn onData, typename Stream::ErrorFn onError) {
    return core->watchParish(
        parishId, [onData](const LocalStoreCore::Held &records) { onData(*static_cast<const std::vector<Entity> *>(records.get())); },
        std::move(onError));
  });
}

template <typename Traits>
auto RegisterLocalStore<Traits>::watchQuery(platform::sql::SelectQuery query) const
    -> platform::state::Stream<std::vector<Entity>> {
  using Stream = platform::state::Stream<std::vector<Entity>>;
  return Stream([core = core_, query](typename Stream::DataFn onData, typename Stream::ErrorFn onError) {
    return core->watchQuery(
        query, [onData](const LocalStoreCore::Held &records) { onData(*static_cast<const std::vector<Entity> *>(records.get())); },
        std::move(onError));
  });
}

template <typename Traits>
auto RegisterLocalStore<Traits>::before(QString parishId, QDateTime before, int limit) const
    -> QCoro::Task<std::vector<Entity>> {
  return takenAs(core_->before(std::move(parishId), std::move(before), limit), &LocalStoreKindOf<Traits>::entities);
}

template <typename Traits>
auto RegisterLocalStore<Traits>::findRow(QString id) const -> QCoro::Task<std::optional<Row>> {
  return takenAs(core_->findRow(std::move(id)), &takenOptional<Row>);
}

template <typename Traits>
auto RegisterLocalStore<Traits>::find(QString id) const -> QCoro::Task<std::optional<Entity>> {
  return takenAs(core_->find(std::move(id)), &takenOptional<Entity>);
}

template <typename Traits>
QCoro::Task<> RegisterLocalStore<Traits>::add(Entity entity) const {
  return core_->add(std::make_shared<const Entity>(std::move(entity)));
}

template <typename Traits>
QCoro::Task<> RegisterLocalStore<Traits>::update(Entity entity) const {
  return core_->update(std::make_shared<const Entity>(std::move(entity)));
}

template <typename Traits>
template <typename ChildTraits>
QCoro::Task<> RegisterLocalStore<Traits>::writeWith(std::vector<Entity> records,
                                                    std::shared_ptr<const RegisterLocalStore<ChildTraits>> children,
                                                    std::vector<typename ChildTraits::Entity> childRecords) const {
  return core_->write(LocalStoreKindOf<Traits>::held(std::move(records)), children->core_,
                      LocalStoreKindOf<ChildTraits>::held(std::move(childRecords)));
}

template <typename Traits>
QCoro::Task<> RegisterLocalStore<Traits>::write(std::vector<Entity> records) const {
  return core_->write(LocalStoreKindOf<Traits>::held(std::move(records)), nullptr, nullptr);
}

template <typename Traits>
auto RegisterLocalStore<Traits>::searchWith(QString parishId, QString text, SearchOver over) const
    -> QCoro::Task<std::vector<Entity>> {
  return takenAs(core_->searchWith(std::move(parishId), std::move(text), std::move(over)),
                 &LocalStoreKindOf<Traits>::entities);
}

template <typename Traits>
auto RegisterLocalStore<Traits>::searchAnswer(QString parishId, QString text, SearchOver over) const
    -> QCoro::Task<RegisterSearchAnswer<Entity>> {
  return takenAs(core_->searchAnswer(std::move(parishId), std::move(text), std::move(over)),
                 &LocalStoreKindOf<Traits>::answer);
}

template <typename Traits>
QCoro::Task<ImportOutcome> RegisterLocalStore<Traits>::import(std::vector<Entity> records, ImportMode mode) const {
  return core_->import(LocalStoreKindOf<Traits>::held(std::move(records)), mode);
}

template <typename Traits>
template <typename ChildTraits>
QCoro::Task<std::pair<ImportOutcome, ImportOutcome>> RegisterLocalStore<Traits>::importWith(
    std::vector<Entity> records, std::shared_ptr<const RegisterLocalStore<ChildTraits>> children,
    std::vector<typename ChildTraits::Entity> childRecords, ImportMode mode) const {
  return core_->importWith(LocalStoreKindOf<Traits>::held(std::move(records)), children->core_,
                           LocalStoreKindOf<ChildTraits>::held(std::move(childRecords)), mode);
}

}  // namespace sarvel::registers

// In one source of a kind's data layer: its store compiled there, once.
#define SARVEL_LOCAL_STORE_INSTANCE(Traits) template class ::sarvel::registers::RegisterLocalStore<Traits>
#define SARVEL_LOCAL_STORE_CHILD_INSTANCE(Traits, ChildTraits) template SARVEL_LOCAL_STORE_WRITES_WITH(Traits, ChildTraits)
