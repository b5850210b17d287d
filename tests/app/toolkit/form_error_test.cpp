/*
 * Follows a form's error state from plain value to save handling. FormErrorState is changed
 * through copyWith or through the notifier of formErrorProvider, and ConsumerFormErrorHandler
 * drives that notifier while it runs a save. A save clears old errors and sets loading, then ends
 * either in a general error or in a success flag that goes away by itself. Virtual time makes the
 * waits exact.
 */
#include <gtest/gtest.h>

#include "toolkit_test_util.h"
#include "core/error/exceptions.h"
#include "core/error/form_error_state.h"
#include "core/utils/test_environment.h"
#include "support/test_support.h"

using namespace sarvel;
using platform::state::ProviderContainer;

namespace {
QCoro::Task<> throwing(std::exception_ptr e) {
  // Suspends before throwing, so the save is still pending when the caller gets its task back and
  // the loading state can be observed.
  co_await platform::system::delay(0);
  std::rethrow_exception(e);
}
// Finishes without suspending, so a save built on it needs no virtual time to complete.
QCoro::Task<> succeeding() { co_return; }

QString messageFor(std::exception_ptr e) { return ConsumerFormErrorHandler::errorMessage(e); }
}  // namespace

TEST(FormErrorState, CopyWithClearFlagsWin) {
  FormErrorState s;
  s.generalError = "stary";
  s.fieldErrors = {{"a", "x"}};
  FormErrorState::Changes c;
  c.generalError = "nowy";
  // A new value and its clear flag in one change: the flag wins and "nowy" is dropped.
  c.clearGeneralError = true;
  c.isLoading = true;
  const auto next = s.copyWith(c);
  EXPECT_EQ(next.generalError, std::nullopt);
  EXPECT_TRUE(next.isLoading);
  EXPECT_EQ(next.getFieldError("a"), "x");
  EXPECT_EQ(next.getFieldError("b"), std::nullopt);
  FormErrorState::Changes d;
  // The same rule for the map: {"b", "y"} is given, yet the result is empty because of the flag.
  d.fieldErrors = QMap<QString, QString>{{"b", "y"}};
  d.clearFieldErrors = true;
  EXPECT_TRUE(next.copyWith(d).fieldErrors.isEmpty());
}

TEST(FormErrorState, NotifierOperations) {
  ProviderContainer c;
  auto &n = c.notifier(formErrorProvider);
  n.setFieldError("notes", "za długie");
  n.setFieldError("name", "wymagane");
  n.setGeneralError("ogólny");
  n.setLoading(true);
  // Removes one key, so "name" must remain as the single field error.
  n.clearFieldError("notes");
  EXPECT_EQ(c.read(formErrorProvider).fieldErrors.keys(), QStringList{"name"});
  // Drops field errors and the general error but leaves isLoading alone, so clearing during a
  // running save does not end its loading state; reset below restores every default.
  n.clearAllErrors();
  EXPECT_TRUE(c.read(formErrorProvider).fieldErrors.isEmpty());
  EXPECT_EQ(c.read(formErrorProvider).generalError, std::nullopt);
  EXPECT_TRUE(c.read(formErrorProvider).isLoading) << "loading kept";
  n.reset();
  EXPECT_EQ(c.read(formErrorProvider), FormErrorState{});
}

TEST(FormErrorHandler, ErrorMessages) {
  EXPECT_EQ(messageFor(std::make_exception_ptr(CacheException(QString::fromUtf8("Numer aktu chrztu już istnieje")))),
            QString::fromUtf8("Numer aktu chrztu już istnieje"));
  // An empty message would leave the user with a blank error, so the generic sentence takes its
  // place.
  EXPECT_EQ(messageFor(std::make_exception_ptr(CacheException(QString()))),
            QString::fromUtf8("Wystąpił nieoczekiwany błąd. Spróbuj ponownie."));
  EXPECT_EQ(messageFor(std::make_exception_ptr(ServerException("serwer padł"))), "serwer padł");
  EXPECT_EQ(messageFor(std::make_exception_ptr(QString("tekst"))), "tekst");
  // AppError texts are classified by content instead of shown raw; a constraint error begins with
  // the same sentence that DatabaseErrorHandler gives for a baptism number.
  EXPECT_TRUE(messageFor(std::make_exception_ptr(AppError("UNIQUE constraint failed: baptisms.x")))
                  .startsWith(QString::fromUtf8("Numer aktu chrztu już istnieje w tej parafii")));
  EXPECT_EQ(messageFor(std::make_exception_ptr(AppError("Network is unreachable"))),
            QString::fromUtf8("Błąd połączenia z serwerem. Sprawdź połączenie internetowe."));
  EXPECT_EQ(messageFor(std::make_exception_ptr(AppError("Unauthorized"))),
            QString::fromUtf8("Brak uprawnień do wykonania tej operacji."));
  EXPECT_EQ(messageFor(std::make_exception_ptr(AppError("validation"))),
            QString::fromUtf8("Błąd walidacji danych. Sprawdź wprowadzone informacje."));
  EXPECT_EQ(messageFor(std::make_exception_ptr(AppError("Record not found"))),
            QString::fromUtf8("Nie znaleziono żądanego rekordu."));
}

