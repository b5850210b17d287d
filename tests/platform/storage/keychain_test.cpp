// The keychain store over a keychain of the test's own, reached on the
// keychain's thread as QtKeychain is: an answer, a refusal that is asked
// once, and a keychain that blocks (a D-Bus autolaunch, a keyring waiting for
// its password) without holding up the caller past the bound.

#include <gtest/gtest.h>

#include <QHash>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <atomic>

#include "platform/storage/secure_storage.h"
#include "support/test_support.h"

using namespace sarvel::platform::storage;
namespace st = sarvel::test;

namespace {

class KeychainStore : public ::testing::Test {
 protected:
  std::atomic<int> asked{0};
  void TearDown() override {
    KeychainSecureStorage::setBackendForTests({});
    KeychainSecureStorage::resetAvailabilityForTests();
  }
};

std::optional<QString> readOrError(KeychainSecureStorage &store, const QString &key, QString &error) {
  try {
    return st::await(store.read(key));
  } catch (const SecureStorageError &e) {
    error = QString::fromUtf8(e.what());
    return std::nullopt;
  }
}

}  // namespace

TEST_F(KeychainStore, AnswersOnItsOwnThreadAndAMissingEntryIsNone) {
  QMutex lock;
  QHash<QString, QString> entries;
  Qt::HANDLE uiThread = QThread::currentThreadId();
  std::atomic<bool> offTheUiThread{true};
  KeychainSecureStorage::setBackendForTests([&](const KeychainRequest &r) {
    ++asked;
    if (QThread::currentThreadId() == uiThread) offTheUiThread = false;
    QMutexLocker locked(&lock);
    KeychainAnswer a;
    const QString key = r.service + u'/' + r.key;
    if (r.kind == KeychainRequest::Kind::write) entries.insert(key, r.value);
    else if (!entries.contains(key)) a.outcome = KeychainAnswer::Outcome::notFound;
    else if (r.kind == KeychainRequest::Kind::read) a.text = entries.value(key);
    else entries.remove(key);
    return a;
  });
  KeychainSecureStorage store(QStringLiteral("sarvel-test"));
  EXPECT_EQ(st::await(store.read("device_id")), std::nullopt);
  st::await(store.write("device_id", "ąę-1"));
  EXPECT_EQ(st::await(store.read("device_id")), QStringLiteral("ąę-1"));
  st::await(store.remove("device_id"));
  st::await(store.remove("device_id"));  // already gone: no error
  EXPECT_EQ(st::await(store.read("device_id")), std::nullopt);
  EXPECT_TRUE(offTheUiThread);
  EXPECT_TRUE(KeychainSecureStorage::unavailableReason().isEmpty());
}

TEST_F(KeychainStore, ARefusalIsAskedOnceAndAFailedEntryLeavesTheKeychainInUse) {
  KeychainSecureStorage::setBackendForTests([&](const KeychainRequest &r) {
    ++asked;
    KeychainAnswer a;
    a.outcome = r.kind == KeychainRequest::Kind::remove ? KeychainAnswer::Outcome::failed
                                                        : KeychainAnswer::Outcome::unavailable;
    a.error = QStringLiteral("odmowa");
    return a;
  });
  KeychainSecureStorage store(QStringLiteral("sarvel-test"));
  EXPECT_THROW(st::await(store.remove("k")), SecureStorageError);
  EXPECT_TRUE(KeychainSecureStorage::unavailableReason().isEmpty()) << "one entry failed, not the keychain";
  QString error;
  EXPECT_EQ(readOrError(store, "sarvel_encryption_key_v1", error), std::nullopt);
  EXPECT_EQ(error, QStringLiteral("odmowa"));
  // The next entries, through another store of the same process, ask nobody.
  KeychainSecureStorage other(QStringLiteral("sarvel-test"));
  error.clear();
  EXPECT_EQ(readOrError(other, "sarvel_encryption_iv_v1", error), std::nullopt);
  EXPECT_EQ(error, QStringLiteral("odmowa"));
  EXPECT_THROW(st::await(other.write("device_id", "x")), SecureStorageError);
  EXPECT_EQ(asked.load(), 2);
}

TEST_F(KeychainStore, AKeychainThatDoesNotAnswerCountsAsUnavailableAfterTheBound) {
  QSemaphore release;
  KeychainSecureStorage::setBackendForTests([&](const KeychainRequest &) {
    ++asked;
    release.acquire();  // blocked as a session bus being started is
    KeychainAnswer a;
    a.text = QStringLiteral("late");
    return a;
  });
  st::VirtualTime time;
  KeychainSecureStorage store(QStringLiteral("sarvel-test"));
  std::optional<QString> value;
  QString error;
  bool done = false;
  auto reading = [](KeychainSecureStorage &s, std::optional<QString> &v, QString &e, bool &d) -> QCoro::Task<> {
    try {
      v = co_await s.read(QStringLiteral("sarvel_encryption_key_v1"));
    } catch (const SecureStorageError &x) {
      e = QString::fromUtf8(x.what());
    }
    d = true;
  };
  auto running = reading(store, value, error, done);
  ASSERT_TRUE(st::processEventsUntil([&] { return asked.load() == 1; }));
  time.advance(KeychainSecureStorage::kAnswerMs - 1);
  st::processEventsUntil([] { return false; }, 20);
  EXPECT_FALSE(done) << "answered before the bound";
  time.advance(1);
  ASSERT_TRUE(st::processEventsUntil([&] { return done; }, 1000));
  EXPECT_EQ(value, std::nullopt);
  EXPECT_TRUE(error.contains("did not answer")) << error.toStdString();
  // Later calls fail at once and never queue behind the blocked one.
  EXPECT_THROW(st::await(store.read("device_id"), 200), SecureStorageError);
  EXPECT_EQ(asked.load(), 1);
  // Its late answer reaches nobody.
  release.release();
  st::processEventsUntil([] { return false; }, 50);
  EXPECT_EQ(value, std::nullopt);
}

// A keyring behind its password prompt: entries asked for while the prompt is
// up wait on the keychain's thread, and once it is refused they ask nobody.
TEST_F(KeychainStore, EntriesAskedDuringTheFirstPromptAreNotPromptedForAgain) {
  QSemaphore answer;
  KeychainSecureStorage::setBackendForTests([&](const KeychainRequest &) {
    ++asked;
    answer.acquire();
    KeychainAnswer a;
    a.outcome = KeychainAnswer::Outcome::unavailable;
    a.error = QStringLiteral("odmowa");
    return a;
  });
  KeychainSecureStorage store(QStringLiteral("sarvel-test"));
  int failed = 0;
  auto reading = [](KeychainSecureStorage &s, QString key, int &f) -> QCoro::Task<> {
    try {
      co_await s.read(key);
    } catch (const SecureStorageError &) {
      ++f;
    }
  };
  auto first = reading(store, QStringLiteral("sarvel_encryption_key_v1"), failed);
  auto second = reading(store, QStringLiteral("sarvel_encryption_iv_v1"), failed);
  auto third = reading(store, QStringLiteral("device_id"), failed);
  ASSERT_TRUE(st::processEventsUntil([&] { return asked.load() == 1; }));
  answer.release();
  ASSERT_TRUE(st::processEventsUntil([&] { return failed == 3; }, 1500));
  EXPECT_EQ(asked.load(), 1);
  EXPECT_EQ(KeychainSecureStorage::unavailableReason(), QStringLiteral("odmowa"));
}
