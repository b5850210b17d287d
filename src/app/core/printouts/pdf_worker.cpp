#include "core/printouts/pdf_worker.h"

#include <QThread>
#include <exception>
#include <memory>
#include <qcoro/qcorothread.h>

namespace sarvel {

QCoro::Task<> runOnWorker(std::function<void()> job) {
  auto error = std::make_shared<std::exception_ptr>();
  std::unique_ptr<QThread> worker(QThread::create([error, job = std::move(job)]() mutable {
    try {
      job();
    } catch (...) {
      *error = std::current_exception();
    }
    // The copied input goes with the thread: freeing thousands of entries
    // would otherwise fall to the interface thread.
    job = nullptr;
  }));
  worker->start();
  auto waiting = qCoro(worker.get()).waitForFinished();
  co_await waiting;
  if (*error) std::rethrow_exception(*error);
}

QCoro::Task<QByteArray> layOutOnWorker(std::function<QByteArray()> job) {
  auto bytes = std::make_shared<QByteArray>();
  auto running = runOnWorker([bytes, job = std::move(job)] { *bytes = job(); });
  co_await running;
  co_return QByteArray(*bytes);
}

}  // namespace sarvel
