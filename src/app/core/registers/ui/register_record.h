#pragma once

// One record of a register, whatever its entity: the register's own entity,
// shared, so that a copy of a list costs no copy of its entities; the
// register's calls take it back out.

#include <cstring>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace sarvel {

class RegisterRecord {
 public:
  RegisterRecord() = default;
  template <typename E, typename = std::enable_if_t<!std::is_same_v<std::decay_t<E>, RegisterRecord>>>
  explicit RegisterRecord(E entity)
      : value_(std::make_shared<const std::decay_t<E>>(std::move(entity))), type_(&typeid(std::decay_t<E>)) {}

  // The entity; a record of another register's entity is a fault of the caller.
  template <typename E>
  const E &as() const {
    if (!value_ || *type_ != typeid(E)) throw std::bad_cast();
    return *static_cast<const E *>(value_.get());
  }
  bool hasValue() const { return bool(value_); }

 private:
  std::shared_ptr<const void> value_;
  const std::type_info *type_ = nullptr;
};

using RegisterRecords = std::vector<RegisterRecord>;

// Whether two entries are copies of one record, told without reaching the
// record: a register's entity and a RegisterRecord are handles to shared
// data, so equal handles share it (while one of them keeps the data alive,
// its address is not reused). Anything else in a handle that differs only
// counts as a change, for the caller to read.
template <typename T>
bool sharesHandle(const T &a, const T &b) {
  return std::memcmp(static_cast<const void *>(&a), static_cast<const void *>(&b), sizeof(T)) == 0;
}

}  // namespace sarvel
