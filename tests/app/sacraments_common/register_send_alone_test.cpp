// A write's send on its own: only the rows the back end took are marked
// synchronised, and nothing after a failed or late answer.

#include <gtest/gtest.h>

#include "core/registers/register_repository.h"
#include "support/test_support.h"

using namespace sarvel;
using sarvel::test::await;

namespace {

// Stands in for the local store and keeps the marks it was last handed, so an untouched `marked`
// shows that no row was reported synchronised.
struct SendAloneLocal {
  std::vector<registers::SyncedMark> marked;
  QCoro::Task<int> markSynced(std::vector<registers::SyncedMark> marks) {
    marked = std::move(marks);
    co_return int(marked.size());
  }
};

// A coroutine, so the throw is held in the task and surfaces where the task is awaited, not at
// this call.
QCoro::Task<QStringList> sendAloneAnswer(QStringList notTaken, bool fail) {
  if (fail) throw std::runtime_error("offline");
  co_return notTaken;
}

QStringList sendAloneIds(const std::vector<registers::SyncedMark> &marks) {
  QStringList out;
  for (const auto &m : marks) out << m.id;
  return out;
}

TEST(RegisterSendAlone, MarksOnlyWhatTheBackEndTookAndNothingAfterAFailure) {
  sarvel::test::VirtualTime time;
  const std::vector<registers::SyncedMark> marks{{"a", 2, false}, {"b", 1, true}};
  struct Case {
    QStringList notTaken;
    bool fail;
    QStringList marked;
  };
  // An empty list marks a and b, a refused b leaves a alone, and a failed send leaves `marked`
  // empty.
  for (const auto &c : std::vector<Case>{{{}, false, {"a", "b"}}, {{"b"}, false, {"a"}}, {{}, true, {}}}) {
    auto local = std::make_shared<SendAloneLocal>();
    // The store arrives as a void pointer, so the cast must name the very type `local` points to.
    const registers::MarkSyncedCall mark = [](void *l, std::vector<registers::SyncedMark> m) {
      return static_cast<SendAloneLocal *>(l)->markSynced(std::move(m));
    };
    await(registers::sendWithinThenMark(mark, local, marks, sendAloneAnswer(c.notTaken, c.fail), 1000));
    EXPECT_EQ(sendAloneIds(local->marked), c.marked) << c.notTaken.join(',').toStdString() << c.fail;
  }
}

}  // namespace
