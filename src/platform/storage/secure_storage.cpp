/*
 * Carries keychain calls from the UI thread to a thread that may block, and brings the answers
 * back to a waiting coroutine. read, write and remove each build a request and await ask, which
 * posts it to keychainContext; the backend runs there, and its answer is posted to the application
 * object, which wakes the coroutine unless the timer did so first. A refusal or a timeout is
 * remembered twice: as a reason for the UI thread, and as an atomic flag that calls already queued
 * on the keychain's thread check.
 */
#include "platform/storage/secure_storage.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <atomic>
#include <coroutine>
#include <memory>
#include <qt6keychain/keychain.h>
#include <utility>

#include "platform/system/time_source.h"

namespace sarvel::platform::storage {

namespace {

// text is kept only on success; otherwise the job's own error text goes along, except for a
// missing entry, which is an ordinary answer.
KeychainAnswer keychainAnswerOf(const QKeychain::Job &job, QString text) {
  KeychainAnswer answer;
  switch (job.error()) {
    case QKeychain::NoError:
      answer.text = std::move(text);
      return answer;
    case QKeychain::EntryNotFound:
      answer.outcome = KeychainAnswer::Outcome::notFound;
      return answer;
    // Trouble with one entry, so it must not come out as unavailable, which would shut the
    // keychain off for the whole process.
    case QKeychain::CouldNotDeleteEntry:
      answer.outcome = KeychainAnswer::Outcome::failed;
      break;
    default:
      // Refused, locked, no default keyring, no keychain at all.
      answer.outcome = KeychainAnswer::Outcome::unavailable;
      break;
  }
  answer.error = job.errorString();
  return answer;
}

// QtKeychain on the calling (keychain) thread: the job runs in a loop of its own.
KeychainAnswer qtKeychainAnswer(const KeychainRequest &request) {
  std::unique_ptr<QKeychain::Job> job;
  switch (request.kind) {
    case KeychainRequest::Kind::read: job = std::make_unique<QKeychain::ReadPasswordJob>(request.service); break;
    case KeychainRequest::Kind::write: {
      auto writing = std::make_unique<QKeychain::WritePasswordJob>(request.service);
      writing->setTextData(request.value);
      job = std::move(writing);
      break;
    }
    case KeychainRequest::Kind::remove: job = std::make_unique<QKeychain::DeletePasswordJob>(request.service); break;
  }
  // The unique_ptr owns the job, and a job that deleted itself on finishing would be freed twice.
  job->setAutoDelete(false);
  job->setInsecureFallback(false);
  job->setKey(request.key);
  QEventLoop loop;
  bool finished = false;
  QObject::connect(job.get(), &QKeychain::Job::finished, &loop, [&] {
    finished = true;
    loop.quit();
  });
  job->start();
  // A job may finish inside start(), and a quit() before exec() has no effect, so entering the
  // loop then would wait forever.
  if (!finished) loop.exec();
  const QString text = request.kind == KeychainRequest::Kind::read
                           ? static_cast<QKeychain::ReadPasswordJob *>(job.get())->textData()
                           : QString();
  return keychainAnswerOf(*job, text);
}

// What this process learnt of the keychain; read and written on the UI thread only.
struct KeychainHealth {
  QString unavailable;
  KeychainBackend backend;
};

KeychainHealth &keychainHealth() {
  static KeychainHealth health;
  return health;
}

// Set once the keychain refused or was given up on. Calls already queued on
// the keychain's thread when that happened read it there and ask nobody, so
// a keyring behind its password prompt is asked once, not once per entry.
std::atomic<bool> &keychainGivenUp() {
  static std::atomic<bool> givenUp{false};
  return givenUp;
}

// The keychain's thread and an object living there. The thread is never
// deleted: a call blocked in it must not hold up the end of the process.
QObject *keychainContext() {
  static QObject *context = [] {
    auto *thread = new QThread;
    thread->setObjectName(QStringLiteral("keychain"));
    auto *object = new QObject;
    object->moveToThread(thread);
    thread->start();
    if (auto *app = QCoreApplication::instance())
      QObject::connect(app, &QCoreApplication::aboutToQuit, app, [thread] {
        // Lets an idle thread end at quit; one stuck in a call gets half a second and is then left
        // behind.
        thread->quit();
        thread->wait(500);
      });
    return object;
  }();
  return context;
}

// One call's answer, awaited on the UI thread for at most a bound.
struct PendingKeychainAnswer {
  std::optional<KeychainAnswer> answer;
  std::coroutine_handle<> waiter;
  system::TimerId timer = 0;

