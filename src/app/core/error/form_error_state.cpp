/*
 * Keeps the shared form state and drives it through one save. The notifier's setters copy the
 * current state, change one part and set the copy, so the other parts survive. handleFormError
 * clears old errors, raises the loading flag, awaits the action and then sets either a general
 * error or the success flag, which a later callback takes down. The notifier or its container may
 * go away during the wait, so callbacks hold weak pointers and check them before they touch the
 * state.
 */
#include "core/error/form_error_state.h"

#include "core/error/database_error_handler.h"
#include "core/error/exceptions.h"
#include "core/utils/test_environment.h"
#include "platform/state/tasks.h"

namespace sarvel {

const platform::state::NotifierProvider<FormErrorNotifier> formErrorProvider{"formErrorProvider"};

// An absent general error in the changes means "leave it", so clearGeneralError is the only way to
// remove one here.
FormErrorState FormErrorState::copyWith(const Changes &c) const {
  FormErrorState next = *this;
  if (c.fieldErrors) next.fieldErrors = *c.fieldErrors;
  if (c.clearFieldErrors) next.fieldErrors.clear();
  if (c.generalError) next.generalError = c.generalError;
  if (c.clearGeneralError) next.generalError.reset();
  if (c.isLoading) next.isLoading = *c.isLoading;
  if (c.isSuccess) next.isSuccess = *c.isSuccess;
  return next;
}

std::optional<QString> FormErrorState::getFieldError(const QString &field) const {
  auto it = fieldErrors.constFind(field);
  if (it == fieldErrors.constEnd()) return std::nullopt;
  return *it;
}

// The timer stops first, so a clear still pending from an earlier save cannot act on the fresh
// state.
void FormErrorNotifier::reset() {
  successTimer_.stop();
  setState({});
}
void FormErrorNotifier::clearAllErrors() {
  FormErrorState::Changes c;
  c.clearFieldErrors = true;
  c.clearGeneralError = true;
  setState(state().copyWith(c));
}
void FormErrorNotifier::clearFieldError(const QString &field) {
  // Without an entry for the field the state is not set at all, which spares a needless update.
  if (!state().fieldErrors.contains(field)) return;
  auto errors = state().fieldErrors;
  errors.remove(field);
  auto next = state();
  next.fieldErrors = errors;
  setState(next);
}
void FormErrorNotifier::setFieldError(const QString &field, const QString &error) {
  auto errors = state().fieldErrors;
  errors.insert(field, error);
  auto next = state();
  next.fieldErrors = errors;
  setState(next);
}
void FormErrorNotifier::setLoading(bool value) {
  auto next = state();
  next.isLoading = value;
  setState(next);
}
void FormErrorNotifier::setSuccess() {
  auto next = state();
  next.isSuccess = true;
  setState(next);
}
void FormErrorNotifier::clearSuccess() {
  auto next = state();
  next.isSuccess = false;
  setState(next);
}
void FormErrorNotifier::setGeneralError(const QString &text) {
  auto next = state();
  next.generalError = text;
  setState(next);
}

// The callback holds a weak pointer, so a waiting timer does not keep the notifier alive. An empty
// stillShown counts as "still shown".
void FormErrorNotifier::scheduleSuccessClear(qint64 delayMs, std::function<bool()> stillShown) {
  std::weak_ptr<FormErrorNotifier> weak = weak_from_this();
  successTimer_.startSingleShot(delayMs, [weak, stillShown] {
    auto self = weak.lock();
    if (self && self->mounted() && (!stillShown || stillShown())) self->clearSuccess();
  });
}

FormErrorNotifier &FormErrorHandler::errorNotifier() {
  if (!notifier_) notifier_ = &container_->notifier(formErrorProvider);
  return *notifier_;
}
FormErrorState FormErrorHandler::errorState() const { return container_->read(formErrorProvider); }

ConsumerFormErrorHandler::ConsumerFormErrorHandler(platform::state::ProviderContainer &container,
                                                   std::function<bool()> stillShown)
    : container_(&container), containerAlive_(container.lifetime()), stillShown_(std::move(stillShown)) {}

FormErrorNotifier &ConsumerFormErrorHandler::errorNotifier() {
  // The cached pointer is weak: once the notifier is gone, the container is asked again and the
  // new one is remembered.
  auto n = notifier_.lock();
  if (!n) {
    auto &notifier = container_->notifier(formErrorProvider);
    notifier_ = notifier.weak_from_this();
    return notifier;
  }
  return *n;
}

// Picks the text by the error's type first, then by words in its lowercased description. A
// CacheException or ServerException with an empty message goes on to the word search. The first
// match wins, so "Network permission denied" gives the connection text, not the permission text.
QString ConsumerFormErrorHandler::errorMessage(const std::exception_ptr &error) {
  try {
    std::rethrow_exception(error);
  } catch (const QString &text) {
    return text;
  } catch (const CacheException &e) {
    if (!e.message().isEmpty()) return e.message();
  } catch (const ServerException &e) {
    if (!e.message().isEmpty()) return e.message();
  } catch (...) {
  }
  const QString lower = describeError(error).toLower();
  if (lower.contains(QLatin1String("unique")) || lower.contains(QLatin1String("duplicate")) ||
      lower.contains(QLatin1String("23505")) || lower.contains(QLatin1String("constraint failed")))
    return DatabaseErrorHandler::parse(error).message;
  if (lower.contains(QLatin1String("network"))) return QStringLiteral("Błąd połączenia z serwerem. Sprawdź połączenie internetowe.");
  if (lower.contains(QLatin1String("permission")) || lower.contains(QLatin1String("unauthorized")))
    return QStringLiteral("Brak uprawnień do wykonania tej operacji.");
  if (lower.contains(QLatin1String("validation"))) return QStringLiteral("Błąd walidacji danych. Sprawdź wprowadzone informacje.");
  if (lower.contains(QLatin1String("not found"))) return QStringLiteral("Nie znaleziono żądanego rekordu.");
  return QStringLiteral("Wystąpił nieoczekiwany błąd. Spróbuj ponownie.");
}

QCoro::Task<> ConsumerFormErrorHandler::handleFormError(std::function<QCoro::Task<>()> action) {
  // What is needed after the wait is copied into the coroutine first, so the later steps do not
  // read this handler's members.
  std::weak_ptr<bool> alive = containerAlive_;
  auto stillShown = stillShown_;
  auto *container = container_;
  std::shared_ptr<FormErrorNotifier> notifier = errorNotifier().shared_from_this();
  notifier->clearAllErrors();
  notifier->setLoading(true);
  auto failureAttempt = platform::state::attempt(action);
  // The attempt hands the error back as a value; a null pointer means the action succeeded.
  const std::exception_ptr failure = (co_await failureAttempt).error();
  // Checked before any state change, and before the raw container pointer is used below.
  if (alive.expired() || !notifier->mounted()) co_return;
  notifier->setLoading(false);
  if (failure) {
    notifier->setGeneralError(errorMessage(failure));
    co_return;
  }
  notifier->setSuccess();
  if (isTestEnvironment()) {
    // Under test the success goes once the current step is done.
    std::weak_ptr<FormErrorNotifier> weak = notifier;
    container->defer([weak, stillShown] {
      auto n = weak.lock();
      if (n && n->mounted() && (!stillShown || stillShown())) n->clearSuccess();
    });
  } else {
    notifier->scheduleSuccessClear(kSuccessClearMs, stillShown);
  }
}

}  // namespace sarvel
