#include "core/registers/ui/record_collaboration.h"

#include "platform/system/log.h"
#include <QPointer>

#include "core/error/exceptions.h"
#include "core/providers/supabase_provider.h"
#include "platform/backend/realtime_client.h"
#include "platform/backend/supabase_client.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"

namespace sarvel {

class RecordCollaborationTimer {
 public:
  platform::system::Timer timer;
};

namespace {

class BackendRecordCollaboration : public RecordCollaboration {
 public:
  explicit BackendRecordCollaboration(std::shared_ptr<platform::backend::SupabaseClient> client)
      : client_(std::move(client)) {}

  QCoro::Task<> join(QString table, QString id, Json presence) override {
    auto client = client_;
    if (!client) co_return;
    auto *channel = client->channel(channelName(table, id));
    channel->subscribe();
    try {
      auto tracking = channel->track(presence);
      co_await tracking;
    } catch (...) {
      platform::system::printLine(QStringLiteral("[Collab] presence failed: ") + describeError(std::current_exception()));
    }
  }
  QCoro::Task<> leave(QString table, QString id) override {
    auto client = client_;
    if (!client) co_return;
    auto *channel = client->channel(channelName(table, id));
    try {
      auto untracking = channel->untrack();
      co_await untracking;
      auto removing = client->realtime().removeChannel(channel);
      co_await removing;
    } catch (...) {
    }
  }
  QCoro::Task<> acquireLock(QString table, QString id) override { return call(QStringLiteral("acquireLock"), table, id); }
  QCoro::Task<> refreshLock(QString table, QString id) override { return call(QStringLiteral("refreshLock"), table, id); }
  QCoro::Task<> releaseLock(QString table, QString id) override { return call(QStringLiteral("releaseLock"), table, id); }
  QCoro::Task<> applyPatch(QString table, QString id, Json patch) override {
    Json body = Json::object();
    body["table"] = table.toStdString();
    body["recordId"] = id.toStdString();
    body["patch"] = std::move(patch);
    return invoke(QStringLiteral("applyPatch"), std::move(body));
  }
  QString currentUserId() const override {
    if (!client_) return {};
    const auto user = client_->auth().currentUser();
    return user ? user->id : QString();
  }

 private:
  QCoro::Task<> call(QString name, QString table, QString id) {
    Json body = Json::object();
    body["table"] = table.toStdString();
    body["recordId"] = id.toStdString();
    return invoke(std::move(name), std::move(body));
  }
  QCoro::Task<> invoke(QString name, Json body) {
    auto client = client_;
    if (!client) co_return;
    try {
      auto invoking = client->functions().invoke(name, body);
      co_await invoking;
    } catch (...) {
      platform::system::printLine(QStringLiteral("[Collab] ") + name + QStringLiteral(" failed: ") +
                                describeError(std::current_exception()));
    }
  }
  std::shared_ptr<platform::backend::SupabaseClient> client_;
};

}  // namespace

const platform::state::Provider<std::shared_ptr<RecordCollaboration>> recordCollaborationProvider(
    "recordCollaborationProvider", [](const platform::state::Ref &ref) -> std::shared_ptr<RecordCollaboration> {
      return std::make_shared<BackendRecordCollaboration>(ref.watch(supabaseProvider));
    });

RecordCollaborationSession::RecordCollaborationSession(std::shared_ptr<RecordCollaboration> service, QString table,
                                                       QString id, bool withUserId)
    : service_(std::move(service)), table_(std::move(table)), id_(std::move(id)), withUserId_(withUserId),
      timer_(std::make_unique<RecordCollaborationTimer>()) {}

RecordCollaborationSession::~RecordCollaborationSession() { end(); }

QCoro::Task<> RecordCollaborationSession::start() {
  auto service = service_;
  auto ended = ended_;
  auto joined = joined_;
  const QString table = table_, id = id_;
  if (!service || id.isEmpty() || *ended) co_return;
  Json presence = Json::object();
  if (withUserId_) {
    const QString user = service->currentUserId();
    presence["user_id"] = user.isEmpty() ? Json(nullptr) : Json(user.toStdString());
  }
  presence["record_id"] = id.toStdString();
  presence["editing"] = true;
  *joined = true;
  auto joining = service->join(table, id, presence);
  co_await joining;
  if (*ended) co_return;  // closed meanwhile: end() already left and released
  auto locking = service->acquireLock(table, id);
  co_await locking;
  if (*ended) co_return;
  timer_->timer.stop();
  timer_->timer.startPeriodic(kRefreshMs, [service, ended, table, id] {
    if (!*ended) platform::state::detach(service->refreshLock(table, id));
  });
}

void RecordCollaborationSession::end() {
  if (*ended_) return;
  *ended_ = true;
  if (timer_) timer_->timer.stop();
  if (!service_ || id_.isEmpty()) return;
  if (*joined_) platform::state::detach(service_->leave(table_, id_));
  platform::state::detach(service_->releaseLock(table_, id_));
}

}  // namespace sarvel
