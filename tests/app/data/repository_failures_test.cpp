// The failures the register repositories make from caught errors.

#include <gtest/gtest.h>

#include "core/error/failure_of.h"
#include "support/test_support.h"

using namespace sarvel;

namespace {

// Passed as the optional last argument, so a result ending in "short" proves that the text came
// from here and not from the error's own message.
QString shortText(const std::exception_ptr &) { return QStringLiteral("short"); }

// Takes the list by value so that the coroutine frame owns it; a reference to the caller's
// temporary could dangle by the time the body reads it.
QCoro::Task<QStringList> answer(QStringList value) { co_return value; }

}  // namespace

TEST(RepositoryFailures, LocalWritesKeepCacheMessagesAndImportsKeepServerMessages) {
  const auto cache = std::make_exception_ptr(CacheException("baza zablokowana"));
  const auto server = std::make_exception_ptr(ServerException("odmowa"));
  const auto plain = std::make_exception_ptr(AppError("dysk pełny"));

  EXPECT_EQ(localWriteFailure(cache, "P: "), DatabaseFailure("baza zablokowana"));
  // Each helper passes on the message of just one exception type without the prefix. Here "odmowa"
  // is dropped and the type name follows the prefix instead.
  EXPECT_EQ(localWriteFailure(server, "P: "), DatabaseFailure("P: Instance of 'ServerException'"));
  EXPECT_EQ(localWriteFailure(plain, "P: ", shortText), DatabaseFailure("P: short"));

  EXPECT_EQ(importFailure(server, "I: "), ServerFailure("odmowa"));
  EXPECT_EQ(importFailure(cache, "I: "), DatabaseFailure("I: Instance of 'CacheException'"));
  EXPECT_EQ(importFailure(plain, "I: "), DatabaseFailure("I: dysk pełny"));
}

TEST(RepositoryFailures, ResultOfGivesTheValueOrTheFailureOfErrorsBeforeAndDuringTheCall) {
  EXPECT_EQ(test::await(resultOf<DatabaseFailure>([] { return answer({"1/2024"}); }, "R: ")).value(),
            QStringList{"1/2024"});

  // A data source that throws before it returns its task.
  const auto throwing = []() -> QCoro::Task<QStringList> { throw AppError("zamknięta baza"); };
  // The lambda has no co_return, so it is a plain function and the error leaves the call itself.
  // Guarding just the await would miss it.
  EXPECT_EQ(test::await(resultOf<DatabaseFailure>(throwing, "R: ")).failure(), DatabaseFailure("R: zamknięta baza"));
  EXPECT_EQ(test::await(resultOf<LocalFailure>(throwing, "R: ", shortText)).failure(), LocalFailure("R: short"));
}
