#pragma once

// The members of RegisterLocalStore<Traits>, included only where a kind's
// store is instantiated (its data layer's SARVEL_LOCAL_STORE_INSTANCE, or a
// test's own traits), so that every other unit that uses a kind compiles
// none of them.

#include <algorithm>
#include <concepts>
#include <utility>

#include "core/registers/register_audit.h"
#include "core/registers/register_local_store.h"

namespace sarvel::registers {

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
  // The register's audit values with every field of the record after them.
  static QString versionOf(const QString &summary, const Entity &r) {
    return recordVersion(summary, Traits::columns(r), Table::schema());
  }
  static QString auditValues(const void *record) { return versionOf(Traits::auditValues(of(record)), of(record)); }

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
      if constexpr (requires { bool(Traits::outboxTextNamesRevision); })
        out.textMayNameRevision = Traits::outboxTextNamesRevision;
    } else {
      out.payload = Traits::outboxPayload(entity);
    }
  }
  // The record's own id, without making all of its keys where it keeps one.
  static QString ownId(const Entity &r) {
    if constexpr (requires { { r.id() } -> std::convertible_to<const QString &>; })
      return r.id();
    else
      return Traits::keys(r).id;
  }
  static void importUpsert(const void *record, const QString &id, OutboxUpsert &out) {
    const Entity &r = of(record);
    if (id == ownId(r))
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
  static QString rowAuditValues(const void *row) {
    const Row &r = *static_cast<const Row *>(row);
    return versionOf(Traits::auditValues(r), Traits::fromRow(r));
  }
  static std::shared_ptr<void> recordOfRow(const void *row) {
    return std::make_shared<Entity>(Traits::fromRow(*static_cast<const Row *>(row)));
  }
  static std::shared_ptr<void> records(RecordMemo *memo, const platform::sql::QueryResult &result,
                                       const platform::sql::TableInfo &info, int count) {
    auto rows = Table::mapAll(result, info);
    auto out = std::make_shared<Entities>();
    out->reserve(rows.size());
    if (memo)
      memo->recordsOf(kind, &rows, out.get());
    else
      *out = RegisterLocalStore<Traits>::entitiesOf(rows);
    if (count >= 0 && int(out->size()) > count) out->erase(out->begin() + count, out->end());
    return out;
  }
  static const Row &rowOf(const void *row) { return *static_cast<const Row *>(row); }
  static std::size_t rowCount(const void *rows) { return static_cast<const std::vector<Row> *>(rows)->size(); }
  static const void *rowAt(const void *rows, std::size_t i) { return &(*static_cast<const std::vector<Row> *>(rows))[i]; }
  static const QString &rowId(const void *row) { return rowOf(row).id; }
  static bool sameRow(const void *row, const void *other) { return rowOf(row) == rowOf(other); }
  static std::shared_ptr<const void> keptRow(const void *row) { return std::make_shared<const Row>(rowOf(row)); }
  static void append(void *records, const void *record) { static_cast<Entities *>(records)->push_back(of(record)); }

  static constexpr LocalStoreKind kind{&Traits::description, &table,        &size,          &at,
                                       &keys,                &localChange,  &importColumns, &outboxPayload,
                                       &auditValues,         &importUpsert, &firstRow,      &rowMarks,
                                       &rowAuditValues,      &recordOfRow,  &records,       &rowCount,
                                       &rowAt,               &rowId,        &sameRow,       &keptRow,
                                       &append};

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
