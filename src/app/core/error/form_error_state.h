#pragma once

// The one form error state of the application: saving, last save succeeded,
// field errors and the general error. Every record form shares it.

#include <QMap>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"
#include "platform/system/time_source.h"

namespace sarvel {

struct FormErrorState {
  QMap<QString, QString> fieldErrors;
  std::optional<QString> generalError;
  bool isLoading = false;
  bool isSuccess = false;

  struct Changes {
    std::optional<QMap<QString, QString>> fieldErrors;
    std::optional<QString> generalError;
    std::optional<bool> isLoading;
    std::optional<bool> isSuccess;
    bool clearFieldErrors = false;
    bool clearGeneralError = false;
  };
  // A given value replaces the field; the clear flags win over given values.
  FormErrorState copyWith(const Changes &changes) const;
  std::optional<QString> getFieldError(const QString &field) const;

  friend bool operator==(const FormErrorState &, const FormErrorState &) = default;
};

class FormErrorNotifier : public platform::state::Notifier<FormErrorState>,
                          public std::enable_shared_from_this<FormErrorNotifier> {
 public:
  FormErrorState build() override { return {}; }

  void reset();
  void clearAllErrors();
  void clearFieldError(const QString &field);
  void setFieldError(const QString &field, const QString &error);
  void setLoading(bool value);
  void setSuccess();
  void clearSuccess();
  void setGeneralError(const QString &text);

  // Clears the success flag later (virtual time in tests) if the form is still shown;
  // a newer success restarts the wait.
  void scheduleSuccessClear(qint64 delayMs, std::function<bool()> stillShown);

 private:
  platform::system::Timer successTimer_;
};

extern const platform::state::NotifierProvider<FormErrorNotifier> formErrorProvider;

// For form states that reach the container through their widget.
class FormErrorHandler {
 public:
  explicit FormErrorHandler(platform::state::ProviderContainer &container) : container_(&container) {}
  FormErrorNotifier &errorNotifier();
  FormErrorState errorState() const;
  bool isFormLoading() const { return errorState().isLoading; }
  void clearAllErrors() { errorNotifier().clearAllErrors(); }
  void showFormLoading() { errorNotifier().setLoading(true); }
  void hideFormLoading() { errorNotifier().setLoading(false); }
  void showFormSuccess() { errorNotifier().setSuccess(); }
  void showFormError(const QString &message) { errorNotifier().setGeneralError(message); }

 private:
  platform::state::ProviderContainer *container_;
  FormErrorNotifier *notifier_ = nullptr;
};

// For form states that hold a provider reference: wraps one save action.
class ConsumerFormErrorHandler {
 public:
  static constexpr qint64 kSuccessClearMs = 3000;

  // stillShown tells whether the form is still on screen.
  ConsumerFormErrorHandler(platform::state::ProviderContainer &container, std::function<bool()> stillShown);
  FormErrorNotifier &errorNotifier();
  void clearAllErrors() { errorNotifier().clearAllErrors(); }

  // Never fails: the action's error becomes the general error.
  QCoro::Task<> handleFormError(std::function<QCoro::Task<>()> action);

  // The text shown for a failed save.
  static QString errorMessage(const std::exception_ptr &error);

 private:
  platform::state::ProviderContainer *container_;
  std::weak_ptr<bool> containerAlive_;
  std::function<bool()> stillShown_;
  std::weak_ptr<FormErrorNotifier> notifier_;
};

}  // namespace sarvel
