#pragma once

// Lays a document out on a thread of its own, so that a book of thousands of
// rows does not freeze the window: the job gets copies of everything it
// needs, runs once on a fresh thread that ends with it, and its bytes (or
// its error, rethrown here) come back to the caller's thread. Two jobs run
// side by side on two threads. Fonts must be registered on the interface
// thread before (the font database is filled there).

#include <QByteArray>
#include <functional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/utils/act_number_sort_utils.h"

namespace sarvel {

// The job and what it holds are freed on its thread; its error is rethrown here.
QCoro::Task<> runOnWorker(std::function<void()> job);

QCoro::Task<QByteArray> layOutOnWorker(std::function<QByteArray()> job);

// A register's entries in the order of its printed book, sorted on a worker:
// the key reading and the copies of thousands of entries stay off the
// interface thread, and so does freeing the unsorted list.
template <typename Entry, typename ActOf, typename YearOf>
QCoro::Task<std::vector<Entry>> sortForBookOnWorker(std::vector<Entry> entries, ActOf actOf, YearOf yearOf) {
  auto sorted = std::make_shared<std::vector<Entry>>();
  auto job = [sorted, all = std::move(entries), actOf, yearOf] {
    *sorted = ActNumberSortUtils::sortForBook(all, actOf, yearOf);
  };
  auto running = runOnWorker(std::move(job));
  co_await running;
  co_return std::move(*sorted);
}

}  // namespace sarvel