TEST(FormErrorHandler, FailedSaveBecomesTheGeneralError) {
  ProviderContainer c;
  c.notifier(formErrorProvider).setFieldError("x", "stary błąd");
  // The callback tells the handler whether the form is still there; here it always is.
  ConsumerFormErrorHandler handler(c, [] { return true; });
  test::VirtualTime time;
  auto task = handler.handleFormError([] { return throwing(std::make_exception_ptr(CacheException("zajęty numer"))); });
  EXPECT_TRUE(c.read(formErrorProvider).isLoading);
  EXPECT_TRUE(c.read(formErrorProvider).fieldErrors.isEmpty()) << "a save starts by clearing the errors";
  // Zero milliseconds is enough to release the delay in throwing(), after which the exception
  // reaches the handler.
  time.advance(0);
  ASSERT_TRUE(task.isReady());
  const auto s = c.read(formErrorProvider);
  EXPECT_FALSE(s.isLoading);
  EXPECT_FALSE(s.isSuccess);
  EXPECT_EQ(s.generalError, "zajęty numer");
}

TEST(FormErrorHandler, SuccessClearsAfterThreeSecondsOfVirtualTime) {
  // Takes the code out of test mode, where the success flag would go without the three-second
  // wait.
  ScopedTestEnvironmentOverride outsideTests(false);
  test::VirtualTime time;
  ProviderContainer c;
  bool shown = true;
  ConsumerFormErrorHandler handler(c, [&] { return shown; });
  test::await(handler.handleFormError(succeeding));
  EXPECT_TRUE(c.read(formErrorProvider).isSuccess);
  EXPECT_FALSE(c.read(formErrorProvider).isLoading);
  // 2999 + 1 = 3000: the flag must hold until the last millisecond and be gone on the full three
  // seconds.
  time.advance(2999);
  EXPECT_TRUE(c.read(formErrorProvider).isSuccess);
  time.advance(1);
  EXPECT_FALSE(c.read(formErrorProvider).isSuccess);

  // A form closed within the three seconds is left alone.
  test::await(handler.handleFormError(succeeding));
  // shown is captured by reference, so the handler sees the change made after the save ended, when
  // its wait runs out.
  shown = false;
  time.advance(3000);
  EXPECT_TRUE(c.read(formErrorProvider).isSuccess);

  // A newer success restarts the wait.
  shown = true;
  c.notifier(formErrorProvider).reset();
  test::await(handler.handleFormError(succeeding));
  // Counted from the first save: the second one comes at 2000, the flag still stands at 4000
  // although the first wait would have ended at 3000, and it goes at 5000.
  time.advance(2000);
  test::await(handler.handleFormError(succeeding));
  time.advance(2000);
  EXPECT_TRUE(c.read(formErrorProvider).isSuccess);
  time.advance(1000);
  EXPECT_FALSE(c.read(formErrorProvider).isSuccess);
}

TEST(FormErrorHandler, UnderTestTheSuccessGoesAfterTheCurrentStep) {
  ASSERT_TRUE(isTestEnvironment());
  ProviderContainer c;
  ConsumerFormErrorHandler handler(c, [] { return true; });
  test::await(handler.handleFormError(succeeding));
  EXPECT_TRUE(c.read(formErrorProvider).isSuccess);
  // Running the container's deferred work is enough to clear the flag; no time has to pass.
  c.drainDeferred();
  EXPECT_FALSE(c.read(formErrorProvider).isSuccess);
}