  void settle() {
    if (timer) system::timeSource().cancel(std::exchange(timer, 0));
    // The handle is cleared before resuming, so a second settle does nothing and the coroutine
    // cannot be resumed twice.
    if (auto h = std::exchange(waiter, {})) h.resume();
  }
};

struct PendingKeychainAwaiter {
  std::shared_ptr<PendingKeychainAnswer> pending;
  qint64 ms;
  bool await_ready() const noexcept { return pending->answer.has_value(); }
  void await_suspend(std::coroutine_handle<> h) {
    pending->waiter = h;
    // The timer holds no ownership: if the coroutine is destroyed while waiting, the state goes
    // with it and the late tick finds nothing to resume.
    std::weak_ptr<PendingKeychainAnswer> weak = pending;
    pending->timer = system::timeSource().start(ms, false, [weak] {
      if (auto p = weak.lock()) {
        p->timer = 0;
        p->settle();
      }
    });
  }
  void await_resume() const noexcept {}
};

}  // namespace

KeychainSecureStorage::KeychainSecureStorage(QString service) : service_(std::move(service)) {}

QString KeychainSecureStorage::unavailableReason() { return keychainHealth().unavailable; }

void KeychainSecureStorage::setBackendForTests(KeychainBackend backend) { keychainHealth().backend = std::move(backend); }

// Both marks must go: either one alone still makes ask answer unavailable.
void KeychainSecureStorage::resetAvailabilityForTests() {
  keychainHealth().unavailable.clear();
  keychainGivenUp() = false;
}

// Answers at once when the keychain is already known to be unavailable; otherwise waits for the
// backend or the timer, whichever comes first. The time counts from here, waiting in the queue
// included: with three calls made together and the first one stuck, all three give up after 2000
// ms, and the two still queued then find the flag set and never reach the backend.
QCoro::Task<KeychainAnswer> KeychainSecureStorage::ask(KeychainRequest request) {
  KeychainHealth &health = keychainHealth();
  if (!health.unavailable.isEmpty()) {
    KeychainAnswer known;
    known.outcome = KeychainAnswer::Outcome::unavailable;
    known.error = health.unavailable;
    co_return known;
  }
  auto pending = std::make_shared<PendingKeychainAnswer>();
  const std::weak_ptr<PendingKeychainAnswer> weak = pending;
  // Copied here because health belongs to the UI thread and the lambda runs on the keychain's.
  const KeychainBackend backend = health.backend ? health.backend : KeychainBackend(qtKeychainAnswer);
  QObject *caller = QCoreApplication::instance();
  QMetaObject::invokeMethod(
      keychainContext(),
      [request, backend, weak, caller] {
        KeychainAnswer answer;
        try {
          if (keychainGivenUp()) {
            answer.outcome = KeychainAnswer::Outcome::unavailable;
            answer.error = QStringLiteral("the keychain refused");
          } else {
            answer = backend(request);
            // Set here and not on the UI thread, so that the next queued call sees it before this
            // answer has travelled back.
            if (answer.outcome == KeychainAnswer::Outcome::unavailable) keychainGivenUp() = true;
          }
        } catch (const std::exception &e) {
          // An exception must not escape into the thread's event loop; it fails this call alone
          // and the keychain stays in use.
          answer.outcome = KeychainAnswer::Outcome::failed;
          answer.error = QString::fromUtf8(e.what());
        }
        QMetaObject::invokeMethod(
            caller,
            [weak, answer] {
              const auto p = weak.lock();
              if (!p || !p->waiter) return;  // answered after the bound: nobody waits any more
              p->answer = answer;
              p->settle();
            },
            Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
  PendingKeychainAwaiter waiting{pending, kAnswerMs};
  co_await waiting;
  if (!pending->answer) {
    keychainGivenUp() = true;
    health.unavailable = QStringLiteral("the keychain did not answer within %1 ms").arg(kAnswerMs);
    KeychainAnswer late;
    late.outcome = KeychainAnswer::Outcome::unavailable;
    late.error = health.unavailable;
    co_return late;
  }
  // The first reason is kept, so a queued call that was merely turned away does not overwrite the
  // real cause.
  if (pending->answer->outcome == KeychainAnswer::Outcome::unavailable && health.unavailable.isEmpty())
    health.unavailable = pending->answer->error.isEmpty() ? QStringLiteral("the keychain refused") : pending->answer->error;
  co_return KeychainAnswer(*pending->answer);
}

QCoro::Task<std::optional<QString>> KeychainSecureStorage::read(QString key) {
  auto asking = ask(KeychainRequest{KeychainRequest::Kind::read, service_, key, {}});
  const KeychainAnswer answer = co_await asking;
  if (answer.outcome == KeychainAnswer::Outcome::notFound) co_return std::nullopt;
  if (answer.outcome != KeychainAnswer::Outcome::done) throw SecureStorageError(answer.error.toStdString());
  co_return answer.text;
}

QCoro::Task<> KeychainSecureStorage::write(QString key, QString value) {
  auto asking = ask(KeychainRequest{KeychainRequest::Kind::write, service_, key, value});
  const KeychainAnswer answer = co_await asking;
  if (answer.outcome != KeychainAnswer::Outcome::done) throw SecureStorageError(answer.error.toStdString());
}

QCoro::Task<> KeychainSecureStorage::remove(QString key) {
  auto asking = ask(KeychainRequest{KeychainRequest::Kind::remove, service_, key, {}});
  const KeychainAnswer answer = co_await asking;
  // An entry that is already absent counts as removed, so removing twice is no error.
  if (answer.outcome != KeychainAnswer::Outcome::done && answer.outcome != KeychainAnswer::Outcome::notFound)
    throw SecureStorageError(answer.error.toStdString());
}

QCoro::Task<std::optional<QString>> InMemorySecureStorage::read(QString key) {
  ++reads_;
  auto it = entries_.constFind(key);
  if (it == entries_.constEnd()) co_return std::nullopt;
  co_return *it;
}

QCoro::Task<> InMemorySecureStorage::write(QString key, QString value) {
  ++writes_;
  entries_.insert(key, value);
  co_return;
}

QCoro::Task<> InMemorySecureStorage::remove(QString key) {
  entries_.remove(key);
  co_return;
}

// The exception is kept in the task and surfaces where it is awaited. Without failure the call
// passes to backing_.
QCoro::Task<std::optional<QString>> FailingSecureStorage::read(QString key) {
  if (failReads_) throw SecureStorageError("keychain unavailable");
  co_return co_await backing_.read(key);
}

QCoro::Task<> FailingSecureStorage::write(QString key, QString value) {
  if (failWrites_) throw SecureStorageError("keychain refused the write");
  co_await backing_.write(key, value);
}

QCoro::Task<> FailingSecureStorage::remove(QString key) {
  // failWrites_ covers removals too, and the entry in backing_ stays as it was.
  if (failWrites_) throw SecureStorageError("keychain refused the removal");
  co_await backing_.remove(key);
}

}  // namespace sarvel::platform::storage
