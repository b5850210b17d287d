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

namespace sarvel {

QCoro::Task<QByteArray> layOutOnWorker(std::function<QByteArray()> job);

}  // namespace sarvel
