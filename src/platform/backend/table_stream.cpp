#include "platform/backend/table_stream.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUuid>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "platform/backend/backend_error.h"
#include "platform/backend/supabase_client.h"

namespace sarvel::platform::backend {
namespace {

using Rows = std::vector<Json>;
using DataFn = state::Stream<Rows>::DataFn;
using ChangeFn = state::Stream<TableRowsChange>::DataFn;
using ErrorFn = state::Stream<Rows>::ErrorFn;

QString textOf(const Json &value) {
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  if (value.is_null()) return {};
  return QString::fromStdString(value.dump());
}

struct StreamState {
  QPointer<SupabaseClient> client;
  TableStreamOptions options;
  DataFn onData;        // the whole list after every change
  ChangeFn onChanges;   // or each change alone
  ErrorFn onError;
  QPointer<RealtimeChannel> channel;
  bool cancelled = false;
  // While a read runs, changes wait here and are applied on top of its rows.
  bool reading = false;
  bool loaded = false;
  // The change listener got the whole set once; later reads send differences.
  bool sentWhole = false;
  int readGeneration = 0;
  std::vector<Json> heldChanges;
  std::map<QString, Json> rows;  // primary key text -> row
  // Changes applied but not yet delivered: those that arrive together (the
  // echoes of another desk's import) go to the listener as one delivery, on
  // the next turn of the event loop. A key maps to its row, or to none when
  // the change removed it.
  std::map<QString, std::optional<Json>> pending;
  bool pendingWhole = false;  // a whole-list listener is owed the list
  bool flushScheduled = false;

  bool matches(const Json &row) const {
    if (options.eqColumn.isEmpty()) return true;
    const std::string column = options.eqColumn.toStdString();
    return row.is_object() && row.contains(column) && textOf(row[column]) == options.eqValue;
  }

  // Applies one change; true when the list changed. done, where given,
  // gets what the change did.
  bool apply(const Json &change, TableRowsChange *done = nullptr) {
    const QString type = QString::fromStdString(change.value("eventType", std::string()));
    const std::string pk = options.primaryKey.toStdString();
    const auto removed = [&](const QString &key) {
      if (rows.erase(key) == 0) return false;
      if (done) done->removedKeys.push_back(key);
      return true;
    };
    if (type == QLatin1String("DELETE")) {
      const auto old = change.find("old");
      if (old == change.end() || !old->is_object() || !old->contains(pk)) return false;
      return removed(textOf((*old)[pk]));
    }
    if (type != QLatin1String("INSERT") && type != QLatin1String("UPDATE")) return false;
    const auto found = change.find("new");
    if (found == change.end() || !found->is_object() || !found->contains(pk) || (*found)[pk].is_null()) return false;
    const Json &row = *found;
    const QString key = textOf(row[pk]);
    // A row moved out of the filter leaves the list.
    if (!matches(row)) return removed(key);
    rows[key] = row;
    if (done) done->rows.push_back(row);
    return true;
  }

  Rows list() const {
    Rows out;
    out.reserve(rows.size());
    for (const auto &[key, row] : rows) out.push_back(row);
    return out;
  }

  // The whole list, after a read.
  void deliver() {
    pendingWhole = false;
    if (cancelled) return;
    if (onChanges) {
      sentWhole = true;
      auto callback = onChanges;  // the listener may cancel inside
      callback(TableRowsChange{.whole = true, .rows = list(), .removedKeys = {}});
      return;
    }
    if (!onData) return;
    auto callback = onData;
    callback(list());
  }

  // What a read changed against the rows the listener was sent before it.
  void deliverDifference(const std::map<QString, Json> &before) {
    if (cancelled || !onChanges) return;
    TableRowsChange done;
    for (const auto &[key, row] : rows) {
      const auto old = before.find(key);
      if (old == before.end() || old->second != row) done.rows.push_back(row);
    }
    for (const auto &[key, row] : before)
      if (!rows.count(key)) done.removedKeys.push_back(key);
    auto callback = onChanges;
    callback(done);
  }

  // Applies the change now and owes it to the listener; true when the
  // delivery is still to be scheduled.
  bool holdChange(const Json &change) {
    if (!onChanges) {
      if (!apply(change)) return false;
      pendingWhole = true;
    } else {
      TableRowsChange done;
      if (!apply(change, &done)) return false;
      for (auto &row : done.rows) {
        const std::string pk = options.primaryKey.toStdString();
        QString key = textOf(row[pk]);
        pending[std::move(key)] = std::move(row);
      }
      for (auto &key : done.removedKeys) pending[std::move(key)] = std::nullopt;
    }
    if (flushScheduled) return false;
    flushScheduled = true;
    return true;
  }

