#include "core/printouts/pdf_worker.h"

#include <QThread>
#include <exception>
#include <memory>
#include <qcoro/qcorothread.h>

namespace sarvel {

QCoro::Task<QByteArray> layOutOnWorker(std::function<QByteArray()> job) {
  struct Outcome {
    QByteArray bytes;
    std::exception_ptr error;
  };
  auto outcome = std::make_shared<Outcome>();
  std::unique_ptr<QThread> worker(QThread::create([outcome, job = std::move(job)]() mutable {
    try {
      outcome->bytes = job();
    } catch (...) {
      outcome->error = std::current_exception();
    }
    // The copied input goes with the thread: freeing thousands of entries
    // would otherwise fall to the interface thread.
    job = nullptr;
  }));
  worker->start();
  auto waiting = qCoro(worker.get()).waitForFinished();
  co_await waiting;
  if (outcome->error) std::rethrow_exception(outcome->error);
  co_return QByteArray(outcome->bytes);
}

}  // namespace sarvel
