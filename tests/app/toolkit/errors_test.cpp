/*
 * Checks the types that carry errors through the program: Failure values, the two-sided Result,
 * the text form of thrown exceptions, and a use case that returns a Result from a coroutine.
 * Expected errors travel as a Failure inside a Result, while thrown ones are turned into text by
 * describeError.
 */
#include <gtest/gtest.h>

#include "toolkit_test_util.h"
#include "core/error/exceptions.h"
#include "core/error/failures.h"
#include "core/error/result.h"
#include "core/usecases/usecase.h"
#include "support/test_support.h"

using namespace sarvel;

TEST(Failures, CompareByConcreteClassAndMessage) {
  EXPECT_EQ(Failure(ServerFailure("x")), Failure(ServerFailure("x")));
  // The wrapped class is part of the identity, so the same message in a ServerFailure and a
  // DatabaseFailure is not equal.
  EXPECT_NE(Failure(ServerFailure("x")), Failure(DatabaseFailure("x")));
  EXPECT_NE(Failure(ServerFailure("x")), Failure(ServerFailure("y")));
  // Equal values must hash alike, or lookups in a QHash or QSet would miss them.
  EXPECT_EQ(qHash(Failure(LocalFailure("a"))), qHash(Failure(LocalFailure("a"))));
  EXPECT_TRUE(Failure(CacheFailure("Cache Failure")).is<CacheFailure>());
  EXPECT_FALSE(Failure(CacheFailure("Cache Failure")).is<UnknownFailure>());
  EXPECT_STREQ(Failure(ValidationFailure("v")).className(), "ValidationFailure");
}

TEST(Failures, NoParamsAreAllEqual) {
  EXPECT_EQ(NoParams{}, NoParams{});
  EXPECT_EQ(qHash(NoParams{}), qHash(NoParams{}));
}

TEST(Result, HoldsExactlyOneSide) {
  Result<int> ok = 7;
  Result<int> bad = DatabaseFailure("Failed to add: boom");
  EXPECT_TRUE(ok.isSuccess());
  EXPECT_FALSE(ok.isFailure());
  EXPECT_EQ(ok.value(), 7);
  // Asking for the side that is not held throws, so callers check first or use fold, which takes a
  // handler for both sides.
  EXPECT_THROW(ok.failure(), std::logic_error);
  EXPECT_TRUE(bad.isFailure());
  EXPECT_THROW(bad.value(), std::logic_error);
  EXPECT_EQ(bad.failure().message(), "Failed to add: boom");
  EXPECT_EQ(bad.fold([](const Failure &f) { return f.message(); }, [](int v) { return QString::number(v); }),
            "Failed to add: boom");
  EXPECT_EQ(Result<Unit>(Unit{}), Result<Unit>(Unit{}));
}

TEST(Exceptions, TextFormNamesTheClassNotTheMessage) {
  CacheException empty{QString()};
  EXPECT_TRUE(empty.message().isEmpty());
  const QString text = describeError(std::make_exception_ptr(CacheException("tajne")));
  EXPECT_TRUE(text.contains("CacheException"));
  EXPECT_FALSE(text.contains("tajne"));
  EXPECT_FALSE(describeError(std::make_exception_ptr(ServerException("x"))).contains("x'"));
  // Unlike the two classes above, these show their message: AppError and a thrown QString bare,
  // FormatException with its class name in front.
  EXPECT_EQ(describeError(std::make_exception_ptr(AppError("Łódź"))), "Łódź");
  EXPECT_EQ(describeError(std::make_exception_ptr(FormatException("zły"))), "FormatException: zły");
  EXPECT_EQ(describeError(std::make_exception_ptr(QString("tekst"))), "tekst");
}

namespace {
class Doubler : public UseCase<int, int> {
 public:
  // A negative number comes back as a returned failure, not as an exception: 4 gives 8, -1 gives
  // ValidationFailure with "ujemna".
  QCoro::Task<Result<int>> call(int n) override {
    if (n < 0) co_return ValidationFailure("ujemna");
    co_return n * 2;
  }
};
// Results have no empty state, so the test awaits a description of one.
QCoro::Task<QString> describe(Doubler &d, int n) {
  // The Doubler is held by reference across this suspension point, so the caller's object has to
  // live until the task ends.
  const auto r = co_await d.call(n);
  co_return r.fold([](const Failure &f) { return QString(f.className()) + ":" + f.message(); },
                   [](int v) { return QString::number(v); });
}
}  // namespace

TEST(UseCase, HandsOnTheResultWithoutThrowing) {
  Doubler d;
  EXPECT_EQ(test::await(describe(d, 4)), "8");
  EXPECT_EQ(test::await(describe(d, -1)), "ValidationFailure:ujemna");
}

TEST(Failures, SecurityFailureIsThrownAsAnException) {
  try {
    throw SecurityFailure("Failed to initialize encryption service: brak");
  } catch (const std::exception &e) {
    // Catching by the std::exception base works because SecurityFailure derives from it; what()
    // must give the bare message.
    EXPECT_STREQ(e.what(), "Failed to initialize encryption service: brak");
  }
}
