#pragma once

// The value of an asynchronous provider: loading, data or error. A reload or
// an error keeps the last value, so screens can keep showing it.

#include <QString>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace sarvel::platform::state {

// Readable text of an exception held in an exception_ptr.
QString describeException(const std::exception_ptr &error);

template <typename T>
class AsyncValue {
 public:
  static AsyncValue loading() { return AsyncValue(); }
  static AsyncValue data(T value) {
    AsyncValue v;
    v.value_ = std::move(value);
    v.loading_ = false;
    return v;
  }
  static AsyncValue error(std::exception_ptr error) {
    AsyncValue v;
    v.error_ = std::move(error);
    v.loading_ = false;
    return v;
  }

  bool isLoading() const { return loading_; }
  bool hasValue() const { return value_.has_value(); }
  bool hasError() const { return static_cast<bool>(error_); }
  // Data without a pending reload or error.
  bool isData() const { return !loading_ && !error_ && value_.has_value(); }

  // The value, or the last one kept through a reload or an error.
  const std::optional<T> &valueOrNull() const { return value_; }
  // Throws the held error, or std::logic_error while loading without a value.
  const T &requireValue() const {
    if (error_) std::rethrow_exception(error_);
    if (!value_) throw std::logic_error("AsyncValue has no value yet");
    return *value_;
  }
  const std::exception_ptr &errorPtr() const { return error_; }
  QString errorText() const { return error_ ? describeException(error_) : QString(); }

  // Same state, marked as reloading, keeping value and error.
  AsyncValue asLoading() const {
    AsyncValue v = *this;
    v.loading_ = true;
    return v;
  }
  // This state, keeping the previous value when this one has none.
  AsyncValue withPrevious(const AsyncValue &previous) const {
    AsyncValue v = *this;
    if (!v.value_ && previous.value_) v.value_ = previous.value_;
    return v;
  }

  template <typename D, typename L, typename E>
  auto when(D &&onData, L &&onLoading, E &&onError) const {
    if (loading_) return onLoading();
    if (error_) return onError(error_);
    return onData(*value_);
  }

  bool operator==(const AsyncValue &other) const
    requires std::equality_comparable<T>
  {
    return loading_ == other.loading_ && error_ == other.error_ && value_ == other.value_;
  }

 private:
  AsyncValue() = default;
  std::optional<T> value_;
  std::exception_ptr error_;
  bool loading_ = true;
};

}  // namespace sarvel::platform::state
