#pragma once

// What a register form tells the back end while an existing entry is open:
// presence on the entry's collaboration channel, the advisory lock (taken,
// refreshed, released) and the patch of a stored edit. Nothing of it is shown
// and nothing of it blocks editing; every failure is logged and ignored.

#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>

#include "platform/json/json.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class RecordCollaboration {
 public:
  virtual ~RecordCollaboration() = default;
  // Joins "doc:" + table + ":" + id and publishes the presence payload.
  virtual QCoro::Task<> join(QString table, QString id, Json presence) = 0;
  virtual QCoro::Task<> leave(QString table, QString id) = 0;
  virtual QCoro::Task<> acquireLock(QString table, QString id) = 0;
  virtual QCoro::Task<> refreshLock(QString table, QString id) = 0;
  virtual QCoro::Task<> releaseLock(QString table, QString id) = 0;
  virtual QCoro::Task<> applyPatch(QString table, QString id, Json patch) = 0;
  // The signed-in user's identifier, or empty.
  virtual QString currentUserId() const = 0;

  static QString channelName(const QString &table, const QString &id) {
    return QStringLiteral("doc:") + table + QLatin1Char(':') + id;
  }
};

// Over the back-end client's realtime channels and server functions.
extern const platform::state::Provider<std::shared_ptr<RecordCollaboration>> recordCollaborationProvider;

// The form's side of the protocol for one open entry: join, lock and its
// 30-second refresh, and the leave when the form closes (also mid-join).
class RecordCollaborationSession {
 public:
  static constexpr qint64 kRefreshMs = 30000;
  RecordCollaborationSession(std::shared_ptr<RecordCollaboration> service, QString table, QString id,
                             bool withUserId = true);
  ~RecordCollaborationSession();
  QCoro::Task<> start();
  void end();
  bool ended() const { return *ended_; }

 private:
  std::shared_ptr<RecordCollaboration> service_;
  QString table_;
  QString id_;
  bool withUserId_;
  std::shared_ptr<bool> ended_ = std::make_shared<bool>(false);
  std::shared_ptr<bool> joined_ = std::make_shared<bool>(false);
  std::unique_ptr<class RecordCollaborationTimer> timer_;
};

}  // namespace sarvel
