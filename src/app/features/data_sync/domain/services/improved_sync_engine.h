#pragma once

// What the engine's files share (improved_sync_service.cpp defines it): the
// waiter of a run's callers, the texts of errors and diagnostic lines and the
// waits between attempts. An entry goes out as sync::outgoingRow shapes it.

#include <QDateTime>
#include <QString>
#include <coroutine>
#include <exception>
#include <optional>
#include <vector>

#include "features/data_sync/domain/services/improved_sync_service.h"
#include "platform/json/json.h"
#include "platform/sql/sql_value.h"
#include "platform/sql/table_info.h"
#include "platform/system/time_source.h"

namespace sarvel {

struct ImprovedSyncService::Waiter {
  bool done = false;
  SyncResult result;
  std::vector<std::coroutine_handle<>> handles;

  void complete() {
    if (done) return;
    done = true;
    auto waiting = std::move(handles);
    for (auto h : waiting) h.resume();
  }
  struct Awaiter {
    Waiter *waiter;
    bool await_ready() const noexcept { return waiter->done; }
    void await_suspend(std::coroutine_handle<> h) { waiter->handles.push_back(h); }
    void await_resume() const noexcept {}
  };
  Awaiter wait() { return Awaiter{this}; }
};

namespace sync_engine {

QString engineErrorText(const std::exception_ptr &error);
// The back end's error code of a refused request, or empty.
QString engineBackendCode(const std::exception_ptr &error);
QString engineLocalTs();
qint64 engineMonoMs();
platform::system::TimeSource *&engineRetrySource();

// co_await engineRetryWait(ms): the wait between two attempts of a chunk.
struct EngineRetryWait {
  qint64 ms;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) const;
  void await_resume() const noexcept {}
};
EngineRetryWait engineRetryWait(qint64 ms);

QString engineQuoted(const QString &text);
// The signed-in user's id for a monitoring report, or none.
Json engineAuthUid(const QString &userId);
std::optional<Json> engineParseObject(const QString &text);
qint64 engineRevisionOf(const Json &row);
QString engineIdOf(const Json &row);
bool engineTruthy(const Json &v);
QString engineTextOfCell(const platform::sql::SqlValue &v);

}  // namespace sync_engine
}  // namespace sarvel