  // What the changes held since the last delivery did, at once.
  void flush() {
    flushScheduled = false;
    if (cancelled) return;
    if (!onChanges) {
      if (std::exchange(pendingWhole, false)) deliver();
      return;
    }
    if (pending.empty()) return;
    TableRowsChange done;
    for (auto &[key, row] : std::exchange(pending, {})) {
      if (row)
        done.rows.push_back(std::move(*row));
      else
        done.removedKeys.push_back(key);
    }
    auto callback = onChanges;
    callback(done);
  }

  void fail(std::exception_ptr error) {
    if (cancelled || !onError) return;
    auto callback = onError;
    callback(error);
  }
};

std::exception_ptr asBackendError(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const BackendError &) {
    return error;
  } catch (const std::exception &e) {
    return std::make_exception_ptr(BackendError(QString::fromUtf8(e.what())));
  } catch (...) {
    return std::make_exception_ptr(BackendError(QStringLiteral("unknown error")));
  }
}

// Every matching row, a page at a time by ascending primary key: pages by key
// keep their place when rows are written meanwhile.
QCoro::Task<Rows> readAll(QPointer<SupabaseClient> client, TableStreamOptions options) {
  Rows out;
  std::optional<Json> lastKey;
  const int pageSize = std::max(1, options.pageSize);
  while (true) {
    if (!client) throw NetworkError(QStringLiteral("back-end client is gone"));
    PostgrestQuery query = client->from(options.table);
    query.select();
    if (!options.eqColumn.isEmpty()) query.eq(options.eqColumn, options.eqValue.toStdString());
    if (lastKey) query.gt(options.primaryKey, *lastKey);
    query.order(options.primaryKey).limit(pageSize);
    auto pending = query.execute();
    const PostgrestResponse response = co_await pending;
    if (!response.data.is_array())
      throw BackendError(QStringLiteral("unexpected answer reading ") + options.table, response.status);
    const std::string pk = options.primaryKey.toStdString();
    for (const auto &row : response.data) out.push_back(row);
    if (int(response.data.size()) < pageSize) break;
    const Json &last = response.data.back();
    if (!last.is_object() || !last.contains(pk) || last[pk].is_null())
      throw BackendError(QStringLiteral("rows of %1 lack their key %2").arg(options.table, options.primaryKey));
    lastKey = last[pk];
  }
  co_return out;
}

QCoro::Task<> refresh(std::shared_ptr<StreamState> state) {
  const int generation = ++state->readGeneration;
  state->reading = true;
  state->heldChanges.clear();
  Rows read;
  std::exception_ptr failure;
  try {
    auto pending = readAll(state->client, state->options);
    read = co_await pending;
  } catch (...) {
    failure = std::current_exception();
  }
  // A newer read (after a rejoin) or a cancellation supersedes this one.
  if (state->cancelled || generation != state->readGeneration) co_return;
  state->reading = false;
  if (failure) {
    state->loaded = false;
    state->heldChanges.clear();
    state->fail(asBackendError(failure));
    co_return;
  }
  // Changes still owed to the listener go first: the difference below is
  // taken against what it was sent.
  if (state->onChanges) state->flush();
  if (state->cancelled || generation != state->readGeneration) co_return;
  std::map<QString, Json> before = std::exchange(state->rows, {});
  // Moved, not copied: a register's read holds thousands of rows of dozens of keys.
  const std::string pk = state->options.primaryKey.toStdString();
  for (auto &row : read) {
    const auto key = row.is_object() ? row.find(pk) : row.end();
    if (key == row.end() || key->is_null()) continue;
    QString text = textOf(*key);
    state->rows[std::move(text)] = std::move(row);
  }
  const auto held = std::exchange(state->heldChanges, {});
  for (const auto &change : held) state->apply(change);
  state->loaded = true;
  // A change listener holds the set it was sent: a read after a rejoin sends
  // it what differs, so that a reconnect costs what changed meanwhile, not
  // the whole table again.
  if (state->onChanges && state->sentWhole) {
    state->deliverDifference(before);
    co_return;
  }
  state->deliver();
}

void onChange(const std::shared_ptr<StreamState> &state, const Json &change) {
  if (state->cancelled) return;
  if (state->reading) {
    state->heldChanges.push_back(change);
    return;
  }
  if (!state->loaded) return;  // after a failed read: wait for the next one
  if (!state->holdChange(change)) return;
  std::weak_ptr<StreamState> weak = state;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [weak] {
        if (auto s = weak.lock()) s->flush();
      },
      Qt::QueuedConnection);
}

