/*
 * Keeps counted holds on deleted rows and a bounded list of removal times in one shared object
 * behind one mutex. Taking a hold raises a count for its key, and the token's deleter lowers it
 * again; removal notes are overwritten by newer ones and dropped from the front of a queue once
 * there are too many.
 */
#include "core/sync/local_record_marks.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <deque>

#include "platform/system/time_source.h"

namespace sarvel::sync {

namespace {

// The separator keeps pairs apart that would otherwise join to the same text, such as ab with c
// and a with bc.
QString markKey(const QString &table, const QString &id) { return table + QChar(0x1f) + id; }

struct RecordMarks {
  QMutex mutex;
  QHash<QString, int> held;
  QHash<QString, QDateTime> removed;
  std::deque<QString> removalOrder;
};

// Never destroyed: a hold may be released by a command freed at exit.
RecordMarks &recordMarks() {
  static auto *marks = new RecordMarks;
  return *marks;
}

constexpr std::size_t kRemovalsKept = 20000;

}  // namespace

DeletionHold holdDeletedRows(const QString &table, const QStringList &ids) {
  QStringList keys;
  for (const auto &id : ids) keys << markKey(table, id);
  {
    QMutexLocker lock(&recordMarks().mutex);
    for (const auto &k : keys) ++recordMarks().held[k];
  }
  // The deleter keeps its own copy of the keys, so an id listed twice is counted twice and
  // released twice. It takes the mutex, which is not recursive: no token may be released while
  // that lock is held.
  return DeletionHold(new int(0), [keys](const void *p) {
    delete static_cast<const int *>(p);
    QMutexLocker lock(&recordMarks().mutex);
    auto &held = recordMarks().held;
    for (const auto &k : keys) {
      auto it = held.find(k);
      if (it != held.end() && --it.value() <= 0) held.erase(it);
    }
  });
}

bool isDeletionHeld(const QString &table, const QString &id) {
  QMutexLocker lock(&recordMarks().mutex);
  return recordMarks().held.contains(markKey(table, id));
}

void noteRowRemoved(const QString &table, const QString &id) {
  const QString key = markKey(table, id);
  const QDateTime now = platform::system::nowUtc();
  QMutexLocker lock(&recordMarks().mutex);
  auto &m = recordMarks();
  // A key is queued once however often it is noted; a second place would let the older one's
  // eviction erase the newer time.
  if (!m.removed.contains(key)) m.removalOrder.push_back(key);
  m.removed.insert(key, now);
  while (m.removalOrder.size() > kRemovalsKept) {
    m.removed.remove(m.removalOrder.front());
    m.removalOrder.pop_front();
  }
}

std::optional<QDateTime> rowRemovedAt(const QString &table, const QString &id) {
  QMutexLocker lock(&recordMarks().mutex);
  const auto &removed = recordMarks().removed;
  auto it = removed.constFind(markKey(table, id));
  if (it == removed.constEnd()) return std::nullopt;
  return it.value();
}

}  // namespace sarvel::sync
