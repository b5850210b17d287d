#pragma once

// What the register screens' tests and the end-to-end tests of the register
// pages share: a recording collaboration service and small drivers of
// widgets by object name. Without QtTest, which only the screens' tests use.

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/registers/ui/record_collaboration.h"
#include "platform/json/json.h"
#include "platform/state/stream.h"
#include "support/test_support.h"

namespace sarvel::test {

// Records the forms' calls: "join <channel>" when the presence is published,
// "leave <channel>" when the channel is left, and the lock and patch calls.
class RecordingCollaboration : public RecordCollaboration {
 public:
  QStringList calls;
  std::vector<Json> payloads;

  class Channel : public RecordPresenceChannel {
   public:
    Channel(RecordingCollaboration *owner, QString name) : owner_(owner), name_(std::move(name)) {}
    QCoro::Task<> subscribe() override { co_return; }
    QCoro::Task<> trackPresence(Json state) override {
      owner_->calls << "join " + name_;
      owner_->payloads.push_back(state);
      co_return;
    }
    QCoro::Task<> untrackPresence() override { co_return; }
    QCoro::Task<> unsubscribe() override {
      owner_->calls << "leave " + name_;
      co_return;
    }
    platform::state::Stream<Json> presence() const override { return presence_.stream(); }
    platform::state::Stream<Json> events() const override { return events_.stream(); }
    platform::state::StreamController<Json> presence_, events_;

   private:
    RecordingCollaboration *owner_;
    QString name_;
  };

  std::shared_ptr<RecordPresenceChannel> joinRecord(QString table, QString id) override {
    return std::make_shared<Channel>(this, channelName(table, id));
  }
  QCoro::Task<bool> acquireRecordLock(QString table, QString id) override {
    calls << "acquireLock " + table + " " + id;
    co_return lockGranted;
  }
  QCoro::Task<> refreshRecordLock(QString table, QString id) override {
    calls << "refreshLock " + table + " " + id;
    co_return;
  }
  QCoro::Task<> releaseRecordLock(QString table, QString id) override {
    calls << "releaseLock " + table + " " + id;
    co_return;
  }
  // Set: the back end refuses every patch.
  std::optional<QString> patchRefusal;
  bool lockGranted = true;
  // Runs as the patch arrives, to see what the form had stored by then.
  std::function<void()> onPatch;
  QCoro::Task<Json> applyPatch(QString table, QString id, Json patch) override {
    calls << "applyPatch " + table + " " + id;
    payloads.push_back(patch);
    if (onPatch) onPatch();
    if (patchRefusal) throw std::runtime_error(patchRefusal->toStdString());
    co_return Json::object();
  }
  QString currentUserId() const override { return QStringLiteral("user-1"); }
};

// Types text as keystrokes (Polish letters included), so the field's edit handlers run.
inline void typeInto(QWidget *input, const QString &text) {
  input->setFocus();
  for (const QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(input, &press);
  }
}

// Empties a field the way a user does: select all, then Backspace.
inline void eraseField(QWidget *input) {
  input->setFocus();
  QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
  QApplication::sendEvent(input, &all);
  QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(input, &back);
}

template <typename W = QWidget>
W *find(QWidget *root, const QString &name) {
  return root->findChild<W *>(name);
}

}  // namespace sarvel::test
