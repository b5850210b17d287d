#pragma once

// Result<T>: either a Failure or a value, never both and never neither.
// Repositories return it instead of throwing.

#include <stdexcept>
#include <utility>
#include <variant>

#include "core/error/failures.h"

namespace sarvel {

// The empty value of operations that have nothing to return.
struct Unit {
  friend bool operator==(const Unit &, const Unit &) { return true; }
};

template <typename T>
class Result {
 public:
  static Result success(T value) { return Result(std::in_place_index<1>, std::move(value)); }
  static Result failure(Failure failure) { return Result(std::in_place_index<0>, std::move(failure)); }
  // Lets a concrete failure or a value convert implicitly, as repositories return them.
  Result(Failure failure) : data_(std::in_place_index<0>, std::move(failure)) {}
  Result(T value) : data_(std::in_place_index<1>, std::move(value)) {}

  bool isFailure() const { return data_.index() == 0; }
  bool isSuccess() const { return data_.index() == 1; }

  const Failure &failure() const {
    if (!isFailure()) throw std::logic_error("Result holds a value, not a failure");
    return std::get<0>(data_);
  }
  const T &value() const {
    if (!isSuccess()) throw std::logic_error("Result holds a failure: " + failure().message().toStdString());
    return std::get<1>(data_);
  }
  T takeValue() { return std::move(const_cast<T &>(value())); }

  // Branches on the side that is present.
  template <typename OnFailure, typename OnValue>
  auto fold(OnFailure &&onFailure, OnValue &&onValue) const {
    return isFailure() ? onFailure(std::get<0>(data_)) : onValue(std::get<1>(data_));
  }

  friend bool operator==(const Result &a, const Result &b) { return a.data_ == b.data_; }

 private:
  template <std::size_t I, typename V>
  Result(std::in_place_index_t<I> tag, V &&v) : data_(tag, std::forward<V>(v)) {}
  std::variant<Failure, T> data_;
};

}  // namespace sarvel
