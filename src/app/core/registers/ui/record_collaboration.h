#pragma once

// What a register form tells the back end while an existing entry is open:
// presence on the entry's collaboration channel (with its heartbeat), the
// advisory lock (taken, refreshed, released) and the patch of a stored edit.
// Nothing of it is shown and nothing of it blocks editing; every failure is
// logged and ignored.

#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>

#include "platform/json/json.h"
#include "platform/state/provider_container.h"
#include "platform/state/stream.h"

namespace sarvel {

// One entry's presence channel, from the join to the leave.
class RecordPresenceChannel {
 public:
  virtual ~RecordPresenceChannel() = default;
  // Joins and keeps the presence alive until unsubscribe.
  virtual QCoro::Task<> subscribe() = 0;
  virtual QCoro::Task<> trackPresence(Json state) = 0;
  virtual QCoro::Task<> untrackPresence() = 0;
  // Leaves, closes both streams and stops the heartbeat.
  virtual QCoro::Task<> unsubscribe() = 0;
  // {"type": "presence_sync" | "presence_join" | "presence_leave", "payload": ...}
  virtual platform::state::Stream<Json> presence() const = 0;
  virtual platform::state::Stream<Json> events() const = 0;
};

class RecordCollaboration {
 public:
  virtual ~RecordCollaboration() = default;
  // The channel "doc:" + table + ":" + id, its presence events bound, not yet subscribed.
  virtual std::shared_ptr<RecordPresenceChannel> joinRecord(QString table, QString id) = 0;
  // Never fail: a failed request counts as granted.
  virtual QCoro::Task<bool> acquireRecordLock(QString table, QString id) = 0;
  virtual QCoro::Task<> refreshRecordLock(QString table, QString id) = 0;
  virtual QCoro::Task<> releaseRecordLock(QString table, QString id) = 0;
  // The back end's answer; throws when the call fails or the answer is not an object.
  virtual QCoro::Task<Json> applyPatch(QString table, QString id, Json patch) = 0;
  // The signed-in user's identifier, or empty.
  virtual QString currentUserId() const = 0;

  static QString channelName(const QString &table, const QString &id) {
    return QStringLiteral("doc:") + table + QLatin1Char(':') + id;
  }
};

// The patch of an edit, sent before the form stores the entry locally and
// awaited; the local save follows whatever the back end answers. A refused
// patch is logged as "[<Table>] applyPatch of <id> refused: <error>" and
// never fails the save. False when it was refused.
QCoro::Task<bool> sendEditPatch(std::shared_ptr<RecordCollaboration> service, QString table, QString id, Json patch);

// Over the synchronisation layer's lock, presence and patch services (defined there).
extern const platform::state::Provider<std::shared_ptr<RecordCollaboration>> recordCollaborationProvider;

// The form's side of the protocol for one open entry: join, presence, lock
// and its 30-second refresh, and the leave when the form closes. A form may
// close while a step is still waiting; whatever that step obtained (a joined
// channel, a lock) is given back when it answers.
class RecordCollaborationSession {
 public:
  static constexpr qint64 kRefreshMs = 30000;
  RecordCollaborationSession(std::shared_ptr<RecordCollaboration> service, QString table, QString id,
                             bool withUserId = true);
  ~RecordCollaborationSession();
  QCoro::Task<> start();
  void end();
  bool ended() const;
  // Clients present on the entry's channel by its last presence state, this one included.
  int editorCount() const;

 private:
  std::shared_ptr<struct RecordCollaborationState> state_;
};

}  // namespace sarvel