void onStatus(const std::shared_ptr<StreamState> &state, RealtimeSubscribeStatus status, const QString &error) {
  if (state->cancelled) return;
  switch (status) {
    case RealtimeSubscribeStatus::Subscribed:
      refresh(state);
      break;
    case RealtimeSubscribeStatus::ChannelError:
    case RealtimeSubscribeStatus::TimedOut:
    case RealtimeSubscribeStatus::Closed: {  // our own leave comes after cancel, so this one is the server's
      // Changes may be missed until the channel is back; the next join reads again.
      state->loaded = false;
      state->reading = false;
      ++state->readGeneration;
      state->heldChanges.clear();
      QString message = QStringLiteral("realtime channel of %1: %2").arg(state->options.table, realtimeStatusName(status));
      if (!error.isEmpty()) message += QStringLiteral(": ") + error;
      state->fail(std::make_exception_ptr(RealtimeError(message)));
      break;
    }
  }
}

void cancel(const std::shared_ptr<StreamState> &state) {
  if (state->cancelled) return;
  state->cancelled = true;
  state->onData = nullptr;
  state->onChanges = nullptr;
  state->onError = nullptr;
  state->heldChanges.clear();
  state->pending.clear();
  QPointer<RealtimeChannel> channel = std::exchange(state->channel, nullptr);
  if (state->client && channel) state->client->realtime().removeChannel(channel);
}

state::Subscription listen(QPointer<SupabaseClient> client, const TableStreamOptions &options, DataFn onData,
                           ChangeFn onChanges, ErrorFn onError) {
  auto state = std::make_shared<StreamState>();
  state->client = client;
  state->options = options;
  state->onData = std::move(onData);
  state->onChanges = std::move(onChanges);
  state->onError = std::move(onError);
  if (!client) {
    // Reported from the event loop, so the listener holds its subscription first.
    std::weak_ptr<StreamState> weak = state;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [weak] {
          if (auto s = weak.lock())
            s->fail(std::make_exception_ptr(NetworkError(QStringLiteral("back-end client is gone"))));
        },
        Qt::QueuedConnection);
    return state::Subscription([state] { cancel(state); });
  }
  const QString name = QStringLiteral("table_stream_%1_%2")
                           .arg(options.table, QUuid::createUuid().toString(QUuid::WithoutBraces));
  RealtimeChannel *channel = client->channel(name);
  state->channel = channel;
  const QString filter = options.eqColumn.isEmpty()
                             ? QString()
                             : QStringLiteral("%1=eq.%2").arg(options.eqColumn, options.eqValue);
  std::weak_ptr<StreamState> weak = state;
  channel->onPostgresChanges(
      QStringLiteral("*"), options.schema, options.table,
      [weak](const Json &change) {
        if (auto s = weak.lock()) onChange(s, change);
      },
      filter);
  // The service delivers no DELETE through a filtered subscription; an
  // unfiltered one carries the key only, which is all a removal needs.
  if (!filter.isEmpty())
    channel->onPostgresChanges(QStringLiteral("DELETE"), options.schema, options.table, [weak](const Json &change) {
      if (auto s = weak.lock()) onChange(s, change);
    });
  channel->subscribe([weak](RealtimeSubscribeStatus status, const QString &error) {
    if (auto s = weak.lock()) onStatus(s, status, error);
  });
  return state::Subscription([state] { cancel(state); });
}

}  // namespace

state::Stream<std::vector<Json>> streamTable(SupabaseClient *client, TableStreamOptions options) {
  QPointer<SupabaseClient> guarded(client);
  return state::Stream<std::vector<Json>>([guarded, options](DataFn onData, ErrorFn onError) {
    return listen(guarded, options, std::move(onData), nullptr, std::move(onError));
  });
}

state::Stream<TableRowsChange> streamTableChanges(SupabaseClient *client, TableStreamOptions options) {
  QPointer<SupabaseClient> guarded(client);
  return state::Stream<TableRowsChange>([guarded, options](ChangeFn onChanges, ErrorFn onError) {
    // A listener without a data callback still holds the channel.
    if (!onChanges) onChanges = [](const TableRowsChange &) {};
    return listen(guarded, options, nullptr, std::move(onChanges), std::move(onError));
  });
}

}  // namespace sarvel::platform::backend
